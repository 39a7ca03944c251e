#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/lists.h"

namespace orvane::inline client {

/// The entries of a reply's list that its count announces, and never more than the list has.
template <class T>
std::span<const T> Counted(const std::vector<T>& list, int64_t count) {
  return std::span(list).first(static_cast<size_t>(std::clamp<int64_t>(count, 0, std::ssize(list))));
}

/// The first of the shared records whose `key` (a pointer to a member) has this value, or null.
template <class T, class Key, class Value>
std::shared_ptr<T> FindRecord(const std::vector<std::shared_ptr<T>>& records, Key key, const Value& value) {
  return FirstOrDefault(records, [&](const auto& record) { return std::invoke(key, record) == value; });
}

/// A copy of what a look-up has found, which stays valid when the next reply replaces the list.
template <class T>
std::optional<T> CopyOf(const T* found) {
  return found ? std::optional<T>(*found) : std::nullopt;
}

/// Numbers rows that are listed best first. Equal points share a place: 100, 90, 90, 80 give 1, 2, 2, 4. So does
/// a row that the server has listed too late.
template <class Rows, class Points, class Place>
void NumberPlaces(Rows& rows, Points points, Place place) {
  int32_t firstOfPlace = 0;
  for (int32_t i = 0; i < Count(rows); ++i) {
    if (std::invoke(points, rows[i]) < std::invoke(points, rows[firstOfPlace])) firstOfPlace = i;
    std::invoke(place, rows[i]) = firstOfPlace + 1;
  }
}

/// Sorts by a key, highest first; equal rows keep their order.
template <class T, class Key>
void SortHighestFirst(std::vector<T>& rows, Key key) {
  StableSort(rows, [&](const T& a, const T& b) { return std::invoke(key, b) < std::invoke(key, a); });
}

}  // namespace orvane::inline client
