/*
 * Holds the rules that cards, magics and forts have in common: direct attacks, teleports, status
 * effects, dice results and shop deals. An attack first ends the attacker's expiring effects, then
 * gives the defender's protections a chance to stop it, and only then spends the attacker's suit
 * and strikes; moves caused by the blow come last. A deal is planned in full before the hand or
 * the purse is touched. Most functions change the players directly and answer a record of what
 * they did, with null where nothing could be done.
 */
#include "rules/effects/shared_rules.h"

#include <algorithm>

#include "core/lists.h"
#include "core/numbers.h"
#include "rules/board/map_data_file.h"
#include "rules/effects/effect_steps.h"
#include "rules/engine/base_skill_manager.h"
#include "rules/engine/game_data.h"
#include "rules/events/base_event_data.h"
#include "rules/events/behaviour_result.h"
#include "rules/events/card_use_data.h"
#include "rules/events/skill_conditions.h"
#include "rules/player/card_own_func.h"
#include "rules/player/player.h"
#include "tables/data_table.h"
#include "tables/match/magic_data_table.h"
#include "tables/match/tutorial_table.h"

namespace orvane::rules {
namespace {

using tables::CardAction;

// Answers whether the move took place; CheckSkillMoveDataList drops the ones that did not.
bool ProcessSkillMoveData(BehaviourResult& result, const SkillMoveData& move, IGameData& game) {
  if (!move.HasValidData() || !game.FindBlock(move.destBlockNumber())) return false;
  TeleportResult& teleport = *move.teleportResult;
  Player& target = *teleport.teleportPlayer;
  if (!target.IsAlive() || target.IsInPrison()) return false;

  // The outcome is written over the planned teleport in place, so whoever holds that pointer sees
  // the finished move. GenerateTeleportResult answers null for an unknown block, which is why the
  // block is looked up first.
  teleport = *GenerateTeleportResult(target, teleport.destBlockNum, false);
  result.CombineResult(teleport.mainBR);
  return true;
}

SkillConditionSrcList EndEffectsBeforeAttack(DirectAttackResult& attack, Player& attacker) {
  auto ended = std::make_shared<StatusEffectResult>();
  attacker.playerStatusEffectController.EventPreDirectAttack(*ended, attacker);
  // These effects end even if the attack is stopped afterwards. The list answered here goes on to
  // the blow as its conditions, and is empty when nothing ended.
  if (!ended->HasAnyProcessStatusEffect()) return {};
  attack.removedSEResultBeforeAttack = ended;
  return SkillConditionSrcList::Of<SkillSpecialCondSrcElem_RemovedStatusEffectBeforeDirectAttack>(ended);
}

bool CounterStrikesFirst(DirectAttackResult& attack, Player& attacker, Player& defender) {
  if (defender.IsInPrison()) return false;
  const CardUseDataPtr counter = defender.cardHand.UsePassiveCard(CardAction::CounterBeforeAttack);
  if (!counter || !counter->isUseSuccess()) return false;

  auto outcome = std::make_shared<CardUseDataSpecialArg_CounterBeforeAttack>();
  // The counter is a full direct attack with the roles swapped, so it passes through the same
  // checks and may be stopped in its turn. It is complete before the first attack is reported as
  // failed.
  outcome->directAttackResult = DirectAttackToPlayer(defender, &attacker, counter->tableData(), 1);
  counter->specialArg = outcome;
  attack.defenserCardUseDataBeforeAttack = counter;
  return true;
}

bool StealthHides(DirectAttackResult& attack, Player& defender) {
  auto applied = std::make_shared<StatusEffectResult>();
  // Every effect with this timing is applied and recorded, but only Stealth stops the attack;
  // others may show up in the result of an attack that goes on.
  defender.playerStatusEffectController.ApplyStatusEffects(tables::StatusTiming::OnBeforeAttacked, *applied);
  if (applied->HasAnyProcessStatusEffect()) attack.appliedSEResultBeforeAttack = applied;
  return applied->FindProcessStatusEffectWithJob(tables::StatusJob::Stealth) != nullptr;
}

bool FortGuards(DirectAttackResult& attack, Player& attacker, Player& defender) {
  // The event is kept in the result whatever its type; only the PoliceOffice type means that the
  // attack fails.
  attack.ownerHitBaseEventData = attacker.gameData().baseSkillManager().OnEventPlayerDirectHit(attacker, defender);
  return attack.ownerHitBaseEventData &&
         attack.ownerHitBaseEventData->eventType == BaseEventData::EventType::PoliceOffice_OwnerDirectHit;
}

// The order matters because the checks act as well as ask: the first one to succeed keeps the
// later ones from running. A counter card is therefore used before Stealth is even looked at.
DirectAttackResultType TryToStopAttack(DirectAttackResult& attack, Player& attacker, Player& defender) {
  if (CounterStrikesFirst(attack, attacker, defender)) return DirectAttackResultType::AttackFailedWithCard;
  if (StealthHides(attack, defender)) return DirectAttackResultType::AttackFailedWithStatusEffect;
  if (FortGuards(attack, attacker, defender)) return DirectAttackResultType::AttackFailedWithBaseSkill;
  return DirectAttackResultType::AttackSuccess;
}

/// Answers the damage that the suit had stored.
int SpendHeroSuit(DirectAttackResult& attack, Player& attacker) {
  const CardUseDataPtr use = attacker.cardHand.UsePassiveCard(attacker.cardHand.FindMaxDamageHeroSuitCard());
  // The use is recorded even when it failed or there was no card, and then adds no damage.
  attack.attackerCardUseDataBeforeAttack = use;
  if (!use || !use->isUseSuccess()) return 0;
  const auto function = As<PlayerCardOwnFunc_HeroSuit>(use->cardData->ownFunc);
  return function ? function->accDamageValue : 0;
}

bool CanReceiveStatusEffect(const Player* target) { return target && !IsJailedInEnemyFort(*target); }

/// What a deal comes to, worked out before anything changes hands.
struct DealPlan {
  PlayerCardDataList sold;
  std::vector<uint32_t> bought;
  // Positive when the player pays and negative when the player is paid.
  int netCost = 0;
};

DealPlan PlanDeal(const Player& player, std::span<const uint32_t> buyCardIDs, const PlayerCardDataList& sellCardDatas,
                  int discountPercent, DealCardSourceType source) {
  const int sellFactor = source == DealCardSourceType::BaseSkill ? 2 : 1;
  DealPlan plan;
  // This list stands for the hand as it will be after the sale. A card that is not in it, or is
  // offered a second time, is not found and so is not sold.
  PlayerCardDataList kept = player.cardHand.GenerateAllCardsList();
  for (const PlayerCardDataPtr& card : sellCardDatas) {
    if (!RemoveFirst(kept, card)) continue;
    plan.sold.push_back(card);
    plan.netCost -= sellFactor * card->tableData->sellPrice;
  }
  for (const uint32_t id : buyCardIDs) {
    // Room is counted after the sales: with a limit of 5 and a full hand, selling one card leaves
    // room for one purchase, and the next id ends the loop. An unknown id is passed over without
    // taking up room.
    if (Count(kept) + Count(plan.bought) >= player.cardHand.maxHandCardCount()) break;
    const tables::ActionCardData* card = player.gameData().Tables().actionCardDataTable().FindCard(id);
    if (!card) continue;
    plan.bought.push_back(id);
    plan.netCost += CalculateDiscountedCardPrice(card, discountPercent);
  }
  return plan;
}

}  // namespace

void SetToBasicBlock(uint32_t blockNumber, IGameData& game) {
  BlockInfo* block = game.FindBlock(blockNumber);
  // A block keeps its type if it is unknown, has no property, may not change or is Basic already.
  // Otherwise the new property has the same level as the old one.
  if (!block || !block->blockProp || !block->blockProp->typeChangable || block->Is(tables::BlockType::Basic)) return;
  block->RefreshBlockProp(game.GetBasicBlockProperty(block->blockProp->level), game);
}

TeleportResultPtr GenerateTeleportResult(Player& player, uint32_t destBlockNum, bool isPlayerTeleport) {
  if (!player.gameData().FindBlock(destBlockNum)) return nullptr;
  auto teleport = std::make_shared<TeleportResult>();
  teleport->teleportPlayer = &player;
  teleport->destBlockNum = destBlockNum;
  teleport->mainBR = player.BehaviourMoveTo(destBlockNum);
  // Effects that end on moving are removed after the move itself, and recorded apart from its
  // outcome.
  teleport->seResult = GenerateRemoveStatusEffectResultToMove(player);
  // Moves caused by a skill pass false, so they do not mark the player as having teleported.
  if (isPlayerTeleport) player.inBehaviourStatus.teleported = true;
  return teleport;
}

void RemoveStatusEffectToMove(Player& player, StatusEffectResult& result) {
  player.playerStatusEffectController.RemoveStatusEffects(tables::StatusEffectTable::SpecialFunction::RemoveIfMove,
                                                          result, CheckDestroyConditionType::CheckCondition,
                                                          {.escapeType = EscapeType::EscapeByMoveForce});
}

StatusEffectResultPtr GenerateRemoveStatusEffectResultToMove(Player& player) {
  auto result = std::make_shared<StatusEffectResult>();
  RemoveStatusEffectToMove(player, *result);
  return result;
}

void CheckSkillMoveDataList(BehaviourResult& result, IGameData& game) {
  if (!result.skillResult) return;
  // The loop runs over a copy because failed moves are erased from the real list on the way, which
  // would upset an iteration over it. What remains afterwards are the moves that happened.
  for (const SkillMoveDataPtr& move : SkillMoveDataList(result.skillResult->skillMoveDataList)) {
    if (!ProcessSkillMoveData(result, *move, game)) RemoveFirst(result.skillResult->skillMoveDataList, move);
  }
}

DirectAttackResultPtr DirectAttackToPlayer(Player& attacker, Player* defender, const tables::ActionCardData* card,
                                           float attackRate, std::string_view basicAttackEffectPath) {
  auto attack = std::make_shared<DirectAttackResult>();
  attack->attackPlayer = &attacker;
  if (!defender) {
    attack->attackResultType = DirectAttackResultType::AttackFailedWithUnknown;
    return attack;
  }

  const SkillConditionSrcList conditions = EndEffectsBeforeAttack(*attack, attacker);
  attack->attackResultType = TryToStopAttack(*attack, attacker, *defender);
  // A stopped attack returns before the suit is spent and before the directAttacked flag is set,
  // with no behaviourResult.
  if (attack->attackResultType != DirectAttackResultType::AttackSuccess) return attack;

  const int suitDamage = SpendHeroSuit(*attack, attacker);
  attack->defensePlayer = defender;
  attack->behaviourResult =
      attacker.BehaviourAttackToPlayer(*defender, card, attackRate, suitDamage, conditions, basicAttackEffectPath);
  attacker.inBehaviourStatus.directAttacked = true;
  // Moves that the blow caused are carried out only while both players are alive.
  if (attack->behaviourResult && attacker.IsAlive() && defender->IsAlive())
    CheckSkillMoveDataList(*attack->behaviourResult, attacker.gameData());
  return attack;
}

// The jail test is not made here but in ActivateStatusEffectFromCard, so a direct caller has to
// decide that for itself. Null means that the card's referenceID names no known effect.
StatusEffectResultPtr AddCardStatusEffect(const tables::ActionCardData& card, Player& caster, Player& target,
                                          const VariableData& values) {
  const auto* effect = target.gameData().Tables().statusEffectTable().FindEffectDataWithID(card.referenceID);
  if (!effect) return nullptr;
  auto result = std::make_shared<StatusEffectResult>();
  target.playerStatusEffectController.AddStatusEffect(caster, effect, StatusEffectSource::Card, card.id,
                                                      effect->FindPresetDataWithPresetID(card.presetID), values,
                                                      *result);
  return result;
}

VariableData StatusValuesOf(const tables::ActionCardData& card) {
  return VariableData::Create(card.statusApplyValue, card.statusApply2Value, card.statusStackValue);
}

StatusEffectResultPtr ActivateStatusEffectFromCard(const tables::ActionCardData& card, Player& user, Player* target) {
  if (!CanReceiveStatusEffect(target)) return nullptr;
  return AddCardStatusEffect(card, user, *target, StatusValuesOf(card));
}

StatusEffectResultPtr ActivateStatusEffectFromMagic(const tables::MagicData& magic, Player& user, Player* target) {
  // The tables are reached through the user because the target may still be null at this point.
  // Unlike a card, a magic names no preset and takes the effect's default.
  const auto* effect = user.gameData().Tables().statusEffectTable().FindEffectDataWithID(magic.statusEffectID);
  if (!effect || !CanReceiveStatusEffect(target)) return nullptr;
  auto result = std::make_shared<StatusEffectResult>();
  target->playerStatusEffectController.AddStatusEffect(
      user, effect, StatusEffectSource::Magic, magic.id, effect->defaultPresetData,
      VariableData::Create(magic.statusApplyValue, magic.statusStackValue), *result);
  return result;
}

UsePlayerCardDiceResultPtr CreateUsePlayerCardDiceResult(Player& player, const tables::ActionCardData& card) {
  const tables::TutorialFlow* script = player.gameData().curTutorialFlowData();
  auto result = std::make_shared<UsePlayerCardDiceResult>();
  // In a scripted tutorial turn the script's number stands, and the player's dice are not asked.
  result->baseDiceNumber = script ? script->turnUseDiceNumber : player.GetDiceNumber(card);
  return result;
}

int CalculateDiscountedCardPrice(const tables::ActionCardData* card, int discountPercent) {
  if (!card) return 0;
  if (discountPercent < 1) return card->price;
  // At 50 percent a price of 5 gives 2.5 and becomes 2, while 7 gives 3.5 and becomes 4, since
  // halves go to the even number. A price of 1 would round to 0 and is raised to 1.
  return std::max(1, RoundHalfEven(card->price * (1 + discountPercent * -0.01)));
}

ShopDealItemDataPtr BuyCardFromShop(Player& player, std::span<const uint32_t> buyCardIDs,
                                    const PlayerCardDataList& sellCardDatas, int discountPercent,
                                    DealCardSourceType source) {
  if (buyCardIDs.empty() && sellCardDatas.empty()) return nullptr;
  const DealPlan plan = PlanDeal(player, buyCardIDs, sellCardDatas, discountPercent, source);
  // The net cost is compared, so sales help to pay: with 3 coins, selling for 4 and buying for 6
  // costs 2 and goes through. A refusal here leaves the hand and the coins as they were.
  if (plan.netCost > player.Coin) return nullptr;

  auto deal = std::make_shared<ShopDealItemData>();
  deal->cardsToSell = plan.sold;
  // Sold cards leave first, because the plan counted their places as free for the bought ones.
  for (const PlayerCardDataPtr& card : plan.sold) player.cardHand.RemovePlayerCard(card);
  for (const uint32_t id : plan.bought) {
    if (PlayerCardDataPtr card = player.AddPlayerCard(id)) deal->cardsToBuy.push_back(std::move(card));
  }
  if (!deal->cardsToBuy.empty()) deal->bonusCardUseData = player.CheckAndAddBonusCard(deal->cardsToBuy);
  deal->addCoin = -plan.netCost;
  player.AddCoin(deal->addCoin);
  return deal;
}

}  // namespace orvane::rules
