#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tables/format/loadable_table.h"

namespace orvane::inline core {
class IRandomNumbers;
}

namespace orvane::tables {

struct CharacterInfo;
struct CharacterUpgrade;
struct SkillChangableData;
struct SkillData;
struct SkillProp;

/// The heroes, their grades, and the monsters of the board.
class CharacterInfoTable final : public LoadableTable {
 public:
  ORVANE_NESTED_ENUM(CharDataType, int32_t, Player, Monster);
  ORVANE_NESTED_ENUM(CareerDataType, int32_t, None, Vampire, Paladin, Dwarf, Firewizard, Archer, Elfin, Icemage, Nurse,
                     Swordman, Mechanic, Cardmagician, Voodoo, Witch, FireFox, Engineer, Pirate, Police, Prisoner,
                     Ninja, Hunter, Common, Special, Epic);
  ORVANE_NESTED_ENUM(LinkedHero, int32_t, None, Dark, Holy, Elemental, Arms, Force);
  ORVANE_NESTED_ENUM(AddMpTimingType, int32_t, None, TurnEnd, TurnStart, RollDice, AddSpecialCard, AddSpecialCardMyTurn,
                     TurnEndEnemy);
  ORVANE_NESTED_ENUM(SkillApplyOrder, int32_t, None, Skill_1_2_3, Skill_1_3_2, Skill_2_1_3, Skill_2_3_1, Skill_3_1_2,
                     Skill_3_2_1);

  const CharacterInfo* FindPlayerCharacterInfo(uint32_t id) const;
  /// The first hero or monster of that career.
  const CharacterInfo* FindPlayerCharacterInfo(CareerDataType career) const;
  const CharacterInfo* FindPlayerCharacterInfo(std::string_view careerName) const;
  const CharacterInfo* FindPlayerDefaultCharacterInfo(std::span<const uint32_t> ids) const;
  const CharacterInfo* FindMonsterInfo(uint32_t id) const;
  bool FindPlayerCharacterView(uint32_t id) const;
  const CharacterUpgrade* FindUpgradeCost(int64_t id, int32_t grade) const;
  /// Draws nothing when the level has no monster.
  const CharacterInfo* GetRandomMonster(IRandomNumbers& random, uint32_t level) const;
  Rows<CharacterInfo> GetAIEnemies() const;

  std::vector<CharacterInfo> records_CharacterInfo;
  std::vector<CharacterUpgrade> records_CharacterUpgrade;

  RowIndex<CharacterInfo> PCs;
  RowIndex<CharacterInfo> Monsters;
  Rows<CharacterInfo> characterInfoView;  // The heroes that the collection shows.

