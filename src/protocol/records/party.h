#pragma once

#include <cstdint>
#include <string>

#include "protocol/common.h"
#include "protocol/error_code.h"

namespace orvane::protocol {

/// The party that was opened.
struct SC_PARTY_CREATE {
  std::string partyGuid;
  std::string partyRegion;

  void Fields(auto& wire) {
    wire.Field(1, partyGuid);
    wire.Field(2, partyRegion);
  }
};

/// Invites a player to the party.
struct CS_PARTY_INVITE {
  std::string partyGuid;
  std::string partyRegion;
  uint64_t targetCode = 0;
  uint8_t option = 0;
  GameMode mode{};

  void Fields(auto& wire) {
    wire.Field(1, partyGuid);
    wire.Field(2, partyRegion);
    wire.Field(3, targetCode);
    wire.Field(5, option);
    wire.Field(4, mode);
  }
};

/// Accepts, rejects or withdraws an invitation; only a rejection gives a reason.
struct CS_PARTY_ACTION {
  uint64_t targetCode = 0;
  ErrorCode errorCode{};

  void Fields(auto& wire) { wire.Field(1, targetCode); }

  void RejectionFields(auto& wire) {
    Fields(wire);
    wire.Field(2, errorCode);
  }
};

/// The player whom the action has reached; only an invitation can fail.
struct SC_PARTY_ACTION {
  uint64_t targetCode = 0;
  ErrorCode errCode{};

  void Fields(auto& wire) { wire.Field(1, targetCode); }

  void InvitationFields(auto& wire) {
    wire.Field(0, errCode);
    if (errCode == ErrorCode::S_OK) Fields(wire);
  }
};

/// Another player's invitation.
struct SC_PARTY_INVITE_NOTICE {
  std::string partyGuid;
  std::string partyRegion;
  std::string playerName;
  uint64_t playerCode = 0;
  uint8_t option = 0;
  GameMode mode{};

  void Fields(auto& wire) {
    wire.Field(1, partyGuid);
    wire.Field(2, partyRegion);
    wire.Field(3, playerName);
    wire.Field(4, playerCode);
    wire.Field(6, option);
    wire.Field(5, mode);
  }
};

/// The player who has accepted, rejected or withdrawn an invitation.
struct SC_PARTY_ACTION_NOTICE {
  std::string playerName;
  uint64_t playerCode = 0;

  void Fields(auto& wire) {
    wire.Field(1, playerName);
    wire.Field(2, playerCode);
  }
};

/// Why a player cannot take part.
struct SC_PARTY_INVALID_NOTICE {
  std::string playerName;
  uint64_t playerCode = 0;
  ErrorCode errCode{};

  void Fields(auto& wire) {
    wire.Field(1, playerName);
    wire.Field(2, playerCode);
    wire.Field(3, errCode);
  }
};

}  // namespace orvane::protocol
