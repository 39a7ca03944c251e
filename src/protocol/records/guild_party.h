#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/common.h"

namespace orvane::protocol {

/// A member of a guild party.
struct GuildPartyMember {
  uint64_t playerCode = 0;
  uint32_t heroId = 0;
  std::string nickname;

  void Fields(auto& wire) {
    wire.Field(0, playerCode);
    wire.Field(1, heroId);
    wire.Field(2, nickname);
  }
};

/// The state of a guild party for an event mode.
struct MODE_GUILDPARTY_INFO {
  bool isEntering = false;
  bool disbandment = false;
  uint64_t master = 0;
  int64_t creationTime = 0;
  std::vector<GuildPartyMember> members;

  void Fields(auto& wire) {
    wire.Field(1, isEntering);
    wire.Field(2, disbandment);
    wire.Field(3, master);
    wire.Field(4, creationTime);
    wire.Strided(10, 11, 3, members);
  }
};

/// The members of a guild party after a change of hero.
struct MODE_CHANGE_GUILDPARTY_MEMBERINFO {
  std::vector<GuildPartyMember> members;

  void Fields(auto& wire) { wire.Strided(10, 11, 3, members); }
};

/// Opens a guild party.
struct CS_MODE_CREATEPARTY_PVEMODE {
  GameMode mode{};
  ModeDifficulty difficulty{};
  uint32_t heroSkinID = 0;

  void Fields(auto& wire) {
    wire.Field(1, mode);
    wire.Field(2, difficulty);
    wire.Field(3, heroSkinID);
  }
};

/// The key of the new party.
struct SC_MODE_CREATEPARTY_PVEMODE {
  ModeErrorCode modeErrorCode{};
  std::string roomKey;

  void Fields(auto& wire) {
    wire.Field(1, modeErrorCode);
    if (modeErrorCode != ModeErrorCode::Success) return;
    wire.Field(2, roomKey);
  }
};

/// Joins a guild party.
struct CS_MODE_ENTERPARTY_PVEMODE {
  GameMode mode{};
  ModeDifficulty difficulty{};
  std::string partyKey;
  uint32_t heroSkinID = 0;

  void Fields(auto& wire) {
    wire.Field(1, mode);
    wire.Field(2, difficulty);
    wire.Field(3, partyKey);
    wire.Field(4, heroSkinID);
  }
};

/// Whether the party could be joined.
struct SC_MODE_ENTERPARTY_PVEMODE {
  ModeErrorCode modeErrorCode{};

  void Fields(auto& wire) { wire.Field(1, modeErrorCode); }
};

/// Leaves a guild party.
struct CS_MODE_LEAVEPARTY_PVEMODE {
  std::string partyKey;

  void Fields(auto& wire) { wire.Field(1, partyKey); }
};

/// The party after someone has come or gone.
struct SC_MODE_UPDATEPARTY_PVEMODE {
  ModeErrorCode modeErrorCode{};
  MODE_GUILDPARTY_INFO partyInfo;

  void Fields(auto& wire) {
    wire.Field(1, modeErrorCode);
    if (modeErrorCode != ModeErrorCode::Success) return;
    wire.Field(2, partyInfo);
  }
};

/// Changes the player's hero within the party.
struct CS_MODE_CHANGE_HEROSKIN_INPARTY {
  std::string partyKey;
  uint32_t heroSkinID = 0;

  void Fields(auto& wire) {
    wire.Field(1, partyKey);
    wire.Field(2, heroSkinID);
  }
};

/// Someone in the party has changed hero.
struct SC_MODE_CHANGE_HEROSKIN_INPARTY {
  ModeErrorCode modeErrorCode{};
  MODE_CHANGE_GUILDPARTY_MEMBERINFO memberInfo;

  void Fields(auto& wire) {
    wire.Field(1, modeErrorCode);
    if (modeErrorCode != ModeErrorCode::Success) return;
    wire.Field(2, memberInfo);
  }
};

/// Starts the party's game.
struct CS_MODE_STARTPARTY_PVEMODE {
  std::string partyKey;

  void Fields(auto& wire) { wire.Field(1, partyKey); }
};

/// The room in which the party plays.
struct SC_MODE_STARTPARTY_PVEMODE {
  ModeErrorCode modeErrorCode{};
  std::string gameRoomKey;
  std::string playGuid;

  void Fields(auto& wire) {
    wire.Field(1, modeErrorCode);
    if (modeErrorCode != ModeErrorCode::Success) return;
    wire.Field(2, gameRoomKey);
    wire.Field(3, playGuid);
  }
};

}  // namespace orvane::protocol
