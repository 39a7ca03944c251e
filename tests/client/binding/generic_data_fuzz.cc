#include <cstdlib>

#include "client/binding/generic_data.h"

namespace orvane {
namespace {

struct Fuzzed {
  int32_t number = 0;
  std::vector<std::string> words;
  std::array<Vec3, 2> corners;
  Ref<Node> target;

  void GenericFields(auto&& field) {
    field("number", number);
    field("words", words);
    field("corners", corners);
    field("target", target);
  }
};

}  // namespace

/// Any bytes over a real value's tables either fail cleanly, or load as something that saves and loads again unchanged.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  SerializedData stored = Serialize(ToVariable(Fuzzed{.words = {"a"}}));
  stored.curves.emplace_back();
  stored.bytes.assign(bytes, bytes + size);
  GenericVariable loaded;
  try {
    loaded = Deserialize(stored);
  } catch (const std::out_of_range&) {
    return 0;
  }
  FromVariable<Fuzzed>(loaded);
  const SerializedData saved = Serialize(loaded);
  if (Serialize(Deserialize(saved)).bytes != saved.bytes) std::abort();
  return 0;
}

}  // namespace orvane
