#pragma once

#include <cstdint>

#include "core/enum.h"

namespace orvane::inline client {

ORVANE_ENUM(SceneType, int32_t, None = 0, InGame_Warning = 1, InGame = 10, Lobby = 100, SelectGameMode = 101,
            SelectCharacter = 102, RuleBook = 104, BoxOpen = 105, SkinRoom = 106, ResultWin = 107, ResultLose = 108,
            TeamBattleResultWin = 109, TeamBattleResultLose = 110, SelectEvemtMode = 200, DidezovUraz = 201,
            HeroJack = 202, GuildBossRaid = 203);

/// The kind of match that is being prepared or played.
ORVANE_ENUM(GameMode, int32_t, None, TeamBattle, FreeForAll, Pvp, AI, Training, Friend, Tutorial, Replay, Wanted,
            DidezovUraz);

}  // namespace orvane::inline client
