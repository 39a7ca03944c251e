/*
 * Builds the tweens and widgets that card presentations share. A place from FlashPlace starts
 * transparent and can be flashed again, since FlashPicture sets picture, alpha and scale anew
 * before it animates.
 */
#include "match/hud/cards/card_flourishes.h"

namespace orvane::match {

ui::Item<ui::Image> FlashPlace(theme::Kit& ui, float size) { return ui.Icon(size).At(0, 0).Tint(kWhite.WithAlpha(0)); }

Sequence FlashPicture(const Ref<ui::Image>& place, const Sprite& picture, float seconds) {
  const auto begin = [=] {
    place->SetSprite(picture);
    place->SetAlpha(1);
    place->node()->SetLocalScale(0.2f);
  };
  // The shares add up to the whole: for one second, 0.4 to spring up, 0.25 to hang and 0.35 to
  // fade while swelling.
  return Sequence(place)
      .AppendCall({place, begin})
      .Append(ScaleTo(place, 1, seconds * 0.4f).SetEase(Ease::kOutBack))
      .AppendWait(seconds * 0.25f)
      .Append(place->FadeTo(0, seconds * 0.35f))
      .Join(ScaleTo(place, 1.3f, seconds * 0.35f));
}

ui::Item<ui::Layout> CardBand(theme::Kit& ui) {
  constexpr float kHeight = 420;
  constexpr BoxStyle kBand = theme::Edged(theme::Solid(theme::kWellColor.WithAlpha(0.86f), 0), theme::kEdgeColor);
  return ui.Panel(kBand).At(0, 40).FillWidth(-theme::kBorder).Height(kHeight).PassThrough();
}

Sequence FlipCard(NodeArg card, Action onEdge) {
  constexpr float kHalfTurnSeconds = 0.06f;
  // At zero width the card can change its face unseen.
  return Sequence(static_cast<Node*>(card))
      .Append(ScaleTo(card, Vec3(0, 1, 1), kHalfTurnSeconds))
      .AppendCall(std::move(onEdge))
      .Append(ScaleTo(card, kOne3, kHalfTurnSeconds));
}

}  // namespace orvane::match
