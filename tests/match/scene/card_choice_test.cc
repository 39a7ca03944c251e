/*
 * Checks when cards may be played and what happens around their choice. One test puts table rows
 * through the usability rule and asks the card hub by id, two let a monster battle run out of time
 * and look at the card id that is sent, and one hovers a die and counts what appears on the
 * blocks. The battle is started and timed by the fixture, so a test that needs another hand has to
 * change it before it calls SitOutABattle.
 */
#include "match/avatar/avatar_fixture.h"
#include "match/hud/cards/card_event.h"
#include "match/hud/cards/card_usability.h"
#include "match/hud/in_game_ui.h"
#include "tables/match/character_info_table.h"

namespace orvane::match {
namespace {

class CardChoiceTest : public test::AvatarTest {
 protected:
  CardEvent& hub() const { return *game().gameUi->cardHub(); }

  /// The card that is sent into a battle whose time runs out; nothing if the battle never ends.
  std::optional<uint32_t> SitOutABattle() {
    const auto* monster = FindIf(Tables().characterInfoTable().records_CharacterInfo,
                                 [](const tables::CharacterInfo& row) { return row.isMonster(); });
    me().BehaviourAttackToMonster(monster->id, false,
                                  {kNoOwner, [this](auto, uint32_t cardID, auto) { m_sentCard = cardID; }});
    const float limit = game().GetTimingData(IngameTime::INGAME_MONSTER_BATTLE_TIME);
    // Nothing may be sent in the first half of the limit, and the card then has to come within one
    // further limit. With a limit of 30 s, say, that is after 15 s and by 45 s.
    EXPECT_FALSE(world.RunUntil([&] { return m_sentCard.has_value(); }, limit / 2));
    EXPECT_TRUE(world.RunUntil([&] { return m_sentCard.has_value(); }, limit));
    return m_sentCard;
  }

  // Blocks may have children of their own, so only the difference between two counts tells
  // anything.
  int CountThingsOnBlocks() const {
    int count = 0;
    for (const GameBlock* block : game().mapLoader->gameBlockList()) count += block->node()->childCount();
    return count;
  }

 private:
  std::optional<uint32_t> m_sentCard;
};

TEST_F(CardChoiceTest, ACardThatWaitsForAMomentOfItsOwnSaysWhichFromTheHand) {
  using enum DisableUseCardReason;
  using tables::CardAction;
  using Situation = AutoUseCardSituation;
  const auto rowOf = [](CardAction action) {
    return FindIf(Tables().actionCardDataTable().records_ActionCardData,
                  [&](const tables::ActionCardData& card) { return card.action == action; });
  };
  // A shield is refused with its own hint while nothing calls for it and succeeds in the shield
  // situation. A matching situation does not help every card: HunterBlood still gets the hunter's
  // hint, and Envy still fails.
  const std::tuple<CardAction, Situation, DisableUseCardReason> cases[] = {
      {CardAction::Shield, Situation::None, InfoUseShieldCard},
      {CardAction::Shield, Situation::Shield, Success},
      {CardAction::ExitPrison, Situation::None, InfoUseKeyCard},
      {CardAction::Hunter, Situation::None, InfoUseHunterCard},
      {CardAction::HunterBlood, Situation::Hunter, InfoUseHunterCard},
      {CardAction::LuckyCard, Situation::None, InfoUseLuckyCard},
      {CardAction::AvoidPrison, Situation::None, InfoUseAvoidPrison},
      {CardAction::Revival, Situation::None, InfoUseRevival},
      {CardAction::Revival, Situation::Revival, Success},
      {CardAction::CounterJail, Situation::None, Failed},
      {CardAction::Envy, Situation::Envy, Failed},
      {CardAction::RollDice, Situation::None, Success},
  };
  for (const auto& [action, situation, reason] : cases) {
    EXPECT_EQ(IsAbleToUse(me(), rowOf(action), situation), reason) << EnumName(action);
  }
  EXPECT_EQ(IsAbleToUse(me(), nullptr), Failed);
  EXPECT_EQ(hub().CanUseCard(rowOf(CardAction::Shield)->id), InfoUseShieldCard);
  EXPECT_EQ(hub().CanUseCard(0), Failed);
}

// An empty optional compares less than any number, so a battle that never ends fails here just as
// card id 0 does.
TEST_F(CardChoiceTest, WhenTheTimeOfABattleRunsOutACardIsPlayed) { EXPECT_GT(SitOutABattle(), 0u); }

TEST_F(CardChoiceTest, WhenTheHandOffersNoCardTheBattleIsFoughtWithout) {
  hub().HandOf(&me()).PlayerCardsRemoved(me().player->cardHand.GenerateAllCardsList(), RemoveCardReason::None, {});
  EXPECT_EQ(SitOutABattle(), 0u);
}

TEST_F(CardChoiceTest, ADieMarksTheBlocksItReachesUnlessItIsThrownAtAMonster) {
  PlayerActionCardUi* die =
      FirstOrDefault(hub().HandOf(&me()).node()->FindAllBelow<PlayerActionCardUi>(), [](const auto* card) {
        return card->actionCardData() && card->actionCardData()->action == tables::CardAction::RollDice;
      });
  ASSERT_TRUE(die);
  const int unmarked = CountThingsOnBlocks();
  hub().onPointerEnterOnPlayerCard(true, die);
  EXPECT_EQ(CountThingsOnBlocks() - unmarked, Count(die->actionCardData()->listActionIntValues));

  // The count has to fall back to the exact starting number, so the marks of the first hover must
  // be gone and no new ones added.
  hub().EnablePlayerCardSelection(tables::DiceType::MonsterBattle, {});
  hub().onPointerEnterOnPlayerCard(true, die);
  EXPECT_EQ(CountThingsOnBlocks(), unmarked);
}

}  // namespace
}  // namespace orvane::match
