/*
 * Describes the messages that take a player through an arena match: finding the match server,
 * getting ready, starting, reporting that the match is loaded and exchanging its result. Each
 * record lists its members with numeric keys in a Fields template, and the wire object passed in
 * decides what is done with them. The play identifier runs through the ready answer, the load
 * report and both result records. MATCH_UNIT, MATCH_MEMBER and MATCH_BONUS are nested inside the
 * answers. Keys belong to one record alone, so the same value can have a different key in the next
 * message.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/common.h"
#include "protocol/records/collection.h"
#include "protocol/records/items.h"
#include "protocol/records/matching.h"
#include "protocol/records/quest_report.h"
#include "protocol/records/rewards.h"

namespace orvane::protocol {

/// A hero, fort or equipment entry of a match member.
struct MATCH_UNIT {
  uint32_t itemId = 0;
  uint8_t grade = 0;
  uint32_t skinId = 0;

  void Fields(auto& wire) {
    wire.Field(1, itemId);
    wire.Field(2, grade);
    wire.Field(3, skinId);
  }
};

/// One player of a match that is about to start.
struct MATCH_MEMBER {
  uint64_t playerCode = 0;
  std::string playGuid;
  std::string nickname;
  std::string guildName;
  uint8_t level = 0;
  float score = 0;
  uint8_t slot = 0;
  uint32_t country = 0;
  uint32_t league = 0;
  uint32_t title = 0;
  uint32_t titleIcon = 0;
  int32_t straightWinCount = 0;
  uint8_t botLevel = 0;
  uint32_t diceSkinId = 0;
  bool randomPlay = false;
  bool fortBoost = false;
  MATCH_UNIT chrInfo;
  MATCH_UNIT fortInfo;
  uint8_t equipCount = 0;
  std::vector<MATCH_UNIT> equipList;
  uint8_t cardCount = 0;
  // A card with grade 0 in this list counts as rented, by CARD_INFO::isRent.
  std::vector<CARD_INFO> cardList;

  void Fields(auto& wire) {
    wire.Field(1, playerCode);
    wire.Field(2, playGuid);
    wire.Field(3, nickname);
    wire.Field(4, guildName);
    wire.Field(5, level);
    wire.Field(6, score);
    wire.Field(7, slot);
    wire.Field(8, country);
    wire.Field(9, league);
    wire.Field(10, title);
    wire.Field(11, titleIcon);
    // Keys 12 and 13 are passed over here because they hold the counts of the two lists at the end
    // of this method.
    wire.Field(14, straightWinCount);
    wire.Optional(15, botLevel);
    wire.Optional(16, diceSkinId);
    wire.Optional(17, randomPlay);
    wire.Optional(18, fortBoost);
    wire.Field(20, chrInfo);
    wire.Field(21, fortInfo);
    // Each count key is paired with one list key: 12 with 22, and 13 with 23. A whole list sits
    // under its single key, so the neighbouring keys 22 and 23 do not collide however long the
    // equipment list grows.
    wire.Counted(12, equipCount, 22, equipList);
    wire.Counted(13, cardCount, 23, cardList);
  }
};

/// A bonus granted by a match result.
struct MATCH_BONUS {
  MatchBonus bonusType{};
  int16_t bonusValue = 0;
  int16_t bonusGold = 0;

  void Fields(auto& wire) {
    wire.Field(1, bonusType);
    wire.Field(2, bonusValue);
    wire.Field(3, bonusGold);
  }
};

/// Asks which match server to use.
struct CS_ARENA_MATCH_REGISTER {
  std::string partyRegion;

  void Fields(auto& wire) { wire.Field(1, partyRegion); }
};

/// The match server to use.
struct SC_ARENA_MATCH_REGISTER {
  std::string matchServerAddr;
  std::string matchServerName;
  int32_t season = 0;

  void Fields(auto& wire) {
    wire.Field(1, matchServerAddr);
    wire.Field(2, matchServerName);
    wire.Field(9, season);
  }
};

/// The hero and fort with which the player waits for a match.
struct CS_ARENA_MATCH_READY {
  MatchType matchType{};
  uint32_t chrId = 0;
  uint32_t fortId = 0;
  uint32_t chrSkinId = 0;
  uint8_t randomHero = 0;

  void Fields(auto& wire) {
    wire.Field(1, matchType);
    // The keys differ from those in CS_ARENA_MATCH_START, although the members look alike. Here
    // key 5 is chrId, while there key 5 is chrSkinId and chrId has key 2, so the two lists cannot
    // be merged or copied across.
    wire.Field(5, chrId);
    wire.Field(6, fortId);
    wire.Field(8, chrSkinId);
    wire.Field(9, randomHero);
  }
};

/// The play identifier for the coming match.
struct SC_ARENA_MATCH_READY {
  MatchType matchType{};
  std::string playGuid;

  void Fields(auto& wire) {
    wire.Field(1, matchType);
    wire.Field(2, playGuid);
  }
};

/// Starts a match with the members that the match server named.
struct CS_ARENA_MATCH_START {
  MatchType matchType{};
  uint32_t chrId = 0;
  uint32_t fortId = 0;
  uint32_t chrSkinId = 0;
  uint8_t randomHero = 0;
  uint8_t memberCount = 0;
  std::vector<ROOM_MEMBER> roomMembers;

  void Fields(auto& wire) {
    wire.Field(1, matchType);
    wire.Field(2, chrId);
    wire.Field(3, fortId);
    wire.Field(5, chrSkinId);
    wire.Field(9, randomHero);
    // A run gives each element its own key, counting up from 11: three members take 11, 12 and 13.
    // It therefore has to stay above all fixed keys of the record, and a new fixed key must not be
    // placed after 11.
    wire.Run(10, memberCount, 11, roomMembers);
  }
};

/// The board and the players of the match, unless it does not take place.
struct SC_ARENA_MATCH_START {
  MatchType matchType{};
  int32_t playSeason = 0;
  uint32_t mapId = 0;
  uint8_t memberCount = 0;
  std::vector<MATCH_MEMBER> matchMembers;

  void Fields(auto& wire) {
    wire.Field(1, matchType);
    // The type has to be handled first because this test depends on it. With None the record ends
    // after key 1, and the season, map and members keep the values they had, which are zero and
    // empty in a fresh record.
    if (matchType == MatchType::None) return;
    wire.Field(2, playSeason);
    wire.Field(3, mapId);
    wire.Run(10, memberCount, 11, matchMembers);
  }
};

/// Reports that the match has been loaded.
struct CS_ARENA_MATCH_PLAY {
  MatchType matchType{};
  std::string playGuid;

  void Fields(auto& wire) {
    wire.Field(1, matchType);
    wire.Field(2, playGuid);
  }
};

/// Reports how a match ended.
struct CS_ARENA_MATCH_RESULT {
  std::string playGuid;
  int32_t playSeason = 0;
  float vsScore = 0;
  uint8_t vsWinStreak = 0;
  MatchResult result{};
  int32_t elapsedTime = 0;
  int16_t addCoin = 0;
  INGAME_QUEST_INFO ingameQuest;
  std::string jsonBattleInfo;

  void Fields(auto& wire) {
    wire.Field(1, playGuid);
    wire.Field(2, playSeason);
    wire.Field(3, vsScore);
    wire.Field(8, vsWinStreak);
    wire.Field(4, result);
    wire.Field(5, elapsedTime);
    wire.Field(6, addCoin);
    wire.Field(7, ingameQuest);
    wire.Field(10, jsonBattleInfo);
  }
};

/// The score, league and rewards that a match has brought.
struct SC_ARENA_MATCH_RESULT {
  std::string playGuid;
  MatchResult result{};
  float ladderScore = 0;
  float battleScore = 0;
  float bonusScore = 0;
  int32_t globalRanking = 0;
  int32_t localRanking = 0;
  uint32_t preLeague = 0;
  uint32_t curLeague = 0;
  uint8_t winStreak = 0;
  bool keySaverUsed = false;
  DUNGEON_POINT_INFO dungeonPointInfo;
  uint8_t boxCnt = 0;
  std::vector<REWARD_BOX> rewardBox;
  uint8_t rewardCnt = 0;
  std::vector<REWARD_ITEM> rewardItem;
  MATCH_BONUS matchBonus;

  void Fields(auto& wire) {
    wire.Field(1, playGuid);
    wire.Field(2, result);
    wire.Field(3, ladderScore);
    wire.Field(4, battleScore);
    wire.Field(5, bonusScore);
    wire.Field(250, globalRanking);
    wire.Field(251, localRanking);
    wire.Field(6, preLeague);
    wire.Field(7, curLeague);
    wire.Field(8, winStreak);
    wire.Field(9, keySaverUsed);
    wire.Field(15, dungeonPointInfo);
    // The boxes take one key each from 30 upwards. This call must come before the next one, which
    // needs the final boxCnt to find where the items begin.
    wire.Run(20, boxCnt, 30, rewardBox);
    // The items follow directly behind the boxes. With boxCnt 3 the boxes use 30 to 32 and the
    // items start at 33; with no boxes they start at 30.
    wire.Run(21, rewardCnt, 30 + boxCnt, rewardItem);
    // Key 50 closes the range of the two runs, so boxes and items together have room for 20
    // entries, keys 30 to 49.
    wire.Field(50, matchBonus);
  }
};

}  // namespace orvane::protocol
