#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tables/format/loadable_table.h"

namespace orvane::inline core {
class IRandomNumbers;
}

namespace orvane::tables {

struct ActionCardData;
struct CardAutoSet;
struct CardGroupData;
struct CardUIIndex;
struct OverlapReward;

/// The action cards and their groups. A random pick draws once, and not at all when there is no candidate.
class ActionCardDataTable final : public LoadableTable {
 public:
  ORVANE_NESTED_ENUM(CategoryType, int32_t, Dice, SpecialNormal, SpecialCombo, Passive);
  ORVANE_NESTED_ENUM(CardType, int32_t, OneNumber, MultipleNumber, Attack, Function, Any);
  ORVANE_NESTED_ENUM(
      ActionType, int32_t, RollDice, NormalAttack, MultipleMove, MultipleAttack, SpecialAttack, ExitPrison, Shield,
      GoldShield, AddHp, AddAp, AddAPWithCoins, DownAp, SelfDamage, DropCards, Return, Swap, Cure, Burn, Coins, GenDice,
      GenDiceReverse, GenDiceSpecified, Jail, CounterJail, Hunter, Shop, SpecialSteal, Berserk, GiveStatusEffect,
      TakeStatusEffect, FrostBite, Bloodsucker, ReflectDamage, DamageTrap, FirewallTrap, SkullTrap, MovedBlock,
      CardSteal, BlockUseCard, LevelUp, SpentAllGoldAndAttack, LookCards, GiveCards, MakePill, GiveCardFull,
      ChangeDiceCardsToRandom, ChangeSpecialCardsToRandom, ChangeAllCardsToRandom, CopyEnemyOneCard,
      ChangeOneCardToSpecialCard, LevelUpBlocks, LevelDownBlocks, LevelUpAllBlocks, ChangeBlockPropsAll,
      ChangeBlockPropsInMyLine, ChangeBlockPropsInEnemyLine, ResetAllBlocks, RemoveMyStatusEffectsAll,
      RemoveMyStatusEffectsAllPill, RollDiceDouble, RollDiceReverse, RollDiceDnR, RollDiceTriple, RollDicePlus,
      TurnCountAttack, GambleCoin, Gangsta, AvoidPrison, LuckyCard, ThunderStorm, LevelDownSkills, IceBlade, BurnBlade,
      Revival, MiniPortal, SummonMonsters, SummonFoods, SummonMagics, BlockBase, MovePortal, DeathBlocks, GradeUpBlocks,
      DebuffOff, HalfLife, ChangeHands, ChangeCoins, CardCountAttack, ReturnDamage, Robbery, GoldenSword, ShadowMove,
      Shuriken, BrokenPortal, BrokenJail, Reconstruction, SkillUp, APChange, HPChange, BlackOut, SuperSpecial, Risk,
      RiskNeck, RiskWitch, GambleAP, Nothing, SelfJail, RandomDebuff, ChaseHunt, PaladinShield, DwarfGun, WizardFire,
      ArcherRage, IceMageStorm, NurseKit, SwordmanLevelup, CardMagicianTrick, VoodooHorror, PirateToll, NinjaAssassin,
      PrisonerDestroy, ElfinStorm, WitchExploitation, HunterChainHunt, ChaseAttack, CounterBeforeAttack, RandomMagic,
      RandomMagicWithLevel, MoveOut, SuddenCheck, GreatLuck, TaintedCard, ChainSickle, IncompleteMove, EnergyPortal,
      EgoRunaway, EgoSword, DestroyedDagger, WindShoes, WindShoesActive, FoxTrap, FoxBomb, CaptureFlag, HighShop,
      InvSword, MonsterTame, Demolition, MonsterGrowth, ChangeInvDice, HeroSuit, TimeControl, PrisonTraining, MagicMove,
      WeaponBreak, CharityTrip, Envy, ContinuousAttack, HunterBlood, EgoMirror, RussianRoulette, EgoDuel);

