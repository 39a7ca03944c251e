/*
 * Turns a CSV text into a typed cell. ZeroCell picks the variant's alternative from the type code,
 * and ParseCell visits it, so the type found there decides how ParseInto reads the text.
 */
#include "tables/format/cell.h"

#include "core/parse.h"

namespace orvane::tables {
namespace {

// The tests for bool and char16_t must precede is_arithmetic_v, which holds for both. On failure
// the value may be overwritten, but ParseCell drops that cell.
template <class T>
bool ParseInto(T& value, std::string_view text) {
  if constexpr (std::is_same_v<T, std::string>) {
    value = text;
    return true;
  } else if constexpr (std::is_same_v<T, bool>) {
    const std::optional<bool> flag = text == "0" || text == "1" ? std::optional(text == "1") : ParseBool(text);
    value = flag.value_or(false);
    return flag.has_value();
  } else if constexpr (std::is_same_v<T, char16_t>) {
    const std::u16string units = ToUtf16(text);
    value = units.front();
    // A character that takes two UTF-16 units is refused, as the cell holds one.
    return units.size() == 1;
  } else if constexpr (std::is_arithmetic_v<T>) {
    const std::optional<T> number = Parse<T>(text);
    value = number.value_or(0);
    return number.has_value();
  } else {
    // Decimal and the valueless alternative accept only an empty text, which ParseCell handles
    // itself.
    return false;
  }
}

}  // namespace

Cell ZeroCell(FieldTypeCode code) {
  switch (code) {
    case FieldTypeCode::Boolean: return false;
    case FieldTypeCode::Char: return char16_t{};
    case FieldTypeCode::SByte: return int8_t{};
    case FieldTypeCode::Byte: return uint8_t{};
    case FieldTypeCode::Int16: return int16_t{};
    case FieldTypeCode::UInt16: return uint16_t{};
    case FieldTypeCode::Int32: return int32_t{};
    case FieldTypeCode::UInt32: return uint32_t{};
    case FieldTypeCode::Int64: return int64_t{};
    case FieldTypeCode::UInt64: return uint64_t{};
    case FieldTypeCode::Single: return float{};
    case FieldTypeCode::Double: return double{};
    case FieldTypeCode::Decimal: return Decimal{};
    case FieldTypeCode::String: return std::string();
    // Codes from 10000 up get an Int32; Empty, Object, DBNull and DateTime get no value, so
    // HasCells is false for them.
    default: return code >= kEnumTypeCode ? Cell(int32_t{}) : Cell();
  }
}

std::optional<Cell> ParseCell(FieldTypeCode code, std::string_view text) {
  Cell cell = ZeroCell(code);
  if (text.empty() || std::visit([&](auto& value) { return ParseInto(value, text); }, cell)) return cell;
  return std::nullopt;
}

}  // namespace orvane::tables
