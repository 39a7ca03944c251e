/*
 * Reads the answers of the rules and works out what must be requested next. One half turns an
 * answer into a list of arrivals: cards go through CardArrivals, and the functions for attacks,
 * magics, objects and blocks pass on to one another until they reach a skill move or a teleport.
 * The other half carries a dice move from leg to leg, from FirstLegOf through LegAfter to
 * SummaryOfMove. Nothing here changes the match, and an empty list means that nobody has to
 * arrive. Callers should keep the order of a list, since it differs from card to card.
 */
#include "rules/engine/follow_ups.h"

#include "core/lists.h"
#include "rules/engine/game_data.h"
#include "rules/events/behaviour_result.h"
#include "rules/events/block_effect_args.h"
#include "rules/events/block_results.h"
#include "rules/events/block_stuff_args.h"
#include "rules/events/card_attack_args.h"
#include "rules/events/card_board_args.h"
#include "rules/events/card_use_data.h"
#include "rules/events/magic_args.h"
#include "rules/player/player.h"
#include "tables/match/magic_data_table.h"

namespace orvane::rules {
namespace {

/// Who may have to settle an arrival after a card, and in what manner.
class CardArrivals {
 public:
  // Both arguments are kept as references, so they must outlive this object. ArrivalsAfterCard
  // uses it as a temporary within one expression.
  CardArrivals(const UsePlayerCardResponseEvent& response, const IGameData& game)
      : m_response(response), m_game(game) {}

  // Cards that move someone have their own case, grouped by who moves and by what must have
  // happened first. A card without a case is handled as an attack, which gives an empty list if
  // the response carries no direct attack.
  Arrivals List() const {
    using enum tables::CardAction;
    // For the cards that test this, a response without a special argument means that the card had
    // no effect, so no arrival follows.
    const bool didAct = m_response.specialArg != nullptr;
    switch (m_response.cardUseData->tableData()->action) {
      case Return:
      case MiniPortal:
      case MovePortal:
      case ShadowMove:
      case BrokenPortal:
      case BrokenJail:
      case SelfJail:
      case ChaseAttack:
      case MoveOut: return If(didAct, User());
      case EnergyPortal:
      case WindShoesActive:
      case PrisonTraining:
      case MagicMove:
      case CharityTrip: return {User()};
      case ChaseHunt: return If(didAct, User(PrevStateOption::MonsterAlwaysWinFromCard));
      case Swap:
      // The enemy is settled before the user. A new card that moves both players needs its order
      // chosen on purpose.
      case RussianRoulette: return {Enemy(), User()};
      case Jail: return If(didAct, Target(ForceMoveType::ForceMoveByCard));
      case MovedBlock:
      case ElfinStorm: return {Target(ForceMoveType::ForceMoveBySkill)};
      // Besides a real move, this needs a living target, because a fallen player has no arrival to
      // settle. SuddenCheck below asks for the move alone.
      case ChainSickle: return If(DidMove() && TargetLives(), Target(ForceMoveType::ForceMoveBySkill));
      case SuddenCheck: return If(DidMove(), Target(ForceMoveType::ForceMoveByCard));
      case IncompleteMove: return If(DidMove() && TargetLives(), Target(ForceMoveType::ForceMoveByCard));
      case BlockBase: return AfterBlockade();
      case BlackOut: return AfterBlackOut();
      case TimeControl: return AfterTimeControl();
      default: return AfterAttack();
    }
  }

 private:
  // The arrival is built before the condition is looked at, so whatever builds it must also work
  // when nothing happened. User and Target do, as they merely copy numbers from the response.
  static Arrivals If(bool happened, const Arrival& arrival) { return happened ? Arrivals{arrival} : Arrivals{}; }
  // A teleport result may be present and still have moved nobody: destination block 0 stands for
  // no move.
  static bool IsMade(const TeleportResultPtr& teleport) { return teleport && teleport->destBlockNum != 0; }
  static bool IsFreed(const EscapePrisonDataPtr& escape) { return escape && escape->isEscaped(); }

