/*
 * Turns a reward ID into actual gains. SumPrizeRows first adds up the hero's reward rows and
 * collects card IDs without touching the player's stats; PrizeRewardSet then adds the fort bonus,
 * applies the sums and puts the cards in hand. The PrizeRewardElement travels through both steps
 * and ends up holding the amounts, the cards that were really received and the results of the
 * follow-up effects.
 */
#include <algorithm>

#include "core/lists.h"
#include "rules/engine/game_data.h"
#include "rules/engine/match_options.h"
#include "rules/events/move_results.h"
#include "rules/player/player.h"
#include "tables/data_table.h"
#include "tables/events/wanted_event_table.h"
#include "tables/match/reward_set_data_table.h"
#include "tables/match/tutorial_table.h"

// The prizes of base camps, monsters, cards and skills.
namespace orvane::rules {
namespace {

std::vector<uint32_t> ScriptedPrizeCards(const tables::TutorialFlow& flow, RewardSituation situation) {
  if (situation == RewardSituation::MonsterBattleWin) return flow.listMonsterRewardCardIDs;
  if (situation == RewardSituation::ArriveBasecamp) return {flow.baseRewardCardID};
  return {};
}

// The cards leave their public piles even if the hand then has no room for them.
std::vector<uint32_t> TakePrizeCards(IGameData& game, const tables::RewardData& row, RewardSituation situation) {
  // While a tutorial flow is active its script decides the cards, and the public piles stay
  // untouched.
  if (const tables::TutorialFlow* flow = game.curTutorialFlowData()) return ScriptedPrizeCards(*flow, situation);
  std::vector<uint32_t> cardIDs;
  // The shorter of the two limits wins: a value of 3 with a list of 2 entries takes 2 cards. An
  // entry of unknown usage uses up its turn, so the row may give fewer.
  for (int i = 0; i < std::min(row.rewardValue, Count(row.rewardList)); ++i) {
    const auto pile = game.Tables().actionCardSetTable().GetUsageTypeByID(row.rewardList[i]);
    if (pile != tables::UsageType::Unknown) cardIDs.push_back(game.DequeuePublicCard(pile));
  }
  return cardIDs;
}

// Adds up the hero's rows into `prize` and answers the cards that go with them.
std::vector<uint32_t> SumPrizeRows(const Player& player, uint32_t rewardID, PrizeRewardElement& prize) {
  using RewardType = tables::RewardSetDataTable::RewardType;
  IGameData& game = player.gameData();
  // Stays null when the player has no wanted level or the match has no wanted data, and the rows'
  // own values then apply.
  const tables::AIInfo* wanted = player.accountOwnData.WantedModeLevel > 0 ? game.Options().wantedAIInfo : nullptr;
  std::vector<uint32_t> cardIDs;
  for (const tables::RewardData* row :
       game.Tables().rewardSetDataTable().GenerateRewardDatas(player.characterInfo->id, rewardID)) {
    switch (row->reward) {
      // In wanted mode the fixed amount replaces the value of each row, so two coin rows add it
      // twice. Levels and cards are not affected.
      case RewardType::AddCoin: prize.addCoinValue += wanted ? wanted->HeroaddCoin : row->rewardValue; break;
      case RewardType::AddHp: prize.addHPValue += wanted ? wanted->HeroaddHP : row->rewardValue; break;
      case RewardType::AddAp: prize.addAPValue += wanted ? wanted->HeroaddAP : row->rewardValue; break;
      case RewardType::Levelup: prize.addLevelValue += row->rewardValue; break;
      case RewardType::AddCard: AppendAll(cardIDs, TakePrizeCards(game, *row, prize.rewardSituation)); break;
    }
  }
  return cardIDs;
}

}  // namespace

PrizeRewardElementPtr Player::PrizeRewardSet(uint32_t rewardID, uint32_t usedCardID, RewardSituation situation,
                                             const tables::BaseUpgrade* fortBonus) {
  auto prize = std::make_shared<PrizeRewardElement>();
  prize->rewardSituation = situation;
  const std::vector<uint32_t> cardIDs = SumPrizeRows(*this, rewardID, *prize);
  // Added after the rows, so wanted mode does not replace the fort bonus.
  if (fortBonus) {
    prize->addHPValue += fortBonus->addHp;
    prize->addAPValue += fortBonus->addAp;
    prize->addCoinValue += fortBonus->addCoin;
  }

  // A sum of zero or less is not applied, and no healing result is then set.
  if (prize->addHPValue > 0) prize->addHPBehaviourResult = BehaviourHeal(prize->addHPValue);
  if (prize->addCoinValue > 0) AddCoin(prize->addCoinValue);
  if (prize->addAPValue > 0) AddAp(prize->addAPValue);
  if (prize->addLevelValue > 0) ++Level;

  // IDs of 0 and cards without room drop out here, so the list can be shorter than cardIDs.
  prize->addCardList = AddPlayerCards(cardIDs);
  // Only the first card received can earn a bonus card, however many came in.
  if (!prize->addCardList.empty()) prize->bonusCardUseData = CheckAndAddBonusCard({prize->addCardList.front()});
  const tables::ActionCardData* usedCard = m_gameData.Tables().actionCardDataTable().FindCard(usedCardID);
  // The used card comes back after the prize cards, which therefore get the free places in the
  // hand first.
  if (usedCard && usedCard->action == CardAction::HunterBlood) prize->returnCards = AddPlayerCard(usedCardID);

  prize->currentCoinValue = Coin;
  if (Player* enemy = GetEnemyPlayer())
    prize->cardOwnResultEnemyLevelUp = enemy->cardHand.OnOwnEvenyApplyEnemyLevelUp();
  return prize;
}

}  // namespace orvane::rules
