/*
 * Checks the account state that the client keeps, mostly by applying server messages to the shared
 * user data and reading back what a screen would show. Lobby hooks are replaced by lambdas that
 * record calls, so popups, bars and texts can be checked without a real lobby. Where popups,
 * dialogs or routines are involved, the test has to step frames or seconds between the cause and
 * the check.
 */
#include "client/account/account_sprites.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/dialog_manager.h"
#include "client/support/account_fixture.h"
#include "engine/platform/device.h"
#include "engine/scene/clock.h"
#include "tables/lobby/ranking_mode_table.h"
#include "tables/match/action_card_data_table.h"
#include "tables/match/map_table.h"

namespace orvane::test {
namespace {

using namespace protocol;
using testing::ElementsAre;

using ClientState = AccountTest;
using ClientLanguage = AppTest;

// The last two cases show which source wins. A stored 22 is kept although the device says "nl",
// while a stored 42 gives way to the device's "fr" and is overwritten with 14.
TEST_F(ClientLanguage, FollowsTheDeviceAtFirstAndThenThePreference) {
  struct Case {
    const char* device;
    std::optional<int32_t> stored;
    int32_t kept;
    Language server;
  };
  // Indonesian and Dutch have no texts, so neither the device nor an old preference can choose them.
  for (const Case& each : {Case{"id", {}, 10, Language::textEN}, Case{"nl", {}, 10, Language::textEN},
                           Case{"fr", {}, 14, Language::textFR}, Case{"nl", 22, 22, Language::textJP},
                           Case{"fr", 42, 14, Language::textFR}}) {
    App other({.seed = 1});
    // Device and preference have to be in place before the language is asked for, and the
    // preference is read back after that call because the call may replace it.
    Device::Current().language = each.device;
    if (each.stored) Prefs().SetInt("SystemLanguage", *each.stored);
    EXPECT_EQ(ClientData::Instance().LangueServerData(), each.server);
    EXPECT_EQ(Prefs().GetInt("SystemLanguage"), each.kept);
  }
}

TEST_F(ClientState, TimesAreToldOnTheServersClock) {
  // A time one hour after UtcNow already counts as ended, so the comparison cannot be using UtcNow
  // itself.
  EXPECT_TRUE(IsTimeCoolEnded(UtcNow().ticks + kTicksPerHour));
  // The span is 1 day, 0 hours, 3 minutes and 4 seconds. The second argument tells how many
  // smaller units may follow the largest one: 0 stops at "1d" and 3 goes down to the seconds. A
  // zero between units is written, as in "0h", but zeros before the first unit are left out, as
  // "59s left" shows.
  const int64_t span = kTicksPerDay + 3 * kTicksPerMinute + 4 * kTicksPerSecond;
  EXPECT_EQ(GetRemainTimeText(In(span), 0), "1d left");
  EXPECT_EQ(GetRemainTimeText(In(span), 1), "1d 0h left");
  EXPECT_EQ(GetRemainTimeText(In(span), 3), "1d 0h 3m 4s left");
  EXPECT_EQ(GetRemainTimeText(In(59 * kTicksPerSecond), 2), "59s left");
  EXPECT_EQ(GetRemainTimeText(In(0), 2), "");
  EXPECT_EQ(TimePlus(0), "0s ");
  // A started minute counts as a whole one: 61 seconds are told as 2 minutes.
  EXPECT_EQ(BoxRemainTimeMinute(In(61 * kTicksPerSecond), 60), 2);

  // A record without the server's time leaves the clock where it was.
  const int64_t end = In(span);
  // The end was fixed before this call, so a clock that moved to zero would change the text below.
  ServerTimeRefresh(0);
  EXPECT_EQ(GetRemainTimeText(end, 0), "1d left");
}

// The queue opens a popup some frames after an entry is added and holds the next one back until
// the popup's node is destroyed. The backdrop is still up when the second popup shows, and goes
// down once the queue is empty and the last popup is closed.
TEST_F(ClientState, RewardPopupsOpenOneAtATimeOverOneBackdrop) {
  struct Popup : Component {};
  std::vector<uint32_t> opened;
  bool backdrop = false;
  LobbyHooks::Instance().ShowRewardBackdrop = {kNoOwner, [&](bool shown) { backdrop = shown; }};
  LobbyHooks::Instance().OpenRewardPopup = {kNoOwner, [&](LobbyRewardQueue entry) -> Ref<Component> {
                                              opened.push_back(entry.id);
                                              // The returned reference becomes client.rewardPopup,
                                              // through which the loop below closes the popup.
                                              return Spawn<Popup>();
                                            }};
  ClientData& client = ClientData::Instance();
  client.LobbyRewardPopupQueue(RewardType::Card, 10);
  EXPECT_FALSE(client.ratePopup);
  // Reaching level 5 sets ratePopup as soon as the reward is queued, before a popup has opened.
  // The card before it does not set it.
  client.LobbyRewardPopupQueue(RewardType::Levelup, 5);
  EXPECT_TRUE(client.ratePopup);

  for (const size_t count : {1u, 2u}) {
    StepFrames(3);
    EXPECT_EQ(opened.size(), count);
    EXPECT_TRUE(backdrop);
    client.rewardPopup->node()->Destroy();
  }
  StepFrames(3);
  EXPECT_FALSE(backdrop);
}

TEST_F(ClientState, RewardPopupsOpenInAnySceneAndDimOnlyALobbyThatIsThere) {
  struct Popup : Component {};
  struct BattlePage : Component {
    int dimmings = 0;
    void ShowBackdrop(bool shown) { dimmings += shown ? 1 : 0; }
  };
  int opened = 0;
  LobbyHooks& hooks = LobbyHooks::Instance();
  hooks.OpenRewardPopup = {kNoOwner, [&](LobbyRewardQueue) -> Ref<Component> {
                             ++opened;
                             return Spawn<Popup>();
                           }};
  BattlePage* page = Spawn<BattlePage>();
  // The page owns this hook, while the opening hook has no owner. Destroying the page must
  // therefore silence the dimming but let the second popup open.
  hooks.ShowRewardBackdrop = {page, &BattlePage::ShowBackdrop};
  ClientData& client = ClientData::Instance();
  client.LobbyRewardPopupQueue(RewardType::Levelup, 3);
  client.LobbyRewardPopupQueue(RewardType::Card, 10);
  StepFrames(3);
  // The counter goes up for a shown backdrop and ignores a hidden one, so 1 means a single dimming
  // for the first popup.
  EXPECT_EQ(page->dimmings, 1);

  page->node()->Destroy();  // The player has left the lobby.
  client.rewardPopup->node()->Destroy();
  StepFrames(3);
  EXPECT_EQ(opened, 2);
  ASSERT_TRUE(client.HasRewardPopups()) << "the last one is still open";
  client.rewardPopup->node()->Destroy();
  StepFrames(3);
  EXPECT_FALSE(client.HasRewardPopups());
}

TEST_F(ClientState, ARewardListIsTakenNoFurtherThanItsCountOrItsLength) {
  const std::vector<REWARD_ITEM> two{{kChest, 1}, {kCrystal, 5}};
  ClientData& client = ClientData::Instance();
  const auto shown = [&] { return Column(client.boxData.rewardItem, &REWARD_ITEM::itemId); };

  // The count of 9 is cut to the two items in the list. Next a count of 1 takes the first of two,
  // and a count of 4 with an empty list shows nothing, not the items of the message before.
  client.GachaBoxDataSet({.openSlot = 3, .rewardCnt = 9, .rewardItem = two});
  EXPECT_THAT(shown(), ElementsAre(kChest, kCrystal));
  EXPECT_EQ(client.boxData.slot, 3);
  client.MailItemDataSet({.rewardPackCount = 1, .rewardPack = two});
  EXPECT_THAT(shown(), ElementsAre(kChest));
  EXPECT_EQ(client.sceneType, OpenSceneType::Mail);
  client.HeroPassItemDataSet({.rewardPackCount = 4});
  EXPECT_THAT(shown(), testing::IsEmpty());
  client.BaseShopBoxDataSet({.buyItemCount = 0, .buyItemList = two});
  EXPECT_THAT(shown(), ElementsAre(kChest, kCrystal)) << "a fort shop's purchase goes by its list";

  UserAccount& account = UserData().characterData;
  // With a count of 1 only the box for slot 0 is read, and no tutorial box is told. The next
  // message counts 8 but holds two, so reading goes on to the box for slot 2 and ends there.
  account.ApplyProtocol(SC_CLEAR_TUTORIAL{.boxCnt = 1, .rewardBox = {{kChest, 0}, {kChest, 2}}});
  EXPECT_EQ(account.TutorialBoxID(), 0u);
  account.ApplyProtocol(SC_CLEAR_TUTORIAL{.storyLevel = 3, .boxCnt = 8, .rewardBox = {{kChest, 0}, {kChest, 2}}});
  EXPECT_EQ(account.TutorialBoxID(), kChest);
  EXPECT_EQ(account.TutorialBoxID(), 0u) << "it is told once";
  EXPECT_EQ(MyCollection().FindBoxItemSlot(2)->boxId, kChest);

  UserLog& links = UserData().logData;
  // The calls add up. A count of 2 takes "a" and "b" of three, 5 takes the one entry "d", -1 takes
  // nothing, and 3 finds an empty list.
  links.ApplyPlatformLogin(2, {{"a", Platform::GooglePlay}, {"b", Platform::Apple}, {"c", Platform::Facebook}});
  links.ApplyPlatformLogin(5, {{"d", Platform::Guest}});
  links.ApplyPlatformLogin(-1, {{"e", Platform::Guest}});
  links.ApplyPlatformLogin(3, {});
  EXPECT_THAT(Column(links.userPlatformInfo, &PLATFORM_INFO::userId), ElementsAre("a", "b", "d"));
}

TEST_F(ClientState, TheFlyInShowsWholeAmountsAndAFullBarAtTheTop) {
  int32_t shownGold = 0;
  float bar = -1;
  std::string level;
  LobbyHooks& lobby = LobbyHooks::Instance();
  lobby.AddShownMoney = {kNoOwner, [&](ResourceEffectType, int32_t amount) { shownGold += amount; }};
  lobby.ShowExpBar = {kNoOwner, [&](float fill) { bar = fill; }};
  lobby.ShowLevelText = {kNoOwner, [&](const std::string& text) { level = text; }};
  UserMoney& money = UserData().moneyData;

  // Seven times 0.3 makes 2.1, shown as 2. Each amount alone would round down to 0, so the
  // fractions must be carried from call to call.
  for (int particle = 0; particle < 7; ++particle) money.ApplyResource(ResourceEffectType::Gold, 0.3f);
  EXPECT_EQ(shownGold, 2);
  // The numbers fit a first level of 40 points. Of 10.5 the whole 10 are shown, and 10 / 40 gives
  // 0.25. The 0.5 left over and the next 29.5 make 30, which completes the 40 and brings level 2.
  money.ApplyResource(ResourceEffectType::Exp, 10.5f);
  EXPECT_EQ(bar, 0.25f);
  money.ApplyResource(ResourceEffectType::Exp, 29.5f);
  EXPECT_EQ(level, "2");
  // At the highest level the bar has to be full whatever experience comes in.
  MyAccount().level = UserAccount::maxLevel();
  money.ApplyResource(ResourceEffectType::Exp, 1);
  EXPECT_EQ(bar, 1);
}

TEST_F(ClientState, TheChosenMailOrderSurvivesAReload) {
  const SC_MAIL_LIST mails{
      .mailList = {{.index = 3, .recvTime = 20}, {.index = 1, .recvTime = 10}, {.index = 2, .recvTime = 20}}};
  UserMailList& box = UserData().mailListData;
  box.ApplyProtocol(mails);
  // Until an order is chosen, the mails stay as the message lists them.
  EXPECT_THAT(Column(box.mailList, &UserMail::idIndex), ElementsAre(3, 1, 2));
  box.MailSort(SortData::New);
  box.ApplyProtocol(mails);
  box.ApplyProtocol(SC_MAIL_SYNC{.mailList = {{.index = 4, .recvTime = 30}}});
  // The second list is sorted by the chosen order: the mails received at 20 come before the one
  // received at 10, and of equal times index 2 goes before 3. The synced mail is put at the end
  // without sorting, although its time of 30 is the newest.
  EXPECT_THAT(Column(box.mailList, &UserMail::idIndex), ElementsAre(2, 3, 1, 4));
}

TEST_F(ClientState, TheWalletsMessagesEndHoweverTheyAreClosedAndComeOnce) {
  UserWallet& wallet = UserData().UserWallet;
  SC_NFT_INFO info;
  info.locationBlock = true;
  info.diamond = 10;
  SC_NFT_MININGRESULT mined;
  mined.errorCode = NFTErrorCode::Success;
  mined.total_dia = 12.5;
  wallet.ApplyProtocol(info);
  wallet.ApplyProtocol(mined);

  const RoutineHandle messages = UserData().StartRoutine(wallet.ShowLobbyMessage());
  // The routine needs time to open its dialog. It then waits for that dialog, so closing it by
  // another way than its button must also let the routine end.
  StepSeconds(1);
  EXPECT_EQ(UserWallet::GetDiamondText(wallet.Diamond), "12.50");
  ASSERT_TRUE(messages.running());
  DialogManager::Instance().HideLastShownDialog();  // As the back key does.
  ASSERT_TRUE(StepUntil([&] { return !messages.running(); }));

  // This sets the diamonds back to 10, which the last check relies on. The block was already
  // reported, so the routine has nothing to show and ends at once.
  wallet.ApplyProtocol(info);
  EXPECT_FALSE(UserData().StartRoutine(wallet.ShowLobbyMessage()).running());

  mined.errorCode = NFTErrorCode::Error;
  mined.error = 4711;
  wallet.ApplyProtocol(mined);
  const RoutineHandle failure = UserData().StartRoutine(wallet.ShowLobbyMessage());
  StepSeconds(1);
  EXPECT_TRUE(ui::Driver::Shows(Tables().GetNFTErrorText(4711)));
  DialogManager::Instance().HideLastShownDialog();
  ASSERT_TRUE(StepUntil([&] { return !failure.running(); }));
  EXPECT_EQ(wallet.Diamond, 10) << "a failed mining earns nothing";
}

TEST_F(ClientState, ABeginnerIsWarnedOfTheBossButMayGoOn) {
  int starts = 0;
  const Action start{kNoOwner, [&] { ++starts; }};
  // RankPoint stays 0 for the whole test. The warning holds the start back until OK is tapped;
  // later level 5 is enough to start at once, without a dialog.
  UserData().UserRank.RankPoint = 0;
  UserData().HandleBossjackLimit(start);
  StepSeconds(1);
  EXPECT_EQ(starts, 0);
  player.Tap("OK");
  EXPECT_EQ(starts, 1);

  MyAccount().level = 5;
  UserData().HandleBossjackLimit(start);
  EXPECT_EQ(starts, 2);
}

TEST_F(ClientState, VideosKeepTheirPlacesAndAListWithoutAnyLeavesThem) {
  SC_PLAYER_INFO info;
  // The place in the list decides the owner: the first four belong to players and the last two to
  // the game. The empty second entry is skipped, but "e" does not move up into the players' part.
  info.videoList = {{"a", "1"}, {"", ""}, {"c", "3"}, {"d", "4"}, {"e", "5"}, {"f", "6"}};
  UserVideos& videos = UserData().UserVideos;
  videos.ApplyProtocol(info);
  const auto ids = [](auto video) {
    std::vector<std::string> found;
    // The getters give null past their last video, which ends the walk.
    for (int32_t i = 0; video(i); ++i) found.push_back(video(i)->ID);
    return found;
  };
  const auto players = [&](int32_t i) { return videos.GetUserVideo(i); };
  const auto ours = [&](int32_t i) { return videos.GetOrvaneVideo(i); };
  EXPECT_THAT(ids(players), ElementsAre("a", "c", "d"));
  EXPECT_THAT(ids(ours), ElementsAre("e", "f"));

  // An entry without an ID is no video, so this list counts as empty and the earlier videos stay.
  info.videoList = {{"", "7"}};
  videos.ApplyProtocol(info);
  EXPECT_THAT(ids(players), ElementsAre("a", "c", "d"));
}

TEST_F(ClientState, LastSeasonsBestGuildsAreFoundByCodeOrName) {
  EXPECT_EQ(UserData().IsLastTopRankGuild("Rollers", 5), 0) << "before the event info";
  SC_EVENT_INFO events;
  events.lastGuildRankerList = {{4, "Owls"}, {5, "Rollers"}, {6, "Moles"}, {5, "Rollers"}};
  Load(events);
  struct Case {
    const char* name;
    uint64_t code;
    int32_t place;
  };
  // Places count from 1, and 0 means not found. Code 5 stands at places 2 and 4, and the first one
  // is given. "Owls" with code 6 gives place 1 although code 6 stands at 3, so a match by code
  // does not outrank an earlier one by name. An empty name with code 0 matches nothing.
  for (const Case& each :
       {Case{"", 0, 0}, Case{"", 5, 2}, Case{"Moles", 99, 3}, Case{"Owls", 6, 1}, Case{"Hens", 9, 0}})
    EXPECT_EQ(UserData().IsLastTopRankGuild(each.name, each.code), each.place) << each.name << each.code;
}

TEST_F(ClientState, AnEmptyDeckIsNoticedFromTheFourthLevelAndRetiredCardsAreFound) {
  const uint32_t playable = Tables().actionCardDataTable().actionCardInfoView.front()->id;
  Load({.chrList = {{kVampire, 1}}, .cardPresetList = {{kVampire, {0, 0, 0, 0, 0}}}});
  MyAccount().level = 3;
  EXPECT_FALSE(UserData().IsNoticeEmptyCurrentDeck());
  MyAccount().level = 4;
  EXPECT_TRUE(UserData().IsNoticeEmptyCurrentDeck());

  // One filled place is enough to make the deck count as not empty, even beside unknown ids. The
  // list of retired cards leaves out the playable card and the zeros, which mark free places.
  MyCollection().FindCharacterItemWithID(kVampire)->cardArray = {playable, kUnknown, 0, kUnknown + 1, 0};
  EXPECT_FALSE(UserData().IsNoticeEmptyCurrentDeck());
  EXPECT_THAT(UserData().CardDeckSetting(), ElementsAre(kUnknown, kUnknown + 1));
}

TEST_F(ClientState, TrainingBoardsComeRoundInTurn) {
  const std::vector<uint32_t>& boards = Tables().mapTable().mapIDsForTraining;
  ASSERT_FALSE(boards.empty());
  std::vector<uint32_t> played;
  // One call more than there are boards, so the last one shows the return to the first board.
  for (size_t i = 0; i <= boards.size(); ++i) played.push_back(ClientData::Instance().RotatedMapID());
  EXPECT_EQ(std::vector(played.begin(), played.end() - 1), boards);
  EXPECT_EQ(played.back(), boards.front());
}

TEST_F(ClientState, QuestCountersWrapAndCountOnlyDuringAMatch) {
  using enum InGameQuestListData::QuestType;
  InGameQuestListData& counters = ClientData::Instance().ingameQuestListData;
  // This count comes before Initialize and must leave no trace in the report.
  counters.AddQuestItemCount(QUEST_ITEM, 1, 1);
  counters.Initialize();
  // Counts are kept for each id and wrap like a byte: 200 + 200 = 400, and 400 - 256 = 144 for id
  // 7, while id 9 keeps its own 2.
  counters.AddQuestItemCount(QUEST_MAGIC_BLOCK, 7, 200);
  counters.AddQuestItemCount(QUEST_MAGIC_BLOCK, 9, 2);
  counters.AddQuestItemCount(QUEST_MAGIC_BLOCK, 7, 200);

  INGAME_QUEST_INFO report;
  counters.ApplyQuestInfo(report);
  EXPECT_EQ(report.useItemCount, 0);
  EXPECT_THAT(Column(report.useMagic, &PLAY_COUNTER::count), ElementsAre(144, 2));
}

TEST_F(ClientState, BattleStatisticsAreWrittenInTheFormThatTheServerKeeps) {
  using enum ResultBattleInfo::DataType;
  ResultBattleInfo info;
  // Attacks add up to 9 + 5 = 14 and the largest single one, 9, is kept as the maximum. The health
  // of -3 is written as 0. A monster kill of 2 raises the second of three counters, and 4 lies
  // past them and is dropped.
  for (const auto& [type, value] :
       {std::pair(Attack, 9), {Attack, 5}, {Health, -3}, {MonsterKill, 2}, {MonsterKill, 4}})
    info.ApplyData(true, type, value);
  info.ApplyData(false, GetGold, 6);
  // The whole text is compared, so the order of the fields, the untouched zeros and the hero
  // levels of 1 are part of the check.
  EXPECT_EQ(info.ToJson(),
            R"({"LocalHitDamage":0,"OtherHitDamage":0,"LocalAttackDamage":14,"OtherAttackDamage":0,)"
            R"("LocalMaxDamage":9,"OtherMaxDamage":0,"LocalHealth":0,"OtherHealth":0,"DataVersion":1,)"
            R"("MatchTotalTurn":0,"LocalHeroLevel":1,"OtherHeroLevel":1,"LocalGetGold":0,"OtherGetGold":6,)"
            R"("huntedMobCount":[0,1,0]})");
}

TEST_F(ClientState, EveryLeagueAndEveryFallbackHasAPicture) {
  for (const tables::Rank& rank : Tables().rankModeTable().records_Rank) {
    EXPECT_NE(RankImage(rank.rankMin, false, true), Sprite());
    // The comparison works both ways: a rank below level 1 must have no picture in this form, and
    // the others must have one.
    EXPECT_EQ(RankImage(rank.rankMin, true) == Sprite(), rank.rankLevel < 1);
  }
  // An id without a picture of its own has to give a stand-by picture, because an empty Sprite
  // would leave a hole on the screen.
  for (const Sprite& fallback : {GetProfileIconSprite(kUnknown), GetFlagSprite(99999),
                                 GetHeroMatchSkinSprite(kDwarf, kUnknown), GetEmoticonSprite(kGoodGameEmoticon)}) {
    EXPECT_NE(fallback, Sprite());
  }
}

}  // namespace
}  // namespace orvane::test
