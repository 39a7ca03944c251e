/*
 * Puts up the whole HUD around one seat of a bare rules match and calls its panels directly. The
 * fixture binds the blue player's panel to that seat; the tests then send events or change the
 * seat, let frames pass and read what the widgets hold or what the player can see. Many of them
 * count callbacks, to show that a request is answered once and not again by a timer or a newer
 * request.
 */
#include <gtest/gtest.h>

#include "client/dialogs/dialog_manager.h"
#include "client/theme/texts.h"
#include "match/hud/cards/display_dice_list_to_select_ui.h"
#include "match/hud/cards/hand_changes.h"
#include "match/hud/game_player_ui_card_event.h"
#include "match/hud/game_player_ui_event.h"
#include "match/hud/in_game_ui.h"
#include "match/hud/inform/inform_ui.h"
#include "match/hud/panels/game_player_info_2d.h"
#include "match/support/art_fixture.h"
#include "rules/events/status_effect_result.h"
#include "rules/player/player.h"
#include "rules/support/test_match.h"

namespace orvane::match {
namespace {

/// The whole HUD, with its own panel showing a seat of the bare rules.
class HudPanelTest : public test::ArtTest {
 protected:
  HudPanelTest() {
    panel.ShowSeat("Ann", 0, seat);
    StepFrames();
  }

  // Makes a damage effect event without running the rules. The owner is a seat number: the panel
  // under test takes events for 1 and ignores those for 2.
  static rules::ProcessStatusEffectPtr Poison(rules::ProcessStatusEffect::ProcessType type, uint32_t owner, int stack) {
    auto process = std::make_shared<rules::ProcessStatusEffect>();
    process->tableData = Tables().statusEffectTable().FindEffectDataWithJob(tables::StatusJob::Damage);
    process->processType = type;
    process->ownerNumber = owner;
    process->remainStackValue = stack;
    return process;
  }

