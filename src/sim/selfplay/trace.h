#pragma once

#include <iosfwd>

#include "rules/fwd.h"

namespace orvane::selfplay {

/// Says who sits where, with which hero and fort.
void TraceSeats(std::ostream& out, const rules::IGameData& game);
/// Tells an answer in words, when it is one that a reader of the match cares about.
void TraceAnswer(std::ostream& out, const rules::EventProtocol& answer, const rules::IGameData& game);

}  // namespace orvane::selfplay
