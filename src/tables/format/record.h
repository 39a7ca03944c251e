#pragma once

#include <string_view>

namespace orvane::tables {

/// What a column's cells refer to. The content check follows these; loading uses only `key`.
struct ColumnRules {
  /// The key columns of a sheet together tell its rows apart.
  bool key = false;
  /// "Sheet.column": every id in the cell must occur there. 0 refers to nothing. "|" separates alternatives.
  std::string_view row = {};
  /// The text sheet that must hold the cell as a key.
  std::string_view text = {};
  /// The cell names a sprite of this atlas: the row's column of that name or, if it has none, the name itself.
  std::string_view atlas = {};
  /// The cell names a sprite as "atlas/name".
  bool isPicturePath = false;
};

/// How far below `ORVANE_RECORD` the columns of a record are looked for.
inline constexpr int kMaxRecordLines = 100;

/// Numbers a record's columns by their line, which is how they are found without listing them a second time.
template <int kLine>
struct ColumnLine {};

}  // namespace orvane::tables

/// Opens the columns of a record. A record that also takes its base's columns names it as `InheritedColumns`.
#define ORVANE_RECORD() static constexpr int kRecordLine = __LINE__

/// Declares a field and the column of the same name that fills it, followed by any `ColumnRules`:
///   ORVANE_COLUMN(uint32_t, skill1, .row = "SkillData.id");
#define ORVANE_COLUMN(Type, name, ...)                                                                    \
  static_assert(__LINE__ - kRecordLine < ::orvane::tables::kMaxRecordLines);                              \
  template <class Row>                                                                                    \
  static void DescribeColumn(::orvane::tables::ColumnLine<__LINE__ - kRecordLine>, auto& columns) {       \
    columns.Add(#name, static_cast<Type Row::*>(&Row::name), ::orvane::tables::ColumnRules{__VA_ARGS__}); \
  }                                                                                                       \
  Type name {}
