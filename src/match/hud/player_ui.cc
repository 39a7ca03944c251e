/*
 * Shows whose turn it is, through a banner that sweeps by and a corner counter beside the two
 * players' panels. OnPlayerTurn sets the current player and the turn number, and OnFrame then
 * watches that player's timer and swaps the number for seconds when time runs short. Visibility is
 * split over two nested groups, so the counter and panels can fade for an effect apart from the
 * rest. PlayerTurnUi stands alone: its title is set first, then Show plays it.
 */
#include "match/hud/player_ui.h"

#include "client/assets/sound_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "match/avatar/game_player.h"
#include "match/hud/hud_style.h"
#include "match/hud/in_game_ui.h"
#include "match/hud/panels/game_player_info_2d.h"
#include "match/scene/game_modes.h"
#include "match/scene/orvane_game.h"

namespace orvane::match {

namespace {

constexpr float kBannerFadeTime = 0.2f;
constexpr float kBannerTime = 0.9f;
constexpr float kBannerHeight = 170;
/// With less time left than this, the turn counter counts the seconds.
constexpr float showTurnTime = 6;
constexpr float kTimeWarningDelay = 2;

}  // namespace

void PlayerTurnUi::Build(theme::Kit& ui, bool isLocal) {
  m_isLocal = isLocal;
  // It fits inside the ring and between the played cards, because play goes on while it shows.
  BoxStyle plate = theme::Edged(theme::kPanel, SideColor(isLocal));
  plate.fill = isLocal ? theme::kOwnShadeColor : theme::kOtherShadeColor;
  m_group = ui.Row()
                .Background(plate)
                .At(0, kBannerHeight)
                .Centered()
                .Padding(theme::kMargin, theme::kGap)
                .Gap(theme::kGap)
                .PassThrough()
                .Hidden()
                .Holds([&] {
                  TurnImage = ui.Icon(56);
                  textUi = ui.Label(theme::Sized(theme::kBanner, 46));
                });
  SetTitle(false);
}

void PlayerTurnUi::SetTitle(bool oneMoreTurn, std::string_view turnPlayerName) {
  const char* again = m_isLocal ? "title_yourMore" : "title_enemyMore";
  const char* usual = m_isLocal ? "title_yourturn" : "title_enemyturn";
  const char* title = oneMoreTurn ? again : usual;
  // The picture follows the side of this banner even for a spectator; just the text changes, to
  // name the player.
  TurnImage->SetSprite(SpriteOf("Turn", title));
  if (!IsSpectator()) return textUi->SetText(Etc(title));
  textUi->SetText(Etc(oneMoreTurn ? "title_playerMore" : "title_playerturn", turnPlayerName));
}

void PlayerTurnUi::Show() {
  // The old sweep ends in Hide, which would take the banner away in the middle of the new one.
  m_sweep.Kill();
  m_group->SetActive(true);
  PlaySFX(m_isLocal ? "TurnStart" : "Whoosh");
  // The fade in lasts until 0.2 s and the scaling runs beside it until 0.4 s. The fade out is
  // placed at 0.9 s and ends at 1.1 s, when Hide switches the group off.
  m_sweep = Sequence(this)
                .Append(m_group->FadeTo(1, kBannerFadeTime).From(0.0f))
                .Join(ScaleTo(m_group, 1, 2 * kBannerFadeTime).From(0.6f).SetEase(Ease::kOutBack))
                .Insert(kBannerTime, m_group->FadeTo(0, kBannerFadeTime))
                .OnComplete({this, &PlayerTurnUi::Hide});
}

void PlayerUi::Build(theme::Kit& ui) {
  using theme::kMargin;
  m_canvasGroup = ui.Root().Alpha(1);
  // Holds the counter and both panels but not headPanels, so SetAttackEffectAlpha leaves the
  // panels over the heroes visible, while m_canvasGroup fades everything.
  AttackEffectCanvasGroup = ui.Area().Fill().Alpha(1).Holds([&] {
    playerTurn = ui.Row()
                     .Background(theme::kPanel)
                     .Anchor(ui::kTopLeft, kMargin, -kMargin)
                     .Size(kTurnCounterSize.x, kTurnCounterSize.y)
                     .Centered()
                     .Gap(8)
                     .Hidden()
                     .Holds([&] {
                       m_deathMatchMark = ui.Emoji("💀", 36).Hidden().With<theme::Pulse>();
                       Turn = ui.Label(theme::kHeading).OneLine();
                     });
    BluePlayerInfo2D = ui.Embed<GamePlayerInfo2D>(true).Anchor(ui::kBottomLeft, kMargin, kMargin);
    RedPlayerInfo2D = ui.Embed<GamePlayerInfo2D>(false).Anchor(ui::kTopRight, -kMargin, -kMargin);
  });
  // Last, so that the opponent's panel hides no number over a hero next to it.
  headPanels = ui.Area().Fill();
}

void PlayerUi::OnPlayerTurn(GamePlayer* player, uint32_t turnCount) {
  m_turnPlayer = player;
  // Allows the timeout warning once more for the new turn.
  m_showWarningMessage = false;
  ShowTurnCount(static_cast<int>(turnCount), player->isLocalPlayer);
}

void PlayerUi::ShowTurnCount(int turnCount, bool isLocal) {
  m_turnCount = turnCount;
  playerTurn->SetActive(true);
  playerTurn->panel = theme::Edged(theme::kPanel, SideColor(isLocal));
  Turn->SetText(Etc("InGameUiTurn", turnCount));
}

void PlayerUi::SetAttackEffectAlpha(float alpha) {
  // A fade still running would overwrite the alpha set here on its next step.
  KillTweens(AttackEffectCanvasGroup);
  AttackEffectCanvasGroup->SetAlpha(alpha);
}

void PlayerUi::OnFrame() {
  if (!m_turnPlayer || !m_turnPlayer->PlayerInfo2D) return;
  const TimeSlider& timer = *m_turnPlayer->PlayerInfo2D->timeSlider;
  const bool isShort = timer.isPlaying() && timer.currentRemainTime() <= showTurnTime;
  // Acts just on the frame when the countdown stops, for instance when the timer ends or gains
  // time above 6 s, and puts the turn number back over the seconds. The exchange stores the new
  // state on every pass.
  if (std::exchange(m_isCountingDown, isShort) && !isShort) ShowTurnCount(m_turnCount, m_turnPlayer->isLocalPlayer);
  if (!isShort) return;

  Turn->SetText(Etc("InGameSeconds", timer.remainSeconds()));
  // The local test comes first, so the flag is used up just when the warning really shows. After
  // that the later frames of the countdown don't repeat it.
  if (m_turnPlayer->isLocalPlayer && !std::exchange(m_showWarningMessage, true)) {
    m_turnPlayer->game->gameUi->ShowGameMessageWithKey("InfoTimeoutPenaltyGuideText", true, kTimeWarningDelay);
  }
}

}  // namespace orvane::match
