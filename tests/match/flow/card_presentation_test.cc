/*
 * Shows a card's successful use in a running match from answers that each test writes itself, and
 * checks what appears on screen and for how long. AnswerTo builds the answer, Present runs its
 * routine and calls back while it lasts, and Says and EffectsOn read the notice and the scene from
 * within that callback. What is visible for a moment has to be caught there and kept in a flag,
 * because it may be gone once Present returns. The choice of an effect by magic level is tested
 * apart, without a match.
 */
#include "match/flow/cards/card_presentation.h"

#include <gtest/gtest.h>

#include "client/effects/particle_player.h"
#include "client/theme/texts.h"
#include "core/lists.h"
#include "engine/scene/scene.h"
#include "match/avatar/avatar_fixture.h"
#include "match/hud/in_game_ui.h"
#include "match/hud/inform/notices.h"
#include "rules/events/card_attack_args.h"
#include "rules/events/card_board_args.h"
#include "rules/events/card_use_data.h"
#include "rules/player/player.h"
#include "tables/match/magic_data_table.h"

namespace orvane::match {
namespace {

using tables::CardAction;
using Answer = std::shared_ptr<rules::UsePlayerCardResponseEvent>;

// The action must have a row in the table, as the search result is dereferenced unchecked.
const tables::ActionCardData& RowOf(CardAction action) {
  return *FindIf(Tables().actionCardDataTable().records_ActionCardData,
                 [&](const auto& card) { return card.action == action; });
}

/// The local player's card, against the computer, with an answer that the test writes itself.
class CardPresentationTest : public test::AvatarTest {
 protected:
  // The card is made on the spot and put into no hand. The answer comes back open to change, so a
  // test can still add the behaviour results that its case needs.
  Answer AnswerTo(CardAction action, rules::PlayerActionCardSpecialArgPtr outcome = nullptr) const {
    const auto card =
        std::make_shared<rules::PlayerCardData>(0, 0, &RowOf(action), nullptr, rules::CardStatus::None, false);
    auto answer = std::make_shared<rules::UsePlayerCardResponseEvent>();
    answer->playerNumber = me().PlayerNumber();
    answer->targetPlayerNumber = computer().PlayerNumber();
    answer->cardUseData =
        std::make_shared<rules::CardUseData>(rules::CardUseStatus::Success, card, me().PlayerNumber());
    answer->specialArg = std::move(outcome);
    return answer;
  }

  /// The seconds until it ended, with `eachFrame` called in every frame before that.
  double Present(Answer answer, const std::function<void()>& eachFrame = [] {}) {
    // The routine runs on this object over many frames, so it has to outlive the wait below.
    CardPresentation presentation(me(), std::move(answer));
    const RoutineHandle run = game().StartRoutine(presentation.ShowSuccess());
    const protocol::Milliseconds start = world.now();
    EXPECT_TRUE(world.RunUntil(
        [&] {
          // Called ahead of the check, so it also sees the frame in which the routine is found to
          // have ended.
          eachFrame();
          return !run.running();
        },
        15));
    // Converted before the division to keep the fraction: 3050 milliseconds give 3.05, not 3.
    return static_cast<double>((world.now() - start).count()) / 1000;
  }

  // A label must match the whole text of the key, and a hidden notice does not count even if it
  // still holds the text.
  bool Says(std::string_view key) const {
    const GameMessageInformUi& message = *game().gameUi->EventUi->InfoUi->Message;
    const auto lines = message.node()->FindAllBelow<ui::Label>();
    return message.activeSelf() &&
           std::ranges::any_of(lines, [&](const ui::Label* line) { return line->text() == Etc(key); });
  }

