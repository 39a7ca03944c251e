#pragma once

#include <tsl/ordered_map.h>

#include <utility>

namespace orvane::inline core {

/// A hash map that is walked in insertion order, also after removals. Adding keeps references valid; removing does
/// not. Iterators give read-only pairs: change a value through `FindValue`, `operator[]` or `iterator.value()`.
template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value>;

/// The value that a map holds under a key, or null.
template <class Map, class Key>
auto FindValue(Map& map, const Key& key) -> decltype(&map.at(key)) {
  auto entry = map.find(key);
  if (entry == map.end()) return nullptr;
  if constexpr (requires { entry.value(); }) {
    return &entry.value();
  } else {
    return &entry->second;
  }
}

/// A copy of the value that a map holds under a key, or the fallback.
template <class Map, class Key>
typename Map::mapped_type ValueOr(const Map& map, const Key& key, const typename Map::mapped_type& fallback = {}) {
  const auto* value = FindValue(map, key);
  return value ? *value : fallback;
}

/// A map with two keys.
template <class K1, class K2, class V>
class MultiKeyDictionary : public OrderedMap<K1, OrderedMap<K2, V>> {
 public:
  /// Replaces a value that is already there.
  void Add(const K1& key1, const K2& key2, V value) { (*this)[key1].insert_or_assign(key2, std::move(value)); }

  bool ContainsKey(const K1& key1, const K2& key2) const {
    return this->contains(key1) && this->at(key1).contains(key2);
  }

  /// Throws `std::out_of_range` for a pair that is not there.
  const V& Item(const K1& key1, const K2& key2) const { return this->at(key1).at(key2); }
};

}  // namespace orvane::inline core
