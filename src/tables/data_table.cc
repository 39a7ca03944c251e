/*
 * Owns the game's tables and fills them from m_source, which answers an asset name with the bytes
 * of a file or with nothing. LoadTables treats the start-up tables as one unit: either all of them
 * are ready or all are thrown away. The on-demand tables are loaded one at a time and held through
 * pointers of their own. Both kinds pass through LoadTableData, Initialize and InitializePost in
 * that order, and the last step receives this DataTable, so LoadTables belongs before the
 * on-demand loads. The text and team colour getters answer from the start-up tables.
 */
#include "tables/data_table.h"

#include <fmt/core.h>

#include "core/lists.h"
#include "core/log.h"
#include "tables/color_table.h"
#include "tables/const_data_table.h"
#include "tables/data_match_table.h"
#include "tables/events/event_mode_table.h"
#include "tables/events/team_battle_event_table.h"
#include "tables/events/wanted_event_table.h"
#include "tables/format/table_error.h"
#include "tables/guild/guild_boss_raid_table.h"
#include "tables/guild/guild_info_table.h"
#include "tables/guild/guild_mission_table.h"
#include "tables/lobby/base_craft_table.h"
#include "tables/lobby/card_random_craft_table.h"
#include "tables/lobby/dice_table.h"
#include "tables/lobby/dungeon_pass_table.h"
#include "tables/lobby/emoticon_table.h"
#include "tables/lobby/gacha_box_table.h"
#include "tables/lobby/hero_pass_table.h"
#include "tables/lobby/item_info_table.h"
#include "tables/lobby/player_info_table.h"
#include "tables/lobby/quest_info_table.h"
#include "tables/lobby/ranking_mode_table.h"
#include "tables/lobby/rulebook_table.h"
#include "tables/lobby/season_event_table.h"
#include "tables/lobby/shop_item_table.h"
#include "tables/match/action_card_data_table.h"
#include "tables/match/action_card_set_table.h"
#include "tables/match/base_info_table.h"
#include "tables/match/base_skill_table.h"
#include "tables/match/block_property_table.h"
#include "tables/match/block_set_table.h"
#include "tables/match/block_stuff_data_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/character_message_table.h"
#include "tables/match/character_skin_table.h"
#include "tables/match/equipment_table.h"
#include "tables/match/game_balance_table.h"
#include "tables/match/item_data_table.h"
#include "tables/match/magic_data_table.h"
#include "tables/match/map_table.h"
#include "tables/match/reward_set_data_table.h"
#include "tables/match/skill_data_table.h"
#include "tables/match/status_effect_table.h"
#include "tables/match/tutorial_table.h"
#include "tables/object_pool_table.h"
#include "tables/sound_table.h"

