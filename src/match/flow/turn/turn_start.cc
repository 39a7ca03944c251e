/*
 * Plays out the start of a player's turn from the response of the rules, then hands over to the
 * choice of a card. RunProcess is a coroutine that awaits each show in order: turn magic, drawn
 * cards and camera, own skills, enemy skills, status effects and the escape from prison.
 * StartSelectingCard then leaves the input to BehaviourTurn, whose answer comes back to
 * AfterSelectCard and ends as a pass, a bail request or a card request. A second processor shows
 * the result of a paid bail and moves on to PlayerTurnActionDone.
 */
#include "client/account/client_data.h"
#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "client/theme/texts.h"
#include "match/avatar/game_player.h"
#include "match/flow/event_processor_util.h"
#include "match/flow/game_state_manager.h"
#include "match/flow/orvane_game_logic.h"
#include "match/flow/shared_steps.h"
#include "match/flow/turn/turn_processors.h"
#include "match/hud/cards/card_event.h"
#include "match/hud/head/game_player_info_3d.h"
#include "match/hud/in_game_ui.h"
#include "match/hud/panels/game_player_info_2d.h"
#include "match/scene/orvane_game.h"
#include "rules/effects/effect_registry.h"
#include "rules/engine/choices.h"
#include "rules/engine/game_data.h"
#include "rules/events/card_use_data.h"
#include "rules/events/move_results.h"

