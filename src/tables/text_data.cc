/*
 * Ties each language to its column name and its TextDataBase member in one list. Reading a record,
 * naming a language's column, recognising a column name and listing the columns all go through
 * that list, so they cannot disagree.
 */
#include "tables/text_data.h"

#include "core/lists.h"

namespace orvane::tables {
namespace {

struct LanguageColumn {
  DeviceLanguage language;
  std::string_view name;
  // A pointer to member, so one entry serves every record.
  std::string TextDataBase::* field;
};

// English has to stay first: it is the fallback of LanguageColumnOf and heads the result of
// TextColumns.
constexpr LanguageColumn kLanguageColumns[] = {
    {DeviceLanguage::English, "textEN", &TextDataBase::textEN},
    {DeviceLanguage::French, "textFR", &TextDataBase::textFR},
    {DeviceLanguage::German, "textDE", &TextDataBase::textDE},
    {DeviceLanguage::Italian, "textIT", &TextDataBase::textIT},
    {DeviceLanguage::Japanese, "textJP", &TextDataBase::textJP},
    {DeviceLanguage::Korean, "textKR", &TextDataBase::textKR},
    {DeviceLanguage::Polish, "textPL", &TextDataBase::textPL},
    {DeviceLanguage::Portuguese, "textPT", &TextDataBase::textPT},
    {DeviceLanguage::Russian, "textRU", &TextDataBase::textRU},
    {DeviceLanguage::Spanish, "textES", &TextDataBase::textES},
    {DeviceLanguage::Thai, "textTH", &TextDataBase::textTH},
    {DeviceLanguage::Vietnamese, "textVN", &TextDataBase::textVN},
    {DeviceLanguage::ChineseSimplified, "textCN", &TextDataBase::textCN},
};

const LanguageColumn& LanguageColumnOf(DeviceLanguage language) {
  const auto* column = FindIf(kLanguageColumns, [&](const LanguageColumn& each) { return each.language == language; });
  return column ? *column : kLanguageColumns[0];
}

}  // namespace

const std::string& TextDataBase::GetTextWithLanguage(DeviceLanguage language) const {
  // The English fallback covers a language without a column, not an empty text: if textPL is
  // empty, Polish gets the empty string. The reference lasts as long as the record.
  return this->*LanguageColumnOf(language).field;
}

std::string_view TextColumnOf(DeviceLanguage language) { return LanguageColumnOf(language).name; }

bool IsTextColumn(std::string_view columnName) {
  return FindIf(kLanguageColumns, [&](const LanguageColumn& each) { return each.name == columnName; }) != nullptr;
}

std::vector<std::string_view> TextColumns() {
  std::vector<std::string_view> names;
  for (const LanguageColumn& column : kLanguageColumns) names.push_back(column.name);
  return names;
}

}  // namespace orvane::tables
