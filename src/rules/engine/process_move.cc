/*
 * Takes a player through a dice move in three requests: before the move, the move itself leg by
 * leg, and the arrival. The first runs skills and names the destination; the second walks one leg,
 * cut short at the player's own fort, and reports the steps still to go; the third settles the
 * block, then runs skills, objects, fort and monster battle. Progress between legs travels in
 * request and response fields, while inBehaviourStatus keeps what other steps read later.
 */
#include "core/lists.h"
#include "rules/board/map_data_file.h"
#include "rules/effects/shared_rules.h"
#include "rules/engine/processors.h"
#include "rules/events/behaviour_result.h"
#include "rules/events/player_card_data.h"
#include "rules/events/skill_conditions.h"
#include "rules/player/player.h"

namespace orvane::rules {
namespace {

/// Null when the leg has no length or an end of it is not on the board.
MoveElementPtr MakeRollDiceMoveElement(const MoveRequestEvent& request, Player& player, uint32_t dest,
                                       const MapDataFile& map) {
  const uint32_t start = request.currentMoveStartBlockNum;
  if (!map.FindBlock(start) || !map.FindBlock(dest)) return nullptr;
  const auto lap = static_cast<int>(map.maxBlockNumber());
  const int remain = request.remainMoveBlockCount;
  // Start and end being equal can mean a whole lap. On a board of 24 with 30 steps left the leg is
  // 24 long and 6 remain; with 5 left it is not taken for a lap and the map's distance decides.
  const bool isFullLap = start == dest && remain >= lap;
  const int moveCount = isFullLap ? lap : map.GetBlockDistance(start, dest, remain >= 0);
  if (moveCount == 0) return nullptr;

  auto leg = std::make_shared<MoveElement>();
  leg->startBlockNumber = start;
  leg->destBlockNumber = dest;
  leg->moveCount = moveCount;
  leg->moveToBR = player.BehaviourMoveTo(
      dest, SkillConditionSrcList::Of<SkillSpecialCondSrcElem_MoveWithDice>(start, dest, moveCount));
  // Objects installed by skills come first in this list, and those of the status effects are
  // appended after them.
  leg->moveToBSInstallResults = leg->moveToBR->SeparateInstallBlockStuffResult(player);
  AppendAll(leg->moveToBSInstallResults, player.playerStatusEffectController.EventBeforeDiceMove(request, start, dest));
  return leg;
}

/// A forward move that passes the player's own fort stops there first.
uint32_t ChooseEndOfLeg(const MoveRequestEvent& request, const Player& player, const MapDataFile& map,
                        MoveResponseEvent& response) {
  const BlockInfo* camp = map.FindBaseCampBlock(player.PlayerNumber);
  if (!camp) return request.finalDestBlockNum;
  const BaseCampPassType pass = map.DoPassBaseCamp(request.currentMoveStartBlockNum, request.finalDestBlockNum,
                                                   request.remainMoveBlockCount, player.PlayerNumber);
  // Walking backwards past the fort does not stop there, and the response keeps its initial pass
  // type.
  if (pass == BaseCampPassType::PassBase && request.remainMoveBlockCount < 0) return request.finalDestBlockNum;
  response.baseCampPassType = pass;
  if (pass != BaseCampPassType::PassBase) return request.finalDestBlockNum;
  response.isProcessBaseRewardAndSkill = !player.BlockBaseStatus.IsOn;
  // On a board of 24 with the fort on block 1, a move of 6 from 22 to 4 ends its first leg on 1
  // after 3 steps, which leaves 3 for the next request.
  return camp->firstBlockNum();
}

void NotePassedBlocks(const MoveElement& leg, const MapDataFile& map, MoveResponseEvent& response) {
  for (const uint32_t number : map.GetBetweenBlocks(leg.startBlockNumber, leg.destBlockNumber, leg.moveCount > 0,
                                                    {.includeStart = true, .includeEnd = true})) {
    // The list carries over from earlier legs and both ends are included, so the block where one
    // leg ends and the next begins would otherwise be listed twice.
    if (!Contains(response.passedBlockNumbers, number)) response.passedBlockNumbers.push_back(number);
  }
  // Once true, the flag is kept for the rest of the move, because the request hands it on to the
  // next leg.
  if (!response.didMovePassEnemy)
    response.didMovePassEnemy = map.DoPassEnemyPlayer(response.playerNumber, response.firstMoveStartBlockNum, leg);
}

/// The steps of an arrival, in the order they happen.
class MoveDoneProcessor {
 public:
  // The player must stand on a block of the board, since the lookup is dereferenced here. m_block
  // stays the block of arrival even if a later step moves the player.
  MoveDoneProcessor(const MoveDoneRequestEvent& request, MoveDoneResponseEvent& response, Player& player,
                    RuleManager& game)
      : m_request(request),
        m_response(response),
        m_game(game),
        m_player(player),
        m_enemy(player.GetEnemyPlayer()),
        m_block(*game.FindBlock(player.BlockNumber)) {}

