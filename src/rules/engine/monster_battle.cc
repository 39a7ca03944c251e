/*
 * Settles a fight between a player and the monster of a nest. FightMonster opens a record, Decide
 * turns the request's status and card into one outcome, and the switch then rewards the player,
 * lets the monster hit, or marks a rematch. The helpers write what happened into the same record,
 * which becomes the answer. The card is used before its action is judged, so its own effects have
 * already taken place by then.
 */
#include <optional>

#include "rules/board/map_data_file.h"
#include "rules/effects/hand_refills.h"
#include "rules/engine/processors.h"
#include "rules/events/behaviour_result.h"
#include "rules/events/block_effect_args.h"
#include "rules/events/card_use_data.h"
#include "rules/player/player.h"
#include "tables/data_table.h"

namespace orvane::rules {
namespace {

enum class BattleOutcome { Won, Lost, Rematch, FellByOwnCard };

using Battle = PlayerBlockEffectSpecialArg_Monster;

// The card rolls even in a tutorial, and the script's number then replaces the roll. The final
// number wins if it is among the faces set for this battle beforehand.
BattleOutcome RollAgainstMonster(Battle& battle, const tables::ActionCardData& card, RuleManager& game) {
  battle.diceNumber = card.GetDiceNumber(game);
  if (const tables::TutorialFlow* script = game.curTutorialFlowData()) battle.diceNumber = script->monsterUseDiceNumber;
  const bool isWinningFace =
      game.playerAttackDiceNumber().diceNumbers()->HasDiceNumber(battle.diceNumber, /*acceptNegativeNumber=*/true);
  return isWinningFace ? BattleOutcome::Won : BattleOutcome::Lost;
}

// Dice cards are judged by their roll, hunter cards win outright, and cards that change the hand
// lead to a rematch. Any other card loses the fight, although it has been used.
BattleOutcome PlayAgainstMonster(Battle& battle, const PlayerCardData& played, Player& player, RuleManager& game) {
  const tables::ActionCardData& card = *played.tableData;
  if (RollsDice(card.action)) return RollAgainstMonster(battle, card, game);
  switch (card.action) {
    case tables::CardAction::Hunter:
    case tables::CardAction::HunterBlood: return BattleOutcome::Won;
    case tables::CardAction::DropCards:
      battle.addCardsUsingSpecialCard = player.ShuffleAllCards(played);
      return BattleOutcome::Rematch;
    case tables::CardAction::GenDice:
      battle.addCardsUsingSpecialCard = AddForwardDiceCards(player, card.GetMultipleValue(0));
      return BattleOutcome::Rematch;
    case tables::CardAction::GenDiceReverse:
      battle.addCardsUsingSpecialCard = AddBackwardDiceCards(player, player.cardHand.GetLeftCardSlotCount());
      return BattleOutcome::Rematch;
    case tables::CardAction::GenDiceSpecified:
      battle.addCardsUsingSpecialCard = AddListedCards(player, card.listActionIntValues);
      // An empty list adds no cards, so there is nothing to fight again with and the fight is
      // lost.
      return card.listActionIntValues.empty() ? BattleOutcome::Lost : BattleOutcome::Rematch;
    default: return BattleOutcome::Lost;
  }
}

BattleOutcome Decide(Battle& battle, const BlockEffectRequestEvent& request, Player& player, RuleManager& game) {
  const MonsterBattleStatus status = request.monsterBattleStatus;
  if (status == MonsterBattleStatus::AlwaysWinWithSkill || status == MonsterBattleStatus::AlwaysWinWithCard)
    return BattleOutcome::Won;
  // Any status other than the two wins and UseCard is a loss, and no card is touched.
  if (status != MonsterBattleStatus::UseCard) return BattleOutcome::Lost;

  if (const auto* card = game.Tables().actionCardDataTable().FindCard(request.playerCardID)) {
    battle.cardUseData =
        player.cardHand.UsePlayerCard(*card, CardUsingTiming::MonsterAttack, request.playerCardUniqueNumber);
    // Using a card can kill its user. This is tested before the success of the use, so that a
    // fallen player gets neither the reward nor the monster's hit.
    if (!player.IsAlive()) return BattleOutcome::FellByOwnCard;
  }
  // No card was used, because the id is unknown or the hand gave nothing back. The record then
  // says AlwaysLose instead of UseCard. A card that was used without success also loses, but keeps
  // the status of the request.
  if (!battle.cardUseData) battle.monsterBattleStatus = MonsterBattleStatus::AlwaysLose;
  if (!battle.cardUseData || !battle.cardUseData->isUseSuccess()) return BattleOutcome::Lost;
  return PlayAgainstMonster(battle, *battle.cardUseData->cardData, player, game);
}

void TakeMonsterHit(Battle& battle, Player& player, RuleManager& game) {
  const auto* specific = game.mapData().mapInfo->FindMapSpecificDataWithID(battle.monsterInfo->id);
  // Must be read before the hit, since the test for blocked damage below compares against it.
  const int hpBefore = player.HP.Value();
  battle.playerHitBR = player.BehaviourFailedAttackToMonster(*battle.monsterInfo,
                                                             specific ? std::optional(specific->value) : std::nullopt);

  Player* enemy = player.GetEnemyPlayer();
  // The enemy reacts only to damage that got through and left the player alive.
  if (!enemy || player.IsDamageBlocked(hpBefore, battle.playerHitBR) || !player.IsAlive()) return;
  battle.enemyAfterFailedBR = enemy->BehaviourEnemyDamagedByMonster();
  if (battle.enemyAfterFailedBR) battle.failedSEResult = battle.enemyAfterFailedBR->statusEffectResult;
}

// Finds a card with which the turn player could go on to hunt another monster. It is put in the
// answer as an offer and is not used here. The card must be usable now, and the board must have a
// monster block to go to.
PlayerCardDataPtr FindChainHuntCard(Player& player, RuleManager& game) {
  if (&player != game.currentPlayer()) return nullptr;
  const PlayerCardDataPtr card = player.cardHand.FindOwnPlayerCardWithType(tables::CardAction::HunterChainHunt);
  if (!card || !player.cardHand.CanUsePlayerCard(card)) return nullptr;
  return game.mapData().FindNearestMonsterBlock(player, /*priorityFront=*/true) ? card : nullptr;
}

}  // namespace

PlayerBlockEffectSpecialArgPtr FightMonster(const BlockEffectRequestEvent& request, Player& player, BlockInfo& nest,
                                            RuleManager& game) {
  auto battle = std::make_shared<Battle>(&player);
  battle->monsterBlockInfo = &nest;
  battle->monsterInfo = game.FindMonster(nest.blockMonsterId);
  battle->monsterBattleStatus = request.monsterBattleStatus;
  // A nest without a known monster gives no fight and a null answer, before any card is spent.
  if (!battle->monsterInfo) return nullptr;

  switch (Decide(*battle, request, player, game)) {
    // Returns at once, so a player killed by their own card is not offered a chain hunt. The other
    // three outcomes all reach that search.
    case BattleOutcome::FellByOwnCard: return battle;
    case BattleOutcome::Won:
      battle->isMonsterBattleWin = true;
      battle->playerAfterSuccessedBR = player.BehaviourSuccessedAttackToMonster(*battle->monsterInfo);
      break;
    case BattleOutcome::Lost: TakeMonsterHit(*battle, player, game); break;
    case BattleOutcome::Rematch: battle->isRematchMonster = true; break;
  }
  battle->cardDataAfterAttackMonster = FindChainHuntCard(player, game);
  return battle;
}

}  // namespace orvane::rules
