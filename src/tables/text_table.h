#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tables/format/loadable_table.h"
#include "tables/text_data.h"

namespace orvane::tables {

struct GameTip;
struct NumberedText;

/// Every text that the player reads, by section and key. A missing text is empty.
class TextTable final : public LoadableTable {
 public:
  ORVANE_NESTED_ENUM(TextDataType, int32_t, None, Hero, Base, Equip, Achievement, GameTip, ServerText, ErrorData, Etc,
                     ChatSystemText, Probability, EventModeErrorCode, GuildBossErrorCode, NFTErrorCode, GuildBossTip);
  ORVANE_NESTED_ENUM(PopUpType, int32_t, oneButton, twoButton, priceButton);
  ORVANE_NESTED_ENUM(PriceType, int32_t, None, Ad, Gem, Gold);

  const TextDataBase* GetTextData(TextDataType type, const std::string& keyString) const;
  /// GuildBossTip goes by row position, the other numbered sections by id.
  const TextDataBase* GetTextData(TextDataType type, int32_t keyInt) const;
  const std::string& GetTextString(TextDataType type, const std::string& keyString, DeviceLanguage language) const;
  const std::string& GetTextString(TextDataType type, int32_t keyInt, DeviceLanguage language) const;
  /// The text filed under the code's name, else the section's common text followed by the code.
  std::string GetEventModeText(std::string_view codeName, int code, DeviceLanguage language) const;
  std::string GetGuildBossErrorText(std::string_view codeName, int code, DeviceLanguage language) const;
  /// Looks in the Etc section only.
  bool HasText(const std::string& keyString) const;

  using Section = RowMap<std::string, TextData>;
  Section records_TextData;
  Section records_HeroText;
  Section records_BaseText;
  Section records_EquipText;
  Section records_AchieveText;
  Section records_ProbabilityText;
  Section records_ServerTextData;
  Section records_ChatSystemText;
  Section records_EventModeErrorCode;
  Section records_GuildBossErrorCode;
  RowMap<int32_t, NumberedText> records_ErrorCode;
  RowMap<int32_t, NumberedText> records_NftErrorCode;
  RowMap<int32_t, GameTip> records_GameTip;
  std::vector<NumberedText> records_GuildBossTip;

 private:
  void ListSheets(SheetList& sheets) override;
  const Section* FindSection(TextDataType type) const;
  std::string GetCodeText(TextDataType type, const std::string& commonKey, std::string_view codeName, int code,
                          DeviceLanguage language) const;
};

using TextDataType = TextTable::TextDataType;

/// A text filed under a number, such as a server's error code.
struct NumberedText : TextDataBase {
  ORVANE_RECORD();
  using InheritedColumns = TextDataBase;
  ORVANE_COLUMN(int32_t, id, .key = true);
};

/// A hint for the loading screens.
struct GameTip : TextDataBase {
  ORVANE_RECORD();
  using InheritedColumns = TextDataBase;
  ORVANE_COLUMN(int32_t, id, .key = true);
  ORVANE_COLUMN(int32_t, rankId);  // The lowest rank that is shown the tip.
};

}  // namespace orvane::tables