  const ActionCardData* FindCard(uint32_t id) const;
  /// Only a card that the collection shows.
  const ActionCardData* FindUICard(uint32_t id) const;
  bool FindPlayerCardView(uint32_t id) const { return FindUICard(id) != nullptr; }
  /// An unknown id gives a null entry.
  Rows<ActionCardData> FindCards(std::span<const uint32_t> ids) const;
  Rows<ActionCardData> FindCardsWithGroupID(uint32_t groupID) const;
  /// Each card once, at its first place.
  Rows<ActionCardData> FindCardsWithGroupIDs(std::span<const uint32_t> groupIDs) const;
  Rows<ActionCardData> GetCardsByShopGrade(uint32_t grade) const;
  Rows<ActionCardData> GetRandomCardDefaultList() const;
  const OverlapReward* RefundActionCardData(uint32_t id) const;
  Rows<CardAutoSet> GetRecommendCards(uint32_t heroId) const;

  // These answer 0 when there is no candidate.
  static uint32_t GetRandomCardIDByList(const Rows<ActionCardData>& cards, IRandomNumbers& random);
  uint32_t GetRandomCardIDByGroupID(uint32_t groupID, IRandomNumbers& random) const;
  uint32_t GetRandomCardIDByPredicate(const RowTest<ActionCardData>& accepts, IRandomNumbers& random) const;
  uint32_t GetRandomCardIDByType(CardType type, IRandomNumbers& random) const;
  uint32_t GetRandomCardIDByCardCategory(CategoryType category, IRandomNumbers& random) const;
  uint32_t GetRandomCardIDByCardAction(ActionType action, IRandomNumbers& random) const;
  std::vector<uint32_t> GetRandomCardIDsByGroupIDs(std::span<const uint32_t> groupIDs, int32_t count,
                                                   IRandomNumbers& random) const;

  std::vector<ActionCardData> records_ActionCardData;
  std::vector<CardGroupData> records_CardGroupData;
  RowMap<CategoryType, CardUIIndex> records_CardUIIndex;
  std::vector<OverlapReward> records_OverlapReward;
  std::vector<CardAutoSet> records_CardAutoSet;

  const ActionCardData* defaultCardData = nullptr;
  Rows<ActionCardData> BaseCardList;        // The dice cards.
  Rows<ActionCardData> FunctionCardList;    // All the others.
  Rows<ActionCardData> actionCardInfoView;  // What the collection shows.
  uint32_t MaxShuffleGroup = 0;

 private:
  void ListSheets(SheetList& sheets) override;
  void Initialize() override;

  RowIndex<ActionCardData> m_ids;
};

using CardAction = ActionCardDataTable::ActionType;
using CardCategory = ActionCardDataTable::CategoryType;

/// One action card.
struct ActionCardData {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, id, .key = true);
  ORVANE_COLUMN(CardCategory, category);
  ORVANE_COLUMN(uint32_t, sortPriority);
  ORVANE_COLUMN(int32_t, timeoverDelDeck);  // A time-over takes a card of the lowest rank.
  ORVANE_COLUMN(uint32_t, cardCost);
  ORVANE_COLUMN(bool, uiView);
  ORVANE_COLUMN(bool, enable);
  ORVANE_COLUMN(ActionCardDataTable::CardType, card);
  ORVANE_COLUMN(uint32_t, buffIconID, .row = "BuffIconData.ID");
  ORVANE_COLUMN(uint32_t, shuffleGroup);
  ORVANE_COLUMN(bool, isUseOnceInDeck);
  ORVANE_COLUMN(uint32_t, shopGrade);
  ORVANE_COLUMN(int32_t, price);
  ORVANE_COLUMN(int32_t, sellPrice);
  ORVANE_COLUMN(uint32_t, createGrade);  // Not 0: card-changing effects may create it.
  ORVANE_COLUMN(bool, isDefault);
  ORVANE_COLUMN(bool, canUseOnMonster);
  ORVANE_COLUMN(bool, canUseInPrison);
  ORVANE_COLUMN(bool, canUseEnemyInPrison);
  ORVANE_COLUMN(bool, canUseInBlockStuffMovementLock);
  ORVANE_COLUMN(int32_t, probability);         // Percent chance that a use succeeds.
  ORVANE_COLUMN(int32_t, passiveProbability);  // Percent chance that a passive card fires.
  ORVANE_COLUMN(CardAction, action);
  ORVANE_COLUMN(std::string, actionValues);
  ORVANE_COLUMN(std::string, actionValues2);  // Read only when actionValues is not empty.
  ORVANE_COLUMN(uint32_t, referenceID, .row = "StatusEffectData.ID|BlockStuffData.id");
  ORVANE_COLUMN(uint32_t, presetID);
  ORVANE_COLUMN(int32_t, statusApplyValue);
  ORVANE_COLUMN(int32_t, statusStackValue);
  ORVANE_COLUMN(int32_t, statusApply2Value);
  ORVANE_COLUMN(std::string, nameAlias, .text = "TextData");
  ORVANE_COLUMN(std::string, descAlias, .text = "TextData");
  ORVANE_COLUMN(std::string, descUnlockAlias, .text = "TextData");
  ORVANE_COLUMN(std::string, cardUseAlias, .text = "TextData");
  ORVANE_COLUMN(std::string, cardInfoAlias, .text = "TextData");
  ORVANE_COLUMN(std::string, cardInfoLinkDesc, .text = "TextData");
  ORVANE_COLUMN(std::string, imageNameInAtlas, .atlas = "Card");
  ORVANE_COLUMN(std::string, cheatKeyword);
  ORVANE_COLUMN(std::string, firstEffectPrefab);
  ORVANE_COLUMN(std::string, secondEffectPrefab);
  ORVANE_COLUMN(std::string, ownEffectPrefab);
  ORVANE_COLUMN(std::string, questSplashImage);
  ORVANE_COLUMN(int32_t, cardGrade);
  ORVANE_COLUMN(bool, isRental);  // May be put in a deck without being owned.
  ORVANE_COLUMN(uint32_t, paidItem, .row = "ItemList.id");
  ORVANE_COLUMN(int32_t, value);  // The fee for renting it.
  ORVANE_COLUMN(int32_t, addCost);

