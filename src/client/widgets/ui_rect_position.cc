/*
 * Applies a list of layout corrections in order when the component is created. Moves add to the
 * current position whatever the screen; the other kind depends on the ratio class that the UI root
 * has worked out.
 */
#include "client/widgets/ui_rect_position.h"

#include "client/widgets/ui_root.h"

namespace orvane::inline client {

void UIRectPosition::OnCreated() {
  const bool isWidest = UIRoot::Instance().UIRestType() == UIRoot::UIResType::r19_9;
  for (const UIPosData& entry : PosData) {
    ui::Box& box = *entry.RectPos;
    if (entry.UIChange == UIPosData::UIChangeType::Pos) {
      box.node()->SetLocalPosition(box.node()->localPosition() + entry.MovePos);
    } else if (isWidest) {
      box.Fill({entry.TransPos.x, entry.TransPos.y});
    } else {
      box.SetAnchoredPosition(entry.RectEdge == UIPosData::Edge::Right ? -entry.TransPos : entry.TransPos);
    }
  }
}

}  // namespace orvane::inline client
