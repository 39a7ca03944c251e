/*
 * Finds mistakes that show only when sheets are seen together: ids and names that lead nowhere,
 * missing constants and rows, and cards or texts that do not fit the event modes. SheetChecker
 * starts with the problems left from reading, adds its own in Run and returns them all;
 * CheckContent appends those of the maps. Look-ups use two indexes, m_pictures from the
 * constructor and m_valuesByTarget, filled column by column on first use. Neither goes stale,
 * since the content does not change during a run.
 */
#include "authoring/content_check.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "authoring/map_source.h"
#include "authoring/match_needs.h"
#include "core/lists.h"
#include "core/parse.h"
#include "core/text.h"
#include "tables/built_tables.h"
#include "tables/format/table_error.h"

namespace orvane::authoring {
namespace {

using tables::Column;

/// A constant without which the game does not work, and the rows that it names, if any.
struct RequiredConstant {
  std::string_view name;
  // Written as "Sheet.column". When it is empty, only the number is checked.
  std::string_view target = {};
};

constexpr RequiredConstant kRequiredConstants[] = {
    {"MAX_DICE_NUMBER"},
    {"INIT_PLAYER_CARD_COUNT"},
    {"MAX_PLAYER_CARD_COUNT"},
    {"MAX_PLAYER_INGAME_GOLD_COUNT"},
    {"TURNSKIP_PENALTYCOUNT"},
    {"MIN_COINS_TO_JAIL"},
    {"AI_PLAYER_MIN_DECISION_TIME"},
    {"AI_PLAYER_MAX_DECISION_TIME"},
    {"ACCOUNT_LEVEL_MAX"},
    {"BASECRAFT_REWARD_TICK"},
    {"GUILD_SYSTEMMSG_COUNT"},
    {"WIN_STREAK_COUNT"},
    {"OPEN_BOX_SECONDS_PERGEM"},
    {"RANDOMPLAY_SELECTHERO_MAXCNT"},
    {"DUNGEONPASS_STORAGE_SIZE"},
    {"TURNSKIP_PENALTY_STATUSEFFECT_ID", "StatusEffectData.ID"},
    {"REWARD_ID_ARRIVE_BASECAMP", "RewardData.rewardID"},
    {"REWARD_ID_PASS_BASECAMP", "RewardData.rewardID"},
    {"DEFAULT_HERO_ID", "CharacterInfo.id"},
    {"DEFAULT_BASE_ID", "BaseInfo.id"},
    {"DEFAULT_EMOTICON_ID", "EmoticonInfo.id"},
    {"DEFAULT_DICESKIN_ID", "DiceSkin.id"},
    {"PHOTO_DEFAULT", "PlayerTitle.titleId"},
};

/// Values that the code looks up by themselves, and the column that must hold them.
constexpr std::pair<std::string_view, std::string_view> kRequiredValues[] = {
    {"Rank.rankMin", "0"},
    {"CountryInfo.code", "0"},
    {"PlayerLevel.level", "1"},
    {"PlayerTitle.type", "0;1"},
    {"GuildBuffInfo.guildRank", "0"},
    {"ItemList.type", "Gold;Cash;Ticket;KeySaver;CraftCrystal;Default"},
    {"Config.title", "MONSTER_JACK;HERO_JACK;WANTED"},
    {"DestroyConditionData.destroyConditionType", "Always;StackEmpty;DistanceFar"},
    {"CardUIIndex.category", "Dice;SpecialNormal;SpecialCombo;Passive"},
    {"ActionCardData.isDefault", "true"},
    {"ActionCardData.nameAlias", "DiceCardRandom"},
    {"EventModeErrorCode.keyString", "EventError_Common"},
    {"GuildBossErrorCode.keyString", "Error_Common"},
    {"NftErrorCode.id", "-8888"},
    {"PreloadTextData.keyString", "popupAssetbundledownError;ButtonInfoConfirm"},
};

/// The actions of cards that the event modes carry out with the number of the mode's own row of the card.
constexpr std::string_view kModeValueActions[] = {"Shield", "AddHp", "AddAp", "GambleAP"};
/// The actions of cards that draw dice, as many as the card's own values say.
constexpr std::string_view kDiceDrawingActions[] = {"GenDice", "GenDiceReverse"};

// What the row says does not matter here, only that there is one.
constexpr std::string_view kSheetsNeedingARow[] = {"BossRaidConfig",  "BattleReward",     "GuildBossTip",
                                                   "TeamBossInfo",    "MapInfo",          "BlockSetInfo",
                                                   "MapBlockSetData", "BasicsDeckSetInfo"};

/// Goes through the sheets and collects their problems.
class SheetChecker {
 public:
  explicit SheetChecker(const Content& content) : m_content(content), m_problems(content.problems()) {
    // Pairs of atlas and name, in the order in which CheckPicture asks for them.
    for (const ContentRow& picture : RowsOf("Picture")) m_pictures.emplace(picture["atlas"], picture["name"]);
  }

