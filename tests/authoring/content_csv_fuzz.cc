#include <string>

#include "authoring/content.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const orvane::authoring::Content empty;
  const std::string text(data, data + size);
  orvane::authoring::Content content = empty;
  content.AddFile("MagicData.csv", text);
  content.AddFile("MagicData.more.csv", "id,enable,magic,nameAlias,nameAlias:en,emoji\n" + text);
  for (const char* sheet : {"MagicData", "TextData", "Picture"}) content.Sheet(sheet).Compile();
  return 0;
}
