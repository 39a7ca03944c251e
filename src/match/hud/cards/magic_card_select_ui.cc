/*
 * Puts up a drawn magic card for two seconds, and reports after half a second so that play goes on
 * beneath it.
 */
#include "match/hud/cards/magic_card_select_ui.h"

#include "client/assets/sound_manager.h"
#include "match/hud/cards/card_flourishes.h"

namespace orvane::match {

void MagicCardSelectUi::ShowCard(const tables::MagicData* magic, Action onEnd) {
  constexpr float kReportSeconds = 0.5f;
  constexpr float kStaySeconds = 2;
  // Without a magic the report comes at once and nothing is shown.
  if (!magic) return onEnd();
  m_card->Set(Etc(magic->nameAlias), SpriteOf(magic->atlasName, magic->imageNameInAtlas), Etc(magic->descAlias),
              theme::kMagicColor);
  SetActive(true);
  PlaySFX("CardFlip");
  // Otherwise the timer of an earlier card, shown 1.5 seconds ago, would hide this one after 0.5.
  m_stay.Kill();
  m_stay = TweenCallAfter(this, kStaySeconds, {this, &MagicCardSelectUi::Hide});
  // Not kept, so a newer card does not cancel an earlier report.
  TweenCallAfter(this, kReportSeconds, std::move(onEnd));
}

void MagicCardSelectUi::Build(theme::Kit& ui) {
  ui.Root().Fill().PassThrough().Hidden();
  // Beside the board, because the magic is cast while the card is still up.
  ui.Stack().Anchor(ui::kMidLeft, 170, -80).Pivot(ui::kCenter).With<theme::PopIn>().Holds([&] {
    ui.Icon(540, Sprite::SoftDot()).At(0, 0).Tint(theme::kMagicColor).With<theme::Pulse>();
    m_card = ui.GameCard(240);
  });
}

}  // namespace orvane::match
