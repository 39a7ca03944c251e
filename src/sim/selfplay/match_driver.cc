/*
 * Plays a match to its end by sending the rules one request after another and letting m_choices
 * decide wherever a player has a choice. A turn runs from its opening information through a card
 * or a skip to action done, turn end and finish. Moves that an answer forces on a player wait in
 * m_arrivals until SettleArrivals plays them, and playing one can queue more. Since an answer can
 * end the match, the code asks IsOver again before it goes on with further steps.
 */
#include "sim/selfplay/match_driver.h"

#include "rules/board/map_data_file.h"
#include "rules/effects/forts/base_skill_element.h"
#include "rules/effects/hand_refills.h"
#include "rules/engine/choices.h"
#include "rules/events/behaviour_result.h"
#include "rules/events/block_effect_args.h"
#include "rules/events/card_stat_args.h"
#include "rules/events/card_use_data.h"
#include "rules/events/magic_args.h"
#include "rules/events/record_lists.h"
#include "rules/events/skill_args.h"
#include "rules/player/player.h"
#include "tables/const_data_table.h"
#include "tables/data_table.h"
#include "tables/match/magic_data_table.h"

namespace orvane::selfplay {

using namespace rules;
using tables::CardAction;

namespace {

constexpr int kTimeOverPercent = 1;
constexpr int kBailPercent = 50;

}  // namespace

// Returns the winner's number, or 0 when the match takes too long. The count is checked before a
// turn is played: with maxTurns at 100, turn 100 is still played, and the match is given up once
// the count reads 101.
uint32_t MatchDriver::Play(uint32_t maxTurns) {
  Ask(SelectFirstTurnRequestEvent());
  while (m_game.state() == RuleState::Playing) {
    if (m_game.currentTurnCount() > maxTurns) return 0;
    PlayTurn();
  }
  return Ask(From<GameResultRequestEvent>(TurnPlayer()))->winPlayerNumber;
}

void MatchDriver::PlayTurn() {
  m_arrivals.clear();
  const auto turn = Ask(From<TurnInfoRequestEvent>(TurnPlayer()));
  // The skip reason is kept for the whole turn, because the action-done and turn-end requests both
  // have to repeat it. If the opening answer already ended the match, no card is chosen, and only
  // the finish request is still sent.
  const TurnSkipType skip = IsOver() ? TurnSkipType::NoSkip : Act(*turn);
  SettleArrivals();
  if (!IsOver()) FinishAction(skip);
  SettleArrivals();
  if (!IsOver()) EndTurn(skip);
  SettleArrivals();
  Ask(From<TurnFinishRequestEvent>(TurnPlayer()));
}

TurnSkipType MatchDriver::Act(const TurnInfoResponseEvent& turn) {
  // This card goes before every choice: it plays itself, even when the turn allows no card, and
  // the turn does not count as skipped.
  if (turn.playerInvSwordCardData) {
    PlayCard(*turn.playerInvSwordCardData, /*playsItself=*/true);
    return TurnSkipType::NoSkip;
  }
  if (!turn.canUseCard) return TurnSkipType::CannotUseCard;
  // The chances are drawn one after the other. One turn in 100 runs out of time, and bail is tried
  // in half of the remaining turns that offer it, so about 49.5 percent of those turns (0.99 times
  // 0.5) use it.
  if (m_choices.Chance(kTimeOverPercent)) return TurnSkipType::TimeOver;
  if (turn.bailState == BailState::BailAvailable && m_choices.Chance(kBailPercent)) {
    Ask(From<EscapePrisonWithBailRequestEvent>(TurnPlayer()));
    return TurnSkipType::NoSkip;
  }
  const PlayerCardDataPtr card = m_choices.OneOf(UsableCards(TurnPlayer(), TurnTimingOf(TurnPlayer())));
  // canUseCard and UsableCards have to agree. An empty choice means that they do not, and the
  // match is stopped here instead of going on with a null card.
  if (!card) throw RuleViolation("the turn offers a card, and none is usable");
  PlayCard(*card, /*playsItself=*/false);
  return TurnSkipType::NoSkip;
}

void MatchDriver::FinishAction(TurnSkipType skip) {
  auto request = From<ActionDoneRequestEvent>(TurnPlayer());
  request.turnSkipType = skip;
  const auto done = Ask(request);
  // The follow-up attack can force moves as well. Its arrivals are queued before those of the
  // behaviour results below.
  if (done->contAttackCardUseData) {
    if (const auto again = As<CardUseDataSpecialArg_ContinuousAttack>(done->contAttackCardUseData->specialArg))
      Enqueue(ArrivalsAfterAttack(again->directAttackResult));
  }
  for (const auto& skills : {done->myBehaviorDoneBR, done->enemyBehaviourDoneBR, done->myActionDoneBR})
    Enqueue(ArrivalsAfterSkills(skills));
}

void MatchDriver::EndTurn(TurnSkipType skip) {
  auto request = From<TurnEndRequestEvent>(TurnPlayer());
  request.turnSkipType = skip;
  const auto end = Ask(request);
  for (const auto& skills :
       {end->behaviourResult, end->enemyBehaviourResult, end->behaviourResultAfterSE, end->enemyBehaviourResultAfterSE,
        end->behaviourResultPost, end->enemyBehaviourResultPost}) {
    Enqueue(ArrivalsAfterSkills(skills));
  }
}

void MatchDriver::PlayCard(const PlayerCardData& card, bool playsItself) {
  const CardAction action = card.tableData->action;
  auto request = From<UsePlayerCardRequestEvent>(TurnPlayer());
  request.cardID = card.id();
  request.cardUniqueNumber = card.uniqueNumber;
  request.targetPlayerNumber = CardTargetNumber(action, TurnPlayer());
  // A card that plays itself is aimed at the enemy, whatever CardTargetNumber said, and the
  // argument tells the rules that this was no choice of the player.
  if (playsItself) {
    request.targetPlayerNumber = TurnPlayer().GetEnemyPlayer()->PlayerNumber;
    request.requestArg = std::make_shared<UsePlayerCardRequestArg>(UsePlayerCardRequestArg::UseType::AutoUse_InvSword);
  }

  const auto played = Ask(request);
  // A failed card or a finished match leaves nothing to follow up. A dice card goes on in Roll,
  // which handles its own arrival. For the other cards the arrivals are queued only if
  // ChooseForCard returns true, so a teleport that did not happen brings nobody to a block.
  if (!played->cardUseData->isUseSuccess() || IsOver()) return;
  if (RollsDice(action)) return Roll(*played);
  if (ChooseForCard(*played)) Enqueue(ArrivalsAfterCard(*played, m_game));
}

bool MatchDriver::ChooseForCard(const UsePlayerCardResponseEvent& played) {
  const tables::ActionCardData& card = *played.cardUseData->tableData();
  Player& user = TurnPlayer();
  // The drawn magic decides what follows, so it is handled before the card's own action is looked
  // at.
  if (const auto drawn = As<PlayerActionCardSpecialArg_RandomMagic>(played.specialArg)) {
    CastFromCard(drawn->magicID);
    return true;
  }
  switch (card.action) {
    case CardAction::Shop: ShopWithCard(DealCardSourceType::Card); return true;
    case CardAction::HighShop: ShopWithCard(DealCardSourceType::CardHigh); return true;
    case CardAction::LevelUp: ClaimPrize(user, played.rewardID, RewardSituation::MagicCard); return true;
    case CardAction::SkillUp: RaiseAnySkill(); return true;
    case CardAction::SwordmanLevelup:
      for (const uint32_t slot : user.playerSkill.GetSkillSlotNumbersToLevelup()) RaiseSkill(slot);
      return true;
    // Here the enemy is the one who is moved. The teleports below move the user, and the default
    // case returns true at once for cards that need no block chosen after use.
    case CardAction::ElfinStorm: return TeleportByCard(card, *user.GetEnemyPlayer(), /*isOwnTeleport=*/false);
    case CardAction::CharityTrip: return played.specialArg && TeleportByCard(card, user, /*isOwnTeleport=*/true);
    default: return !ChoosesBlockAfterUse(card.action) || TeleportByCard(card, user, /*isOwnTeleport=*/true);
  }
}

void MatchDriver::ShopWithCard(DealCardSourceType source) {
  const BaseSkillApplyArg deal = VisitDealer(TurnPlayer(), source);
  auto request = From<BuyCardFromShopCardRequestEvent>(TurnPlayer());
  request.buyCardIDs = deal.buyCardIDs;
  request.sellCardDatas = deal.sellCardDatas;
  Ask(request);
}

// Fills in the magic's target for a card's request or a block's, which share these fields. With an
// unknown magic or no target, only the magic's ID is set; a block is chosen only for a magic that
// asks for one.
template <class Request>
void MatchDriver::AimMagic(Request& request, uint32_t magicID, const Player& caster) {
  request.magicID = magicID;
  const tables::MagicData* magic = m_game.Tables().magicDataTable().FindMagic(magicID);
  const Player* target = magic ? MagicTarget(*magic, m_game) : nullptr;
  if (!target) return;
  request.targetPlayerNumber = target->PlayerNumber;
  if (ChoosesBlock(*magic)) request.targetBlockNumber = m_choices.OneOf(BlockChoicesForMagic(*magic, caster, *target));
}

void MatchDriver::CastFromCard(uint32_t magicID) {
  auto request = From<MagicFromCardRequestEvent>(TurnPlayer());
  AimMagic(request, magicID, TurnPlayer());
  const MagicSpecialArgPtr outcome = Ask(request)->magicSpecialArg;
  FollowMagic(outcome);
  Enqueue(ArrivalsAfterMagic(outcome));
}

void MatchDriver::FollowMagic(const MagicSpecialArgPtr& outcome) {
  const auto gift = As<MagicSpecialArg_Realization>(outcome);
  // A reward ID of 0 means that there is no gift. The prize goes to the player named in the
  // outcome, who need not be the caster.
  if (gift && gift->rewardID != 0)
    ClaimPrize(*m_game.FindPlayer(gift->targetPlayerNumber), gift->rewardID, RewardSituation::MagicCard);
}

bool MatchDriver::TeleportByCard(const tables::ActionCardData& card, Player& moved, bool isOwnTeleport) {
  auto request = From<MoveBlockFromCardRequestEvent>(moved);
  request.targetBlockNumber = m_choices.OneOf(BlockChoicesForCard(card, moved));
  request.usedCardID = card.id;
  request.isTeleportPlayer = isOwnTeleport;
  // A block number of 0 means that there was none to choose, so no request is sent. The result is
  // true only when the rules confirm the teleport.
  return request.targetBlockNumber != 0 && Ask(request)->teleportResult;
}

void MatchDriver::Roll(const UsePlayerCardResponseEvent& played) {
  auto request = From<RollDiceRequestEvent>(TurnPlayer());
  request.cardUseData = played.cardUseData;
  request.diceNumber = played.diceResult->baseDiceNumber;
  const auto roll = Ask(request);
  // A training teleport takes the place of the walk: the player arrives directly at the new block,
  // or stays put if the teleport is refused. A roll of 0 steps without one causes no arrival.
  if (const CardOwnFuncApplyResultPtr training = FindTrainingTeleport(*roll)) {
    const tables::ActionCardData& card = *training->applyArg->playerCardData->tableData;
    if (TeleportByCard(card, TurnPlayer(), /*isOwnTeleport=*/false)) Arrive({roll->playerNumber});
  } else if (roll->totalMoveCount != 0 && !IsOver()) {
    Walk(*roll);
  }
}

void MatchDriver::Walk(const RollDiceResponseEvent& roll) {
  auto start = From<BeforeMoveRequestEvent>(TurnPlayer());
  start.diceNumber = roll.diceNumber;
  start.totalMoveCount = roll.totalMoveCount;
  // Each leg's answer determines the next request. With two legs, the first is asked for after the
  // start, the fort is visited if that leg is flagged, then LegAfter asks for the second, and
  // Arrive gets the summary. The fort comes between the legs because its prize or skill can end
  // the match, after which no further leg may be asked for.
  for (auto leg = Ask(FirstLegOf(*Ask(start)));; leg = Ask(LegAfter(*leg))) {
    if (leg->isProcessBaseRewardAndSkill) VisitOwnFort(tables::FortCondition::PassBase);
    if (IsOver()) return;
    if (!HasAnotherLeg(*leg)) return Arrive({leg->playerNumber}, SummaryOfMove(*leg));
  }
}

void MatchDriver::SettleArrivals() {
  while (!m_arrivals.empty() && !IsOver()) {
    // The entry is copied and removed before it is played, since pop_front destroys it and Arrive
    // can add to the same queue.
    const Arrival arrival = m_arrivals.front();
    m_arrivals.pop_front();
    Arrive(arrival);
  }
}

void MatchDriver::Arrive(const Arrival& arrival, RollDiceMoveDoneElementPtr diceMove) {
  MoveDoneRequestEvent request;
  request.playerNumber = arrival.playerNumber;
  request.forceMoveType = arrival.forceMoveType;
  request.prevStateOption = arrival.prevStateOption;
  request.rollDiceMoveDoneElem = std::move(diceMove);
  const auto done = Ask(request);
  if (IsOver()) return;
  // VisitOwnFort claims a prize and uses the fort, so the order of the operands matters: it may
  // run only on a homecoming that is rewarded. If the fort pulled a player, the block is not used
  // for this arrival.
  const bool didPull = IsRewardedHomecoming(*done) && VisitOwnFort(tables::FortCondition::ArriveBase);
  if (!didPull && !IsOver()) UseBlock(arrival);
}

// Claims the prize for passing or reaching the own fort, then lets the fort act. The result is
// true only when an arrival set off BreezyBastion, whose target has then been queued for a forced
// move.
bool MatchDriver::VisitOwnFort(tables::FortCondition condition) {
  using tables::ConstEnumType;
  Player& owner = TurnPlayer();
  const bool arrives = condition == tables::FortCondition::ArriveBase;
  const uint32_t rewardID = m_game.Tables().constDataTable().FindConstValueToUint(
      arrives ? ConstEnumType::REWARD_ID_ARRIVE_BASECAMP : ConstEnumType::REWARD_ID_PASS_BASECAMP);
  ClaimPrize(owner, rewardID, arrives ? RewardSituation::ArriveBasecamp : RewardSituation::PassBasecamp);
  // The prize's own consequences may have ended the match, and the fort acts only while its owner
  // stands on it, when passing as well as when arriving.
  if (IsOver() || owner.BlockNumber != owner.BasecampBlockId) return false;

  auto request = From<BaseSkillApplyRequestEvent>(owner);
  request.conditionType = condition;
  const BaseSkillElement& fort = owner.playerBaseSkill.element();
  // A fort with a shop sells on arrival only. The deal is struck before the request goes out,
  // because the request has to carry it.
  if (const auto shop = fort.ShopTerms(); shop && arrives) {
    const auto source = fort.jobType() == tables::FortJob::Shop ? DealCardSourceType::BaseSkill
                                                                : DealCardSourceType::BaseSkillDiceFactory;
    request.applyArg =
        std::make_shared<BaseSkillApplyArg>(VisitDealer(owner, source, shop->numCardSlots, shop->discountPercent));
  }
  const auto applied = Ask(request);
  if (!arrives || !applied || applied->applyJob() != tables::FortJob::BreezyBastion) return false;
  Enqueue({{applied->targetPlayerNumber, ForceMoveType::ForceMoveBySkill}});
  return true;
}

void MatchDriver::UseBlock(const Arrival& arrival) {
  Player& player = *m_game.FindPlayer(arrival.playerNumber);
  auto request = From<BlockEffectRequestEvent>(player);
  request.forceMoveType = arrival.forceMoveType;
  request.prevStateOption = arrival.prevStateOption;
  ChooseForBlock(request, player);

  const auto effect = Ask(request);
  // The capture's arrivals are worked out from the game before the follow-ups below send more
  // requests and change it. The block's other arrivals are queued last.
  Enqueue(ArrivalsAfterCapture(*effect, m_game));
  if (const auto circle = As<PlayerBlockEffectSpecialArg_Magic>(effect->specialArg))
    FollowMagic(circle->magicSpecialArg);
  if (const auto battle = As<PlayerBlockEffectSpecialArg_Monster>(effect->specialArg)) FollowBattle(*battle, player);
  Enqueue(ArrivalsAfterBlock(*effect));
}

void MatchDriver::ChooseForBlock(BlockEffectRequestEvent& request, Player& player) {
  const BlockInfo& block = *m_game.FindBlock(player.BlockNumber);
  if (block.Is(tables::BlockType::Attack)) {
    request.targetPlayerNumber = player.GetEnemyPlayer()->PlayerNumber;
  } else if (block.Is(tables::BlockType::MagicCircle)) {
    // The turn player asks for the magic, but it is aimed from the view of the player on the
    // block, who can be the other one after a forced move.
    AimMagic(request, Ask(From<SelectMagicIDRequestEvent>(TurnPlayer()))->magicID, player);
  } else if (block.Is(tables::BlockType::MonsterNest)) {
    ChooseForMonster(request, player);
  } else if (block.Is(tables::BlockType::Dealer)) {
    const BaseSkillApplyArg deal = VisitDealer(player, DealCardSourceType::BlockEffect);
    request.dealerBuyCardIDs = deal.buyCardIDs;
    request.dealerSellCardDatas = deal.sellCardDatas;
  }
}

void MatchDriver::ChooseForMonster(BlockEffectRequestEvent& request, const Player& player) {
  const AttackDiceNumberInfo& standing = *m_game.playerAttackDiceNumber().diceNumbers();
  request.targetPlayerNumber = player.PlayerNumber;
  // This is the outcome without a card: a certain win keeps its status, anything else counts as a
  // loss. A card replaces it below only if the win is not certain, one is usable and the player
  // was not moved here by force.
  request.monsterBattleStatus =
      standing.IsMonsterBattleAlwaysWin() ? standing.monsterBattleStatus : MonsterBattleStatus::AlwaysLose;
  const PlayerCardDataList usable = UsableCards(player, CardUsingTiming::MonsterAttack);
  if (standing.IsMonsterBattleAlwaysWin() || usable.empty() || request.forceMoveType != ForceMoveType::NoForceMove)
    return;

  // An automatic hunter card goes before a free choice. The list is known not to be empty here, so
  // there is a card either way.
  PlayerCardDataPtr card = FindAutomaticHunterCard(player);
  if (!card) card = m_choices.OneOf(usable);
  request.monsterBattleStatus = MonsterBattleStatus::UseCard;
  request.playerCardID = card->id();
  request.playerCardUniqueNumber = card->uniqueNumber;
}

void MatchDriver::FollowBattle(const PlayerBlockEffectSpecialArg_Monster& battle, Player& player) {
  if (IsOver()) return;
  // A rematch uses the same block again with a fresh, unforced arrival. This round returns before
  // any prize is claimed.
  if (battle.isRematchMonster) return UseBlock({player.PlayerNumber});
  if (battle.isMonsterBattleWin) {
    ClaimPrize(player, battle.monsterInfo->rewardId, RewardSituation::MonsterBattleWin,
               battle.cardUseData ? battle.cardUseData->usedCardID() : 0);
  }
  if (!battle.cardDataAfterAttackMonster) return;

  const tables::ActionCardData& chainHunt = *battle.cardDataAfterAttackMonster->tableData;
  // The card is used on the hand directly, and the move counts only if both the use and the
  // teleport succeed. The queued arrival carries the option MonsterAlwaysWinFromCard, which
  // UseBlock passes on to the rules at the next block.
  const CardUseDataPtr use = player.cardHand.UsePlayerCard(chainHunt, CardUsingTiming::PassiveAutoUse);
  if (!use || !use->isUseSuccess() || !TeleportByCard(chainHunt, player, /*isOwnTeleport=*/true)) return;
  Enqueue({{player.PlayerNumber, ForceMoveType::NoForceMove, PrevStateOption::MonsterAlwaysWinFromCard}});
}

// Asks for the dealer's list and picks a deal from it; the caller has to put the result in its own
// request. The discount goes to both the list and the choice, so that the two reckon with the same
// prices.
BaseSkillApplyArg MatchDriver::VisitDealer(const Player& buyer, DealCardSourceType source, int slots,
                                           int discountPercent) {
  auto request = From<DealerSellListRequestEvent>(TurnPlayer());
  request.numActivateCards = slots;
  request.discountPercent = discountPercent;
  request.dealCardSrcType = source;
  return m_choices.Deal(buyer, *Ask(request), discountPercent);
}

void MatchDriver::ClaimPrize(Player& player, uint32_t rewardID, RewardSituation situation, uint32_t usedCardID) {
  auto request = From<PrizeRewardRequestEvent>(player);
  request.rewardID = rewardID;
  request.rewardSituation = situation;
  request.RewardData.useCardID = usedCardID;
  const PrizeRewardElementPtr prize = Ask(request)->prizeRewardElement;
  // The rules let only the turn player raise a skill.
  if (prize && prize->addLevelValue > 0 && player.IsAlive() && &player == &TurnPlayer()) RaiseAnySkill();
}

void MatchDriver::RaiseSkill(uint32_t slot) {
  auto request = From<LevelupEnhanceRequestEvent>(TurnPlayer());
  request.skillSlotNumber = slot;
  Ask(request);
}

void MatchDriver::RaiseAnySkill() {
  RaiseSkill(m_choices.OneOf(TurnPlayer().playerSkill.GetSkillSlotNumbersToLevelup()));
}

void MatchDriver::SettleClaims() {
  // The claims are taken even when the match is over, so that they do not stay behind with the
  // referee. The loops work on this local copy, apart from claims that arise while prizes are
  // being claimed.
  const Referee::Claims claims = m_referee.TakeClaims();
  if (IsOver()) return;
  for (const uint32_t rewardID : claims.turnPlayerRewardIDs) ClaimPrize(TurnPlayer(), rewardID, RewardSituation::Skill);
  for (const PlayerSkillJobArgPtr& act : claims.skillActs) FollowSkill(act);
}

void MatchDriver::FollowSkill(const PlayerSkillJobArgPtr& act) {
  if (const auto growth = As<PlayerSkillJobArg_LevelUpAndAddAP>(act); growth && growth->rewardID != 0) {
    ClaimPrize(*growth->targetPlayer, growth->rewardID, RewardSituation::Skill);
  }
  const auto suit = As<PlayerSkillJobArg_EngineerSuitEnhanceAttack>(act);
  // The suit teleports only if it removed no cards and has blocks to offer. The arrival is queued
  // and not played here, so it waits its turn in SettleArrivals.
  if (!suit || !suit->removedCards.empty() || suit->tpAvailableBlocks.empty()) return;
  auto request = From<MoveBlockFromSkillRequestEvent>(*suit->targetPlayer);
  request.targetBlockNumber = m_choices.OneOf(suit->tpAvailableBlocks);
  request.skillID = suit->skillID;
  request.isTeleportPlayer = true;
  if (Ask(request)->teleportResult) Enqueue({{request.playerNumber, ForceMoveType::ForceMoveBySE}});
}

}  // namespace orvane::selfplay
