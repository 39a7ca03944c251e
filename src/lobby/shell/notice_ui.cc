/*
 * Decides which red dots of the lobby are lit, from the account data and the tables. Init asks all
 * its questions at once and keeps the answers per page in n_active; it sets the dots of the bottom
 * tabs and then calls NoticeTab, which only copies the stored answers of the shown page to the
 * status bar. So a change of page needs NoticeTab alone, while a change in the account needs Init.
 */
#include "lobby/shell/notice_ui.h"

#include <algorithm>

#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "core/lists.h"
#include "lobby/shell/lobby_ui.h"
#include "tables/const_data_table.h"
#include "tables/lobby/card_random_craft_table.h"
#include "tables/lobby/item_info_table.h"

namespace orvane::lobby {
namespace {

bool HeroesWantAttention() {
  const UserCollection& collection = MyCollection();
  return collection.CheckCharUpgrade() || collection.CheckEquipUpgrade() || collection.CheckHeroPassReward();
}

bool FortsWantAttention() {
  const UserCollection& collection = MyCollection();
  return collection.CheckBaseUpgrade() || collection.CheckBaseCraftComplete() || collection.CheckBaseCraftUpgrade() ||
         collection.CheckBaseShopRefresh();
}

bool GuildWantsAttention() {
  const UserGuild& guild = UserData().userGuild;
  if (!guild.HasGuild()) return false;
  const int32_t missionLimit =
      Tables().constDataTable().FindConstValueToInt(tables::ConstEnumType::GUILD_MISSION_JOIN_COUNT);
  const bool mayCheckIn = guild.myGuildInfoAll.dailySeason != guild.dailySeason;
  const bool mayTakeOver =
      guild.myGuildInfoAll.RequireChangeMaster && guild.guildType == UserGuild::MyGuildMemberType::GuildMember;
  // Needs both a waiting mission and a free place: with a limit of 2, a player in one mission is
  // told, and a player in two is not.
  const bool mayJoinMission = guild.GuildMissionWaitCount() > 0 && guild.FindMissionSlotInCount() < missionLimit;
  return mayCheckIn || mayTakeOver || mayJoinMission || UserData().GuildBossRaidUserData.IsNoticeGuildBossRaid();
}

bool CanAffordCraft(tables::CardRandomCraftTable::CraftType type) {
  const tables::CardRandomCraftTable& crafts = Tables().cardRandomCraftTable();
  const tables::RandomCraftInfo* craft = crafts.FindRandomCraftInfo(type);
  if (!craft) return false;
  // The price depends on how often this craft has been made. It has two parts, crystals and money,
  // and both must be covered; for a price of 10 and 500, exactly 10 and 500 are enough.
  const auto* price = crafts.GetPaidItemInfo(craft->id, UserData().UserCardCraft.GetCraftCount(craft->id));
  const tables::ItemList* money = price ? Tables().iteminfoTable().FindItem(price->paiditemId2) : nullptr;
  return money && MyCollection().GetCraftCrystalCount() >= price->value1 &&
         UserData().moneyData.GetMoneyAmount(money->type) >= price->value2;
}

}  // namespace

NoticeUi::NoticeUi(LobbyUi& menu) : m_menu(&menu) {}

void NoticeUi::OnStarted() {
  if (!UserData().characterData.IsBeforeTutorial()) Init();
}

void NoticeUi::Init() {
  const UserDataManager& account = UserData();
  const UserQuestList& quests = account.questListData;
  const bool hasFriendRequest = account.userFriends.FriendCount(protocol::FriendRequestType::InviteReceiver) > 0;
  n_active = {
      {LobbyTapMenu::Shop, {account.userEvent.FreeBoxCheckTime(), false, false}},
      {LobbyTapMenu::Collection, {HeroesWantAttention(), FortsWantAttention(), MyCollection().CheckCardGet()}},
      {LobbyTapMenu::Rank, {hasFriendRequest, GuildWantsAttention(), account.UserVideos.VideoReward}},
      {LobbyTapMenu::Achievement,
       {quests.DailyQuestComplete(), quests.GeneralQuestComplete(), !account.mailListData.mailList.empty()}},
  };
  // A page's dot is lit when one of its three tabs has something waiting. The lookup throws for a
  // page without a badge, so pageBadges must hold these four before Init runs.
  for (const auto& [page, tabs] : n_active) pageBadges.at(page)->SetActive(Contains(tabs, true));
  // The daily shop lights the page's dot without marking a tab. It has to follow the loop, which
  // would otherwise set the dot from the tabs alone.
  if (account.userEvent.DailyShopCheck()) pageBadges.at(LobbyTapMenu::Shop)->SetActive(true);
  NoticeTab();
}

void NoticeUi::NoticeTab() {
  const TabNotices tabs = ValueOr(n_active, m_menu->LobbyTabMenu());
  for (size_t index = 0; index < tabs.size(); ++index) tabBadges[index]->SetActive(tabs[index]);
}

bool NoticeUi::NoticeCardCraft() {
  using enum tables::CardRandomCraftTable::CraftType;
  const int32_t lowestLevel =
      Tables().constDataTable().FindConstValueToInt(tables::ConstEnumType::CARD_CRAFT_ACCOUNT_LEVEL_LIMIT);
  // Below the account level limit the crafts are not even priced.
  return MyAccount().level >= lowestLevel && std::ranges::any_of(std::array{Common, Season, Event}, CanAffordCraft);
}

}  // namespace orvane::lobby
