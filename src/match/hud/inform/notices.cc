/*
 * Runs two notices of the HUD: a line of guidance, and a panel with a monster's portrait, strength
 * and countdown. ShowMessage resets the line and leaves its timing to the routine CorShow, whose
 * current fade is kept in `fadingSeq` so that HideMessage can end it. The monster panel is filled
 * by Show and put away by Hide, which lingers after a lost fight.
 */
#include "match/hud/inform/notices.h"

#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "match/hud/hud_style.h"
#include "match/hud/widgets/time_slider.h"
#include "tables/match/character_info_table.h"
#include "tables/match/map_table.h"

namespace orvane::match {

namespace {

constexpr float kMessageFadeTime = 1;
constexpr float kMessageDimAlpha = 0.3f;
constexpr float MissViewTime = 0.6f;

}  // namespace

void GameMessageInformUi::Build(theme::Kit& ui) {
  // StandAside sets the alpha of this outer group and the fades set that of `canvasGroup`, so
  // neither overwrites the other.
  m_aside = ui.Root().PassThrough().Hidden();
  canvasGroup = ui.Stack().Background(kGlassPanel).Padding(theme::kMargin, 12).MaxWidth(860).PassThrough().Holds([&] {
    textUi = ui.Label(theme::kStrong).Literal();
  });
}

void GameMessageInformUi::ShowMessage(std::string_view text, bool anim, float firstHideTime) {
  HideMessage();
  textUi->SetText(text);
  // Cleared before it is switched on, so that the text does not flash up during the first wait.
  canvasGroup->SetAlpha(0);
  SetActive(true);
  StartRoutine(CorShow(anim, firstHideTime));
}

// With a `firstHideTime` of 0.5 the fade in runs from 0.5 to 1.5 seconds, the line stands in full
// until 2.5, and without `anim` it is gone at 3.5.
Routine GameMessageInformUi::CorShow(bool anim, float firstHideTime) {
  co_await Seconds(firstHideTime);
  fadingSeq = canvasGroup->FadeTo(1, kMessageFadeTime);
  co_await Seconds(2 * kMessageFadeTime);
  if (anim) {
    // This swings between full and 0.3 without end, so it takes HideMessage to stop it.
    fadingSeq = canvasGroup->FadeTo(kMessageDimAlpha, kMessageFadeTime).SetLoops(kEndless, LoopMode::kBackAndForth);
  } else {
    fadingSeq = canvasGroup->FadeTo(0, kMessageFadeTime).OnComplete({this, &GameMessageInformUi::HideMessage});
  }
}

void GameMessageInformUi::HideMessage() {
  fadingSeq.Kill();
  SetActive(false);
}

void MonsterStatBarUi::Build(theme::Kit& ui) {
  ui.Root()
      .Background(theme::Edged(theme::kPanel, theme::kAmberColor))
      .Padding(theme::kGap)
      .Width(340)
      .PassThrough()
      .Hidden()
      .With<theme::PopIn>();
  ui.Column().Justify(ui::Align::Center).Gap(12).Holds([&] {
    ui.Row().Gap(theme::kGap).Holds([&] {
      monsterIconUi = ui.Portrait();
      ui.Column().Grow().Gap(4).Holds([&] {
        monsterNameUi = ui.Label(theme::Left(theme::kHeading)).OneLine();
        monsterApUi = ui.Label(theme::Left(theme::Colored(theme::kStrong, theme::kAmberColor)));
      });
    });
    timeSlider = ui.Embed<TimeSlider>();
  });
  MissText =
      ui.Localized(OverBoard(56, theme::kOtherColor), "InGameMiss").At(0, 0).Rotate(8).Hidden().With<theme::PopIn>();
  monsterIconUi->SetShade(theme::kRaisedColor);
}

void MonsterStatBarUi::Show(const tables::CharacterInfo& monsterInfo, const tables::MapSpecificData* mapSpecificData) {
  // Puts away the countdown and the word for a miss that an earlier fight may have left up.
  Hide(true);
  SetActive(true);
  monsterIconUi->Set(SpriteOf(monsterInfo.atlasName, monsterInfo.portraitNameInAtlas));
  monsterNameUi->SetText(HeroText(monsterInfo.nameAlias));
  monsterApUi->SetText(
      Etc("MonsterApText", mapSpecificData ? ToText(mapSpecificData->value) : ToText(monsterInfo.MonsterAp())));
}

void MonsterStatBarUi::Pause() { timeSlider->Stay(false); }

// A lost fight shows the word for a miss for 0.6 seconds, then calls this again as a success to
// close the panel.
void MonsterStatBarUi::Hide(bool success) {
  timeSlider->Hide();
  MissText->SetActive(!success);
  if (success) return SetActive(false);
  CallAfter(MissViewTime, {this, [this] { Hide(true); }});
}

}  // namespace orvane::match
