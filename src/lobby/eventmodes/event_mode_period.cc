/*
 * Builds the event art hidden, one set per `Bundle` value, and shows the set that fits a game
 * mode. Dialogs embed the component and then call the static entry point, which finds it below
 * their node and passes the mode on.
 */
#include "lobby/eventmodes/event_mode_period.h"

#include <algorithm>
#include <string>

namespace orvane::lobby {
namespace {

// Must follow the order of the `Bundle` enum, because `Build` pairs names and sets by index.
constexpr std::array<const char*, EventModePeriodUICtrl::kBundleCount> kArtNames{"Vadoruv", "Bossjack", "Herojack",
                                                                                 "Wanted"};

}  // namespace

void EventModePeriodUICtrl::Build(theme::Kit& ui, float pictureSize) {
  ui.Area().Size(pictureSize, pictureSize).Holds([&] {
    for (size_t bundle = 0; bundle < kBundleCount; ++bundle) {
      const std::string name = kArtNames.at(bundle);
      ui.Icon(pictureSize, SpriteOf("EventModes", "Art" + name)).Into(m_bundles.at(bundle)).Hidden();
    }
  });
}

void EventModePeriodUICtrl::InitEventModePeriodUI(Component* component, protocol::GameMode gameMode, bool isBossjack) {
  if (!component || component->node()->destroyed()) return;
  // A component without embedded art is left alone.
  if (auto* art = component->node()->FindBelow<EventModePeriodUICtrl>(Search::kAll)) {
    art->SetActiveEventModeBundles(gameMode, isBossjack);
  }
}

void EventModePeriodUICtrl::SetActiveEventModeBundles(protocol::GameMode gameMode, bool isBossjack) {
  // Everything is hidden first, so a change of mode leaves a single set showing. The boss flag
  // counts only for `MONSTER_JACK`, and modes without a case get `kVadoruv`.
  for (size_t bundle = 0; bundle < kBundleCount; ++bundle) SetActiveBundle(static_cast<Bundle>(bundle), false);
  switch (gameMode) {
    case protocol::GameMode::WANTED: return SetActiveBundle(kWanted, true);
    case protocol::GameMode::HERO_JACK: return SetActiveBundle(kHerojack, true);
    case protocol::GameMode::MONSTER_JACK: return SetActiveBundle(isBossjack ? kBossjack : kVadoruv, true);
    default: return SetActiveBundle(kVadoruv, true);
  }
}

void EventModePeriodUICtrl::SetActiveBundle(Bundle bundle, bool setActive) {
  for (const Ref<Node>& part : m_bundles.at(bundle)) part->SetActive(setActive);
}

bool EventModePeriodUICtrl::IsShown(Bundle bundle) const {
  // One visible part is enough, and a set without parts counts as not shown.
  return std::ranges::any_of(m_bundles.at(bundle), [](const Ref<Node>& part) { return part->activeSelf(); });
}

}  // namespace orvane::lobby