  Arrival User(PrevStateOption option = PrevStateOption::None) const {
    return {m_response.playerNumber, ForceMoveType::NoForceMove, option};
  }
  Arrival Target(ForceMoveType force, PrevStateOption option = PrevStateOption::None) const {
    return {m_response.targetPlayerNumber, force, option};
  }
  // Finds the opponent through the user's number and leaves the response's target number unread,
  // unlike Target.
  Arrival Enemy() const {
    return {m_game.FindEnemyPlayer(m_response.playerNumber)->PlayerNumber, ForceMoveType::ForceMoveByCard};
  }

  // A target number that matches no player counts as not alive.
  bool TargetLives() const {
    const Player* target = m_game.FindPlayer(m_response.targetPlayerNumber);
    return target && target->IsAlive();
  }

  bool DidMove() const {
    const auto move = As<PlayerActionCardSpecialArg_Move>(m_response.specialArg);
    return move && IsMade(move->teleportResult);
  }

  Arrivals AfterAttack() const {
    const auto attack = m_response.GetDirectAttackSpecialArg();
    return attack ? ArrivalsAfterAttack(attack->directAttackResult) : Arrivals{};
  }

  // The user arrives only if the card also freed them from prison; a blockade by itself moves
  // nobody.
  Arrivals AfterBlockade() const {
    const auto blockade = As<PlayerActionCardSpecialArg_BlockBase>(m_response.specialArg);
    return If(blockade && IsFreed(blockade->escapePrisonData), User(PrevStateOption::PrisonBreaked));
  }

  // Either player, both or neither may be freed. If both are, the user comes first and the target
  // second, and neither move is forced.
  Arrivals AfterBlackOut() const {
    const auto blackOut = As<PlayerActionCardSpecialArg_BlackOut>(m_response.specialArg);
    if (!blackOut) return {};
    Arrivals arrivals = If(IsFreed(blackOut->myEscapePrisonData), User(PrevStateOption::PrisonBreaked));
    if (IsFreed(blackOut->enemyEscapePrisonData))
      arrivals.push_back(Target(ForceMoveType::NoForceMove, PrevStateOption::PrisonBreaked));
    return arrivals;
  }

  // Here the target comes first and the user second, the reverse of AfterBlackOut. Each teleport
  // is tested by itself, so one may be listed without the other.
  Arrivals AfterTimeControl() const {
    const auto rewind = As<PlayerActionCardSpecialArg_TimeControl>(m_response.specialArg);
    if (!rewind) return {};
    Arrivals arrivals = If(IsMade(rewind->enemyTeleportResult), Target(ForceMoveType::ForceMoveByCard));
    if (IsMade(rewind->myTeleportResult)) arrivals.push_back(User());
    return arrivals;
  }