namespace orvane::tables {
namespace {

// The index of the text that GetNFTErrorText uses as a pattern for codes without a text of their
// own.
constexpr int32_t kUnknownNftErrorCode = -8888;

// Steps from the first colour by adding to its enum value, so the colours of one series must have
// consecutive values in ColorEnum. A colour without a row shows as opaque red, unlike in
// ColorTable's own getters, which give a default Rgba.
Rgba TeamColor(const ColorTable& colors, ColorEnum first, int32_t offset) {
  const ColorInfo* color = colors.FindInfo(static_cast<ColorEnum>(ToUnderlying(first) + offset));
  return color ? color->GetColor() : Rgba{1, 0, 0, 1};
}

}  // namespace

/// The tables that start-up loads.
struct DataTable::StartUpTables {
  // Pairs each table with the asset name that the source knows it by, which need not match the
  // type's name: DataMatchTable is read from "DataMatch". The pointers lead into this object and
  // end with it. A new start-up table needs a member below and an entry here; without the entry,
  // LoadTables and ListTableFiles pass it over.
  std::vector<std::pair<std::string_view, LoadableTable*>> InLoadOrder() {
    return {
        {"TextTable", &textTable},
        {"CharacterMessageTable", &characterMessageTable},
        {"ConstDataTable", &constDataTable},
        {"MapTable", &mapTable},
        {"BaseSkillTable", &baseSkillTable},
        {"BlockPropertyTable", &blockPropertyTable},
        {"BlockSetTable", &blockSetTable},
        {"BlockStuffDataTable", &blockStuffDataTable},
        {"CharacterInfoTable", &characterInfoTable},
        {"CharacterSkinTable", &characterSkinTable},
        {"ActionCardDataTable", &actionCardDataTable},
        {"ActionCardSetTable", &actionCardSetTable},
        {"ItemDataTable", &itemDataTable},
        {"MagicDataTable", &magicDataTable},
        {"SkillDataTable", &skillDataTable},
        {"RewardSetDataTable", &rewardSetDataTable},
        {"ShopItemTable", &shopItemTable},
        {"ColorTable", &colorTable},
        {"EmoticonTable", &emotionTable},
        {"ObjectPoolTable", &objectPoolTable},
        {"BaseInfoTable", &baseInfoTable},
        {"StatusEffectTable", &statusEffectTable},
        {"QuestInfoTable", &questinfoTable},
        {"ItemInfoTable", &iteminfoTable},
        {"GachaBoxTable", &gachaBoxTable},
        {"GameBalanceTable", &gameBalanceTable},
        {"PlayerInfoTable", &playerInfoTable},
        {"RankingModeTable", &rankModeTable},
        {"EquipmentTable", &equipmentTable},
        {"SoundTable", &soundTable},
        {"BaseCraftTable", &baseCraftTable},
        {"SeasonEventTable", &seasonEventTable},
        {"GuildInfoTable", &guildInfoTable},
        {"DungeonPassTable", &dungeonPassTable},
        {"DiceTable", &diceTable},
        {"DataMatch", &dataMatchTable},
        {"GuildMissionTable", &guildMissionTable},
        {"HeroPassTable", &heroPassTable},
        {"CardRandomCraftTable", &cardRandomCraftTable},
        {"GuildBossRaidTable", &guildBossRaidTable},
    };
  }

