/*
 * Chooses who opens the game and then opens each turn. The first request rolls for the starting
 * player and deals the first hands. The turn request clears the short-lived records of all
 * players, lets the game pick whose turn it is, and hands over to TurnInfoProcessor, which counts
 * the turn, draws a card, runs the start effects and works out the choices of a prisoner. An extra
 * turn skips the counting and the start effects, and draws a card in one of its forms only.
 */
#include <algorithm>

#include "core/lists.h"
#include "rules/board/map_data_file.h"
#include "rules/engine/choices.h"
#include "rules/engine/processors.h"
#include "rules/events/behaviour_result.h"
#include "rules/events/player_card_data.h"
#include "rules/player/player.h"
#include "tables/const_data_table.h"
#include "tables/data_table.h"
#include "tables/match/base_info_table.h"

namespace orvane::rules {
namespace {

constexpr uint32_t kTutorialLearner = 1;
constexpr int kEveryFace = 6;
// Serves both as the upper limit and as the number of faces when no TurnStartInJail effect is
// found.
constexpr int kMostFacesInSkillJail = 5;

/// The highest die wins, and a tie goes to the earlier seat.
uint32_t RollForFirstTurn(RuleManager& game) {
  uint32_t winner = 0;
  uint32_t best = 0;
  for (const Player* player : game.players()) {
    const uint32_t die = game.GetRandomDiceNumber();
    // With rolls of 4, 6 and 6 the second seat wins, because an equal die does not replace the
    // best.
    if (die <= best) continue;
    best = die;
    winner = player->PlayerNumber;
  }
  return winner;
}

/// The steps that open a turn, once its player is known.
class TurnInfoProcessor {
 public:
  // Reads the game's current player, so PickupTurnPlayer must have run before.
  TurnInfoProcessor(TurnInfoResponseEvent& response, OneMoreTurnState oneMore, RuleManager& game)
      : m_response(response),
        m_oneMore(oneMore),
        m_game(game),
        m_player(*game.currentPlayer()),
        m_enemy(m_player.GetEnemyPlayer()) {}

  void Run() {
    m_game.CheckCountBehaviour();
    m_response.playerNumber = m_player.PlayerNumber;
    m_response.turnSkipCount = m_player.skipCount;
    m_response.currentBehaviourCount = m_game.currentBehaviourCount();
    m_response.curTutorialFlow = m_game.curTutorialFlowData();
    m_response.oneMoreTurn = m_oneMore != OneMoreTurnState::NotOneMore;
    m_response.isEnablePrisonBail = m_oneMore == OneMoreTurnState::OneMoreNoAddCardForBail;

    // Comes before the turn count is copied, so the response carries the new number.
    if (!m_response.oneMoreTurn) CountOrdinaryTurn();
    m_response.currentTurnCount = m_game.currentTurnCount();
    CheckTurnMagic();
    // The draw reads the two flags cleared below. Clearing them first would give a card to the
    // opening player and to one who is under penalty.
    m_response.drawState = DrawTurnCard();
    m_player.IsFirstTurnPlayer = false;
    m_player.isSkippedPrevTurn = false;

    if (!m_response.oneMoreTurn) RunTurnStartHooks();
    if (m_player.IsInPrison()) CheckPrison();
    m_response.playerInvSwordCardData = CheckInvSwordCard();
    // A sword that plays itself counts as a usable card, whatever the rest of the hand allows.
    m_response.canUseCard =
        m_response.playerInvSwordCardData || m_player.cardHand.CheckOwnCardsUsable(TurnTimingOf(m_player));
  }

 private:
  bool BothLive() const { return m_player.IsAlive() && m_enemy && m_enemy->IsAlive(); }

  void CountOrdinaryTurn() {
    m_response.isTurnCountAdded = m_game.CheckCountTurn();
    m_player.IncreaseMagicTurn();
    // Damage is asked about before inTurnStatus is reset below. During the first turn count an
    // unharmed player's number stays as it is.
    if (m_player.isDamagedThisTurn() || m_player.IsInPrison()) {
      m_player.turnCountNoDamaged = 0;
    } else if (m_game.currentTurnCount() > 1) {
      ++m_player.turnCountNoDamaged;
    }
    m_player.inTurnStatus.ResetStatusAll();
    if (m_response.isTurnCountAdded) m_response.isChangeAllBlocksForDeathMatch = StartDeathMatchOfRound(m_game);
  }

