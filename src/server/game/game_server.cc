#include "server/game/game_server.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "core/lists.h"
#include "core/text.h"
#include "protocol/operations/numbering.h"
#include "server/accounts/ladder.h"
#include "server/accounts/new_account.h"
#include "server/draws.h"
#include "server/game/guild_rules.h"
#include "server/game/party_rules.h"
#include "server/game/raid_season.h"
#include "server/game/result_operations.h"
#include "server/game/season_rules.h"
#include "server/web_service.h"

namespace orvane::server {

using namespace protocol;

namespace {

// Nicknames that hold a drawn one as a part are looked through for the same name; a name of two words is held by few.
constexpr int32_t kMostNicknameHolders = 64;
constexpr uint32_t kFnvPrime = 16777619;

// The platforms are named without their user ids, which the server does not keep.
SC_LOGIN_USER Welcome(std::string loginId, const Account& account) {
  SC_LOGIN_USER welcome{.loginGuid = std::move(loginId), .accessLv = AccessLevel::User, .serverLv = AccessLevel::User};
  for (const auto& [platform, since] : account.profile.links) {
    welcome.joinPlatform.push_back({.platform = static_cast<Platform>(platform), .regTime = since});
  }
  welcome.joinCount = static_cast<uint8_t>(welcome.joinPlatform.size());
  return welcome;
}

// A client sends a request again with the cache id of its first sending, unless an event under a listed op came in
// between, which it takes for the answer; no event but the answer to its own request comes under a listed op, so the
// id of a marked request tells a request sent again from a new one of the same contents. A request that carries no
// id, a family's command or one whose answer is news for others too, is taken to be sent again only as the first
// request after an attach. So is a marked request whose first sending was refused: a refusal comes under no listed op,
// so the client keeps the id and gives it to the same request sent anew later, when it may have become sound. Carrying
// it out again is safe, since the refusal changed nothing.
bool IsSentAgain(const Packet& request, const LastAnswer& last, bool isMarked, bool mayBeResent) {
  const bool wasRefused = last.events.size() == 1 && OpCodeOf(last.events.front()) == Type::PK_ERR_MESSAGE;
  return request == last.request && ((isMarked && !wasRefused) || mayBeResent);
}

// Whether the client has taken every event up to that one of the connection, by the receipts that it has shown for
// the connections before this one. A connection that it shows no receipt for may have lost them.
bool HasTaken(const RemotePeer& line, const std::optional<Receipt>& sent) {
  return sent && std::ranges::any_of(line.hello().receipts, [&](const Receipt& receipt) {
           return receipt.connection == sent->connection && receipt.taken >= sent->taken;
         });
}

// Where the last event sent on the connection so far stands on it.
Receipt LastSentOn(const RemotePeer& line) { return {line.hello().connection, line.sent()}; }

// The pushes of what an account holds: items, units, money, quests, mail, cards, equipment and level.
bool IsAccountPush(Type op) { return op >= Type::PK_ITEM_INFO && op <= Type::PK_PLAYER_LEVEL; }

}  // namespace

GameServer::GameServer(World& world) : m_world(world) {
  KeepResidentsInOneGuild(m_world);
  FoundComputerGuilds(m_world);
  m_entrance.On(op::CheckVersion.request, std::bind_front(&GameServer::CheckVersion, this));
  m_entrance.On(op::UserLogin.request, std::bind_front(&GameServer::LogIn, this));
  m_entrance.On(op::JoinGuest.request, std::bind_front(&GameServer::JoinAsGuest, this));
  m_entrance.On(op::RegisterPlayer.request, std::bind_front(&GameServer::Register, this));
  // It names an account and proves nothing.
  m_entrance.On(op::LoginAdmin.request, [](GameClient&) { throw Refused{ErrorCode::LOGIN_ADMIN_INVALID_ACCOUNT}; });
}

void GameServer::Serve(GameClient& client, const Packet& request) {
  Require(client.isVersionAccepted || OpCodeOf(request) == Type::PK_CHK_VERSION, "The version check comes first.");
  if (const Routed routed = m_entrance.Dispatch(client, request); routed != Routed::Unknown) {
    return RequireDelivered(routed);
  }

  Require(client.playerCode.has_value(), "Log in first.");
  Answer(client, request);
}

void GameServer::CheckVersion(GameClient& client, const CS_CHK_VERSION& request) {
  const Switches& switches = m_world.switches;
  Require(!switches.maintenance, ErrorCode::CHK_VERSION_MAINTAINANCE);
  Require(request.netVersion == switches.netVersion && switches.Serves(request.appVersion),
          ErrorCode::CHK_VERSION_MISMATCH_NETWORKVERSION);

  client.isVersionAccepted = true;
  client.peer.Send(op::CheckVersion.reply.Encode({kServiceType}));
}

// A refused client would quit and try the same identifier at every start, so an unknown one gets a new account.
void GameServer::LogIn(GameClient& client, const CS_LOGIN_USER& request) {
  if (request.platform != Platform::Guest) return LogInByPlatform(client, request);
  if (const auto account = m_world.store.FindByLogin(request.userId)) {
    client.peer.Send(op::UserLogin.reply.Encode(Welcome(request.userId, *account)));
    return;
  }
  const std::string loginId = m_world.identifiers.NewLoginId();
  client.peer.Send(op::UserLogin.reply.Encode(Welcome(loginId, CreateAccount(request.country, loginId))));
}

// A platform account logs in to the game account that it is linked to, and the device is given a log-in id of its own;
// one that is linked to none gets a new game account.
void GameServer::LogInByPlatform(GameClient& client, const CS_LOGIN_USER& request) {
  Require(!request.userId.empty(), ErrorCode::LOGIN_USER_INVALID_ACCOUNT);
  const auto platform = static_cast<uint8_t>(request.platform);
  const std::string loginId = m_world.identifiers.NewLoginId();
  const std::optional<uint64_t> owner = m_world.store.PlatformOwner(platform, request.userId);
  std::optional<Account> account = owner ? m_world.store.Find(*owner) : std::nullopt;
  if (account) {
    m_world.store.AddLoginId(account->code, loginId);
  } else {
    account = CreateAccount(request.country, loginId);
    account->profile.links[platform] = m_world.calendar.Now().ticks;
    m_world.store.Save(*account);
    m_world.store.LinkPlatform(platform, request.userId, account->code);
  }
  client.peer.Send(op::UserLogin.reply.Encode(Welcome(loginId, *account)));
}

void GameServer::JoinAsGuest(GameClient& client, const CS_JOIN_GUEST& request) {
  const std::string loginId = m_world.identifiers.NewLoginId();
  client.peer.Send(op::JoinGuest.reply.Encode(Welcome(loginId, CreateAccount(request.country, loginId))));
}

Account GameServer::CreateAccount(uint32_t country, const std::string& loginId) {
  Account account = NewAccount(m_world.tables, m_world.random, country);
  account.nickname = FreeNickname(account.nickname);
  m_world.store.Add(account, loginId);
  return account;
}

// Two people of one drawn name could not be told apart in a friend search or a ranking, so a new account does not
// take a name that a resident or another account goes by. A name chosen later is the player's own affair.
std::string GameServer::FreeNickname(std::string drawn) {
  std::vector<std::string> taken;
  for (const Resident& resident : m_world.population.residents()) taken.push_back(resident.nickname);
  const auto isTaken = [&](const std::string& name) {
    if (Contains(taken, name)) return true;
    const auto holders = m_world.store.FindByNickname(name, kMostNicknameHolders);
    return std::ranges::any_of(holders,
                               [&](const Account& holder) { return ToLower(holder.nickname) == ToLower(name); });
  };
  // The draws again come from a generator of their own, so that a clash leaves the server's draws for what comes next
  // (matches, chests, opponents) as they would have been without it.
  uint32_t seed = m_world.random.GetRandomCount();
  for (const char letter : drawn) seed = (seed ^ static_cast<uint8_t>(letter)) * kFnvPrime;
  SeededRandom redraws(seed);
  // Every draw leaves out what is already known to be taken; once no name is left, the last one drawn stands.
  while (isTaken(drawn)) {
    if (!Contains(taken, drawn)) taken.push_back(drawn);
    std::string next = DrawNickname(redraws, taken);
    if (Contains(taken, next)) break;
    drawn = std::move(next);
  }
  return drawn;
}

// A client that comes back after a lost connection sends only this, so it is here that a connection gets its account.
void GameServer::Register(GameClient& client, const CS_REGISTER_PLAYER& request) {
  Require(request.regType <= RegisterType::Attach, "A session is loaded or attached.");
  const auto account = m_world.store.FindByLogin(request.loginGuid);
  Require(account.has_value(), ErrorCode::LOGIN_USER_INVALID_ACCOUNT);

  if (request.regType == RegisterType::Load) {
    Transact(account->code, ForfeitPlayedMatch);
    m_sessions.erase(account->code);
    m_world.store.ForgetLastAnswer(account->code);
  }
  const auto [session, isNewSession] = m_sessions.try_emplace(account->code);
  // An attach to a server that has been restarted since finds no session; the client reloads, then sends again. One
  // that a cut has kept from its last list is reloaded again: what it had not asked for yet is as the restart found it.
  const bool isAttach = request.regType == RegisterType::Attach;
  if (HasTaken(client.peer, session->second.reloadEnd)) session->second.isReloading = false;
  const bool mustReload = isNewSession || (isAttach && session->second.isReloading);
  session->second.hasAttached = isAttach;
  session->second.isReloading = isAttach && mustReload;
  session->second.reloadEnd.reset();
  if (isAttach && mustReload) session->second.hasReloaded = true;
  session->second.loginId = request.loginGuid;
  client.playerCode = account->code;
  m_world.present.insert(account->code);
  client.peer.Send(op::RegisterPlayer.reply.Encode({.regType = mustReload ? RegisterType::Load : RegisterType::Attach,
                                                    .cacheOperations = m_operations.actingOnce()}));
}

void GameServer::Answer(GameClient& client, const Packet& request) {
  const uint64_t playerCode = *client.playerCode;
  Session& session = m_sessions[playerCode];
  const auto work = [&](Call& call) {
    call.loginId = session.loginId;
    PaySeasonRewards(call);
    PayRaidSeasonRewards(call);
    m_operations.Serve(call, request);
  };
  // The rivals are the last list that the reload asks for, and the client sends nothing else before it has them; the
  // request that it sends again comes next.
  const bool isRivals = OpCodeOf(request) == Type::PK_RIVAL_RANKING_LIST;
  if (session.reloadEnd && !isRivals) {
    session.isReloading = false;
    session.reloadEnd.reset();
  }
  if (m_operations.ActsOnce(request)) return AnswerOnce(client, request, session, work);

  if (!session.isReloading) session.hasAttached = false;
  CatchUpSeasons();
  for (Packet& event : Transact(playerCode, work)) client.peer.Send(std::move(event));
  if (session.isReloading && isRivals) session.reloadEnd = LastSentOn(client.peer);
}

// A request that carries no cache id, a family's command (key 0 holds the command) or one whose answer is news for
// others too, is two purchases when it comes twice, unless the second is the first after an attach, which is the one
// that the client resends; and that only while the client may not have had the answer: one that shows a receipt for the
// events of the first has sent the second anew. A marked request without an id was sent before the client had the list.
void GameServer::AnswerOnce(GameClient& client, const Packet& request, Session& session,
                            const std::function<void(Call&)>& work) {
  const uint64_t playerCode = *client.playerCode;
  const bool mayBeResent = std::exchange(session.hasAttached, false);
  session.isReloading = false;
  const bool isMarked = m_operations.IsMarked(OpCodeOf(request));
  const auto send = [&](std::vector<Packet> events) {
    for (Packet& event : events) client.peer.Send(std::move(event));
    m_world.store.MoveLastAnswer(playerCode, LastSentOn(client.peer));
  };
  if (isMarked && !CacheId::Of(request)) {
    CatchUpSeasons();
    for (Packet& event : Transact(playerCode, work)) client.peer.Send(std::move(event));
    return;
  }
  if (const auto last = m_world.store.FindLastAnswer(playerCode);
      last && IsSentAgain(request, *last, isMarked, mayBeResent && !HasTaken(client.peer, last->carrier))) {
    std::vector<Packet> events = last->events;
    // The reload's lists hold the account as the request left it, and what the account's pushes add or put back may
    // be out of date since: a mail sync's mails would stand twice in the list, a quest that a new day has dropped would
    // come back.
    if (session.hasReloaded) std::erase_if(events, [](const Packet& event) { return IsAccountPush(OpCodeOf(event)); });
    return send(std::move(events));
  }

  CatchUpSeasons();
  session.hasReloaded = false;
  LastAnswer answer{.request = request};
  try {
    send(Transact(playerCode, work, &answer));
  } catch (const Refused& refused) {
    answer.events = {refused.ReplyTo(request)};
    m_world.store.SaveAnswered({}, playerCode, answer);
    send(answer.events);
  }
}

// What the work stores besides the accounts, a guild for one, is kept or undone with them.
std::vector<Packet> GameServer::Transact(uint64_t playerCode, const std::function<void(Call&)>& work,
                                         LastAnswer* answer) {
  std::vector<Packet> events;
  std::vector<std::pair<uint64_t, Packet>> notices;
  m_world.store.Together([&] {
    const auto stored = m_world.store.Find(playerCode);
    Require(stored.has_value(), "The account has been deleted.");

    Call call{m_world, *stored};
    work(call);
    std::vector<const Account*> changed;
    if (call.account != *stored) changed.push_back(&call.account);
    for (const auto& [code, other] : call.others) changed.push_back(&other);
    if (answer) {
      answer->events = call.events;
      m_world.store.SaveAnswered(changed, playerCode, *answer);
    } else {
      m_world.store.SaveTogether(changed);
    }
    events = std::move(call.events);
    notices = std::move(call.notices);
  });
  Deliver(notices);
  return events;
}

void GameServer::Deliver(const std::vector<std::pair<uint64_t, Packet>>& notices) {
  for (const auto& [playerCode, event] : notices) {
    for (auto& [peer, client] : m_clients) {
      if (client.playerCode != playerCode) continue;
      client.peer.Send(event);
    }
  }
}

void GameServer::Tick() {
  CatchUpSeasons();
  Deliver(AnswerResidentInvitations(m_world));
}

void GameServer::CatchUpSeasons() {
  const int32_t running = SeasonAt(m_world.calendar.Now()).number;
  if (std::exchange(m_runningSeason, running) == running) return;
  CloseFinishedSeasons(m_world);
  CloseRaidSeasons(m_world);
}

void GameServer::OnLeave(GameClient& client) {
  if (!client.playerCode) return;
  const bool isStillThere =
      std::ranges::any_of(m_clients, [&](const auto& entry) { return entry.second.playerCode == client.playerCode; });
  if (isStillThere) return;
  m_world.present.erase(*client.playerCode);
  Deliver(LeaveParties(m_world, *client.playerCode));
}

}  // namespace orvane::server
