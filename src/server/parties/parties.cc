/*
 * Keeps the parties in a list and searches it from the front by guid, by player, or by leader and
 * invitee together. Open adds a party, the lookups return a pointer into the list or null, and
 * Close removes the party. A list leaves the other parties where they are as some come and go, so
 * a pointer holds until its own party is closed.
 */
#include "server/parties/parties.h"

#include <algorithm>

namespace orvane::server {

bool Party::Has(uint64_t playerCode) const { return FindMember(playerCode) != nullptr; }

const PartyMember* Party::FindMember(uint64_t playerCode) const {
  const auto member = std::ranges::find(members, playerCode, &PartyMember::playerCode);
  return member == members.end() ? nullptr : &*member;
}

Party& Parties::Open(std::string guid, PartyMember leader) {
  Party& party = m_parties.emplace_back();
  party.guid = std::move(guid);
  // The leader has to go in first, since leaderCode reads the front member.
  party.members.push_back(std::move(leader));
  return party;
}

Party* Parties::Find(std::string_view guid) {
  const auto party = std::ranges::find(m_parties, guid, &Party::guid);
  return party == m_parties.end() ? nullptr : &*party;
}

Party* Parties::Of(uint64_t playerCode) {
  const auto party = std::ranges::find_if(m_parties, [&](const Party& candidate) {
    // An unanswered invitation counts too, so a caller that needs a real member must also ask Has.
    return candidate.Has(playerCode) || (candidate.invitee && candidate.invitee->playerCode == playerCode);
  });
  return party == m_parties.end() ? nullptr : &*party;
}

Party* Parties::InvitationFrom(uint64_t leaderCode, uint64_t inviteeCode) {
  const auto party = std::ranges::find_if(m_parties, [&](const Party& candidate) {
    return candidate.leaderCode() == leaderCode && candidate.invitee && candidate.invitee->playerCode == inviteeCode;
  });
  return party == m_parties.end() ? nullptr : &*party;
}

void Parties::Close(std::string_view guid) {
  std::erase_if(m_parties, [&](const Party& party) { return party.guid == guid; });
}

}  // namespace orvane::server
