/*
 * Covers the merging of group banners into the special quests, the claim of a finished special
 * quest, and the lobby's notices. The merge is a plain function and is tested on hand-made entries
 * without a client; the rest runs a client through the lobby fixture. The claim test first buys
 * from the shop by direct requests to reach the quest's goal, then goes on by taps. The pop-up
 * test writes its notices straight into the user data and enters the lobby scene twice, because
 * only the first entry may show them.
 */
#include "client/account/user_data_manager.h"
#include "client/app/scene_manager.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/dialog_manager.h"
#include "client/theme/texts.h"
#include "lobby/journal/event_notice_dialog.h"
#include "lobby/journal/special_quest_dialog.h"
#include "lobby/support/lobby_fixture.h"
#include "tables/data_table.h"
#include "tables/lobby/quest_info_table.h"

namespace orvane::lobby {
namespace {

constexpr uint32_t kRisingStar = 70060001;  // The group's own quest, and its banner.
constexpr uint32_t kBigSpender = 70060003;  // Buy 2 things in the shop, for 20 gems.
constexpr uint32_t kGoldPack = 60020001;    // 1,000 gold for 10 gems.

// Puts an entry's kind and its place into plain numbers, so that one comparison of vectors checks
// both. Quest ids in the cases have to stay below a million to remain distinct from banners.
std::vector<uint32_t> IdsOf(const std::vector<UserSpecialQuestPtr>& list) {
  std::vector<uint32_t> ids;
  for (const UserSpecialQuestPtr& entry : list)
    ids.push_back(entry->IsCategory ? entry->QuestID + 1'000'000 : entry->QuestID);
  return ids;
}

// Sets just the id and the kind, the two things that IdsOf reads back; the other fields keep their
// defaults.
UserSpecialQuestPtr SpecialEntry(uint32_t questId, bool banner) {
  auto entry = std::make_shared<UserSpecialQuest>();
  entry->QuestID = questId;
  entry->IsCategory = banner;
  return entry;
}

// Banners are shown here as their id plus a million.
TEST(SpecialQuestBanners, StandBeforeTheirOwnQuestElseBeforeTheNextIdElseLast) {
  // In the second case no quest 10 is left, so banner 10 goes before the next higher id, 20.
  // Banner 20 belongs at that same place, and the two keep their order: 10, 20, then the quests.
  // In the third case 30 is above both quests and so ends the list. The ids of each input are in
  // ascending order.
  const struct {
    const char* what;
    std::vector<uint32_t> quests, banners, merged;
  } cases[] = {
      {"before the quest of its id", {10, 11, 20}, {10}, {1'000'010, 10, 11, 20}},
      {"a group whose quests are all gone", {20, 21}, {10, 20}, {1'000'010, 1'000'020, 20, 21}},
      {"an id above every quest", {10, 11}, {10, 30}, {1'000'010, 10, 11, 1'000'030}},
      {"no quests at all", {}, {10, 20}, {1'000'010, 1'000'020}},
  };
  for (const auto& c : cases) {
    std::vector<UserSpecialQuestPtr> quests, banners;
    for (const uint32_t id : c.quests) quests.push_back(SpecialEntry(id, false));
    for (const uint32_t id : c.banners) banners.push_back(SpecialEntry(id, true));
    EXPECT_EQ(IdsOf(MergeSpecialQuestBanners(quests, banners)), c.merged) << c.what;
  }
}

class SpecialQuestTest : public test::LobbyTest {};

TEST_F(SpecialQuestTest, ADoneQuestIsClaimedFromTheLobbysButtonAndItsGroupsBannerStays) {
  sim::Client& ann = Regular();
  // Two purchases meet the goal of kBigSpender, which the dialog then shows as 2/2.
  for (int i = 0; i < 2; ++i) {
    const auto bought = Ask<protocol::SC_SHOP_BUY_ITEM>(
        [](auto& outcome) { GameServer().RequestItemBuy({.shopId = kGoldPack}, outcome); });
    ASSERT_TRUE(bought.ok());
    const auto in = ann.Enter();
    // The test applies each reply's balances itself, so that the gems read before the claim
    // already lack the 20 spent here. A starting figure 20 too high could hide the reward, which
    // is also 20.
    UserData().moneyData.ApplyData(bought.reply.coin, bought.reply.cash);
  }
  Tap(ann, "SpecialQuest");
  ASSERT_TRUE(world.RunUntil([] { return DialogManager::Instance().GetDialog<SpecialQuestDialog>() != nullptr; }));
  // The two titles have different sources: the banner's comes from the special quest text, the
  // quest's own from its entry in the quest table.
  const tables::QuestInfoTable& table = Tables().questinfoTable();
  ASSERT_TRUE(Sees(Etc(table.FindSpecialQuestText(kRisingStar)->questTitleCompleteAfter))) << "the group's banner";
  const std::string title = QuestText(table.FindQuestInfo(kBigSpender)->title);
  ASSERT_TRUE(Sees(title));
  ASSERT_TRUE(Sees("2/2"));

  const int64_t gems = UserData().moneyData.gems;
  Tap(ann, "SpecialQuestClaim");
  ASSERT_TRUE(world.RunUntil([&] { return UserData().moneyData.gems == gems + 20; }));
  // The quest has left the user data by the time the gems arrive, so this is checked at once,
  // whereas the screen is given time to follow.
  EXPECT_EQ(UserData().questListData.FindSpecialQuest(kBigSpender), nullptr);
  ASSERT_TRUE(world.RunUntil([&] { return !ui::Driver::Shows(title); })) << "the list is rebuilt without it";
  EXPECT_TRUE(ui::Driver::Shows(Etc(table.FindSpecialQuestText(kRisingStar)->questTitleCompleteAfter)));
}

// The server posts no notices of its own.
class NoticeBoardTest : public test::LobbyTest {};

TEST_F(NoticeBoardTest, TheBattlePagesButtonSaysWhenThereIsNoNotice) {
  sim::Client& ann = Regular();
  Tap(ann, "Notices");
  ASSERT_TRUE(Sees(Etc("MainMenuNoticeEventEmpty")));
}

// Notices that the account holds pop up by themselves once in a run, one after the other.
TEST_F(NoticeBoardTest, TheSeasonsNoticesPopUpAsTheLobbyOpensOnceInARun) {
  sim::Client& ann = Regular();
  const auto enterTheLobbyAgain = [&] {
    const auto in = ann.Enter();
    auto& notices = UserData().userEvent.noticeInfo;
    // Emptied first, so that the size numbers the notices 1 and 2 on each entry. The list is also
    // full again the second time, so a missing pop-up there cannot come from a lack of notices.
    notices.clear();
    for (const char* title : {"First notice", "Second notice"}) {
      auto notice = std::make_shared<EventInfoNoticeInfo>();
      *notice = {.index = notices.size() + 1,
                 .season = 1,
                 .noticeType = EventNoticeType::ImageType,
                 .order = static_cast<uint8_t>(notices.size() + 1),
                 .popup = 1,
                 .title = title,
                 .content = "What the season brings.",
                 .IsReady = true};
      notices.push_back(notice);
    }
    // Changing to the lobby while already in it opens the scene anew, and that opening is what
    // brings up the notices.
    OrvaneSceneManager::Instance().ChangeScene(SceneType::Lobby);
  };
  enterTheLobbyAgain();
  ASSERT_TRUE(Sees("What the season brings."));
  ASSERT_TRUE(world.RunUntil([] { return DialogManager::Instance().GetDialog<EventNoticeDialog>() != nullptr; }));
  Tap(ann, "Close");
  world.Run(1);
  // Both notices use the same dialog type, so the second is recognised by a dialog being open
  // after the first was closed.
  ASSERT_NE(DialogManager::Instance().GetDialog<EventNoticeDialog>(), nullptr) << "the second follows";
  Tap(ann, "Close");
  ASSERT_TRUE(world.RunUntil([] { return DialogManager::Instance().GetDialog<EventNoticeDialog>() == nullptr; }));

  enterTheLobbyAgain();
  AwaitScene(SceneType::Lobby);
  // That nothing appears cannot be waited for, so the lobby runs for a while before the check.
  world.Run(2);
  EXPECT_EQ(DialogManager::Instance().GetDialog<EventNoticeDialog>(), nullptr) << "once in a run";
}

}  // namespace
}  // namespace orvane::lobby
