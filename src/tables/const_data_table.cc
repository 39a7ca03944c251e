/*
 * Reads constants that the sheet stores as text, and converts them at each call to the type that
 * the caller asks for. A missing row counts as an empty text, and the single integer getters
 * answer 0 for what does not parse.
 */
#include "tables/const_data_table.h"

#include <fmt/core.h>

#include <optional>

#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"
#include "tables/format/table_error.h"

namespace orvane::tables {

void ConstDataTable::ListSheets(SheetList& sheets) {
  sheets.Add("ConstDataValue", records_ConstDataValue);
  sheets.Add("NftitemInfo", records_NftitemInfo);
}

const std::string& ConstDataTable::FindConstValue(ConstEnumType constant) const {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string kEmpty;
  const ConstDataValue* row = records_ConstDataValue.Find(constant);
  return row ? row->constValue : kEmpty;
}

int32_t ConstDataTable::FindConstValueToInt(ConstEnumType constant) const {
  return Parse<int32_t>(FindConstValue(constant)).value_or(0);
}

uint32_t ConstDataTable::FindConstValueToUint(ConstEnumType constant) const {
  return Parse<uint32_t>(FindConstValue(constant)).value_or(0);
}

float ConstDataTable::FindConstValueToFloat(ConstEnumType constant) const {
  // Fetches the row itself, not through FindConstValue, to tell a missing constant, which gives 0,
  // from one that does not parse, which throws. A text of "1,500" reads as 1500.
  const ConstDataValue* row = records_ConstDataValue.Find(constant);
  if (!row) return 0;
  const std::optional<float> value = Parse<float>(ReplaceAll(row->constValue, ",", ""));  // Commas group thousands.
  if (!value) throw TableError(fmt::format("The constant {} is not a number", EnumName(constant)));
  return *value;
}

std::vector<int32_t> ConstDataTable::FindConstValuesToInt(ConstEnumType constant) const {
  return ParseLeadingList<int32_t>(FindConstValue(constant));
}

const NftitemInfo* ConstDataTable::GetNftitemInfo(std::string_view grade) const {
  return FindRowIf(records_NftitemInfo, [&](const NftitemInfo& row) { return EnumName(row.nftGradeEnum) == grade; });
}

}  // namespace orvane::tables
