#pragma once

#include <cstdint>

#include "core/enum.h"

namespace orvane::inline client {

/// What a visit to the hero selection is for.
ORVANE_ENUM(MatchSceneType, int32_t, FriendMatch = 0, RandomMatch = 1, WantedMatch = 2);

/// How the lobby is entered.
ORVANE_ENUM(LobbySceneOpenType, int32_t, Tutorial = 0, Normal = 1, ReturnScene = 2, GuildBossRaid = 3, HeroPass = 4,
            SeasonQuest = 5);

/// The page that the chest-opening scene returns to.
ORVANE_ENUM(OpenSceneType, int32_t, Default, Shop, Gold, Box_Slot, Box_Shop, Collection_Card, Collection_Char,
            Collection_Base, Mail, DungeonPass, Achievement, HeroPass, SeasonQuest);

}  // namespace orvane::inline client
