#include <span>
#include <stdexcept>

#include "client/account/user_data_manager.h"
#include "client/net/game/socket_network.h"
#include "client/net/network_manager.h"
#include "client/theme/texts.h"
#include "server/accounts/ladder.h"
#include "server/population/population.h"
#include "server/server.h"
#include "sim/screens/served_screens.h"

namespace orvane::sim {
namespace community_samples {
namespace {

using server::Population;

constexpr int kFriendsAsked = 8;
constexpr double kResidentsThink = 30;
/// Longer than any page of the season presentation must stay.
constexpr double kPageSeconds = 2.5;
constexpr const char* kSeasonPages[] = {"SeasonInfoPageResult", "SeasonInfoPageReward", "SeasonInfoPageReset",
                                        "SeasonInfoPageTitle"};

void AskToBeFriends(World& world, uint64_t code) {
  AwaitAnswer<protocol::SC_FRIEND_REQUEST>(
      world, [code](const auto& onAnswer) { GameServer().RequestFriendRequest({code}, onAnswer); });
}

// Asks some residents, most of whom say yes once they have thought about it.
void MakeFriends(World& world) {
  for (int index = 0; index < kFriendsAsked; ++index) AskToBeFriends(world, Population::kFirstCode + 3 * index + 1);
  world.server().calendar().Advance(TimeSpan::FromSeconds(kResidentsThink));
}

// The guilds that are there from the start take the residents in turn; the third, from the 24th on, is the best of
// the first season.
constexpr uint64_t kFirstOfTheBestGuild = 23;

void MakeFriendsInTheBestGuild(World& world) {
  for (int index = 0; index < kFriendsAsked; ++index) {
    AskToBeFriends(world, Population::kFirstCode + kFirstOfTheBestGuild + 2 * index);
  }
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

/// The season that runs ends while the player is away.
void EndTheSeason(World& world) {
  const DateTime now = world.server().calendar().Now();
  const server::Season season = server::SeasonAt(now);
  world.server().calendar().Advance(TimeSpan(season.end.ticks - now.ticks) + TimeSpan::FromHours(1));
}

void EndTwoSeasons(World& world) {
  EndTheSeason(world);
  world.Run(1);
  EndTheSeason(world);
}

bool IsPresenting() { return !ui::Aim("SeasonInfoDialog").Candidates().empty(); }

/// The day's sheets come first; then the presentation, which is left after `pages` of its pages.
auto PresentationAfter(size_t pages) {
  return [pages](World& world, Client& client) {
    if (!world.RunUntil([&] {
          if (ui::Driver::CanTap("Sheet")) client.hand().Tap("Sheet");
          return IsPresenting();
        })) {
      throw std::runtime_error("The new season was never presented");
    }
    for (const char* page : std::span(kSeasonPages).first(pages)) {
      world.Run(kPageSeconds);
      TapWhenShown(world, client, page);
    }
    world.Run(kPageSeconds);
  };
}

/// Past the whole presentation and what the lobby has to say after it, back on the battle page.
void PastThePresentation(World& world, Client& client) {
  PresentationAfter(std::size(kSeasonPages))(world, client);
  TapWhenShown(world, client, "SeasonInfoClose");
  const bool isBack = world.RunUntil([&] {
    for (const std::string& button : {std::string("Sheet"), Etc("ButtonInfoConfirm"), std::string("Close"),
                                      std::string("Confirm"), std::string("LobbyRewardPopup")}) {
      if (ui::Driver::CanTap(button)) client.hand().Tap(button);
    }
    return !IsPresenting() && ui::Driver::CanTap("Ranking");
  });
  if (!isBack) throw std::runtime_error("The battle page never came back after the presentation");
}

/// Past the whole presentation to the ranking window, and taps these in turn.
auto RankingAfterThePresentation(std::vector<std::string> taps) {
  return [taps = std::move(taps)](World& world, Client& client) {
    PastThePresentation(world, client);
    RankingAfter(taps)(world, client);
  };
}

/// Opens the season's rank rewards from the battle page, and taps these in turn.
auto RewardsAfter(std::vector<std::string> taps) {
  return [taps = std::move(taps)](World& world, Client& client) {
    TapWhenShown(world, client, "RankReward");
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
      // Friends in the best guild of the season that has ended have its name marked.
      {"community_friends_top_guild",
       [](World& world, Client& client) {
         PastThePresentation(world, client);
         CommunityAfter(0, MakeFriendsInTheBestGuild)(world, client);
       },
       EndTheSeason},
      {"community_friends_none", CommunityAfter(0, nullptr)},
      {"community_friends_online_only", CommunityAfter(0, MakeFriends, {"FriendShowOption"})},
      {"community_friend_removal", CommunityAfter(0, MakeFriends, {"RemoveFriend"})},
      {"community_guild", CommunityAfter(1, nullptr)},
      {"community_video", CommunityAfter(2, nullptr)},
      {"community_friend_popup_requests", CommunityAfter(0, friendsAndARequest, {"FriendDialog"})},
      {"community_friend_popup_search", CommunityAfter(0, MakeFriends, {"FriendDialog", "SearchTab"})},
      {"ranking_first_page", RankingAfter({})},
      {"ranking_global", RankingAfter({"RankGlobal"})},
      {"ranking_global_hero", RankingAfter({"RankGlobal", "Sub1", "RankHero10100003"})},
      {"ranking_global_national", RankingAfter({"RankGlobal", "Sub2"})},
      {"ranking_local", RankingAfter({"RankLocal"})},
      {"ranking_guild", RankingAfter({"RankGuild"})},
      {"ranking_hall_of_fame_none", RankingAfter({"HallOfFame"})},
      {"ranking_hall_of_fame", RankingAfterThePresentation({"HallOfFame"}), EndTheSeason},
      {"ranking_hall_of_fame_seasons", RankingAfterThePresentation({"HallOfFame", "SeasonSelect"}), EndTwoSeasons},
      {"season_presentation_result", PresentationAfter(0), EndTheSeason},
      {"season_presentation_reward", PresentationAfter(1), EndTheSeason},
      {"season_presentation_reset", PresentationAfter(2), EndTheSeason},
      {"season_presentation_title", PresentationAfter(3), EndTheSeason},
      {"season_presentation_detail", PresentationAfter(4), EndTheSeason},
      {"rank_rewards_arena", RewardsAfter({})},
      {"rank_rewards_league", RewardsAfter({"RewardTabLeague"})},
      {"rank_rewards_rival", RewardsAfter({"RewardTabRival"})},
      {"rank_rewards_guild", RewardsAfter({"RewardTabGuild"})},
      {"community_invite_friend", CommunityAfter(0, MakeFriends, {"InviteFriend"})},
  };
}

}  // namespace orvane::sim
