/*
 * Sets up, shows, hides and clears the avatar of a seat, and drives its animator parameters and
 * emotions. One form of `Initialize` ties the avatar to a rules player, chooses who decides for it
 * and registers its message handlers; the other makes a mere figure. Both go through
 * `InitializeView`. In a match, `InitializeUIInfo` has to come before `InitGame`, which shows the
 * panels stored there.
 */
#include "match/avatar/game_player.h"

#include "client/assets/asset_manager.h"
#include "client/assets/client_tables.h"
#include "client/toolbox/random_picks.h"
#include "engine/ui/hit_test.h"
#include "match/avatar/behaviour/game_player_ai.h"
#include "match/avatar/behaviour/game_player_local.h"
#include "match/avatar/combat/game_player_motion_helper.h"
#include "match/hud/cards/card_event.h"
#include "match/hud/game_player_ui_card_event.h"
#include "match/hud/game_player_ui_event.h"
#include "match/hud/head/game_player_info_3d.h"
#include "match/hud/in_game_ui.h"
#include "match/hud/panels/game_player_info_2d.h"
#include "match/scene/game_modes.h"
#include "match/scene/orvane_game.h"
#include "match/view/glows.h"
#include "rules/effects/forts/base_skill_element.h"

namespace orvane::match {
namespace {

constexpr float kEmoticonCoolTime = 2;

}  // namespace

GamePlayer::GamePlayer() = default;
// Defined here, where the types behind the `unique_ptr` members are complete; the header only
// declares some of them.
GamePlayer::~GamePlayer() = default;

void GamePlayer::OnCreated() {
  if (auto* collider = Get<ui::HitVolume>()) collider->SetEnabled(false);
  m_characterTurnGlow = Get<CharacterTurnGlow>();
  if (m_characterTurnGlow) m_characterTurnGlow->SetEnabled(false);
}

void GamePlayer::OnDisabled() {
  // The cool-down dies with the avatar's other routines, and would leave the button off for good.
  if (isLocalPlayer && game && game->gameUi) game->gameUi->ViewUi->optionUi->SetInteractiveEmotionButton(true);
}

// `player` and `game` are set first, because later steps read them: `PlayerNumber` is 0 without a
// player, and `InitializeView` leaves out the camera events without a game.
void GamePlayer::Initialize(rules::Player* rulePlayer, const PlayerInfo& seat, OrvaneGame* match) {
  player = rulePlayer;
  game = match;
  PlayerName = seat.playerName;
  PlayGUID = seat.playGUID;
  PlayerSlot = seat.playerSlot;
  PlayerDiceId = seat.DiceSkinID;
  // A negative score counts as 0: a score of -15 looks up the rank for 0 points.
  RankData = Tables().rankModeTable().FindRankInfoWithPoint(std::max(0, ToInt(seat.score)));
  // Taken from the seat itself, since `SetPlayType` gives a spectator's seats the remote behaviour
  // whatever their type.
  isLocalPlayer = seat.playModeType() == PlayModeType::Local;
  SetPlayType(seat.playModeType(), seat.BotLevel);
  InitializeView();

  uiEvent = std::make_unique<GamePlayerUIEvent>(match, this, m_characterTurnGlow.Get());
  uiCardEvent = std::make_unique<GamePlayerUICardEvent>(match, this);
  game->gameMessageSync->RegisterSurrenderHandler(PlayerNumber(), {this, &GamePlayer::OnSurrender});
  game->gameMessageSync->RegisterEmotionHandler(TeamNumber(), PlayerNumber(), {this, &GamePlayer::OnRecvEmotion});
  m_behaviourState = PlayerBehaviourState::Processing;
}

void GamePlayer::Initialize(std::string playerName) {
  PlayerName = std::move(playerName);
  isLocalPlayer = true;
  InitializeView();
}

void GamePlayer::InitializeView() {
  Show();
  avatar->SetActive(true);
  charAnimator = avatar->FindBelow<Animator>();
  characterEffectInfo.Init(this, isGame());
  m_mpEffectGO = AssetManager::CreateGameObject(mpEffectPath, node());
  if (m_mpEffectGO) m_mpEffectGO->SetActive(false);

  // Has to exist before `playerMotion->Init`, which is given it. Unlike the motion itself, it is
  // added if the avatar lacks it.
  characterAnimEvent = avatar->GetOrAdd<CharacterAnimEvent>();
  if (isGame()) SubscribeCameraEvents();
  playerMotion = Get<GamePlayerMotion>();
  playerMotion->Init(this, charAnimator.Get(), characterAnimEvent.Get(), &characterEffectInfo);
  playerMotionHelper = node()->GetOrAdd<GamePlayerMotionHelper>();
}

void GamePlayer::SetPlayType(PlayModeType playMode, uint8_t botLevel) {
  // A spectator's seats are decided by the players' clients, including a seat whose player has left.
  if (IsSpectator()) playMode = PlayModeType::Remote;
  switch (playMode) {
    case PlayModeType::Local: m_playerBehaviour = std::make_unique<GamePlayerLocal>(*this); break;
    case PlayModeType::AI: m_playerBehaviour = std::make_unique<GamePlayerAI>(*this, botLevel); break;
    default: m_playerBehaviour = std::make_unique<GamePlayerRemote>(*this);
  }
}

void GamePlayer::InitializeUIInfo(GamePlayerInfo2D* info2D, GamePlayerInfo3D* info3D) {
  PlayerInfo2D = info2D;
  PlayerInfo3D = info3D;
  PlayerInfo3D->Init(this);
  PlayerInfo2D->Initialize(this, game.Get());
  SetPopupUiParent(headTm.Get(), characterEffectInfo.effectTm.Get());
  PlayerInfo2D->SetActive(false);
}

void GamePlayer::SetPopupUiParent(Node* head, Node* effect) { PlayerInfo3D->SetFollwerObject(head, effect); }

void GamePlayer::InitGame() {
  PlayerInfo2D->SetActive(true);
  PlayerInfo3D->SetActive(true);
  if (m_characterTurnGlow) m_characterTurnGlow->SetEnabled(true);
}

void GamePlayer::Clear() {
  if (playerMotion) playerMotion->Clear();
  StopRoutines();
  characterEffectInfo.Clear();
  // The member is emptied before the object is destroyed, so nothing can reach a dead aura through
  // it.
  AssetManager::DestroyGameObject(std::exchange(m_mpEffectGO, nullptr));
  // Drops the reference; the cage object itself is not destroyed here.
  m_playerCage = nullptr;
  m_isDeadAnimPlayed = false;
}

uint32_t GamePlayer::characterID() const { return player ? player->characterInfo->id : 0; }

uint32_t GamePlayer::baseID() const { return player ? player->playerBaseSkill.element().ID() : 0; }

bool GamePlayer::isMyTurn() const { return game && game->CurrentTurnPlayer == this; }

GamePlayer* GamePlayer::GetEnemyPlayer() const { return game ? game->FindEnemyPlayer(PlayerNumber()) : nullptr; }

uint32_t GamePlayer::GetRandomSkillSlotNumberToLevelUp() const {
  return player ? RandomPick(player->playerSkill.GetSkillSlotNumbersToLevelup()) : 0;
}

// Meant for an avatar in a match, as `game` and `player` are read without a test. A seat with no
// current block is not at its camp.
bool GamePlayer::IsArriveBaseCamp() const {
  const rules::BlockInfo* block = game->GetCurrentBlockOfPlayer(this);
  return block && player->IsPlayerBaseCampBlock(*block);
}

// The hand as the screen holds it. It may lag behind the rules' own hand, which
// `GetRuleManagerCardLog` gives.
std::string GamePlayer::GetInGameCardLog() {
  return game && game->gameUi ? game->gameUi->cardHub()->HandOf(this).GetCardLog() : "[UI null]";
}

std::string GamePlayer::GetRuleManagerCardLog() const {
  return player ? player->cardHand.GetCardLog() : "[RM Player null]";
}

void GamePlayer::Hide() {
  SetActive(false);
  ShowTurnEffect(false);
}

// Unlike `Hide`, it switches the avatar node and leaves the component itself active.
void GamePlayer::ShowCharacter(bool show, bool showPlayerInfo) {
  avatar->SetActive(show);
  if (PlayerInfo3D) PlayerInfo3D->SetActive(showPlayerInfo);
}

void GamePlayer::ShowTurnEffect(bool show) {
  // Prison blocks showing but not hiding, so a marker raised before the arrest can still be taken
  // away. The rules' state is asked, not the shown `prisonStatus`.
  if (show && player && player->IsInPrison()) return;
  characterEffectInfo.ShowTurnEffect(show, {this, [this](Node* marker) { FitObjectSizeToCurrentBlock(marker); }},
                                     isLocalPlayer);
}

void GamePlayer::SetAnimTriggerParameter(std::string_view paramName) {
  if (charAnimator) charAnimator->SetTrigger(paramName);
}

void GamePlayer::ResetTriggerIdle() {
  if (charAnimator) charAnimator->ResetTrigger("Idle");
}

// Two effects that set the same name bring the count to 2. The first to end leaves 1 and the
// parameter on; the second brings 0 and turns it off.
void GamePlayer::SetAnimBooleanCondition(const std::string& paramName, bool value) {
  if (paramName.empty()) return;
  uint32_t& holders = m_animBoolConditionStack[paramName];
  if (value) {
    ++holders;
  } else if (holders > 0) {
    // The count is unsigned: without the test above, one release too many would wrap it to
    // 4294967295 and hold the parameter on.
    --holders;
  }
  if (charAnimator) charAnimator->SetBool(paramName, holders > 0);
}

void GamePlayer::SetAnimIntCondition(std::string_view paramName, int value) {
  if (charAnimator) charAnimator->SetInt(paramName, value);
}

void GamePlayer::SetAnimFloatCondition(std::string_view paramName, float value) {
  if (charAnimator) charAnimator->SetFloat(paramName, value);
}

void GamePlayer::OnRecvEmotion(uint32_t emotionID) {
  if (PlayerInfo3D) PlayerInfo3D->ShowEmoticon(emotionID);
}

void GamePlayer::StartEmoticonCoolTime() {
  if (!isLocalPlayer) return;
  game->gameUi->ViewUi->optionUi->SetInteractiveEmotionButton(false);
  // Otherwise an earlier timer could switch the button on too soon: with starts at 0 and 1.5
  // seconds, the first would end the second's pause at 2 instead of 3.5.
  m_emoticonCoolTimeCoroutine.Stop();
  m_emoticonCoolTimeCoroutine = CallAfter(
      kEmoticonCoolTime, {this, [this] { game->gameUi->ViewUi->optionUi->SetInteractiveEmotionButton(true); }});
}

}  // namespace orvane::match
