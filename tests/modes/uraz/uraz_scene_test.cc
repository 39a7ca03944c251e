#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "client/account/user_data_manager.h"
#include "client/app/main_controller.h"
#include "client/app/scene_manager.h"
#include "client/assets/client_tables.h"
#include "client/net/peer/game_message_sender.h"
#include "client/net/rooms/matching_starter.h"
#include "client/support/world_fixture.h"
#include "client/theme/texts.h"
#include "client/toolbox/play_speed_changer.h"
#include "engine/render/picture.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/driver.h"
#include "match/board/game_block_monster.h"
#include "match/hud/cards/selected_player_card_ui.h"
#include "match/hud/widgets/time_slider.h"
#include "match/templates.h"
#include "modes/jack/ui/didezov_uraz_card_ui.h"
#include "modes/jack/ui/jack_action_card_ui.h"
#include "modes/jack/vadoruv_player.h"
#include "modes/support/seat_falls.h"
#include "modes/uraz/didezov_uraz_manager.h"
#include "modes/uraz/didezov_uraz_scene.h"
#include "modes/uraz/event_mode_loader.h"
#include "modes/uraz/ui/didezov_uraz_ui.h"
#include "modes/uraz/uraz_templates.h"
#include "sim/world/label_crossings.h"
#include "tables/data_table.h"
#include "tables/events/event_mode_table.h"

namespace orvane::modes {
namespace {

using namespace std::chrono_literals;

/// The lobby, which this layer's tests stand in for with an empty scene.
class LobbySceneStandIn final : public GameScene {
 private:
  void OnSceneEnabled(const Entry& /*entry*/) override {}
};

void RegisterLobbyStandIn() {
  AddTemplate("Test/Lobby", [](Node& root) { root.Add<LobbySceneStandIn>(); });
  RegisterScene({.sceneType = SceneType::Lobby, .sceneObjPath = "Test/Lobby"});
}

DidezovUrazManager* Manager() { return Scene::Current().Find<DidezovUrazManager>(Search::kAll); }

/// A person alone, whom the match server gives three computer seats at once.
class UrazSceneTest : public test::WorldTest {
 protected:
  UrazSceneTest()
      : WorldTest({.server = {.switches = {.botWait = 1s}}, .setUpClient = [] {
                     match::RegisterMatch();
                     RegisterUraz();
                     RegisterLobbyStandIn();
                   }}) {}

  /// The person plays the first die of the hand as soon as the step is open.
  void PlayFirstDice() {
    DidezovUrazManager* mode = Manager();
    const VadOruvPlayer* local = mode ? mode->LocalSeat() : nullptr;
    if (!local || !mode->isStateCardPlay || local->isSendCardJack || m_sentAt == mode->behaviourCount) return;
    m_sentAt = mode->behaviourCount;
    int32_t unique = 0;
    const uint32_t die = mode->GetFirstDiceCard(mode->myJackIndex, unique);
    GameMessageSender::SelectCard(mode->localPlayerNumber, mode->behaviourCount, die, unique, SelectCardState::Normal);
  }

  /// Logs the person in and has the match server seat it with computer players; the scene's set-up is then done. The
  /// game's speed is the one that the person's last board match left.
  DidezovUrazManager& Enter(bool isBossJack, float playSpeed = 1) {
    person = &world.LogIn();
    const bool isInLobby = world.RunUntil([] {
      const OrvaneSceneManager& scenes = OrvaneSceneManager::Instance();
      return scenes.currentSceneType() == SceneType::Lobby && !scenes.isChangingScene();
    });
    if (!isInLobby) throw std::runtime_error("no lobby");
    PlaySpeedChanger::Set(playSpeed);
    MatchingStarter::Instance().RequestPVEModeSolo(MyCollection().SavedMobjackSkinId(), {}, false);
    // As a guild party that has entered as a boss jack.
    UserData().userEvent.IsBossJackPlay = isBossJack;
    if (!world.RunUntil([] { return Manager() && Manager()->isStartedGameInit; }, 120)) {
      throw std::runtime_error("The match never started");
    }
    return *Manager();
  }

  /// The monster freezes cards, which hurt as they are used.
  static void GiveFrostbite(DidezovUrazManager& mode) {
    for (const tables::MobjackMonsterSkill& skill : Tables().eventModeTable()->records_MobjackMonsterSkill) {
      if (skill.monsterSkillType == tables::EventModeTable::MonsterSkillType::Frostbite)
        mode.vadoruvMonsterSkill = &skill;
    }
  }

  static void FreezeHand(VadOruvPlayer& seat) {
    int32_t unique = 0;
    while (seat.CardCtrl->Freeze(unique) != 0) {
    }
  }

