#include <algorithm>

#include "server/game/operations.h"
#include "server/game/party_rules.h"
#include "server/game/social_rules.h"

// The parties of two friends for a friendly match or an event mode: one player opens a party, invites a friend who is
// online, and the friend accepts or declines; either side may give up until the match begins.

namespace orvane::server {

using namespace protocol;

namespace {

constexpr const char* kPartyRegion = "local";

bool IsPartyMode(GameMode mode) {
  return mode == GameMode::ARENA || mode == GameMode::MONSTER_JACK || mode == GameMode::HERO_JACK;
}

PartyMember MemberOf(const Account& account) { return {account.code, account.nickname}; }

SC_PARTY_ACTION_NOTICE NoticeFrom(const Account& account) { return {account.nickname, account.code}; }

// A new party takes the place of one that the player had, whose invitation is then withdrawn.
void LeaveEarlierParty(Call& call) {
  for (const auto& [code, notice] : LeaveParties(call.world, call.account.code)) call.Tell(code, notice);
}

SC_PARTY_CREATE CreateParty(Call& call) {
  LeaveEarlierParty(call);
  const Party& party = call.world.parties.Open(call.world.identifiers.NewPlayId(), MemberOf(call.account));
  return {party.guid, kPartyRegion};
}

// Whether the player is free to be invited: not in another party on its way, and holding no other invitation.
bool IsFreeForParty(Call& call, uint64_t code) {
  const Party* party = call.world.parties.Of(code);
  return !party || (party->members.size() == 1 && party->leaderCode() == code);
}

SC_PARTY_ACTION InviteParty(Call& call, const CS_PARTY_INVITE& request) {
  Party* party = call.world.parties.Find(request.partyGuid);
  Require(party && party->leaderCode() == call.account.code, "There is no such party of yours.");
  Require(IsPartyMode(request.mode), "A party is for a friendly match or an event mode.");
  Require(!party->invitee && !party->IsFull(), "The party has its invitation out already.");
  Require(request.targetCode != call.account.code, "One cannot invite oneself.");
  Require(AreFriends(call.account, request.targetCode), "Only a friend can be invited.");
  const PlayerStatus status = StatusOf(call, request.targetCode);
  Require(status != PlayerStatus::Play, "That friend is in a match.");
  Require(status == PlayerStatus::Logon, "That friend is not online.");
  Require(IsFreeForParty(call, request.targetCode), "That friend is in another party.");

  const std::optional<SOCIAL_INFO> target = SocialInfoOf(call, request.targetCode, nullptr);
  Require(target.has_value(), "There is no such player.");
  party->mode = request.mode;
  party->option = request.option == 0 ? 0 : 2;
  party->invitee = PartyMember{request.targetCode, target->nickname};
  party->invitedAt = call.now.ticks;
  call.Tell(request.targetCode, op::RecvInviteParty.Encode({party->guid, kPartyRegion, call.account.nickname,
                                                            call.account.code, party->option, party->mode}));
  return {request.targetCode, ErrorCode::S_OK};
}

// The invitee answers the leader whose code it names.
Party& InvitationOf(Call& call, uint64_t leaderCode) {
  Party* party = call.world.parties.InvitationFrom(leaderCode, call.account.code);
  Require(party != nullptr, "That invitation has been withdrawn.");
  return *party;
}

SC_PARTY_ACTION AcceptParty(Call& call, const CS_PARTY_ACTION& request) {
  Party& party = InvitationOf(call, request.targetCode);
  party.members.push_back(*std::exchange(party.invitee, std::nullopt));
  if (party.mode == GameMode::ARENA) party.battleId = call.world.identifiers.NewBattleId();
  call.Tell(party.leaderCode(), op::RecvAcceptParty.Encode(NoticeFrom(call.account)));
  return {request.targetCode};
}

// An invitation that the invitee's client could not show comes back with the reason, which the leader is told
// instead of a refusal; its party was opened for that invitation alone and ends. One withdrawn meanwhile needs no
// answer, and the invitee, who never saw it, no error.
SC_PARTY_ACTION RefuseUnseenInvitation(Call& call, const CS_PARTY_ACTION& request) {
  Party* party = call.world.parties.InvitationFrom(request.targetCode, call.account.code);
  if (!party) return {request.targetCode};
  const std::string guid = party->guid;
  call.Tell(party->leaderCode(),
            op::RecvInvalidParty.Encode({call.account.nickname, call.account.code, request.errorCode}));
  call.world.parties.Close(guid);
  return {request.targetCode};
}

SC_PARTY_ACTION RejectParty(Call& call, const CS_PARTY_ACTION& request) {
  if (request.errorCode != ErrorCode::S_OK) return RefuseUnseenInvitation(call, request);
  Party& party = InvitationOf(call, request.targetCode);
  party.invitee.reset();
  call.Tell(party.leaderCode(), op::RecvRejectParty.Encode(NoticeFrom(call.account)));
  return {request.targetCode};
}

// The leader gives up its party; whoever it had invited or taken in hears of it.
SC_PARTY_ACTION CancelParty(Call& call, const CS_PARTY_ACTION& request) {
  Party* party = call.world.parties.Of(call.account.code);
  Require(party && party->leaderCode() == call.account.code, "There is no party of yours to give up.");
  LeaveEarlierParty(call);
  return {request.targetCode};
}

}  // namespace

PartyNotices AnswerResidentInvitations(World& world) {
  const int64_t due = world.calendar.Now().ticks - kResidentThinkingSeconds * kTicksPerSecond;
  PartyNotices notices;
  for (Party& party : world.parties.all()) {
    if (!party.invitee || !Population::IsResident(party.invitee->playerCode) || party.invitedAt > due) continue;
    const PartyMember resident = *std::exchange(party.invitee, std::nullopt);
    notices.emplace_back(party.leaderCode(), op::RecvRejectParty.Encode({resident.nickname, resident.playerCode}));
  }
  return notices;
}

PartyNotices LeaveParties(World& world, uint64_t playerCode) {
  PartyNotices notices;
  std::vector<std::string> closed;
  for (Party& party : world.parties.all()) {
    if (party.invitee && party.invitee->playerCode == playerCode) {
      const PartyMember invitee = *std::exchange(party.invitee, std::nullopt);
      notices.emplace_back(party.leaderCode(), op::RecvRejectParty.Encode({invitee.nickname, invitee.playerCode}));
    } else if (party.Has(playerCode)) {
      const PartyMember& leaver = *party.FindMember(playerCode);
      const SC_PARTY_ACTION_NOTICE notice{leaver.nickname, leaver.playerCode};
      if (party.invitee) notices.emplace_back(party.invitee->playerCode, op::RecvCancelParty.Encode(notice));
      for (const PartyMember& member : party.members) {
        if (member.playerCode != playerCode)
          notices.emplace_back(member.playerCode, op::RecvCancelParty.Encode(notice));
      }
      closed.push_back(party.guid);
    }
  }
  for (const std::string& guid : closed) world.parties.Close(guid);
  return notices;
}

Party* FriendlyPartyOf(World& world, uint64_t playerCode) {
  Party* party = world.parties.Of(playerCode);
  const bool isOnItsWay = party && party->mode == GameMode::ARENA && party->IsFull() && party->Has(playerCode);
  return isOnItsWay ? party : nullptr;
}

Party* FriendEventPartyOf(World& world, std::string_view partyGuid, uint64_t playerCode) {
  Party* party = world.parties.Find(partyGuid);
  const bool isMember = party && party->IsFull() && party->Has(playerCode);
  return isMember && (party->mode == GameMode::MONSTER_JACK || party->mode == GameMode::HERO_JACK) ? party : nullptr;
}

void NoteFriendEntered(World& world, Party& party, uint64_t playerCode, const std::string& playGuid) {
  party.playGuids[playerCode] = playGuid;
  if (party.playGuids.size() == party.members.size()) world.parties.Close(party.guid);
}

void Operations::AddParties() {
  OnceOn(op::CreateParty, CreateParty);
  OnceOn(op::InviteParty, InviteParty);
  OnceOn(op::AcceptParty, AcceptParty);
  OnceOn(op::RejectParty, RejectParty);
  OnceOn(op::CancelParty, CancelParty);
}

}  // namespace orvane::server
