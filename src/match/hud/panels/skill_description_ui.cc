/*
 * Fills and opens one window for three uses: reading a hero's skills, reading a fort's skills, and
 * picking the skill to raise. Each Show method first calls Open, which puts the shared widgets
 * back to a plain state, and then writes the texts for its own use. A stored m_onSelect marks a
 * choice as open, and while it is set the two reading modes refuse to start. The choice ends
 * through SkillLevelUp, from a button or from the timer, or is dropped by Hide. TurnPlayerInfo
 * drives the reading mode by press and release.
 */
#include "match/hud/panels/skill_description_ui.h"

#include <array>

#include "client/assets/client_tables.h"
#include "client/theme/skill_text.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "core/lists.h"
#include "match/avatar/game_player.h"
#include "match/hud/hud_style.h"
#include "match/hud/panels/skill_strip.h"
#include "match/hud/widgets/slots.h"
#include "match/hud/widgets/time_slider.h"
#include "match/scene/game_modes.h"
#include "match/scene/orvane_game.h"
#include "rules/player/player.h"
#include "tables/match/base_info_table.h"

namespace orvane::match {

namespace {

constexpr int32_t kCellsSlot = 3;

// Slots count from 1 here and the array from 0, so slot 3 reads skill3title.
std::string GetBaseSkillTitle(const tables::BaseInfo& fort, int32_t slot) {
  return BaseText(ValueAt(std::array{fort.skill1title, fort.skill2title, fort.skill3title}, slot - 1));
}

std::string DescribeLastCells(const tables::BaseUpgrade& upgrade) {
  const std::vector<FormatArg> exits(upgrade.prisonDicesList.begin(), upgrade.prisonDicesList.end());
  return FormatList(BaseText("BaseInfoJailGrade4DescAdd"), exits);
}

std::string GetBaseSkillDesc(const tables::BaseInfo& fort, const tables::BaseUpgrade& upgrade, int32_t slot,
                             bool isBoosted, bool isWanted) {
  // The boosted text replaces the normal one whatever the slot, so the caller decides which slot
  // counts as boosted.
  if (isBoosted) return ParseTagInBaseSkillBoost(fort, true);
  if (slot == 1) return ParseTagInBaseSkillSlot1Desc(fort, upgrade.grade, false, isWanted);
  const std::string text = ParseTagInBaseSkillSlot2Or3Desc(fort, upgrade.grade, slot, false);
  // The added line lists the dice of prisonDicesList, and appears just at the top grade: with a
  // maxLevel of 4, slot 3 gets it at grade 4 but not at grade 3.
  const bool isLastCells = slot == kCellsSlot && upgrade.grade == static_cast<int32_t>(fort.maxLevel);
  return isLastCells ? text + DescribeLastCells(upgrade) : text;
}

}  // namespace

void SkillDescriptionUi::Build(theme::Kit& ui) {
  ui.Root().Hidden().With<theme::PopIn>();
  ui.Panel([&] {
      ui.Row().Centered().Gap(theme::kGap).Holds([&] {
        SkillUITitle = ui.Label(theme::kTitle);
        baseBoostObj = ui.Tag(Etc("InGameFortBoost"), theme::kAmberColor);
      });
      // Entries are added in slot order, so the entry for a slot is SkillList[slot - 1]. The click
      // handler captures slot by value because it runs long after this loop has ended.
      for (uint32_t slot = 1; slot <= tables::CharacterInfo::MAX_SKILL_SLOT_COUNT; ++slot) {
        SkillInfoUi& entry = SkillList.emplace_back();
        ui.Well([&] {
          entry.description = ui.Embed<SlotDescUII>().Grow();
          entry.SkillLevel = ui.Label(theme::Colored(theme::kStrong, theme::kActionColor));
          entry.SkillUpButton =
              ui.SmallButton(Etc("InGameSkillRaise"), theme::kGain).Name("SkillChoice").OnClick(this, [this, slot] {
                SkillLevelUp(slot);
              });
        });
      }
      timeSlider = ui.Embed<TimeSlider>();
      WindowButton =
          ui.CloseButton().Anchor(ui::kTopRight, -theme::kGap, -theme::kGap).OnClick(this, &SkillDescriptionUi::Hide);
    }).Width(880);
}

// Clears what an earlier use may have left on: the boost tag, the timer and the raise buttons.
// Callers must therefore switch on their own extras after this call, not before. A choice has no
// close button, so it can't be dismissed without a pick.
void SkillDescriptionUi::Open(std::string_view titleKey, bool isChoice) {
  SetActive(true);
  SkillUITitle->SetText(Etc(titleKey));
  WindowButton->SetActive(!isChoice);
  baseBoostObj->SetActive(false);
  timeSlider->Hide();
  for (const SkillInfoUi& entry : SkillList) entry.SkillUpButton->SetActive(false);
}

void SkillDescriptionUi::ShowCharacterSkill(const rules::Player& player, bool isWanted) {
  // Open would hide the raise buttons and the timer of a running choice, so the request is ignored
  // until that choice is over.
  if (bLevelUp() || IsSpectator()) return;
  Open("InGameUiSkillTextTitle", false);
  SetCharacterSkillData(player, isWanted);
}

void SkillDescriptionUi::ShowBaseSkill(GamePlayer* player) {
  if (player && player->player) ShowBaseSkill(*player->player, player->IsSkillChangeWanted);
}

void SkillDescriptionUi::ShowBaseSkill(const rules::Player& player, bool isWanted) {
  // SetBaseSkillData dereferences baseUpgrade without a check, so an account without one has to
  // stop here.
  if (bLevelUp() || !player.accountOwnData.baseUpgrade) return;
  Open("InGameUiBaseSkillTextTitle", false);
  SetBaseSkillData(player.accountOwnData, isWanted);
}

void SkillDescriptionUi::ShowLevelUp(GamePlayer* player, OnSelectSlot onSelect) {
  // On this early return onSelect is neither stored nor called, so the caller can't count on an
  // answer for another player or for a spectator.
  if (!player->isLocalPlayer || IsSpectator()) return;
  const float seconds = player->game->GetTimingData(IngameTime::INGAME_SKILL_LEVELUP_TIME);
  ShowLevelUp(*player->player, player->IsSkillChangeWanted, seconds, player->game->isTutorialGame(),
              std::move(onSelect));
}

void SkillDescriptionUi::ShowLevelUp(const rules::Player& player, bool isWanted, float seconds, bool isTutorial,
                                     OnSelectSlot onSelect) {
  // From here on bLevelUp() is true, until Hide clears the callback.
  m_onSelect = std::move(onSelect);
  Open("InGameSkillChoiceTitle", true);
  SetCharacterSkillData(player, isWanted);
  const std::vector<uint32_t> slots = player.playerSkill.GetSkillSlotNumbersToLevelup();
  for (const uint32_t slot : slots) SkillList.at(slot - 1).SkillUpButton->SetActive(true);
  // The fallback is fixed when the window opens. With slots {2, 3}, entries 1 and 2 show their
  // buttons and a timeout picks slot 2. With an empty list no button shows and the timeout
  // delivers 0.
  timeSlider->Show(seconds, {this, [this, first = ValueAt(slots, 0)] { SkillLevelUp(first); }}, nullptr, isTutorial);
}

void SkillDescriptionUi::SetCharacterSkillData(const rules::Player& player, bool isWanted) {
  for (uint32_t slot = 1; slot <= SkillList.size(); ++slot) {
    const auto level = static_cast<int32_t>(SkillLevelOf(player, slot));
    const uint32_t skillId = player.characterInfo->FindSkillIdBySlot(slot);
    // An unlearnt skill has level 0 but is described with the texts of level 1, and the last
    // argument tells the two cases apart. If no texts are found, title and description stay empty.
    SkillTexts texts =
        GetSkillTitleAndDescInGame(player, isWanted, skillId, std::max(level, 1), level > 0).value_or(SkillTexts());
    // At the top level this note takes the place of the next level's text, and is appended below
    // on a line of its own.
    if (level >= tables::kMaxSkillLevel) texts.nextDesc = Etc("SkillNextMax");
    if (!texts.nextDesc.empty()) texts.desc += "\n" + texts.nextDesc;

    const SkillInfoUi& entry = SkillList[slot - 1];
    entry.description->Set(SkillIconOf(player, slot), texts.title, texts.desc);
    entry.SkillLevel->SetText(level > 0 ? LevelCaption(SkillLevelOf(player, slot)) : "");
  }
}

void SkillDescriptionUi::SetBaseSkillData(const rules::AccountOwnData& account, bool isWanted) {
  const tables::BaseUpgrade& upgrade = *account.baseUpgrade;
  const tables::BaseInfo* fort = Tables().baseInfoTable().FindBaseInfo(static_cast<uint32_t>(upgrade.id));
  // Open has already shown the window by now, so it is closed again rather than left with the
  // texts of its last use.
  if (!fort) return Hide();
  baseBoostObj->SetActive(account.IsBaseBoost);
  int32_t slot = 0;
  for (const SkillInfoUi& entry : SkillList) {
    const int32_t level = upgrade.GetBaseSkillLevel(++slot);
    // The boost touches slot 1 alone, and just when it has been learnt; a boosted level 2 reads
    // "Lv.2+".
    const bool isBoosted = account.IsBaseBoost && slot == 1 && level > 0;
    const Sprite icon =
        level > 0 ? SpriteOf(fort->iconAtlasName, fort->GetIconNameWithSlotNumber(slot)) : Sprite::Emoji("🔒");
    entry.description->Set(icon, GetBaseSkillTitle(*fort, slot),
                           GetBaseSkillDesc(*fort, upgrade, slot, isBoosted, isWanted));
    entry.SkillLevel->SetText(level > 0 ? LevelCaption(static_cast<uint32_t>(level)) + (isBoosted ? "+" : "") : "");
  }
}

void SkillDescriptionUi::SkillLevelUp(uint32_t slot) {
  // Hide empties m_onSelect, so the callback is copied first. It runs after Hide so that a new
  // choice opened from inside it isn't closed at once.
  const OnSelectSlot onSelect = m_onSelect;
  Hide();
  onSelect(slot);
}

void SkillDescriptionUi::Hide() {
  // Drops a pending choice without calling it, and lets the reading modes open again.
  m_onSelect = nullptr;
  timeSlider->Hide();
  SetActive(false);
}

void TurnPlayerInfo::OnPointerDown(const ui::PointerEvent&) {
  if (gamePlayer) skillDescriptionUi->ShowCharacterSkill(*gamePlayer->player, gamePlayer->IsSkillChangeWanted);
}

void TurnPlayerInfo::OnPointerUp(const ui::PointerEvent&) {
  // A choice may have opened while the finger was down. Hiding it on release would discard its
  // callback, and the pick would never arrive.
  if (skillDescriptionUi && !skillDescriptionUi->bLevelUp()) skillDescriptionUi->Hide();
}

}  // namespace orvane::match