  void Run() {
    SettleBlock();
    m_response.preMoveDoneSEResult = std::make_shared<StatusEffectResult>();
    // The effects of all players get their say, not just those of the one who arrives, and they
    // share one result.
    for (Player* each : m_game.players())
      each->playerStatusEffectController.EventPreMoveDone(*m_response.preMoveDoneSEResult);
    RunSkills();
    // Skills, objects and fort effects can end the game, so the steps from here on ask again
    // before they start.
    if (!m_game.DidGameEnd()) MeetObjectsAndFort();
    // Meant for a player who is moved during someone else's turn.
    if (!m_game.DidGameEnd() && IsForced() && !IsTurnPlayer()) {
      m_response.baseSkillResForceMoveDone =
          m_game.baseSkillManager().ApplyBaseSkill(tables::FortCondition::ForceMoveDone, m_player);
    }
    if (!m_game.DidGameEnd() && m_block.Is(tables::BlockType::MonsterNest)) PrepareMonsterBattle();
    // Read anew from the player, since the steps above may have moved him away from m_block.
    m_response.blockNumber = m_player.BlockNumber;
  }

 private:
  bool IsForced() const { return m_request.forceMoveType != ForceMoveType::NoForceMove; }
  bool IsTurnPlayer() const { return &m_player == m_game.currentPlayer(); }

  void SettleBlock() {
    // A blessing survives only the arrival of the player who gave it.
    m_response.isBlessBlockCancel = m_block.blessedPlayerNumber != m_player.PlayerNumber;
    if (m_response.isBlessBlockCancel) m_block.CancelBlessBlock();
    // A block that does not apply to forced moves is turned basic before anything else happens, so
    // the MonsterNest test at the end of Run sees the block after this change.
    m_response.isForceChangeBaseBlock = IsForced() && !m_block.blockProp->forceMoveApply;
    if (m_response.isForceChangeBaseBlock) SetToBasicBlock(m_block.firstBlockNum(), m_game);
  }

  SkillConditionSrcList ConditionsOfMove() const {
    SkillConditionSrcList conditions;
    const RollDiceMoveDoneElementPtr& move = m_request.rollDiceMoveDoneElem;
    // Without a dice move, as after a teleport, the list stays empty and not even the dice number
    // is offered to the skills.
    if (!move) return conditions;
    if (move->didMovePassEnemy) conditions.Add<SkillSpecialCondSrcElem_PassEnemy>();
    if (!move->passedBlockNumbers.empty()) conditions.Add<SkillSpecialCondSrcElem_PassMyBlockStuff>(&m_player, move);
    conditions.Add<SkillSpecialCondSrcElem_DiceNumber>(m_player.inBehaviourStatus.diceNumber);
    return conditions;
  }

  // One set of conditions serves three rounds in a fixed order: the enemy's early skills, the
  // player's own, then the enemy's answer. The order matters because an earlier round can change
  // what a later one finds.
  void RunSkills() {
    const SkillConditionSrcList conditions = ConditionsOfMove();
    if (m_enemy) m_response.preEnemyBehaviourResult = m_enemy->BehaviourPreEnemyMoveDone(conditions);
    m_response.behaviourResult = m_player.BehaviourMoveDone(conditions);
    if (m_response.behaviourResult)
      m_response.blockStuffInstallResults = m_response.behaviourResult->SeparateInstallBlockStuffResult(m_player);
    if (m_enemy) m_response.enemyBehaviourResult = m_enemy->BehaviourEnemyMoveDone(conditions);
  }