  /// Effects made from that template that play nearer to this avatar than to the other.
  size_t EffectsOn(const GamePlayer& seat, std::string_view path) const {
    const Vec3 other = seat.GetEnemyPlayer()->node()->position();
    size_t count = 0;
    // Walks down from each root and stops at a match, so copies nested in a counted effect add
    // nothing. The comparison is strict: an effect midway between the seats belongs to neither.
    const std::function<void(const Node&)> visit = [&](const Node& node) {
      if (node.source() == FindTemplate(path)) {
        count += Distance(node.position(), seat.node()->position()) < Distance(node.position(), other);
        return;
      }
      for (const Node* child : node.children()) visit(*child);
    };
    for (const Node* root : App::Current().scene().roots()) visit(*root);
    return count;
  }
};

// The list splits at comma, semicolon and newline, so level 3 finds "Three". Level 4 gets nothing
// although a fourth name is there.
TEST(RandomMagicEffect, OnlyTheThreeLevelsHaveAnEffectOfTheirOwn) {
  tables::ActionCardData card{};
  card.action = CardAction::RandomMagic;
  card.firstEffectPrefab = "One,Two;Three\nFour";
  const auto effectAt = [&](uint32_t level) {
    tables::MagicData magic{};
    magic.level = level;
    return EffectOfRandomMagic(card, magic);
  };
  EXPECT_EQ(effectAt(1), "One");
  EXPECT_EQ(effectAt(3), "Three");
  EXPECT_EQ(effectAt(4), "");
  EXPECT_EQ(effectAt(0), "");
  // Two names are too few for three levels, so even level 1 gets nothing, though it has a name.
  card.firstEffectPrefab = "One,Two";
  EXPECT_EQ(effectAt(1), "");
  // This action takes the field whole, whatever the level.
  card.action = CardAction::RandomMagicWithLevel;
  EXPECT_EQ(effectAt(4), "One,Two");
}

TEST_F(CardPresentationTest, ReconstructionWithNoObjectsToClearSaysSoForThreeSecondsWhateverTheBlocks) {
  // The second outcome names changed blocks but has an empty list of removed objects, and must
  // look the same as no outcome.
  const std::vector<rules::PlayerActionCardSpecialArgPtr> outcomes = {
      nullptr,
      std::make_shared<rules::PlayerActionCardSpecialArg_Reconstruction>(
          me().player, computer().player, std::vector<uint32_t>{3, 4}, rules::BlockStuffRemoveResultList{}, 10)};
  for (const rules::PlayerActionCardSpecialArgPtr& outcome : outcomes) {
    SCOPED_TRACE(outcome ? "Blocks changed" : "No outcome");
    const int coins = me().PlayerInfo2D->CoinValue();
    // Both flags stay set once raised, so a coin count that changed and went back would still be
    // noticed.
    bool hasSaidSo = false;
    bool hasPaid = false;
    const double seconds = Present(AnswerTo(CardAction::Reconstruction, outcome), [&] {
      hasSaidSo = hasSaidSo || Says("InfoEnemyHasNoBlock");
      hasPaid = hasPaid || me().PlayerInfo2D->CoinValue() != coins;
    });
    EXPECT_TRUE(hasSaidSo);
    EXPECT_FALSE(hasPaid);
    EXPECT_NEAR(seconds, 3, 0.1);
  }
}

TEST_F(CardPresentationTest, WeaponBreakWithoutAnAttackShowsNoGainOfActionPoints) {
  const Answer answer =
      AnswerTo(CardAction::WeaponBreak, std::make_shared<rules::PlayerActionCardSpecialArg_WeaponBreakAttack>(
                                            me().player, computer().player, 4, nullptr));
  // With a behaviour result present, the null attack is what the case turns on.
  answer->behaviourResult = std::make_shared<rules::BehaviourResult>();
  const int ap = me().PlayerInfo2D->APValue();
  bool hasGained = false;
  const double seconds = Present(answer, [&] { hasGained = hasGained || me().PlayerInfo2D->APValue() != ap; });
  EXPECT_FALSE(hasGained);
  EXPECT_LT(seconds, 0.1);
}

TEST_F(CardPresentationTest, SuddenCheckLooksAtTheTargetWithoutWaitingForItsEffect) {
  const std::string& effect = RowOf(CardAction::SuddenCheck).firstEffectPrefab;
  ASSERT_FALSE(effect.empty());
  const auto search = std::make_shared<rules::PlayerActionCardSpecialArg_SuddenCheck>(
      me().player, computer().player, std::vector<const tables::ActionCardData*>{}, rules::PlayerCardDataList{},
      rules::PlayerCardDataList{}, 0, nullptr);
  // The checks are made at the second call alone. The notice is already up while the effect still
  // plays on the target, which shows that one does not wait for the other.
  int frame = 0;
  Present(AnswerTo(CardAction::SuddenCheck, search), [&] {
    if (++frame != 2) return;
    EXPECT_EQ(EffectsOn(computer(), effect), 1u);
    EXPECT_EQ(EffectsOn(me(), effect), 0u);
    EXPECT_TRUE(Says("InfoEnemyHasNoCards"));
  });
}

class NinjaCardTest : public CardPresentationTest {
 protected:
  // The constructor runs before SetUp, so the plan is ready by then. The old fort and deck are
  // read before the assignment replaces the whole seat.
  NinjaCardTest() {
    plan.local = {
        .heroID = Tables().characterInfoTable().FindPlayerCharacterInfo(GamePlayer::CareerDataType::Ninja)->id,
        .fortID = plan.local.fortID,
        .equipment = {},
        .deck = plan.local.deck};
  }
};

TEST_F(NinjaCardTest, AStarFromANinjaHitsAtTheFirstBlowAndEndsOnce) {
  const Answer answer = AnswerTo(CardAction::Shuriken);
  // The rules take the blow here, ahead of any presentation, so the shown HP has to catch up with
  // them by the end.
  answer->targetBehaviourResult =
      computer().player->BehaviourTakeCannotDefenseDamage(rules::SkillProcessTiming::Surrender, 5, false);
  EXPECT_TRUE(Presents([&](Action done) {
    auto presentation = std::make_shared<CardPresentation>(me(), answer);
    // The lambda captures nothing and takes both values as parameters, which are copied into the
    // coroutine's frame. Captures would die with the temporary lambda at the first suspension. The
    // shared pointer keeps the presentation alive until it has ended.
    game().StartRoutine([](std::shared_ptr<CardPresentation> shown, Action onEnd) -> Routine {
      co_await shown->ShowSuccess();
      onEnd();
    }(presentation, std::move(done)));
  }));
  EXPECT_EQ(ShownHP(computer()), computer().player->HP.Value());
}

}  // namespace
}  // namespace orvane::match
