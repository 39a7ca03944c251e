#pragma once

#include "client/binding/view_model.h"

namespace orvane::lobby {

/// A chapter's tab: whether it is the one shown, and its name.
struct RuleBookTabViewModel final : ViewModel {
  BoolProperty tabActive{this, "tabActive"};
  StringProperty subjectText{this, "subjectText"};
};

/// The texts of a page and the fades of its panel.
struct RuleBookCategoryUIViewModel final : ViewModel {
  StringProperty titleText{this, "titleText"};
  StringProperty descText{this, "descText"};
  BoolProperty enableTitleText{this, "enableTitleText"};
  StringProperty additionalDescText{this, "additionalDescText"};
  FloatProperty textAlpha{this, "textAlpha", 1};
  FloatProperty backgroundAlpha{this, "backgroundAlpha", 1};
};

}  // namespace orvane::lobby
