#include "engine/ui/text_layout.h"

// Chat lines and names come from other players, so any bytes must be safe to set in any rectangle.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orvane;
  if (size < 3) return 0;
  const ui::TextStyle style{.overflow = static_cast<ui::TextOverflow>(data[0] % 3)};
  const Rect rect{0, 0, static_cast<float>(data[1]), static_cast<float>(data[2])};
  const std::string_view text(reinterpret_cast<const char*>(data + 3), size - 3);
  ui::Paragraph(ui::ParseMarkup(text), style).Set(rect, kWhite);
  return 0;
}
