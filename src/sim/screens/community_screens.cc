#include "client/account/user_data_manager.h"
#include "client/net/game/socket_network.h"
#include "client/net/network_manager.h"
#include "client/theme/texts.h"
#include "server/population/population.h"
#include "server/server.h"
#include "sim/screens/served_screens.h"

namespace orvane::sim {
namespace community_samples {
namespace {

using server::Population;

constexpr int kFriendsAsked = 8;
constexpr double kResidentsThink = 30;

void AskToBeFriends(World& world, uint64_t code) {
  AwaitAnswer<protocol::SC_FRIEND_REQUEST>(
      world, [code](const auto& onAnswer) { GameServer().RequestFriendRequest({code}, onAnswer); });
}

// Asks some residents, most of whom say yes once they have thought about it.
void MakeFriends(World& world) {
  for (int index = 0; index < kFriendsAsked; ++index) AskToBeFriends(world, Population::kFirstCode + 3 * index + 1);
  world.server().calendar().Advance(TimeSpan::FromSeconds(kResidentsThink));
}

/// Opens the community page on a tab, after `prepare`, and taps these in turn.
auto CommunityAfter(int tab, std::function<void(World&)> prepare, std::vector<std::string> taps = {}) {
  return [tab, prepare = std::move(prepare), taps = std::move(taps)](World& world, Client& client) {
    if (prepare) prepare(world);
    TapWhenShown(world, client, "RankTab");
    if (tab != 0) TapWhenShown(world, client, Etc(tab == 1 ? "MainMenuGuild" : "RecommendVideoTabTitle"));
    for (const std::string& name : taps) TapWhenShown(world, client, name);
  };
}

/// Opens the ranking window, and taps these in turn.
auto RankingAfter(std::vector<std::string> taps) {
  return [taps = std::move(taps)](World& world, Client& client) {
    TapWhenShown(world, client, "Ranking");
    for (const std::string& name : taps) TapWhenShown(world, client, name);
  };
}

}  // namespace
}  // namespace community_samples

std::vector<ServedScreen> CommunityServedScreens() {
  using namespace community_samples;
  const auto friendsAndARequest = [](World& world) {
    MakeFriends(world);
    AskToBeFriends(world, Population::kFirstCode + Population::kSize - 1);
  };
  return {
      {"community_friends", CommunityAfter(0, MakeFriends)},
      {"community_friends_none", CommunityAfter(0, nullptr)},
      {"community_friends_online_only", CommunityAfter(0, MakeFriends, {"FriendShowOption"})},
      {"community_friend_removal", CommunityAfter(0, MakeFriends, {"RemoveFriend"})},
      {"community_video", CommunityAfter(2, nullptr)},
      {"community_friend_popup_requests", CommunityAfter(0, friendsAndARequest, {"FriendDialog"})},
      {"community_friend_popup_search", CommunityAfter(0, MakeFriends, {"FriendDialog", "SearchTab"})},
      {"ranking_first_page", RankingAfter({})},
      {"ranking_global", RankingAfter({"RankGlobal"})},
      {"ranking_global_hero", RankingAfter({"RankGlobal", "Sub1", "RankHero10100003"})},
      {"ranking_global_national", RankingAfter({"RankGlobal", "Sub2"})},
      {"ranking_local", RankingAfter({"RankLocal"})},
      {"ranking_guild", RankingAfter({"RankGuild"})},
  };
}

}  // namespace orvane::sim
