/*
 * Fills the tags in skill descriptions with values from the tables, wrapped in colour markup. Tag
 * matches go through ReplaceTags, which asks a callback for the new text and keeps the tag when
 * the callback gives nothing. Hero descriptions take four passes, one for each kind of tag, with
 * balance rows found by character; base descriptions take one pass, fed by a balance row of the
 * base skill or by an upgrade record. Apart from the compiled patterns nothing is kept between
 * calls.
 */
#include "client/theme/skill_text.h"

#include <fmt/core.h>

#include <regex>

#include "client/assets/client_tables.h"
#include "client/theme/texts.h"
#include "core/parse.h"
#include "rules/player/player.h"
#include "tables/match/action_card_data_table.h"
#include "tables/match/base_info_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/game_balance_table.h"
#include "tables/match/skill_data_table.h"

namespace orvane::inline client {
namespace {

/// What stands for a tag; nothing leaves the tag in the text.
using Replacement = std::optional<std::string>;

// Group 1 holds the arguments and group 2 a suffix such as "%". Both groups are lazy, so that two
// tags in one text match separately instead of as one long tag. The hero and the base descriptions
// share this pattern.
const std::regex& BalanceTag() {
  static const std::regex pattern("<bal=(.*?)>(.*?)</bal>");
  return pattern;
}

// Copies the text between the matches and puts the replacement, or else the tag itself, in the
// place of each match. The matches hold iterators into the text, so it must stay alive and
// unchanged until the return. Replacements are not scanned again within the same call.
std::string ReplaceTags(const std::string& text, const std::regex& pattern,
                        const std::function<Replacement(const std::smatch&)>& replace) {
  std::string result;
  auto rest = text.begin();
  for (std::sregex_iterator tag(text.begin(), text.end(), pattern); tag != std::sregex_iterator(); ++tag) {
    // From the second match on, the prefix begins where the previous match ended, so no stretch is
    // copied twice.
    result += tag->prefix().str() + replace(*tag).value_or(tag->str());
    rest = tag->suffix().first;
  }
  // Without a match `rest` is still the beginning, and the whole text comes back unchanged.
  return result.append(rest, text.end());
}

std::string InYellow(std::string_view text) { return fmt::format("<color=yellow>{}</color>", text); }
std::string InGrey(std::string_view text) { return fmt::format("<color=grey>{}</color>", text); }
// Drops the sign, so -20 reads "20" and the wording around it has to say whether that is a gain or
// a loss.
std::string Magnitude(int64_t value) { return std::to_string(std::abs(value)); }

/// The row that "slot,data" names.
const tables::GameBalanceData* HeroBalanceRow(uint32_t characterID, const std::string& arguments) {
  const std::vector<std::string_view> parts = Split(arguments, ",");
  // Two pieces are needed and further ones are ignored. A null row makes the caller keep the tag.
  if (parts.size() < 2) return nullptr;
  const std::optional<uint16_t> slot = Parse<uint16_t>(parts[0]);
  const std::optional<uint16_t> data = Parse<uint16_t>(parts[1]);
  return slot && data ? Tables().gameBalanceTable().FindBalanceDataWithCharacterID(characterID, *slot, *data) : nullptr;
}

// One value for a fixed level, or if all levels agree: 5 at each level reads "5", not "5/5/5".
std::vector<int32_t> ShownValues(const tables::GameBalanceData& row, const SkillTextOptions& options) {
  const auto at = [&](int32_t level) { return row.GetValueWithLevel(level, options.isWanted); };
  if (options.skillLevel) return {at(*options.skillLevel)};
  if (row.IsAllLevelValueSame(options.isWanted)) return {at(1)};
  return {at(1), at(2), at(3)};
}

// Takes the first bonus for this skill on equipment in the row's slot, with skillDataDic searched
// before stuffDataDic. Without one the result is an empty text rather than nothing, so the tag
// disappears from the description.
std::string EquipBonus(const tables::GameBalanceData& row, uint32_t skillID, const SkillTextOptions& options) {
  for (const tables::EquipStatusData& equip : options.equipList) {
    // A slot of 0 or below matches no equipment. std::cmp_not_equal compares the true values even
    // if one type is signed and the other is not.
    if (row.equipSlot <= 0 || std::cmp_not_equal(equip.EquipSlotNum, row.equipSlot)) continue;
    for (const auto* bonuses : {&equip.skillDataDic, &equip.stuffDataDic}) {
      const auto bonus = bonuses->find(skillID);
      if (bonus != bonuses->end()) return fmt::format("<color=cyan>(+{})</color>", Magnitude(bonus->second.typeValue));
    }
  }
  return {};
}

// Here the values of the row are card ids, not amounts to print.
Replacement CardNames(const tables::GameBalanceData& row, const SkillTextOptions& options) {
  std::vector<std::string> names;
  for (const int32_t id : ShownValues(row, options)) {
    const tables::ActionCardData* card = Tables().actionCardDataTable().FindCard(static_cast<uint32_t>(id));
    if (card) names.push_back(Etc(card->nameAlias));
    // An id of 0 without a card is skipped, so three levels with the ids 7, 0 and 9 give two
    // names. Any other unknown id gives up the whole tag.
    if (!card && id != 0) return std::nullopt;
  }
  // With a fixed level, no card is a valid answer and the tag is replaced by an empty yellow text.
  // Without a level the tag stays.
  if (names.empty() && !options.skillLevel) return std::nullopt;
  return InYellow(Join(names, "/"));
}

std::string BalanceValues(const tables::GameBalanceData& row, const SkillTextOptions& options) {
  std::vector<std::string> values;
  for (const int32_t value : ShownValues(row, options)) values.push_back(Magnitude(value));
  return Join(values, "/");
}

// The argument is a skill slot of the same hero. A bad number, an unknown hero or slot, and a name
// without a text all leave the tag as it is.
Replacement SkillName(uint32_t characterID, const std::string& argument) {
  const std::optional<uint32_t> slot = Parse<uint32_t>(argument);
  const tables::CharacterInfo* hero = Tables().characterInfoTable().FindPlayerCharacterInfo(characterID);
  const tables::SkillData* skill = slot && hero ? hero->FindSkillBySlot(*slot) : nullptr;
  const std::string name = skill ? HeroText(skill->nameAlias) : "";
  if (name.empty()) return std::nullopt;
  return fmt::format("<color=green>[{}]</color>", name);
}

// The tag's argument is a single data number here, not "slot,data". `valueOf` chooses the number
// to show from the row, which lets the levelled and the boosted description share this code.
std::string WithFortValues(std::string_view textKey, uint32_t baseSkillID,
                           const std::function<int32_t(const tables::BaseSkillBalanceData&)>& valueOf) {
  return ReplaceTags(BaseText(textKey), BalanceTag(), [&](const std::smatch& tag) -> Replacement {
    const std::optional<uint16_t> data = Parse<uint16_t>(tag.str(1));
    const auto* row = data ? Tables().gameBalanceTable().FindBalanceDataWithBaseSkillID(baseSkillID, *data) : nullptr;
    if (!row) return std::nullopt;
    // The suffix goes inside the colour: a value of -20 with the suffix "%" becomes a yellow
    // "20%".
    return InYellow(Magnitude(valueOf(*row)) + tag.str(2));
  });
}

// Slot 3 shows a bare number, even 0. Slot 2 lists just the gains above 0, each as label, plus
// sign and number. Other slots give an empty text.
std::string UpgradeValues(const tables::BaseUpgrade& upgrade, int32_t slot) {
  if (slot == 3) return std::to_string(upgrade.firstPrisonDice());
  std::string text;
  if (slot != 2) return text;
  if (upgrade.addAp > 0) text += fmt::format("{}+{} ", Etc("CollectionLabelTextAp"), upgrade.addAp);
  if (upgrade.addHp > 0) text += fmt::format("{}+{} ", Etc("CollectionLabelTextHp"), upgrade.addHp);
  if (upgrade.addCoin > 0) text += fmt::format("{}+{}", Etc("CollectionLabelTextGold"), upgrade.addCoin);
  return text;
}

std::string WithUpgradeValues(std::string_view textKey, const tables::BaseUpgrade* upgrade, int32_t slot) {
  static const std::regex dataTag("<data>(.*?)</data>");
  // Without an upgrade record there are no values to fill in, so the text is returned with its
  // tags.
  if (!upgrade) return BaseText(textKey);
  return ReplaceTags(BaseText(textKey), dataTag,
                     [&](const std::smatch& tag) { return InYellow(UpgradeValues(*upgrade, slot) + tag.str(1)); });
}

}  // namespace

// Each pass works on the result of the one before, so a tag brought in by a card's name can still
// be replaced by a later pass. The colour markup that the passes insert matches none of the four
// patterns.
std::string ParseTagInCharacterSkillDesc(std::string_view source, uint32_t characterID, uint32_t skillID,
                                         const SkillTextOptions& options) {
  static const std::regex equipTag("<equip=(.*?)>");
  static const std::regex cardTag("<card=(.*?)>");
  static const std::regex nameTag("<name=(.*?)/>");

  std::string text(source);
  const auto replaceByRow = [&](const std::regex& pattern, const auto& describe) {
    // The equip and card patterns have no second group; str(2) is then empty, and their callbacks
    // ignore it.
    text = ReplaceTags(text, pattern, [&](const std::smatch& tag) {
      const tables::GameBalanceData* row = HeroBalanceRow(characterID, tag.str(1));
      return row ? Replacement(describe(*row, tag.str(2))) : std::nullopt;
    });
  };
  replaceByRow(equipTag, [&](auto& row, auto&&) { return EquipBonus(row, skillID, options); });
  replaceByRow(cardTag, [&](auto& row, auto&&) { return CardNames(row, options); });
  replaceByRow(BalanceTag(), [&](auto& row, auto&& suffix) { return InYellow(BalanceValues(row, options) + suffix); });
  return ReplaceTags(text, nameTag, [&](const std::smatch& tag) { return SkillName(characterID, tag.str(1)); });
}

std::optional<SkillTexts> GetSkillTitleAndDescInGame(const rules::Player& player, bool isWanted, uint32_t skillId,
                                                     int32_t skillLevel, bool withNextDesc) {
  const tables::SkillData* skill = Tables().skillDataTable().FindSkill(skillId);
  if (!skill) return std::nullopt;
  const auto describe = [&](std::string_view key, int32_t level) {
    return ParseTagInCharacterSkillDesc(HeroText(key), player.characterInfo->id, skillId,
                                        {level, isWanted, player.equips});
  };
  // The next description is filled with the values of the following level: at level 1 it shows
  // those of level 2.
  const bool hasNext = withNextDesc && skillLevel < tables::kMaxSkillLevel;
  return SkillTexts{.title = HeroText(skill->nameAlias),
                    .desc = describe(skill->descAlias, skillLevel),
                    .nextDesc = hasNext ? InGrey(describe(skill->descNextAlias, skillLevel + 1)) : ""};
}

std::string ParseTagInBaseSkillSlot1Desc(const tables::BaseInfo& baseData, int32_t baseGrade, bool appendNextLevel,
                                         bool isWanted) {
  const int32_t level = baseData.GetBaseSkillLevel(baseGrade, 1);
  // Below level 1 there are no values to show, so a separate text is used and no next level is
  // added.
  if (level < 1) return BaseText(baseData.collectiondescAlias1);
  const auto describe = [&](std::string_view key, int32_t at) {
    return WithFortValues(key, baseData.skill1, [&](auto& row) { return row.GetValueWithLevel(at, isWanted); });
  };
  std::string text = describe(baseData.skill1desc, level);
  // Nothing is put between the two parts; a line break has to come from the texts.
  if (appendNextLevel && level < tables::kMaxSkillLevel) text += InGrey(describe(baseData.skill1Nextdesc, level + 1));
  return text;
}

std::string ParseTagInBaseSkillSlot2Or3Desc(const tables::BaseInfo& baseData, int32_t baseGrade, int32_t slotNumber,
                                            bool appendNextLevel) {
  // Slot 1 is filled from balance rows by ParseTagInBaseSkillSlot1Desc.
  if (slotNumber == 1) return {};
  const bool isSecond = slotNumber == 2;
  const int32_t level = baseData.GetBaseSkillLevel(baseGrade, slotNumber);
  if (level < 1) return BaseText(isSecond ? baseData.collectiondescAlias2 : baseData.collectiondescAlias3);

  std::string text = WithUpgradeValues(isSecond ? baseData.skill2desc : baseData.skill3desc,
                                       baseData.FindUpgradeCost(baseGrade), slotNumber);
  // The last level comes from the base's own data for this slot, not from kMaxSkillLevel as for
  // slot 1.
  if (!appendNextLevel || level >= baseData.GetBaseSkillMaxLevel(slotNumber)) return text;
  return text + InGrey(WithUpgradeValues(isSecond ? baseData.skill2Nextdesc : baseData.skill3Nextdesc,
                                         baseData.FindNextSkillLevelUpgrade(slotNumber, level), slotNumber));
}

// Reads levelB directly, so neither a grade nor the wanted state plays a part. The flag changes
// the wording, while the rows are those of skill1 in both cases.
std::string ParseTagInBaseSkillBoost(const tables::BaseInfo& baseInfo, bool isBoostDesc) {
  return WithFortValues(isBoostDesc ? baseInfo.skill1Boostdesc : baseInfo.skill1desc, baseInfo.skill1,
                        [](auto& row) { return row.levelB; });
}

}  // namespace orvane::inline client
