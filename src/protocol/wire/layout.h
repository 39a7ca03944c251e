#pragma once

#include <cstdint>
#include <vector>

#include "core/numbers.h"

namespace orvane::protocol {

// A record lists its keys once, in `void Fields(auto& wire)`, and that list both reads and writes it: `wire` is a
// RecordReader or a RecordWriter (wire/record_reader.h describes the calls). A condition in the list may look at the
// fields before it. This header has what the lists need for fields that do not travel as their own type.

inline constexpr int kKeyCount = 256;

/// The record of a request or an event that carries nothing.
struct NoFields {
  void Fields(auto&) const {}
};

/// A number that travels as another kind of number.
template <class Kind>
struct AsNumber {
  using Wire = Kind;
  static Wire ToWire(auto member) { return static_cast<Wire>(member); }
  template <class Member>
  static void FromWire(Wire wire, Member& member) {
    member = static_cast<Member>(wire);
  }
};

/// A whole number that travels as a float, and is cut toward zero.
struct AsFloat {
  using Wire = float;
  static Wire ToWire(int32_t member) { return static_cast<Wire>(member); }
  static void FromWire(Wire wire, int32_t& member) { member = ToInt(wire); }
};

/// A flag that travels as a byte in which 0 means yes.
struct AsInvertedByte {
  using Wire = uint8_t;
  static Wire ToWire(bool member) { return member ? 0 : 1; }
  static void FromWire(Wire wire, bool& member) { member = wire == 0; }
};

/// An array whose elements travel as another kind of number.
template <class Kind, bool kNullable>
struct AsArray {
  using Wire = std::vector<Kind>;
  static constexpr bool kMayBeNull = kNullable;

  static Wire ToWire(const auto& member) {
    Wire wire;
    for (const auto element : member) wire.push_back(static_cast<Kind>(element));
    return wire;
  }

  template <class Element>
  static void FromWire(const Wire& wire, std::vector<Element>& member) {
    for (const Kind element : wire) member.push_back(static_cast<Element>(element));
  }
};

inline constexpr AsNumber<uint8_t> kAsByte;
inline constexpr AsNumber<int32_t> kAsInt;
inline constexpr AsNumber<uint32_t> kAsUnsigned;
inline constexpr AsFloat kAsFloat;
inline constexpr AsInvertedByte kAsInvertedByte;
inline constexpr AsArray<int32_t, false> kAsSignedArray;
inline constexpr AsArray<uint8_t, true> kAsOpCodes;

/// Two flags in bits 0 and 1 of a byte.
void FlagPair(auto& wire, int key, bool& bit0, bool& bit1) {
  auto byte = static_cast<uint8_t>((bit0 ? 1 : 0) | (bit1 ? 2 : 0));
  wire.Field(key, byte);
  bit0 = (byte & 1) != 0;
  bit1 = (byte & 2) != 0;
}

/// A number in the low seven bits of a byte, with a flag in the top one.
void NumberAndFlag(auto& wire, int key, uint8_t& number, bool& flag) {
  constexpr int kFlagBit = 0x80;
  auto byte = static_cast<uint8_t>((number & ~kFlagBit) | (flag ? kFlagBit : 0));
  wire.Field(key, byte);
  number = static_cast<uint8_t>(byte & ~kFlagBit);
  flag = (byte & kFlagBit) != 0;
}

}  // namespace orvane::protocol