  const UsePlayerCardResponseEvent& m_response;
  const IGameData& m_game;
};

}  // namespace

Arrivals ArrivalsAfterCard(const UsePlayerCardResponseEvent& response, const IGameData& game) {
  return CardArrivals(response, game).List();
}

// Gives one arrival for each valid skill move, in the order of the list. Moves are not merged, so
// a player who was moved twice appears twice.
Arrivals ArrivalsAfterSkills(const BehaviourResultPtr& result) {
  if (!result || !result->skillResult) return {};
  Arrivals arrivals;
  for (const SkillMoveDataPtr& move : result->skillResult->skillMoveDataList) {
    if (!move->HasValidData() || move->casterPlayerNumber == 0) continue;
    // A player moved by their own skill is not forced. With caster 1 and target 1 the arrival has
    // NoForceMove; with caster 1 and target 2 it has ForceMoveBySkill.
    const bool movedItself = move->casterPlayerNumber == move->targetPlayerNumber();
    arrivals.push_back({move->targetPlayerNumber(),
                        movedItself ? ForceMoveType::NoForceMove : ForceMoveType::ForceMoveBySkill,
                        PrevStateOption::DoNotRestTurnInPrison});
  }
  return arrivals;
}

// If the defender's card made the attack fail, the moves come from the counter attack stored with
// that card, and this calls itself on that result. The chain ends at an attack with another
// outcome, whose skill moves are returned, or at a null result, which gives an empty list. The
// skill moves of a countered attack are not read.
Arrivals ArrivalsAfterAttack(const DirectAttackResultPtr& attack) {
  if (!attack) return {};
  if (attack->attackResultType != DirectAttackResultType::AttackFailedWithCard)
    return ArrivalsAfterSkills(attack->behaviourResult);
  const auto counter =
      As<CardUseDataSpecialArg_CounterBeforeAttack>(attack->defenserCardUseDataBeforeAttack->specialArg);
  return ArrivalsAfterAttack(counter->directAttackResult);
}

Arrivals ArrivalsAfterMagic(const MagicSpecialArgPtr& outcome) {
  // This magic moves both players: the target arrives first, forced as if by a card, then the
  // caster with no force.
  if (As<MagicSpecialArg_StartingPoint>(outcome))
    return {{outcome->targetPlayerNumber, ForceMoveType::ForceMoveByCard}, {outcome->magicUserNumber}};
  const auto teleport = As<MagicSpecialArg_Teleport>(outcome);
  if (!teleport || !teleport->teleportResult) return {};
  // Telekinesis is the one teleport magic here that counts as forced on its target; the others are
  // treated as a move of the target's own.
  const bool isForced = outcome->magicData->magic == tables::MagicType::Telekinesis;
  return {{outcome->targetPlayerNumber, isForced ? ForceMoveType::ForceMoveByMagic : ForceMoveType::NoForceMove}};
}

Arrivals ArrivalsAfterObjects(const BlockStuffApplyResultList& results) {
  Arrivals arrivals;
  // Skips a teleport that is missing or whose player has fallen since, so the list holds living
  // players.
  const auto add = [&](const TeleportResultPtr& teleport, ForceMoveType force) {
    if (teleport && teleport->teleportPlayer->IsAlive())
      arrivals.push_back({teleport->teleportPlayer->PlayerNumber, force});
  };
  for (const BlockStuffApplyResultPtr& result : results) {
    // Of all the objects on a block, just this effect teleports players. Its owner is settled
    // before the enemy, and the enemy's move alone is forced.
    const auto recall = As<BlockStuffApplyArg_CubeOwnerBasicBlockEffect>(result->applyArg);
    if (!recall) continue;
    add(recall->ownerTeleportResult, ForceMoveType::NoForceMove);
    add(recall->enemyTeleportResult, ForceMoveType::ForceMoveBySkill);
  }
  return arrivals;
}

Arrivals ArrivalsAfterCapture(const BlockEffectResponseEvent& response, const IGameData& game) {
  using enum MoveToPrisonResultType;
  Arrivals arrivals;
  const ProcessBlockEffectPrisonPtr& capture = response.prisonProcessBeforeBlockEffect;
  const MoveToPrisonDataPtr jailing = capture ? capture->moveToPrisonData : nullptr;
  // Only a player who was not locked up after all still has to arrive.
  const bool isFree =
      jailing && Contains(std::array{EscapedByKeyCard, AvoidedByCard, NoPrisonInByBlockBase}, jailing->resultType);
  // A player who was really locked up gets no arrival from here. The lookup also drops a number
  // that belongs to nobody in the match.
  if (isFree && game.FindPlayer(jailing->playerNumberMoveToPrison)) {
    arrivals.push_back({jailing->playerNumberMoveToPrison, ForceMoveType::NoForceMove, PrevStateOption::PrisonBreaked});
  }
  // The counter is looked at whatever the capture gave, so its target can follow the captured
  // player in the list or stand there alone.
  const ProcessBlockEffectCounterPrisonPtr& counter = response.prisonCounterProcess;
  if (counter && counter->teleportResult) arrivals.push_back({counter->targetPlayerNumber});
  return arrivals;
}

// Without a special argument the block had no act of its own, and skill moves are all that can
// remain. Otherwise the block type picks the follower, and a type without a case gives no
// arrivals.
Arrivals ArrivalsAfterBlock(const BlockEffectResponseEvent& response) {
  if (!response.specialArg) return ArrivalsAfterSkills(response.behaviourResult);
  switch (response.specialArg->blockType) {
    case tables::BlockType::Basic: return ArrivalsAfterObjects(response.blockStuffApplyResults);
    case tables::BlockType::Portal:
      // The force of the move that led to the portal is handed on, so a player pushed onto it
      // still counts as pushed.
      return {{response.playerNumber, response.forceMoveType, PrevStateOption::PortalBlockUsed}};
    case tables::BlockType::Attack:
      return ArrivalsAfterAttack(response.GetDirectAttackSpecialArg()->directAttackResult);
    case tables::BlockType::MagicCircle:
      return ArrivalsAfterMagic(As<PlayerBlockEffectSpecialArg_Magic>(response.specialArg)->magicSpecialArg);
    default: return {};
  }
}

CardOwnFuncApplyResultPtr FindTrainingTeleport(const RollDiceResponseEvent& roll) {
  return FindFirst(roll.cardOwnResultEscapePrisonByDice, [](const CardOwnFuncApplyResult& act) {
    return act.funcType == CardOwnFuncType::PrisonTraining_Teleport;
  });
}

// At the start both start blocks are the same and nothing has been walked. A move of 5 from block
// 3 begins with both starts at 3 and both counts at 5.
MoveRequestEvent FirstLegOf(const BeforeMoveResponseEvent& start) {
  MoveRequestEvent leg;
  leg.playerNumber = start.playerNumber;
  leg.firstMoveStartBlockNum = start.prevBlockNum;
  leg.currentMoveStartBlockNum = start.prevBlockNum;
  leg.finalDestBlockNum = start.finalDestBlockNum;
  leg.remainMoveBlockCount = start.remainMoveCount;
  leg.totalMoveCount = start.remainMoveCount;
  return leg;
}

// The element is checked as well as the count because LegAfter reads its destination without a
// test. Ask this before calling LegAfter.
bool HasAnotherLeg(const MoveResponseEvent& leg) { return leg.moveElement && leg.remainMoveBlockCount != 0; }

// Only the current start, the remaining count and the leg counter move on; the rest is carried
// over. If a move of 5 from block 3 stops at block 5 with 3 left, the next leg starts at 5 with 3
// remaining, while the first start stays 3 and the total stays 5.
MoveRequestEvent LegAfter(const MoveResponseEvent& leg) {
  MoveRequestEvent next;
  next.playerNumber = leg.playerNumber;
  next.firstMoveStartBlockNum = leg.firstMoveStartBlockNum;
  next.currentMoveStartBlockNum = leg.moveElement->destBlockNumber;
  next.finalDestBlockNum = leg.finalDestBlockNum;
  next.remainMoveBlockCount = leg.remainMoveBlockCount;
  next.totalMoveCount = leg.totalMoveCount;
  next.moveBehaviourCount = leg.moveBehaviourCount + 1;
  next.didMovePassEnemy = leg.didMovePassEnemy;
  next.passedBlockNumbers = leg.passedBlockNumbers;
  return next;
}

// Describes the whole move, not its last leg: the start is where the first leg began, and the
// count is the full total. Use it on the last response, which has gathered the passed blocks of
// the earlier legs.
RollDiceMoveDoneElementPtr SummaryOfMove(const MoveResponseEvent& lastLeg) {
  return std::make_shared<RollDiceMoveDoneElement>(RollDiceMoveDoneElement{
      .didMovePassEnemy = lastLeg.didMovePassEnemy,
      .passedBlockNumbers = lastLeg.passedBlockNumbers,
      .startBlockNumber = lastLeg.firstMoveStartBlockNum,
      .destBlockNumber = lastLeg.finalDestBlockNum,
      .totalMoveCount = lastLeg.totalMoveCount,
  });
}

// The flag alone is not enough: a player who was forced home does not qualify.
bool IsRewardedHomecoming(const MoveDoneResponseEvent& response) {
  return response.isProcessMyBaseRewardAndSkill && response.forceMoveType == ForceMoveType::NoForceMove;
}

}  // namespace orvane::rules