  void MeetObjectsAndFort() {
    MapDataFile& map = m_game.mapData();
    const uint32_t number = m_block.firstBlockNum();
    m_response.blockStuffApplyResults = map.EventBSApply_MoveDone(m_player, number);
    m_response.blockStuffRemoveResults =
        map.EventBSRemove_MoveDone(m_player, number, m_request.rollDiceMoveDoneElem.get());
    // Both removal passes report through the same list.
    AppendAll(m_response.blockStuffRemoveResults, map.EventBSRemove_MoveDoneWithImmuneDebuff(m_player, number));

    if (!m_player.IsPlayerBaseCampBlock(m_block)) {
      m_response.baseLeaveEventData = m_game.baseSkillManager().OnEventLeaveBase(m_player);
      return;
    }
    m_response.baseArriveEventData = m_game.baseSkillManager().OnEventArriveBase(m_player);
    // Being thrown home in the enemy's turn earns no reward, nor does coming home by breaking out
    // of prison.
    m_response.isProcessMyBaseRewardAndSkill =
        IsTurnPlayer() && !HasFlag(m_request.prevStateOption, PrevStateOption::PrisonBreaked) &&
        !m_player.BlockBaseStatus.IsOn && !m_player.playerStatusEffectController.HasSkipTurnStatusEffect();
  }

  // isEnableMonsterLuck must be set before this call. A tutorial script takes precedence over
  // luck, and luck over the faces of the monster.
  AttackDiceNumberInfoPtr DrawWinningFaces() {
    MonsterAttackDiceNumber& dice = m_game.playerAttackDiceNumber();
    if (!m_game.isTutorialGame()) dice.ShuffleAttackDiceNumbers();
    if (const tables::TutorialFlow* script = m_game.curTutorialFlowData())
      return dice.GenerateDiceNumberTutorial(*script);
    if (m_response.isEnableMonsterLuck) return dice.GenerateDiceNumberWithCount(kGreatLuckFaceCount);
    return dice.GenerateDiceNumberWithMonsterID(m_block.blockMonsterId);
  }

  PlayerCardDataPtr TakeBattleCard(const AttackDiceNumberInfo& battle) {
    if (const tables::TutorialFlow* script = m_game.curTutorialFlowData())
      return m_player.AddPlayerCard(script->monsterTakeCardID);
    // A forced fight draws no card, and neither does a battle that is already certain to be won.
    if (IsForced() || battle.IsMonsterBattleAlwaysWin()) return nullptr;
    PlayerCardDataPtr card = m_player.DrawPlayerCard();
    // The winning faces were drawn before this card came up, so they are refreshed with the larger
    // luck count; otherwise the luck would come too late for this battle.
    if (card && card->tableData->action == tables::CardAction::GreatLuck) {
      m_response.isEnableMonsterLuck = true;
      m_game.playerAttackDiceNumber().RefreshDiceNumberWithCount(kGreatLuckFaceCount);
    }
    return card;
  }

  void PrepareMonsterBattle() {
    // Looked up before the faces are drawn, because DrawWinningFaces picks their number by this
    // flag.
    m_response.isEnableMonsterLuck = m_player.cardHand.HasPlayerCardWithType(tables::CardAction::GreatLuck);
    m_response.monsterDiceNumbers = DrawWinningFaces();
    AttackDiceNumberInfo& battle = *m_response.monsterDiceNumbers;
    // A win granted by a card makes the skills before the attack pointless, so neither player's
    // are run.
    if (HasFlag(m_request.prevStateOption, PrevStateOption::MonsterAlwaysWinFromCard)) {
      battle.monsterBattleStatus = MonsterBattleStatus::AlwaysWinWithCard;
    } else {
      if (m_enemy) m_response.beforeEnemyMonsterBR = m_enemy->BehaviourBeforeEnemyAttackToMonster();
      if (!IsForced()) m_response.beforeMonsterBR = m_player.BehaviourBeforeAttackToMonster(battle);
    }

    // Comes after the status and the skills above, since TakeBattleCard asks whether the battle is
    // already won.
    const PlayerCardDataPtr card = TakeBattleCard(battle);
    if (IsForced()) return;
    if (card) m_response.appendCardDatas = {card};
    // Checked once the drawn card is in the hand, so that card counts as well.
    m_response.canUseCardInMonsterAttack = m_player.cardHand.CheckOwnCardsUsable(CardUsingTiming::MonsterAttack);
  }

