/*
 * Ties the named sheets of the event mode data to their record lists, derives a few values from
 * the filled rows, and answers lookups by mode, card, hero, combo or skin. `Initialize` reads the
 * lists that `ListSheets` registers, so the rows must be in place before it runs. Row lookups give
 * null when nothing matches, while the skill getters turn that into a default value.
 */
#include "tables/events/event_mode_table.h"

#include <algorithm>

#include "core/lists.h"
#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"
#include "tables/format/table_error.h"

namespace orvane::tables {

void EventModeTable::ListSheets(SheetList& sheets) {
  sheets.Add("Config", records_Config);
  sheets.Add("MobjackMonster", records_MobjackMonster);
  sheets.Add("MobjackMonsterSkill", records_MobjackMonsterSkill);
  sheets.Add("Mobjackgacha", records_Mobjackgacha);
  sheets.Add("MobjackDice", records_MobjackDice);
  sheets.Add("MobjackHitReward", records_MobjackHitReward);
  sheets.Add("MobjackActionCard", records_MobjackActionCard);
  sheets.Add("SkinGradeStat", records_SkinGradeStat);
  sheets.Add("MobjackHeroSkill", records_MobjackHeroSkill);
  sheets.Add("MobjackSkillConst", records_MobjackSkillConst);
  sheets.Add("GameConfig", records_GameConfig);
  sheets.Add("DiceSkinEffect", records_DiceSkinEffect);
}

void EventModeTable::Initialize() {
  // Must come first, since `front()` on an empty vector is undefined.
  if (records_GameConfig.empty()) throw TableError("GameConfig has no row");
  FreePassEmotionPackId = records_GameConfig.front().bonusImoticon;
  for (MobjackHitReward& reward : records_MobjackHitReward) {
    reward.RewardItemIdList = ParseLeadingList<uint32_t>(reward.rewardItemIds);
    // Keeps the longest rewarded combo: hit counts 3, 5 and 4 leave 5, and no rows leave 0.
    maxHitCombo = std::max(maxHitCombo, reward.hitCount);
  }
  for (DiceSkinEffect& effect : records_DiceSkinEffect)
    effect.DiceSkinEffectCardIdList = ParseLeadingList<uint32_t>(effect.cardGroup);
}

// `wantedId` counts for "WANTED" alone; other modes match on the title and ignore it.
const Config* EventModeTable::GetConfig(std::string_view modeName, uint32_t wantedId) const {
  return FindRowIf(records_Config, [&](const Config& config) {
    return config.title == modeName && (modeName != "WANTED" || config.tableId == wantedId);
  });
}

const MobjackActionCard* EventModeTable::GetActionCard(uint32_t cardId) const {
  return FindRow(records_MobjackActionCard, &MobjackActionCard::actionCardId, cardId);
}

const MobjackHeroSkill* EventModeTable::GetHeroSkill(uint32_t heroId) const {
  return FindRow(records_MobjackHeroSkill, &MobjackHeroSkill::id, heroId);
}

// A hero without a row gets Attack, which callers can't tell from a listed Attack hero.
EventModeTable::SkillType EventModeTable::GetHeroSkillType(uint32_t heroId) const {
  const MobjackHeroSkill* skill = GetHeroSkill(heroId);
  return skill ? skill->skillType : SkillType::Attack;
}

int32_t EventModeTable::GetHeroSkillMotionType(uint32_t heroId) const {
  const MobjackHeroSkill* skill = GetHeroSkill(heroId);
  return skill ? skill->jackHitMotionValue : 0;
}

// Goes by position among the rows of the type, not by `hitCount`: combo 3 takes index 2. The rows
// must therefore run from combo 1 upwards without gaps.
int32_t EventModeTable::GetSkillValue(SkillType type, int32_t combo) const {
  const MobjackSkillConst* row =
      ValueAt(RowsWith(records_MobjackSkillConst, &MobjackSkillConst::skillType, type), combo - 1);
  return row ? row->value1 : 0;
}

// Compares `hitCount` itself, so unlike `GetSkillValue` it doesn't depend on row order.
int32_t EventModeTable::GetSkillValue2(SkillType type, int32_t combo) const {
  const MobjackSkillConst* row =
      FindRow(records_MobjackSkillConst, &MobjackSkillConst::skillType, type, &MobjackSkillConst::hitCount, combo);
  return row ? row->value2 : 0;
}

const DiceSkinEffect* EventModeTable::GetDiceSkinEffect(uint32_t skinId) const {
  return FindRow(records_DiceSkinEffect, &DiceSkinEffect::skinId, skinId);
}

}  // namespace orvane::tables
