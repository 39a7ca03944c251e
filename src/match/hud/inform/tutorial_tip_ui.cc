#include "match/hud/inform/tutorial_tip_ui.h"

#include <algorithm>

#include "client/assets/sound_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "core/text.h"
#include "match/hud/widgets/slots.h"
#include "tables/match/tutorial_table.h"

namespace orvane::match {

namespace {

constexpr float tipShowSec = 5;
/// A tip stays as long as it takes to read it at an easy pace, and never less than `tipShowSec`.
constexpr float kGlanceSeconds = 1.5f;
constexpr float kCharactersReadPerSecond = 15;

}  // namespace

float TutorialTipUi::ReadingSeconds(std::string_view title, std::string_view description) {
  const auto characters = static_cast<float>(Utf16Length(title) + Utf16Length(description));
  return std::max(tipShowSec, kGlanceSeconds + characters / kCharactersReadPerSecond);
}

void TutorialTipUi::Build(theme::Kit& ui) {
  ui.Root()
      .Background(theme::Glowing(theme::kPanel))
      .Padding(theme::kGap)
      .Width(500)
      .PassThrough()
      .Hidden()
      .With<theme::PopIn>();
  m_row = ui.Embed<SlotDescUII>();
}

void TutorialTipUi::ShowTipUI(const tables::TutorialTip* tipData) {
  if (!tipData) return;
  const std::string title = Etc(tipData->titleId);
  const std::string description = Etc(tipData->descId);
  m_row->Set(SpriteOf(tipData->tutorialAtlasName, tipData->tutorialImageName), title, description);
  SetActive(false);
  SetActive(true);
  PlaySFX("Notice");
  // Reading goes at its own pace, however fast the match is played.
  StartRoutine([this, seconds = ReadingSeconds(title, description)]() -> Routine {
    co_await RealSeconds(seconds);
    SetActive(false);
  });
}

}  // namespace orvane::match