  static int32_t FrozenInHand(const VadOruvPlayer& seat) {
    return static_cast<int32_t>(std::ranges::count_if(
        seat.CardCtrl->HandCardPile(), [](const JackCardControl::CardData& card) { return card.isFreeze; }));
  }

  static constexpr int32_t kUrazSeatHp = 90;

  sim::Client* person = nullptr;
  int32_t m_sentAt = -1;
};

/// The cards of the hand as the rules hold them and as the widgets show them, each sorted.
std::pair<std::vector<std::string>, std::vector<std::string>> HandsOf(DidezovUrazManager& mode) {
  std::vector<std::string> held;
  std::vector<std::string> shown;
  for (const JackCardControl::CardData& card : mode.LocalSeat()->CardCtrl->HandCardPile()) {
    held.push_back(fmt::format("{}#{}", card.cardId, card.uniqueNumber));
  }
  mode.cardUI.Get()->FindCard([&](const JackCardView& card) {
    if (card.cardData()) shown.push_back(fmt::format("{}#{}", card.cardData()->id, card.UniqueNumber()));
    return false;
  });
  std::ranges::sort(held);
  std::ranges::sort(shown);
  return {held, shown};
}

// The dice chaos changes the hand's dice at once in the rules, and on the widgets a few seconds later. A choice made
// for the player meanwhile, by its timer or by a substitute, takes a die of the new hand; the widget of that die must
// leave the hand as the card leaves the rules, or the hand shows a card that the rules refuse from then on.
TEST_F(UrazSceneTest, AChoiceMadeWhileTheDiceChaosShowsLeavesTheHandAsTheRulesHoldIt) {
  DidezovUrazManager& mode = Enter(false);
  sim::Client& ann = *person;
  tables::MobjackMonsterSkill chaos;
  for (const tables::MobjackMonsterSkill& skill : Tables().eventModeTable()->records_MobjackMonsterSkill) {
    if (skill.monsterSkillType == tables::EventModeTable::MonsterSkillType::DiceChaos) chaos = skill;
  }
  // Every turn a chaos turn, for every seat.
  chaos.cool = 1;
  chaos.chance = 100;
  mode.vadoruvMonsterSkill = &chaos;
  ASSERT_TRUE(world.RunUntil([&] { return mode.isStateCardPlay; }, 60));
  ann.Do([&] { PlayFirstDice(); });
  ASSERT_TRUE(world.RunUntil([&] { return mode.isStateCardPlay && mode.behaviourCount == 2; }, 60));
  ASSERT_TRUE(mode.LocalSeat()->IsDiceChaos);
  {
    const auto in = ann.Enter();
    const auto* hand = Scene::Current().Find<DidezovUrazCardUI>(Search::kAll);
    ASSERT_TRUE(hand);
    EXPECT_FALSE(hand->EnableUseInput()) << "the old dice take no tap";
    ASSERT_TRUE(world.RunUntil([&] { return hand->isCardTextShown(); }, 5));
    EXPECT_EQ(hand->cardTextShown(), Etc(chaos.skillTitle)) << "the hand says why";
    EXPECT_FALSE(hand->EnableUseInput());
  }
  // Played live, and then as a device catches up after its relay came back, without presentation.
  for (const bool isCatchUp : {false, true}) {
    if (isCatchUp) {
      ASSERT_TRUE(world.RunUntil([&] { return mode.isStateCardPlay && mode.behaviourCount == 3; }, 60));
      mode.disconnectedBehaviourCount = mode.behaviourCount;
    }
    int32_t unique = 0;
    const uint32_t die = mode.GetFirstDiceCard(mode.myJackIndex, unique);
    ann.Do([&] {
      GameMessageSender::SelectCard(mode.localPlayerNumber, mode.behaviourCount, die, unique,
                                    SelectCardState::TimeOver);
    });
    ASSERT_TRUE(world.RunUntil([&] { return mode.LocalSeat()->isSendCardJack; }, 10));
    world.Run(5);
    const auto [held, shown] = HandsOf(mode);
    EXPECT_EQ(shown, held) << (isCatchUp ? "caught up" : "live");
  }
}

TEST_F(UrazSceneTest, AMatchAloneIsBuiltFromTheRoomAndPlayedToItsResult) {
  const int32_t tickets = 3;
  DidezovUrazManager& mode = Enter(false);
  sim::Client& ann = *person;
  ASSERT_EQ(mode.Seats().size(), 4u);
  EXPECT_TRUE(mode.LocalSeat()->isMine);
  EXPECT_EQ(mode.LocalSeat()->jackPlayerIdx, 3) << "the person sits last";
  for (const VadOruvPlayer* seat : mode.Seats()) {
    EXPECT_GT(seat->HP, 0);
    EXPECT_GT(seat->AP, 0);
    EXPECT_EQ(seat->isAI, seat != mode.LocalSeat());
  }
  ASSERT_TRUE(mode.monster);
  const auto* loader = Scene::Current().Find<DidezovUrazLoader>(Search::kAll);
  ASSERT_TRUE(loader);
  EXPECT_EQ(mode.monster->node()->parent(), loader->monsterSlotTm.Get());
  EXPECT_GT(mode.MonsterEffectiveHP(), 0);
  EXPECT_EQ(Scene::Current().Find<DidezovUrazScene>(Search::kAll)->CheckEscapeScene(), true)
      << "the back key does nothing in the match";

  // No text of the HUD lies on another, on a picture not its own, or half under a panel, from the first round to the
  // result: not the notice on the dice played beside the cards, nor a name under the result's panel.
  sim::LabelCrossings crossings;
  world.onStep.Add(kNoOwner, [&] { ann.Do([&] { PlayFirstDice(); }); });
  crossings.Watch(world, ann);
  ASSERT_TRUE(world.RunUntil(
      [] {
        return Manager() && Manager()->isShowResult &&
               Manager()->netResultState == VadoruvManagerBase::NetworkResultState::APPLY_RESULT;
      },
      1200));
  world.Run(6);
  EXPECT_GT(crossings.framesLooked(), 0);
  for (const auto& [kind, where] : crossings.firstSeen()) ADD_FAILURE() << kind << " at " << where;
  EXPECT_EQ(MyAccount().eventModeTicketCount, tickets - 1) << "the ticket is spent once";
  const auto& result = MyCollection().didezovUrazResultData;
  ASSERT_TRUE(result);
  EXPECT_EQ(result->rewardCount > 0, Manager()->isVictoryDefeat);
  const int32_t monsterHp = Manager()->isDeathMonster ? 0 : Manager()->MonsterEffectiveHP();
  EXPECT_TRUE(ui::Driver::Shows("HP " + std::to_string(monsterHp))) << "the HUD follows the blows that land";

  Manager()->OnEndResultChangeScene();
  ASSERT_TRUE(world.RunUntil([] { return OrvaneSceneManager::Instance().currentSceneType() == SceneType::Lobby; }));
  EXPECT_FALSE(Manager()) << "the match is gone with its scene";
}

// The notice stands under the target number, clear of the cards that the seats play and of the dice beside them.
TEST_F(UrazSceneTest, TheNoticeStandsClearOfThePlayedCardsAndTheirDice) {
  DidezovUrazManager& mode = Enter(false);
  const auto in = person->Enter();
  ASSERT_TRUE(world.RunUntil([&] { return mode.isStateCardPlay; }, 120));
  const auto onScreen = [](const Node& node) {
    const ui::Box& box = *node.Get<ui::Box>();
    const Vec2 a = ui::LocalToScreen(node, box.rect().min());
    const Vec2 b = ui::LocalToScreen(node, box.rect().max());
    return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
  };
  constexpr float kDieHalf = 20;
  Scene::Current().Find<DidezovUrazUI>(Search::kAll)->ShowMessageByKey("DidezovUrazTimeLimitWarningText", 2, false);
  for (const VadOruvPlayer* seat : mode.Seats()) seat->vadoruvPlayerInfo3D->SelectedPlayerCardUI()->SetActive(true);
  world.Run(0.5);
  const std::vector<Node*> notices = ui::Aim(Etc("DidezovUrazTimeLimitWarningText")).Candidates();
  ASSERT_FALSE(notices.empty());
  const Rect notice = onScreen(*notices.front());
  for (const VadOruvPlayer* seat : mode.Seats()) {
    const match::SelectedPlayerCardUi& played = *seat->vadoruvPlayerInfo3D->SelectedPlayerCardUI();
    const Vec2 die = ui::LocalToScreen(*played.dicePivot());
    EXPECT_FALSE(notice.Overlaps(onScreen(*played.selectedCardObj))) << "seat " << seat->jackPlayerIdx;
    EXPECT_FALSE(notice.Overlaps(Rect{die.x - kDieHalf, die.y - kDieHalf, 2 * kDieHalf, 2 * kDieHalf}))
        << "seat " << seat->jackPlayerIdx;
  }
}

// A fall is shown after its hit, later on a slower device. What the rules give the fallen seat meanwhile, such as the
// monster's confusion at the next turn's start, must not be taken back when the fall is shown, or the devices differ.
TEST_F(UrazSceneTest, AStatusGivenToAFallenSeatBeforeItsFallIsShownStays) {
  DidezovUrazManager& mode = Enter(false);
  ASSERT_TRUE(world.RunUntil([&] { return mode.isStateCardPlay; }, 60));
  VadOruvPlayer& fallen = *mode.Seats().front();
  const auto confusion = ToUnderlying(DidezovUrazManager::MonsterSkillType::Confusion);
  mode.HandleDamagePlayer(fallen, fallen.HP, false);
  ASSERT_TRUE(fallen.isDeath);
  ASSERT_TRUE(mode.IsSeatPresenting(fallen.jackPlayerIdx)) << "the fall is still to be shown";
  fallen.AddStatusBuff(confusion, 1, nullptr, 0, false, {});
  ASSERT_TRUE(world.RunUntil([&] { return !mode.IsSeatPresenting(fallen.jackPlayerIdx); }, 10));
  EXPECT_TRUE(fallen.HasBuff(confusion));
}

// Alone with the computer's seats, nobody else waits: the clock stops while the person holds a card to read it.
TEST_F(UrazSceneTest, ThePersonAloneReadsAHeldCardOnTheClockOfNobody) {
  DidezovUrazManager& mode = Enter(false);
  const auto timer = [] {
    return Scene::Current().Find<DidezovUrazUI>(Search::kAll)->timeSlider().currentRemainTime();
  };
  const auto* hand = Scene::Current().Find<DidezovUrazCardUI>(Search::kAll);
  ASSERT_TRUE(world.RunUntil(
      [&] { return mode.isStateCardPlay && hand->isUpCard() && timer() > 0 && !hand->CardsInRow().empty(); }, 60));
  const auto in = person->Enter();
  const float before = timer();
  person->hand().Press(ui::Driver::PointOn(hand->CardsInRow().front()));
  world.Run(5);
  EXPECT_LT(before - timer(), 0.5f) << "until its description comes up, the press counts";
  person->hand().Release();
  world.Run(1);
  EXPECT_NEAR(before - timer(), 1.4f, 0.2f);
}

// Nothing in the match shows or changes the game's speed: its turn's clock counts seconds as they pass, whatever speed
// the person chose in a board match, and that speed is the person's again in the lobby.
TEST_F(UrazSceneTest, TheTurnsClockCountsTheSecondsThatPassWhateverSpeedABoardMatchLeft) {
  DidezovUrazManager& mode = Enter(false, 2);
  const auto timer = [] {
    return Scene::Current().Find<DidezovUrazUI>(Search::kAll)->timeSlider().currentRemainTime();
  };
  ASSERT_TRUE(world.RunUntil([&] { return mode.isStateCardPlay && timer() > 4; }, 60));
  const float before = timer();
  world.Run(3);
  EXPECT_NEAR(before - timer(), 3, 0.1f);

  mode.OnEndResultChangeScene();
  ASSERT_TRUE(world.RunUntil([] { return OrvaneSceneManager::Instance().currentSceneType() == SceneType::Lobby; }));
  EXPECT_EQ(AppClock().timeScale, 2);
}

// The relay's connection breaks while the person thinks, and the person then lets the time run out. The match must
// count itself connected again once the relay has the seat back, and its timer must end the step as before.
TEST_F(UrazSceneTest, APersonWhoseRelayBreaksIsBackInTheStepAndItsTimerEndsIt) {
  DidezovUrazManager& mode = Enter(false);
  ASSERT_TRUE(world.RunUntil([&] { return mode.isStateCardPlay; }, 60));
  const int32_t step = mode.behaviourCount;
  world.Run(2);
  person->link().Cut(world.server().relayAddress());
  ASSERT_TRUE(world.RunUntil([&] { return !mode.isConnectedRelay; }, 5));
  EXPECT_TRUE(world.RunUntil([&] { return mode.isConnectedRelay; }, 30)) << "the relay's notice of the return";
  EXPECT_TRUE(world.RunUntil([&] { return mode.behaviourCount > step; }, 60)) << "the timer ran on";
  EXPECT_EQ(mode.timeOverCount, 1);
}

// The boss is no monster of the board, whose monsters go by their level; it stands in the arena all the same.
TEST_F(UrazSceneTest, AGuildPartysBossIsBuiltAndShownInTheArena) {
  DidezovUrazManager& mode = Enter(true);
  const tables::MobjackMonster* boss = nullptr;
  for (const tables::MobjackMonster& row : Tables().eventModeTable()->records_MobjackMonster) {
    if (row.matchInfo == 1 && !boss) boss = &row;
  }
  ASSERT_TRUE(boss);
  EXPECT_EQ(mode.mapTableId, boss->tableId);
  ASSERT_TRUE(mode.monster);
  world.RunUntil([&] { return mode.monster->node()->active(); }, 30);
  const Picture* body = mode.monster->node()->FindBelow<Picture>();
  ASSERT_TRUE(body);
  EXPECT_TRUE(body->sprite);
  EXPECT_TRUE(mode.monster->node()->active()) << "shown once the heroes have come";
}

// A hero that has fallen keeps playing its dice, and a card that the frost froze still hurts as it is used: the hero
// lies on under it, and falls once each time it dies (a teammate's potion may bring it back in between).
TEST_F(UrazSceneTest, AFallenHeroHurtByItsFrozenCardsLiesOnAndFallsOncePerDeath) {
  DidezovUrazManager& mode = Enter(false);
  sim::Client& ann = *person;
  test::SeatFalls falls;
  bool wasLying = false;
  int32_t deaths = 0;
  int32_t frozenHeld = 0;
  int32_t frozenPlayedLying = 0;
  world.onStep.Add(kNoOwner, [&] {
    ann.Do([&] {
      GiveFrostbite(mode);
      PlayFirstDice();
      VadOruvPlayer& seat = *mode.Seat(0);
      if (!seat.isDeath) seat.SetHP(1);
      FreezeHand(seat);
      const int32_t frozen = FrozenInHand(seat);
      if (wasLying && frozen < frozenHeld) frozenPlayedLying += frozenHeld - frozen;
      if (!wasLying && seat.isDeath) ++deaths;
      frozenHeld = frozen;
      wasLying = seat.isDeath;
    });
    falls.Look(mode.Seats());
  });
  ASSERT_TRUE(world.RunUntil(
      [&] { return mode.isShowResult || (frozenPlayedLying >= 2 && wasLying && !mode.IsSeatPresenting(0)); }, 600));
  ASSERT_GE(frozenPlayedLying, 2) << "the fallen hero played no frozen card";
  EXPECT_EQ(falls.Falls(0), deaths);
  EXPECT_EQ(falls.FlinchesLying(0), 0);
  EXPECT_TRUE(falls.IsLying(0));
}

// A potion played while a hero that the frost felled is still falling brings it back: it rises once its fall has
// been shown, and does not lie down again alive.
TEST_F(UrazSceneTest, AHeroHealedWhileItFallsRisesAfterItsFall) {
  constexpr uint32_t kPotion = 30301008;
  DidezovUrazManager& mode = Enter(false);
  sim::Client& ann = *person;
  test::SeatFalls falls;
  bool isHealed = false;
  bool wasFalling = false;
  int32_t armedTurn = -1;
  world.onStep.Add(kNoOwner, [&] {
    ann.Do([&] {
      GiveFrostbite(mode);
      VadOruvPlayer& seat = *mode.Seat(0);
      if (!isHealed && !seat.isDeath) {
        // The computer's frozen card, played as its turn opens, leaves it nothing; the rest of the turn it has enough
        // for the monster's hit.
        if (armedTurn != mode.turnCount) seat.SetHP(mode.vadoruvMonsterSkill->value);
        armedTurn = mode.turnCount;
        if (mode.isStateCardPlay) seat.SetHP(kUrazSeatHp);
        FreezeHand(seat);
      }
      if (!mode.isStateCardPlay) return;
      if (!isHealed && seat.isDeath) {
        isHealed = true;
        wasFalling = mode.IsSeatPresenting(0);
        int32_t unique = 0;
        mode.LocalSeat()->CardCtrl->AddHandCard(kPotion, unique);
        GameMessageSender::SelectCard(mode.localPlayerNumber, mode.behaviourCount, kPotion, unique,
                                      SelectCardState::Normal);
        return;
      }
      if (isHealed && !seat.isDeath) PlayFirstDice();
    });
    falls.Look(mode.Seats());
  });
  ASSERT_TRUE(world.RunUntil([&] { return isHealed && !mode.Seat(0)->isDeath && !mode.IsSeatPresenting(0); }, 600));
  world.Run(1);
  ASSERT_TRUE(wasFalling) << "the potion came after the fall";
  const VadOruvPlayer& seat = *mode.Seat(0);
  EXPECT_EQ(seat.HP, 1);
  EXPECT_EQ(falls.Falls(0), 1) << "its fall was not shown";
  EXPECT_FALSE(falls.IsLying(0)) << "it lies alive";
  EXPECT_NE(seat.vadoruvPlayerInfo3D->NameColor(), VadOruvPlayer::kGrayName) << "its name is grey alive";
}

}  // namespace
}  // namespace orvane::modes
