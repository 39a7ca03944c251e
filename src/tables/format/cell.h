#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/enum.h"

namespace orvane::tables {

ORVANE_ENUM(FieldTypeCode, int32_t, Empty = 0, Object = 1, DBNull = 2, Boolean = 3, Char = 4, SByte = 5, Byte = 6,
            Int16 = 7, UInt16 = 8, Int32 = 9, UInt32 = 10, Int64 = 11, UInt64 = 12, Single = 13, Double = 14,
            Decimal = 15, DateTime = 16, String = 18);

/// This code and every higher one mark an enumeration, whose cells hold an Int32.
inline constexpr auto kEnumTypeCode = static_cast<FieldTypeCode>(10000);

/// A 96-bit magnitude with its sign and power-of-ten scale, kept as stored.
struct Decimal {
  std::array<uint32_t, 3> magnitude{};
  uint32_t flags = 0;

  bool operator==(const Decimal&) const = default;
};

/// One value of a sheet, or none.
using Cell = std::variant<std::monostate, bool, char16_t, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t,
                          int64_t, uint64_t, float, double, Decimal, std::string>;

/// The zero of the kind that a column of this code holds. It is absent for the codes whose cells take no bytes.
Cell ZeroCell(FieldTypeCode code);
inline bool HasCells(FieldTypeCode code) { return !std::holds_alternative<std::monostate>(ZeroCell(code)); }

/// A cell as a CSV spells it; an empty text is the zero. Nothing when the text is no such value.
std::optional<Cell> ParseCell(FieldTypeCode code, std::string_view text);

}  // namespace orvane::tables
