#include <algorithm>
#include <optional>

#include "core/lists.h"
#include "server/game/event_mode_operations.h"
#include "server/game/guild_party.h"
#include "server/game/guild_rules.h"

// The guilds' parties for the event modes. A member opens one, which invites the guild through a chat line; the
// others join from it, change heroes while they wait, and the master starts it. Everyone in the party hears every
// change at once, and its start sends them all to the match server under one key, where they share a room.

namespace orvane::server {

using namespace protocol;

namespace {

// How long the members wait for the start, and how long a started party stays for their entries.
constexpr int64_t kWaitingPartyLife = 2 * kTicksPerMinute;
constexpr int64_t kStartedPartyLife = 2 * kTicksPerMinute;
// The waiting room shows four members.
constexpr size_t kGuildPartySeats = 4;
constexpr size_t kGuildPartyMinMembers = 2;
// The state that an invitation line carries after the party's key; a closed party takes its invitations away.
constexpr const char* kPartyOpenState = "Open";
constexpr const char* kPartyClosedState = "Close";

GuildPartyMember* FindPartyMember(GuildParty& party, uint64_t playerCode) {
  return FindIf(party.members, [&](const GuildPartyMember& member) { return member.playerCode == playerCode; });
}

MODE_GUILDPARTY_INFO PartyInfoOf(const GuildParty& party, bool isEntering, bool disbandment) {
  return {isEntering, disbandment, party.master, party.creationTime, party.members};
}

void TellOtherMembers(Call& call, const GuildParty& party, const Packet& event) {
  for (const GuildPartyMember& member : party.members) {
    if (member.playerCode != call.account.code) call.Tell(member.playerCode, event);
  }
}

void PostPartyLine(Call& call, Guild& guild, const GuildParty& party, const char* state) {
  const auto* master =
      FindIf(party.members, [&](const GuildPartyMember& member) { return member.playerCode == party.master; });
  const ChatType type =
      party.kind.difficulty == ModeDifficulty::BOSS ? ChatType::InviteBossJack : ChatType::InviteDidezovUraz;
  guild.chat.push_back({.number = guild.nextLine++,
                        .tick = call.now.ticks,
                        .playerCode = party.master,
                        .nickname = master ? master->nickname : std::string{},
                        .type = ToUnderlying(type),
                        .parameters = {party.key, state}});
}

// The invitation goes once the party has started or broken up. `loaded` is the caller's guild when the call holds it,
// to be stored by the call.
void CloseInvitation(Call& call, const GuildParty& party, Guild* loaded = nullptr) {
  if (loaded && loaded->code == party.guildCode) return PostPartyLine(call, *loaded, party, kPartyClosedState);
  std::optional<Guild> guild = call.world.store.FindGuild(party.guildCode);
  if (!guild) return;
  PostPartyLine(call, *guild, party, kPartyClosedState);
  call.world.store.SaveGuild(*guild);
}

// Nobody waits on a party past its countdown, which every member's waiting room runs to the same end.
void DropOldParties(Call& call) {
  std::erase_if(call.world.guildParties, [&](const auto& entry) {
    const GuildParty& party = entry.second;
    if (party.IsStarted()) return call.now.ticks >= party.startTime + kStartedPartyLife;
    if (call.now.ticks < party.creationTime + kWaitingPartyLife) return false;
    CloseInvitation(call, party);
    return true;
  });
}

// A master who leaves breaks the party up; anyone else leaves it to the others.
void LeaveParty(Call& call, GuildParty& party, Guild* loaded = nullptr) {
  if (party.master == call.account.code) {
    TellOtherMembers(
        call, party,
        op::LeaveGuildPartyInPVEMode.reply.Encode({ModeErrorCode::Success, PartyInfoOf(party, false, true)}));
    CloseInvitation(call, party, loaded);
    call.world.guildParties.erase(party.key);
    return;
  }
  std::erase_if(party.members, [&](const GuildPartyMember& member) { return member.playerCode == call.account.code; });
  TellOtherMembers(
      call, party,
      op::LeaveGuildPartyInPVEMode.reply.Encode({ModeErrorCode::Success, PartyInfoOf(party, false, false)}));
}

// One waits in one party at a time.
void LeaveWaitingParties(Call& call, Guild& loaded) {
  std::vector<std::string> keys;
  for (auto& [key, party] : call.world.guildParties) {
    if (!party.IsStarted() && FindPartyMember(party, call.account.code)) keys.push_back(key);
  }
  for (const std::string& key : keys) LeaveParty(call, call.world.guildParties.at(key), &loaded);
}

// Loading the guild may pay the caller what its missions owe, so the guild is stored again whatever the answer.
class PartyGuild {
 public:
  explicit PartyGuild(Call& call) : m_call(call), m_guild(LoadGuildOf(call)) {}
  PartyGuild(const PartyGuild&) = delete;
  PartyGuild& operator=(const PartyGuild&) = delete;
  ~PartyGuild() {
    if (m_guild) Commit(m_call, *m_guild);
  }

