#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

namespace orvane::inline core {

/// The size as the signed number that the game counts in.
template <class List>
int32_t Count(const List& list) {
  return static_cast<int32_t>(std::size(list));
}

template <class List>
bool HasIndex(const List& list, int64_t index) {
  return index >= 0 && static_cast<size_t>(index) < std::size(list);
}

/// A copy of the item at `index`, or the fallback when there is no such place.
template <class List>
typename List::value_type ValueAt(const List& list, int64_t index, const typename List::value_type& fallback = {}) {
  return HasIndex(list, index) ? list[static_cast<size_t>(index)] : fallback;
}

/// The place of the first equal item, or -1.
template <class List, class T>
int32_t IndexOf(const List& list, const T& item) {
  const auto found = std::find(std::begin(list), std::end(list), item);
  return found == std::end(list) ? -1 : static_cast<int32_t>(std::distance(std::begin(list), found));
}

template <class List, class T>
bool Contains(const List& list, const T& item) {
  return IndexOf(list, item) >= 0;
}

/// The address of the first item that passes the test, or null.
template <class List, class Test>
auto* FindIf(List& list, Test test) {
  const auto found = std::find_if(std::begin(list), std::end(list), std::move(test));
  return found == std::end(list) ? nullptr : &*found;
}

/// A copy of the first item that passes the test, or a default value: the form for lists of pointers.
template <class List, class Test>
typename List::value_type FirstOrDefault(const List& list, Test test) {
  const auto* found = FindIf(list, test);
  return found ? *found : typename List::value_type{};
}

/// Copies of the items that pass the test.
template <class List, class Test>
std::vector<typename List::value_type> Filter(const List& list, Test test) {
  std::vector<typename List::value_type> passed;
  std::copy_if(std::begin(list), std::end(list), std::back_inserter(passed), test);
  return passed;
}

/// Removes the first equal item and answers whether there was one.
template <class List, class T>
bool RemoveFirst(List& list, const T& item) {
  const auto found = std::find(list.begin(), list.end(), item);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

/// Adds all of `more`, which may be the list itself, at the end.
template <class T, class List>
void AppendAll(std::vector<T>& list, const List& more) {
  std::vector<T> copy(std::begin(more), std::end(more));
  list.insert(list.end(), std::make_move_iterator(copy.begin()), std::make_move_iterator(copy.end()));
}

/// A merge sort that keeps equal items in their order. Unlike the standard sorts it stays inside the list, and gives
/// the same result everywhere, even when `less` contradicts itself.
template <class T, class Less = std::less<>>
void StableSort(std::vector<T>& list, Less less = {}) {
  const size_t size = list.size();
  std::vector<T> merged;
  for (size_t width = 1; width < size; width *= 2) {
    merged.clear();
    merged.reserve(size);
    for (size_t start = 0; start < size; start += 2 * width) {
      const size_t middle = std::min(start + width, size);
      const size_t end = std::min(middle + width, size);
      for (size_t left = start, right = middle; left < middle || right < end;) {
        const bool takeRight = left == middle || (right < end && less(list[right], list[left]));
        merged.push_back(std::move(list[takeRight ? right++ : left++]));
      }
    }
    list.swap(merged);
  }
}

/// Sorts by a key, smallest first; `key` is a function or a pointer to a member.
template <class T, class Key>
void StableSortBy(std::vector<T>& list, Key key) {
  StableSort(list, [&](const T& a, const T& b) { return std::invoke(key, a) < std::invoke(key, b); });
}

}  // namespace orvane::inline core
