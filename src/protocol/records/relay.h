#pragma once

#include <cstdint>
#include <string>

#include "protocol/common.h"

namespace orvane::protocol {

/// Takes the player's seat at the relay, for the first time or again.
struct CS_REGISTER_ROOM_PLAYER {
  RegisterType regType{};
  std::string playGuid;

  void Fields(auto& wire) {
    wire.Field(1, regType);
    wire.Field(2, playGuid);
  }
};

/// How the seat was taken.
struct SC_REGISTER_ROOM_PLAYER {
  RegisterType regType{};

  void Fields(auto& wire) { wire.Field(1, regType); }
};

/// A player has come into the room.
struct SC_JOIN_ROOM_PLAYER {
  std::string playGuid;
  BotType userOrObserver{};

  void Fields(auto& wire) {
    wire.Field(1, playGuid);
    wire.Field(2, userOrObserver);
  }
};

/// A player's connection is lost, with `expireDelay` milliseconds to come back.
struct SC_DISCONNECT_ROOM_PLAYER {
  std::string playGuid;
  int64_t serverTime = 0;
  int32_t expireDelay = 0;

  void Fields(auto& wire) {
    wire.Field(1, playGuid);
    wire.Field(10, serverTime);
    wire.Field(11, expireDelay);
  }
};

/// A player has left for good.
struct SC_EXIT_ROOM_PLAYER {
  int32_t elapsedTime = 0;
  std::string playGuid;

  void Fields(auto& wire) {
    wire.Field(1, elapsedTime);
    wire.Field(2, playGuid);
  }
};

/// The number of the last relayed event that the client has accepted.
struct CS_RELAY_MESSAGE_SYNC {
  uint32_t msgNum = 0;

  void Fields(auto& wire) { wire.Field(0, msgNum); }
};

/// A numbered probe of the relay.
struct SC_RELAY_MESSAGE_TEST {
  int32_t actionTick = 0;

  void Fields(auto& wire) { wire.Field(1, actionTick); }
};

/// The send number of a message that has reached the relay.
struct SC_RELAY_MESSAGE_ACK {
  uint32_t sentNum = 0;

  void Fields(auto& wire) { wire.Field(0, sentNum); }
};

/// Takes the player's seat in an event room.
struct CS_MODE_ENTER_GAMEROOM {
  std::string gameRoomKey;
  std::string playGuid;

  void Fields(auto& wire) {
    wire.Field(1, gameRoomKey);
    wire.Field(2, playGuid);
  }
};

/// Whether the seat could be taken.
struct SC_MODE_ENTER_GAMEROOM {
  ModeErrorCode modeErrorCode{};

  void Fields(auto& wire) { wire.Field(1, modeErrorCode); }
};

/// A player is back in the event room.
struct SC_MODE_ENTER_GAMEROOM_NOTICE {
  std::string playGuid;
  uint8_t gameState = 0;

  void Fields(auto& wire) {
    wire.Field(1, playGuid);
    wire.Field(2, gameState);
  }
};

/// Reports how an event game ended.
struct CS_MODE_GAME_OVER {
  bool win = false;
  uint8_t mvp = 0;
  uint8_t jackhit = 0;
  uint8_t skillID = 0;
  int16_t totalDamage = 0;
  int32_t monsterID = 0;

  void Fields(auto& wire) {
    wire.Field(1, win);
    wire.Field(2, mvp);
    wire.Field(3, jackhit);
    wire.Field(4, skillID);
    wire.Field(5, totalDamage);
    wire.Field(6, monsterID);
  }
};

/// Whether the report was taken.
struct SC_MODE_GAME_OVER {
  ModeErrorCode modeErrorCode{};

  void Fields(auto& wire) { wire.Field(1, modeErrorCode); }
};

}  // namespace orvane::protocol
