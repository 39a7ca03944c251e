#include <cmath>

#include "authoring/support/edited_tables.h"
#include "client/account/client_data.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/scene_manager.h"
#include "client/assets/client_tables.h"
#include "client/theme/texts.h"
#include "lobby/skinroom/skin_room_entry.h"
#include "lobby/skinroom/skin_room_scene.h"
#include "lobby/skinroom/skin_room_ui.h"
#include "lobby/support/lobby_fixture.h"
#include "match/avatar/game_player.h"
#include "match/view/game_player_motion.h"
#include "tables/lobby/shop_item_table.h"
#include "tables/match/character_skin_table.h"

namespace orvane::lobby {
namespace {

using match::MotionType;

constexpr uint32_t kMorwenHero = 10100001, kMorwensOwn = 10500001, kCrimsonMorwen = 10500201, kFrostMorwen = 10500202;
constexpr int64_t kCrimsonPrice = 400;

/// Walks into the skin room from the hero selection with the pointer alone, and back with a skin bought.
class SkinRoomTest : public test::LobbyTest {
 protected:
  static SkinRoomScene& room() {
    return dynamic_cast<SkinRoomScene&>(*OrvaneSceneManager::Instance().GetScene(SceneType::SkinRoom));
  }
  static match::GamePlayer& hero() { return *room().currentCharacter(); }
  static uint32_t shownSkin() { return room().skinRoomUi()->shownSkin()->skinid; }
  static float HeroYaw() { return hero().node()->localEuler().y; }
  static MotionType motion() { return hero().playerMotion->currentMotionType(); }

  /// Presses, moves in four steps and lets go.
  void Touch(sim::Client& client, Vec2 press, Vec2 release) {
    client.hand().Press(press);
    for (int step = 1; step <= 4; ++step) {
      client.hand().MoveTo(press + (release - press) * (static_cast<float>(step) / 4));
    }
    client.hand().Release();
    world.Step();
  }

  /// Drags the carousel a skin at a time until it rests on this one.
  void BrowseTo(sim::Client& client, uint32_t skinId) {
    for (int drag = 0; drag < 8 && shownSkin() != skinId; ++drag) {
      client.hand().Drag("SkinItem" + std::to_string(shownSkin()), {-260, 0});
      world.Run(1.5);
    }
    ASSERT_EQ(shownSkin(), skinId);
  }

  void EnterFromTheHeroSelection(sim::Client& client) {
    {
      const auto in = client.Enter();
      UserData().UserRank.RankPoint = 2;
      OrvaneSceneManager::Instance().ChangeScene(SceneType::SelectCharacter);
    }
    AwaitScene(SceneType::SelectCharacter);
    Tap(client, "ChooseHero");
    Tap(client, "Hero" + std::to_string(kMorwenHero));
    Tap(client, "SkinRoom");
    PressOk(client);
    AwaitScene(SceneType::SkinRoom);
    world.Run(0.5);
  }
};

TEST_F(SkinRoomTest, TurnTapBrowseSwitchBuyAndComeBackWithTheSkin) {
  sim::Client& ann = Regular();
  EnterFromTheHeroSelection(ann);
  const auto in = ann.Enter();
  ASSERT_EQ(shownSkin(), kMorwensOwn);
  ASSERT_TRUE(room().currentCharacter());
  EXPECT_EQ(hero().node()->localPosition(), kZero3) << "out of the wings after its first frame";

  // A quarter of a degree for each point dragged, to the left turning it the positive way.
  const Vec2 spot = room().characterTouchRect().center();
  const float before = HeroYaw();
  Touch(ann, spot, spot - Vec2(40, 0));
  EXPECT_NEAR(std::remainder(HeroYaw() - before - 10, 360.0f), 0, 0.01f);

  // Each tap shows the next motion; one during a motion is ignored and does not count.
  Touch(ann, spot, spot);
  EXPECT_EQ(motion(), MotionType::Attack);
  world.Run(0.1);
  Touch(ann, spot, spot);
  EXPECT_EQ(motion(), MotionType::Attack);
  for (int skill = 1; skill <= 3; ++skill) {
    world.Run(4);
    Touch(ann, spot, spot);
    SCOPED_TRACE(skill);
    const auto played = static_cast<int32_t>(motion());
    EXPECT_TRUE(played == static_cast<int32_t>(MotionType::Skill_Attack_1) + skill - 1 ||
                played == static_cast<int32_t>(MotionType::Skill_Hit_1) + skill - 1)
        << EnumName(motion());
  }
  world.Run(4);
  Touch(ann, spot, spot);
  EXPECT_EQ(motion(), MotionType::Win);
  world.Run(4);

  // Another hero, and back by the other arrow.
  Tap(ann, "NextHero");
  world.Run(1);
  EXPECT_NE(hero().CharacterType, tables::CharacterInfoTable::CareerDataType::Vampire);
  EXPECT_NE(Tables().characterSkinTable().FindCharacterSkin(shownSkin())->characterid, kMorwenHero);
  Tap(ann, "PreviousHero");
  world.Run(1);
  ASSERT_EQ(shownSkin(), kMorwensOwn);

  // Too dear: the shop is offered, and nothing is bought.
  const int64_t gold = UserData().moneyData.gold;
  ASSERT_GE(gold, kCrimsonPrice);
  ASSERT_NO_FATAL_FAILURE(BrowseTo(ann, kFrostMorwen));
  Tap(ann, "BuySkin");
  ASSERT_TRUE(Sees(Etc("popupBoxBuySkin"), 5));
  Tap(ann, "Cancel");
  EXPECT_EQ(UserData().moneyData.gold, gold);

  // Within reach: bought with gold after the question, and worn at once.
  ASSERT_NO_FATAL_FAILURE(BrowseTo(ann, kCrimsonMorwen));
  EXPECT_TRUE(ui::Driver::CanTap("BuySkin"));
  Tap(ann, "BuySkin");
  PressOk(ann);
  ASSERT_TRUE(world.RunUntil([] { return MyCollection().FindCharacterSkinCheck(kMorwenHero, kCrimsonMorwen); }));
  EXPECT_EQ(UserData().moneyData.gold, gold - kCrimsonPrice);
  EXPECT_EQ(motion(), MotionType::Win);
  EXPECT_FALSE(ui::Driver::CanTap("BuySkin")) << "owned now";
  EXPECT_TRUE(ui::Driver::Shows("UnlockEffect"));
  world.Run(2);
  EXPECT_FALSE(ui::Driver::Shows("UnlockEffect")) << "the burst leaves the skin's picture clear";

  Tap(ann, "Back");
  AwaitScene(SceneType::SelectCharacter);
  EXPECT_EQ(ClientData::Instance().saveSkinID, kCrimsonMorwen);
}

}  // namespace
}  // namespace orvane::lobby

