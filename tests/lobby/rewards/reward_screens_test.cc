/*
 * Checks the reward and result screens on their own: chest opening, reward popups, flying coins,
 * win streak keys, match details and the result scene. No server answers here, so a test writes
 * what one would have sent into the shared client state, such as MyCollection(), UserData() and
 * ClientData, before it builds the widget or changes the scene that reads it. It then steps frames
 * by hand and looks for nodes and texts by name. Tests that go through several cases set that
 * state again in each round, and many remove the old screen first, so that a search finds the new
 * one alone.
 */
#include <gmock/gmock.h>

#include <set>
#include <tuple>

#include "client/account/client_data.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/main_controller.h"
#include "client/app/scene_manager.h"
#include "client/app/scene_parameters.h"
#include "client/assets/client_tables.h"
#include "client/support/best_guild.h"
#include "client/support/screen_fixture.h"
#include "client/theme/sprites.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/scene.h"
#include "lobby/rewards/battle_result_dialog.h"
#include "lobby/rewards/box_open_dialog.h"
#include "lobby/rewards/chest_slot.h"
#include "lobby/rewards/chest_terms.h"
#include "lobby/rewards/lobby_reward_popup.h"
#include "lobby/rewards/player_plate.h"
#include "lobby/rewards/resource_effect.h"
#include "lobby/rewards/rewards_templates.h"
#include "lobby/rewards/win_streak_key.h"
#include "match/hud/cards/player_action_card_ui_minor.h"
#include "protocol/records/collection.h"
#include "tables/lobby/ranking_mode_table.h"

namespace orvane::lobby {
namespace {

/// The screens of this folder by themselves, without a lobby or a server.
class RewardScreenTest : public test::ScreenTest {
 protected:
  // Item ids as the client's tables know them; the popup test below sees kChest under the name
  // Silver Chest.
  static constexpr uint32_t kGold = 40000001, kGems = 40000002, kHero = 10100002, kFort = 10400001, kChest = 40100002;

  RewardScreenTest() { RegisterRewards(); }

  static bool Shows(const ui::Aim& aim) { return ui::Driver::Shows(aim); }

  // Turns seconds into whole frames and drops a remainder shorter than a frame, so Pass(0) steps
  // none.
  void Pass(double seconds) { StepFrames(static_cast<int>(seconds / App::kDefaultStep)); }

