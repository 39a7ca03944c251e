/*
 * Plays the scenes that frame a match: the opening ribbons, the red glow of danger and the
 * outcome. The opening goes through `Reveal`, which fades a ribbon in and out around a routine of
 * its own, and reports to `onEnd` once the ribbon is gone. The outcome reports to nobody: it waits
 * and then changes the scene itself. Widgets are built hidden and reused, so each routine turns
 * off what it turned on.
 */
#include "match/hud/in_game_states_ui.h"

#include "client/app/scene_manager.h"
#include "client/assets/sound_manager.h"
#include "client/theme/texts.h"
#include "client/toolbox/timed_calls.h"
#include "engine/scene/chance.h"
#include "match/hud/hud_style.h"

namespace orvane::match {

namespace {

constexpr float kOpeningFadeTime = 0.25f;
constexpr float kMapNameTime = 1.4f;
constexpr float kStarterTime = 0.6f;
constexpr int kOpeningTumbles = 6;
constexpr float kTumbleTime = 0.08f;
constexpr float ResultDelayTime = 2.5f;

Sprite OpeningDie(int pips) { return Sprite::DieFace(pips, theme::kPaperColor, theme::kInkColor); }

// The fade in is not awaited and overlaps the start of `meanwhile`, but the fade out is. The map's
// name thus takes 1.4 s and 0.25 s more, 1.65 s in all.
Routine Reveal(Ref<ui::Group> group, Routine meanwhile) {
  group->SetActive(true);
  group->FadeTo(1, kOpeningFadeTime).From(0.0f);
  co_await std::move(meanwhile);
  co_await group->FadeTo(0, kOpeningFadeTime);
  group->SetActive(false);
}

}  // namespace

void GameStart::Build(theme::Kit& ui) {
  Map = Ribbon(ui, theme::kGroundColor).Holds([&] {
    ui.Localized(theme::Colored(theme::kHeading, theme::kActionColor), "IngameStageNameTitle");
    Title = ui.Label(theme::kBanner);
  });
  Initiative = Ribbon(ui, theme::kGroundColor).Holds([&] {
    TeamDice = ui.Icon(160);
    m_starter = ui.Label(OverBoard(60));
  });
}

void GameStart::ShowMapAnimation(std::string_view mapNameKey, Action onEnd) {
  Title->SetText(Etc(mapNameKey));
  CallFuncAfter(this, Reveal(Map, CorMap()), std::move(onEnd));
}

Routine GameStart::CorMap() {
  ScaleTo(Title, 1, kMapNameTime).From(0.85f);
  co_await Seconds(kMapNameTime);
}

void GameStart::ShowDiceAnimation(bool localPlayerStarts, Action onEnd) {
  CallFuncAfter(this, Reveal(Initiative, CorDice(localPlayerStarts)), std::move(onEnd));
}

Routine GameStart::CorDice(bool localPlayerStarts) {
  m_starter->SetText(Etc("InGameWhoStarts"));
  m_starter->SetColor(theme::kTextColor);
  PlaySFX("DiceRoll");
  // The spin lasts as long as the tumbles, 6 × 0.08 = 0.48 s, and makes two whole turns, so that
  // the die lands upright.
  RotateLocalTo(TeamDice, {0, 0, -720}, kOpeningTumbles * kTumbleTime, Turning::kAsWritten);
  for (int tumble = 0; tumble < kOpeningTumbles; ++tumble) {
    TeamDice->SetSprite(OpeningDie(RandomInt(2, 6)));
    co_await Seconds(kTumbleTime);
  }
  PlaySFX("DiceLand");
  // The face carries the result: a 1 stands for the local player, a 6 for the opponent.
  TeamDice->SetSprite(OpeningDie(localPlayerStarts ? 1 : 6));
  m_starter->SetText(Etc(localPlayerStarts ? "InGameYouStart" : "InGameOpponentStarts"));
  m_starter->SetColor(SideColor(localPlayerStarts));
  co_await Seconds(kStarterTime);
}

void InGameResult::Build(theme::Kit& ui) {
  const auto outcome = [&](const char* emoji, const char* textKey, Color color) {
    return Ribbon(ui, theme::kGroundColor).Holds([&] {
      ui.Emoji(emoji, 150).With<theme::PopIn>();
      ui.Localized(theme::Colored(theme::kBanner, color), textKey).With<theme::PopIn>();
    });
  };
  WinAnimGroup = outcome("🏆", "InGameVictory", theme::kActionColor);
  LoseAnimGroup = outcome("💔", "InGameDefeat", theme::kMutedColor);
}

void InGameResult::Show(const GamePlayer* winner, const GamePlayer* localPlayer) {
  // The first test matters when both pointers are null: they would compare equal and count as a
  // victory. A match without a winner is shown as a defeat.
  StartRoutine(CorShow(winner && winner == localPlayer));
}

Routine InGameResult::CorShow(bool won) {
  const Ref<Node> shown = won ? WinAnimGroup : LoseAnimGroup;
  shown->SetActive(true);
  // The ribbon stands alone for this long before the scene changes, so callers need not wait.
  co_await Seconds(ResultDelayTime);
  shown->SetActive(false);
  OrvaneSceneManager::Instance().ChangeScene(won ? SceneType::ResultWin : SceneType::ResultLose);
}

void InGameStatesUi::Build(theme::Kit& ui) {
  ui.Root().PassThrough();
  EmergencyUi =
      ui.Area()
          .Fill()
          .Hidden()
          .Holds([&] {
            // Only the glow of these bars, which lie just off the screen, is seen.
            constexpr float kBar = 120;
            constexpr BoxStyle kDanger{.fill = theme::kOtherColor, .glow = {.color = theme::kOtherColor, .blur = 90}};
            ui.Panel(kDanger).Anchor(ui::kMidLeft, -kBar).Width(kBar).FillHeight();
            ui.Panel(kDanger).Anchor(ui::kMidRight, kBar).Width(kBar).FillHeight();
          })
          .Alpha(1);
  // Started once and never stopped: showing and hiding the glow only switches its node. The alpha
  // swings between 1 and 0.35, 0.8 s each way.
  FadeTo(EmergencyUi->Get<ui::Group>(), 0.35f, 0.8f)
      .SetEase(Ease::kInOutSine)
      .SetLoops(kEndless, LoopMode::kBackAndForth);
  GameStartUi = ui.Embed<GameStart>().Fill();
  ResultUi = ui.Embed<InGameResult>().Fill();
}

void InGameStatesUi::GameEnd(const GamePlayer* winner, const GamePlayer* localPlayer) {
  // Otherwise the glow of danger would go on pulsing behind the outcome.
  HideEmergencyUi();
  ResultUi->Show(winner, localPlayer);
}

}  // namespace orvane::match
