/*
 * Pins the byte form of a map in both directions, then feeds the reader unknown fields, which it
 * must skip, and damaged bytes, which must end in MapFileError.
 */
#include "rules/board/map_file.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane::rules {
namespace {

using namespace std::string_literals;

TEST(MapFile, WritesEveryFieldAndReadsItBack) {
  BlockInfo block;
  // The cast assigns the layout part of the block alone, so blockMonsterId has to be set
  // separately.
  static_cast<BlockLayout&>(block) = {{7, 8}, tables::BlockType::Portal, 300, -1, 2, 1, 3};
  block.blockMonsterId = 9;
  // The s suffix keeps the zero bytes inside the literal; as a plain C string it would end at the
  // first one.
  const std::string bytes =
      "\x0A\x28\x08\x07\x08\x08\x10\x02\x18\xAC\x02\x20\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01\x50\x02"
      "\xA0\x01\x01\xA8\x01\x03\xF0\x01\x00\xF8\x01\x00\x80\x02\x09\x88\x02\x00"s;

  EXPECT_EQ(SerializeMap({block}), bytes);
  const std::vector<BlockInfo> read = DeserializeMap(bytes);
  // Stops here on a wrong count, before read[0] could index an empty vector.
  ASSERT_EQ(read.size(), 1u);
  EXPECT_TRUE(read[0] == block);
  EXPECT_EQ(read[0].blockMonsterId, 9u);
}

TEST(MapFile, SkipsWhatItDoesNotKnow) {
  EXPECT_TRUE(DeserializeMap("").empty());
  // An unknown field of the map, then a block with packed numbers, an unknown field and a repeated scalar.
  const auto blocks = DeserializeMap("\x10\x05\x0A\x0B\x0A\x01\x09\x28\x01\x08\x04\x50\x01\x50\x02"s);
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0].blockNums, BlockNumbers{4});
  EXPECT_EQ(blocks[0].baseCampOwnerNum, 2u);
}

TEST(MapFile, RefusesDamagedBytes) {
  const std::pair<const char*, std::string> cases[] = {
      {"field 0", "\x00\x00"s},
      {"a block longer than the file", "\x0A\xFF\xFF\xFF\x7F\x08"s},
      {"a number cut by the end of its block", "\x0A\x02\x08\x80\x01"s},
      {"a number above 32 bits", "\x0A\x06\x08\xFF\xFF\xFF\xFF\x1F"s},
      {"an unknown wire type", "\x13"s},
  };
  for (const auto& [what, bytes] : cases) EXPECT_THROW(DeserializeMap(bytes), MapFileError) << what;
}

}  // namespace
}  // namespace orvane::rules
