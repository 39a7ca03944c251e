#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "protocol/transport/value.h"
#include "protocol/wire/layout.h"

namespace orvane::protocol {

/// A table does not fit a record's layout, or a record does not fit into a table.
class LayoutError : public std::runtime_error {
 public:
  explicit LayoutError(int key) : runtime_error("key " + std::to_string(key) + " does not fit the layout") {}
};

/// Records are plain structs, which none of the kinds of a Value is.
template <class T>
concept NestedRecord = std::is_aggregate_v<T>;

template <class T>
concept RecordList = NestedRecord<typename T::value_type>;

/// The kind in which a number travels unless its record says otherwise: an enumeration as its base, and the wider
/// unsigned integers as the signed ones with the same bits.
template <class T>
constexpr auto UsualKind() {
  if constexpr (std::is_enum_v<T>) {
    return AsNumber<std::underlying_type_t<T>>{};
  } else if constexpr (std::unsigned_integral<T> && sizeof(T) > 1) {
    return AsNumber<std::make_signed_t<T>>{};
  } else {
    return AsNumber<T>{};
  }
}

template <class T>
concept WireNumber = std::is_arithmetic_v<T> || std::is_enum_v<T>;

/// The forms of a layout that are made of simpler ones, and so are the same for reading and writing.
template <class Visitor>
class RecordVisitor {
 public:
  /// Fails the record unless `condition` holds.
  static void Require(bool condition, int key) {
    if (!condition) throw LayoutError(key);
  }

  /// A key that may be absent, in which case the member keeps its value.
  void Optional(int key, auto& member, auto... kind) {
    if (self().Has(key)) self().Field(key, member, kind...);
  }

  /// An array of records, of which as many are taken as the count says.
  void Counted(int countKey, auto& count, int key, auto& list) {
    self().Count(countKey, count, list);
    self().Array(key, list, count);
  }

  /// An array that is taken whole, beside a count that is only copied.
  void Listed(int countKey, auto& count, int key, auto& list) {
    self().Count(countKey, count, list);
    self().Field(key, list);
  }

  /// One record under each key from `firstKey` on.
  void Run(int countKey, uint8_t& count, int firstKey, auto& list) {
    self().Count(countKey, count, list);
    Require(firstKey + count <= kKeyCount, countKey);
    list.resize(count);
    for (int i = 0; i < count; ++i) self().Field(firstKey + i, list[i]);
  }

  /// Records spread over `stride` keys each from `firstKey` on; their own keys count from 0.
  void Strided(int countKey, int firstKey, int stride, auto& list) {
    uint8_t count = 0;
    self().Count(countKey, count, list);
    Require(firstKey + count * stride <= kKeyCount, countKey);
    list.resize(count);
    for (int i = 0; i < count; ++i) {
      Visitor entry = self();
      entry.m_keyOffset += firstKey + i * stride;
      list[i].Fields(entry);
    }
  }

 protected:
  uint8_t TableKey(int key) const {
    Require(m_keyOffset + key < kKeyCount, m_keyOffset + key);
    return static_cast<uint8_t>(m_keyOffset + key);
  }

 private:
  Visitor& self() { return static_cast<Visitor&>(*this); }

  int m_keyOffset = 0;
};

}  // namespace orvane::protocol
