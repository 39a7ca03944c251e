#include "core/format.h"

// Patterns and styles come from the text tables, which people edit by hand: none of them may crash the game.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orvane;
  const std::string_view pattern(reinterpret_cast<const char*>(data), size);
  const FormatArg values[] = {0,     -7,     INT64_MIN,    UINT64_MAX, 0.5f, -2.675,
                              1e300, 5e-324, std::nan(""), "text",     true, DateTime{INT64_MAX}};
  FormatList(pattern, values);
  for (const FormatArg& value : values) ToText(value, pattern);
  return 0;
}
