#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/format.h"
#include "tables/text_table.h"

namespace orvane::inline core {
class IRandomNumbers;
}

namespace orvane::tables {

class ActionCardDataTable;
class ActionCardSetTable;
class BaseCraftTable;
class BaseInfoTable;
class BaseSkillTable;
class BlockPropertyTable;
class BlockSetTable;
class BlockStuffDataTable;
class CardRandomCraftTable;
class CharacterInfoTable;
class CharacterMessageTable;
class CharacterSkinTable;
class ColorTable;
class ConstDataTable;
class DataMatchTable;
class DiceTable;
class DungeonPassTable;
class EmoticonTable;
class EquipmentTable;
class EventModeTable;
class GachaBoxTable;
class GameBalanceTable;
class GuildBossRaidTable;
class GuildInfoTable;
class GuildMissionTable;
class HeroPassTable;
class ItemDataTable;
class ItemInfoTable;
class MagicDataTable;
class MapTable;
class ObjectPoolTable;
class PlayerInfoTable;
class QuestInfoTable;
class RankingModeTable;
class RewardSetDataTable;
class RulebookTable;
class SeasonEventTable;
class ShopItemTable;
class SkillDataTable;
class SoundTable;
class StatusEffectTable;
class TeamBattleEventTable;
class TutorialTable;
class WantedEventTable;
struct DataMatch;
struct Rgba;

/// Answers the bytes of the table file of that name, or nothing when there is none.
using TableSource = std::function<std::optional<std::string>(std::string_view assetName)>;

/// The one access point to all tables. Until `LoadTables` has succeeded they exist and are empty.
class DataTable {
 public:
  /// Keeps the texts of one language or, without one, of every language, as the server does for its players.
  explicit DataTable(TableSource source, std::optional<DeviceLanguage> language = DeviceLanguage::English);
  ~DataTable();

  /// Shows `visit` an empty table for each file of the bundle, with the name of that file.
  static void ListTableFiles(const std::function<void(std::string_view, LoadableTable&)>& visit);

  /// Reads and initialises the start-up tables, once. Throws TableError, and changes nothing, when one is missing or
  /// damaged.
  void LoadTables();
  bool IsLoaded() const { return m_isLoaded; }
  /// English where every language is kept.
  DeviceLanguage language() const { return m_language.value_or(DeviceLanguage::English); }
  /// References to texts do not outlive this; all other rows stay where they are.
  void ReloadTextTable(DeviceLanguage language);

  const TextTable& textTable() const;
  const CharacterMessageTable& characterMessageTable() const;
  const ConstDataTable& constDataTable() const;
  const MapTable& mapTable() const;
  const BaseSkillTable& baseSkillTable() const;
  const BlockPropertyTable& blockPropertyTable() const;
  const BlockSetTable& blockSetTable() const;
  const BlockStuffDataTable& blockStuffDataTable() const;
  const CharacterInfoTable& characterInfoTable() const;
  const CharacterSkinTable& characterSkinTable() const;
  const ActionCardDataTable& actionCardDataTable() const;
  const ActionCardSetTable& actionCardSetTable() const;
  const ItemDataTable& itemDataTable() const;
  const MagicDataTable& magicDataTable() const;
  const SkillDataTable& skillDataTable() const;
  const RewardSetDataTable& rewardSetDataTable() const;
  const ShopItemTable& shopItemTable() const;
  const ColorTable& colorTable() const;
  const EmoticonTable& emotionTable() const;
  const ObjectPoolTable& objectPoolTable() const;
  const BaseInfoTable& baseInfoTable() const;
  const StatusEffectTable& statusEffectTable() const;
  const QuestInfoTable& questinfoTable() const;
  const ItemInfoTable& iteminfoTable() const;
  const GachaBoxTable& gachaBoxTable() const;
  const GameBalanceTable& gameBalanceTable() const;
  const PlayerInfoTable& playerInfoTable() const;
  const RankingModeTable& rankModeTable() const;
  const EquipmentTable& equipmentTable() const;
  const SoundTable& soundTable() const;
  const BaseCraftTable& baseCraftTable() const;
  const SeasonEventTable& seasonEventTable() const;
  const GuildInfoTable& guildInfoTable() const;
  const DungeonPassTable& dungeonPassTable() const;
  const DiceTable& diceTable() const;
  const DataMatchTable& dataMatchTable() const;
  const GuildMissionTable& guildMissionTable() const;
  const HeroPassTable& heroPassTable() const;
  const CardRandomCraftTable& cardRandomCraftTable() const;
  const GuildBossRaidTable& guildBossRaidTable() const;
  /// The only table that changes: the collection adds the unlisted skins that a player owns.
  CharacterSkinTable& characterSkinTable();
  DataMatch dataMatch() const;

