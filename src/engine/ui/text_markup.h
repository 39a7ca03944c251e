#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/color.h"

namespace orvane::inline engine::ui {

/// A stretch of text in one look. What is unset comes from the label.
struct TextRun {
  std::string text;
  std::optional<Color> color;
  std::optional<float> size;
};

/// Splits a text at its `<color=#rgb|#rrggbb|#rrggbbaa|name>` and `<size=N>` tags, which may nest.
/// Any other tag, and one that makes no sense, stays in the text as it is.
std::vector<TextRun> ParseMarkup(std::string_view text);

}  // namespace orvane::inline engine::ui
