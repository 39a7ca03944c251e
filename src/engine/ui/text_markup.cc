/*
 * Walks a text once from front to back and cuts it into runs, each carrying the colour and size of
 * the innermost open tags. Two stacks, one for each tag name, are offered every bracketed piece;
 * what neither takes is copied as plain text. The stacks know nothing of each other, so a colour
 * may close inside a size that was opened after it.
 */
#include "engine/ui/text_markup.h"

#include <charconv>
#include <utility>

#include "core/text.h"

namespace orvane::inline engine::ui {
namespace {

constexpr int kLargestTagSize = 500;

/// Those that descriptions use are softened, to read well on a dark panel.
constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"black", 0x000000}, {"blue", 0x0000ff},  {"brown", 0xa52a2a},   {"cyan", 0x5fe0f0},   {"green", 0x5fd68f},
    {"grey", 0x949cb4},  {"lime", 0x00ff00},  {"magenta", 0xff00ff}, {"orange", 0xffa500}, {"purple", 0x800080},
    {"red", 0xff0000},   {"white", 0xffffff}, {"yellow", 0xffd95e},
};

// The whole string must be digits: from_chars stops at the first foreign character, so the check
// of its end turns down "12px". An empty string or a value beyond 32 bits comes back as an error.
std::optional<uint32_t> ParseDigits(std::string_view digits, int base) {
  uint32_t value = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, base);
  if (error != std::errc() || end != digits.end()) return std::nullopt;
  return value;
}

std::optional<Color> ParseTagColor(std::string_view value) {
  for (const auto& [name, rgb] : kNamedColors) {
    if (EqualsIgnoreCase(value, name)) return Color::Hex(rgb);
  }
  if (!value.starts_with('#')) return std::nullopt;

  std::string digits(value.substr(1));
  // Each digit is doubled, so "#5af" becomes 55aaff, and with the opaque alpha added below
  // 55aaffff.
  if (digits.size() == 3) digits = {value[1], value[1], value[2], value[2], value[3], value[3]};
  if (digits.size() == 6) digits += "ff";
  const auto rgba = ParseDigits(digits, 16);
  // Four, five or seven digits parse as a number too, so the length is checked as well.
  if (!rgba || digits.size() != 8) return std::nullopt;
  return Color::Hex(*rgba >> 8, static_cast<float>(*rgba & 0xff) / 255);
}

std::optional<float> ParseTagSize(std::string_view value) {
  const auto size = ParseDigits(value, 10);
  if (!size || *size == 0 || *size > kLargestTagSize) return std::nullopt;
  return static_cast<float>(*size);
}

/// The values of the tags of one name that are open, innermost last.
template <class T>
class OpenTags {
 public:
  OpenTags(std::string_view name, std::optional<T> (*parse)(std::string_view)) : m_name(name), m_parse(parse) {}

  /// Whether `tag`, given without its brackets, opened or closed one.
  bool Take(std::string_view tag) {
    // A closing tag with nothing open is not taken and stays in the text.
    if (tag.starts_with('/') && tag.substr(1) == m_name && !m_values.empty()) {
      m_values.pop_back();
      return true;
    }
    const size_t equals = tag.find('=');
    if (equals == std::string_view::npos || tag.substr(0, equals) != m_name) return false;
    const std::optional<T> value = m_parse(tag.substr(equals + 1));
    if (value) m_values.push_back(*value);
    return value.has_value();
  }

  std::optional<T> current() const { return m_values.empty() ? std::nullopt : std::optional(m_values.back()); }

 private:
  std::string_view m_name;
  std::optional<T> (*m_parse)(std::string_view);
  std::vector<T> m_values;
};

/// What stands between the brackets, if `text` begins with a tag.
std::optional<std::string_view> LeadingTag(std::string_view text) {
  if (!text.starts_with('<')) return std::nullopt;
  // Stopping at a second '<' keeps a lone one from swallowing a tag: in "a < b <size=20>" the
  // first is plain text and the tag is still found.
  const size_t end = text.find_first_of("<>", 1);
  if (end == std::string_view::npos || text[end] != '>') return std::nullopt;
  return text.substr(1, end - 1);
}

}  // namespace

std::vector<TextRun> ParseMarkup(std::string_view text) {
  OpenTags<Color> colors("color", ParseTagColor);
  OpenTags<float> sizes("size", ParseTagSize);
  // There is at least one run from the start, so back() is valid and an empty text gives one empty
  // run.
  std::vector<TextRun> runs(1);
  while (!text.empty()) {
    const auto tag = LeadingTag(text);
    if (tag && (colors.Take(*tag) || sizes.Take(*tag))) {
      // A run still empty is reused, so two tags in a row leave no blank run between them.
      if (!runs.back().text.empty()) runs.emplace_back();
      runs.back() = {.color = colors.current(), .size = sizes.current()};
      text.remove_prefix(tag->size() + 2);
    } else {
      runs.back().text += text.front();
      text.remove_prefix(1);
    }
  }
  return runs;
}

}  // namespace orvane::inline engine::ui