  bool isDiceCard() const { return category == CardCategory::Dice; }
  bool isSpecialCard() const { return !isDiceCard(); }
  bool isPassiveCard() const { return category == CardCategory::Passive; }
  bool isOneMoreTurnCard() const;
  std::string atlasName() const;
  std::string atlasNameCardBackImage() const;

  /// One of the first list's values; 0, without a draw, when it is empty.
  int32_t GetRandomIntValue(IRandomNumbers& random) const;
  int32_t GetDiceNumber(IRandomNumbers& random) const { return GetRandomIntValue(random); }
  /// 0 past the end of the list.
  int32_t GetMultipleValue(size_t index) const;
  int32_t GetMultipleValue2(size_t index) const;
  bool IsHaveMultipleValue() const { return listActionIntValues.size() > 1; }
  /// In either direction.
  bool IsHaveSameNumber(int32_t number) const;
  bool IsSingleNumberDice() const;
  bool HasDiceNumber(int32_t number, bool allowNegative) const;
  /// The steps that each face really moves; nothing when the card rolls no dice.
  std::optional<std::vector<int32_t>> GetDiceNumbersTypeApplied() const;

  std::vector<int32_t> listActionIntValues;
  std::vector<int32_t> listAction2IntValues;
  const CardUIIndex* cardUIIndex = nullptr;
};

/// Cards that effects hand out or count together.
struct CardGroupData {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, groupID, .key = true);
  ORVANE_COLUMN(std::string, cardIDs, .row = "ActionCardData.id");

  Rows<ActionCardData> cardDatasInGroup;
};

/// Where the pictures of a category of cards are.
struct CardUIIndex {
  ORVANE_RECORD();
  ORVANE_COLUMN(CardCategory, category, .key = true);
  ORVANE_COLUMN(std::string, atlasName);
  ORVANE_COLUMN(std::string, atlasNameCardBackImage);
};

/// What a player gets in place of a card already owned.
struct OverlapReward {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, itemId, .key = true, .row = "ActionCardData.id");
  ORVANE_COLUMN(uint32_t, transItemId, .row = "ItemList.id");
  ORVANE_COLUMN(int32_t, value);
};

/// A card recommended for a hero.
struct CardAutoSet {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, heroId, .row = "CharacterInfo.id");
  ORVANE_COLUMN(uint32_t, cardId, .row = "ActionCardData.id");
};

}  // namespace orvane::tables
