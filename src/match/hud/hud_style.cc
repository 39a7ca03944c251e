/*
 * Lays out the band shared by the match's announcements: a centred column of full width, hidden
 * until its user activates it.
 */
#include "match/hud/hud_style.h"

namespace orvane::match {

ui::Item<ui::Layout> Ribbon(theme::Kit& ui, Color color) {
  const BoxStyle band{.fill = color.WithAlpha(0.88f), .shadow = theme::kDropShadow};
  return ui.Column()
      .Background(band)
      .At(0, 60)
      .FillWidth()
      .Centered()
      .Padding(theme::kMargin)
      .Gap(12)
      .PassThrough()
      .Hidden();
}

}  // namespace orvane::match
