/*
 * Turns a slot of a hero or fort into a tooltip and shows it. `DoModal` asks `TooltipOf`, which
 * hands over to a maker for hero skills, equipment or fort skills; an empty result from there
 * means that no popup is created. `DoModalLevelUpStat` goes past the makers and fills a row of
 * gains instead. Both use the one layout from `Build`, in which the lock line and the row of gains
 * start hidden.
 */
#include "lobby/rewards/select_desc_popup.h"

#include <optional>

#include "client/account/user_data_manager.h"
#include "client/app/main_controller.h"
#include "client/assets/client_tables.h"
#include "client/theme/skill_text.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "core/lists.h"
#include "tables/match/base_info_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/equipment_table.h"
#include "tables/match/reward_set_data_table.h"
#include "tables/match/skill_data_table.h"

namespace orvane::lobby {
namespace {

// Where the middle of the box lies, from that of the screen.
constexpr Vec2 kEquipTipPlace{-50, -135};
constexpr Vec2 kHeroSkillTipPlace{-50, 115};
constexpr Vec2 kFortSkillTipPlace{0, 200};
constexpr Vec2 kLevelUpTipPlace{-50, 300};
constexpr Vec2 kCollectionLevelUpTipPlace{-320, 30};

/// What a tooltip says, and where.
struct Tooltip {
  Vec2 place;
  std::string title;
  std::string text;
  // Adds the lock line; title and text are shown in full either way.
  bool locked = false;
};

/// A friendly match may put `fixedGrade` in the place of the player's own.
bool IsSlotLocked(int32_t ownGrade, int32_t fixedGrade, int32_t slot) {
  // With an own grade of 2, slot 3 is locked, as 2 < 3. In a friendly match with a fixed grade of
  // 5 it is open, as 5 < 3 fails. An own grade below 1 gives no lock in either case.
  return ownGrade >= 1 && (MainController::Instance().isFriendArenaOption ? fixedGrade : ownGrade) < slot;
}

std::optional<Tooltip> HeroSkillTip(const SelectDescPopup::Subject& subject, int32_t slot) {
  const tables::CharacterInfo* hero = Tables().characterInfoTable().FindPlayerCharacterInfo(subject.heroId);
  const tables::SkillData* skill = hero ? hero->FindSkillBySlot(slot) : nullptr;
  if (!skill) return std::nullopt;
  const auto equipment = MyCollection().GenerateEquipStatusDataList(hero->id);
  // A hero missing from the collection still gets a tooltip. The test of `owned` below guards the
  // read of its grade and leaves the lock line off.
  const UserCharacterItemPtr owned = MyCollection().FindCharacterItemWithID(hero->id);
  return Tooltip{kHeroSkillTipPlace, HeroText(skill->nameAlias),
                 ParseTagInCharacterSkillDesc(HeroText(skill->collectiondescAlias), hero->id, skill->id,
                                              {.isWanted = subject.isWanted, .equipList = equipment}),
                 owned && IsSlotLocked(owned->grade, MainController::Instance().friendArenaHeroLV, slot)};
}

std::optional<Tooltip> EquipmentTip(uint32_t heroId, uint32_t slot) {
  if (MainController::Instance().isFriendArenaOption) return std::nullopt;
  const tables::EquipmentInfo* piece = Tables().equipmentTable().FindEquipInfo(heroId, slot);
  // `owned` stays null when the piece itself is unknown, so the next test covers both cases, and
  // `piece` can be used freely after it.
  const UserEquipPtr owned = piece ? MyCollection().FindEquipItemWithType(piece->id) : nullptr;
  if (!owned || owned->grade == 0) return std::nullopt;
  const tables::EquipmentUpgrade* upgrade = Tables().equipmentTable().FindEquipUpgrade(piece->id, owned->grade);
  if (!upgrade) return std::nullopt;
  // The sign of `typeValue1` is dropped, so -15 is shown as 15. The arguments are matched by
  // position, which makes `baseStatusAdd` number {2} in the table's text.
  return Tooltip{kEquipTipPlace, Format("{0} Lv.{1}/{2}", EquipText(piece->nameAlias), owned->grade, owned->maxGrade),
                 Format(EquipText(upgrade->equipMaxDesc), std::abs(upgrade->typeValue1), "", upgrade->baseStatusAdd)};
}

std::string GetBaseSkillTitleText(const tables::BaseInfo& fort, int32_t grade, int32_t slot) {
  // Slots count from 1 and the list from 0: slot 3 reads `skill3title`.
  const std::string name =
      BaseText(ValueAt(std::vector{fort.skill1title, fort.skill2title, fort.skill3title}, slot - 1));
  const int32_t level = fort.GetBaseSkillLevel(grade, slot);
  const int32_t maxLevel = fort.GetBaseSkillMaxLevel(slot);
  // With a maximum of 5, level 2 gives "Lv 2" after the name and level 5 gives "MAX". Level 0
  // leaves the bare name, and so does level 1 of a skill whose maximum is 1.
  if (level > 0 && level < maxLevel) return Format("{0} Lv {1}", name, level);
  return level > 0 && maxLevel != 1 ? name + " MAX" : name;
}

std::string LastJailGradeText(const tables::BaseInfo& fort, int32_t grade) {
  const tables::BaseUpgrade* upgrade = fort.FindUpgradeCost(grade);
  // The addition belongs to the fort's highest grade; below it the text is empty, and the caller
  // can append it without a test.
  if (!upgrade || grade != static_cast<int32_t>(fort.maxLevel)) return {};
  const std::vector<FormatArg> faces(upgrade->prisonDicesList.begin(), upgrade->prisonDicesList.end());
  return FormatList(BaseText("BaseInfoJailGrade4DescAdd"), faces);
}

std::string GetBaseSkillText(const tables::BaseInfo& fort, int32_t grade, int32_t slot, bool isWanted) {
  constexpr int32_t kJailSlot = 3;
  if (slot > 1) {
    return ParseTagInBaseSkillSlot2Or3Desc(fort, grade, slot, true) +
           (slot == kJailSlot ? LastJailGradeText(fort, grade) : "");
  }
  // A running boost replaces the usual text of slot 1, and `isWanted` then has no effect on it.
  // Friendly matches leave the boost out.
  const bool isBoosted =
      !MainController::Instance().isFriendArenaOption && UserData().userEvent.GetBaseBoostBuff(fort.id);
  return isBoosted ? ParseTagInBaseSkillBoost(fort, false) : ParseTagInBaseSkillSlot1Desc(fort, grade, true, isWanted);
}

std::optional<Tooltip> FortSkillTip(const SelectDescPopup::Subject& subject, int32_t slot) {
  const tables::BaseInfo* fort = Tables().baseInfoTable().FindBaseInfo(subject.fortId);
  const UserBaseItemPtr owned = MyCollection().FindBaseItemWithID(subject.fortId);
  // Unlike a hero, a fort has to be owned, because its grade decides both the title and the text.
  if (!fort || !owned) return std::nullopt;
  return Tooltip{kFortSkillTipPlace, GetBaseSkillTitleText(*fort, owned->grade, slot),
                 GetBaseSkillText(*fort, owned->grade, slot, subject.isWanted),
                 IsSlotLocked(owned->grade, MainController::Instance().friendArenaBaseLV, slot)};
}

std::optional<Tooltip> TooltipOf(SelectDescPopup::SelectType type, const SelectDescPopup::Subject& subject,
                                 uint32_t slot) {
  using enum SelectDescPopup::SelectType;
  // This comes before the type is looked at, so a fort's skill has no tooltip either while no hero
  // is chosen.
  if (subject.heroId == 0) return std::nullopt;
  if (type == HERO_EQUIP) return EquipmentTip(subject.heroId, slot);
  // Both makers have the same signature, so the type picks the function and the arguments are
  // written once. Equipment has already returned above.
  return (type == HERO_SKILL ? HeroSkillTip : FortSkillTip)(subject, static_cast<int32_t>(slot));
}

}  // namespace

SelectDescPopup* SelectDescPopup::DoModal(SelectType selectType, const Subject& subject, uint32_t slotNumber) {
  const std::optional<Tooltip> tip = TooltipOf(selectType, subject, slotNumber);
  // The tooltip is worked out before the popup is created, so there is nothing to close again
  // here.
  if (!tip) return nullptr;
  auto& popup = Create<SelectDescPopup>();
  popup.popupTr->SetAnchoredPosition(tip->place);
  popup.titleTxt->SetText(tip->title);
  popup.descTxt->SetText(tip->text);
  popup.lockTxt->SetActive(tip->locked);
  popup.Show(Blur::No);
  return &popup;
}

SelectDescPopup* SelectDescPopup::DoModalLevelUpStat(uint32_t characterID, bool isCollection) {
  using Gain = tables::RewardSetDataTable::RewardType;
  // A gain without a table row, or with a value of 0, hides its line. With 12 for `AddAp`, 0 for
  // `AddHp` and no row for `AddCoin`, the first line alone remains.
  const auto show = [&](theme::Amount& line, Gain gain) {
    const tables::RewardData* reward = Tables().rewardSetDataTable().GetLevelUpRewardData(characterID, gain);
    line.SetActive(reward && reward->rewardValue > 0);
    if (reward) line.Set(reward->rewardValue);
  };
  auto& popup = Create<SelectDescPopup>();
  popup.popupTr->SetAnchoredPosition(isCollection ? kCollectionLevelUpTipPlace : kLevelUpTipPlace);
  popup.titleTxt->SetText(Etc("TooltipIngameStatusTitle"));
  // The row of gains stands in for the description. The lock line is not touched here, as it is
  // still hidden from `Build`.
  popup.descTxt->SetActive(false);
  popup.m_levelUpRoot->SetActive(true);
  show(*popup.m_levelUpAp, Gain::AddAp);
  show(*popup.m_levelUpHp, Gain::AddHp);
  show(*popup.m_levelUpGold, Gain::AddCoin);
  popup.Show(Blur::No);
  return &popup;
}

void SelectDescPopup::Build(theme::Kit& ui) {
  // The root covers the whole screen and takes the tap that closes the popup, so feedback is
  // turned off for it.
  ui.Root().Fill().OnClick(this, &SelectDescPopup::Close).Feedback(ui::Control::Feedback::None);
  ui.Panel().At(0, 0).Width(640).Padding(theme::kMargin).Into(popupTr).With<theme::PopIn>().Holds([&] {
    titleTxt = ui.Label(theme::Left(theme::Colored(theme::kHeading, theme::kActionColor)));
    descTxt = ui.Label(theme::TopLeft(theme::Sized(theme::kBody, 26)));
    lockTxt =
        ui.Label(theme::Left(theme::Colored(theme::kSmall, theme::kOtherColor)), Etc("TooltipSlotLocked")).Hidden();
    // `DoModal` does not switch this row off and relies on its starting hidden.
    m_levelUpRoot = ui.Row().Gap(2 * theme::kMargin).Hidden().Holds([&] {
      m_levelUpAp = ui.Amount(Sprite::Emoji("⚔️"), theme::kHeading);
      m_levelUpHp = ui.Amount(Sprite::Emoji("❤️"), theme::kHeading);
      m_levelUpGold = ui.Amount(Sprite::Emoji("🪙"), theme::kHeading);
    });
  });
}

}  // namespace orvane::lobby
