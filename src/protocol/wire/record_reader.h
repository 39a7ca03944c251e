#pragma once

#include <utility>
#include <vector>

#include "protocol/wire/record_visitor.h"

namespace orvane::protocol {

/// Fills a record from a table. A value must be of exactly the kind that the layout names; LayoutError says otherwise.
class RecordReader : public RecordVisitor<RecordReader> {
 public:
  explicit RecordReader(const ParameterTable& table) : m_table(table) {}

  /// Whether all of the keys are there.
  bool Has(auto... keys) const { return (m_table.contains(TableKey(keys)) && ...); }

  /// Whether the table has no keys at all.
  bool IsBlank() const { return m_table.empty(); }

  /// A key that must be there. Null stands for an empty text or an empty array of plain values.
  template <class T>
  void Field(int key, T& member) {
    if constexpr (WireNumber<T>) {
      Field(key, member, UsualKind<T>());
    } else if constexpr (NestedRecord<T>) {
      RecordReader nested(Get<ParameterTable>(key));
      member.Fields(nested);
    } else if constexpr (RecordList<T>) {
      Array(key, member, std::ssize(Get<std::vector<ParameterTable>>(key)));
    } else if (!At(key).IsNull()) {
      member = Get<T>(key);
    }
  }

  /// A key whose value is of another kind than its member.
  template <class Kind>
  void Field(int key, auto& member, Kind) {
    if constexpr (requires { requires Kind::kMayBeNull; }) {
      if (At(key).IsNull()) return;
    }
    Kind::FromWire(Get<typename Kind::Wire>(key), member);
  }

  /// The number of entries of a list.
  void Count(int key, auto& count, const auto& /*list*/) { Field(key, count); }

  /// The first `count` records of an array.
  void Array(int key, auto& list, int64_t count) {
    if (count == 0 && At(key).IsNull()) return;

    const auto& tables = Get<std::vector<ParameterTable>>(key);
    Require(count >= 0 && count <= std::ssize(tables), key);
    list.resize(static_cast<size_t>(count));
    for (size_t i = 0; i < list.size(); ++i) {
      RecordReader nested(tables[i]);
      list[i].Fields(nested);
    }
  }

 private:
  const Value& At(int key) const {
    const uint8_t tableKey = TableKey(key);
    const auto entry = m_table.find(tableKey);
    Require(entry != m_table.end(), tableKey);
    return entry->second;
  }

  template <class T>
  const T& Get(int key) const {
    const T* value = std::get_if<T>(&At(key));
    Require(value != nullptr, TableKey(key));
    return *value;
  }

  const ParameterTable& m_table;
};

}  // namespace orvane::protocol
