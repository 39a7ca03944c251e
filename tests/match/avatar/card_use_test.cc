/*
 * Checks that using a card which something has stopped comes to an end even when the record of the
 * cause leads nowhere. A test case pairs a status with a faulty cause, the local avatar presents
 * that use, and the completion must come exactly once. Afterwards the hand on screen has to agree
 * with the hand in the rules, which proves that the spent card was taken away.
 */
#include "match/avatar/avatar_fixture.h"
#include "match/hud/cards/game_player_info_action_card_ui.h"
#include "match/hud/in_game_ui.h"
#include "rules/events/card_use_data.h"
#include "rules/events/skill_result.h"

namespace orvane::match {
namespace {

using rules::CardUseStatus;

// A seat number that stands for nobody in the match, so that looking it up finds no avatar.
constexpr uint32_t kNoSeat = 99;

class CardUse : public test::AvatarTest {
 protected:
  /// A use of a card freshly dealt to the local hand, which turned out so.
  rules::CardUseDataPtr UseOfDealtCard(CardUseStatus status, rules::CardUseInterferencePtr cause) {
    // Dealing puts the card into both hands, on screen and in the rules. The next step takes it
    // out of the rules alone, as if it had been spent there, so the screen is one card ahead until
    // the use has been presented.
    const rules::PlayerCardDataPtr card = Deal(tables::CardAction::AddHp);
    rules::PlayerActionCardHand& hand = me().player->cardHand;
    hand.RemovePlayerCard(card);

    auto use = std::make_shared<rules::CardUseData>(status, card, me().PlayerNumber());
    use->cardUseInterfereceData = std::move(cause);
    return use;
  }
};

// The cause is a function because some of the records need the seat of the other player, which is
// known only once the match is running. It also gives each case a fresh record.
struct StoppedCard {
  const char* name;
  CardUseStatus status;
  std::function<rules::CardUseInterferencePtr(uint32_t otherSeat)> cause;
};

TEST_F(CardUse, ACardStoppedByWhatCannotBeFoundFailsAndEndsOnce) {
  const std::vector<StoppedCard> cases{
      {"no record", CardUseStatus::InterfereWithSkill, [](uint32_t) { return nullptr; }},
      {"a skill of nobody", CardUseStatus::InterfereWithSkill,
       [](uint32_t) {
         auto cause = std::make_shared<rules::CardUseInterference_EnemySkill>(kNoSeat);
         // The record is complete in form, with a result and a step in it; it is just the caster
         // who cannot be found.
         cause->skillResult = std::make_shared<rules::SkillResult>();
         cause->skillResult->appliedSkillInfoList.push_back(
             rules::AppliedSkill::NewSkill(kNoSeat, 1, 0, rules::AppliedStateType::BasicAttack, nullptr, {}));
         return cause;
       }},
      {"a status effect that is gone", CardUseStatus::FailWithStatusEffect,
       [](uint32_t) { return std::make_shared<rules::CardUseInterference_StatusEffect>(0); }},
      {"a trick of nobody", CardUseStatus::InterfereWithTrickCard,
       [](uint32_t) { return std::make_shared<rules::CardUseInterference_Card_Trick>(kNoSeat); }},
      {"a trick without its card", CardUseStatus::InterfereWithTrickCard,
       [](uint32_t other) { return std::make_shared<rules::CardUseInterference_Card_Trick>(other); }},
      {"an illusion without its use", CardUseStatus::InterfereWithIllusionCard,
       [](uint32_t other) { return std::make_shared<rules::CardUseInterference_Card_Illusion>(other); }},
      // A record of another kind than its status says.
      {"a risk told as an illusion", CardUseStatus::InterfereWithIllusionCard,
       [](uint32_t other) { return std::make_shared<rules::CardUseInterference_Card_Risk>(other); }},
  };
  for (const StoppedCard& stopped : cases) {
    SCOPED_TRACE(stopped.name);
    const rules::CardUseDataPtr use = UseOfDealtCard(stopped.status, stopped.cause(computer().PlayerNumber()));
    // The completion is awaited for up to 15 seconds and then watched for a second call, so a use
    // that gets stuck on its cause fails here and does not hang the test.
    EXPECT_TRUE(Presents([&](Action done) {
      me().UsePlayerCard(use, 0, UseCardSituation::SelectedInTurnStart, AutoUseCardSituation::None, done);
    }));
    // The cases share one match, so a card left behind on screen by one of them would also upset
    // those that follow.
    std::vector<uint32_t> held;
    for (const auto& card : me().player->cardHand.GenerateAllCardsList()) held.push_back(card->id());
    EXPECT_TRUE(game().gameUi->ViewUi->HandOf(&me()).CheckCards(held)) << me().GetInGameCardLog();
  }
}

}  // namespace
}  // namespace orvane::match
