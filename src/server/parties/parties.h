#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/common.h"

namespace orvane::server {

/// One who belongs to a party, or has been invited to it.
struct PartyMember {
  uint64_t playerCode = 0;
  std::string nickname;
  /// The hero and skin that the member brings into an event mode.
  uint32_t heroSkinId = 0;
};

/// Players who go into one match together: the one who made it, then those who accepted its invitation. Parties live
/// in memory only: a restart ends them, as it ends the rooms.
struct Party {
  bool Has(uint64_t playerCode) const;
  const PartyMember* FindMember(uint64_t playerCode) const;
  uint64_t leaderCode() const { return members.front().playerCode; }
  bool IsFull() const { return members.size() >= capacity; }

  std::string guid;
  protocol::GameMode mode = protocol::GameMode::NONE;
  /// 2 when the friendly match is played at the fixed levels, else 0.
  uint8_t option = 0;
  size_t capacity = 2;
  std::vector<PartyMember> members;
  /// The invitation that waits for its answer, and since when, in ticks of the calendar.
  std::optional<PartyMember> invitee{};
  int64_t invitedAt = 0;
  /// The room of a friendly match, known from the time that the invitation is accepted, so that the hero selection can
  /// name it for spectators.
  std::string battleId{};
  /// The play identifier that each member was given for the friendly match.
  std::map<uint64_t, std::string> playGuids{};
};

/// The parties that are being formed or are on their way into a match.
class Parties {
 public:
  Party& Open(std::string guid, PartyMember leader);
  Party* Find(std::string_view guid);
  /// The party that the player leads, belongs to or is invited to.
  Party* Of(uint64_t playerCode);
  /// The party whose invitation the player holds from that leader.
  Party* InvitationFrom(uint64_t leaderCode, uint64_t inviteeCode);
  void Close(std::string_view guid);

  std::list<Party>& all() { return m_parties; }

 private:
  std::list<Party> m_parties;
};

}  // namespace orvane::server
