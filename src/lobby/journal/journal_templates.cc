/*
 * Fills the template registry for the journal: RegisterJournal hands AddTemplates one table that
 * pairs each prefab path with the function that builds it on a given root node. Components that
 * need nothing but their root go in straight through ui::BuildAs, while rows that need one more
 * argument go through small wrappers.
 */
#include "lobby/journal/journal_templates.h"

#include "client/theme/templates.h"
#include "lobby/journal/achievement_card_view.h"
#include "lobby/journal/achievement_rows.h"
#include "lobby/journal/achievement_ui.h"
#include "lobby/journal/daily_dialog.h"
#include "lobby/journal/dungeon_pass_dialog.h"
#include "lobby/journal/event_notice_dialog.h"
#include "lobby/journal/hero_pass_dialog.h"
#include "lobby/journal/mail_rows.h"
#include "lobby/journal/season_quest_dialog.h"
#include "lobby/journal/special_quest_dialog.h"
#include "lobby/rewards/flourishes.h"

namespace orvane::lobby {
namespace {

// A table entry is called with just the root, so the tab that an AchievementData row needs is
// fixed as a template argument. Tab::Day and Tab::Achievement thus give two plain functions that
// build the same component.
template <AchievementUi::TabType tab>
void BuildQuestRow(Node& root) {
  ui::BuildAs<AchievementData>(root, tab);
}

// One DailyItem serves two paths the same way: isWeekEnd is false under kPath and true under
// kWeekPath.
template <bool isWeekEnd>
void BuildDay(Node& root) {
  ui::BuildAs<DailyItem>(root, isWeekEnd);
}

// The burst of the stamp, which waits hidden until the stamp lands.
void BuildStampEffect(Node& root) {
  theme::Kit ui(root);
  ui.Root().Name("StampEffect").Fill();
  AddHalo(ui, 200);
  // The sparks are switched on here and the root is switched off last, so turning on the root
  // alone shows the whole burst.
  AddSparks(ui, 160)->SetActive(true);
  root.SetActive(false);
}

}  // namespace

void RegisterJournal() {
  using Tab = AchievementUi::TabType;
  // Some paths are declared by AchievementUi yet build another type, as kMailPath builds MailData.
  // Path and type must stay matched on each line, since the path alone decides which component is
  // built.
  AddTemplates({
      {AchievementUi::kPath, ui::BuildAs<AchievementUi>},
      {AchievementCharacterCardView::kPath, ui::BuildAs<AchievementCharacterCardView>},
      {DailyDialog::kPath, ui::BuildAs<DailyDialog>},
      {DailyDialog::kStampEffectPath, BuildStampEffect},
      {DailyItem::kPath, BuildDay<false>},
      {DailyItem::kWeekPath, BuildDay<true>},
      {DailyWeekItem::kPath, ui::BuildAs<DailyWeekItem>},
      {AchievementUi::kCategoryPath, ui::BuildAs<AchievementCategory>},
      {AchievementUi::kItemPath, BuildQuestRow<Tab::Day>},
      {AchievementUi::kChildPath, BuildQuestRow<Tab::Achievement>},
      {AchievementUi::kParentPath, ui::BuildAs<AchievementParentData>},
      {AchievementUi::kMailPath, ui::BuildAs<MailData>},
      {DungeonPassDialog::kPath, ui::BuildAs<DungeonPassDialog>},
      {DungeonPassGoldItem::kPath, ui::BuildAs<DungeonPassGoldItem>},
      {DungeonPassItem::kPath, ui::BuildAs<DungeonPassItem>},
      {EventNoticeButton::kPath, ui::BuildAs<EventNoticeButton>},
      {EventNoticeDialog::kPath, ui::BuildAs<EventNoticeDialog>},
      {EventNoticeImage::kPath, ui::BuildAs<EventNoticeImage>},
      {EventNoticeText::kPath, ui::BuildAs<EventNoticeText>},
      {HeroPassDialog::kPath, ui::BuildAs<HeroPassDialog>},
      {HeroPassDialogItem::kPath, ui::BuildAs<HeroPassDialogItem>},
      {HeroPassPurchaseDetailDialog::kPath, ui::BuildAs<HeroPassPurchaseDetailDialog>},
      {HeroPassRewardDialog::kPath, ui::BuildAs<HeroPassRewardDialog>},
      {HeroPassSelectDialog::kPath, ui::BuildAs<HeroPassSelectDialog>},
      {HeroPassSelectItem::kPath, ui::BuildAs<HeroPassSelectItem>},
      {NewSeasonQuestDialog::kPath, ui::BuildAs<NewSeasonQuestDialog>},
      {SeasonQuestDialog::kPath, ui::BuildAs<SeasonQuestDialog>},
      {SeasonQuestGroupPartItem::kPath, ui::BuildAs<SeasonQuestGroupPartItem>},
      {SeasonQuestItem::kPath, ui::BuildAs<SeasonQuestItem>},
      {SpecialQuestCategory::kPath, ui::BuildAs<SpecialQuestCategory>},
      {SpecialQuestDialog::kPath, ui::BuildAs<SpecialQuestDialog>},
      {SpecialQuestItem::kPath, ui::BuildAs<SpecialQuestItem>},
      {SpecialQuestTitle::kPath, ui::BuildAs<SpecialQuestTitle>},
  });
}

}  // namespace orvane::lobby
