#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "protocol/common.h"
#include "protocol/records/items.h"
#include "protocol/wire/layout.h"

namespace orvane::protocol {

/// An equipment item of an event-room member.
struct ModeEquipment {
  uint32_t itemId = 0;
  uint8_t grade = 0;

  void Fields(auto& wire) {
    wire.Field(0, itemId);
    wire.Field(1, grade);
  }
};

/// One member of an event room.
struct MODE_MEMBER_GAMEDATA {
  uint8_t teamNumber = 0;
  bool isAIPlayer = false;
  std::string playGuid;
  std::string nickname;
  int32_t rankPoint = 0;
  uint32_t country = 0;
  uint32_t title_id = 0;
  std::string guildName;
  uint32_t chrID = 0;
  uint32_t chrSkinID = 0;
  uint8_t chrGrade = 0;
  uint32_t diceSkinId = 0;
  std::vector<ModeEquipment> equipInfos;

  void Fields(auto& wire) {
    wire.Field(1, teamNumber);
    wire.Field(2, isAIPlayer);
    wire.Field(3, playGuid);
    wire.Field(4, nickname);
    wire.Field(6, rankPoint);
    wire.Field(7, country);
    wire.Field(8, title_id);
    wire.Field(5, guildName);
    wire.Field(9, chrID);
    wire.Field(10, chrSkinID);
    wire.Field(11, chrGrade);
    wire.Field(19, diceSkinId);
    wire.Strided(20, 21, 2, equipInfos);
  }
};

/// The event mode whose period it is, if any.
struct SC_EVENTMODE_INFO {
  GameMode eventModePeriod{};
  int64_t eventModeStartTime = 0;
  int64_t eventModeEndTime = 0;
  bool eventModeUnlimitedSell = false;
  uint8_t stage = 0;
  uint32_t tableID = 0;
  int64_t specialStartTime = 0;

  void Fields(auto& wire) {
    wire.Field(1, eventModePeriod);
    if (eventModePeriod == GameMode::NONE) return;
    wire.Field(2, eventModeStartTime);
    wire.Field(3, eventModeEndTime);
    wire.Field(4, eventModeUnlimitedSell);
    if (eventModePeriod == GameMode::WANTED) {
      wire.Field(10, stage);
      wire.Field(11, tableID);
    }
    if (eventModePeriod == GameMode::MONSTER_JACK) wire.Field(20, specialStartTime);
  }
};

/// Enters an event mode, alone or with a party.
struct CS_MODE_REQUEST_PVEMODE {
  GameMode mode{};
  ModeDifficulty difficulty{};
  uint32_t heroSkinID = 0;
  std::string partyGuid;
  uint64_t partyPlayerCode = 0;

  void Fields(auto& wire) {
    wire.Field(1, mode);
    wire.Field(2, difficulty);
    wire.Field(3, heroSkinID);
    bool withParty = !partyGuid.empty();
    wire.Field(10, withParty);
    if (!withParty) return;
    wire.Field(11, partyGuid);
    wire.Field(12, partyPlayerCode);
  }
};

/// The match server of the event mode.
struct SC_MODE_REQUEST_PVEMODE {
  ModeErrorCode modeErrorCode{};
  std::string matchServerAddr;
  std::string matchServerName;
  std::string playGuid;

  void Fields(auto& wire) {
    wire.Field(1, modeErrorCode);
    if (modeErrorCode != ModeErrorCode::Success) return;
    wire.Field(2, matchServerAddr);
    wire.Field(3, matchServerName);
    wire.Field(4, playGuid);
  }
};

/// Asks for the event room that matching has found.
struct CS_MODE_REQUEST_ENTERROOM {
  std::string gameRoomKey;

  void Fields(auto& wire) { wire.Field(1, gameRoomKey); }
};

/// The relay, seed and members of an event room.
struct SC_MODE_REQUEST_ENTERROOM {
  ModeErrorCode modeErrorCode{};
  std::string relayServerAddr;
  std::string relayServerName;
  int64_t seed = 0;
  std::vector<MODE_MEMBER_GAMEDATA> memberGameData;

  void Fields(auto& wire) {
    wire.Field(1, modeErrorCode);
    if (modeErrorCode != ModeErrorCode::Success) return;
    wire.Field(2, relayServerAddr);
    wire.Field(3, relayServerName);
    wire.Field(4, seed);
    uint8_t memberCount = 0;
    wire.Run(5, memberCount, 6, memberGameData);
  }
};

/// Takes or buys a ticket.
struct CS_MODE_GAIN_TICKET {
  bool isFree = false;
  ModeDifficulty difficulty{};

  void Fields(auto& wire) {
    wire.Field(1, isFree);
    wire.Field(2, difficulty);
  }
};

/// The tickets and the money afterwards.
struct SC_MODE_GAIN_TICKET {
  ModeErrorCode modeErrorCode{};
  uint8_t ticketCount = 0;
  int32_t gold = 0;
  int32_t cash = 0;

