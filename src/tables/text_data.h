#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/device_language.h"
#include "tables/format/record.h"

namespace orvane::tables {

/// One text in every language. Only the column of the language that the table was loaded in is filled.
struct TextDataBase {
  ORVANE_RECORD();
  ORVANE_COLUMN(std::string, textKR);
  ORVANE_COLUMN(std::string, textEN);
  ORVANE_COLUMN(std::string, textCN);
  ORVANE_COLUMN(std::string, textJP);
  ORVANE_COLUMN(std::string, textTH);
  ORVANE_COLUMN(std::string, textVN);
  ORVANE_COLUMN(std::string, textPL);
  ORVANE_COLUMN(std::string, textRU);
  ORVANE_COLUMN(std::string, textES);
  ORVANE_COLUMN(std::string, textDE);
  ORVANE_COLUMN(std::string, textFR);
  ORVANE_COLUMN(std::string, textPT);
  ORVANE_COLUMN(std::string, textIT);

  const std::string& GetTextWithLanguage(DeviceLanguage language) const;
};

/// A text filed under a name.
struct TextData : TextDataBase {
  ORVANE_RECORD();
  using InheritedColumns = TextDataBase;
  ORVANE_COLUMN(std::string, keyString, .key = true);
};

std::string_view TextColumnOf(DeviceLanguage language);
bool IsTextColumn(std::string_view columnName);
/// The text columns, English first.
std::vector<std::string_view> TextColumns();

}  // namespace orvane::tables