  // The on-demand tables are null until loaded, and stay so when their file is missing.
  const EventModeTable* eventModeTable() const { return m_eventModeTable.get(); }
  const WantedEventTable* wantedEventTable() const { return m_wantedEventTable.get(); }
  const TeamBattleEventTable* teamBattleEventTable() const { return m_teamBattleEventTable.get(); }
  const TutorialTable* tutorialTable() const { return m_tutorialTable.get(); }
  const RulebookTable* ruleBookTable() const { return m_ruleBookTable.get(); }
  // The event tables are kept once loaded; the other two are read anew each time.
  void LoadEventModeTable();
  void LoadWantedTable();
  void LoadTeamBattleTable();
  void LoadTutorialTable();
  void LoadRuleBookTable();
  void ClearEventModeTable();
  void ClearWantedEventTable();
  void ClearTutorialTable();
  void ClearRuleBookTable();

  // Texts in the current language; a missing one is empty.
  const std::string& GetText(TextDataType type, const std::string& keyString) const;
  const std::string& GetText(TextDataType type, int32_t index) const;
  const std::string& GetEtcText(const std::string& keyString) const { return GetText(TextDataType::Etc, keyString); }
  const std::string& GetErrorText(int32_t errorCode) const { return GetText(TextDataType::ErrorData, errorCode); }
  const std::string& GetGameTipText(int32_t id) const { return GetText(TextDataType::GameTip, id); }
  std::string GetNFTErrorText(int32_t errorCode) const;
  std::string GetFormatText(TextDataType type, const std::string& keyString, const auto&... values) const {
    return Format(GetText(type, keyString), values...);
  }
  /// These two take the protocol's error enumerations.
  std::string GetEventModeText(auto code) const {
    return textTable().GetEventModeText(EnumName(code), static_cast<int>(code), language());
  }
  std::string GetGuildBossRaidErrorText(auto code) const {
    return textTable().GetGuildBossErrorText(EnumName(code), static_cast<int>(code), language());
  }

  // Team colours; a missing one is red. Players count from 1.
  Rgba GetTeamColor(bool mine) const;
  Rgba GetTeamColorOfPlayer(int32_t playerNumber) const;
  Rgba GetTeamColorBasecamp(int32_t playerNumber) const;

 private:
  struct StartUpTables;

  template <class Table>
  std::unique_ptr<Table> LoadOnDemand(std::string_view assetName) const;
  /// False when there is no such file.
  bool LoadTableData(LoadableTable& table, std::string_view assetName, std::optional<DeviceLanguage> language) const;

  TableSource m_source;
  std::optional<DeviceLanguage> m_language;
  bool m_isLoaded = false;
  std::unique_ptr<StartUpTables> m_tables;
  std::unique_ptr<EventModeTable> m_eventModeTable;
  std::unique_ptr<WantedEventTable> m_wantedEventTable;
  std::unique_ptr<TeamBattleEventTable> m_teamBattleEventTable;
  std::unique_ptr<TutorialTable> m_tutorialTable;
  std::unique_ptr<RulebookTable> m_ruleBookTable;
};

}  // namespace orvane::tables
