#pragma once

#include <utility>
#include <vector>

#include "protocol/wire/record_visitor.h"

namespace orvane::protocol {

/// Writes a record into a table, with the calls of RecordReader. It writes every optional key, and sets each count
/// from the length of its list. LayoutError says that a list is too long for its count or for its run of keys.
class RecordWriter : public RecordVisitor<RecordWriter> {
 public:
  explicit RecordWriter(ParameterTable& table) : m_table(table) {}

  static bool Has(auto... /*keys*/) { return true; }
  static bool IsBlank() { return false; }

  template <class T>
  void Field(int key, T& member) {
    if constexpr (WireNumber<T>) {
      Field(key, member, UsualKind<T>());
    } else if constexpr (NestedRecord<T>) {
      Put(key, TableOf(member));
    } else if constexpr (RecordList<T>) {
      Array(key, member, std::ssize(member));
    } else {
      Put(key, member);
    }
  }

  template <class Kind>
  void Field(int key, const auto& member, Kind) {
    Put(key, Kind::ToWire(member));
  }

  template <class Number>
  void Count(int key, Number& count, const auto& list) {
    Require(std::in_range<Number>(list.size()), key);
    count = static_cast<Number>(list.size());
    Field(key, count);
  }

  void Array(int key, auto& list, int64_t count) {
    Require(count == std::ssize(list), key);
    std::vector<ParameterTable> tables;
    tables.reserve(list.size());
    for (auto& record : list) tables.push_back(TableOf(record));
    Put(key, std::move(tables));
  }

 private:
  static ParameterTable TableOf(auto& record) {
    ParameterTable table;
    RecordWriter nested(table);
    record.Fields(nested);
    return table;
  }

  void Put(int key, Value value) { Require(m_table.emplace(TableKey(key), std::move(value)).second, key); }

  ParameterTable& m_table;
};

}  // namespace orvane::protocol