namespace orvane::match {

namespace {

using rules::TurnSkipType;
using UseType = rules::UsePlayerCardRequestArg::UseType;

constexpr float kHandHintSeconds = 2;
constexpr float kTurnStartSkillPause = 0.5f;

/// The rules also count a hunter's fang as usable, but it only ever plays itself.
bool HasCardToPick(const rules::Player& player) {
  // An empty range gives false, so a hand without usable cards and a hand whose usable cards are
  // all passive count the same.
  return std::ranges::any_of(rules::UsableCards(player, rules::TurnTimingOf(player)),
                             [](const rules::PlayerCardDataPtr& card) { return !card->tableData->isPassiveCard(); });
}

// For a seat that is not local the first half is the word None, so only the local seat yields two
// logs to compare.
std::string DescribeHand(GamePlayer& seat) {
  return fmt::format("InGame:[{}] | RM:[{}]", seat.isLocalPlayer ? seat.GetInGameCardLog() : "None",
                     seat.GetRuleManagerCardLog());
}

}  // namespace

Routine TurnStartEventProcessor::RunProcess() {
  stateQueue().ClearQueue();
  m_game->gameStateManager->BindQueueFinishState(GameStateType::PlayerTurnActionDone);
  m_game->SetPlayerTurn(m_response->playerNumber, m_response->currentBehaviourCount, m_response->curTutorialFlow);
  AnnounceTurn();
  m_game->CheckAndAddHeroQuestSkill(m_response->behaviourResult);
  m_game->CheckAndAddHeroQuestSkill(m_response->enemyBehaviourResult);
  // The idle match ends the routine here: no magic, skill or card choice follows. On a device
  // where this seat is not the local one, the turn is played on as usual.
  if (m_player->isLocalPlayer && IsTurnSkipMax(m_response->turnSkipCount)) co_return m_player->GiveUpIdleMatch();

  CheckTurnUpEvent();
  co_await HandleWantedMagic();
  co_await ProcessTurnInfo();
}

// Both tutorial timings can be asked for in one turn: the general one first, then the one for a
// prisoner. The hint about the hand is for the local player only.
void TurnStartEventProcessor::AnnounceTurn() {
  const rules::IGameData& data = *m_game->ruleManagerData;
  m_game->behaviourTracker().AddTrackerElement_ChangeTurn(data.currentTurnCount(), data.currentBehaviourCount(),
                                                          m_response->playerNumber);
  m_game->gameUi->EventUi->TurnUiOf(m_player).SetTitle(m_response->oneMoreTurn, m_player->PlayerName);
  if (m_player->isLocalPlayer) CheckAndShowCardInfoText();
  m_game->CheckAndShowTutorialTip(tables::TutorialTable::OutputTiming::TurnStart);
  if (m_player->player->IsInPrison())
    m_game->CheckAndShowTutorialTip(tables::TutorialTable::OutputTiming::TurnStartInPrison);
}

// At most one hint is shown, and the lack of a usable card wins. A full hand with nothing to play
// shows InfoHandAble, not InfoHandMax.
void TurnStartEventProcessor::CheckAndShowCardInfoText() {
  if (!m_player->player->cardHand.CheckOwnCardsUsable(rules::CardUsingTiming::TurnNormal)) {
    m_player->PlayerInfo2D->ShowCardText(Etc("InfoHandAble"), kHandHintSeconds);
  } else if (m_response->drawState == rules::StartTurnDrawState::CannotDrawMaxCard) {
    m_player->PlayerInfo2D->ShowCardText(Etc("InfoHandMax"), kHandHintSeconds);
  }
}

void TurnStartEventProcessor::CheckTurnUpEvent() {
  if (!m_response->isTurnCountAdded || !m_response->isChangeAllBlocksForDeathMatch) return;
  // The flag goes up before RefreshAllBlocks, so that whatever the refresh runs already finds it
  // set.
  ClientData::Instance().specialState.onChangeAllBlocks = true;
  m_game->RefreshAllBlocks();
  m_game->ChangeTurnTimeForDeathMatch();
  m_game->gameUi->PlayerUi->EnableDeathMatch(true);
}

// Writes the countdowns first, for any player with turn magic, and goes on to cast only when the
// response calls for it in the WANTED mode. The slots may be null; the effect is then still
// applied and awaited, only without its texts.
Routine TurnStartEventProcessor::HandleWantedMagic() {
  if (!m_player->player->HasTurnMagic()) co_return;
  const rules::TurnMagic& turnMagic = *m_player->player->TurnMagic;
  const Ref<WantedMagicUI> slots = m_game->gameUi->EventUi->WantedMagicUI;
  const auto showTurns = [&](int slot, uint32_t turns) {
    if (slots) slots->SetMagicTurnText(slot, std::to_string(turns));
  };
  // An interval of zero leaves its slot untouched. The repeat slot counts down what remains, while
  // the final slot shows the current turn count itself.
  if (turnMagic.repeatMagicTurn != 0) showTurns(WantedMagicUI::kRepeatSlot, turnMagic.RemainMagicTurnCount());
  if (turnMagic.overMagicTurn != 0) showTurns(WantedMagicUI::kFinalSlot, turnMagic.currentTurnCount);
  if (!m_response->IsWantedMagic() || UserData().userEvent.EventGameMode != protocol::GameMode::WANTED) co_return;

  // This one flag picks the magic id, the slot and the damage, so that all three belong to the
  // same cast.
  const bool isFinal = m_response->IsFinalWantedMagic();
  const tables::MagicData* magic =
      Tables().magicDataTable().FindMagic(isFinal ? turnMagic.overMagicId : turnMagic.magicId);
  if (!magic) co_return;
  if (slots) slots->OnCastMagic(isFinal ? WantedMagicUI::kFinalSlot : WantedMagicUI::kRepeatSlot);
  // The effect is worked out on the rules data before anything is shown, and the outcome is what
  // the show below plays.
  const rules::MagicSpecialArgPtr outcome = rules::ApplyMagicBookEffect(
      *magic, *m_player->player, m_player->GetEnemyPlayer()->PlayerNumber(), 0,
      isFinal ? turnMagic.overMagicDamage : turnMagic.magicDamage, *m_game->ruleManagerData);
  // The lambda may capture by reference, because the locals live in the coroutine's frame until
  // the await is over.
  co_await Completion([&](Action done) { ProcessMagicBookEffect(outcome, m_game, done); });
  // After the show the counter starts over from the full interval: with repeatMagicTurn at 3 the
  // slot reads 3 again.
  showTurns(WantedMagicUI::kRepeatSlot, turnMagic.repeatMagicTurn);
}

Routine TurnStartEventProcessor::ProcessTurnInfo() {
  m_game->gameUi->ShowTurnInfo(m_player, m_response->currentTurnCount, m_response->isEnablePrisonBail);
  co_await ProcessAddCardAndCamera();
  co_await ProcessOwnSkills();
  co_await ProcessEnemySkills();
  co_await Completion(
      [&](Action done) { m_game->ModifyStatusEffectFXAllPlayers(m_response->seResultTurnStart, done); });
  // Skills and status effects can end a life, so this check comes after them and after the revival
  // in ProcessEnemySkills. If someone has fallen, the turn goes to PlayerTurnFinish and no card
  // choice is opened.
  if (!m_game->IsAllPlayerAlive()) co_return ChangeState(GameStateType::PlayerTurnFinish);

  m_game->ProcessRemoveBlockStuffs(m_response->blockStuffRemoveResults);
  m_game->CheckAllPlayersBlockStuffMiniInfoIcon();
  // After an escape these changes are shown as the cage opens.
  const bool hasEscaped = m_response->escapePrisonData && m_response->escapePrisonData->isEscaped();
  // ProcessEscapeByKey passes the same changes to EscapeByKeyCard, so showing them here as well
  // would play them twice.
  if (!hasEscaped) m_game->ModifyStatusEffectFXAndUI(m_response->seResultDeterminePlayer);
  m_game->gameUi->EnableCardAtTurnStart(m_player);
  co_await ProcessEscapeByKey();
  StartSelectingCard();
}

Routine TurnStartEventProcessor::ProcessAddCardAndCamera() {
  // GainCards is called before the camera starts, but its Wait is awaited only afterwards. The two
  // can therefore overlap, and the method ends when the later one is done.
  const Wait drawing = GainCards(*m_player, m_response->appendCardDatas, CardAddStatus::NormalDraw, /*isUsable=*/false);
  co_await ProcessCamera();
  co_await drawing;
}

Routine TurnStartEventProcessor::ProcessCamera() {
  Track(ProcessType::Camera);
  // When bail is on offer the shot of the player is left out. The prison step below still runs for
  // any prisoner.
  if (!m_response->isEnablePrisonBail) co_await show::Shot(*m_player, CameraActionType::PlayerTurn);
  if (m_player->player->IsInPrison())
    m_player->TurnExitPrison(m_response->prisonExitNumbers, m_response->isEnablePrisonBail,
                             m_response->isEnablePrisonLuck);
}

Routine TurnStartEventProcessor::ProcessOwnSkills() {
  const rules::BehaviourResultPtr result = m_response->behaviourResult;
  // Returning here also skips the camera revert at the end, since no show has begun. A result
  // without an attack still counts if it holds skills cast by this player.
  if (!result || (!result->attackData && !HasSkillsCastBy(result, m_player))) co_return;
  Track(ProcessType::Skill, "Me");
  if (result->attackData) {
    co_await Seconds(kTurnStartSkillPause);
    co_await ShowAttack(m_game, result, AttackReason::TurnStartEvent);
  } else {
    co_await CastSkills(m_player, result);
  }
  m_game->gameCamera->CameraEvent(m_player, CameraActionType::Revert, GameType::Play, nullptr);
  co_await Seconds(kTurnStartSkillPause);
}

// Each enemy result goes through ShowAttack, even one without attack data; the closing pause is
// for real attacks only. The revival is awaited here so that it is finished before ProcessTurnInfo
// checks who is alive.
Routine TurnStartEventProcessor::ProcessEnemySkills() {
  const rules::BehaviourResultPtr result = m_response->enemyBehaviourResult;
  if (!result) co_return;
  if (result->HasAppliedSkills())
    m_game->AddTrackerElementProcessing(ProcessType::Skill, m_player->GetEnemyPlayer(), "Enemy");
  co_await ShowAttack(m_game, result, AttackReason::TurnStartEvent);
  co_await Completion([&](Action done) { m_game->ProcessRevival(result->revivalData, done); });
  if (result->attackData) co_await Seconds(kTurnStartSkillPause);
}

Routine TurnStartEventProcessor::ProcessEscapeByKey() {
  if (!IsKeyCardUse(m_response->escapePrisonData)) co_return;
  // Read before the key card is shown, because that may open the cage. Only a change from caged to
  // free brings the camera back.
  const bool wasCaged = m_player->IsInPrison();
  co_await EscapeByKeyCard(m_player, m_response->escapePrisonData, m_response->seResultDeterminePlayer);
  if (wasCaged && !m_player->IsInPrison()) {
    Track(ProcessType::Camera, "EscapePrisonRevert");
    co_await show::Shot(*m_player, CameraActionType::Revert);
  }
  m_game->gameUi->ViewUi->PlayerTurnEscapePrison(m_player);
}

void TurnStartEventProcessor::StartSelectingCard() {
  GamePlayer* enemy = m_player->GetEnemyPlayer();
  // A sword card in the response plays itself: the request goes out at once and BehaviourTurn is
  // never reached, so the player gets no choice.
  if (const rules::PlayerCardDataPtr sword = m_response->playerInvSwordCardData) {
    return m_game->gameLogic->RequestUsePlayerCard(
        m_player->PlayerNumber(), sword->id(), sword->uniqueNumber, enemy->PlayerNumber(),
        std::make_shared<rules::UsePlayerCardRequestArg>(UseType::AutoUse_InvSword));
  }
  Track(ProcessType::TurnStartCards,
        fmt::format("\n*CurPlayer - {}\n*EnePlayer - {}", DescribeHand(*m_player), DescribeHand(*enemy)));
  // Both the response and the hand must agree: if canUseCard is true but the only usable card is
  // passive, the first argument is false.
  m_player->BehaviourTurn(m_response->canUseCard && HasCardToPick(*m_player->player), m_response->prisonExitNumbers,
                          m_response->bailState, {this, &TurnStartEventProcessor::AfterSelectCard});
}

// The card id and unique number are read only in the default case; the named states end in a pass
// or in the bail.
void TurnStartEventProcessor::AfterSelectCard(uint32_t cardID, int32_t cardUniqueNumber,
                                              SelectCardState selectCardState) {
  switch (selectCardState) {
    case SelectCardState::Cancel: return Pass(TurnSkipType::NoSkip);
    case SelectCardState::TimeOver: return Pass(TurnSkipType::TimeOver);
    case SelectCardState::CannotUseCard: return Pass(TurnSkipType::CannotUseCard);
    case SelectCardState::EscapePrisonBail: return PayBail();
    default: return UseCard(cardID, cardUniqueNumber);
  }
}

// Nothing is requested from the game logic here; the reason for the skip travels with the change
// of state.
void TurnStartEventProcessor::Pass(TurnSkipType turnSkipType) {
  m_player->PlayerInfo3D->HidePlayerSelecting();
  ChangeState(GameStateType::PlayerTurnActionDone, GameStateParamObject_ActionDone{turnSkipType});
}

void TurnStartEventProcessor::PayBail() {
  // The rules grant an extra turn to whoever asks, and a peer can claim anything.
  if (m_response->bailState != rules::BailState::BailAvailable) return Pass(TurnSkipType::NoSkip);
  // Input and the bail button go before the request is sent, so that the player cannot choose
  // again while it is under way. The state does not change here.
  m_game->gameUi->ViewUi->DisableCardUseInput(m_player);
  m_game->gameUi->HideBailButton();
  m_game->gameLogic->RequestEscapePrisonWithBail(m_player->PlayerNumber());
}

void TurnStartEventProcessor::UseCard(uint32_t cardID, int32_t cardUniqueNumber) {
  const tables::ActionCardData* card = Tables().actionCardDataTable().FindCard(cardID);
  if (!card) m_game->gameUi->cardHub()->DisablePlayerCardSelection();
  // Without a table row there is no action to read a target from, so the target falls back to 0.
  const uint32_t target = card ? rules::CardTargetNumber(card->action, *m_player->player) : 0;
  m_game->gameLogic->RequestUsePlayerCard(m_player->PlayerNumber(), cardID, cardUniqueNumber, target);
}

Routine EscapePrisonWithBailProcessor::RunProcess() {
  // The coins are awaited before RefreshInfo, so the panel is refreshed after they have been
  // added. Without a result the coins are skipped, and the state still moves on.
  if (const rules::BehaviourResultPtr bail = m_response->behaviourResult) {
    Track(ProcessType::AddCoin);
    co_await Completion([&](Action done) { m_player->AddCoin(bail->addCoin, /*addToHistory=*/false, 0, done); });
  }
  m_player->PlayerInfo2D->RefreshInfo();
  m_game->gameUi->ViewUi->DisableCardUseInput(m_player);
  ChangeState(GameStateType::PlayerTurnActionDone);
}

}  // namespace orvane::match
