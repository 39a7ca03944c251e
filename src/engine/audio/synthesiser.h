#pragma once

#include <string>
#include <string_view>

#include "engine/audio/sound_clip.h"

namespace orvane::inline engine {

/// Makes a sound from a recipe: voices that play together, with "|" between them. A voice is read word by word.
///
///     bell step=0.08 ring=0.4 B5 E6 | noise gain=0.2 ring=0.05 6000
///
/// - A wave: sine, triangle, square, saw, pluck, bell, or noise (whose pitch is its brightness).
/// - Settings for what follows: `gain`; `step`, the seconds from one note to the next; `ring`, how long a note takes
///   to die away (the step unless given); `attack`; `at`, which moves on to that second.
/// - Notes: `F#4`, `Bb3` or hertz; a slide `C5>C4`; a chord `C4+E4+G4`; a rest `.`; any of them longer, as `G4*3`.
/// - `again=3` plays the voice so far three more times.
/// - `loop` ends the sound with its last step, and lets what still rings sound on at its start.
///
/// Throws `std::invalid_argument` for a word that it cannot read, and for a sound of unreasonable length.
SoundClipPtr Synthesise(std::string name, std::string_view recipe);

}  // namespace orvane::inline engine