  void Fields(auto& wire) {
    wire.Field(1, modeErrorCode);
    if (modeErrorCode != ModeErrorCode::Success) return;
    wire.Field(2, ticketCount);
    wire.Field(3, gold);
    wire.Field(4, cash);
  }
};

/// Claims the rewards of a finished event game.
struct CS_MODE_REQUEST_PVEMODE_FINISH {
  std::string gameRoomKey;
  std::string playGuid;

  void Fields(auto& wire) {
    wire.Field(1, gameRoomKey);
    wire.Field(2, playGuid);
  }
};

/// The rewards of an event game.
struct SC_MODE_REQUEST_PVEMODE_FINISH {
  ModeErrorCode modeErrorCode{};
  uint8_t rewardCount = 0;
  std::vector<REWARD_ITEM> rewardItems;

  void Fields(auto& wire) {
    wire.Field(1, modeErrorCode);
    if (modeErrorCode != ModeErrorCode::Success) return;
    wire.Run(2, rewardCount, 3, rewardItems);
  }
};

/// Claims the extra reward for watching an advert.
struct CS_MODE_REQUEST_AD_EXTRA_REWARD {
  std::string gameRoomKey;

  void Fields(auto& wire) { wire.Field(1, gameRoomKey); }
};

/// The extra reward; it travels as a run, of which the last entry counts.
struct SC_MODE_REQUEST_AD_EXTRA_REWARD {
  ModeErrorCode modeErrorCode{};
  REWARD_ITEM rewardItem;

  void Fields(auto& wire) {
    wire.Field(1, modeErrorCode);
    if (modeErrorCode != ModeErrorCode::Success) return;
    uint8_t count = 0;
    std::vector<REWARD_ITEM> run{rewardItem};
    wire.Run(2, count, 3, run);
    if (!run.empty()) rewardItem = run.back();
  }
};

/// A best player of the Wanted mode.
struct MODE_WANTED_BESTPLAYERINFO {
  uint64_t playerCode = 0;
  uint32_t country = 0;
  std::string userName;
  std::string guildName;
  uint32_t titleIcon = 0;
  float score = 0;

  void Fields(auto& wire) {
    wire.Field(1, playerCode);
    wire.Field(2, country);
    wire.Field(3, userName);
    wire.Field(4, guildName);
    wire.Field(6, titleIcon);
    wire.Field(5, score);
  }
};

/// Starts a stage of the Wanted mode.
struct CS_MODE_WANTED_START {
  GameMode mode{};
  uint8_t stage = 0;
  uint32_t heroID = 0;

  void Fields(auto& wire) {
    wire.Field(1, mode);
    wire.Field(2, stage);
    wire.Field(3, heroID);
  }
};

/// Whether the stage may be played.
struct SC_MODE_WANTED_START {
  ModeErrorCode modeErrorCode{};

  void Fields(auto& wire) { wire.Field(1, modeErrorCode); }
};

/// Reports how a Wanted stage ended.
struct CS_MODE_WANTED_FINISH {
  bool win = false;
  uint8_t stage = 0;
  uint8_t score = 0;
  std::string battleInfo;
  std::vector<uint8_t> questData;

  void Fields(auto& wire) {
    wire.Field(1, win);
    wire.Field(2, stage);
    wire.Field(3, score);
    wire.Field(4, battleInfo);
    wire.Field(5, questData);
  }
};

/// Claims the extra reward of a Wanted stage.
struct CS_MODE_WANTED_EXTRA_REWARD {
  bool win = false;
  uint8_t stage = 0;

  void Fields(auto& wire) {
    wire.Field(1, win);
    wire.Field(2, stage);
  }
};

using SC_MODE_WANTED_FINISH = SC_MODE_REQUEST_PVEMODE_FINISH;
using SC_MODE_WANTED_EXTRA_REWARD = SC_MODE_REQUEST_AD_EXTRA_REWARD;
using CS_MODE_WANTED_BESTPLAYERS = NoFields;

/// The best players of the Wanted mode and how they won.
struct SC_MODE_WANTED_BESTPLAYERS {
  ModeErrorCode modeErrorCode{};
  uint8_t highestStage = 0;
  float score = 0;
  std::vector<MODE_WANTED_BESTPLAYERINFO> playerInfos;
  std::map<std::string, std::string> battleInfos;

  void Fields(auto& wire) {
    wire.Field(1, modeErrorCode);
    if (modeErrorCode != ModeErrorCode::Success) return;
    wire.Field(2, highestStage);
    wire.Field(5, score);
    wire.Field(3, playerInfos);
    wire.Field(4, battleInfos);
  }
};

}  // namespace orvane::protocol
