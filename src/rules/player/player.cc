/*
 * Seats a player in a match and changes the player's stats during play. CreatePlayer first checks
 * the rows that the later steps use without a null test, then sets the base skill, starting stats,
 * deck and skills in that order. The starting stats come from one of four sources, depending on
 * the kind of match. The Add methods return how much a stat really moved after its bounds, which
 * callers can report.
 */
#include "rules/player/player.h"

#include <algorithm>
#include <utility>

#include "core/numbers.h"
#include "rules/board/map_data_file.h"
#include "rules/engine/base_skill_manager.h"
#include "rules/engine/game_data.h"
#include "rules/engine/match_options.h"
#include "rules/engine/tutorial_data.h"
#include "rules/events/skill_result.h"
#include "tables/const_data_table.h"
#include "tables/data_table.h"
#include "tables/events/event_mode_table.h"
#include "tables/events/team_battle_event_table.h"
#include "tables/events/wanted_event_table.h"

namespace orvane::rules {
namespace {

// Checks the rows that the starting stats depend on. A Wanted level is tested before the boss
// flag, in the same order as SetStartingStats; the two must stay in step, or a row could be used
// unchecked.
bool HasSeatRows(const AccountOwnData& account, const MatchOptions& options) {
  if (!account.characterUpgrade || !account.baseUpgrade) return false;
  if (account.WantedModeLevel > 0) return options.wantedAIInfo && options.wantedEventInfo;
  return !account.IsTeamBattleBoss || options.teamBattleBossInfo;
}

// Skins add to the stats only in a Wanted hunt.
const tables::SkinGradeStat* FindSkinBonus(const IGameData& game, const tables::CharacterSkin& skin) {
  const tables::EventModeTable* table = game.Tables().eventModeTable();
  if (!game.Options().isWantedMode || !game.Options().wantedEventInfo || !table) return nullptr;
  return table->records_SkinGradeStat.Find(skin.grade);
}

// Measures the change in the shown value, not in the base: 20 added at 95 of 100 returns 5.
int ChangeStat(CharValue& stat, int amount) {
  const int before = stat.Value();
  stat.AddBase(amount);
  return stat.Value() - before;
}

}  // namespace

Player::Player(IGameData& gameData, const AccountOwnData& account, const tables::CharacterInfo& hero,
               const tables::CharacterSkin& skin)
    : m_gameData(gameData),
      accountOwnData(account),
      characterInfo(&hero),
      characterUpgrade(account.characterUpgrade),
      skinData(&skin),
      baseUpgrade(account.baseUpgrade) {
  for (const AccountOwnData::GradeData& piece : account.equipCollection) {
    // Equipment without a status bonus is left out.
    if (auto bonus = gameData.Tables().equipmentTable().CalculateEquipStatusData(piece.dataID, piece.grade))
      equips.push_back(*std::move(bonus));
  }
  // MP starts the same way in every kind of match. AP, HP and coins wait for SetStartingStats.
  MP = CharValue(CharValueType::MP, hero.mp, hero.maxMp);
  MaxCoin = gameData.Tables().constDataTable().FindConstValueToInt(tables::ConstEnumType::MAX_PLAYER_INGAME_GOLD_COUNT);
}

std::unique_ptr<Player> Player::CreatePlayer(uint32_t playerNumber, uint32_t teamNumber, uint32_t baseSkillID,
                                             const AccountOwnData& account, const tables::CharacterInfo& hero,
                                             const tables::CharacterSkin& skin,
                                             const TutorialInGameCharacterData* tutorialData, IGameData& gameData) {
  if (!HasSeatRows(account, gameData.Options())) return nullptr;
  std::unique_ptr<Player> player(new Player(gameData, account, hero, skin));
  player->PlayerNumber = playerNumber;
  player->TeamNumber = teamNumber;
  // This is the last step that can fail, so the base skill is registered only for a player who
  // will be returned.
  if (!player->playerBaseSkill.Initialize(baseSkillID, account.baseLevel, account.IsBaseBoost)) return nullptr;
  gameData.baseSkillManager().RegisterBaseSkill(player->playerBaseSkill);

  const int skillSlots = player->SetStartingStats(tutorialData);
  player->cardDeck.Initialize(tutorialData ? tutorialData->tutorialCardDeck : account.deckCardData);
  // Skill slots are numbered from 1, and the stat setup decides how many are open.
  for (int slot = 1; slot <= skillSlots; ++slot) player->AddSkill(hero.FindSkillIdBySlot(slot));
  return player;
}

// Returns the number of open skill slots besides setting AP, HP and coins. A tutorial outranks a
// Wanted level, which outranks the boss flag; the ordinary hero comes last.
int Player::SetStartingStats(const TutorialInGameCharacterData* tutorial) {
  const tables::CharacterInfo& hero = *characterInfo;
  if (tutorial) {
    AP = CharValue(CharValueType::AP, tutorial->tutorialAP, tutorial->tutorialMaxAP);
    HP = CharValue(CharValueType::HP, tutorial->tutorialHP, tutorial->tutorialMaxHP);
    Coin = hero.defaultCoin;
    return characterUpgrade->activeSkillSlot;
  }
  if (accountOwnData.WantedModeLevel > 0) return StartAsWantedOpponent();
  if (accountOwnData.IsTeamBattleBoss) return StartAsBoss();

  tables::EquipStatusData gear;
  // The pieces are gathered into one sum first, so the stat formula rounds up once and not once
  // for each piece.
  for (const tables::EquipStatusData& piece : equips) gear.AddSelf(piece);
  const tables::SkinGradeStat* skin = FindSkinBonus(m_gameData, *skinData);
  const int skinAP = skin ? skin->increaseAP : 0;
  const int skinHP = skin ? skin->increaseHP : 0;
  // The skin bonus is added after the equipment formula, so percentages do not raise it. With 100
  // AP, an upgrade of 10, 25 percent and a flat 5, the formula gives 142.5, rounded up to 143; a
  // skin bonus of 3 makes 146.
  AP = CharValue(CharValueType::AP,
                 CalcCharacterAPHP(hero.ap, characterUpgrade->addAp, gear.APPercent, gear.APInteger) + skinAP,
                 hero.maxAp);
  HP = CharValue(CharValueType::HP,
                 CalcCharacterAPHP(hero.hp, characterUpgrade->addHp, gear.HPPercent, gear.HPInteger) + skinHP,
                 hero.maxHp);
  Coin = hero.defaultCoin + characterUpgrade->addCoin;
  return characterUpgrade->activeSkillSlot;
}

int Player::StartAsWantedOpponent() {
  const MatchOptions& options = m_gameData.Options();
  const tables::EventInfo& event = *options.wantedEventInfo;
  TurnMagic.emplace();
  TurnMagic->InitMagic(event.magicTurn, event.magicId, event.magicDamage);
  TurnMagic->InitOverMagic(event.overMagicTurn, event.overMagicId, options.wantedOverMagicDamage);

  const tables::AIInfo& opponent = *options.wantedAIInfo;
  // The starting amounts come from the opponent's row but the maximums from the hero, so a start
  // above the hero's maximum is cut to it.
  AP = CharValue(CharValueType::AP, opponent.HeroAP, characterInfo->maxAp);
  HP = CharValue(CharValueType::HP, opponent.HeroHP, characterInfo->maxHp);
  Coin = opponent.HeroCoin;
  return opponent.activeSkillSlot;
}

// Unlike a Wanted opponent, the boss brings its own maximums, has no over magic and opens all
// skill slots.
int Player::StartAsBoss() {
  const tables::TeamBossInfo& boss = *m_gameData.Options().teamBattleBossInfo;
  TurnMagic.emplace();
  TurnMagic->InitMagic(boss.magicTurn, boss.magicID, 0);
  AP = CharValue(CharValueType::AP, boss.startAP, boss.maxAP);
  HP = CharValue(CharValueType::HP, boss.startHP, boss.maxHP);
  Coin = boss.startCOIN;
  return kSkillSlotCount;
}

Player* Player::GetEnemyPlayer() const { return m_gameData.FindEnemyPlayer(PlayerNumber); }

bool Player::IsTurnPlayer() const { return m_gameData.currentPlayer() == this; }

int Player::DistanceTo(const Player& other) const {
  return std::abs(m_gameData.mapData().GetBlockDistance(BlockNumber, other.BlockNumber));
}

bool Player::IsPlayerBaseCampBlock(const BlockInfo& block) const { return block.baseCampOwnerNum == PlayerNumber; }

bool Player::UsesEventSkillValues() const {
  // The level must be tested first, because only a Wanted level guarantees that the opponent's row
  // is there.
  return accountOwnData.WantedModeLevel > 0 && m_gameData.Options().wantedAIInfo->SkillChanged;
}

// The first piece with a bonus for this skill decides; bonuses from several pieces are not added
// up.
std::optional<tables::EquipSkillData> Player::FindEquipBonus(tables::EquipmentTable::EquipType type,
                                                             uint32_t id) const {
  for (const AccountOwnData::GradeData& piece : accountOwnData.equipCollection) {
    if (auto bonus = m_gameData.Tables().equipmentTable().FindUpgradeSkillData(type, piece.dataID, piece.grade, id))
      return bonus;
  }
  return std::nullopt;
}

void Player::IncreaseMagicTurn() {
  if (TurnMagic) TurnMagic->IncreaseTurn();
}

// Reading the flag clears it, so a second call returns false until the flag is set again.
bool Player::IsIncreasedMagicTurn() { return TurnMagic && std::exchange(TurnMagic->IsIncreasedMagicTurn, false); }

int Player::AddHp(int amount, bool baseApply) {
  // A zero amount leaves before the base bonus is added, so an empty heal cannot turn into one.
  // With an amount of 10 and a base bonus of 3, the player is given 13.
  if (amount == 0) return 0;
  return ChangeStat(HP, amount + (baseApply ? baseUpgrade->addHp : 0));
}

int Player::AddAp(int amount, bool baseApply) {
  if (amount == 0) return 0;
  const int before = AP.Value();
  // The base is held at 1 here, as SetBase alone would let it reach 0. From a base of 3, losing 10
  // leaves 1, and gaining 5 then makes 6.
  AP.SetBase(std::max(AP.BaseValue() + amount + (baseApply ? baseUpgrade->addAp : 0), 1));
  return AP.Value() - before;
}

int Player::AddMp(int amount) { return ChangeStat(MP, amount); }

int Player::AddCoin(int amount, bool baseApply) {
  if (amount == 0) return 0;
  const int before = Coin;
  // Coins stay between 0 and the maximum, so taking 50 from a player with 30 returns -30.
  Coin = Clamp(Coin + amount + (baseApply ? baseUpgrade->addCoin : 0), 0, MaxCoin);
  return Coin - before;
}

void Player::ApplyStatChanges(const SkillResultPtr& skillResult) {
  if (!skillResult) return;
  const SkillCalcData& total = skillResult->totalCalcData;
  // The percentage is taken of AP after the flat change.
  AP.AddBase(total.changedAP, total.changedAPPercent);
  // Gain and returned damage go in as one sum, so the maximum cuts only the outcome. At 98 of 100,
  // a gain of 10 with 15 returned leaves 93; in two steps it would leave 85.
  HP.AddBase(total.changedHP - total.returnDamage);
  MP.AddBase(total.changedMP);
}

void Player::CalculateAPWithStatusEffect() {
  // Both fields are reset before the effects are read, so repeated calls do not pile up and ended
  // effects drop out.
  AP.SpecialStatus = CharValue::SpecialStatusType::None;
  AP.StatusEffectAddValue = 0;
  for (const auto& effect :
       playerStatusEffectController.FindStatusEffectElemsWithApplyTimingType(StatusTiming::OnUseAP)) {
    if (effect->data->job == StatusJob::FixAP) AP.SpecialStatus = CharValue::SpecialStatusType::FixOne;
    // Percentages add up: 25 and 10 give a share of 0.35. A FixAP effect still wins, since the
    // stat then reads as 1.
    if (effect->data->job == StatusJob::AddAPPercent)
      AP.StatusEffectAddValue += static_cast<float>(effect->GetCurrentApplyValue()) / 100;
  }
}

int Player::CheckAddMpByTiming(AddMpTimingType timing, const SkillResult* skillResult) {
  // MP is granted only at the hero's own timing, and never in prison.
  if (timing == AddMpTimingType::None || timing != characterInfo->addMpTimingType || IsInPrison()) return 0;
  if (skillResult) {
    // One step cast by this player with a skill that grants no resource forfeits the gain for the
    // whole result. Steps cast by others do not matter.
    const auto forfeitsGain = [&](const AppliedSkill& step) {
      const tables::SkillData* skill = characterInfo->FindSkillData(step.skillID);
      return step.casterPlayerNumber == PlayerNumber && skill && !skill->usedSkillAddResource;
    };
    if (skillResult->FindAppliedSkillInfo(forfeitsGain)) return 0;
  } else if (characterInfo->requireSkillForAddMp != 0) {
    const SkillInfo* skill = playerSkill.FindSkill(characterInfo->requireSkillForAddMp);
    if (!skill || !skill->IsActive()) return 0;
  }
  AddMp(characterInfo->addMp);
  return characterInfo->addMp;
}

}  // namespace orvane::rules
