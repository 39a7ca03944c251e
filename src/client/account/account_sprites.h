#pragma once

#include <cstdint>
#include <string>

#include "engine/render/sprite.h"

namespace orvane::inline client {

/// The emoticon that ends a match; it belongs to no pack.
inline constexpr uint32_t kGoodGameEmoticon = 0xFFFFFFFF;

/// The icon of the league of `score` or, with `level`, the badge of its level (none for a league without levels).
Sprite RankImage(int32_t score, bool level, bool small = false);
/// The default photo for an unknown id.
Sprite GetProfileIconSprite(uint32_t playerTitleID);
Sprite GetDefaultProfileIconSprite();

// An unknown country shows as country 0.
Sprite GetFlagSprite(uint32_t countryID);
std::string GetCountryCode(uint32_t countryID);

// An unknown skin shows as the hero's default one.
Sprite GetHeroCollectionSkinSprite(uint32_t heroID, uint32_t skinID);
Sprite GetHeroSkinSprite(uint32_t heroID, uint32_t skinID);
Sprite GetHeroMatchSkinSprite(uint32_t heroID, uint32_t skinID);

Sprite GetGuildEmblemSprite(uint32_t emblemID);
Sprite GetEmoticonSprite(uint32_t emoticonID);

}  // namespace orvane::inline client