namespace orvane::lobby {
namespace {

constexpr uint32_t kGildedAerin = 10500212;
constexpr uint32_t kAerin = 10100006;

/// An event skin in the skin room, while its sale runs and once it is over.
class SkinRoomEventSaleTest : public test::LobbyTest {
 protected:
  SkinRoomEventSaleTest() : LobbyTest({.server = {.tables = &test::TablesStartingWith({kAerin})}}) {}

  void SaleEndsIn(int64_t ticks) {
    const tables::ShopList* row = Tables().shopItemTable().FindItemBuyItemID(kGildedAerin);
    ASSERT_NE(row, nullptr);
    protocol::SC_EVENT_INFO events;
    events.serverTime = ServerNow();
    events.eventShop.push_back({.endTime = ServerNow() + ticks, .shopId = row->shopId});
    events.eventShopCount = 1;
    UserData().ApplyProtocol(events);
  }

  void Enter(sim::Client& client) {
    {
      const auto in = client.Enter();
      OpenSkinRoom(kGildedAerin, SceneType::Lobby);
    }
    AwaitScene(SceneType::SkinRoom);
    world.Run(1.5);
  }
};

TEST_F(SkinRoomEventSaleTest, UnderAnHourTheCountdownIsUrgentAndOnceOverTheSkinCannotBeBought) {
  sim::Client& ann = Regular();
  // The server's own offer runs for a week; this one is the same offer nearer its end.
  world.Run(2);
  {
    const auto in = ann.Enter();
    SaleEndsIn(50 * kTicksPerMinute);
  }
  Enter(ann);
  {
    const auto in = ann.Enter();
    EXPECT_TRUE(ui::Driver::Shows("SaleUrgent"));
    EXPECT_FALSE(ui::Driver::Shows("SaleCalm"));
    EXPECT_TRUE(ui::Driver::CanTap("BuySkin"));
    // The sale runs out while the skin is shown.
    world.Run(51 * 60);
    EXPECT_FALSE(ui::Driver::Shows("EventTime"));
    EXPECT_FALSE(ui::Driver::Shows("BuySkin"));
    Tap(ann, "Back");
  }
  AwaitScene(SceneType::Lobby);

  Enter(ann);
  const auto in = ann.Enter();
  EXPECT_FALSE(ui::Driver::Shows("BuySkin"));
  EXPECT_TRUE(ui::Driver::Shows(Etc("UiTextBuyNone")));
  EXPECT_TRUE(ui::Driver::Shows("SkinItem" + std::to_string(kGildedAerin) + "/lock"));
}

}  // namespace
}  // namespace orvane::lobby
