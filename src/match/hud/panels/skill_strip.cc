/*
 * Draws a hero's skills as a row of slots, and passes the player's wish to read or raise a skill
 * on to the description window. GamePlayerInfoSkillUi turns match events into calls on single
 * slots, looking up levels and icons in the rules::Player given to Init, which has to come before
 * those events. Each slot view handles its own look: grey or lit, flashes, glow, shut-down mark
 * and a temporary count. The free functions at the top supply the level, icon and caption that the
 * description window uses too.
 */
#include "match/hud/panels/skill_strip.h"

#include "client/assets/sound_manager.h"
#include "client/theme/sprites.h"
#include "core/lists.h"
#include "match/avatar/game_player.h"
#include "match/hud/hud_style.h"
#include "match/hud/panels/skill_description_ui.h"
#include "match/hud/widgets/counters.h"
#include "rules/events/skill_result.h"
#include "rules/events/status_effect_result.h"
#include "rules/player/player.h"

namespace orvane::match {

namespace {

constexpr float kSkillSlotSize = 52;
constexpr float kUnlearntAlpha = 0.5f;
constexpr float kSpecialCountTime = 1;

}  // namespace

uint32_t SkillLevelOf(const rules::Player& player, uint32_t slot) {
  const rules::SkillInfo* skill = player.playerSkill.FindSkillBySlot(slot);
  return skill ? skill->currentLevel : 0;
}

Sprite SkillIconOf(const rules::Player& player, uint32_t slot) {
  const tables::SkillData* skill = player.characterInfo->FindSkillBySlot(slot);
  // Two cases give a lock: the hero has no skill in this slot, or the slot isn't open yet. With an
  // OpenSlotCount of 2, slot 3 stays locked even though its skill exists.
  if (!skill || slot > player.playerSkill.OpenSlotCount()) return Sprite::Emoji("🔒");
  return SpriteOf(skill->collectionAtlasName, skill->collectionImageNameInAtlas);
}

std::string LevelCaption(uint32_t level) { return "Lv." + std::to_string(level); }

void GamePlayerInfoSkillSlotUi::Build(theme::Kit& ui) {
  ui.Root().Size(kSkillSlotSize).Background(theme::kWell);
  statusEffectFXObj = ui.Panel(theme::Glowing(theme::kWell, theme::kMagicColor)).Hidden();
  effectObject = ui.Panel(theme::Solid(kWhite)).Tint(kClear);
  iconUI = ui.Icon(kSkillSlotSize * 0.68f);
  m_shutDownMark = ui.Emoji("🚫", kSkillSlotSize * 0.85f).Hidden();
  countUi = ui.Label(OverBoard(16)).Anchor(ui::kBottom, 0, -7);
  // Sits at the same anchor as countUi, so the two must not be visible together; the special count
  // methods swap them.
  specialCountUi = ui.Label(OverBoard(24, theme::kActionColor)).Anchor(ui::kBottom, 0, -7).Hidden();
}

void GamePlayerInfoSkillSlotUi::SetSkill(Sprite icon, uint32_t level) {
  iconUI->SetSprite(std::move(icon));
  RefreshSkillLevel(level);
}

// Level 0 clears the caption, greys the icon and halves its opacity; a higher level undoes all
// three, so the same call serves for gaining and losing a skill.
void GamePlayerInfoSkillSlotUi::RefreshSkillLevel(uint32_t level) {
  countUi->SetText(level > 0 ? LevelCaption(level) : "");
  iconUI->SetGrey(level > 0 ? 0 : 1);
  iconUI->SetAlpha(level > 0 ? 1 : kUnlearntAlpha);
}

void GamePlayerInfoSkillSlotUi::Flash(Color color) {
  effectObject->SetColor(color);
  // The overlay starts opaque and ends transparent. It stays active throughout, so the next flash
  // needs just a new colour and a new fade.
  effectObject->FadeTo(0, 0.8f).From(1.0f);
  Bump(this, 1.4f);
}

void GamePlayerInfoSkillSlotUi::LevelUp(uint32_t level) {
  RefreshSkillLevel(level);
  Flash(theme::kHealthColor);
  PlaySFX("Buff");
}

void GamePlayerInfoSkillSlotUi::LevelDown(uint32_t level) {
  RefreshSkillLevel(level);
  Flash(theme::kOtherColor);
}

void GamePlayerInfoSkillSlotUi::SkillActivated() { Flash(theme::kActionColor); }

void GamePlayerInfoSkillSlotUi::ActivateSpecialCount(int count, bool isReturn) {
  // A return timer left from an earlier count would cut this one short: with counts at 0 s and 0.6
  // s, the first timer would hide the second count after 0.4 s. Without isReturn the count stays
  // until DeactivateSpecialCount is called.
  m_corSpecialCount.Stop();
  countUi->SetActive(false);
  specialCountUi->SetActive(true);
  specialCountUi->SetText(count);
  SkillActivated();
  if (isReturn)
    m_corSpecialCount = CallAfter(kSpecialCountTime, {this, &GamePlayerInfoSkillSlotUi::DeactivateSpecialCount});
}

// Serves both as the timer's end and as a direct call, and does no harm when no count is showing.
void GamePlayerInfoSkillSlotUi::DeactivateSpecialCount() {
  m_corSpecialCount.Stop();
  countUi->SetActive(true);
  specialCountUi->SetActive(false);
}

void GamePlayerInfoSkillUi::Build(theme::Kit& ui) {
  ui.Row().Name("Skills").Gap(8).OnClick(this, &GamePlayerInfoSkillUi::OnSkillSlotClicked).Holds([&] {
    for (int slot = 0; slot < tables::CharacterInfo::MAX_SKILL_SLOT_COUNT; ++slot) {
      ui.Embed<GamePlayerInfoSkillSlotUi>().Into(skillSlotUis);
    }
  });
}

// The player is kept as a bare pointer, so it must outlive this strip or be replaced by another
// Init. The avatar may be null as far as Refresh and the tap handler go.
void GamePlayerInfoSkillUi::Init(const rules::Player& player, GamePlayer* avatar) {
  m_player = &player;
  m_gamePlayer = avatar;
  Refresh();
}

void GamePlayerInfoSkillUi::Refresh() {
  for (uint32_t slot = 1; slot <= skillSlotUis.size(); ++slot) {
    GamePlayerInfoSkillSlotUi& view = *FindSkillSlotUi(slot);
    // A slot without a skill disappears, while one that is merely locked stays visible with its
    // lock.
    view.SetActive(m_player->characterInfo->FindSkillBySlot(slot) != nullptr);
    view.SetSkill(SkillIconOf(*m_player, slot), SkillLevelOf(*m_player, slot));
  }
}

// Slots count from 1. The signed 64-bit parameter turns slot 0 into index -1 instead of letting it
// wrap to a huge number, and a slot outside the row gives null, which callers taking slots from
// events test for.
GamePlayerInfoSkillSlotUi* GamePlayerInfoSkillUi::FindSkillSlotUi(int64_t slot) const {
  return ValueAt(skillSlotUis, slot - 1).Get();
}

void GamePlayerInfoSkillUi::LevelUp(uint32_t slot) {
  if (auto* view = FindSkillSlotUi(slot)) view->LevelUp(SkillLevelOf(*m_player, slot));
}

void GamePlayerInfoSkillUi::LevelDown(uint32_t slot) {
  if (auto* view = FindSkillSlotUi(slot)) view->LevelDown(SkillLevelOf(*m_player, slot));
}

void GamePlayerInfoSkillUi::ShowAppliedSkillInfo(const rules::AppliedSkillList& appliedSkills) {
  for (const rules::AppliedSkillPtr& skill : appliedSkills) {
    // Skips what the other player cast and entries that carry no skill, so the flash marks this
    // hero's own skills.
    if (skill->casterPlayerNumber != m_player->PlayerNumber || skill->skillID == 0) continue;
    if (skill->appliedState == rules::AppliedStateType::Deactivate) continue;
    const int32_t slot = m_player->characterInfo->FindSkillSlotNumberAssociatedWithSkill(skill->skillID);
    if (auto* view = FindSkillSlotUi(slot)) view->SkillActivated();
  }
}

void GamePlayerInfoSkillUi::ShowLevelupEnhanceUi(Callback<void(uint32_t)> onSelectSlot) {
  // Stored before the window opens, because the window answers through RequestSkillLevelup, which
  // takes this callback. If the window declines to open, the callback waits here for a direct
  // RequestSkillLevelup.
  m_onSelectSlot = std::move(onSelectSlot);
  SkillWindowUi->ShowLevelUp(m_gamePlayer.Get(), {this, &GamePlayerInfoSkillUi::RequestSkillLevelup});
}

void GamePlayerInfoSkillUi::ModifyStatusEffectSlotEffect(const rules::ProcessStatusEffectPtr& process) {
  using Process = rules::ProcessStatusEffect::ProcessType;
  using Marked = tables::StatusEffectTable::TargetPlayerType;
  if (!process) return;
  const tables::StatusEffectData& row = *process->tableData;
  // Works out which target type does not mean this strip. When the effect's owner is this player,
  // rows aimed at Enemy are skipped; when the owner is the opponent, rows aimed at Owner are.
  const Marked otherSide = process->ownerNumber == m_player->PlayerNumber ? Marked::Enemy : Marked::Owner;
  GamePlayerInfoSkillSlotUi* view = FindSkillSlotUi(row.skillSlotEffectIndex);
  if (!view || row.skillSlotEffectTargetType == otherSide ||
      row.skillSlotEffectCharacterID != m_player->characterInfo->id)
    return;

  // Other process types leave the glow as it is.
  if (process->processType == Process::Activate || process->processType == Process::Modified)
    view->SetStatusEffectActive(true);
  if (process->processType == Process::Deactivate) view->SetStatusEffectActive(false);
}

void GamePlayerInfoSkillUi::DisableStatusEffectSlotEffectAll() {
  for (const auto& view : skillSlotUis) view->SetStatusEffectActive(false);
}

void GamePlayerInfoSkillUi::SetActivateShutDownAll(bool isActive) {
  for (const auto& view : skillSlotUis) view->SetShutDownActivate(isActive);
}

void GamePlayerInfoSkillUi::ActivateSpecialCountEffect(uint32_t slot, int count, bool isReturn) {
  if (auto* view = FindSkillSlotUi(slot)) view->ActivateSpecialCount(count, isReturn);
}

void GamePlayerInfoSkillUi::DeactivateSpecialCountEffectAll() {
  for (const auto& view : skillSlotUis) view->DeactivateSpecialCount();
}

// Without an avatar the skill change counts as not wanted, and the description still opens.
void GamePlayerInfoSkillUi::OnSkillSlotClicked() {
  SkillWindowUi->ShowCharacterSkill(*m_player, m_gamePlayer && m_gamePlayer->IsSkillChangeWanted);
}

}  // namespace orvane::match
