/*
 * Feeds arbitrary bytes to the sheet compiler and the map compiler. The problems they report are
 * ignored, so what the fuzzer looks for is a crash or a hang.
 */
#include <string>

#include "authoring/content.h"
#include "authoring/map_source.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const orvane::authoring::Content empty;
  const std::string text(data, data + size);
  orvane::authoring::Content content = empty;
  content.AddFile("MagicData.csv", text);
  // The valid header lets the bytes act as cells, which random input alone would seldom reach.
  content.AddFile("MagicData.more.csv", "id,enable,magic,nameAlias,nameAlias:en,emoji\n" + text);
  for (const char* sheet : {"MagicData", "TextData", "Picture"}) content.Sheet(sheet).Compile();

  orvane::authoring::Problems problems;
  orvane::authoring::CompileMap(empty, text, "maps/fuzz.csv", problems);
  orvane::authoring::CompileMap(empty, "blockNums,blockType,baseCampOwnerNum,portalNum,portalToNumToMove\n" + text,
                                "maps/fuzz.csv", problems);
  return 0;
}
