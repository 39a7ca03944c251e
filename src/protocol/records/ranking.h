#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/common.h"
#include "protocol/wire/layout.h"

namespace orvane::protocol {

/// An entry of the player, hero and champion rankings.
struct RANKER_INFO {
  uint64_t playerCode = 0;
  uint32_t country = 0;
  std::string userName;
  std::string guildName;
  int32_t rankPoint = 0;
  uint32_t titleID = 0;
  uint32_t titleIcon = 0;
  uint32_t heroID = 0;
  uint32_t skinID = 0;

  void Fields(auto& wire) {
    wire.Field(1, playerCode);
    wire.Field(2, country);
    wire.Field(3, userName);
    wire.Field(4, guildName);
    wire.Field(5, rankPoint);
    wire.Field(6, titleID);
    wire.Field(7, titleIcon);
    wire.Field(8, heroID);
    wire.Field(9, skinID);
  }
};

/// An entry of the rival ranking.
struct RIVALRANKER_INFO {
  uint64_t playerCode = 0;
  uint32_t country = 0;
  std::string userName;
  int32_t rankPoint = 0;
  uint32_t titleIcon = 0;
  uint32_t consecutiveWins = 0;

  void Fields(auto& wire) {
    wire.Field(1, playerCode);
    wire.Field(2, country);
    wire.Field(3, userName);
    wire.Field(4, rankPoint);
    wire.Field(5, titleIcon);
    wire.Field(6, consecutiveWins);
  }
};

/// An entry of the guild ranking.
struct GUILDRANKER_INFO {
  uint64_t guildCode = 0;
  std::string guildName;
  uint32_t emblem = 0;
  int32_t rankPoint = 0;
  uint8_t maxMemeberCount = 0;
  uint8_t memberCount = 0;

  void Fields(auto& wire) {
    wire.Field(1, guildCode);
    wire.Field(2, guildName);
    wire.Field(3, emblem);
    wire.Field(4, rankPoint);
    wire.Field(5, maxMemeberCount);
    wire.Field(6, memberCount);
  }
};

/// Asks for the best players.
struct CS_PLAYER_RANKING_LIST {
  RankingCategory category{};

  void Fields(auto& wire) { wire.Field(1, category); }
};

/// The best players, and where this one stands.
struct SC_PLAYER_RANKING_LIST {
  RankingCategory category{};
  int32_t rank = 0;
  int32_t score = 0;
  std::vector<RANKER_INFO> rankerList;

  void Fields(auto& wire) {
    wire.Field(0, category);
    wire.Field(1, rank);
    wire.Field(2, score, kAsFloat);
    wire.Field(3, rankerList);
  }
};

/// Asks for the best players of one hero.
struct CS_HERO_RANKING_LIST {
  RankingCategory category{};
  uint32_t heroID = 0;

  void Fields(auto& wire) {
    wire.Field(1, category);
    wire.Field(2, heroID);
  }
};

/// The best players of one hero, and where this one stands.
struct SC_HERO_RANKING_LIST {
  RankingCategory category{};
  int32_t rank = 0;
  int32_t score = 0;
  uint32_t heroID = 0;
  std::vector<RANKER_INFO> rankerList;

  void Fields(auto& wire) {
    wire.Field(0, category);
    wire.Field(1, rank);
    wire.Field(2, score, kAsFloat);
    wire.Field(3, heroID);
    wire.Field(4, rankerList);
  }
};

/// Asks for the best guilds.
struct CS_GUILD_RANKING_LIST {
  GuildRankingType rankType{};

  void Fields(auto& wire) { wire.Field(1, rankType); }
};

/// The best guilds, and where the player's stands.
struct SC_GUILD_RANKING_LIST {
  int32_t rank = 0;
  int32_t score = 0;
  std::vector<GUILDRANKER_INFO> rankerList;

  void Fields(auto& wire) {
    wire.Field(1, rank);
    wire.Field(2, score, kAsFloat);
    wire.Field(3, rankerList);
  }
};

/// The best player of each country.
struct SC_CHAMPION_RANKING_LIST {
  std::vector<RANKER_INFO> rankerList;

  void Fields(auto& wire) { wire.Field(0, rankerList); }
};

/// The player's rivals.
struct SC_RIVAL_RANKING_LIST {
  std::vector<RIVALRANKER_INFO> rivalList;
  int32_t scoreType = 0;

  void Fields(auto& wire) {
    wire.Field(0, rivalList);
    wire.Field(1, scoreType);
  }
};

/// Asks for the hall of fame of a season.
struct CS_HALL_OF_FAME {
  int32_t regularSeason = 0;

  void Fields(auto& wire) { wire.Field(1, regularSeason); }
};

/// The hall of fame of a season, as the JSON texts that `ReadHallOfFame` takes apart.
struct SC_HALL_OF_FAME {
  int32_t regularSeason = 0;
  std::string hofJsonData;
  std::string hofJsonDataOfGuild;

  void Fields(auto& wire) {
    wire.Field(1, regularSeason);
    wire.Field(2, hofJsonData);
    wire.Field(3, hofJsonDataOfGuild);
  }
};

/// A season has ended, with the player's final standing.
struct SC_SEASON_CHANGED_NOTICE {
  uint8_t lastLoginStatus = 0;
  bool isPreseason = false;
  int32_t globalRank = 0;
  int32_t rankPoint = 0;
  uint32_t awardID = 0;

  void Fields(auto& wire) {
    wire.Field(1, lastLoginStatus);
    wire.Field(2, isPreseason);
    wire.Field(3, globalRank);
    wire.Field(4, rankPoint);
    wire.Field(5, awardID);
  }
};

}  // namespace orvane::protocol
