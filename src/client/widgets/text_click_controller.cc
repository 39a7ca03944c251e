/*
 * Opens a message when a click lands on the label's first green passage. The click goes from
 * screen to local coordinates, then through the laid-out lines to the offset of the character
 * under it. That offset is compared with the bounds of the passage, counted without the markup
 * tags.
 */
#include "client/widgets/text_click_controller.h"

#include "client/dialogs/message_dialog.h"
#include "client/theme/texts.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/text_markup.h"

namespace orvane::inline client {
namespace {

constexpr std::string_view kLinkStart = "<color=green>";
constexpr std::string_view kLinkEnd = "</color>";

size_t ShownLength(std::string_view markup) {
  size_t length = 0;
  for (const ui::TextRun& run : ui::ParseMarkup(markup)) length += run.text.size();
  return length;
}

/// Where in the shown text the character at a point lies.
std::optional<size_t> OffsetAt(const ui::TextLayout& layout, Vec2 point) {
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    const ui::TextLayout::Line& line = layout.lines[i];
    // Local y grows upwards: a line with top 0 and height 20 takes y from 0 down to just above
    // -20, so a point on the border of two touching lines belongs to one of them.
    if (point.y > line.top || point.y <= line.top - line.height) continue;
    const size_t end = i + 1 < layout.lines.size() ? layout.lines[i + 1].firstCharacter : layout.characters.size();
    for (size_t k = line.firstCharacter; k < end; ++k) {
      const ui::TextLayout::Character& character = layout.characters[k];
      if (point.x >= character.x && point.x < character.x + character.width) return character.offset;
    }
  }
  return std::nullopt;
}

}  // namespace

void TextClickController::OnPointerClick(const ui::PointerEvent& event) {
  if (!m_descTextKey.empty() && IsOnLink(event.position)) MessageDialog::DoModal(Etc(m_descTextKey), "");
}

bool TextClickController::IsOnLink(Vec2 screenPoint) const {
  const ui::Label* label = Get<ui::Label>();
  const std::optional<Vec2> point = ui::ScreenToLocal(*node(), screenPoint);
  if (!label || !point) return false;

  const std::string_view text = label->text();
  const size_t start = text.find(kLinkStart);
  const std::optional<size_t> offset = OffsetAt(label->layout(), *point);
  if (start == text.npos || !offset) return false;
  // With four shown characters before the opening tag and three inside it, the bounds are 4 and 7,
  // so offsets 4 to 6 hit. Without a closing tag the passage runs to the end of the text.
  return *offset >= ShownLength(text.substr(0, start)) &&
         *offset < ShownLength(text.substr(0, text.find(kLinkEnd, start)));
}

}  // namespace orvane::inline client
