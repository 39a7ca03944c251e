/*
 * Feeds arbitrary bytes to DeserializeMap and aborts when the parsed blocks differ after being
 * written and read once more.
 */
#include <cstdint>
#include <cstdlib>

#include "rules/board/map_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orvane::rules;
  std::vector<BlockInfo> blocks;
  try {
    blocks = DeserializeMap({reinterpret_cast<const char*>(data), size});
  } catch (const MapFileError&) {
    return 0;
  }
  CheckMap(blocks);
  if (DeserializeMap(SerializeMap(blocks)) != blocks) std::abort();
  return 0;
}
