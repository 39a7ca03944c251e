/*
 * Wraps a vector so that each change to it is followed by a signal with the kind of change and its
 * index. Reading is constant, so an item is replaced through `Set` rather than altered in place.
 * The signal comes after the change, and handlers find the new contents.
 */
#pragma once

#include <vector>

#include "core/lists.h"
#include "core/signal.h"

namespace orvane::inline client {

enum class CollectionEvent { Add, Change, Remove, Clear };

/// A list that tells of its changes. An index outside it throws `std::out_of_range`.
template <class T>
class CollectionBase {
 public:
  CollectionBase() = default;
  explicit CollectionBase(std::vector<T> items) : m_list(std::move(items)) {}

  /// With the index that it concerns; -1 for `Clear`.
  Signal<CollectionEvent, int> changed;

  int Count() const { return static_cast<int>(m_list.size()); }
  // A negative index becomes a huge unsigned one, so `at` throws for it as well.
  const T& operator[](int index) const { return m_list.at(index); }
  auto begin() const { return m_list.begin(); }
  auto end() const { return m_list.end(); }

  void Set(int index, T item) {
    m_list.at(index) = std::move(item);
    changed(CollectionEvent::Change, index);
  }

  void Add(T item) {
    m_list.push_back(std::move(item));
    changed(CollectionEvent::Add, Count() - 1);
  }

  void RemoveAt(int index) {
    // Checked first, because erasing outside the vector is undefined rather than an exception.
    if (!HasIndex(m_list, index)) throw std::out_of_range("No such item in the collection");
    m_list.erase(m_list.begin() + index);
    // The index is where the item was: removing the last of three tells 2 while `Count` is already
    // 2.
    changed(CollectionEvent::Remove, index);
  }

  /// Only the first that passes.
  void RemoveIf(auto test) {
    const auto found = std::ranges::find_if(m_list, test);
    if (found != m_list.end()) RemoveAt(static_cast<int>(found - m_list.begin()));
  }

  void Remove(const T& item) {
    RemoveIf([&](const T& each) { return each == item; });
  }

  void Clear() {
    m_list.clear();
    changed(CollectionEvent::Clear, -1);
  }

 private:
  std::vector<T> m_list;
};

}  // namespace orvane::inline client
