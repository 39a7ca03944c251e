#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace orvane::inline core {

/// Values kept under their keys, at most `capacity` of them: keeping one more gives up the one found or kept least
/// lately. Each key is held once, so long keys such as texts cost no second copy. A value stays at its address until
/// it is given up.
template <class Key, class Value, class Hash = std::hash<Key>>
class RecentlyUsed {
 public:
  explicit RecentlyUsed(size_t capacity) : m_capacity(capacity < 1 ? 1 : capacity) {}

  RecentlyUsed(const RecentlyUsed&) = delete;
  RecentlyUsed& operator=(const RecentlyUsed&) = delete;

  /// The value kept under the key, now the most lately used, or null.
  Value* Find(const Key& key) {
    const auto known = m_byKey.find(std::cref(key));
    if (known == m_byKey.end()) return nullptr;
    m_order.splice(m_order.begin(), m_order, known->second);
    return &known->second->second;
  }

  /// Keeps the value as the most lately used, in place of any value that the key had.
  Value& Keep(Key key, Value value) {
    if (const auto known = m_byKey.find(std::cref(key)); known != m_byKey.end()) {
      const auto place = known->second;
      m_byKey.erase(known);
      m_order.erase(place);
    } else if (m_byKey.size() >= m_capacity) {
      m_byKey.erase(std::cref(m_order.back().first));
      m_order.pop_back();
    }
    m_order.emplace_front(std::move(key), std::move(value));
    m_byKey.emplace(std::cref(m_order.front().first), m_order.begin());
    return m_order.front().second;
  }

  /// Gives up every value.
  void Clear() {
    m_byKey.clear();
    m_order.clear();
  }

  size_t size() const { return m_byKey.size(); }
  size_t capacity() const { return m_capacity; }

 private:
  using Entry = std::pair<const Key, Value>;
  using KeyRef = std::reference_wrapper<const Key>;
  struct HashRef {
    size_t operator()(KeyRef key) const { return Hash{}(key.get()); }
  };
  struct EqualRef {
    bool operator()(KeyRef left, KeyRef right) const { return left.get() == right.get(); }
  };

  size_t m_capacity;
  // Most lately used first; the map's keys refer to the keys held here.
  std::list<Entry> m_order;
  std::unordered_map<KeyRef, typename std::list<Entry>::iterator, HashRef, EqualRef> m_byKey;
};

}  // namespace orvane::inline core