  // Members are initialised in this order and the later references reach through the earlier ones,
  // so the order must stay.
  test::TestMatch table{{.seat1 = {.heroID = 10100002, .heroLevel = 10, .fortID = test::kPlainFort}}};
  rules::Player& seat = table.p1();
  InGameUi& hud = *Instantiate<InGameUi>(InGameUi::kPath, UIRoot::DefaultPanel());
  GamePlayerInfo2D& panel = *hud.PlayerUi->BluePlayerInfo2D;
  GamePlayerInfoBuffUi& buffs = *panel.buffUi;
  SkillDescriptionUi& window = *hud.EventUi->skillDescriptionUi;
};

TEST_F(HudPanelTest, StatusIconFollowsItsOwnersEffect) {
  using enum rules::ProcessStatusEffect::ProcessType;
  // The first event belongs to the other seat and the second modifies an effect that was never
  // activated here, so neither may create an icon.
  buffs.ModifyStatusEffectIconInfo(Poison(Activate, 2, 3));
  buffs.ModifyStatusEffectIconInfo(Poison(Modified, 1, 3));
  EXPECT_EQ(buffs.GetActiveBuffCount(), 0);

  buffs.ModifyStatusEffectIconInfo(Poison(Activate, 1, 3));
  // Apply sets the count of the existing entry, from 3 to 2, and adds no second one.
  buffs.ModifyStatusEffectIconInfo(Poison(Apply, 1, 2));
  ASSERT_EQ(buffs.GetActiveBuffCount(), 1);
  EXPECT_EQ(buffs.entries()[0].stackCount, 2);

  StepSeconds(0.5);
  const std::string description = buffs.entries()[0].iconDesc;
  EXPECT_EQ(description.find('<'), std::string::npos);
  player.Press(player.PointOn("Buffs"));
  EXPECT_TRUE(player.Shows(description));
  player.Release();
  EXPECT_FALSE(player.Shows(description));

  buffs.ModifyStatusEffectIconInfo(Poison(Deactivate, 1, 0));
  EXPECT_EQ(buffs.GetActiveBuffCount(), 0);
}

TEST_F(HudPanelTest, CardIconCountsTheCardsAndOutlastsPrison) {
  const rules::PlayerCardDataPtr toll = table.Give(seat, tables::CardAction::PirateToll);
  buffs.AddBuffIconForCard(toll);
  buffs.AddBuffIconForCard(toll);
  buffs.ModifyStatusEffectIconInfo(Poison(rules::ProcessStatusEffect::ProcessType::Activate, 1, 3));
  const auto slotsShown = [&] { return buffs.node()->FindAllBelow<GamePlayerInfoBuffSlotUi>().size(); };
  ASSERT_EQ(slotsShown(), 2u);
  // Poison is not among the kept types, so its entry goes, but its slot stays drawn until the next
  // icon is added. The jail icon then stands beside the card: two slots again, though not the same
  // two.
  buffs.RemoveBuffsExceptIconTypes({IconType::Jail, IconType::Etc, IconType::Card});
  EXPECT_EQ(slotsShown(), 2u) << "the caller redraws with the icon that it adds next";
  buffs.AddBuffIconCustom(IconType::Jail, IconDetailType::Jail, 0, 0, false);
  EXPECT_EQ(slotsShown(), 2u);
  buffs.RemoveBuffsByIconTypes({IconType::Jail});
  EXPECT_EQ(slotsShown(), 1u);
  buffs.RemoveBuffIconForCard(toll);
  ASSERT_EQ(buffs.GetActiveBuffCount(), 1);
  EXPECT_EQ(buffs.entries()[0].stackCount, 1);
  buffs.RemoveBuffIconForCard(toll);
  EXPECT_EQ(buffs.GetActiveBuffCount(), 0);
}

TEST_F(HudPanelTest, AChangeColoursItsNumberAndALossShakesItUnlessTheHeroHasFallen) {
  enum class Stat { Ap, Hp };
  struct Case {
    Stat stat;
    int hp, ap, change;
    std::optional<Color> color;
    bool shakes;
  };
  // The hp and ap columns hold the values after the change, so 37 with -3 is a fall from 40. At 0
  // hp such a loss gets neither colour nor shake.
  const Case cases[] = {
      {Stat::Ap, 40, 37, -3, theme::kOtherColor, true},
      {Stat::Ap, 0, 38, -3, std::nullopt, false},
      {Stat::Ap, 40, 39, 3, theme::kHealthColor, false},
      // The health bar slides while its number shakes.
      {Stat::Hp, 21, 39, -9, theme::kOtherColor, true},
      {Stat::Hp, 26, 39, 5, theme::kHealthColor, false},
  };
  for (const Case& change : cases) {
    SCOPED_TRACE(testing::Message() << change.ap << " " << change.hp);
    seat.HP.SetBase(change.hp);
    seat.AP.SetBase(change.ap);
    std::string shown = std::to_string(change.ap);
    if (change.stat == Stat::Hp) {
      panel.ShowHp(change.change, change.hp);
      shown = Format("{0} / {1}", change.hp, seat.HP.MaxValue());
    } else {
      panel.RefreshApWithChangedValue(change.change);
    }
    Node& number = *ui::Aim(shown).Candidates().at(0);
    const Vec3 rest = number.localPosition();
    bool shaken = false;
    // A shaking number can pass through its resting place, so ten frames are sampled and one
    // displaced frame is enough.
    for (int frame = 0; frame < 10; ++frame) {
      StepFrames();
      shaken = shaken || number.localPosition() != rest;
    }
    EXPECT_EQ(shaken, change.shakes);
    EXPECT_EQ(number.Get<ui::Label>()->color(), change.color.value_or(theme::kTextColor));
    EXPECT_EQ(number.localScale().x > 1, change.color.has_value());
    // Once the effect has run out everything must be back, or the next case could take its rest
    // position from a displaced label.
    StepSeconds(1.5);
    EXPECT_EQ(number.Get<ui::Label>()->color(), theme::kTextColor);
    EXPECT_EQ(number.localPosition(), rest);
    EXPECT_EQ(number.localScale().x, 1);
  }
}

TEST_F(HudPanelTest, ALevelUpIsAnsweredOnceByHandOrByTheClock) {
  std::vector<uint32_t> chosen;
  const auto ask = [&] {
    window.ShowLevelUp(seat, false, 5, false, {kNoOwner, [&](uint32_t slot) { chosen.push_back(slot); }});
    StepSeconds(0.5);
  };
  ask();
  player.Tap("Skills");
  player.Tap(ui::Aim("SkillChoice").Candidates().at(1));
  // Runs past the 5 seconds given to the window; a countdown that outlived the tap would add a
  // second answer.
  StepSeconds(6);
  EXPECT_EQ(chosen, std::vector<uint32_t>{2});

  while (seat.playerSkill.CanLevelupSkillSlot(1)) seat.AddOrLevelUpSkillWithSkillSlotNumber(1);
  // Slot 1 can rise no further by now, so two choices remain, and when the time runs out the
  // window itself answers with slot 2.
  ask();
  EXPECT_EQ(ui::Aim("SkillChoice").Candidates().size(), 2u);
  StepSeconds(6);
  EXPECT_EQ(chosen, (std::vector<uint32_t>{2, 2}));
  EXPECT_FALSE(window.activeSelf());
}

TEST_F(HudPanelTest, ACardOutOfTurnLeavesTheNextTurnItsTime) {
  panel.SetSliderDefaultTime(20);
  // A card played before the turn starts must not use up the turn's time: the slider still begins
  // at the full 20.
  panel.OnPlayerCard_UsePlayerCard(*table.Give(seat, tables::CardAction::NormalAttack)->tableData);
  panel.OnPlayerTurn(false);
  EXPECT_EQ(panel.timeSlider->currentRemainTime(), 20);

  panel.OnPlayerTurnEnd();
  seat.skipCount = 1;
  // With one skip on the seat, the same default of 20 gives only 10.
  panel.OnPlayerTurn(false);
  EXPECT_EQ(panel.timeSlider->currentRemainTime(), 10);
}

TEST_F(HudPanelTest, TheEndOfOneRollLeavesTheNextListStanding) {
  GameTipMessages& tips = *hud.EventUi->InfoUi->TipMessage;
  int wentOn = 0;
  int putAway = 0;
  tips.ShowMonsterBattleUi({5, 6}, false);
  tips.MonsterBattleResult(false, 2, Counting(wentOn), Counting(putAway));
  StepSeconds(0.5);
  // A new list opens while the first result is still finishing. That result must still call its
  // first callback, but it may not put away the list that now stands, so its second one stays
  // uncalled.
  tips.ShowMonsterBattleUi({1, 2}, false);
  StepSeconds(2);
  EXPECT_EQ(wentOn, 1);
  EXPECT_EQ(putAway, 0);
  EXPECT_TRUE(tips.monsterBattleUi->active());

  tips.MonsterBattleResult(true, 2, Counting(wentOn), Counting(putAway));
  StepSeconds(2);
  EXPECT_EQ(putAway, 1);
  EXPECT_FALSE(tips.monsterBattleUi->active());
}

TEST_F(HudPanelTest, WithoutAHudTheRelaysCompleteAtOnce) {
  const rules::PlayerCardDataList cards = {table.Give(seat, tables::CardAction::NormalAttack)};
  int ended = 0;
  // No frame is stepped in this test, so all three callbacks must run inside the calls themselves.
  GamePlayerUIEvent(nullptr, nullptr, nullptr).UIEventAttackToMonster(3, true, Counting(ended));
  GamePlayerUICardEvent relay(nullptr, nullptr);
  relay.UICardEventRemovePlayerCards({cards, Counting(ended)});
  relay.UICardEventChangeStatusPlayerCard({cards, CardStatus::Freezed, Counting(ended)});
  EXPECT_EQ(ended, 3);
}

TEST_F(HudPanelTest, SurrenderIsAskedOnceAndCanBeWithdrawn) {
  int surrendered = 0;
  hud.ShowExitDialog(Counting(surrendered));
  hud.ShowExitDialog(Counting(surrendered));
  StepSeconds(0.5);
  EXPECT_EQ(DialogManager::Instance().DialogShowCount(), 1);
  hud.CloseGameExitPopup();
  // Closing the dialog lets the question be asked anew. Three requests and one confirmation give a
  // count of 1, so the withdrawn request does not report.
  hud.ShowExitDialog(Counting(surrendered));
  StepSeconds(0.5);
  player.Tap(Etc("ButtonInfoConfirm"));
  EXPECT_EQ(surrendered, 1);
}

}  // namespace
}  // namespace orvane::match
