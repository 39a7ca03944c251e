/*
 * Checks the byte form of packets in both directions. EncodeFrame is held against bytes written by
 * hand, and FrameReader is fed whole, split, damaged and oversized frames. Feed only adds bytes;
 * Next yields a packet, nothing while a frame is incomplete, or throws FramingError when the
 * stream cannot be followed any further.
 */
#include "protocol/transport/frame.h"

#include <gtest/gtest.h>

#include "protocol/support/sample_packets.h"

namespace orvane::protocol {
namespace {

/// A frame around a packet of op 9 whose only parameter, key 1, has the given tag and body.
Bytes FrameWithValue(const Bytes& value) {
  Bytes frame{0, 0, 0, 0, 2, 9, 0, 0, 0, 1, 1};
  frame.insert(frame.end(), value.begin(), value.end());
  // The length leaves out its own four bytes and is written highest byte first. A value of two
  // bytes makes a frame of 13, announced as 9.
  const size_t length = frame.size() - 4;
  for (int i = 0; i < 4; ++i) frame[3 - i] = static_cast<uint8_t>(length >> (8 * i));
  return frame;
}

TEST(Frame, ValuesHaveTheDocumentedBytes) {
  // Numbers go highest byte first: 258 is 1 * 256 + 2, so it ends in 1, 2. Unsigned integers also
  // carry their width in bytes after the tag; int16_t does not.
  const std::vector<std::pair<Value, Bytes>> cases{
      {Value(), {0}},
      {int16_t{-2}, {3, 0xFF, 0xFE}},
      {uint16_t{258}, {115, 2, 1, 2}},
      {uint32_t{258}, {105, 4, 0, 0, 1, 2}},
      {uint64_t{258}, {108, 8, 0, 0, 0, 0, 0, 0, 1, 2}},
      {1.0f, {9, 0x3F, 0x80, 0, 0}},
      {"ab", {11, 0, 0, 0, 2, 'a', 'b'}},
      {std::vector<uint32_t>{7}, {15, 0, 0, 0, 1, 4, 0, 0, 0, 7}},
      {ParameterTable{{5, true}}, {18, 0, 0, 0, 1, 5, 1, 1}},
      {std::map<std::string, std::string>{}, {21, 0, 0, 0, 0}},
  };
  for (const auto& [value, bytes] : cases) EXPECT_EQ(EncodeFrame(Packet{9, {{1, value}}}), FrameWithValue(bytes));
}

TEST(Frame, EveryKindSurvivesArrivingByteByByte) {
  const Bytes bytes = *EncodeFrame(PacketOfEveryKind());
  FrameReader reader;
  for (const uint8_t& byte : bytes) {
    // Asked before each byte, so the last time just one byte is missing.
    EXPECT_FALSE(reader.Next());
    reader.Feed({&byte, 1});
  }
  EXPECT_EQ(std::get<Packet>(reader.Next().value()), PacketOfEveryKind());
}

TEST(Frame, AnUnsignedIntegerOfTheWrongLengthCostsOnlyItsPacket) {
  FrameReader reader;
  // Tag 105 needs a width of 4 and gets 2. The frame's end is still known, so one call to Next
  // passes over this packet and returns the following one.
  reader.Feed(FrameWithValue({105, 2, 1, 2}));
  reader.Feed(FrameWithValue({2, 7}));
  EXPECT_EQ(std::get<Packet>(reader.Next().value()), (Packet{9, {{1, uint8_t{7}}}}));
}

TEST(Frame, BrokenFramingIsRefused) {
  Bytes tooDeep;
  // Each round opens an array of one element, and the null at the end closes the innermost.
  for (int i = 0; i < kMaxNesting; ++i) tooDeep.insert(tooDeep.end(), {17, 0, 0, 0, 1});
  tooDeep.push_back(0);
  // The count 0, 2, 0, 0 is 0x20000, and as many null bytes follow. The frame is complete, so it
  // is the number of elements that gets it refused.
  Bytes tooManyNulls{17, 0, 2, 0, 0};
  tooManyNulls.resize(tooManyNulls.size() + 0x20000);

  const std::map<std::string, Bytes> cases{
      {"announced too long", {0xFF, 0xFF, 0xFF, 0xFF}},
      {"empty", {0, 0, 0, 0}},
      {"unknown kind", {0, 0, 0, 1, 3}},
      {"unknown tag", FrameWithValue({99})},
      {"cut short", FrameWithValue({4, 1})},
      {"left over", FrameWithValue({0, 0})},
      {"huge text", FrameWithValue({11, 0xFF, 0xFF, 0xFF, 0xFF})},
      {"huge array", FrameWithValue({19, 0x7F, 0, 0, 0})},
      {"key twice", FrameWithValue({18, 0, 0, 0, 2, 1, 0, 1, 0})},
      {"too deep", FrameWithValue(tooDeep)},
      {"too many elements", FrameWithValue(tooManyNulls)},
  };
  for (const auto& [name, bytes] : cases) {
    FrameReader reader;
    reader.Feed(bytes);
    EXPECT_THROW(reader.Next(), FramingError) << name;
  }
}

TEST(Frame, IsSentOnlyIfTheOtherEndWouldAcceptIt) {
  const auto nested = [](int depth) {
    Value value;
    // Starts at 1 because the bare null is already one level: nested(3) is a table in a table
    // around a null.
    for (int i = 1; i < depth; ++i) value = ParameterTable{{1, value}};
    return value;
  };
  // The packet's own table takes one element and the frame one level.
  const std::vector<std::pair<Value, Value>> largestAndTooLarge{
      {Bytes(kMaxFrameSize - 12), Bytes(kMaxFrameSize - 11)},
      {std::vector<int32_t>(kMaxFrameElements - 1), std::vector<int32_t>(kMaxFrameElements)},
      {nested(kMaxNesting - 1), nested(kMaxNesting)},
  };
  // The 12 bytes taken from kMaxFrameSize are kind, op, parameter count (4), key, tag and array
  // length (4).
  for (const auto& [largest, tooLarge] : largestAndTooLarge) {
    FrameReader reader;
    reader.Feed(EncodeFrame(Packet{9, {{1, largest}}}).value());
    EXPECT_TRUE(reader.Next());
    EXPECT_FALSE(EncodeFrame(Packet{9, {{1, tooLarge}}}));
  }
}

}  // namespace
}  // namespace orvane::protocol
