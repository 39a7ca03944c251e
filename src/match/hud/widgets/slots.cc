/*
 * Holds small display pieces of the match HUD: an icon with a count, a described picture, a timed
 * tooltip, a skin's bonuses, a tooltip trigger and numbered actions. PlayerTooltipUi shows its
 * texts through a SlotDescUII. TooltipButton draws nothing itself: it hands itself to
 * onShowTooltip, and OnShow and OnHide tell it whether its tooltip is open.
 */
#include "match/hud/widgets/slots.h"

#include <array>

#include "client/assets/client_tables.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "client/toolbox/conversions.h"
#include "core/lists.h"
#include "match/hud/hud_style.h"
#include "match/hud/widgets/counters.h"
#include "tables/events/event_mode_table.h"
#include "tables/match/item_data_table.h"

namespace orvane::match {

namespace {

struct SkinGrade {
  const char* nameKey = "";
  Color color;
};
// The skin grade is the index, so the order matters: 0 is basic and 4 is ultimate.
constexpr std::array<SkinGrade, 5> kSkinGrades{{
    {"SkinGradeBasic", theme::kMutedColor},
    {"SkinGradeDeluxe", theme::kHealthColor},
    {"SkinGradeEpic", theme::kMagicColor},
    {"SkinGradeLegend", theme::kActionColor},
    {"SkinGradeUltimate", theme::kOtherColor},
}};

// Hides the stat for zero or less, and answers whether it is shown.
bool ShowIncrease(theme::Amount& stat, int increase) {
  stat.SetActive(increase > 0);
  stat.label->SetText(GetPlusOrMinusSignNumberString(increase));
  return increase > 0;
}

}  // namespace

void SlotUI::Build(theme::Kit& ui) {
  ui.Root().Background(theme::kPanel).Size(72);
  iconImage = ui.Icon(46);
  countText = ui.Label(OverBoard(26)).Anchor(ui::kBottomRight, -4, 0);
}

void SlotUI::ShowUse() { Bump(this, 1.6f); }

void SlotDescUII::Build(theme::Kit& ui) {
  ui.Row().Gap(theme::kGap).Holds([&] {
    iconImage = ui.Portrait(80);
    ui.Column().Grow().Gap(4).Holds([&] {
      nameText = ui.Label(theme::Left(theme::kStrong)).OneLine();
      descText = ui.Label(theme::Left(theme::Sized(theme::kBody, 22)));
    });
  });
  iconImage->SetShade(theme::kRaisedColor);
}

void SlotDescUII::Set(Sprite sprite, std::string_view name, std::string_view description) {
  // Asked before the next line moves the sprite away.
  iconImage->SetActive(static_cast<bool>(sprite));
  iconImage->Set(std::move(sprite));
  nameText->SetText(name);
  descText->SetText(description);
}

void SlotDescUII::SetFrameColor(Color color) { iconImage->frame->panel = theme::Edged(theme::kRaised, color); }

void PlayerTooltipUi::Build(theme::Kit& ui) {
  ui.Root().Background(theme::kPanel).Padding(theme::kGap).Width(560).Hidden().PassThrough();
  m_row = ui.Embed<SlotDescUII>();
}

void PlayerTooltipUi::Show(std::string_view message, std::string_view title, std::string_view iconPath, float seconds) {
  m_row->Set(iconPath.empty() ? Sprite() : SpriteAt(iconPath), title, message);
  SetActive(true);
  // Drops the hide still pending from an earlier message. With 3 seconds each, a message at 0 and
  // another at 2 are gone at 5, not at 3.
  StopRoutines();
  CallAfter(seconds, {this, [this] { SetActive(false); }});
}

void PlayerTooltipUi::UseItem(const tables::ItemData& item) {
  Show(Etc(item.descAlias), Etc(item.nameAlias), item.imageFile, DEFAULT_SHOW_TIME);
}

void SkinAbilityUI::Build(theme::Kit& ui) {
  ui.Well([&] {
    skinGradeText = ui.Label(theme::Left(theme::kStrong)).Grow();
    abilityBundle = ui.Row().Gap(theme::kGap).Holds([&] {
      atkStat = ui.Amount(Sprite::Emoji("⚔️"));
      hpStat = ui.Amount(Sprite::Emoji("❤️"));
    });
    noneStats = ui.Localized(theme::kSmall, "SkinAbilityNone");
  });
}

// Without the table, or without a row for the grade, both increases count as 0 and the text for no
// ability stands in for the stats. The grade's name and colour are set in either case.
bool SkinAbilityUI::SetSkinAbility(int skinGrade) {
  const tables::EventModeTable* table = Tables().eventModeTable();
  const tables::SkinGradeStat* stat = table ? table->records_SkinGradeStat.Find(skinGrade) : nullptr;

  const bool addsAttack = ShowIncrease(*atkStat, stat ? stat->increaseAP : 0);
  // ShowIncrease stands left of the || so that it runs even when attack is added. The other way
  // round, a grade with attack would leave the health of the previous grade on display.
  const bool shown = ShowIncrease(*hpStat, stat ? stat->increaseHP : 0) || addsAttack;
  abilityBundle->SetActive(shown);
  noneStats->SetActive(!shown);
  Bump(abilityBundle);

  const SkinGrade grade = ValueAt(kSkinGrades, skinGrade);
  skinGradeText->SetText(Etc(grade.nameKey));
  skinGradeText->SetColor(grade.color);
  return shown;
}

void TooltipButton::UpdateDataText(std::string subjectKey, std::string desc) {
  if (!subjectKey.empty()) tooltipSubjectKey = std::move(subjectKey);
  tooltipDesc = std::move(desc);
  // An open tooltip holds the old texts, so it is asked for again; a closed one gets the new texts
  // at the next click.
  if (tooltipState == State::Shown) onShowTooltip(*this);
}

void TooltipButton::UpdateDesc2Text(std::string desc2) {
  tooltipDesc2 = std::move(desc2);
  if (tooltipState == State::Shown) onShowTooltip(*this);
}

void TooltipButton::OnPointerClick(const ui::PointerEvent&) {
  // A click while the tooltip is shown asks again too. The state is not changed here but by OnShow
  // and OnHide.
  if (tooltipState != State::Off) onShowTooltip(*this);
}

void ListenerHelper::ExecuteEvent(int listenerIndex) {
  const auto found = listenrDict.find(listenerIndex);
  // A number without an action is ignored. After RemoveExecuteEvent the actions stay in the map
  // but are no longer called.
  if (!isRemoveExecuteEvent && found != listenrDict.end()) found->second();
}

}  // namespace orvane::match