  TextTable textTable;
  CharacterMessageTable characterMessageTable;
  ConstDataTable constDataTable;
  MapTable mapTable;
  BaseSkillTable baseSkillTable;
  BlockPropertyTable blockPropertyTable;
  BlockSetTable blockSetTable;
  BlockStuffDataTable blockStuffDataTable;
  CharacterInfoTable characterInfoTable;
  CharacterSkinTable characterSkinTable;
  ActionCardDataTable actionCardDataTable;
  ActionCardSetTable actionCardSetTable;
  ItemDataTable itemDataTable;
  MagicDataTable magicDataTable;
  SkillDataTable skillDataTable;
  RewardSetDataTable rewardSetDataTable;
  ShopItemTable shopItemTable;
  ColorTable colorTable;
  EmoticonTable emotionTable;
  ObjectPoolTable objectPoolTable;
  BaseInfoTable baseInfoTable;
  StatusEffectTable statusEffectTable;
  QuestInfoTable questinfoTable;
  ItemInfoTable iteminfoTable;
  GachaBoxTable gachaBoxTable;
  GameBalanceTable gameBalanceTable;
  PlayerInfoTable playerInfoTable;
  RankingModeTable rankModeTable;
  EquipmentTable equipmentTable;
  SoundTable soundTable;
  BaseCraftTable baseCraftTable;
  SeasonEventTable seasonEventTable;
  GuildInfoTable guildInfoTable;
  DungeonPassTable dungeonPassTable;
  DiceTable diceTable;
  DataMatchTable dataMatchTable;
  GuildMissionTable guildMissionTable;
  HeroPassTable heroPassTable;
  CardRandomCraftTable cardRandomCraftTable;
  GuildBossRaidTable guildBossRaidTable;
};

// Reads nothing yet. Until LoadTables succeeds, the accessors give tables that are only default
// constructed.
DataTable::DataTable(TableSource source, std::optional<DeviceLanguage> language)
    : m_source(std::move(source)), m_language(language), m_tables(std::make_unique<StartUpTables>()) {}

// Defined here, where StartUpTables is complete, because the unique_ptr that holds it needs the
// full type to delete it.
DataTable::~DataTable() = default;

// Shows the visitor new tables that are not filled from any source, the start-up ones in load
// order and then the on-demand ones. They do not belong to a DataTable: each on-demand one is gone
// once its visit returns, and the others when this function ends, so the visitor must not keep the
// references.
void DataTable::ListTableFiles(const std::function<void(std::string_view, LoadableTable&)>& visit) {
  StartUpTables startUp;
  for (const auto& [assetName, table] : startUp.InLoadOrder()) visit(assetName, *table);
  visit("EventModeTable", *std::make_unique<EventModeTable>());
  visit("WantedEventTable", *std::make_unique<WantedEventTable>());
  visit("TeamBattleEventTable", *std::make_unique<TeamBattleEventTable>());
  visit("TutorialTable", *std::make_unique<TutorialTable>());
  visit("RulebookTable", *std::make_unique<RulebookTable>());
}

// Answers false only if the source has no such file, and leaves it to the caller whether that is
// an error. A file that is present but empty still goes to LoadTable, since the test is for a
// value and not for its length.
bool DataTable::LoadTableData(LoadableTable& table, std::string_view assetName,
                              std::optional<DeviceLanguage> language) const {
  const std::optional<std::string> bytes = m_source(assetName);
  if (bytes) table.LoadTable(*bytes, language);
  return bytes.has_value();
}

void DataTable::LoadTables() {
  // A second call after a success does nothing, so references to the start-up tables stay good.
  if (m_isLoaded) return;
  const auto loadOrder = m_tables->InLoadOrder();
  try {
    // Three separate passes, because InitializePost may look into any other table through this
    // DataTable. Each table must therefore be read and initialised before the first InitializePost
    // runs; merging the loops would show it tables that are still empty.
    for (const auto& [assetName, table] : loadOrder) {
      if (!LoadTableData(*table, assetName, m_language)) throw TableError(fmt::format("{} is missing", assetName));
    }
    for (const auto& [assetName, table] : loadOrder) table->Initialize();
    for (const auto& [assetName, table] : loadOrder) table->InitializePost(*this);
    // dataMatch reads row 0 without a check of its own, so an empty list has to fail here.
    if (dataMatchTable().records_DataMatch.empty()) throw TableError("DataMatch has no row");
  } catch (...) {
    // Drops what was half loaded, so that a later call starts from fresh tables. This also ends
    // the pointers in loadOrder and any reference that an accessor gave out before.
    m_tables = std::make_unique<StartUpTables>();
    throw;
  }
  // Set last, so that a load that threw can be tried again.
  m_isLoaded = true;
}

// Before LoadTables this only notes the language, which the load then uses. Afterwards it reads
// the text table again in place, without touching the other tables.
void DataTable::ReloadTextTable(DeviceLanguage language) {
  if (m_isLoaded && !LoadTableData(m_tables->textTable, "TextTable", language))
    throw TableError("TextTable is missing");
  // Reached only if the texts could be read, so a failed switch leaves the old language noted.
  m_language = language;
}

// These accessors hand out references into m_tables without checking that it is loaded. A
// LoadTables that fails replaces the object behind them, so fetch them again after such a failure.
const TextTable& DataTable::textTable() const { return m_tables->textTable; }
const CharacterMessageTable& DataTable::characterMessageTable() const { return m_tables->characterMessageTable; }
const ConstDataTable& DataTable::constDataTable() const { return m_tables->constDataTable; }
const MapTable& DataTable::mapTable() const { return m_tables->mapTable; }
const BaseSkillTable& DataTable::baseSkillTable() const { return m_tables->baseSkillTable; }
const BlockPropertyTable& DataTable::blockPropertyTable() const { return m_tables->blockPropertyTable; }
const BlockSetTable& DataTable::blockSetTable() const { return m_tables->blockSetTable; }
const BlockStuffDataTable& DataTable::blockStuffDataTable() const { return m_tables->blockStuffDataTable; }
const CharacterInfoTable& DataTable::characterInfoTable() const { return m_tables->characterInfoTable; }
const CharacterSkinTable& DataTable::characterSkinTable() const { return m_tables->characterSkinTable; }
const ActionCardDataTable& DataTable::actionCardDataTable() const { return m_tables->actionCardDataTable; }
const ActionCardSetTable& DataTable::actionCardSetTable() const { return m_tables->actionCardSetTable; }
const ItemDataTable& DataTable::itemDataTable() const { return m_tables->itemDataTable; }
const MagicDataTable& DataTable::magicDataTable() const { return m_tables->magicDataTable; }
const SkillDataTable& DataTable::skillDataTable() const { return m_tables->skillDataTable; }
const RewardSetDataTable& DataTable::rewardSetDataTable() const { return m_tables->rewardSetDataTable; }
const ShopItemTable& DataTable::shopItemTable() const { return m_tables->shopItemTable; }
const ColorTable& DataTable::colorTable() const { return m_tables->colorTable; }
const EmoticonTable& DataTable::emotionTable() const { return m_tables->emotionTable; }
const ObjectPoolTable& DataTable::objectPoolTable() const { return m_tables->objectPoolTable; }
const BaseInfoTable& DataTable::baseInfoTable() const { return m_tables->baseInfoTable; }
const StatusEffectTable& DataTable::statusEffectTable() const { return m_tables->statusEffectTable; }
const QuestInfoTable& DataTable::questinfoTable() const { return m_tables->questinfoTable; }
const ItemInfoTable& DataTable::iteminfoTable() const { return m_tables->iteminfoTable; }
const GachaBoxTable& DataTable::gachaBoxTable() const { return m_tables->gachaBoxTable; }
const GameBalanceTable& DataTable::gameBalanceTable() const { return m_tables->gameBalanceTable; }
const PlayerInfoTable& DataTable::playerInfoTable() const { return m_tables->playerInfoTable; }
const RankingModeTable& DataTable::rankModeTable() const { return m_tables->rankModeTable; }
const EquipmentTable& DataTable::equipmentTable() const { return m_tables->equipmentTable; }
const SoundTable& DataTable::soundTable() const { return m_tables->soundTable; }
const BaseCraftTable& DataTable::baseCraftTable() const { return m_tables->baseCraftTable; }
const SeasonEventTable& DataTable::seasonEventTable() const { return m_tables->seasonEventTable; }
const GuildInfoTable& DataTable::guildInfoTable() const { return m_tables->guildInfoTable; }
const DungeonPassTable& DataTable::dungeonPassTable() const { return m_tables->dungeonPassTable; }
const DiceTable& DataTable::diceTable() const { return m_tables->diceTable; }
const DataMatchTable& DataTable::dataMatchTable() const { return m_tables->dataMatchTable; }
const GuildMissionTable& DataTable::guildMissionTable() const { return m_tables->guildMissionTable; }
const HeroPassTable& DataTable::heroPassTable() const { return m_tables->heroPassTable; }
const CardRandomCraftTable& DataTable::cardRandomCraftTable() const { return m_tables->cardRandomCraftTable; }
const GuildBossRaidTable& DataTable::guildBossRaidTable() const { return m_tables->guildBossRaidTable; }
// The one accessor here that lets its caller change a table. On a DataTable that is not const,
// overload resolution picks it over the const one above, even for a caller that only reads.
CharacterSkinTable& DataTable::characterSkinTable() { return m_tables->characterSkinTable; }

// Gives a copy, which stays good whatever happens to the tables. Needs a successful LoadTables,
// which ensures that there is a row.
DataMatch DataTable::dataMatch() const { return ValueAt(dataMatchTable().records_DataMatch, 0); }

// Reads and prepares one table outside the start-up set. A missing file is logged and gives null,
// where LoadTables would throw, so whoever uses the table must allow for its absence. Exceptions
// from reading or initialising pass through, and the unfinished table is freed on the way.
template <class Table>
std::unique_ptr<Table> DataTable::LoadOnDemand(std::string_view assetName) const {
  auto table = std::make_unique<Table>();
  LoadableTable& loadable = *table;
  if (!LoadTableData(loadable, assetName, m_language)) {
    LogMissing("table", assetName);
    return nullptr;
  }
  loadable.Initialize();
  // Runs at once, so whatever it looks up in the start-up tables is there only if LoadTables has
  // run before.
  loadable.InitializePost(*this);
  return table;
}

// Loads at most once until the table is cleared. If the file was missing the pointer is still
// null, so the next call asks the source again.
void DataTable::LoadEventModeTable() {
  if (!m_eventModeTable) m_eventModeTable = LoadOnDemand<EventModeTable>("EventModeTable");
}

void DataTable::LoadWantedTable() {
  if (!m_wantedEventTable) m_wantedEventTable = LoadOnDemand<WantedEventTable>("WantedEventTable");
}

void DataTable::LoadTeamBattleTable() {
  if (!m_teamBattleEventTable) m_teamBattleEventTable = LoadOnDemand<TeamBattleEventTable>("TeamBattleEventTable");
}

// Unlike the event tables above, this one and the rule book are read anew at each call. That ends
// references to the previous table, and a missing file replaces it with null. If the load throws,
// the assignment does not happen and the previous table stays.
void DataTable::LoadTutorialTable() { m_tutorialTable = LoadOnDemand<TutorialTable>("TutorialTable"); }

void DataTable::LoadRuleBookTable() { m_ruleBookTable = LoadOnDemand<RulebookTable>("RulebookTable"); }

// Clearing frees the table and ends all references into it. The matching load function then reads
// the file again.
void DataTable::ClearEventModeTable() { m_eventModeTable.reset(); }
void DataTable::ClearWantedEventTable() { m_wantedEventTable.reset(); }
void DataTable::ClearTutorialTable() { m_tutorialTable.reset(); }
void DataTable::ClearRuleBookTable() { m_ruleBookTable.reset(); }

const std::string& DataTable::GetText(TextDataType type, const std::string& keyString) const {
  return textTable().GetTextString(type, keyString, language());
}

const std::string& DataTable::GetText(TextDataType type, int32_t index) const {
  return textTable().GetTextString(type, index, language());
}

// A code with a text of its own gives that text unchanged. For a code such as 42 without one, the
// text under kUnknownNftErrorCode is formatted with 42, so that the player can still see the
// number.
std::string DataTable::GetNFTErrorText(int32_t errorCode) const {
  const std::string& own = GetText(TextDataType::NFTErrorCode, errorCode);
  return own.empty() ? Format(GetText(TextDataType::NFTErrorCode, kUnknownNftErrorCode), errorCode) : own;
}

// The other side's colour is the enumerator that directly follows TEAM_COLOR_MINE.
Rgba DataTable::GetTeamColor(bool mine) const {
  return TeamColor(colorTable(), ColorEnum::TEAM_COLOR_MINE, mine ? 0 : 1);
}

// Players count from 1: player 1 has offset 0 and gets TEAM_COLOR_1 itself, and player 3 gets the
// colour two values after it. The number is not checked, so 0 would step to the value before the
// series.
Rgba DataTable::GetTeamColorOfPlayer(int32_t playerNumber) const {
  return TeamColor(colorTable(), ColorEnum::TEAM_COLOR_1, playerNumber - 1);
}

// Counts as GetTeamColorOfPlayer does, but in the series that starts at TEAM_COLOR_BASECAMP_1, so
// the two series must list the players in the same order for a player's colours to match.
Rgba DataTable::GetTeamColorBasecamp(int32_t playerNumber) const {
  return TeamColor(colorTable(), ColorEnum::TEAM_COLOR_BASECAMP_1, playerNumber - 1);
}

}  // namespace orvane::tables