  // Goes to the opening scene with kChest in slot 1 and gives it half a second to come up, so
  // waits in the tests count from there. What the chest holds is not passed along: set
  // ClientData's boxData.rewardItem, or the selection table, before calling this. The callback
  // receives the item chosen from a selection chest.
  void OpenChest(Callback<void(uint32_t)> onChoice = nullptr) {
    auto opening = std::make_shared<OrvaneBoxOpenSceneData>(kChest, 1, LobbySceneOpenType::Normal);
    opening->SelectCallback = std::move(onChoice);
    OrvaneSceneManager::Instance().ChangeScene(SceneType::BoxOpen, opening);
    Pass(0.5);
  }
};

TEST_F(RewardScreenTest, OpenDelaysShowTheirLargestUnit) {
  // The text is cut down to whole units, not rounded: 3599 s is 59 min and 59 s and reads 59 min,
  // and 5400 s is an hour and a half and reads 1 h. At exactly 60 and 3600 the next unit takes
  // over.
  for (const auto& [seconds, text] :
       {std::pair{59, "59 s"}, {60, "1 min"}, {3599, "59 min"}, {3600, "1 h"}, {5400, "1 h"}}) {
    EXPECT_EQ(OpenDelayText({.openDelay = seconds}), text);
  }
}

// A player of last season's best guild, as the event information names it, has a sparkle beside the guild's name on
// the result's plate, and the name in the champion's colour.
TEST_F(RewardScreenTest, APlayerOfLastSeasonsBestGuildHasItsNameMarkedOnThePlate) {
  test::NameBestGuild({4, "Owls"});
  for (const auto& [guild, isBest] : {std::pair{"Owls", true}, std::pair{"Moles", false}}) {
    SCOPED_TRACE(guild);
    Ref<PlayerPlate> plate;
    Node& screen = Show([&](theme::Kit& ui) { plate = ui.Embed<PlayerPlate>(); });
    plate->Set("Ann", guild, 124, 100);
    StepFrames();
    EXPECT_EQ(Shows("Screen/TopGuildSparkle"), isBest);
    const std::vector<Node*> name = ui::Aim(guild).Candidates();
    ASSERT_EQ(name.size(), 1U);
    // Comparing with isBest checks both ways: the Owls need the champion's colour, and the Moles
    // must have some other.
    EXPECT_EQ(name.front()->Get<ui::Label>()->color() == ColorOf(tables::ColorEnum::SEASON_RANK_1ST_GUILD), isBest);
    // The old plate has to go before the next round, or its sparkle would still be found beside
    // the Moles' name.
    screen.Destroy();
    StepFrames();
  }
}

TEST_F(RewardScreenTest, TheChestDialogOffersWhatTheSlotAllows) {
  MyCollection().BoxInsert(kChest, 1);
  MyCollection().BoxInsert(kChest, 2);
  // Slot 2 is ready three seconds from now. The two half-second passes below leave it still locked
  // when its dialog opens, and Pass(4) then takes it beyond the end while that dialog stays up.
  // Slot 3 stays empty, so it gets no dialog.
  MyCollection().StartBoxUnlock(2, ServerNow() + TimeSpan::FromSeconds(3).ticks);
  EXPECT_EQ(BoxOpenDialog::DoModal(3), nullptr);

  BoxOpenDialog::DoModal(1);
  Pass(0.5);
  EXPECT_FALSE(Shows("OpenChest")) << "another chest is being unlocked";
  player.Tap("OpenWithGems");
  Pass(0.5);
  // The first OK agrees to pay with gems, which the player lacks; the second puts away the notice
  // about that.
  player.Tap("OK");
  EXPECT_TRUE(Shows(Etc("PopupShortageGem")));
  player.Tap("OK");

  BoxOpenDialog::DoModal(2);
  EXPECT_TRUE(Shows("WatchAdvert"));
  Pass(4);
  EXPECT_TRUE(Shows("OpenChest"));
  EXPECT_FALSE(Shows("OpenWithGems") || Shows("WatchAdvert"));
}

TEST_F(RewardScreenTest, AChestWithoutAnOpenDelayIsReadyAsItArrives) {
  constexpr uint32_t kWelcome = 40100011, kWooden = 40100001;
  // Reads the labels below one node, so that a slot's text is not mistaken for its neighbour's.
  const auto texts = [](const Node& node) {
    std::vector<std::string> shown;
    for (const ui::Label* label : node.FindAllBelow<ui::Label>()) shown.push_back(label->ShownText());
    return shown;
  };
  MyCollection().BoxInsert(kWelcome, 1);
  MyCollection().BoxInsert(kWooden, 2);
  std::vector<Ref<GachaBoxData>> slots;
  Show([&](theme::Kit& ui) {
    ui.Row().Holds([&] {
      for (const int32_t slot : {1, 2}) ui.Embed<GachaBoxData>(slot).Into(slots);
    });
  });
  for (const Ref<GachaBoxData>& slot : slots) {
    slot->SetItem(ChestInSlot(static_cast<uint8_t>(slot->slot())), false);
    // No frame passes between here and the checks, so the slot's time is brought up to date by a
    // direct call.
    slot->GachaBoxTime();
  }
  EXPECT_TRUE(slots[0]->boxOpen());
  EXPECT_THAT(texts(*slots[0]->node()), testing::Contains(Etc("MainMenuSlotOpen")));
  EXPECT_FALSE(slots[1]->boxOpen());
  EXPECT_THAT(texts(*slots[1]->node()), testing::Contains("5 min"));

  const Ref<BoxOpenDialog> dialog = BoxOpenDialog::DoModal(1);
  Pass(0.5);
  EXPECT_TRUE(Shows("OpenChest"));
  EXPECT_THAT(texts(*dialog->node()), testing::Contains(Etc("MainMenuSlotOpen")));
  EXPECT_FALSE(Shows("OpenWithGems"));
}

TEST_F(RewardScreenTest, SkippingAtAnyMomentRevealsEachRewardOnce) {
  // The entry 999 stands between known items to show that it does not stop the ones after it; its
  // own amount is not looked for.
  ClientData::Instance().boxData.rewardItem = {{kGold, 720}, {999, 1}, {kGems, 3}, {kHero, 6}};
  // OpenChest has already passed half a second, so the taps on Skip come about 0.5, 1.7, 2.8 and
  // 3.5 seconds after the scene change, at different stages of the reveal.
  for (const double wait : {0.0, 1.2, 2.3, 3.0}) {
    SCOPED_TRACE(wait);
    OpenChest();
    Pass(wait);
    player.Tap("Skip");
    Pass(0.3);
    EXPECT_TRUE(Shows("Next"));
    // Long enough for a reveal that outlived the skip to put up its reward again, which would make
    // two candidates for an amount instead of one.
    Pass(4);
    for (const char* amount : {"x720", "x3", "x6"}) EXPECT_EQ(ui::Aim(amount).Candidates().size(), 1u) << amount;
  }
}

// An amount counts up from none over a second, as the share of the second gone, cut down to a whole number: three
// pieces read x0, x1 and x2 in turn before x3.
TEST_F(RewardScreenTest, TheAmountsOfAChestCountUpFromNoneInWholeSteps) {
  ClientData::Instance().boxData.rewardItem = {{kGems, 3}};
  OpenChest();
  std::vector<std::string> seen;
  for (int frame = 0; frame < static_cast<int>(5 / App::kDefaultStep); ++frame) {
    StepFrames();
    for (const char* amount : {"x0", "x1", "x2", "x3"}) {
      // An amount is noted when it differs from the last one noted, so one that stays for many
      // frames counts once, while a step backwards would add an entry and fail the test.
      if (!ui::Aim(amount).Candidates().empty() && (seen.empty() || seen.back() != amount)) seen.emplace_back(amount);
    }
  }
  EXPECT_THAT(seen, testing::ElementsAre("x0", "x1", "x2", "x3"));
}

// Pieces of a hero or fort still locked go towards unlocking it, which is not an upgrade: only an unlocked one with
// the pieces for its next grade is marked.
TEST_F(RewardScreenTest, OnlyAnUnlockedHeroOrFortWithThePiecesForItsNextGradeIsMarkedUpgradable) {
  for (const uint32_t item : {kHero, kFort}) {
    // Grade 0 is an item still locked, which 999 pieces do not change. At grade 1 the pieces
    // decide: none gives no mark, 999 gives one.
    for (const auto& [grade, pieces, marked] : {std::tuple{0, 999, false}, {1, 0, false}, {1, 999, true}}) {
      SCOPED_TRACE(testing::Message() << item << " grade " << grade << " pieces " << pieces);
      MyCollection().ApplyProtocol(
          protocol::SC_UNIT_INFO{{.itemId = item, .grade = static_cast<uint8_t>(grade), .piece = pieces}});
      // The chest itself brings a single piece, so the mark depends on the collection set just
      // above.
      ClientData::Instance().boxData.rewardItem = {{item, 1}};
      OpenChest();
      Pass(3);
      EXPECT_EQ(Shows("Can upgrade"), marked);
    }
  }
}

TEST_F(RewardScreenTest, ASelectionChestHandsOverOnlyTheLastChoice) {
  // Rows for kChest in this table make it a chest to choose from. They must be in place before the
  // scene opens. The different values give the two choices texts of their own, x10 for the hero
  // and x20 for the fort.
  const_cast<tables::GachaBoxTable&>(Tables().gachaBoxTable()).records_SelectionTable = {
      {.boxId = kChest, .itemId = kHero, .value = 10}, {.boxId = kChest, .itemId = kFort, .value = 20}};
  std::vector<uint32_t> taken;
  OpenChest({kNoOwner, [&](uint32_t itemId) { taken.push_back(itemId); }});
  EXPECT_FALSE(Shows("Confirm"));
  Pass(4);
  // Nothing has been chosen yet, so there is nothing to confirm even after the reveal has had its
  // time.
  EXPECT_FALSE(ui::Driver::CanTap("Confirm"));

  player.Tap("x10");
  player.Tap("x20");
  player.Tap("Confirm");
  Pass(1);
  // One entry means that the callback ran once, at the confirmation, and not at the tap on the
  // hero before.
  EXPECT_EQ(taken, std::vector{kFort});
}

TEST_F(RewardScreenTest, QueuedRewardsShowInTurnAndUnknownOnesArePassedOver) {
  ClientData& client = ClientData::Instance();
  client.LobbyRewardPopupQueue(RewardType::Levelup, 3);
  // No card has this id. It takes up no turn of its own: the chest has to be on screen one
  // kSeconds after the level popup, not two.
  client.LobbyRewardPopupQueue(RewardType::Card, 999);
  client.LobbyRewardPopupQueue(RewardType::Reward, kChest);
  Pass(1);
  EXPECT_TRUE(Shows("Level up!") && !Shows("Silver Chest"));
  Pass(LobbyRewardPopup::kSeconds);
  EXPECT_TRUE(Shows("Silver Chest") && !Shows("Level up!"));
  Pass(LobbyRewardPopup::kSeconds);
  // The popup lets go of its place in ClientData once the queue has run out.
  EXPECT_FALSE(client.rewardPopup);
}

TEST_F(RewardScreenTest, EachKindOfRewardSoundsItsOwnWay) {
  const tables::Rank* league = Tables().rankModeTable().FindRankInfoWithPoint(0);
  ASSERT_TRUE(league);
  // The league popup is asked for with the id 0 below, so the league it shows has to come from the
  // last match's result.
  MyCollection().MatchResultData = std::make_shared<MatchResultData>(MatchResultData{.CurLeague = league->rankId});
  // Shows one popup for 60 frames and returns the names of the clips in the order in which they
  // began to play.
  const auto heard = [&](RewardType type, uint32_t id) {
    LobbyRewardPopup* popup = LobbyRewardPopup::DoModal({type, id});
    std::vector<std::string> sounds;
    std::set<const SoundSource*> before;
    for (int frame = 0; frame < 60; ++frame) {
      std::set<const SoundSource*> playing;
      for (const SoundSource* source : Scene::Current().FindAll<SoundSource>()) {
        if (!source->isPlaying()) continue;
        playing.insert(source);
        // A source that was already playing in the frame before is passed over, so a clip that
        // lasts many frames is named once.
        if (!before.contains(source)) sounds.push_back(source->clip->name());
      }
      before = std::move(playing);
      StepFrames();
    }
    // Half a second lets the popup and its sounds end. The next call starts with an empty set and
    // would otherwise take a sound still playing for a new one.
    popup->Close();
    Pass(0.5);
    return sounds;
  };
  using testing::ElementsAre;
  EXPECT_THAT(heard(RewardType::Reward, kChest), ElementsAre("ItemChime", "Pop"));
  EXPECT_THAT(heard(RewardType::Levelup, 3), ElementsAre("Pop", "ItemChime"));
  EXPECT_THAT(heard(RewardType::LeagueLevelUp, 0), ElementsAre("LevelUp"));
}

TEST_F(RewardScreenTest, TheLastFlyingIconFreesTheInputEvenIfItsTargetHasGone) {
  Node& screen = Show([](theme::Kit& ui) { ui.Backdrop(); });
  // The input is held here as a claim would hold it, with ten pieces announced as on their way.
  // The effect below carries the same ten, so its arrival settles the whole count.
  ClientData::Instance().LoadingBlock(true);
  ClientData::Instance().ResourceEffectCount(10);
  ResourceEffect{.itemValue = 10, .startPos = &screen, .endPos = &screen}.Start();
  // The node is both start and target and goes before a single frame has passed. The icons fly on
  // regardless: at 0.6 seconds the input is still held, at 1.2 it is free.
  screen.Destroy();
  Pass(0.6);
  EXPECT_FALSE(UIRoot::IsEventSystemEnable());
  Pass(0.6);
  EXPECT_TRUE(UIRoot::IsEventSystemEnable());
}

TEST_F(RewardScreenTest, IconsThatGoBeforeTheyArriveFreeTheInputToo) {
  Node& screen = Show([](theme::Kit& ui) { ui.Backdrop(); });
  ClientData::Instance().LoadingBlock(true);
  ClientData::Instance().ResourceEffectCount(10);
  ResourceEffect{.itemValue = 10, .startPos = &screen, .endPos = &screen}.Start();
  Pass(0.2);
  // The icons live in the notice window. They are removed at 0.2 seconds, and the input has to be
  // free at 0.3, well before the 0.6 at which the test above still finds it held.
  UIRoot::NoticeWindow()->DestroyChildren();
  Pass(0.1);
  EXPECT_TRUE(UIRoot::IsEventSystemEnable());
  EXPECT_FALSE(ClientData::Instance().hasResourceEffects());
}

TEST_F(RewardScreenTest, TheMatchDetailsFillEachBarInASecondAndOmitWhatAnOldRecordLacks) {
  // The expected bars fit one more than the figure, divided by the full mark and held at 1: 49
  // gives 50/100 or 0.5, 199 would give 2 and stays at 1, level 19 gives 20/20, and no coins give
  // 1/200 or 0.005.
  BattlePlayerInfo side{.AttackDamage = 49, .HitDamage = 199, .HeroLevel = 19, .GetGold = 0};
  // A record of version 0 has no turns, hero level or coins, so its dialog leaves out those texts
  // and shows four bars instead of six.
  for (const int32_t version : {0, 1}) {
    SCOPED_TRACE(version);
    const Ref<BattleResultDialog> dialog =
        BattleResultDialog::DoModal({.DataVersion = version, .MatchTotalTurn = 23, .BattlePlayerInfos = {side}}, 0);
    Pass(1.2);
    EXPECT_EQ(Shows(Etc("BattleTurns", 23)), version > 0);
    EXPECT_EQ(Shows(Etc("BattleHeroLevel")), version > 0);
    std::vector<float> bars;
    for (const ui::Slider* bar : dialog->node()->FindAllBelow<ui::Slider>()) bars.push_back(bar->value());
    // Damage dealt, taken, hardest blow and healing fill at 100, the hero level at 20 and the coins at 200.
    const std::vector<float> expected =
        version > 0 ? std::vector{0.5f, 1.0f, 0.01f, 0.01f, 1.0f, 0.005f} : std::vector{0.5f, 1.0f, 0.01f, 0.01f};
    EXPECT_THAT(bars, testing::Pointwise(testing::FloatNear(1e-4f), expected));
    dialog->Close();
  }
}

TEST_F(RewardScreenTest, TheMatchDetailsShowTheDeckThatWasBroughtAndNoStandInsForAMissingOne) {
  constexpr uint32_t kLowRoll = 30300003;
  constexpr uint32_t kUnknown = 1;
  const BattlePlayerInfo brought{.CardList = {{.itemId = kLowRoll, .grade = 1}, {.itemId = kUnknown, .grade = 1}}};
  const BattlePlayerInfo none{};
  const Ref<BattleResultDialog> dialog =
      BattleResultDialog::DoModal({.DataVersion = 1, .BattlePlayerInfos = {brought, none}}, 0);
  Pass(0.2);
  // The one card is kLowRoll: the unknown id is left out, and the side without a deck adds
  // nothing.
  EXPECT_EQ(dialog->node()->FindAllBelow<match::PlayerActionCardUiMinor>().size(), 1);
}

TEST_F(RewardScreenTest, TheKeysFollowTheLastMatch) {
  using enum protocol::MatchResult;
  // The account holds the keys from before the match, and changeWinSteak those after it. The
  // widget starts from the first and its effect moves on to the second.
  struct Case {
    protocol::MatchResult result;
    uint8_t before, after;
    bool saved;
  };
  for (const Case& match : {Case{Win, 2, 3, false}, {Lose, 2, 0, false}, {Lose, 2, 2, true}, {Draw, 1, 1, false}}) {
    MyAccount().winSteak = match.before;
    UserData().characterData.changeWinSteak = match.after;
    MyCollection().MatchResultData =
        std::make_shared<MatchResultData>(MatchResultData{.Result = match.result, .KeySaved = match.saved});
    Ref<WinStreakKey> keys;
    Node& screen = Show([&](theme::Kit& ui) { keys = ui.Embed<WinStreakKey>(); });
    EXPECT_EQ(ui::Aim("StreakKey").Candidates().size(), match.before);

    keys->StartRoutine(keys->KeyEffect());
    // The result goes as soon as the routine has started, yet the saved text must still appear, so
    // the routine has to take what it needs from the result before its first wait.
    MyCollection().MatchResultData = nullptr;
    Pass(2.5);
    EXPECT_EQ(ui::Aim("StreakKey").Candidates().size(), match.after);
    EXPECT_EQ(MyAccount().winSteak, match.after);
    EXPECT_EQ(Shows(Etc("WinStreakSaved")), match.saved);
    screen.Destroy();
  }
}

TEST_F(RewardScreenTest, AClaimedChestFliesToItsSlotOrOpensAtOnceWithoutOne) {
  for (const bool hasSlot : {true, false}) {
    SCOPED_TRACE(hasSlot);
    MyCollection().BoxInsert(kChest, 2);
    Ref<WinStreakKey> keys;
    // Held as a Ref because the change to the opening scene may take the screen along; the check
    // at the end of the round then finds it empty instead of using a node that is gone.
    const Ref<Node> screen = &Show([&](theme::Kit& ui) {
      keys = ui.Embed<WinStreakKey>();
      const Ref<GachaBoxData> first = ui.Embed<GachaBoxData>(1), second = ui.Embed<GachaBoxData>(2);
      // The chest lies in slot 2, so a list with the first slot alone gives it no place to fly to.
      keys->chestSlots = hasSlot ? std::vector{first, second} : std::vector{first};
    });
    // The answer to the claim is made by hand and given straight to its handler.
    Response<protocol::SC_WINSTREAK_REWARD> claimed{.result = SocketResultType::Success};
    claimed.reply.openSlot = 2;
    keys->OnWinSteak(claimed);

    // The coins hold the input until they have arrived; without them the chest goes to be opened at once.
    OrvaneSceneManager& scenes = OrvaneSceneManager::Instance();
    EXPECT_EQ(scenes.isChangingScene(), !hasSlot);
    if (hasSlot) EXPECT_FALSE(UIRoot::IsEventSystemEnable());
    Pass(3);
    EXPECT_EQ(scenes.currentSceneType(), SceneType::BoxOpen);
    EXPECT_TRUE(UIRoot::IsEventSystemEnable());
    // The chest has left the collection by now, so the opening scene's slot is to be found in
    // boxData instead.
    EXPECT_FALSE(MyCollection().FindBoxItemSlot(2));
    EXPECT_EQ(ClientData::Instance().boxData.slot, 2);
    if (screen) screen->Destroy();
  }
}

TEST_F(RewardScreenTest, TheResultFollowsTheModeAndTheServersVerdict) {
  using enum protocol::MatchResult;
  using Rewards = std::vector<protocol::REWARD_ITEM>;
  // Gold comes in two entries, which the result adds up: 40 and 10 read as 50.
  const Rewards twoPurses{{kGold, 40}, {kGems, 7}, {kGold, 10}};
  // The bonus gold stands beside the reward and is not added to it: the second case looks for 40
  // and 30, not 70.
  const protocol::MATCH_BONUS streak{
      .bonusType = protocol::MatchBonus::KeepWinStreak, .bonusValue = 1, .bonusGold = 30};
  struct Case {
    GameMode mode;
    std::optional<protocol::MatchResult> verdict;
    float score;
    Rewards rewards;
    protocol::MATCH_BONUS bonus;
    std::vector<std::string> shown, hidden;
  };
  const std::string streakMarker = Etc("ResultWinStreak");
  // The score loses its fraction, so 28.5 reads +28. A draw reads as a defeat, and so does a Pvp
  // match without a verdict, while a Wanted match without one reads as a victory.
  const Case cases[] = {
      {GameMode::Pvp, Win, 28.5f, twoPurses, {}, {"Victory", "+28", "50", "Event", "Details"}, {streakMarker}},
      {GameMode::Pvp, Win, 3, {{kGold, 40}}, streak, {"+3", "40", "30", streakMarker}, {"Event"}},
      {GameMode::AI, Lose, -12, twoPurses, {}, {"Defeat", "-12"}, {}},
      {GameMode::Pvp, Draw, 0, twoPurses, {}, {"Defeat"}, {}},
      {GameMode::Pvp, std::nullopt, 0, {}, {}, {"Defeat", "Rank points"}, {"Event"}},
      {GameMode::Training, Lose, -12, twoPurses, {}, {"Victory", "Details"}, {"Rank points"}},
      {GameMode::Wanted, std::nullopt, 0, {}, {}, {"Victory"}, {"Details"}},
  };
  // In training this flag decides the headline, so that case reads Victory although its verdict is
  // Lose.
  ClientData::Instance().trainingResult = true;
  for (const Case& match : cases) {
    SCOPED_TRACE(&match - cases);
    MainController::Instance().GameModeChange(match.mode);
    MyCollection().MatchResultData =
        !match.verdict ? nullptr
                       : std::make_shared<MatchResultData>(MatchResultData{.Result = *match.verdict,
                                                                           .BattleScore = match.score,
                                                                           .RewardItem = match.rewards,
                                                                           .MatchBonus = match.bonus});
    // The winning scene is asked for in every case, so a headline of Defeat has to come from the
    // mode and the verdict.
    OrvaneSceneManager::Instance().ChangeScene(SceneType::ResultWin);
    Pass(5);
    for (const std::string& text : match.shown) EXPECT_TRUE(Shows(text)) << text;
    for (const std::string& text : match.hidden) EXPECT_FALSE(Shows(text)) << text;
  }
}

TEST_F(RewardScreenTest, TheResultSaysWhyAMatchEndedWhenTheHitPointsDoNot) {
  MainController::Instance().GameModeChange(GameMode::Training);
  const std::string reason = "You let the time run out 3 turns in a row, so the match is lost.";
  // The round without a reason comes second, so a text left over from the first would be found.
  for (const std::string& said : {reason, std::string()}) {
    ClientData::Instance().resultReason = said;
    OrvaneSceneManager::Instance().ChangeScene(SceneType::ResultLose);
    Pass(2);
    EXPECT_EQ(Shows(reason), !said.empty());
  }
}

TEST_F(RewardScreenTest, TheWornBadgeShowsOnlyAfterAMatchThatTheServerSettles) {
  constexpr int32_t kWorn = 1002;
  protocol::SC_NFT_INFO wallet;
  wallet.linkedWallet = true;
  wallet.maxPlayCount = 5;
  wallet.nftInfos = {{.token_id = kWorn, .remain_durable = 40, .max_durable = 50, .play_games = 1, .grade = "R"}};
  UserData().UserWallet.ApplyProtocol(wallet);
  UserData().UserWallet.EquipTokenID = kWorn;
  const std::string token = "#" + std::to_string(kWorn);
  for (const auto& [mode, shows] :
       {std::pair{GameMode::Pvp, true}, {GameMode::Training, false}, {GameMode::Wanted, false}}) {
    SCOPED_TRACE(static_cast<int>(mode));
    MainController::Instance().GameModeChange(mode);
    // The result is a win in all three modes, so the mode alone decides whether the badge shows.
    MyCollection().MatchResultData =
        std::make_shared<MatchResultData>(MatchResultData{.Result = protocol::MatchResult::Win});
    OrvaneSceneManager::Instance().ChangeScene(SceneType::ResultWin);
    Pass(5);
    EXPECT_EQ(Shows(token), shows);
  }
  UserData().UserWallet.EquipTokenID = 0;
  // Back to the mode that did show the badge, with the last win still in place, so its absence now
  // comes from the token id of 0.
  MainController::Instance().GameModeChange(GameMode::Pvp);
  OrvaneSceneManager::Instance().ChangeScene(SceneType::ResultWin);
  Pass(5);
  EXPECT_FALSE(Shows("EquipNFT")) << "no badge worn, no widget";
}

}  // namespace
}  // namespace orvane::lobby
