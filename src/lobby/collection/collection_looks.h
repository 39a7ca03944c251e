#pragma once

#include <string>

#include "client/theme/style.h"
#include "engine/ui/image.h"

namespace orvane::tables {
struct CharacterInfo;
}
namespace orvane::inline client {
struct UserCharacterItem;
}

namespace orvane::lobby {

/// The look of what the player does not own yet.
inline constexpr Color kNotOwnedColor{0.45f, 0.45f, 0.5f, 1};
inline constexpr float kNotOwnedAlpha = 0.7f;
/// The card crafting entry below its account level.
inline constexpr Color kCardCraftLockColor = theme::kMutedColor.WithAlpha(0.6f);

/// A hero's collection picture in the skin that it wears; each part that the skin lacks comes from the hero.
Sprite HeroPicture(const tables::CharacterInfo& hero, const UserCharacterItem* record);
/// "pieces/needed", the pieces in the colour of an owned or of a locked unit, or the max label at the top.
std::string PieceText(int32_t pieces, int32_t needed, bool atMax, const char* piecesColour);

}  // namespace orvane::lobby