  // Meant for one call per checker: m_problems keeps what was found, so a second call would list
  // it all again.
  Problems Run() {
    for (const ContentSheet& sheet : m_content.sheets()) CheckReferences(sheet);
    for (const RequiredConstant& constant : kRequiredConstants) CheckConstant(constant);
    CheckRequiredRows();
    CheckPictures();
    CheckEventModeCards();
    CheckDiceTexts();
    CheckHeroPassTexts();
    CheckMatchNeeds(m_content, m_problems);
    CheckThatTablesLoad();
    return m_problems;
  }

 private:
  const std::vector<ContentRow>& RowsOf(std::string_view sheet) const { return m_content.Sheet(sheet).rows; }

  /// Whether some row has the value in "Sheet.column".
  bool Holds(std::string_view target, std::string_view value) {
    // The values of a column are gathered on the first question about it; later ones cost only a
    // look-up.
    const auto [entry, isNew] = m_valuesByTarget.try_emplace(std::string(target));
    if (isNew) {
      const std::vector<std::string_view> names = Split(target, ".");
      const ContentSheet& sheet = m_content.Sheet(names.at(0));
      const Column* column = sheet.FindColumn(names.at(1));
      // A wrong target is a mistake in the code or the table definitions, not in the content, so
      // it throws instead of being reported.
      if (!column) throw std::out_of_range(fmt::format("There is no column {}", target));
      for (const ContentRow& row : sheet.rows) entry->second.insert(SpellingOf(*column, row));
    }
    return entry->second.contains(std::string(value));
  }

  // Targets may be alternatives, parted by "|". With the ids "3;0;7" and the target
  // "CharacterInfo.id|BaseInfo.id", 3 passes if either sheet has it, 0 is skipped because it names
  // no row, and 7 is reported if neither has it.
  void CheckIds(const ContentRow& row, std::string_view column, std::string_view ids, std::string_view target) {
    for (const std::string_view id : Split(ids, ",;\n", EmptyPieces::Drop)) {
      const auto holdsId = [&](std::string_view each) { return Holds(each, Trim(id)); };
      if (Trim(id) != "0" && std::ranges::none_of(Split(target, "|"), holdsId))
        Report(row, column, fmt::format("missing row: no {} is {}", target, id));
    }
  }

  void CheckPicture(const ContentRow& row, std::string_view column, const std::string& atlas, const std::string& name) {
    if (!m_pictures.contains({atlas, name}))
      Report(row, column, fmt::format("missing picture: atlas \"{}\" has no \"{}\"", atlas, name));
  }

