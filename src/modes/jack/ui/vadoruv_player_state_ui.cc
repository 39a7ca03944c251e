/*
 * Keeps a column of badges for one seat, built in advance from the rows of kStateLooks and
 * switched on and off by state type. Timed requests wait in a queue; OnFrame takes the front one,
 * shows its badge and starts a routine that later hides it, shows the continuous state again and
 * reports the end. Build makes the badges, OnCreated indexes them for Find, and Initialize gives
 * them the team's colour. Until OnCreated has run, lookups by type find nothing.
 */
#include "modes/jack/ui/vadoruv_player_state_ui.h"

#include "client/assets/sound_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"

namespace orvane::modes {
namespace {

struct StateLook {
  VadoruvStateType type;
  const char* emoji;
  /// What it says when it is shown without a value; empty for nothing.
  const char* textKey;
  const char* sound;
};

constexpr std::array kStateLooks = {
    StateLook{VadoruvStateType::Attack, "⚔️", "", "Buff"},
    StateLook{VadoruvStateType::Health, "❤️", "", "Heal"},
    StateLook{VadoruvStateType::Damage, "💥", "", ""},
    StateLook{VadoruvStateType::CardSelect, "🤔", "JackStateCardSelect", ""},
    StateLook{VadoruvStateType::CardGet, "🃏", "JackStateCardGet", "CardSlide"},
    StateLook{VadoruvStateType::Wifi, "📡", "JackStateWifi", ""},
};

constexpr float kBadgeHeight = 52;
constexpr float kStateIconSize = 34;
constexpr float kStateGap = 4;

}  // namespace

// The type must have a row in kStateLooks, since the search result is used without a check against
// the end; the parent's Build passes types from that same table.
void VadoruvPlayerStateItem::Build(theme::Kit& ui, VadoruvStateType type) {
  stateType = type;
  const auto* look = std::ranges::find(kStateLooks, type, &StateLook::type);
  SHOW_SFX_KEY = look->sound;
  ui.Root().Name("State" + std::string(EnumName(type))).Hidden();
  ui.Stack().Holds([&] {
    borderImage = ui.Panel(theme::Edged(theme::Solid(theme::kPanelColor, kBadgeHeight / 2), kWhite, 3)).Fill();
    ui.Row().Centered().Gap(6).Padding(14, 6).Height(kBadgeHeight).Holds([&] {
      ui.Emoji(look->emoji, kStateIconSize);
      stateText = ui.Label(theme::kStrong, *look->textKey ? Etc(look->textKey) : "").OneLine();
    });
  });
}

void VadoruvPlayerStateItem::Initialize(VadoruvPlayerStateUI& stateUI) {
  m_owner = &stateUI;
  if (borderImage && borderImage->panel) borderImage->panel->border = stateUI.TeamColor;
}

// A null param leaves the label with its built text or the last value set. The sound, if there is
// one, plays on each call, so also when the continuous state returns.
void VadoruvPlayerStateItem::Show(const std::string* param) {
  SetActive(true);
  if (!SHOW_SFX_KEY.empty()) PlaySFX(SHOW_SFX_KEY);
  if (param && stateText) stateText->SetText(*param);
}

void VadoruvPlayerStateItem::Hide() { SetActive(false); }

void VadoruvPlayerStateUI::Build(theme::Kit& ui) {
  ui.Root().Name("SeatStates");
  // Pop-ups of different kinds can be up together, one above the other.
  ui.Column().Centered().Gap(kStateGap).Holds([&] {
    for (const StateLook& look : kStateLooks) {
      ui.Embed<VadoruvPlayerStateItem>(look.type).Into(vadoruvPlayerStateItems);
    }
  });
}

void VadoruvPlayerStateUI::OnCreated() {
  for (const Ref<VadoruvPlayerStateItem>& item : vadoruvPlayerStateItems) stateItemDict[item->stateType] = item;
}

void VadoruvPlayerStateUI::Initialize(Color teamColor) {
  TeamColor = teamColor;
  for (const Ref<VadoruvPlayerStateItem>& item : vadoruvPlayerStateItems) {
    if (item) item->Initialize(*this);
  }
}

// Gives null for a type without a badge, None among them; callers rely on that while no continuous
// state is set.
VadoruvPlayerStateItem* VadoruvPlayerStateUI::Find(StateType stateType) const {
  const auto found = stateItemDict.find(stateType);
  return found == stateItemDict.end() ? nullptr : found->second.Get();
}

const VadoruvPlayerStateItem* VadoruvPlayerStateUI::item(StateType stateType) const { return Find(stateType); }

std::optional<float> VadoruvPlayerStateUI::ShownTop(const Node& space) const {
  const std::optional<Rect> span = ShownSpan(space);
  return span ? std::optional(span->max().y) : std::nullopt;
}

// Measures an item's first child, the badge itself. The corners are sorted again after the change
// of space, because a turned or flipped space can swap them. Two neighbouring badges 52 high with
// the gap of 4 span 52 + 4 + 52 = 108 in a space of the same scale.
std::optional<Rect> VadoruvPlayerStateUI::ShownSpan(const Node& space) const {
  std::optional<Rect> span;
  for (const Ref<VadoruvPlayerStateItem>& shown : vadoruvPlayerStateItems) {
    if (!shown || !shown->node()->active() || shown->node()->children().empty()) continue;
    const Node& badge = *shown->node()->children().front();
    const ui::Box* box = badge.Get<ui::Box>();
    if (!box) continue;
    const std::optional<Vec2> low = ui::ScreenToLocal(space, ui::LocalToScreen(badge, box->rect().min()));
    const std::optional<Vec2> high = ui::ScreenToLocal(space, ui::LocalToScreen(badge, box->rect().max()));
    if (!low || !high) continue;
    const Rect rect = Rect::FromCorners(glm::min(*low, *high), glm::max(*low, *high));
    span = span ? span->Union(rect) : rect;
  }
  return span;
}

void VadoruvPlayerStateUI::ShowState_Duration(StateType stateType, float displayDuration, std::string itemValue,
                                              Action onEnd) {
  stateItemDatas.push_back({Find(stateType), displayDuration, std::move(itemValue), std::move(onEnd)});
}

void VadoruvPlayerStateUI::ShowState_Continuous(StateType stateType) {
  m_currentState = stateType;
  if (VadoruvPlayerStateItem* shown = Find(stateType)) shown->Show(nullptr);
}

void VadoruvPlayerStateUI::ShowState_Ignore(StateType stateType) {
  if (VadoruvPlayerStateItem* shown = Find(stateType)) shown->Show(nullptr);
}

// None stands for the continuous state. Hiding by type leaves m_currentState alone, so a
// continuous state hidden that way returns when the next timed one ends.
void VadoruvPlayerStateUI::HideState(StateType stateType) {
  if (stateType != StateType::None) {
    if (VadoruvPlayerStateItem* shown = Find(stateType)) shown->Hide();
    return;
  }
  if (VadoruvPlayerStateItem* shown = Find(m_currentState)) shown->Hide();
  m_currentState = StateType::None;
}

void VadoruvPlayerStateUI::Clear() {
  if (VadoruvPlayerStateItem* shown = Find(m_currentState)) shown->Hide();
  m_currentState = StateType::None;
  StopRoutines();
  stateItemDatas.clear();
}

// One waiting pop-up a frame.
void VadoruvPlayerStateUI::OnFrame() {
  if (stateItemDatas.empty()) return;
  StateItemData data = std::move(stateItemDatas.front());
  stateItemDatas.pop_front();
  // A type without a badge waits its turn in the queue like the others, but ends at once, without
  // its duration.
  if (!data.vadoruvPlayerStateItem) return data.onEnd();
  data.vadoruvPlayerStateItem->Show(&data.itemValue);
  StartRoutine(CorHideAfter(std::move(data)));
}

// The data is taken by value so that it lives in the routine across the wait. Hiding comes before
// showing: if both are the same badge, it ends up visible. After a Damage pop-up of 1.5 seconds
// over a continuous CardSelect, Damage goes, CardSelect is shown again and onEnd runs last.
Routine VadoruvPlayerStateUI::CorHideAfter(StateItemData data) {
  co_await Seconds(data.displayDuration);
  if (data.vadoruvPlayerStateItem) data.vadoruvPlayerStateItem->Hide();
  if (VadoruvPlayerStateItem* continuous = Find(m_currentState)) continuous->Show(nullptr);
  data.onEnd();
}

}  // namespace orvane::modes
