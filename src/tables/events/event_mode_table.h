#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tables/format/loadable_table.h"

namespace orvane::tables {

struct Config;
struct DiceSkinEffect;
struct GameConfig;
struct MobjackActionCard;
struct MobjackDice;
struct MobjackHeroSkill;
struct MobjackHitReward;
struct MobjackMonster;
struct MobjackMonsterSkill;
struct MobjackSkillConst;
struct Mobjackgacha;
struct SkinGradeStat;

/// The settings, monsters and cards of the event modes.
class EventModeTable final : public LoadableTable {
 public:
  ORVANE_NESTED_ENUM(RewardType, int32_t, Critical, Card, All);
  ORVANE_NESTED_ENUM(GrowthType, int32_t, None, TurnAP, HitAP);
  ORVANE_NESTED_ENUM(SkillType, int32_t, Attack, Heal, Support, Util);
  ORVANE_NESTED_ENUM(MonsterSkillType, int32_t, Heal, Smite, Frostbite, DiceChaos, Embers, Chemotherapy, Confusion,
                     Poison, Incinerate, GreatChaos);
  ORVANE_NESTED_ENUM(RankingType, int32_t, None, ClearMode, KillMonster);

  /// By the game mode's name. The Wanted mode has a row for each of its events.
  const Config* GetConfig(std::string_view modeName, uint32_t wantedId) const;
  const MobjackActionCard* GetActionCard(uint32_t cardId) const;
  const MobjackHeroSkill* GetHeroSkill(uint32_t heroId) const;
  SkillType GetHeroSkillType(uint32_t heroId) const;
  int32_t GetHeroSkillMotionType(uint32_t heroId) const;
  // Combos count from 1; one that the table lacks is worth 0.
  int32_t GetSkillValue(SkillType type, int32_t combo) const;
  int32_t GetSkillValue2(SkillType type, int32_t combo) const;
  const DiceSkinEffect* GetDiceSkinEffect(uint32_t skinId) const;

  std::vector<Config> records_Config;
  std::vector<MobjackMonster> records_MobjackMonster;
  std::vector<MobjackMonsterSkill> records_MobjackMonsterSkill;
  std::vector<Mobjackgacha> records_Mobjackgacha;
  std::vector<MobjackDice> records_MobjackDice;
  RowMap<int32_t, MobjackHitReward> records_MobjackHitReward;
  std::vector<MobjackActionCard> records_MobjackActionCard;
  RowMap<int32_t, SkinGradeStat> records_SkinGradeStat;
  std::vector<MobjackHeroSkill> records_MobjackHeroSkill;
  std::vector<MobjackSkillConst> records_MobjackSkillConst;
  std::vector<GameConfig> records_GameConfig;
  std::vector<DiceSkinEffect> records_DiceSkinEffect;

  int32_t maxHitCombo = 0;
  uint32_t FreePassEmotionPackId = 0;

 private:
  void ListSheets(SheetList& sheets) override;
  void Initialize() override;
};

/// The tickets, advert rewards and entry limits of one mode.
struct Config {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, tableId, .key = true);
  ORVANE_COLUMN(std::string, title, .key = true);  // The game mode's name.
  ORVANE_COLUMN(uint32_t, rewardGachaCode);
  ORVANE_COLUMN(uint32_t, rewardCount);
  ORVANE_COLUMN(int32_t, adExtraGold);
  ORVANE_COLUMN(int32_t, ticketPayCostID, .row = "ItemList.id");
  ORVANE_COLUMN(int32_t, ticketPayCost);
  ORVANE_COLUMN(int32_t, ticketItemID, .row = "ItemList.id");
  ORVANE_COLUMN(int32_t, freeTicketCount);
  ORVANE_COLUMN(int32_t, adTicketCount);
  ORVANE_COLUMN(int32_t, payTicketCount);
  ORVANE_COLUMN(int32_t, ticketCostCount);
  ORVANE_COLUMN(int32_t, lodingTipCount);
  ORVANE_COLUMN(int32_t, adBttnActiveCount);
  ORVANE_COLUMN(int32_t, WantedMaxLV);
  ORVANE_COLUMN(int32_t, ticketPlayCostBoss);
  ORVANE_COLUMN(int32_t, adBttnActiveCountBoss);
  ORVANE_COLUMN(int32_t, wantedHuntingMode);
  ORVANE_COLUMN(int32_t, EnterLimitUserLv);
};

/// A monster, picked by the number of players and their summed skin score.
struct MobjackMonster {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, tableId);
  ORVANE_COLUMN(int32_t, playerCount);
  ORVANE_COLUMN(int32_t, hp);
  ORVANE_COLUMN(int32_t, maxHp);
  ORVANE_COLUMN(int32_t, ap);
  ORVANE_COLUMN(int32_t, maxAp);
  ORVANE_COLUMN(int32_t, addApTurn);
  ORVANE_COLUMN(int32_t, addAp);
  ORVANE_COLUMN(EventModeTable::GrowthType, growthType);
  ORVANE_COLUMN(int32_t, addHpTurn);
  ORVANE_COLUMN(int32_t, addHp);
  ORVANE_COLUMN(int32_t, monsterScale);
  ORVANE_COLUMN(uint32_t, monsterID, .row = "CharacterInfo.id");
  ORVANE_COLUMN(std::string, mapPrefabPath);
  ORVANE_COLUMN(int32_t, MinScore);
  ORVANE_COLUMN(int32_t, MaxScore);
  ORVANE_COLUMN(int32_t, matchInfo);  // 1 marks the boss, which is never picked by score.
};

