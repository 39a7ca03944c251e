#include "match/hud/inform/tutorial_tip_ui.h"

#include "client/assets/sound_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "match/hud/widgets/slots.h"
#include "tables/match/tutorial_table.h"

namespace orvane::match {

namespace {

constexpr float tipShowSec = 5;

}  // namespace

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
  m_row->Set(SpriteOf(tipData->tutorialAtlasName, tipData->tutorialImageName), Etc(tipData->titleId),
             Etc(tipData->descId));
  SetActive(false);
  SetActive(true);
  PlaySFX("Notice");
  CallAfter(tipShowSec, {this, [this] { SetActive(false); }});
}

}  // namespace orvane::match
