#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/common.h"
#include "protocol/wire/layout.h"

namespace orvane::protocol {

/// Who fell, where and to what.
struct PLAY_DEATHLOG {
  std::string deadPlayerGuid;
  uint32_t blockId = 0;
  DeadType deadType{};

  void Fields(auto& wire) {
    wire.Field(10, deadPlayerGuid);
    wire.Field(11, blockId);
    wire.Field(12, deadType);
  }
};

/// The player's figures at the end of a match.
struct PLAY_ENDSTATE {
  uint8_t turn = 0;
  uint8_t maxLevel = 0;
  int16_t maxHP = 0;
  int16_t maxAP = 0;
  int16_t healCount = 0;
  int16_t defenceDamageCount = 0;
  int16_t attackDamageCount = 0;
  int16_t goldCount = 0;
  int16_t curHP = 0;
  int16_t curAP = 0;
  bool Prison = false;
  bool enemyPrison = false;
  uint8_t myPrisonCount = 0;
  uint8_t enemyPrisonCount = 0;
  uint8_t myBaseArrivedCount = 0;
  int16_t AccrueAttackDamage = 0;
  uint8_t SkillLevel1 = 0;
  uint8_t SkillLevel2 = 0;
  uint8_t SkillLevel3 = 0;

  void Fields(auto& wire) {
    wire.Field(20, turn);
    wire.Field(21, maxLevel);
    wire.Field(22, maxHP);
    wire.Field(23, maxAP);
    wire.Field(24, healCount);
    wire.Field(25, defenceDamageCount);
    wire.Field(26, attackDamageCount);
    wire.Field(27, goldCount);
    wire.Field(28, curHP);
    wire.Field(38, curAP);
    wire.Field(29, Prison);
    wire.Field(30, enemyPrison);
    wire.Field(31, myPrisonCount);
    wire.Field(32, enemyPrisonCount);
    wire.Field(33, myBaseArrivedCount);
    wire.Field(34, AccrueAttackDamage);
    wire.Field(35, SkillLevel1);
    wire.Field(36, SkillLevel2);
    wire.Field(37, SkillLevel3);
  }
};

/// The feats that some quests ask for.
struct PLAY_SPECIALSTATE {
  bool onChangeAllBlocks = false;
  uint8_t jailBreakCount = 0;
  uint8_t attackPerTurn = 0;
  bool emptyHand = false;
  bool dontComebackBase = false;
  bool noneCrowdControl = false;

  void Fields(auto& wire) {
    wire.Field(40, onChangeAllBlocks);
    wire.Field(41, jailBreakCount);
    wire.Field(42, attackPerTurn);
    wire.Field(43, emptyHand);
    wire.Field(44, dontComebackBase);
    wire.Field(45, noneCrowdControl);
  }
};

/// How often one monster, card, block, spell or mission came up.
struct PLAY_COUNTER {
  uint32_t id = 0;
  uint8_t count = 0;

  void Fields(auto& wire) {
    wire.Field(0, id);
    wire.Field(1, count);
  }
};

/// What happened in a finished match, as far as quests care, in one flat table.
struct INGAME_QUEST_INFO {
  uint8_t huntMobCount = 0;
  uint8_t useItemCount = 0;
  uint8_t useBlockCount = 0;
  uint8_t useMagicCount = 0;
  uint8_t heroMissionCount = 0;
  PLAY_DEATHLOG deathLog;
  PLAY_ENDSTATE endState;
  PLAY_SPECIALSTATE specialState;
  std::vector<PLAY_COUNTER> huntMob;
  std::vector<PLAY_COUNTER> useItem;
  std::vector<PLAY_COUNTER> useBlock;
  std::vector<PLAY_COUNTER> useMagic;
  std::vector<PLAY_COUNTER> heroMission;

  void Fields(auto& wire) {
    deathLog.Fields(wire);
    endState.Fields(wire);
    specialState.Fields(wire);

    // The five lists share one run of keys, and what no longer fits into it is left out.
    constexpr int kKeysPerCounter = 2;
    int next = 50;
    const auto counters = [&](int countKey, uint8_t& count, std::vector<PLAY_COUNTER>& list) {
      const size_t room = (kKeyCount - next) / kKeysPerCounter;
      list.resize(std::min({list.size(), size_t{count}, room}));
      wire.Strided(countKey, next, kKeysPerCounter, list);
      count = static_cast<uint8_t>(list.size());
      next += count * kKeysPerCounter;
    };
    counters(1, huntMobCount, huntMob);
    counters(2, useItemCount, useItem);
    counters(3, useBlockCount, useBlock);
    counters(4, useMagicCount, useMagic);
    counters(5, heroMissionCount, heroMission);
  }
};

}  // namespace orvane::protocol
