#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/common.h"

namespace orvane::protocol {

/// One member of a match-server room.
struct ROOM_MEMBER {
  std::string playGuid;
  uint64_t playerCode = 0;
  double score = 0;
  uint8_t team = 0;
  uint8_t slot = 0;
  int32_t straightWinCount = 0;
  BotType botType{};
  uint8_t botLevel = 0;

  void Fields(auto& wire) {
    wire.Field(1, playGuid);
    wire.Field(2, playerCode);
    wire.Field(3, score);
    wire.Field(4, team);
    wire.Field(5, slot);
    wire.Field(10, straightWinCount);
    wire.Field(6, botType);
    wire.Optional(7, botLevel);
  }
};

/// Asks the match server for any room, or for the party's.
struct CS_JOIN_RANDOM {
  uint64_t playerCode = 0;
  std::string appVersion;
  int32_t bundleVersion = 0;
  BotType botType{};
  std::string region;
  std::string partyGuid;
  uint8_t partyMemberCount = 0;
  int32_t season = 0;
  std::string nickname;

  void Fields(auto& wire) {
    wire.Field(1, playerCode);
    wire.Field(2, appVersion);
    wire.Field(7, bundleVersion);
    wire.Field(3, botType);
    wire.Field(12, region);
    wire.Field(5, partyGuid);
    wire.Field(6, partyMemberCount);
    wire.Field(8, season);
    wire.Field(11, nickname);
  }
};

/// The room that the player was put in.
struct SC_JOIN_RANDOM {
  std::string roomGuid;
  uint8_t squadMemberCount = 0;
  uint8_t squadCount = 0;

  void Fields(auto& wire) {
    wire.Field(1, roomGuid);
    wire.Field(2, squadMemberCount);
    wire.Field(3, squadCount);
  }
};

/// Joins a given room as a spectator.
struct CS_JOIN_ROOM {
  std::string roomGuid;
  std::string appVersion;
  std::string region;

  void Fields(auto& wire) {
    wire.Field(1, roomGuid);
    wire.Field(2, appVersion);
    wire.Field(3, region);
  }
};

/// The room joined and the spectator's play identifier.
struct SC_JOIN_ROOM {
  std::string playGuid;
  std::string roomGuid;
  uint8_t squadMemberCount = 0;
  uint8_t squadCount = 0;

  void Fields(auto& wire) {
    wire.Field(1, playGuid);
    wire.Field(2, roomGuid);
    wire.Field(3, squadMemberCount);
    wire.Field(4, squadCount);
  }
};

/// Members of the room.
struct SC_JOIN_ROOM_MEMBER {
  uint8_t listCount = 0;
  std::vector<ROOM_MEMBER> memberList;

  void Fields(auto& wire) { wire.Run(1, listCount, 10, memberList); }
};

/// A member has left the room.
struct SC_EXIT_ROOM_MEMBER {
  uint64_t playerCode = 0;

  void Fields(auto& wire) { wire.Field(1, playerCode); }
};

/// Declares the player ready, under the play identifier that the game server gave.
struct CS_READY_GAME {
  std::string playGuid;

  void Fields(auto& wire) { wire.Field(1, playGuid); }
};

/// The relay server that carries the match.
struct SC_START_GAME {
  std::string playGuid;
  std::string relayServerAddr;
  std::string relayServerName;
  BotType userOrObserver{};

  void Fields(auto& wire) {
    wire.Field(1, playGuid);
    wire.Field(3, relayServerAddr);
    wire.Field(2, relayServerName);
    wire.Field(4, userOrObserver);
  }
};

/// Starts or cancels the matching for an event mode.
struct CS_MODE_REQUEST_MATCHING {
  bool cancel = false;
  std::string playGuid;

  void Fields(auto& wire) {
    wire.Field(2, cancel);
    wire.Field(1, playGuid);
  }
};

/// The event room that was found.
struct SC_MODE_REQUEST_MATCHING {
  ModeErrorCode modeErrorCode{};
  std::string gameRoomKey;

  void Fields(auto& wire) {
    wire.Field(1, modeErrorCode);
    if (modeErrorCode != ModeErrorCode::Success) return;
    wire.Field(2, gameRoomKey);
  }
};

}  // namespace orvane::protocol
