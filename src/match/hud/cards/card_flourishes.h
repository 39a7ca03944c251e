#pragma once

#include "client/theme/kit.h"

// What the presentations of cards have in common.
namespace orvane::match {

/// Unlike a routine's wait, this one ends even if its owner is hidden meanwhile.
inline Tween TweenCallAfter(const Tracked* owner, float seconds, Action action) {
  return Sequence(owner).AppendWait(seconds).AppendCall(std::move(action));
}

/// A picture in the middle of its parent that is unseen but for `FlashPicture`.
ui::Item<ui::Image> FlashPlace(theme::Kit& ui, float size);
/// Makes the picture spring up, hang and fade.
Sequence FlashPicture(const Ref<ui::Image>& place, const Sprite& picture, float seconds);

/// A dark band across the middle of the screen, to lay cards on.
ui::Item<ui::Layout> CardBand(theme::Kit& ui);

/// Turns a card round its upright axis; `onEdge` comes when it is edge-on.
Sequence FlipCard(NodeArg card, Action onEdge);

}  // namespace orvane::match
