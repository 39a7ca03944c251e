#pragma once

#include <array>
#include <vector>

#include "client/theme/kit.h"
#include "protocol/common.h"

namespace orvane::lobby {

/// Puts up the art of the event mode that is running on a dialog or a widget: of its four sets of art, the one of the
/// mode, and the boss's for the boss time of Didezov Uraz.
class EventModePeriodUICtrl final : public Component {
 public:
  enum Bundle { kVadoruv, kBossjack, kHerojack, kWanted, kBundleCount };

  /// Builds the four sets, each a picture and a name, of which `SetActiveEventModeBundles` shows one.
  void Build(theme::Kit& ui, float pictureSize);

  /// Does nothing for a component that is gone.
  static void InitEventModePeriodUI(Component* component, protocol::GameMode gameMode, bool isBossjack);
  void SetActiveEventModeBundles(protocol::GameMode gameMode, bool isBossjack);
  void SetActiveBundle(Bundle bundle, bool setActive);
  bool IsShown(Bundle bundle) const;

 private:
  std::array<std::vector<Ref<Node>>, kBundleCount> m_bundles;
};

}  // namespace orvane::lobby
