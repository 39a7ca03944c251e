/*
 * Turns values into the stored form, which is a byte stream beside tables such as the one for
 * strings, and back again. One test pins the exact bytes, since stored data has to stay readable.
 * The others send a class through both directions, rename parts of the stored strings, or damage
 * the stream, and check what is left after loading.
 */
#include "client/binding/generic_data.h"

#include <gtest/gtest.h>

#include "client/toolbox/conversions.h"

namespace orvane {
namespace {

ORVANE_ENUM(Weather, int32_t, Clear, Rain, Snow);

struct Camp {
  int32_t tents = 5;
  Weather weather = Weather::Clear;
  std::vector<std::string> names;
  Bounds ground;
  Sprite flag;
  double unsupported = 1;
  bool loaded = false;

  // One visitor names the fields for saving and loading alike. A field left out here, such as
  // `loaded`, is not stored.
  void GenericFields(auto&& field) {
    field("tents", tents);
    field("weather", weather);
    field("names", names);
    field("ground", ground);
    field("flag", flag);
    field("unsupported", unsupported);
  }
  void OnAfterLoad() { loaded = true; }
};

std::string Bytes(std::string_view hex) { return HexStringToByteArray(ReplaceAll(hex, " ", "")); }

TEST(GenericData, WritesTheStoredFormat) {
  // Numbers are little-endian, so the stream for 7 ends in 07000000.
  EXPECT_EQ(Serialize(ToVariable(7)).bytes, Bytes("01 01000000 00000000 00000000 00 07000000"));
  EXPECT_TRUE(Serialize(ToVariable(1.0f)).bytes.ends_with(Bytes("0000803F")));
  EXPECT_EQ(Serialize(ToVariable(std::array{5})).bytes,
            Bytes("01 0F000000 00000000 00000000 01 01000000 00000000 01000000 00 01000000"
                  "01 01000000 00000000 01000000 00 05000000"));
  EXPECT_TRUE(Serialize({}).bytes.empty());
}

TEST(GenericData, AClassComesBackWhole) {
  const Camp camp{2, Weather::Snow, {"Wren", "Wren"}, {{1, 2, 3}, Vec3(0.5f)}, Sprite::Disc()};
  const SerializedData stored = Serialize(ToVariable(camp));
  // Strings are kept once and shared: both entries of `names` refer to the same "Wren".
  EXPECT_EQ(std::ranges::count(stored.strings, "Wren"), 1);

  GenericData data;
  data.SetSerializedData(stored);
  const Camp back = data.GetData<Camp>();
  EXPECT_EQ(std::tie(back.tents, back.weather, back.names, back.ground, back.flag),
            std::tie(camp.tents, camp.weather, camp.names, camp.ground, camp.flag));
  EXPECT_TRUE(back.loaded);
  // Reading the data as another type than the stored one throws instead of converting.
  EXPECT_THROW(data.GetData<int32_t>(), std::bad_cast);
}

TEST(GenericData, WhatWasRenamedSinceLoadsAsZero) {
  SerializedData stored = Serialize(ToVariable(Camp{2, Weather::Snow, {"Wren"}}));
  // Field names and enum values are stored as strings, so replacing one has the effect of a rename
  // in the code.
  std::ranges::replace(stored.strings, std::string("tents"), "huts");
  std::ranges::replace(stored.strings, std::string("Snow"), "Hail");
  const Camp camp = FromVariable<Camp>(Deserialize(stored));
  // A stored class that lacks the field gives 0, not the 5 that Camp declares.
  EXPECT_EQ(camp.tents, 0);
  EXPECT_EQ(camp.weather, Weather::Clear);
  EXPECT_EQ(camp.names.size(), 1u);
}

TEST(GenericData, ADamagedStreamLeavesNothing) {
  const SerializedData whole = Serialize(ToVariable(Camp{}));
  std::vector<SerializedData> damaged(3, whole);
  damaged[0].bytes.pop_back();
  damaged[1].strings.pop_back();
  damaged[2].bytes.clear();
  // One record repeated 100,000 times over. It too must end in the same exception as the streams
  // that were cut short.
  for (int i = 0; i < 100'000; ++i) damaged[2].bytes += Bytes("01 10000000 00000000 00000000 00 01000000");

  for (const SerializedData& stored : damaged) {
    GenericData data;
    // A value is set first to show that a failed load discards it rather than leaving the old one
    // in place.
    data.SetData(1);
    EXPECT_THROW(data.SetSerializedData(stored), std::out_of_range);
    EXPECT_EQ(data.var().type(), EGenericType::CANTSERIALIZE);
  }
}

}  // namespace

}  // namespace orvane
