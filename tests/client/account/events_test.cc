/*
 * Drives the client's event and quest records with hand-built server messages and checks what they
 * hold afterwards. Nothing is sent over a network here: a test fills a reply or push structure,
 * hands it to the record or manager that takes it, and reads the result. Where a rule depends on
 * time, the test moves the clock itself between two checks. Several messages carry counts that
 * disagree with their lists, ids named kUnknown, or the same content twice, because the records
 * must go by the list entries they can place.
 */
#include "client/account/events/event_sync_manager.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/notices.h"
#include "client/support/account_fixture.h"
#include "tables/events/wanted_event_table.h"

namespace orvane::test {
namespace {

using namespace protocol;
using testing::ElementsAre;

using Section = UserEvent::EventType;

struct EventModel : AccountTest {
  static std::vector<uint32_t> Offers(Section section) {
    return Column(UserData().userEvent.GetEventShops(section), &EventInfoEventShop::ShopID);
  }
  // Opens the mode in a window that began one tick ago and lasts an hour, so it is running as soon
  // as this returns.
  static void OpenMode(protocol::GameMode mode, uint32_t wantedId = 0) {
    UserData().ApplyProtocol(SC_EVENTMODE_INFO{mode, In(-1), In(kTicksPerHour), false, 1, wantedId});
  }
  static void LoadQuests(std::vector<QUEST_INFO> quests) {
    UserData().ApplyProtocol(SC_QUEST_LIST{.questList = std::move(quests), .serverTime = ServerNow()});
  }

