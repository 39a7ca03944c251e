#pragma once

#include <string_view>

#include "client/theme/kit.h"

namespace orvane::tables {
struct TutorialTip;
}

namespace orvane::match {

class SlotDescUII;

/// The tips of the tutorial, each of which stays until it has been read, or until the next one comes.
class TutorialTipUi final : public Component {
 public:
  /// Nothing for no tip.
  void ShowTipUI(const tables::TutorialTip* tipData);
  /// How long a tip of these words stays, in real seconds.
  static float ReadingSeconds(std::string_view title, std::string_view description);

  void Build(theme::Kit& ui);

 private:
  Ref<SlotDescUII> m_row;
};

}  // namespace orvane::match
