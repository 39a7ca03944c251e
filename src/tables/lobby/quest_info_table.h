/*
 * Declares the quest and hero-mission rows, the enums that classify them, and the table that holds
 * and searches them. Callers describe what happened with a HeroQuestEvent or SkillQuestFacts, get
 * back the missions that count it, and then ask CalculateHeroQuestSkillCount how much a skill
 * adds. Lookups return pointers to rows inside the table's own records, so those pointers last
 * only as long as the records stay unchanged.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/format/loadable_table.h"

namespace orvane::tables {

// The rows are declared ahead because the table names them in its members, while their full
// definitions need the enums nested in the table. The class therefore has to stay between the two.
struct EventQuestCategory;
struct HeroMissionCode;
struct HeroQuestEvent;
struct QuestList;
struct SkillQuestFacts;
struct SpecialQuest;
struct TutorialData;

/// The quests, the heroes' in-match missions and the seats of the tutorial.
class QuestInfoTable final : public LoadableTable {
 public:
  ORVANE_NESTED_ENUM(QuestType, int32_t, General, Daily, Weekly, Hidden, Event, Season, Special, HeroPass);
  // FindSpecialQuest leaves out special quests whose code is None.
  ORVANE_NESTED_ENUM(ActiveCode, int32_t, None, Disable, Startup, QuestClear, PlayerLevel, TakeItem, TakeTitle,
                     EntryLeague, UnlockUnit, SeasonStartup, PlayerLevelLow, NftWallet);
  ORVANE_NESTED_ENUM(CheckCode, int32_t, None, Match, PlayerLevel, UnitGrade, UnitUpgrade, TakeItem, OpenChest, UseItem,
                     CompleteDaily, CompleteGeneral, HeroCount, BaseCount, EntryLeague, TitleCount, OpenChestGrade,
                     UseHeroTotal, UseBaseTotal, UseWinStreak, IconCount, JoinHiddenQuest, CompleteGroup, OpenFreeChest,
                     HeroGrade, BaseGrade, EqGrade, SkinCount, BaseCraftCount, UseBaseCampBlock, UseBlockCode,
                     UseMagicCode, UseMagic, InGameLevelUp, EqAllUpgrade, JobQuest, AccrueAttackDamage, AttackPerTurn,
                     MaxAP, MaxHP, AttackDamageTotal, GetGoldTotal, JailBreakTotal, GoToJailTotal, EnemyInJailTotal,
                     KillMonsterLevel, KillMonster, UseSpecialCard, UseTwicePortal, DeathToMonster, DeathToTrap,
                     DefeatInJail, VictoryChangeAllBlocks, VictoryUnderTurn, VictoryLeastLevel, VictoryInJail,
                     VictoryEnemyInJail, VictoryWithTrap, VictoryDontComebackBase, VictoryUsePortal, UnusedAttackBlock,
                     VictoryAttackBlock, VictoryUnuseSpecialCard, VictoryEmptyhand, VictoryNoDamage,
                     VictoryNoneCrowdControl, VictoryAllSkillLevelThree, VictoryThirdSkillLevelZero, VictoryLevel,
                     VictoryHP, VictoryAP, VictoryHeal, VictoryMoney, EqCount, MatchTraining, UpdateCardset,
                     ChangeTitle, ChangeIcon, SkinOwner, FriendCount, WinRow, LoseRow, ShopRandom, ShopGacha,
                     MatchFriend, BeatHero, ModePlay, MatchWin, GambleVisible, Gamble, ShopItem, ModeWin, DungeonLevel,
                     DungeonPremium, CompleteGroupPart, CompleteWeekly, DungeonLevelCount, MVPCount, JACKHITCount,
                     CardCraftCount, DungeonRewardCount, ModeAttackDamageTotal, UseSkinTotal, VictoryUseSkin,
                     DidezovUrazMonsterKill, ModeSkillGroupWinCount, CardCount, DiceSkinOwner, UseDiceSkinTotal,
                     VictoryUseDiceSkin, MatchFriendWin, WantedMonsterKillLevel, EmoticonOwner, EmoticonCount,
                     DiceSkinCount, InGameLevel, WinStreakStop, LeagueMatch, LeagueMatchWin, CardOwner);
  // The skill checks look only at Skill missions and the status-effect check only at Buff
  // missions. Events of the other codes go to CheckHeroQuest or CheckHeroQuests directly.
  ORVANE_NESTED_ENUM(HeroCheckCode, int32_t, None, Skill, Buff, Block, Gold, Job, Jail, Magic, Stuff, SpecialCard,
                     Stack, Ap);
  // Timings must be equal to match. None is no wildcard: a mission with None counts only events
  // that also carry None.
  ORVANE_NESTED_ENUM(HeroCheckTiming, int32_t, None, OnActive, OnEnemyDead, OnEnemyDeadInJail, OnArrive, OnGameWin,
                     OnEnemyJail, OnUseMagic, OnUseCard, OnAddStack, OnAddAp, OnInstallStuff);
  // The skill checks can satisfy the rules that read a flag of SkillQuestFacts.
  // NoCountOnAddStatusEffectTurn is satisfied only by CheckHeroQuestStatusEffect.
  ORVANE_NESTED_ENUM(MissionSpecialCheckRule, int32_t, None, SkillActivateOnly, SkillApplyOnly, SkillAttackOnly,
                     SkillInstallBlockStuffOnly, DeadFromSkillOnly, NoCountOnAddStatusEffectTurn,
                     MarkedAppliedSkillOnly);
  // Selects what CalculateHeroQuestSkillCount returns: nothing, 1, or the coins the skill stole.
  ORVANE_NESTED_ENUM(HeroMissionCountType, int32_t, None, CountOne, CoinsInSkill);
  ORVANE_NESTED_ENUM(DataType, int32_t, AI, NEWBI, MAP);
  ORVANE_NESTED_ENUM(GroupCategory, int32_t, Quest, None, Record, League, Hero, Season, Special, HeroPass);
  ORVANE_NESTED_ENUM(HuntMob, int32_t, WatchAdd, EachPlay, SetTitle, OpenAllChest, OpenSilverChest, OpenGoldChest,
                     OpenPlatinumChest, OpenLegendChest, KillCommonMonsterTotal, KillSpecialMonsterTotal,
                     KillEpicMonsterTotal, UseBlock, UseMagicTotal, DeathToMonsterTotal, DeathToTrapTotal,
                     KillCommonMonster, KillSpecialMonster, KillEpicMonster);
  ORVANE_NESTED_ENUM(UiGroupId, int32_t, None, Record, Record1, Record2, Record3, Record4, Record5, Challenge,
                     BronzeLeague, SilverLeague, GoldLeague, PlatinumLeague, DiamondLeague, MasterLeague,
                     GrandMasterLeague, Vampire, Paladin, Dwarf, FireWizard, Elfin, Archer, Icemage, Nurse, Swordman,
                     Mechanic, Cardmagician, Voodoo, Witch, Pirate, MaxGroup1, MaxGroup2, MaxGroup3, MaxGroup4, Season,
                     Challenge2, Season2, Challenge3);

  // Null for an unknown id, which is how a walk along a chain finds its end.
  const QuestList* FindQuestInfo(uint32_t questId) const;
  // Several quests may give the same item; this yields just one of them, which also serves as the
  // start of FindQuestList.
  const QuestList* FindQuestRewardItem(uint32_t rewardId) const;
  /// The length of the chain that `activeValue` links from that quest on.
  int32_t FindQuestCount(uint32_t questId) const;
  /// The chain from the first quest with that reward on.
  Rows<QuestList> FindQuestList(uint32_t rewardId) const;
  Rows<QuestList> GetQuestListsByGroupID(uint32_t groupId) const;
  // Special quests that have an active code other than None.
  Rows<QuestList> FindSpecialQuest() const;
  const SpecialQuest* FindSpecialQuestText(uint32_t questId) const;
  const EventQuestCategory* FindEventQuestCategory(uint32_t groupId) const;

  const HeroMissionCode* FindHeroQuestByMissionID(uint32_t missionID) const;
  // Selects by hero alone, whatever the code, owner or timing of the mission.
  Rows<HeroMissionCode> FindHeroQuestListByCharId(uint32_t heroId) const;
  /// The missions that count the event. `passesRule`, when given, judges those that have a special rule.
  Rows<HeroMissionCode> CheckHeroQuests(const HeroQuestEvent& event,
                                        const RowTest<HeroMissionCode>& passesRule = {}) const;
  // The first entry of what CheckHeroQuests finds. Use the plural form where one event may count
  // for several missions.
  const HeroMissionCode* CheckHeroQuest(const HeroQuestEvent& event,
                                        const RowTest<HeroMissionCode>& passesRule = {}) const;
  // Turns the skill into an event with code Skill and judges special rules by the flags in
  // `skill`.
  Rows<HeroMissionCode> CheckHeroQuestSkills(uint32_t heroId, bool me, HeroCheckTiming timing,
                                             const SkillQuestFacts& skill) const;
  const HeroMissionCode* CheckHeroQuestSkill(uint32_t heroId, bool me, HeroCheckTiming timing,
                                             const SkillQuestFacts& skill) const;
  // `addedInEarlierStep` matters only to missions with a special rule. Left false, a
  // NoCountOnAddStatusEffectTurn mission isn't counted, while a mission without a rule counts
  // either way.
  const HeroMissionCode* CheckHeroQuestStatusEffect(uint32_t heroId, bool me, HeroCheckTiming timing,
                                                    uint32_t statusEffectID, bool addedInEarlierStep = false) const;
  // Doesn't test whether the mission matches the skill, so pass one that a check has returned, or
  // null for 0.
  static int32_t CalculateHeroQuestSkillCount(const HeroMissionCode* mission, const SkillQuestFacts& skill);

  // Keyed by quest id, since following a chain does one lookup by id for each step.
  RowMap<uint32_t, QuestList> records_QuestList;
  std::vector<EventQuestCategory> records_EventQuestCategory;
  // Searched row by row, because the checks compare several columns and one event may match many
  // missions.
  std::vector<HeroMissionCode> records_HeroMissionCode;
  RowMap<DataType, TutorialData> records_TutorialData;
  std::vector<SpecialQuest> records_SpecialQuest;

 private:
  void ListSheets(SheetList& sheets) override;
  // Fills heroCheckIDList of the missions; the other records stay as they were loaded.
  void Initialize() override;
  // Includes `first` itself; a null `first` gives an empty chain.
  Rows<QuestList> ChainFrom(const QuestList* first) const;
};

/// Something that happened in a match and that a hero mission may count.
struct HeroQuestEvent {
  // The checks fill this struct by position in braces, so reordering the fields would change what
  // they pass. Fields left off the end keep their defaults.
  uint32_t heroId = 0;
  QuestInfoTable::HeroCheckCode code{};
  bool me = false;
  QuestInfoTable::HeroCheckTiming timing{};
  // The skill or status effect id in the checks that build the event themselves.
  uint32_t checkId = 0;
  // At 0 it fits only missions whose skillSubID is 0 or whose id list is a lone 0.
  uint32_t subId = 0;
};

/// What the missions ask about a skill that was applied. An id alone passes no special rule.
struct SkillQuestFacts {
  uint32_t skillID = 0;
  uint32_t subID = 0;
  // The flags from here on are each read by one special rule, so a flag left false makes missions
  // with that rule fail.
  bool activated = false;
  bool applied = false;
  bool attacked = false;
  bool installedBlockStuff = false;
  bool isDeadThisTime = false;
  bool isQuestMarked = false;
  // Used as the whole count for CoinsInSkill missions: a skill that stole 30 adds 30, not 1.
  int32_t stealCoinValue = 0;
};

/// One quest.
struct QuestList {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, questId, .key = true);
  ORVANE_COLUMN(QuestInfoTable::QuestType, questType);
  ORVANE_COLUMN(uint32_t, clearRegion);
  ORVANE_COLUMN(int32_t, clearBit);  // With the region, its place among the account's cleared quests.
  ORVANE_COLUMN(uint32_t, groupId);
  ORVANE_COLUMN(std::string, title, .text = "AchieveText");
  ORVANE_COLUMN(std::string, description, .text = "AchieveText");
  ORVANE_COLUMN(QuestInfoTable::ActiveCode, activeCode);
  // Chains read this as the quest id to go to next, whatever activeCode says.
  ORVANE_COLUMN(uint32_t, activeValue);
  ORVANE_COLUMN(QuestInfoTable::CheckCode, checkCode);
  ORVANE_COLUMN(std::string, subCode);
  ORVANE_COLUMN(uint32_t, checkId);
  ORVANE_COLUMN(int32_t, checkType);
  ORVANE_COLUMN(int32_t, checkGoal);
  ORVANE_COLUMN(int32_t, addGoal);
  ORVANE_COLUMN(int32_t, lastGoal);  // The goal that the progress text shows.
  // Not unique among quests, so a search by reward stops at one of possibly several.
  ORVANE_COLUMN(uint32_t, rewardItem, .row = "ItemList.id");
  ORVANE_COLUMN(int32_t, rewardCount);
  ORVANE_COLUMN(int32_t, rewardExp);
  ORVANE_COLUMN(uint32_t, rewardTitle, .row = "PlayerTitle.titleId");
  ORVANE_COLUMN(std::string, prefabFile);
  ORVANE_COLUMN(std::string, atlasFile);
  ORVANE_COLUMN(std::string, atlasName);
  ORVANE_COLUMN(std::string, iconName, .atlas = "atlasName");
  ORVANE_COLUMN(std::string, rewardAtlasName);
  ORVANE_COLUMN(std::string, rewardIconName, .atlas = "rewardAtlasName");
  ORVANE_COLUMN(std::string, mainIconAtlasName);
  ORVANE_COLUMN(std::string, mainIconAtlasfile);
  ORVANE_COLUMN(uint32_t, targetUnitId);
  ORVANE_COLUMN(int32_t, instDoneGems);  // The price of skipping it.
};

/// Something that a hero is asked to do in matches.
struct HeroMissionCode {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, missionID, .key = true);
  ORVANE_COLUMN(uint32_t, charId, .row = "CharacterInfo.id");
  ORVANE_COLUMN(QuestInfoTable::HeroCheckCode, heroCheckCode);
  ORVANE_COLUMN(bool, ownerIsMe);
  ORVANE_COLUMN(QuestInfoTable::HeroCheckTiming, heroCheckTiming);
  // The raw text of the ids. Matching doesn't read it but uses heroCheckIDList, which Initialize
  // parses from it.
  ORVANE_COLUMN(std::string, heroCheckIds);  // A lone 0 counts every id.
  ORVANE_COLUMN(uint32_t, skillSubID);       // 0 counts every property.
  ORVANE_COLUMN(bool, duplicateId);
  // Anything but None makes the mission depend on the caller's predicate in addition to the event.
  ORVANE_COLUMN(QuestInfoTable::MissionSpecialCheckRule, specialCheckRule);
  ORVANE_COLUMN(QuestInfoTable::HeroMissionCountType, missionCountType);

  // Whether the ids of an event fit. Both the id and the sub id must pass, except that a lone 0 in
  // the list accepts every pair.
  bool ContainsCheckID(uint32_t id, uint32_t subId) const;

  // Derived from heroCheckIds and no column of the sheet. It is empty until Initialize has run,
  // and an empty list matches no event.
  std::vector<uint32_t> heroCheckIDList;
};

/// The texts of a special quest.
struct SpecialQuest {
  ORVANE_RECORD();
  // The same id as the quest's, so FindSpecialQuestText takes the id of a quest that
  // FindSpecialQuest returned.
  ORVANE_COLUMN(uint32_t, questId, .key = true, .row = "QuestList.questId");
  ORVANE_COLUMN(std::string, questTitleCompleteAfter);
  ORVANE_COLUMN(std::string, questTitleComplete);
  ORVANE_COLUMN(std::string, questContentCompleteAfter);
  ORVANE_COLUMN(std::string, questContentComplete);
  ORVANE_COLUMN(std::string, questComplete);
};

/// The heading of a group of event quests.
struct EventQuestCategory {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, groupId, .key = true);
  ORVANE_COLUMN(std::string, title, .text = "AchieveText");
};

/// One seat of the tutorial match, or its board.
struct TutorialData {
  ORVANE_RECORD();
  // The key of the table's map, so each kind is looked up as a single row.
  ORVANE_COLUMN(QuestInfoTable::DataType, dataType, .key = true);
  ORVANE_COLUMN(int32_t, heroInfo, .row = "CharacterInfo.id");
  ORVANE_COLUMN(int32_t, heroGrade);
  ORVANE_COLUMN(int32_t, heroAp);
  ORVANE_COLUMN(int32_t, heroMaxAp);
  ORVANE_COLUMN(int32_t, heroHp);
  ORVANE_COLUMN(int32_t, heroMaxHp);
  ORVANE_COLUMN(int32_t, baseInfo, .row = "BaseInfo.id");
  ORVANE_COLUMN(int32_t, mapInfo, .row = "MapInfo.id");
  ORVANE_COLUMN(std::string, nickName, .text = "TextData");
};

}  // namespace orvane::tables
