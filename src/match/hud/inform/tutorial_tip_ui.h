#pragma once

#include "client/theme/kit.h"

namespace orvane::tables {
struct TutorialTip;
}

namespace orvane::match {

class SlotDescUII;

/// The tips of the tutorial, each of which stays for a few seconds.
class TutorialTipUi final : public Component {
 public:
  /// Nothing for no tip.
  void ShowTipUI(const tables::TutorialTip* tipData);

  void Build(theme::Kit& ui);

 private:
  Ref<SlotDescUII> m_row;
};

}  // namespace orvane::match
