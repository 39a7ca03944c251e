#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "core/enum.h"
#include "core/lists.h"
#include "core/random.h"
#include "tables/format/rows.h"
#include "tables/format/table_error.h"

namespace orvane::tables {

// The searches that the tables' look-ups are made of. They take a sheet or a selection, and keep its order.

namespace detail {

template <class Row>
const Row* AddressOfRow(const Row& row) {
  return &row;
}
template <class Row>
const Row* AddressOfRow(const Row* row) {
  return row;
}

template <class Container>
using RowOf = std::remove_const_t<std::remove_pointer_t<typename Container::value_type>>;

/// Signed and unsigned ids compare by value.
template <class A, class B>
bool SameValue(const A& a, const B& b) {
  if constexpr (std::integral<A> && !std::same_as<A, bool>) {
    return std::cmp_equal(a, b);
  } else {
    return a == b;
  }
}

inline bool RowHas(const auto& /*row*/) { return true; }
bool RowHas(const auto& row, auto field, const auto& value, const auto&... more) {
  return SameValue(row.*field, value) && RowHas(row, more...);
}

}  // namespace detail

template <class Container>
const detail::RowOf<Container>* FindRowIf(const Container& rows, const auto& accepts) {
  for (const auto& row : rows) {
    if (accepts(*detail::AddressOfRow(row))) return detail::AddressOfRow(row);
  }
  return nullptr;
}

template <class Container>
Rows<detail::RowOf<Container>> RowsIf(const Container& rows, const auto& accepts) {
  Rows<detail::RowOf<Container>> found;
  for (const auto& row : rows) {
    if (accepts(*detail::AddressOfRow(row))) found.push_back(detail::AddressOfRow(row));
  }
  return found;
}

/// The first row in which each given field has the value after it: `FindRow(rows, &Row::id, id, &Row::level, 2)`.
auto FindRow(const auto& rows, const auto&... fieldsAndValues) {
  return FindRowIf(rows, [&](const auto& row) { return detail::RowHas(row, fieldsAndValues...); });
}

/// All such rows.
auto RowsWith(const auto& rows, const auto&... fieldsAndValues) {
  return RowsIf(rows, [&](const auto& row) { return detail::RowHas(row, fieldsAndValues...); });
}

auto AllRows(const auto& rows) { return RowsWith(rows); }

template <class Row>
const Row* LastRow(const Rows<Row>& rows) {
  return rows.empty() ? nullptr : rows.back();
}

/// Draws once; an empty selection answers null and draws nothing.
template <class Row>
const Row* PickRow(const Rows<Row>& rows, IRandomNumbers& random) {
  return rows.empty() ? nullptr : rows[random.GetRandomNumber(0, Count(rows))];
}

/// Likewise, with 0 for an empty list.
template <std::integral T>
T PickValue(const std::vector<T>& values, IRandomNumbers& random) {
  return values.empty() ? 0 : values[random.GetRandomNumber(0, Count(values))];
}

template <class Row, class T>
std::vector<T> ColumnOf(const Rows<Row>& rows, T Row::* field) {
  std::vector<T> values;
  for (const Row* row : rows) values.push_back(row->*field);
  return values;
}

/// Enters a row, and fails the load when its id is taken.
template <class Row>
void AddUnique(RowIndex<Row>& index, uint32_t id, const Row& row) {
  if (!index.Add(id, row)) throw TableError(fmt::format("Duplicate key {}", id));
}

/// Call it before giving each row of one sheet its rows of another. Rows without columns take no bytes, so a tiny file
/// could otherwise ask for billions of links.
void RequireLinkable(const auto& owners, const auto& owned) {
  constexpr size_t kMaxPairs = 10'000'000;
  if (owners.size() * owned.size() > kMaxPairs) throw TableError("Two linked sheets have too many rows");
}

// Three ways to read a cell that lists values, which differ in what a bad piece does.

/// Keeps the values before it.
template <class T>
std::vector<T> ParseLeadingList(std::string_view text) {
  std::vector<T> values;
  ParseStringToPrimitiveValues(text, values);
  return values;
}

/// Answers no values at all.
template <class T>
std::vector<T> ParseWholeList(std::string_view text) {
  std::vector<T> values;
  return ParseStringToPrimitiveValues(text, values) ? values : std::vector<T>();
}

/// Fails the load.
template <class T>
std::vector<T> ParseRequiredList(std::string_view text) {
  std::vector<T> values;
  bool parsed = false;
  if constexpr (std::is_enum_v<T>) {
    parsed = ParseStringToPrimitiveValuesEnum(text, values);
  } else {
    parsed = ParseStringToPrimitiveValues(text, values);
  }
  if (!parsed && !text.empty()) throw TableError(fmt::format("The list \"{}\" holds a bad value", text));
  return values;
}

}  // namespace orvane::tables
