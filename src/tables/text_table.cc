/*
 * Stores the game's texts in sections and finds them by type and key. The two GetTextData
 * overloads share the types between them: those filed under strings go through FindSection, the
 * numbered ones through a switch, and a type given to the wrong overload yields null.
 * GetTextString turns that null into an empty string, while GetCodeText falls back to a common
 * text with the code behind it.
 */
#include "tables/text_table.h"

#include <fmt/core.h>

#include "core/lists.h"
#include "tables/format/sheet_list.h"

namespace orvane::tables {
namespace {

const std::string& TextOrEmpty(const TextDataBase* record, DeviceLanguage language) {
  // Static because the function returns a reference, and a local string would be gone before the
  // caller could read it.
  static const std::string kEmpty;
  return record ? record->GetTextWithLanguage(language) : kEmpty;
}

}  // namespace

void TextTable::ListSheets(SheetList& sheets) {
  sheets.Add("TextData", records_TextData);
  sheets.Add("HeroText", records_HeroText);
  sheets.Add("BaseText", records_BaseText);
  sheets.Add("EquipText", records_EquipText);
  sheets.Add("AchieveText", records_AchieveText);
  sheets.Add("ProbabilityText", records_ProbabilityText);
  sheets.Add("ServerTextData", records_ServerTextData);
  sheets.Add("ChatSystemText", records_ChatSystemText);
  sheets.Add("ErrorCode", records_ErrorCode);
  sheets.Add("EventModeErrorCode", records_EventModeErrorCode);
  sheets.Add("GuildBossErrorCode", records_GuildBossErrorCode);
  sheets.Add("NftErrorCode", records_NftErrorCode);
  sheets.Add("GameTip", records_GameTip);
  sheets.Add("GuildBossTip", records_GuildBossTip);
}

const TextTable::Section* TextTable::FindSection(TextDataType type) const {
  switch (type) {
    case TextDataType::Etc: return &records_TextData;
    case TextDataType::Hero: return &records_HeroText;
    case TextDataType::Base: return &records_BaseText;
    case TextDataType::Equip: return &records_EquipText;
    case TextDataType::Achievement: return &records_AchieveText;
    case TextDataType::Probability: return &records_ProbabilityText;
    case TextDataType::ServerText: return &records_ServerTextData;
    case TextDataType::ChatSystemText: return &records_ChatSystemText;
    case TextDataType::EventModeErrorCode: return &records_EventModeErrorCode;
    case TextDataType::GuildBossErrorCode: return &records_GuildBossErrorCode;
    // None and the types filed under numbers, such as ErrorData, have no section with string keys.
    default: return nullptr;
  }
}

const TextDataBase* TextTable::GetTextData(TextDataType type, const std::string& keyString) const {
  const Section* section = FindSection(type);
  return section ? section->Find(keyString) : nullptr;
}

const TextDataBase* TextTable::GetTextData(TextDataType type, int32_t keyInt) const {
  switch (type) {
    case TextDataType::GameTip: return records_GameTip.Find(keyInt);
    case TextDataType::ErrorData: return records_ErrorCode.Find(keyInt);
    case TextDataType::NFTErrorCode: return records_NftErrorCode.Find(keyInt);
    case TextDataType::GuildBossTip:
      // Here keyInt is a position, so 0 is the first tip whatever its id. HasIndex keeps out
      // positions beyond the vector, where operator[] would be undefined behaviour.
      return HasIndex(records_GuildBossTip, keyInt) ? &records_GuildBossTip[keyInt] : nullptr;
    default: return nullptr;
  }
}

const std::string& TextTable::GetTextString(TextDataType type, const std::string& keyString,
                                            DeviceLanguage language) const {
  return TextOrEmpty(GetTextData(type, keyString), language);
}

const std::string& TextTable::GetTextString(TextDataType type, int32_t keyInt, DeviceLanguage language) const {
  return TextOrEmpty(GetTextData(type, keyInt), language);
}

std::string TextTable::GetEventModeText(std::string_view codeName, int code, DeviceLanguage language) const {
  // The key of the common text differs by section: EventError_Common here, Error_Common for the
  // guild boss.
  return GetCodeText(TextDataType::EventModeErrorCode, "EventError_Common", codeName, code, language);
}

std::string TextTable::GetGuildBossErrorText(std::string_view codeName, int code, DeviceLanguage language) const {
  return GetCodeText(TextDataType::GuildBossErrorCode, "Error_Common", codeName, code, language);
}

std::string TextTable::GetCodeText(TextDataType type, const std::string& commonKey, std::string_view codeName, int code,
                                   DeviceLanguage language) const {
  // Asks GetTextData and not GetTextString, whose empty result could not tell a missing text from
  // a blank one. A name that is filed with a blank text therefore returns blank, without the code.
  if (const TextDataBase* own = GetTextData(type, std::string(codeName))) return own->GetTextWithLanguage(language);
  // If the common text reads "Error", code 12 gives "Error 12". If that text is missing too, a
  // space and the code remain.
  return fmt::format("{} {}", GetTextString(type, commonKey, language), code);
}

// A key whose text is empty still counts as present.
bool TextTable::HasText(const std::string& keyString) const { return records_TextData.Find(keyString) != nullptr; }

}  // namespace orvane::tables
