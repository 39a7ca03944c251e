/*
 * Maps a player's public profile, match history, hero results and past seasons to numbered keys on
 * a wire. Each record binds its members to keys in a single `Fields` template, and the wire passed
 * in decides what happens to them. The replies all carry `targetCode` under key 1; the three list
 * replies then put a count under key 2 and their entries from key 3 on, handing each entry to its
 * own record type. Decks inside a match go through `ParallelDeck`, which turns cards into two
 * arrays and back.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/lists.h"
#include "protocol/common.h"
#include "protocol/records/collection.h"
#include "protocol/wire/layout.h"

namespace orvane::protocol {

/// Names the player whom a request is about.
struct CS_PLAYER_CODE {
  uint64_t playerCode = 0;

  void Fields(auto& wire) { wire.Field(1, playerCode); }
};

/// What anyone may see of a player.
struct SC_PLAYER_PROFILE {
  uint64_t targetCode = 0;
  std::string socialId;
  std::string nickname;
  uint32_t country = 0;
  uint32_t heroId = 0;
  uint32_t titleId = 0;
  uint32_t titleIcon = 0;
  uint8_t level = 0;
  int32_t exp = 0;
  float arenaScore = 0;
  uint32_t playCnt = 0;
  uint32_t winCnt = 0;
  uint32_t winRow = 0;
  uint32_t seasonRow = 0;
  int16_t seasonBestPunch = 0;
  uint64_t guildCode = 0;
  std::string guildName;
  uint32_t guildEmblem = 0;
  GuildGrade memberGrade{};

  void Fields(auto& wire) {
    wire.Field(1, targetCode);
    wire.Field(2, socialId);
    wire.Field(3, nickname);
    wire.Field(4, country);
    wire.Field(5, heroId);
    // The title was given keys 12 and 13 although it sits between keys 5 and 6 here, so take the
    // next free number from the whole list and not from the line above.
    wire.Field(12, titleId);
    wire.Field(13, titleIcon);
    wire.Field(6, level);
    wire.Field(7, exp);
    wire.Field(8, arenaScore);
    wire.Field(9, playCnt);
    wire.Field(10, winCnt);
    wire.Field(11, winRow);
    wire.Field(14, seasonRow);
    wire.Field(15, seasonBestPunch);
    wire.Field(20, guildCode);
    wire.Field(21, guildName);
    wire.Field(22, guildEmblem);
    wire.Field(23, memberGrade);
  }
};

/// A deck that travels as an array of ids beside an array of grades.
void ParallelDeck(auto& wire, int idKey, int gradeKey, std::vector<CARD_INFO>& cards) {
  // One body serves both directions: the arrays are filled from `cards` before the wire sees them,
  // and `cards` is rebuilt from them afterwards. When writing, that rebuild puts back the same ids
  // and grades.
  std::vector<uint32_t> ids;
  std::vector<uint8_t> grades;
  for (const CARD_INFO& card : cards) {
    ids.push_back(card.itemId);
    grades.push_back(card.grade);
  }
  wire.Field(idKey, ids, kAsSignedArray);
  wire.Field(gradeKey, grades);
  // The loop below indexes `grades` by the position of each id, so a shorter grade array would be
  // read past its end. Surplus grades are ignored: 3 ids with 5 grades give 3 cards, while 3 ids
  // with 2 grades break the condition.
  wire.Require(grades.size() >= ids.size(), gradeKey);
  cards.resize(ids.size());
  for (size_t i = 0; i < ids.size(); ++i) cards[i] = {ids[i], grades[i]};
}

/// One match in a player's history; the `vs` fields are the opponent's.
struct BATTLE_RECORD {
  MatchResult matchResult{};
  float addScore = 0;
  uint32_t mapId = 0;
  std::string jsonBattleInfo;
  int64_t startTime = 0;
  int64_t endTime = 0;
  std::string nickname;
  std::string guildName;
  uint32_t country = 0;
  uint8_t level = 0;
  uint32_t league = 0;
  uint32_t chrId = 0;
  uint32_t skinID = 0;
  uint32_t baseId = 0;
  std::vector<CARD_INFO> cardList;
  uint64_t vsPlayerCode = 0;
  std::string vsNickname;
  std::string vsGuildName;
  uint32_t vsCountry = 0;
  uint8_t vsLevel = 0;
  uint32_t vsLeague = 0;
  uint32_t vsChrId = 0;
  uint32_t vsSkinID = 0;
  uint32_t vsBaseId = 0;
  std::vector<CARD_INFO> vsCardList;

  void Fields(auto& wire) {
    wire.Field(1, matchResult);
    wire.Field(2, addScore);
    wire.Field(4, mapId);
    wire.Field(3, jsonBattleInfo);
    wire.Field(5, startTime);
    wire.Field(6, endTime);
    wire.Field(10, nickname);
    wire.Field(11, guildName);
    wire.Field(12, country);
    wire.Field(13, level);
    wire.Field(14, league);
    wire.Field(15, chrId);
    wire.Field(16, skinID);
    wire.Field(17, baseId);
    ParallelDeck(wire, 18, 19, cardList);
    // `vsPlayerCode` has no counterpart on the player's own side. From here on each opponent key
    // is the player's key plus 20: `nickname` 10 becomes 30, `baseId` 17 becomes 37, and the
    // deck's 18 and 19 become 38 and 39.
    wire.Field(29, vsPlayerCode);
    wire.Field(30, vsNickname);
    wire.Field(31, vsGuildName);
    wire.Field(32, vsCountry);
    wire.Field(33, vsLevel);
    wire.Field(34, vsLeague);
    wire.Field(35, vsChrId);
    wire.Field(36, vsSkinID);
    wire.Field(37, vsBaseId);
    ParallelDeck(wire, 38, 39, vsCardList);
  }
};

/// A player's record with one hero.
struct HERO_RECORD {
  uint32_t chrId = 0;
  uint32_t playCnt = 0;
  uint32_t winCnt = 0;
  uint32_t loseCnt = 0;
  uint8_t grade = 0;

  void Fields(auto& wire) {
    wire.Field(1, chrId);
    wire.Field(2, playCnt);
    wire.Field(3, winCnt);
    wire.Field(4, loseCnt);
    wire.Field(5, grade);
  }
};

/// A player's result in one season of one ranking mode.
struct LEAGUE_RECORD {
  RankingMode mode{};
  int32_t season = 0;
  float score = 0;
  uint32_t winCnt = 0;
  uint32_t loseCnt = 0;
  uint32_t league = 0;
  bool preSeason = false;

  void Fields(auto& wire) {
    wire.Field(1, mode);
    wire.Field(2, season);
    wire.Field(3, score);
    wire.Field(4, winCnt);
    wire.Field(5, loseCnt);
    wire.Field(6, league);
    wire.Field(7, preSeason);
  }
};

/// A player's last matches.
struct SC_PLAYER_RECORD {
  uint64_t targetCode = 0;
  uint8_t recordCount = 0;
  std::vector<BATTLE_RECORD> battleRecord;
  int64_t serverTime = 0;

  void Fields(auto& wire) {
    wire.Field(1, targetCode);
    wire.Run(2, recordCount, 3, battleRecord);
    // The key depends on the list's length, so `recordCount` must be settled by the run first.
    // With no records the time is under key 3; with 4 records they take keys 3 to 6 and the time
    // follows under 7.
    wire.Field(3 + recordCount, serverTime);
  }
};

/// A player's results with each hero.
struct SC_PLAYER_HERO {
  uint64_t targetCode = 0;
  uint8_t recordCount = 0;
  std::vector<HERO_RECORD> heroRecord;

  void Fields(auto& wire) {
    wire.Field(1, targetCode);
    // The run comes last because its length varies; a field added after it would need a key
    // computed from `recordCount`, as in `SC_PLAYER_RECORD`.
    wire.Run(2, recordCount, 3, heroRecord);
  }
};

/// A player's past seasons, the oldest first.
struct SC_PLAYER_LEAGUE {
  uint64_t targetCode = 0;
  uint8_t recordCount = 0;
  std::vector<LEAGUE_RECORD> leagueRecord;

  void Fields(auto& wire) {
    wire.Field(1, targetCode);
    wire.Run(2, recordCount, 3, leagueRecord);
    // Sorting has to wait until the run has filled the list. Being stable, it keeps entries of the
    // same season, such as those of different ranking modes, in the order they had.
    StableSortBy(leagueRecord, &LEAGUE_RECORD::season);
  }
};

}  // namespace orvane::protocol
