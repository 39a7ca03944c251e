#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tables/format/loadable_table.h"

namespace orvane::inline core {
class IRandomNumbers;
}

namespace orvane::tables {

struct CountryInfo;
struct PlayerLevel;
struct PlayerTitle;
struct StartingUnit;
struct UnlockInvenSlot;

/// Account levels, titles, profile icons, countries and what a new account starts with.
class PlayerInfoTable final : public LoadableTable {
 public:
  const PlayerLevel* FindPlayerInfo(int32_t level) const;
  const UnlockInvenSlot* UnLockSlot(int32_t slotCount) const;
  const PlayerTitle* FindTitleCode(uint32_t titleId) const;
  int32_t FindTitleEffectActive(uint32_t titleId) const;
  const PlayerTitle* GetRandomTitle(IRandomNumbers& random) const;
  const PlayerTitle* GetRandomTitleIcon(IRandomNumbers& random) const;
  const CountryInfo* FindCountryInfo(uint32_t code) const;
  const CountryInfo* FindCountryInfo(std::string_view codeCountry) const;
  const CountryInfo* GetRandomCountryInfo(IRandomNumbers& random) const;

  RowMap<int32_t, PlayerLevel> records_PlayerLevel;
  std::vector<UnlockInvenSlot> records_UnlockInvenSlot;
  RowMap<uint32_t, PlayerTitle> records_PlayerTitle;
  std::vector<CountryInfo> records_CountryInfo;
  std::vector<StartingUnit> records_StartingUnit;

 private:
  void ListSheets(SheetList& sheets) override;
};

/// One level of an account.
struct PlayerLevel {
  ORVANE_RECORD();
  ORVANE_COLUMN(int32_t, level, .key = true);
  ORVANE_COLUMN(int32_t, exp);  // Earned within the level.
  ORVANE_COLUMN(int32_t, totalExp);
};

/// The level at which an account has that many chest slots.
struct UnlockInvenSlot {
  ORVANE_RECORD();
  ORVANE_COLUMN(int32_t, level);
  ORVANE_COLUMN(int32_t, slotCount, .key = true);
};

/// A title or a profile icon.
struct PlayerTitle {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, titleId, .key = true);
  ORVANE_COLUMN(int32_t, type);
  ORVANE_COLUMN(std::string, titleCode, .text = "TextData");
  ORVANE_COLUMN(std::string, titleCodeDesc, .text = "TextData");
  ORVANE_COLUMN(std::string, titleIconAtlasName);
  ORVANE_COLUMN(std::string, titleIconImageNameInAtlas, .atlas = "titleIconAtlasName");
  ORVANE_COLUMN(int32_t, titleEffect);

  static constexpr int32_t kTitleType = 0;
  static constexpr int32_t kIconType = 1;
};

/// A country and its flag.
struct CountryInfo {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, code, .key = true);
  ORVANE_COLUMN(std::string, codeCountry);
  ORVANE_COLUMN(std::string, atlasName);
  ORVANE_COLUMN(std::string, portraitNameInAtlas, .atlas = "atlasName");
};

/// A hero, fort or card that a new account owns besides the default hero and fort of the constants.
struct StartingUnit {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, itemId, .row = "ItemList.id");
};

}  // namespace orvane::tables