  void CheckCell(const ContentSheet& sheet, const Column& column, const ContentRow& row) {
    const tables::ColumnRules& rules = column.rules;
    // Comes before the return for empty cells, so an empty cell is checked too, by whatever
    // SpellingOf gives for it.
    if (!rules.row.empty()) CheckIds(row, column.name, SpellingOf(column, row), rules.row);
    const std::string& cell = row[column.name];
    if (cell.empty()) return;
    if (!rules.text.empty() && !Holds(fmt::format("{}.keyString", rules.text), cell)) {
      Report(row, column.name, fmt::format("missing text: {} has no \"{}\"", rules.text, cell));
    }
    if (!rules.atlas.empty()) CheckPicture(row, column.name, AtlasOf(sheet, column, row), cell);
    if (rules.isPicturePath) {
      const size_t slash = cell.rfind('/');
      // "heroes/big/knight" asks for "knight" in the atlas "heroes/big". Without a slash the atlas
      // is empty, and npos + 1 wraps round to 0, so the whole cell is the name.
      CheckPicture(row, column.name, slash == cell.npos ? "" : cell.substr(0, slash), cell.substr(slash + 1));
    }
  }

  void CheckReferences(const ContentSheet& sheet) {
    for (const ContentRow& row : sheet.rows) {
      // Derived rows are passed over, so the reports made here concern only rows that stand in a
      // file.
      if (row.isDerived) continue;
      for (const Column& column : *sheet.columns) CheckCell(sheet, column, row);
    }
  }

  void CheckConstant(const RequiredConstant& constant) {
    const ContentRow* row =
        FindIf(RowsOf("ConstDataValue"), [&](const ContentRow& each) { return each["constEnum"] == constant.name; });
    if (!row)
      return m_problems.push_back({"ConstDataValue", 0, "constEnum", fmt::format("{} is required", constant.name)});
    const std::string& value = (*row)["constValue"];
    // Text that is no number counts as 0 and fails too. This also stops an id of 0, which CheckIds
    // would let pass.
    if (Parse<double>(value).value_or(0) <= 0)
      return Report(*row, "constValue", fmt::format("{} must be a number above 0", constant.name));
    if (!constant.target.empty()) CheckIds(*row, "constValue", value, constant.target);
  }

  void CheckRequiredRows() {
    for (const auto& [target, values] : kRequiredValues) {
      // Each value needs a row of its own: "0;1" for PlayerTitle.type asks for a title of type 0
      // and one of type 1.
      for (const std::string_view value : Split(values, ";")) {
        if (!Holds(target, value))
          m_problems.push_back({std::string(target), 0, "", fmt::format("a row with {} is required", value)});
      }
    }
    for (const std::string_view sheet : kSheetsNeedingARow) {
      if (RowsOf(sheet).empty()) m_problems.push_back({std::string(sheet), 0, "", "a row is required"});
    }
  }

  void CheckPictures() {
    for (const ContentRow& picture : RowsOf("Picture")) {
      const std::string& tint = picture["tint"];
      // The last character that is no hex digit must be the first one, the "#". For "#12ab3f" the
      // search gives 0; for "#12xb3f" it gives 3, and for "1234567" it finds nothing.
      const bool isColor = tint.size() == 7 && tint.find_last_not_of("0123456789abcdefABCDEF") == 0 && tint[0] == '#';
      // A tint may be left out, an emoji may not.
      if (!tint.empty() && !isColor) Report(picture, "tint", fmt::format("\"{}\" is not #rrggbb", tint));
      if (picture["emoji"].empty()) Report(picture, "emoji", "the picture has no emoji");
    }
  }

  /// In the event modes a card that draws dice draws as many as its own values say, while the mode's row gives its
  /// texts their number; the mode's other cards act by the number of the mode's row alone.
  void CheckEventModeCards() {
    const std::vector<ContentRow>& cards = RowsOf("ActionCardData");
    for (const ContentRow& modeCard : RowsOf("MobjackActionCard")) {
      const std::string& id = modeCard["actionCardId"];
      const ContentRow* card = FindIf(cards, [&](const ContentRow& each) { return each["id"] == id; });
      // Without its card there is nothing to compare the mode's row with.
      if (!card) continue;
      const std::string& action = (*card)["action"];
      const std::string& shown = modeCard["actionValues"];
      // An empty cell, a 0 and text that is no number all count as having no number.
      if (Contains(kModeValueActions, action) && Parse<int>(shown).value_or(0) == 0) {
        Report(modeCard, "actionValues", fmt::format("card {} does nothing in the event modes without a number", id));
        continue;
      }
      if (!Contains(kDiceDrawingActions, action)) continue;
      const std::vector<std::string_view> values = Split((*card)["actionValues"], ",;\n", EmptyPieces::Drop);
      // Only the first value counts. If the card says "3,5" and the mode's row says 2, drawn is 3
      // and the row is reported; an empty cell in the mode's row differs from 3 as well.
      const std::optional<int> drawn = values.empty() ? std::nullopt : Parse<int>(Trim(values.front()));
      if (!drawn) {
        // Reported on the card itself, since the number is missing there and not in the mode's
        // row.
        Report(*card, "actionValues", "the event modes draw as many dice as this says, and it says none");
      } else if (Parse<int>(shown) != drawn) {
        Report(modeCard, "actionValues",
               fmt::format("the event modes say {} of card {}, which draws {}", shown, id, *drawn));
      }
    }
  }

