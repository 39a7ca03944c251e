#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tables/format/cell.h"
#include "tables/format/record.h"

namespace orvane::tables {

/// One field of a record, as the binder and the content tools see it.
struct Column {
  std::string_view name;
  FieldTypeCode code{};
  const EnumInfo* members = nullptr;  // Set for an enumeration.
  ColumnRules rules;
  /// Sets the field of a record to a cell of the column's kind.
  std::function<void(void* record, const Cell& cell)> store;
};

/// The field's value from a cell of its kind.
template <class T>
T CellAs(const Cell& cell) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<T>(std::get<int32_t>(cell));
  } else {
    return std::get<T>(cell);
  }
}

template <class T>
constexpr FieldTypeCode TypeCodeOf() {
  if constexpr (std::is_enum_v<T>)
    return kEnumTypeCode;
  else if constexpr (std::is_same_v<T, bool>)
    return FieldTypeCode::Boolean;
  else if constexpr (std::is_same_v<T, uint8_t>)
    return FieldTypeCode::Byte;
  else if constexpr (std::is_same_v<T, int32_t>)
    return FieldTypeCode::Int32;
  else if constexpr (std::is_same_v<T, uint32_t>)
    return FieldTypeCode::UInt32;
  else if constexpr (std::is_same_v<T, int64_t>)
    return FieldTypeCode::Int64;
  else if constexpr (std::is_same_v<T, float>)
    return FieldTypeCode::Single;
  else {
    static_assert(std::is_same_v<T, std::string>, "No column holds this type.");
    return FieldTypeCode::String;
  }
}

namespace detail {

template <class Owner, class Row, int kLine>
void VisitColumnAt(auto& visitor) {
  if constexpr (requires { Owner::template DescribeColumn<Row>(ColumnLine<kLine>{}, visitor); }) {
    Owner::template DescribeColumn<Row>(ColumnLine<kLine>{}, visitor);
  }
}

template <class Owner, class Row, int... kLines>
void VisitOwnColumns(auto& visitor, std::integer_sequence<int, kLines...>) {
  (VisitColumnAt<Owner, Row, kLines>(visitor), ...);
}

/// Turns each field that it is shown into a Column.
struct ColumnCollector {
  template <class Row, class T>
  void Add(std::string_view name, T Row::* field, ColumnRules rules) {
    const auto store = [field](void* record, const Cell& cell) { static_cast<Row*>(record)->*field = CellAs<T>(cell); };
    columns.push_back({.name = name, .code = TypeCodeOf<T>(), .rules = rules, .store = store});
    if constexpr (std::is_enum_v<T>) columns.back().members = &EnumInfoOf<T>();
  }

  std::vector<Column> columns;
};

}  // namespace detail

/// Calls `visitor.Add(name, pointer to the field, rules)` for each column of a record: its own, then those it inherits.
template <class Row>
void VisitColumns(auto& visitor) {
  constexpr auto kLines = std::make_integer_sequence<int, kMaxRecordLines>();
  detail::VisitOwnColumns<Row, Row>(visitor, kLines);
  if constexpr (requires { typename Row::InheritedColumns; }) {
    detail::VisitOwnColumns<typename Row::InheritedColumns, Row>(visitor, kLines);
  }
}

template <class Row>
const std::vector<Column>& ColumnsOf() {
  static const std::vector<Column> columns = [] {
    detail::ColumnCollector collector;
    VisitColumns<Row>(collector);
    return std::move(collector.columns);
  }();
  return columns;
}

}  // namespace orvane::tables
