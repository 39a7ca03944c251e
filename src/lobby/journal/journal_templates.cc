#include "lobby/journal/journal_templates.h"

#include "client/theme/templates.h"
#include "lobby/journal/achievement_rows.h"
#include "lobby/journal/achievement_ui.h"
#include "lobby/journal/dungeon_pass_dialog.h"
#include "lobby/journal/event_notice_dialog.h"
#include "lobby/journal/mail_rows.h"

namespace orvane::lobby {
namespace {

template <AchievementUi::TabType tab>
void BuildQuestRow(Node& root) {
  ui::BuildAs<AchievementData>(root, tab);
}

}  // namespace

void RegisterJournal() {
  using Tab = AchievementUi::TabType;
  AddTemplates({
      {AchievementUi::kPath, ui::BuildAs<AchievementUi>},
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
  });
}

}  // namespace orvane::lobby