  /// A die that a player holds up in the event modes is described by its info text alone, since its face tells of
  /// moving on the board, which a die does not do there.
  void CheckDiceTexts() {
    for (const ContentRow& card : RowsOf("ActionCardData")) {
      const std::string& category = card["category"];
      // A card without a category is treated as a die.
      if (card.isDerived || !(category.empty() || category == "Dice")) continue;
      // Either a text key or an English text written in place is enough.
      if (card["cardInfoAlias"].empty() && card["cardInfoAlias:en"].empty())
        Report(card, "cardInfoAlias", "a die held up in the event modes says nothing without an info text");
    }
  }

  /// A hero pass is the hero's: its texts call the hero by name, not by the kind of hero it is, which no hero is
  /// called.
  void CheckHeroPassTexts() {
    const std::vector<ContentRow>& heroes = RowsOf("CharacterInfo");
    for (const ContentRow& quest : RowsOf("QuestList")) {
      if (quest["questType"] != "HeroPass") continue;
      const std::string& id = quest["groupId"];
      const ContentRow* hero = FindIf(heroes, [&](const ContentRow& each) { return each["id"] == id; });
      if (!hero) continue;
      const std::string& kind = (*hero)["careerData"];
      // If the hero's English name is the same as its kind, a text that uses the word does call
      // the hero by name.
      if (kind.empty() || kind == (*hero)["nameAlias:en"]) continue;
      for (const std::string_view column : {"title:en", "description:en"}) {
        // Looks for the exact letters anywhere in the text: the kind "Knight" is also found in
        // "Knights", but not in "knight".
        if (quest[column].find(kind) == std::string::npos) continue;
        Report(quest, column, fmt::format("calls hero {} \"{}\", which is no hero's name", id, kind));
      }
    }
  }

  // Loads the compiled bytes as a last test, which catches what the checks of single cells cannot.
  // Only a TableError becomes a problem; another exception, such as files.at throws for a table
  // that was not compiled, leaves the checker.
  void CheckThatTablesLoad() {
    const std::map<std::string, std::string> files = m_content.CompileTables();
    try {
      tables::LoadAllTables([&](std::string_view name) { return files.at(std::string(name)); });
    } catch (const tables::TableError& error) {
      m_problems.push_back({"the tables do not load", 0, "", error.what()});
    }
  }

  void Report(const ContentRow& row, std::string_view column, std::string message) {
    m_problems.push_back(row.ProblemAt(column, std::move(message)));
  }

  // Held by reference, so the content has to outlive the checker.
  const Content& m_content;
  Problems m_problems;
  std::set<std::pair<std::string, std::string>> m_pictures;
  std::map<std::string, std::set<std::string>> m_valuesByTarget;
};

}  // namespace

Problems CheckSheets(const Content& content) { return SheetChecker(content).Run(); }

Problems CheckContent(const std::filesystem::path& source) {
  const Content content = Content::ReadFolder(source);
  Problems problems = CheckSheets(content);
  // Called only for the problems it adds; the compiled maps are dropped.
  CompileMaps(content, source, problems);
  return problems;
}

}  // namespace orvane::authoring