  /// Whether the caller is a member of the guild `guildCode`, or of any guild when 0; not an applicant.
  bool IsMember(uint64_t guildCode = 0) {
    if (!m_guild || m_guild->guild.isClosed) return false;
    if (guildCode != 0 && m_guild->guild.code != guildCode) return false;
    const GuildMember* me = m_guild->Find(m_call.account.code);
    return me && server::IsMember(*me);
  }
  Guild& guild() { return m_guild->guild; }

 private:
  Call& m_call;
  std::optional<GuildCall> m_guild;
};

}  // namespace

SC_MODE_CREATEPARTY_PVEMODE CreateGuildParty(Call& call, const CS_MODE_CREATEPARTY_PVEMODE& request) {
  DropOldParties(call);
  if (const auto refusal = EntryRefusal(call, request.mode, request.difficulty, request.heroSkinID)) return {*refusal};
  PartyGuild guild(call);
  if (!guild.IsMember()) return {ModeErrorCode::FailedCreateParty};
  LeaveWaitingParties(call, guild.guild());

  GuildParty party{.key = call.world.identifiers.NewPlayId(),
                   .guildCode = guild.guild().code,
                   .kind = {request.mode, request.difficulty},
                   .master = call.account.code,
                   .creationTime = call.now.ticks,
                   .members = {{call.account.code, request.heroSkinID, call.account.nickname}}};
  PostPartyLine(call, guild.guild(), party, kPartyOpenState);
  for (const GuildMember& member : guild.guild().members) {
    if (!member.isComputer && IsMember(member) && member.playerCode != call.account.code) {
      call.Tell(member.playerCode, op::RequestCreatePartyNotice.Encode());
    }
  }
  const std::string key = party.key;
  call.world.guildParties.emplace(key, std::move(party));
  return {ModeErrorCode::Success, key};
}

// Coming again into the party one is in only changes the hero.
SC_MODE_ENTERPARTY_PVEMODE EnterGuildParty(Call& call, const CS_MODE_ENTERPARTY_PVEMODE& request) {
  DropOldParties(call);
  const auto found = call.world.guildParties.find(request.partyKey);
  if (found == call.world.guildParties.end()) return {ModeErrorCode::ExpiredRoomKey};
  GuildParty& party = found->second;
  if (party.IsStarted()) return {ModeErrorCode::AlreadyStarted};
  if (party.kind != EventQueueKey{request.mode, request.difficulty}) return {ModeErrorCode::InvalidModeType};
  if (const auto refusal = EntryRefusal(call, request.mode, request.difficulty, request.heroSkinID)) return {*refusal};
  PartyGuild guild(call);
  if (!guild.IsMember(party.guildCode)) return {ModeErrorCode::NoPermission};

  if (GuildPartyMember* me = FindPartyMember(party, call.account.code)) {
    me->heroId = request.heroSkinID;
  } else {
    if (party.members.size() >= kGuildPartySeats) return {ModeErrorCode::FullParty};
    LeaveWaitingParties(call, guild.guild());
    party.members.push_back({call.account.code, request.heroSkinID, call.account.nickname});
  }
  const Packet update =
      op::LeaveGuildPartyInPVEMode.reply.Encode({ModeErrorCode::Success, PartyInfoOf(party, true, false)});
  call.Send(update);
  TellOtherMembers(call, party, update);
  return {ModeErrorCode::Success};
}

// Leaving what is gone or has started is done already: the answer shows nothing.
SC_MODE_UPDATEPARTY_PVEMODE LeaveGuildParty(Call& call, const CS_MODE_LEAVEPARTY_PVEMODE& request) {
  DropOldParties(call);
  const auto found = call.world.guildParties.find(request.partyKey);
  if (found == call.world.guildParties.end() || found->second.IsStarted() ||
      !FindPartyMember(found->second, call.account.code)) {
    return {ModeErrorCode::Success, {}};
  }
  LeaveParty(call, found->second);
  return {ModeErrorCode::Success, {}};
}

SC_MODE_CHANGE_HEROSKIN_INPARTY ChangePartyHeroSkin(Call& call, const CS_MODE_CHANGE_HEROSKIN_INPARTY& request) {
  DropOldParties(call);
  const auto found = call.world.guildParties.find(request.partyKey);
  if (found == call.world.guildParties.end()) return {ModeErrorCode::NoPartyInfo};
  GuildParty& party = found->second;
  GuildPartyMember* me = FindPartyMember(party, call.account.code);
  if (!me) return {ModeErrorCode::NoMemberInParty};
  if (party.IsStarted()) return {ModeErrorCode::AlreadyStarted};
  const auto refusal = EntryRefusal(call, party.kind.mode, party.kind.difficulty, request.heroSkinID);
  if (refusal) return {*refusal};

  me->heroId = request.heroSkinID;
  const SC_MODE_CHANGE_HEROSKIN_INPARTY changed{ModeErrorCode::Success, {party.members}};
  TellOtherMembers(call, party, op::ChangeHeroSkinInParty.reply.Encode(changed));
  return changed;
}

SC_MODE_STARTPARTY_PVEMODE StartGuildParty(Call& call, const CS_MODE_STARTPARTY_PVEMODE& request) {
  DropOldParties(call);
  const auto found = call.world.guildParties.find(request.partyKey);
  if (found == call.world.guildParties.end()) return {ModeErrorCode::NoPartyInfo};
  GuildParty& party = found->second;
  if (party.master != call.account.code) return {ModeErrorCode::NoPermission};
  if (party.IsStarted()) return {ModeErrorCode::AlreadyStarted};
  if (party.members.size() < kGuildPartyMinMembers) return {ModeErrorCode::LackOfMinCount};
  const uint32_t skin = FindPartyMember(party, call.account.code)->heroId;
  if (const auto refusal = EntryRefusal(call, party.kind.mode, party.kind.difficulty, skin)) return {*refusal};

  party.gameRoomKey = call.world.identifiers.NewPlayId();
  party.startTime = call.now.ticks;
  const SC_MODE_STARTPARTY_PVEMODE started{ModeErrorCode::Success, party.gameRoomKey};
  TellOtherMembers(call, party, op::StartGuildPartyInPVEMode.reply.Encode(started));
  CloseInvitation(call, party);
  return started;
}

const GuildParty* StartedGuildPartyOf(Call& call, const std::string& gameRoomKey) {
  DropOldParties(call);
  for (auto& [key, party] : call.world.guildParties) {
    if (party.IsStarted() && party.gameRoomKey == gameRoomKey) {
      return FindPartyMember(party, call.account.code) ? &party : nullptr;
    }
  }
  return nullptr;
}

}  // namespace orvane::server
