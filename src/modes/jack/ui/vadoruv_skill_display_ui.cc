/*
 * Shows a row of skill icons and a tooltip with one line for each kind, both held in arrays
 * indexed by the kind's number. Build makes them and leaves the tooltip closed; Initialize then
 * fills in the hero names from the tables and hides the hit label. After that, calls by kind dim a
 * line, flash an icon or replace an effect's text, while clicks on the row and on the scrim open
 * and close the tooltip.
 */
#include "modes/jack/ui/vadoruv_skill_display_ui.h"

#include "client/assets/client_tables.h"
#include "engine/ui/widget.h"
#include "tables/match/character_info_table.h"

namespace orvane::modes {
namespace {

constexpr float kIconSize = 64;
constexpr float kLineIconSize = 56;
constexpr float kDimmedAlpha = 0.4f;
constexpr float kCastScale = 1.4f;
constexpr float kTooltipWidth = 900;

// Alpha and grey change together: 1 and 0 when available, 0.4 and 1 when not.
void Dim(ui::Group& group, bool available) {
  group.SetAlpha(available ? 1 : kDimmedAlpha);
  group.SetGrey(available ? 0 : 1);
}

bool IsListedHero(uint32_t heroId) {
  const auto& heroes = Tables().characterInfoTable().characterInfoView;
  return std::ranges::any_of(heroes, [&](const tables::CharacterInfo* hero) { return hero->id == heroId; });
}

}  // namespace

Sprite SkillKindSprite(tables::EventModeTable::SkillType kind) {
  // The enumerator's own name forms the sprite's: Attack gives SkillAttack, so renaming one
  // changes the picture asked for.
  return SpriteOf("EventModes", "Skill" + std::string(EnumName(kind)));
}

void VadoruvSkillTooltipItem::Build(theme::Kit& ui, SkillType kind) {
  skillType = kind;
  canvasGroup = ui.Root().With<ui::Group>();
  ui.Row().Gap(theme::kGap).Holds([&] {
    ui.Icon(kLineIconSize, SkillKindSprite(kind));
    ui.Column().Gap(4).Grow().Holds([&] {
      heroNameText = ui.Label(theme::Left(theme::kStrong));
      buffCG = ui.Row().Gap(8).With<ui::Group>().Holds([&] {
        ui.Icon(36, SkillKindSprite(kind));
        descText = ui.Label(theme::Left(theme::kSmall)).Grow();
      });
    });
  });
}

// Joins the names in table order, as in "[A], [B]". The check for a listed hero precedes the
// lookup because the lookup's result is dereferenced at once. Without a table the label is set to
// empty text.
void VadoruvSkillTooltipItem::Initialize(VadoruvSkillDisplayUI& display) {
  vadoruvSkillDisplayUI = &display;
  const tables::EventModeTable* table = Tables().eventModeTable();
  std::string names;
  if (table) {
    for (const tables::MobjackHeroSkill& row : table->records_MobjackHeroSkill) {
      if (row.skillType != skillType || !IsListedHero(row.id)) continue;
      const tables::CharacterInfo* hero = Tables().characterInfoTable().FindPlayerCharacterInfo(row.id);
      if (!names.empty()) names += ", ";
      names += "[" + Tables().GetText(tables::TextDataType::Hero, hero->nameAlias) + "]";
    }
  }
  heroNameText->SetText(names);
}

void VadoruvSkillTooltipItem::SetSkillAvailable(bool available) { Dim(*canvasGroup, available); }

void VadoruvSkillTooltipItem::SetActiveBuffIcon(bool active) { Dim(*buffCG, active); }

void VadoruvSkillDisplayUI::Build(theme::Kit& ui) {
  ui.Root().Name("SkillDisplay");
  ui.Row().Gap(8).OnClick(this, [this] { SetActiveSkillTooltip(true); }).Holds([&] {
    // The casts need the kinds to run from 0 to 3, the same numbers that later index both arrays
    // through ToUnderlying.
    for (size_t kind = 0; kind < kKindCount; ++kind) {
      skillIcons.at(kind) =
          ui.Icon(kIconSize, SkillKindSprite(static_cast<SkillType>(kind))).Name("SkillIcon" + std::to_string(kind));
    }
  });
  jackHitSubject =
      ui.Row().Gap(6).Anchor(ui::kBottom, 0, -40).Holds([&] { jackHitText = ui.Label(theme::kSmall).OneLine(); });
  closeTab = ui.Scrim().Fill(-4000).Name("CloseSkillTooltip").OnClick(this, [this] { SetActiveSkillTooltip(false); });
  tooltipGO = ui.Panel().Width(kTooltipWidth).Anchor(ui::kTop, 0, -kIconSize - 20).Holds([&] {
    for (size_t kind = 0; kind < kKindCount; ++kind) {
      vadoruvSkillTooltipItems.at(kind) = ui.Embed<VadoruvSkillTooltipItem>(static_cast<SkillType>(kind));
    }
  });
  SetActiveSkillTooltip(false);
}

void VadoruvSkillDisplayUI::Initialize() {
  for (const Ref<VadoruvSkillTooltipItem>& item : vadoruvSkillTooltipItems) item->Initialize(*this);
  jackHitSubject->SetActive(false);
}

// The icon is switched off altogether, while the line stays in the tooltip and is dimmed.
void VadoruvSkillDisplayUI::InitSkillActive(SkillType kind, bool active) {
  skillIcons.at(ToUnderlying(kind))->SetActive(active);
  vadoruvSkillTooltipItems.at(ToUnderlying(kind))->SetSkillAvailable(active);
}

void VadoruvSkillDisplayUI::SetSkillActive(SkillType kind, bool active) {
  VadoruvSkillTooltipItem& item = *vadoruvSkillTooltipItems.at(ToUnderlying(kind));
  item.SetSkillAvailable(active);
  item.SetActiveBuffIcon(active);
}

void VadoruvSkillDisplayUI::CastSkillIcon(SkillType kind) {
  theme::Flash(skillIcons.at(ToUnderlying(kind)), kCastScale);
}

void VadoruvSkillDisplayUI::SetSkillTooltipText(SkillType kind, const std::string& text) {
  vadoruvSkillTooltipItems.at(ToUnderlying(kind))->descText->SetText(text);
}

// The scrim goes with the tooltip, so that it takes clicks only while there is something to close.
void VadoruvSkillDisplayUI::SetActiveSkillTooltip(bool active) {
  tooltipGO->SetActive(active);
  closeTab->SetActive(active);
}

}  // namespace orvane::modes