  void CheckTurnMagic() {
    if (!m_player.IsIncreasedMagicTurn()) return;
    // The final flag is tested first, so it wins if both conditions hold. With neither, the
    // response keeps its default.
    if (m_player.TurnMagic->IsOverMagicTurn()) {
      m_response.wantedMagicFlag = TurnInfoResponseEvent::WantedMagic::Final;
    } else if (m_player.TurnMagic->IsMagicTurn()) {
      m_response.wantedMagicFlag = TurnInfoResponseEvent::WantedMagic::Repeat;
    }
  }

  // The order of the checks decides which reason is reported: a first player with a full hand gets
  // CannotDrawMaxCard.
  StartTurnDrawState DrawTurnCard() {
    if (m_response.oneMoreTurn && m_oneMore != OneMoreTurnState::OneMoreAddCard)
      return StartTurnDrawState::CannotDrawOneMoreTurn;
    if (m_player.cardHand.HasCardMaxCount()) return StartTurnDrawState::CannotDrawMaxCard;
    if (m_player.IsFirstTurnPlayer) return StartTurnDrawState::CannotDrawFirstTurnPlayer;
    const tables::TutorialFlow* script = m_response.curTutorialFlow;
    // A tutorial script sets the penalty aside and also names the card to be handed out.
    if (!script && m_player.isSkippedPrevTurn) return StartTurnDrawState::CannotDrawPenalty;

    const PlayerCardDataPtr card = script ? m_player.AddPlayerCard(script->turnTakeCardID) : m_player.DrawPlayerCard();
    if (!card) return StartTurnDrawState::CannotDrawUnknown;
    m_response.appendCardDatas = {card};
    return StartTurnDrawState::CanDraw;
  }

  // A death ends the hooks early and leaves the later results empty. The last loop does not check
  // again, so all players get their turn start effects once it begins.
  void RunTurnStartHooks() {
    m_response.behaviourResult = m_player.BehaviourTurnInfo();
    if (!BothLive()) return;
    m_response.enemyBehaviourResult = m_enemy->BehaviourEnemyTurnInfo();
    if (!BothLive()) return;
    m_response.blockStuffRemoveResults = m_game.mapData().EventBSRemove_TurnStart(m_player);
    if (!BothLive()) return;
    m_response.seResultTurnStart = std::make_shared<StatusEffectResult>();
    for (Player* each : m_game.players()) {
      each->playerStatusEffectController.ApplyStatusEffects(tables::StatusTiming::OnTurnStart,
                                                            *m_response.seResultTurnStart, {.turnPlayer = &m_player});
    }
  }

  void CheckPrison() {
    // Asked before the escape card is tried, since an escape may change the status and the cleanup
    // below depends on how the player was jailed.
    const bool isJailedBySkill = m_player.prisonStatusType() == PrisonStatusType::InPrisonBySkill;
    m_response.escapePrisonData = m_player.ProcessEscapePrisonWithCard();
    if (m_response.escapePrisonData->isEscaped()) {
      if (!isJailedBySkill) return;
      m_player.playerStatusEffectController.RemoveStatusEffects(tables::DestroyTiming::OnEscapePrison,
                                                                *m_response.seResultDeterminePlayer,
                                                                CheckDestroyConditionType::CheckCondition);
      return;
    }

    m_response.prisonTryCount = m_player.PrisonStatus.TryCount;
    // Must be set before ExitFaceCount, which reads it from the response.
    m_response.isEnablePrisonLuck =
        !m_player.PrisonStatus.IsBailed && m_player.cardHand.HasPlayerCardWithType(tables::CardAction::GreatLuck);
    const tables::TutorialFlow* script = m_response.curTutorialFlow;
    m_response.prisonExitNumbers = script ? m_player.GeneratePrisonExitNumbersTutorial(*script)
                                          : m_player.GeneratePrisonExitNumbers(ExitFaceCount(isJailedBySkill));
    m_response.bailState = BailStateOf(isJailedBySkill);
  }

