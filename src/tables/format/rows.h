#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace orvane::tables {

/// A selection of rows. They belong to their table and keep their addresses while it is loaded.
template <class Row>
using Rows = std::vector<const Row*>;

template <class Row>
using RowTest = std::function<bool(const Row&)>;

/// The rows of a keyed sheet. Walking it gives them in sheet order.
template <class Key, class Row>
class RowMap {
 public:
  using value_type = Row;

  const Row* Find(const Key& key) const {
    const auto found = m_positions.find(key);
    return found == m_positions.end() ? nullptr : &m_rows[found->second];
  }

  /// False, adding nothing, when the key is taken.
  bool Add(const Key& key, Row&& row) {
    if (!m_positions.try_emplace(key, m_rows.size()).second) return false;
    m_rows.push_back(std::move(row));
    return true;
  }

  void reserve(size_t count) {
    m_rows.reserve(count);
    m_positions.reserve(count);
  }

  size_t size() const { return m_rows.size(); }
  bool empty() const { return m_rows.empty(); }
  const Row& front() const { return m_rows.front(); }
  auto begin() const { return m_rows.begin(); }
  auto end() const { return m_rows.end(); }
  auto begin() { return m_rows.begin(); }
  auto end() { return m_rows.end(); }

 private:
  std::vector<Row> m_rows;
  std::unordered_map<Key, size_t> m_positions;
};

/// Some rows of a list sheet, by id. Walking it gives them in the order in which they were added.
template <class Row>
class RowIndex {
 public:
  using value_type = const Row*;

  const Row* Find(uint32_t id) const {
    const Row* const* row = m_rows.Find(id);
    return row ? *row : nullptr;
  }

  /// False, adding nothing, when the id is taken.
  bool Add(uint32_t id, const Row& row) { return m_rows.Add(id, &row); }

  size_t size() const { return m_rows.size(); }
  bool empty() const { return m_rows.empty(); }
  auto begin() const { return m_rows.begin(); }
  auto end() const { return m_rows.end(); }

 private:
  RowMap<uint32_t, const Row*> m_rows;
};

}  // namespace orvane::tables