 private:
  void ListSheets(SheetList& sheets) override;
  void Initialize() override;
  void InitializePost(const DataTable& tables) override;
};

/// A hero or a monster. Skill slots count from 1.
struct CharacterInfo {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, id, .key = true);
  ORVANE_COLUMN(bool, isEnable);
  ORVANE_COLUMN(CharacterInfoTable::CharDataType, charData);
  ORVANE_COLUMN(CharacterInfoTable::CareerDataType, careerData);
  ORVANE_COLUMN(int32_t, Sort);
  ORVANE_COLUMN(std::string, nameAlias, .text = "HeroText");
  ORVANE_COLUMN(std::string, descAlias, .text = "HeroText");
  ORVANE_COLUMN(std::string, loreAlias, .text = "HeroText");
  ORVANE_COLUMN(CharacterInfoTable::LinkedHero, linkedHero);
  ORVANE_COLUMN(uint32_t, level);  // A monster appears on blocks of this level.
  ORVANE_COLUMN(uint32_t, maxLevel);
  ORVANE_COLUMN(uint32_t, equipLimitLevel);
  ORVANE_COLUMN(uint32_t, hp);  // A monster's dice number.
  ORVANE_COLUMN(uint32_t, maxHp);
  ORVANE_COLUMN(uint32_t, ap);  // What a monster deals to whoever fails to beat it.
  ORVANE_COLUMN(uint32_t, maxAp);
  ORVANE_COLUMN(uint32_t, mp);
  ORVANE_COLUMN(uint32_t, maxMp);
  ORVANE_COLUMN(CharacterInfoTable::AddMpTimingType, addMpTimingType);
  ORVANE_COLUMN(uint32_t, requireSkillForAddMp, .row = "SkillData.id");
  ORVANE_COLUMN(int32_t, addMp);
  ORVANE_COLUMN(bool, resetMPOnTurnEnd);
  ORVANE_COLUMN(bool, mpUIView);
  ORVANE_COLUMN(std::string, mpIcon);
  ORVANE_COLUMN(uint32_t, skill1, .row = "SkillData.id");
  ORVANE_COLUMN(uint32_t, skill2, .row = "SkillData.id");
  ORVANE_COLUMN(uint32_t, skill3, .row = "SkillData.id");
  ORVANE_COLUMN(CharacterInfoTable::SkillApplyOrder, skillOrder);
  ORVANE_COLUMN(int32_t, defaultCoin);
  ORVANE_COLUMN(uint32_t, rewardId, .row = "RewardData.rewardID");  // For beating the monster.
  ORVANE_COLUMN(std::string, winDiceCount);  // How many faces beat the monster; one is drawn for each fight.
  ORVANE_COLUMN(bool, enableOnAIEnemy);
  ORVANE_COLUMN(std::string, prefabFile);
  ORVANE_COLUMN(std::string, iconFile);
  ORVANE_COLUMN(std::string, atlasName);
  ORVANE_COLUMN(std::string, portraitNameInAtlas, .atlas = "atlasName");
  ORVANE_COLUMN(std::string, collectionAtlasName);
  ORVANE_COLUMN(std::string, collectionImageNameInAtlas, .atlas = "collectionAtlasName");

  static constexpr int32_t MAX_SKILL_SLOT_COUNT = 3;

  bool isMonster() const { return charData == CharacterInfoTable::CharDataType::Monster; }
  uint32_t MonsterAp() const { return isMonster() ? ap : 0; }
  uint32_t MonsterDiceNumber() const { return isMonster() ? hp : 0; }
  /// 0, without a draw, when the monster lists none.
  uint32_t GetMonsterWinDiceCount(IRandomNumbers& random) const;

  const SkillData* FindSkillBySlot(int64_t slot) const;
  uint32_t FindSkillIdBySlot(int64_t slot) const;
  const SkillProp* FindSkillProp(int64_t slot) const;
  const SkillChangableData* FindSkillChangableData(int64_t slot, int64_t skillLevel) const;
  const SkillData* FindSkillData(uint32_t skillId) const;
  /// 0 when the hero lacks the skill.
  int32_t FindSkillSlotNumber(uint32_t skillId) const;
  /// Likewise, but a skill without properties does not count.
  int32_t FindSkillSlotNumberAssociatedWithSkill(uint32_t skillId) const;

  std::vector<uint32_t> WinDiceCounts;
  std::array<const SkillData*, MAX_SKILL_SLOT_COUNT> skillData{};
  std::array<const SkillData*, MAX_SKILL_SLOT_COUNT> reorderedSkillData{};  // In the order in which they act.
};

/// The price and the bonuses of one grade of a hero.
struct CharacterUpgrade {
  ORVANE_RECORD();
  ORVANE_COLUMN(int32_t, id, .key = true, .row = "CharacterInfo.id");
  ORVANE_COLUMN(int32_t, grade, .key = true);
  ORVANE_COLUMN(int32_t, priceGold);
  ORVANE_COLUMN(int32_t, usePiece);
  ORVANE_COLUMN(int32_t, addHp);
  ORVANE_COLUMN(int32_t, addAp);
  ORVANE_COLUMN(int32_t, addCoin);
  ORVANE_COLUMN(int32_t, enableSkillSlot);
  ORVANE_COLUMN(int32_t, activeSkillSlot);
  ORVANE_COLUMN(bool, bSupport);
};

}  // namespace orvane::tables