  // Bail opens every face, and luck comes next. An ordinary prisoner's chance depends on the
  // enemy's base upgrade and the tries so far, or is every face without an enemy.
  int ExitFaceCount(bool isJailedBySkill) const {
    if (m_player.PrisonStatus.IsBailed) return kEveryFace;
    if (m_response.isEnablePrisonLuck) return kGreatLuckFaceCount;
    const uint32_t tries = m_player.PrisonStatus.TryCount;
    if (!isJailedBySkill) return m_enemy ? m_enemy->baseUpgrade->GetPrisonDiceWithTryCount(tries) : kEveryFace;

    const auto jail =
        m_player.playerStatusEffectController.FindStatusEffectElemWithJob(tables::StatusJob::TurnStartInJail);
    const int faces = jail ? jail->GetCurrentApplyValue() : kMostFacesInSkillJail;
    // Each failed try adds a face: 2 faces after 1 try make 3, while 4 faces after 3 tries would
    // make 7 and are cut to 5.
    return std::min(faces + static_cast<int>(tries), kMostFacesInSkillJail);
  }

  // Bail is offered before the first try and not to those jailed by a skill. A minimum of 0 in the
  // table turns bail off and does not make it free.
  BailState BailStateOf(bool isJailedBySkill) const {
    if (m_player.PrisonStatus.IsBailed) return BailState::AlreadyBail;
    if (isJailedBySkill || m_player.PrisonStatus.TryCount != 0) return BailState::CannotBail;
    const int minimum = m_game.Tables().constDataTable().FindConstValueToInt(tables::ConstEnumType::MIN_COINS_TO_JAIL);
    return minimum != 0 && m_player.Coin >= minimum ? BailState::BailAvailable : BailState::CannotBail;
  }

  /// The invisible sword plays itself when the enemy stands on the same side of the board.
  PlayerCardDataPtr CheckInvSwordCard() const {
    const PlayerCardDataPtr sword = m_player.cardHand.FindOwnPlayerCardWithType(tables::CardAction::InvSword);
    if (!sword || !m_player.cardHand.CanUsePlayerCard(sword)) return nullptr;
    // The test for an enemy also guards the look at his block below.
    if (m_response.oneMoreTurn || m_player.IsInPrison() || !m_enemy) return nullptr;
    const BlockNumbers side = m_game.mapData().GetBlockNumbersCurrentEdge(
        m_player.BlockNumber, VertexSrcCondition::ContainAllEdge, VertexDestCondition::ContainAllVertex);
    return Contains(side, m_enemy->BlockNumber) ? sword : nullptr;
  }

  TurnInfoResponseEvent& m_response;
  OneMoreTurnState m_oneMore;
  RuleManager& m_game;
  Player& m_player;
  Player* m_enemy;
};

}  // namespace

RuleAnswer Process(const SelectFirstTurnRequestEvent& /*request*/, RuleManager& game) {
  auto response = std::make_shared<SelectFirstTurnResponseEvent>();
  // The tutorial rolls too, although its starting player is fixed.
  const uint32_t winner = RollForFirstTurn(game);
  response->turnPlayerNumber = game.isTutorialGame() ? kTutorialLearner : winner;
  for (Player* player : game.players()) {
    // Set before the first cards are drawn, because FirstDrawCards is told who starts.
    player->IsFirstTurnPlayer = player->PlayerNumber == response->turnPlayerNumber;
    response->playerNumbers.push_back(player->PlayerNumber);
    // Goes in step with playerNumbers, so the same index means the same player in both lists.
    response->addedCardDataList.push_back({player->FirstDrawCards(player->IsFirstTurnPlayer, game.isTutorialGame())});
  }
  response->baseEventDatas = game.baseSkillManager().OnEventGameStart();
  game.SetFirstPlayerIndexTo(response->turnPlayerNumber);
  return response;
}

RuleAnswer Process(const TurnInfoRequestEvent& request, Player& /*previousPlayer*/, RuleManager& game) {
  for (Player* player : game.players()) {
    player->deltaStatThisSession.ResetData();
    player->inBehaviourStatus.ResetStatusAll();
    player->playerStatusEffectController.ClearCannotInstallIDList();
  }

  auto response = ResponseTo(request);
  // Made here because CheckPrison later adds to it when a player leaves a skill jail by card.
  response->seResultDeterminePlayer = std::make_shared<StatusEffectResult>();
  const OneMoreTurnState oneMore = game.PickupTurnPlayer(*response->seResultDeterminePlayer);
  for (Player* player : game.players()) {
    // An extra turn keeps the damage of the half turn. The cards that react to it at the turn end
    // are left out while another turn is coming, so they answer for the whole sum later.
    if (oneMore == OneMoreTurnState::NotOneMore) player->deltaStatPlayerHalfTurn.ResetData();
    player->BlockNumberAtStartBehaviour = player->BlockNumber;
  }
  TurnInfoProcessor(*response, oneMore, game).Run();
  return response;
}

}  // namespace orvane::rules
