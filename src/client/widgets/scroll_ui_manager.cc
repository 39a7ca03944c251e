/*
 * Runs a horizontal row of items that wraps round and comes to rest on one of them. `InitDataBase`
 * empties the row, `buttonList` has to be filled next, and `SetDataBase` then measures the spacing
 * and starts it. Drags move the panel and arrows change `minButtonNum`; `OnLateFrame` turns either
 * into wrapping, scaling and gliding.
 */
#include "client/widgets/scroll_ui_manager.h"

#include "client/assets/asset_manager.h"
#include "core/lists.h"
#include "engine/scene/clock.h"
#include "engine/ui/canvas.h"

namespace orvane::inline client {
namespace {

constexpr float kChosenItemScale = 1.2f;
constexpr float kScaleSpeedFactor = 3;
constexpr float kSnapDistance = 3;

}  // namespace

void ScrollUIManager::InitDataBase() {
  m_running = false;
  AssetManager::DestroyAllChildObjects(panel);
  buttonList.clear();
  minButtonNum = 0;
  panel->SetAnchoredPosition(Vec2(0));
}

void ScrollUIManager::SetDataBase() {
  ButtonSetting();
  if (buttonList.size() < 2) return;
  m_spacing = std::abs(buttonList[1]->anchoredPosition().x - buttonList[0]->anchoredPosition().x);
  minButtonNum = std::clamp(minButtonNum, 0, Count(buttonList) - 1);
  // The panel moves against the item: one at x = 300 needs the panel at -300.
  panel->SetAnchoredPosition({-buttonList[minButtonNum]->anchoredPosition().x, 0});
  m_dragging = false;
  m_running = true;
}

void ScrollUIManager::ButtonSetting() {
  const int count = Count(buttonList);
  if (count == 0) return;
  // With two items, only the button whose index differs from `minButtonNum` works; with one item,
  // none does.
  for (int i = 0; i < Count(clickBtn); ++i)
    clickBtn[i]->SetInteractable(count > 2 || (count == 2 && i != minButtonNum));
}

void ScrollUIManager::GoToButton(bool next) {
  if (!m_running) return;
  m_reported = false;
  // Otherwise the nearest item would replace this choice in the next `OnLateFrame`.
  m_targetNearestButton = false;
  // Adding the count keeps the sum from going negative: of 5 items, back from 0 gives (0 + 5 - 1)
  // % 5 = 4.
  minButtonNum = (minButtonNum + Count(buttonList) + (next ? 1 : -1)) % Count(buttonList);
  ButtonSetting();
}

void ScrollUIManager::OnDragBegin(const ui::PointerEvent& /*event*/) {
  m_dragging = true;
  m_reported = false;
  m_targetNearestButton = true;
}

void ScrollUIManager::OnDrag(const ui::PointerEvent& event) {
  if (!m_running) return;
  const Node& area = *panel->node()->parent();
  // Converting both ends of the movement gives its length in the parent's units rather than in
  // screen pixels.
  const std::optional<Vec2> from = ui::ScreenToLocal(area, event.position - event.delta);
  const std::optional<Vec2> to = ui::ScreenToLocal(area, event.position);
  if (from && to) panel->SetAnchoredPosition(panel->anchoredPosition() + Vec2(to->x - from->x, 0));
}

void ScrollUIManager::OnLateFrame() {
  if (!m_running) return;
  // Wrapping comes first, as it moves items and so changes which is nearest and where the panel
  // must go.
  WrapItems();
  const int nearest = NearestItem();
  if (m_targetNearestButton) minButtonNum = nearest;
  if (m_dragging) return;
  ScaleItems(nearest);
  LerpToBttn(-buttonList[minButtonNum]->anchoredPosition().x);
}

float ScrollUIManager::OffsetFromCenter(const ui::Box& item) const {
  const Vec3 middle = (center ? *center : ui::Box::Of(*node())).worldCenter();
  return item.node()->localPosition().x - panel->node()->ToLocal(middle).x;
}

void ScrollUIManager::WrapItems() {
  // Two items stay side by side, as their arrows say.
  if (buttonList.size() <= 2) return;
  const float round = m_spacing * static_cast<float>(buttonList.size());
  for (const Ref<ui::Box>& item : buttonList) {
    const float offset = OffsetFromCenter(*item);
    // With 5 items 100 apart, a round is 500: an item at offset 260 exceeds 253 and moves to -240.
    // The margin stops small movements near the halfway mark from sending it to and fro.
    if (std::abs(offset) <= round / 2 + kSnapDistance) continue;
    item->SetAnchoredPosition(item->anchoredPosition() - Vec2(std::copysign(round, offset), 0));
  }
}

int ScrollUIManager::NearestItem() const {
  const auto distance = [this](const Ref<ui::Box>& item) { return std::abs(OffsetFromCenter(*item)); };
  return static_cast<int>(std::ranges::min_element(buttonList, {}, distance) - buttonList.begin());
}

void ScrollUIManager::ScaleItems(int enlarged) {
  for (int i = 0; i < Count(buttonList); ++i) {
    Node& item = *buttonList[i]->node();
    const Vec3 target(i == enlarged ? kChosenItemScale : 1);
    item.SetLocalScale(Lerp(item.localScale(), target, DeltaTime() * LerpSpeed * kScaleSpeedFactor));
  }
}

void ScrollUIManager::LerpToBttn(float target) {
  const Vec2 position = panel->anchoredPosition();
  const float x = Lerp(position.x, target, DeltaTime() * LerpSpeed);
  // Interpolation only creeps towards the target, so the last stretch is closed in one step.
  const bool arrived = std::abs(target - x) < kSnapDistance;
  panel->SetAnchoredPosition({arrived ? target : x, position.y});
  // The flag is set only on arrival, so each choice is reported once, until a drag or `GoToButton`
  // clears it.
  if (!arrived || std::exchange(m_reported, true)) return;
  ButtonSetting();
  SendMessageFromButton(minButtonNum);
}

}  // namespace orvane::inline client
