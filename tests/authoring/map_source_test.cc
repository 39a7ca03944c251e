/*
 * Tests how a map's CSV source becomes a map file. RingWith supplies a valid ring with one line
 * swapped, so each case changes one thing; the first test reads the compiled map back, and the
 * second expects exactly one problem from each broken line.
 */
#include "authoring/map_source.h"

#include <gtest/gtest.h>

#include "rules/board/map_file.h"

namespace orvane::authoring {
namespace {

/// A ring of eight with one of its lines, the header being line 0, replaced.
std::string RingWith(size_t index, const std::string& line) {
  // Base camps on 1 and 5 and portals on 3 and 7 take the corners of the ring. Portal 1 leads to
  // portal 2 and back.
  std::vector<std::string> lines = {"blockNums,blockType,baseCampOwnerNum,portalNum,portalToNumToMove,blockPropertyId",
                                    "1,BaseCamp,1",
                                    "2",
                                    "3,Portal,,1,2",
                                    "4",
                                    "5,BaseCamp,2",
                                    "6",
                                    "7,Portal,,2,1",
                                    "8"};
  lines[index] = line;
  std::string csv;
  for (const std::string& each : lines) csv += each + "\n";
  return csv;
}

TEST(MapSource, BecomesAMapFile) {
  Problems problems;
  const auto blocks = rules::DeserializeMap(CompileMap(Content(), RingWith(2, "2,Trap"), "ring.csv", problems));
  EXPECT_TRUE(problems.empty());
  ASSERT_EQ(blocks.size(), 8u);
  EXPECT_EQ(blocks[1].blockType, tables::BlockType::Trap);
  EXPECT_EQ(blocks[4].baseCampOwnerNum, 2u);
  // The vector starts at 0, so this is block 7, the portal that leads to portal 1.
  EXPECT_EQ(blocks[6].portalToNumToMove, 1u);
}

TEST(MapSource, NamesEachKindOfMistake) {
  // Property 99 fails because the Content is empty. The cell "8;9" names two blocks, which makes a
  // ring of nine.
  const std::tuple<size_t, const char*, const char*> cases[] = {
      {2, "2,Lava", "ring.csv:3: blockType"},
      {2, "2,,,,,99", "ring.csv:3: blockPropertyId"},
      {2, "3", "ring order"},
      {8, "8;9", "not 9"},
      {1, "1,BaseCamp", "block 1: the base camp has no owner"},
      {3, "3,Portal,,1,5", "block 3: the portal leads"},
      {4, "4,Portal", "block 4: base camps and portals belong on the corners"},
  };
  for (const auto& [index, line, expected] : cases) {
    Problems problems;
    CompileMap(Content(), RingWith(index, line), "ring.csv", problems);
    ASSERT_EQ(problems.size(), 1u) << line;
    EXPECT_NE(problems[0].ToText().find(expected), std::string::npos) << problems[0].ToText();
  }
}

}  // namespace
}  // namespace orvane::authoring
