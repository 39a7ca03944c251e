/*
 * Expands the table of game operations twice, once into routes from replies and pushes to listener
 * functions and once into a sender for each request. Senders pass through the request cache on the
 * way out, and events pass through it again before the listener hears them.
 */
#include "protocol/connections/game_interface.h"

#include <utility>

namespace orvane::protocol {
namespace {

Router<IGameListener> MakeGameRouter() {
  Router<IGameListener> router;
#define ORVANE_REQUEST(Name, route, Request, OnReply, Reply) router.On(op::Name.reply, &IGameListener::OnReply);
#define ORVANE_PUSH(Name, route, OnPush, Record) router.On(op::Name, &IGameListener::OnPush);
#include "protocol/operations/game_operations.inc"
#undef ORVANE_REQUEST
#undef ORVANE_PUSH
  router.On(op::EnterPartyNotice, &IGameListener::OnRequestUpdatePartyNotice);
  return router;
}

}  // namespace

void GameHandler::OnRecv(const Packet& event) {
  // Built on the first event and shared by all handlers, since it holds member function pointers
  // and no listener.
  static const Router<IGameListener> router = MakeGameRouter();

  // The cache is a member of this handler, so it is brought up to date before the listener runs
  // and possibly destroys the connection.
  cache.CheckClearCacheInfo(OpCodeOf(event));
  if (const auto registered = op::RegisterPlayer.reply.Decode(event))
    cache.SetCacheOperations(registered->cacheOperations);
  Deliver(router, m_listener, event);
}

GameInterface::GameInterface(Network& network, Clock clock, IGameListener& listener)
    : PeerInterface(network, std::move(clock)), m_handler(listener) {}

#define ORVANE_REQUEST(Name, route, Request, OnReply, Reply) \
  bool GameInterface::Name(const Request& request) { return SendOperation(op::Name, request); }
#define ORVANE_PUSH(...)
#include "protocol/operations/game_operations.inc"
#undef ORVANE_REQUEST
#undef ORVANE_PUSH

bool GameInterface::GetRankingList(RankingCategory category, RankingSubCategory subCategory, uint32_t heroID) {
  // The hero's id matters only here; a subcategory that is neither Hero nor Player sends nothing
  // and returns false.
  if (subCategory == RankingSubCategory::Hero) return GetHeroRankingList({category, heroID});
  return subCategory == RankingSubCategory::Player && GetPlayerRankingList({category});
}

bool GameInterface::SendMarked(Packet request) {
  m_handler.cache.OnCheckSendOperation(request);
  return Send(std::move(request));
}

}  // namespace orvane::protocol
