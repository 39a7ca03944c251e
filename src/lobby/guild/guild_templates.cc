/*
 * Ties the prefab path of each guild dialog and row to the function that builds it, so that other
 * code can create them by path alone. RegisterGuild has to run before any of these paths is used,
 * as when the shop page creates its goods from GuildShopItem::kPath.
 */
#include "lobby/guild/guild_templates.h"

#include "client/theme/templates.h"
#include "lobby/guild/community_ui_guild.h"
#include "lobby/guild/guild_buff_dialog.h"
#include "lobby/guild/guild_chat_dialog.h"
#include "lobby/guild/guild_finder.h"
#include "lobby/guild/guild_main_dialog.h"
#include "lobby/guild/guild_member_rows.h"
#include "lobby/guild/guild_office.h"
#include "lobby/guild/guild_office_dialog.h"
#include "lobby/guild/guild_option_dialog.h"
#include "lobby/guild/guild_profile_dialog.h"
#include "lobby/guild/guild_shop.h"
#include "lobby/guild/raid_boss_stage.h"
#include "lobby/guild/raid_hero_dialog.h"
#include "lobby/guild/raid_rank_dialogs.h"

namespace orvane::lobby {

void RegisterGuild() {
  // Each entry names its class twice, and the two must agree: callers ask for a type together with
  // that type's path, and a mismatched pair would still compile. A new dialog or row created by
  // path needs its own entry here. GuildShop has none, since it declares no path.
  AddTemplates({
      {GuildBuffDialog::kPath, ui::BuildAs<GuildBuffDialog>},
      {GuildBuffDialogItem::kPath, ui::BuildAs<GuildBuffDialogItem>},
      {GuildBuffInfoDialog::kPath, ui::BuildAs<GuildBuffInfoDialog>},
      {GuildBuffUnlockSlotDescDialog::kPath, ui::BuildAs<GuildBuffUnlockSlotDescDialog>},
      {GuildChatDialog::kPath, ui::BuildAs<GuildChatDialog>},
      {GuildChatMessageItem::kPath, ui::BuildAs<GuildChatMessageItem>},
      {GuildFindItem::kPath, ui::BuildAs<GuildFindItem>},
      {GuildFindPopup::kPath, ui::BuildAs<GuildFindPopup>},
      {GuildListItem::kPath, ui::BuildAs<GuildListItem>},
      {GuildMainDialog::kPath, ui::BuildAs<GuildMainDialog>},
      {GuildMainMemberItem::kPath, ui::BuildAs<GuildMainMemberItem>},
      {GuildMemberCategory::kPath, ui::BuildAs<GuildMemberCategory>},
      {GuildMemberItem::kPath, ui::BuildAs<GuildMemberItem>},
      {GuildMemberListCategory::kPath, ui::BuildAs<GuildMemberListCategory>},
      {GuildNameChangeDialog::kPath, ui::BuildAs<GuildNameChangeDialog>},
      {GuildOfficeBuffItem::kPath, ui::BuildAs<GuildOfficeBuffItem>},
      {GuildOfficeDialog::kPath, ui::BuildAs<GuildOfficeDialog>},
      {GuildOfficeItem::kPath, ui::BuildAs<GuildOfficeItem>},
      {GuildOfficeMemberItem::kPath, ui::BuildAs<GuildOfficeMemberItem>},
      {GuildOptionDialog::kPath, ui::BuildAs<GuildOptionDialog>},
      {GuildProfileDialog::kPath, ui::BuildAs<GuildProfileDialog>},
      {GuildProfileMemberItem::kPath, ui::BuildAs<GuildProfileMemberItem>},
      {GuildShopItem::kPath, ui::BuildAs<GuildShopItem>},
      {GuildStartItem::kPath, ui::BuildAs<GuildStartItem>},
      {GuildTabBanner::kPath, ui::BuildAs<GuildTabBanner>},
      {GuildBossRaidInfoDialog::kPath, ui::BuildAs<GuildBossRaidInfoDialog>},
      {GuildBossRaidMemberDialog::kPath, ui::BuildAs<GuildBossRaidMemberDialog>},
      {GuildBossRaidMemberItem::kPath, ui::BuildAs<GuildBossRaidMemberItem>},
      {SelectGBRHeroDialog::kPath, ui::BuildAs<SelectGBRHeroDialog>},
      {SelectGBRHeroItem::kPath, ui::BuildAs<SelectGBRHeroItem>},
  });
  RegisterRaidBossStage();
}

}  // namespace orvane::lobby
