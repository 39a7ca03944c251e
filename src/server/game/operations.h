#pragma once

#include <map>
#include <set>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/lists.h"
#include "protocol/operations/message.h"
#include "server/accounts/catalog.h"
#include "server/refusal.h"
#include "server/world.h"

namespace orvane::server {

/// One request of a registered player. Its handler changes a copy of the account and queues events; only if it returns
/// is the copy stored, and only then are the events sent.
struct Call {
  void Send(protocol::Packet event) { events.push_back(std::move(event)); }
  /// Another account that the call changes along with the player's own. The two are stored together or not at all.
  Account& Other(const Account& stored) { return others.try_emplace(stored.code, stored).first->second; }
  /// Sends an event to another player, if connected, once the call has been committed.
  void Tell(uint64_t playerCode, protocol::Packet event) { notices.emplace_back(playerCode, std::move(event)); }

  World& world;
  Account account;
  /// What the connection logged in with, which the client compares with what a platform link answers.
  std::string loginId{};
  const tables::DataTable& tables = world.tables;
  const DateTime now = world.calendar.Now();
  std::vector<protocol::Packet> events{};
  std::vector<std::pair<uint64_t, protocol::Packet>> notices{};
  std::map<uint64_t, Account> others{};
};

/// The operations that a registered player may ask for. A handler takes the call and, if it needs it, the request, and
/// returns the reply or throws `Refused`.
class Operations {
 public:
  Operations();

  /// For a request that may simply be served again.
  template <class Request, class Reply, class Handler>
  void On(const protocol::Operation<Request, Reply>& operation, Handler handler) {
    m_router.On(operation.request, [&operation, handler](Call& call, const Request& request) {
      if constexpr (std::is_invocable_v<Handler, Call&>) {
        call.Send(operation.reply.Encode(handler(call)));
      } else {
        call.Send(operation.reply.Encode(handler(call, request)));
      }
    });
  }

  /// For a request that must act once, however often a client with a bad connection sends it.
  template <class Request, class Reply, class Handler>
  void OnceOn(const protocol::Operation<Request, Reply>& operation, Handler handler) {
    if (!Contains(m_actingOnce, operation.request.route.code)) m_actingOnce.push_back(operation.request.route.code);
    m_routesActingOnce.insert(operation.request.route);
    On(operation, handler);
  }

  /// The same for a request whose answer the other members of the guild are also sent, unasked, as news. Its op is
  /// not listed for cache ids: the client takes any event under a listed op for the answer to the request on its way,
  /// and would send that request again with a new id, which the server could not tell from a new request.
  template <class Request, class Reply, class Handler>
  void OnceOnWithNews(const protocol::Operation<Request, Reply>& operation, Handler handler) {
    m_routesActingOnce.insert(operation.request.route);
    On(operation, handler);
  }

  /// For a list that is always empty here.
  template <class Request, class Reply>
  void AnswerEmpty(const protocol::Operation<Request, Reply>& operation) {
    On(operation, [](Call&) { return Reply{}; });
  }

  void Serve(Call& call, const protocol::Packet& request) const { RequireDelivered(m_router.Dispatch(call, request)); }
  /// The ops that the client is to mark with a cache id, the families of commands among them.
  const std::vector<protocol::Type>& actingOnce() const { return m_actingOnce; }
  /// Whether the client marks a request of the op with a cache id: the families need key 0 for their commands.
  bool IsMarked(protocol::Type op) const { return !protocol::HasSubProtocols(op) && Contains(m_actingOnce, op); }
  /// Whether the request is one of a family's commands or an op that must act once.
  bool ActsOnce(const protocol::Packet& request) const {
    return m_routesActingOnce.contains(protocol::Route::Of(request));
  }

 private:
  // One source file each.
  void AddAccount();
  void AddArena();
  void AddChests();
  void AddCollection();
  void AddCrafts();
  void AddEvents();
  void AddEventModes();
  void AddForts();
  void AddGamble();
  void AddProfile();
  void AddGuild();
  void AddGuildOffice();
  void AddJournal();
  void AddParties();
  void AddRaid();
  void AddRanking();
  void AddResults();
  void AddRooms();
  void AddShop();
  void AddSocial();
  void AddWallet();

  protocol::Router<Call> m_router;
  std::vector<protocol::Type> m_actingOnce;
  std::set<protocol::Route> m_routesActingOnce;
};

inline Operations::Operations() {
  AddAccount();
  AddArena();
  AddChests();
  AddCollection();
  AddCrafts();
  AddEvents();
  AddEventModes();
  AddForts();
  AddGamble();
  AddProfile();
  AddGuild();
  AddGuildOffice();
  AddJournal();
  AddParties();
  AddRaid();
  AddRanking();
  AddResults();
  AddRooms();
  AddShop();
  AddSocial();
  AddWallet();
}

}  // namespace orvane::server
