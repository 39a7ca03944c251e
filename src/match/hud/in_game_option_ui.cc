/*
 * Runs the corner buttons, and decides from the mode, the opponent and the spectator flag which of
 * them a person gets. `Build` wires the presses, and `Initialize` then sets what is visible for
 * one game. Presses on an emotion or on surrender leave through the two public callbacks, while
 * the speed button acts on the game's clock by itself. `m_maySurrender` is worked out once per
 * game and limits each later switch between surrender and "good game".
 */
#include "match/hud/in_game_option_ui.h"

#include "client/account/user_data_manager.h"
#include "client/toolbox/play_speed_changer.h"
#include "core/format.h"
#include "core/lists.h"
#include "match/avatar/game_player.h"
#include "match/board/map_loader.h"
#include "match/hud/hud_style.h"
#include "match/hud/widgets/emotion_ui.h"
#include "match/scene/game_modes.h"
#include "match/scene/orvane_game.h"
#include "tables/lobby/ranking_mode_table.h"

namespace orvane::match {

void PlaySpeedChangeUi::Build(theme::Kit& ui) {
  ui.IconButton("⏩", kHudButtonSize).Name("Speed").OnClick(this, &PlaySpeedChangeUi::ChangeSpeedToNext).Holds([&] {
    m_rateText = ui.Label(OverBoard(24, theme::kActionColor)).Anchor(ui::kBottomRight, -4, 0);
  });
}

void PlaySpeedChangeUi::OnEnabled() {
  // The clock may have been set elsewhere while the button was off, so the rate is read from it
  // rather than remembered.
  currentRate = AppClock().timeScale;
  RefreshText();
}

void PlaySpeedChangeUi::SelectRate(float rate) {
  currentRate = rate;
  PlaySpeedChanger::Set(rate);
  RefreshText();
}

void PlaySpeedChangeUi::ChangeSpeedToNext() {
  // With rates 1, 2 and 4, the step after 2 is 4; after 4 the index is past the end, and the
  // fallback starts again at 1.
  SelectRate(ValueAt(rates, IndexOf(rates, currentRate) + 1, rates.front()));
}

void PlaySpeedChangeUi::RefreshText() { m_rateText->SetText(currentRate == 1 ? "" : "×" + ToText(currentRate)); }

void InGameOptionUi::Build(theme::Kit& ui) {
  ui.Row().Gap(12).Holds([&] {
    m_emotions = ui.Embed<EmotionUI>();
    m_speed = ui.Embed<PlaySpeedChangeUi>();
    surrenderButton = ui.IconButton("🏳️", kHudButtonSize).Name("Surrender").OnClick(this, [this] {
      SetEnableEmotionButtons(false);
      onSurrenderPressed();
    });
  });
  m_emotions->onOpenChanged.Add(this, &InGameOptionUi::OnEmotionsOpenChanged);
}

void InGameOptionUi::Initialize(OrvaneGame* game) {
  m_game = game;
  InitEmotion(UserData().UserEmoticon.GetUsingEmoticonPack());
  SetActiveButtons(true);

  const GamePlayer* local = game->GetLocalPlayer();
  const bool leagueForbids = IsArenaMatch() && local && local->RankData && !local->RankData->enableSurrender;
  // Spectators pass whatever the league or the mode says; a player is refused by either one.
  m_maySurrender = IsSpectator() || (!leagueForbids && CurrentGameMode() != GameMode::Tutorial);
  SetSurrenderAndGoodGame(false);

  // Timers run on game time, so a faster client would time a person out.
  m_speed->SetActive(!IsAgainstPerson());
  // The hidden button could not undo a raised speed, so it is reset here.
  if (IsAgainstPerson()) m_speed->SelectRate(1);
}

void InGameOptionUi::InitEmotion(std::span<const uint32_t> emotionPack) {
  m_emotions->Initialize(emotionPack, {this, [this](int index) { onEmotionBtnPressed(index); }});
}

void InGameOptionUi::InitAdditionalEmotion(std::vector<uint32_t> basicEmotionPack,
                                           std::span<const uint32_t> addEmotionPack) {
  // The first entry of the added pack is left out: {7, 8, 9} appends 8 and 9. An empty pack is
  // skipped, as `subspan(1)` needs at least one element.
  if (!addEmotionPack.empty()) AppendAll(basicEmotionPack, addEmotionPack.subspan(1));
  InitEmotion(basicEmotionPack);
}

void InGameOptionUi::SetEnableEmotionButtons(bool isEnable) { m_emotions->SetEnableEmotionButton(isEnable); }

void InGameOptionUi::OnEmotionsOpenChanged(bool isOpen) {
  // Before `Initialize` there is no board whose touches could be held back.
  if (m_game) m_game->mapLoader->SetEnableBasecampTouchEvent(!isOpen);
}

void InGameOptionUi::SetActiveButtons(bool isActive) {
  if (!isActive) SetEnableEmotionButtons(false);
  m_emotions->SetActive(isActive && CurrentGameMode() != GameMode::Tutorial && !IsSpectator());
}

void InGameOptionUi::SetInteractiveEmotionButton(bool isInteractive) { m_emotions->SetInteractive(isInteractive); }

void InGameOptionUi::SetEnableSurrenderButton(bool isEnable) {
  surrenderButton->SetInteractable(isEnable || IsSpectator());
}

void InGameOptionUi::SetSurrenderAndGoodGame(bool isGoodGame) {
  surrenderButton->SetActive(m_maySurrender && !isGoodGame);
  m_emotions->OfferGoodGame(isGoodGame);
}

}  // namespace orvane::match