  UserEvent& event = UserData().userEvent;
  UserQuestList& quests = UserData().questListData;
};

TEST_F(EventModel, OffersGoToTheSectionOfTheirShopEntry) {
  SC_EVENT_INFO info;
  for (const uint32_t shopId : {1u, 2u, 3u, 4u, 5u, 6u, kUnknown}) info.eventShop.push_back({.shopId = shopId});
  info.triggerShop = {{.shopId = 1}, {.shopId = 4}};
  Load(info);
  // The second load brings the same content, so every check below also shows that loading replaces
  // the lists and does not append to them. Shop 1 is named in triggerShop too, yet it stays under
  // Bundle, and 4 is the only offer under Trigger.
  Load(info);

  EXPECT_THAT(Offers(Section::Bundle), ElementsAre(1));
  EXPECT_THAT(Offers(Section::Season), ElementsAre(3));
  EXPECT_THAT(Offers(Section::Trigger), ElementsAre(4));
  EXPECT_TRUE(event.FindEventShop(6)->IsNew);
  EXPECT_EQ(event.ShopEventCount(Section::Link), 1);
  event.ApplyProtocol(BUY_INFO{"link", 1});
  EXPECT_EQ(event.ShopEventCount(Section::Link), 0);
}

TEST_F(EventModel, ASyncChangesOnlyWhatItNamesWhateverItsCountsSay) {
  SC_EVENT_INFO info;
  info.eventShop = {{.endTime = 1, .shopId = 1}, {.shopId = 5}};
  info.buyList = {{"bundle", 3}};
  info.noticeList = {{.order = 9, .shopId = 1, .index = 17}};
  Load(info);
  // Held across the sync on purpose: the check after it compares pointers, so it passes only if
  // the existing record is updated and not replaced by a new one.
  const EventInfoEventShopPtr bundle = event.FindEventShop(1);
  bundle->MarkSeen();
  EXPECT_TRUE(event.noticeInfo.front()->soldOutItem);

  SC_EVENT_SYNC sync;
  sync.eventShop = {{.endTime = 2, .shopId = 1}, {.shopId = 5}, {.shopId = 7}};
  // Sent as order 2 and then 9, with index 17 already present: the old notice has to take its new
  // title without being listed twice, and the untitled one sorts before it.
  sync.noticeList = {{.order = 2, .index = 18}, {.title = "Renamed", .order = 9, .index = 17}};
  sync.saleShop = {{.shopId = 3}};
  // Only "bundle" has a purchase record to reset. The reset of "other" must not create one.
  sync.resetBuyList = {{"bundle", 0}, {"other", 0}};
  sync.eventShopCount = sync.noticeCount = sync.triggerShopCount = sync.eventQuestCount = 99;
  EventSyncManager::Instance().OnEventSync(sync);

  EXPECT_THAT(event.GetEventShops(Section::Bundle), ElementsAre(bundle));
  EXPECT_TRUE(bundle->SellItem) << "with a new end it is a new offer";
  EXPECT_TRUE(Offers(Section::Link).empty());
  EXPECT_FALSE(event.ReturnBannerActive());
  EXPECT_THAT(Column(event.noticeInfo, &EventInfoNoticeInfo::title), ElementsAre("", "Renamed"));
  EXPECT_EQ(event.FindBuyList("bundle")->counter, 0);
  EXPECT_FALSE(event.FindBuyList("other"));
}

TEST_F(EventModel, APictureNoticeIsListedOnlyOnceItsPictureIsThere) {
  SC_EVENT_INFO info;
  // The image name is the last part of the path without its extension, so "spring". Notice 2 names
  // no picture and can be listed at once, while notice 1 has to wait for its download.
  info.noticeList = {{.order = 20, .index = 1, .aosAsset = "bundles/event/spring.asset"}, {.order = 21, .index = 2}};
  Load(info);
  EXPECT_EQ(event.noticeInfo.front()->imageName, "spring");
  EXPECT_THAT(Column(event.FindEventNoticeList(EventNoticeType::ImageType), &EventInfoNoticeInfo::index),
              ElementsAre(2));

  Load(SC_EVENT_INFO{});
  StepSeconds(1);  // The download finds its list gone.
}

TEST_F(EventModel, ALiveNoticeFinishesItsRoundBeforeTheLatestWaitingOne) {
  const auto notice = [](const char* text, int64_t endTime) {
    return LIVE_NOTICE{
        .endTime = endTime, .rollingCount = 9, .rollingInterval = 1, .msgCount = 5, .msgList = {{2, text}}};
  };
  EventSyncManager& banner = EventSyncManager::Instance();
  // All three arrive before any time passes. The first is taken for display and the third then
  // pushes the second out of the waiting place, so "Overtaken" is never expected on screen.
  banner.LiveMessageSetData(notice("First", In(kTicksPerHour)));
  banner.LiveMessageSetData(notice("Overtaken", In(kTicksPerHour)));
  banner.LiveMessageSetData(notice("Last", In(4 * kTicksPerSecond)));

  StepSeconds(1);
  EXPECT_TRUE(player.Shows("First"));
  StepSeconds(1.5);
  EXPECT_FALSE(player.Shows("First"));
  StepSeconds(1.5);
  EXPECT_TRUE(player.Shows("Last"));
  // The steps so far add up to 4 seconds, which is the end time of "Last". It was still visible at
  // that point because a round is not cut short, but no further round follows although
  // rollingCount is 9.
  StepSeconds(3);
  EXPECT_FALSE(player.Shows("Last")) << "its time ran out during the round";
}

TEST_F(EventModel, AModeStartsOnlyInItsWindowAndWithTickets) {
  using enum protocol::GameMode;
  std::string outcome;
  // Each way a start can end writes its own word, which the helper below returns.
  LobbyHooks::Instance().OpenComingSoonPopup = {kNoOwner, [&](auto) { outcome = "closed"; }};
  LobbyHooks::Instance().OpenTicketPopup = {kNoOwner, [&](bool) { outcome = "tickets"; }};
  const auto start = [&](protocol::GameMode mode, bool boss) {
    event.HandleStartMatchEventMode({kNoOwner, [&] { outcome = "starts"; }}, mode, boss);
    return outcome;
  };
  MyAccount().eventModeTicketCount = 2;
  EXPECT_EQ(start(NONE, false), "closed");
  OpenMode(MONSTER_JACK);
  EXPECT_EQ(start(HERO_JACK, false), "closed");
  // With two tickets a boss start is turned away for want of tickets, while the next call, which
  // is not for the boss, goes through. That call names no mode, which was refused before a mode
  // was open.
  EXPECT_EQ(start(MONSTER_JACK, true), "tickets");
  EXPECT_EQ(start(NONE, false), "starts");

  // The pass lasts one second. While it runs the boss start is let through and consuming a ticket
  // leaves the 2 in place; after the 1.5 second step, two calls bring 2 down to 0.
  event.ApplyProtocol(
      std::vector<BUFF_INFO>{{kUnknown, 0, In(kTicksPerHour)}, {kFreePassBuff, 0, In(kTicksPerSecond)}});
  EXPECT_EQ(start(MONSTER_JACK, true), "starts");
  MyAccount().ConsumeEventModeTicket();
  EXPECT_EQ(MyAccount().eventModeTicketCount, 2);
  StepSeconds(1.5);
  MyAccount().ConsumeEventModeTicket();
  MyAccount().ConsumeEventModeTicket();
  EXPECT_EQ(MyAccount().eventModeTicketCount, 0);
}

TEST_F(EventModel, TheWantedOpponentFollowsTheStageAndTheEvent) {
  OpenMode(protocol::GameMode::WANTED, 3);
  EXPECT_EQ(event.WantedAIInfo->HeroID, kVampire);
  // Five increases, but the stage stops at 3 and does not run past the end.
  for (int win = 0; win < 5; ++win) event.IncreaseWantedStage();
  EXPECT_EQ(event.WantedStage(), 3);
  EXPECT_EQ(event.WantedEventInfo->level, 2u);

  OpenMode(protocol::GameMode::WANTED, 3);
  OpenMode(protocol::GameMode::WANTED, 4);
  EXPECT_EQ(event.WantedAIInfo->HeroID, kPaladin) << "another event at the same stage";

  // Leaving the wanted mode drops its table, so the following increase has no table to look in. It
  // must cope with that and leave the last opponent readable.
  OpenMode(protocol::GameMode::HERO_JACK);
  event.IncreaseWantedStage();
  EXPECT_EQ(Tables().wantedEventTable(), nullptr);
  EXPECT_EQ(event.WantedAIInfo->HeroID, kPaladin) << "the row outlives its table";
}

TEST_F(EventModel, DiscountsRoundDownAndDoNotOverflow) {
  UserEventDiscount& discount = UserData().UserEventDiscount;
  // The list holds percentages by index. 999 less 20% is 799.2, which becomes 799, and index 2 is
  // past the end of the list, so the full price stands.
  discount.ApplyProtocol({{EventDiscountType::CardCraft, In(kTicksPerHour), 1, {15, 20}}}, false);
  const auto price = [&](int32_t full, int32_t index) {
    return discount.GetDiscountPrice(EventDiscountType::CardCraft, 1, full, index);
  };
  EXPECT_EQ(price(100, 0), 85);
  EXPECT_EQ(price(999, 1), 799);
  EXPECT_EQ(price(999, 2), 999);
  // 100,000,000 times 80 is 8,000,000,000, more than an int32_t can hold, so the product has to be
  // formed in a wider type. The tolerance of 10 leaves room for rounding.
  EXPECT_NEAR(price(100'000'000, 1), 80'000'000, 10);
}

TEST_F(EventModel, TheGambleShopKeepsItsFirstItemAndItsSlotsThroughAShuffle) {
  SC_GAMBLESHOP_ENTER stock{.gambleShopCount = 200};
  for (uint8_t slot = 0; slot < 6; ++slot) stock.gambleShop.push_back({.slot = slot, .status = true});
  GambleShopInfo& shop = event.GambleShopInfo;
  shop.ApplyData(stock);
  shop.ShuffleItem();
  // Slot 40 matches no item and is passed over. Slot 3 has to be found by its Slot value, since
  // the shuffle may have moved it, whereas Number follows the position in the list.
  shop.ApplyData(SC_GAMBLESHOP_BUY_ITEM{.gambleShopCount = 2, .gambleShop = {{.slot = 3}, {.slot = 40}}});

  EXPECT_EQ(shop.GambleShopItem.front()->Slot, 0);
  EXPECT_THAT(Column(shop.GambleShopItem, &GambleItemData::Number), ElementsAre(0, 1, 2, 3, 4, 5));
  for (const GambleItemDataPtr& item : shop.GambleShopItem) EXPECT_EQ(item->Status, item->Slot != 3);
}

TEST_F(EventModel, APushMovesAQuestInPlaceAndAnnouncesItsCompletion) {
  LoadQuests({{1, 3}, {3, 1}, {4, 0}, {5, 0}, {kUnknown, 1}});
  const UserDailyQuestPtr daily = quests.FindDailyQuest(1);
  EXPECT_FLOAT_EQ(daily->Progress, 0.6f);
  EXPECT_THAT(quests.parentGeneralQuests, ElementsAre(quests.FindGeneralQuest(4)));

  // Progress 3 read as 0.6, so the goal of quest 1 is 5 and 7 is beyond it. `daily` was fetched
  // before the push and must see the change, and quest 2 was not in the first list and is added.
  quests.ApplyAddData({.questList = {{1, 7}, {2, 1}, {3, 1}}});
  EXPECT_TRUE(daily->IsComplete());
  EXPECT_TRUE(quests.FindWeeklyQuest(2));

  NoticeManager::Instance().NoticeMatchWait();
  quests.ApplyAddData({.questList = {{5, 2}}});
  EXPECT_TRUE(quests.FindGeneralChildQuestClear(4));
  EXPECT_THAT(Column(NoticeManager::Instance().NoticeQueue, &NoticeInfo::_id), ElementsAre(1));
}

TEST_F(EventModel, ANewSeasonClearsTheRankAndHighlightsItsQuests) {
  UserData().UserRank.GlobalRank = 4;
  SC_EVENT_INFO info;
  // Season 5 twice leaves the rank at 4; the step to 6 sets it to 0. An ordinary reload must
  // therefore not wipe the rank.
  for (const auto& [season, rank] : {std::pair(5, 4), std::pair(5, 4), std::pair(6, 0)}) {
    info.regularSeason = season;
    Load(info);
    EXPECT_EQ(UserData().UserRank.GlobalRank, rank);
  }
  LoadQuests({{4, 0}});
  EXPECT_FALSE(quests.NewSeasonQuest);
  // The same quest list is loaded before and after this notice, so the highlight can come only
  // from the notice.
  UserData().ApplyProtocol(SC_SEASON_CHANGED_NOTICE{});
  LoadQuests({{4, 0}});
  EXPECT_TRUE(quests.NewSeasonQuest);
}

TEST_F(EventModel, SpecialQuestsAreOrderedByGroupFirst) {
  LoadQuests({{6, 1}, {7, 0}});
  StableSort(quests.specialQuest, SortSpecialQuest);
  EXPECT_THAT(Column(quests.specialQuest, &QuestParent::QuestID), ElementsAre(7, 6));
}

TEST_F(EventModel, AHeroPassBonusNeedsThePassAndTheLastStepHasNone) {
  LoadQuests({{8, 1, true, true, false}, {9, 1, true, true, false}});
  EXPECT_FALSE(quests.HasHeroPassReward(kVampire));
  event.ApplyProtocol(std::vector<BUFF_INFO>{{kPremiumBuff}});
  EXPECT_TRUE(quests.HasHeroPassReward(kVampire));
  // Quest 9 was loaded in the same state as quest 8, yet once 8 has paid its bonus nothing is left
  // to collect: 9 is the last step and gives none.
  quests.FindHeroPassQuest(8)->ApplyProtocol(SC_QUEST_CLEAR{.isRewarded = true, .isBonusRewared = true});
  EXPECT_FALSE(quests.HasHeroPassReward(kVampire));
}

TEST_F(EventModel, TitlesAndIconsAreKeptApartHighestFirst) {
  // The ids beginning 402 end up as titles and those beginning 403 as icons, and kUnknown is in
  // neither list. Only the id that comes later through ApplyTitleData counts as new.
  quests.ApplyProtocol(SC_QUEST_LIST{.titleCount = 9, .titleList = {40200001, kUnknown, 40300007, 40200003}});
  quests.ApplyTitleData(40300008);
  EXPECT_THAT(quests.FindAllTitle(), ElementsAre(40200003, 40200001));
  EXPECT_THAT(quests.FindAllIcon(), ElementsAre(40300008, 40300007));
  EXPECT_THAT(quests.newIcon, ElementsAre(40300008));
  EXPECT_EQ(quests.NewIconTitleGet.IconTitle, NewIconTitle::Kind::Icon);
}

}  // namespace
}  // namespace orvane::test