  const MoveDoneRequestEvent& m_request;
  MoveDoneResponseEvent& m_response;
  RuleManager& m_game;
  Player& m_player;
  Player* m_enemy;
  BlockInfo& m_block;
};

}  // namespace

RuleAnswer Process(const BeforeMoveRequestEvent& request, Player& player, RuleManager& game) {
  auto response = ResponseTo(request);
  response->remainMoveCount = request.totalMoveCount;
  response->prevBlockNum = player.BlockNumber;
  response->finalDestBlockNum = player.BlockNumber;
  // The response already names the present block as destination, so a count of 0 or a dead player
  // reads as staying put.
  if (request.totalMoveCount == 0 || !player.IsAlive()) return response;

  // Read when the action is done, where it keeps the wind shoes from firing.
  player.inBehaviourStatus.moved = true;
  if (const auto skills = player.BehaviourBeforeMove(
          SkillConditionSrcList::Of<SkillSpecialCondSrcElem_DiceNumber>(request.diceNumber))) {
    response->beforeMoveBSInstallResults = skills->SeparateInstallBlockStuffResult(player);
  }
  response->beforeMoveSEResult = GenerateRemoveStatusEffectResultToMove(player);
  // The block being left is changed as the player departs, and the response carries its new
  // property.
  response->changedBlockPropID = game.mapData().ChangeBlockToRandom(response->prevBlockNum);
  response->finalDestBlockNum = game.mapData().GetNextBlockNumber(player.BlockNumber, request.totalMoveCount);
  return response;
}

RuleAnswer Process(const MoveRequestEvent& request, Player& player, RuleManager& game) {
  auto response = ResponseTo(request);
  response->firstMoveStartBlockNum = request.firstMoveStartBlockNum;
  response->finalDestBlockNum = request.finalDestBlockNum;
  response->moveBehaviourCount = request.moveBehaviourCount;
  response->totalMoveCount = request.totalMoveCount;
  response->didMovePassEnemy = request.didMovePassEnemy;
  response->passedBlockNumbers = request.passedBlockNumbers;

  // Called before the early return below, so the response tells about the fort even when no step
  // is taken. The leg may end before finalDestBlockNum.
  const uint32_t dest = ChooseEndOfLeg(request, player, game.mapData(), *response);
  if (request.remainMoveBlockCount == 0 || player.playerStatusEffectController.FindStatusEffectElemWithIgnoreMove())
    return response;
  const MoveElementPtr leg = MakeRollDiceMoveElement(request, player, dest, game.mapData());
  if (!leg) return response;

  leg->baseCampPassType = response->baseCampPassType;
  response->moveElement = leg;
  // Backward moves carry negative counts, so the same subtraction serves both ways: 6 - 3 leaves
  // 3, and -6 - (-3) leaves -3.
  response->remainMoveBlockCount = request.remainMoveBlockCount - leg->moveCount;
  // Sums the steps over the legs without regard to direction.
  player.inBehaviourStatus.diceMoveCount += std::abs(leg->moveCount);
  NotePassedBlocks(*leg, game.mapData(), *response);
  return response;
}

RuleAnswer Process(const MoveDoneRequestEvent& request, Player& player, RuleManager& game) {
  auto response = ResponseTo(request);
  response->forceMoveType = request.forceMoveType;
  response->prevStateOption = request.prevStateOption;
  MoveDoneProcessor(request, *response, player, game).Run();
  return response;
}

}  // namespace orvane::rules