/// A skill that a monster uses every `cool` turns.
struct MobjackMonsterSkill {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, id);
  ORVANE_COLUMN(EventModeTable::MonsterSkillType, monsterSkillType);
  ORVANE_COLUMN(uint32_t, presetId);
  ORVANE_COLUMN(int32_t, cool);
  ORVANE_COLUMN(int32_t, chance);
  ORVANE_COLUMN(int32_t, value);
  ORVANE_COLUMN(int32_t, duration);
  ORVANE_COLUMN(std::string, skillTitle, .text = "TextData");
  ORVANE_COLUMN(std::string, skillDesc, .text = "TextData");
};

/// One possible drop of a monster.
struct Mobjackgacha {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, gachaCode);
  ORVANE_COLUMN(uint32_t, monsterID, .row = "CharacterInfo.id");
  ORVANE_COLUMN(uint32_t, itemId, .row = "ItemList.id");
  ORVANE_COLUMN(int32_t, min);
  ORVANE_COLUMN(int32_t, max);
  ORVANE_COLUMN(int32_t, rate);
  ORVANE_COLUMN(bool, fixReward);
};

/// The ranges of the target number from a given turn on.
struct MobjackDice {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, tableId);
  ORVANE_COLUMN(int32_t, playerCount);
  ORVANE_COLUMN(int32_t, turn);
  ORVANE_COLUMN(int32_t, downminDice);
  ORVANE_COLUMN(int32_t, downmaxDice);
  ORVANE_COLUMN(int32_t, upminDice);
  ORVANE_COLUMN(int32_t, upmaxDice);
};

/// The prize for a combo of one length.
struct MobjackHitReward {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, tableId);
  ORVANE_COLUMN(int32_t, hitCount, .key = true);
  ORVANE_COLUMN(EventModeTable::RewardType, rewardType);
  ORVANE_COLUMN(int32_t, criticalDamage);
  ORVANE_COLUMN(int32_t, rewardItemCount);
  ORVANE_COLUMN(std::string, rewardItemIds, .row = "ItemList.id");

  std::vector<uint32_t> RewardItemIdList;
};

/// What an action card means in the event modes.
struct MobjackActionCard {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, tableId);
  ORVANE_COLUMN(uint32_t, actionCardId, .row = "ActionCardData.id");
  ORVANE_COLUMN(int32_t, actionValues);
  ORVANE_COLUMN(std::string, nameAlias, .text = "TextData");
  ORVANE_COLUMN(std::string, cardInfoAlias, .text = "TextData");
};

/// What a skin of one grade adds.
struct SkinGradeStat {
  ORVANE_RECORD();
  ORVANE_COLUMN(int32_t, skinGrade, .key = true);
  ORVANE_COLUMN(int32_t, increaseAP);
  ORVANE_COLUMN(int32_t, increaseHP);
  ORVANE_COLUMN(int32_t, Score);
  ORVANE_COLUMN(int32_t, increaseAtkSPD);
  ORVANE_COLUMN(int32_t, increaseCriRate);
};

/// A hero's role in the event modes.
struct MobjackHeroSkill {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, id, .key = true, .row = "CharacterInfo.id");
  ORVANE_COLUMN(EventModeTable::SkillType, skillType);
  ORVANE_COLUMN(int32_t, jackHitMotionValue);
};

/// The strength of a role at one combo; list them by rising combo.
struct MobjackSkillConst {
  ORVANE_RECORD();
  ORVANE_COLUMN(EventModeTable::SkillType, skillType, .key = true);
  ORVANE_COLUMN(int32_t, hitCount, .key = true);
  ORVANE_COLUMN(int32_t, value1);
  ORVANE_COLUMN(int32_t, value2);
};

/// The one row of settings that all modes share.
struct GameConfig {
  ORVANE_RECORD();
  ORVANE_COLUMN(int32_t, drawDamage);
  ORVANE_COLUMN(int32_t, extraRoundPeriod);
  ORVANE_COLUMN(int32_t, playerLevelLimit);
  ORVANE_COLUMN(int32_t, playLeaguelLimit);
  ORVANE_COLUMN(uint32_t, bonusImoticon, .row = "EmoticonInfo.id");
};

/// The cards that a dice skin may hand out.
struct DiceSkinEffect {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, skinId, .key = true, .row = "DiceSkin.id");
  ORVANE_COLUMN(std::string, effectDesc, .text = "TextData");
  ORVANE_COLUMN(int32_t, turn);
  ORVANE_COLUMN(int32_t, rate);
  ORVANE_COLUMN(std::string, cardGroup, .row = "ActionCardData.id");

  std::vector<uint32_t> DiceSkinEffectCardIdList;
};

}  // namespace orvane::tables
