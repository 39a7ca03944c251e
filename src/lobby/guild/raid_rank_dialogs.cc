/*
 * Builds and fills the guild raid's two ranking dialogs and the row they share. The rankings sit
 * in GuildBossRaidDataManager; the dialogs read them from there and pass them to rows through
 * SetMember, after asking the manager whether a ranking has been applied yet. The member dialog
 * draws the guild's list through recycled cells, while the info dialog keeps a fixed set of world
 * rows beside a reward tab that is filled on first use. ShowMemberInfos and UpdateWorldRankData
 * redraw a dialog that was opened before its ranking came. SetMember gives a row its guild look,
 * so the world ranking adjusts each row after calling it.
 */
#include "lobby/guild/raid_rank_dialogs.h"

#include "client/account/account_sprites.h"
#include "client/account/social/guild_boss_raid_data.h"
#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "client/theme/templates.h"
#include "client/theme/texts.h"
#include "core/lists.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_view.h"
#include "lobby/guild/guild_common.h"
#include "lobby/ranking/rank_reward_dialog.h"
#include "modes/jack/vadoruv_define.h"
#include "tables/lobby/season_event_table.h"

namespace orvane::lobby {
namespace {

constexpr float kRaidRowHeight = 88;
constexpr float kUnselectedTabAlpha = 100.0f / 255;
// Places 1 to 10 have a text key each; later places share one text that takes the number.
constexpr int32_t kLastNamedPlace = 10;

// The marks are judged against the player's own guild, whoever the row shows. Both are written
// whether they apply or not, so a recycled cell can't keep the crown of the member it showed
// before.
void FillRaidRowMarks(GuildBossRaidMemberItem& item, uint64_t playerCode) {
  item.SetActiveGuildMaster(false);
  item.SetActiveGuildSubMaster(false);
  item.SetActiveGuildMaster(playerCode == MyGuild().masterCode);
  item.SetActiveGuildSubMaster(MyGuild().GuildSubMasterFind(playerCode));
}

Color RaidNameColorOf(uint64_t playerCode) {
  return playerCode == MyAccount().playerCode ? modes::VadoruvDefine::CustomColor::COLOR_MYNAME : theme::kTextColor;
}

}  // namespace

void GuildBossRaidMemberItem::Build(theme::Kit& ui) {
  ui.Root().Name("GuildBossRaidMemberItem").Height(kRaidRowHeight).AlignSelf(ui::Align::Stretch);
  // The filled and the empty look lie in one stack, and the empty one starts hidden. SetItemFill
  // and SetItemEmpty switch both together, so that exactly one of them shows.
  ui.Stack().Fill().Holds([&] {
    itemFill = ui.Well([&] {
                   ui.Row().Fill().Gap(12).AlignItems(ui::Align::Center).Holds([&] {
                     rankingText = ui.Label(theme::kStrong).Width(90).OneLine();
                     profileIconImage = ui.Icon(60);
                     flagImage = ui.Icon(36);
                     ui.Column().Grow().Holds([&] {
                       ui.Row().Gap(6).AlignItems(ui::Align::Center).Holds([&] {
                         nameText = ui.Label(theme::Left(theme::kStrong)).OneLine();
                         guildMasterActive = ui.Emoji("👑", 28).Hidden();
                         guildSubmasterActive = ui.Emoji("🎖️", 28).Hidden();
                       });
                       guildNameText = ui.Label(theme::Left(theme::kSmall)).OneLine();
                     });
                     rankingPointText = ui.Label(theme::kStrong).Width(130).OneLine();
                   });
                 })
                   .Fill()
                   .node();
    itemEmpty = ui.Well([&] { ui.Label(theme::kSmall, "-").Grow(); }).Fill().Hidden().node();
  });
}

// A place below 1 means no place and shows a dash. Place 3 reads the key UiHallOfFameGlobalRank3,
// while place 11 reads the bare key UiHallOfFameGlobalRank with 11 as its argument.
void GuildBossRaidMemberItem::SetRankingNumber(int32_t rankNum) {
  if (rankNum < 1) return rankingText->SetText("-");
  if (rankNum <= kLastNamedPlace) return rankingText->SetText(Etc(Format("UiHallOfFameGlobalRank{0}", rankNum)));
  rankingText->SetText(Etc("UiHallOfFameGlobalRank", rankNum));
}

void GuildBossRaidMemberItem::SetProfileIcon(uint32_t profileIcon) {
  profileIconImage->SetSprite(GetProfileIconSprite(profileIcon));
}

void GuildBossRaidMemberItem::SetFlag(uint32_t country) {
  flagImage->SetActive(true);
  flagImage->SetSprite(GetFlagSprite(country));
}

void GuildBossRaidMemberItem::SetName(std::string_view name) { nameText->SetText(std::string(name)); }
void GuildBossRaidMemberItem::SetGuildName(std::string_view guildName) {
  // SetMember hides this label, so it has to be switched on again here.
  guildNameText->SetActive(true);
  guildNameText->SetText(std::string(guildName));
}
void GuildBossRaidMemberItem::SetRankingPoint(std::string_view points) {
  rankingPointText->SetText(std::string(points));
}
void GuildBossRaidMemberItem::SetNameColor(Color nameColor) { nameText->SetColor(nameColor); }

void GuildBossRaidMemberItem::SetItemFill() {
  itemFill->SetActive(true);
  itemEmpty->SetActive(false);
}

void GuildBossRaidMemberItem::SetItemEmpty() {
  itemFill->SetActive(false);
  itemEmpty->SetActive(true);
}

void GuildBossRaidMemberItem::SetActiveGuildMaster(bool value) { guildMasterActive->SetActive(value); }
void GuildBossRaidMemberItem::SetActiveGuildSubMaster(bool value) { guildSubmasterActive->SetActive(value); }

// Sets up the row as the guild's own ranking shows it: guild name hidden, marks taken from the
// player's guild. A caller that wants another look must call SetGuildName or change the marks
// after this, because this call overwrites both.
void GuildBossRaidMemberItem::SetMember(const GuildMemberRaidRankingInfo& row) {
  SetRankingNumber(row.rankNumber);
  SetProfileIcon(row.titleIcon);
  SetFlag(row.country);
  SetName(row.userName);
  SetRankingPoint(std::to_string(row.rankPoint));
  SetNameColor(RaidNameColorOf(row.playerCode));
  guildNameText->SetActive(false);
  FillRaidRowMarks(*this, row.playerCode);
  // The row may have stood empty before, so the filled look is brought back explicitly.
  SetItemFill();
}

GuildBossRaidMemberDialog* GuildBossRaidMemberDialog::DoModal() {
  auto& dialog = Create<GuildBossRaidMemberDialog>();
  dialog.Show();
  return &dialog;
}

void GuildBossRaidMemberDialog::Build(theme::Kit& ui) {
  ui.Dialog(Etc("GuildBossRaidUiMemberRankTitle"), {this, &DialogBase::Close}, [&] {
      topDesc = ui.Localized(theme::kSmall, "GuildBossRaidUiMemberRankDesc").node();
      wrapScrollView = ui.Rows().Name("MemberRanking").Height(560).AlignSelf(ui::Align::Stretch);
      wrapScrollView->gap = {0, 8};
      // The list asks for a cell by index; the cell is taken from the list itself, made from the
      // row's template, and filled before it is handed back.
      wrapScrollView->getCell = {this, [this](int index) {
                                   Node* cell = wrapScrollView->TakeCell(FindTemplate(GuildBossRaidMemberItem::kPath));
                                   OnInitializeItem(*cell, index);
                                   return cell;
                                 }};
      ui.Divider();
      myItem = ui.Embed<GuildBossRaidMemberItem>().Name("MyRecord");
    }).Width(980);
}

void GuildBossRaidMemberDialog::OnShow() {
  // The list stays off while the dialog is set up. The OnShowTweenEnd call at the end of this
  // method turns it on again; without it the list would remain disabled.
  wrapScrollView->SetEnabled(false);
  if (GuildBossRaidDataManager::Instance().IsAppliedGuildMemberRankInfo()) {
    ShowMemberInfos();
  } else {
    const UserAccountData& account = MyAccount();
    // With no ranking applied yet, the player's row is drawn from the account alone. Place 0 falls
    // into the branch below 1 and so shows a dash, matching the dash for the points.
    myItem->SetRankingNumber(0);
    myItem->SetProfileIcon(account.titleIcon);
    myItem->SetFlag(account.playerCountry);
    myItem->SetName(account.nickName);
    myItem->SetRankingPoint("-");
    myItem->SetItemFill();
  }
  // The kit's dialogs open without a tween.
  OnShowTweenEnd();
}

void GuildBossRaidMemberDialog::ShowMemberInfos() {
  const GuildBossRaidDataManager& raid = GuildBossRaidDataManager::Instance();
  // Old cells are cleared before the new count is set, and the refill comes last because it draws
  // as many rows as that count allows.
  wrapScrollView->Clear();
  wrapScrollView->SetCount(Count(raid.GuildMemberRankingInfoList));
  wrapScrollView->Refill();
  myItem->SetMember(raid.MyBossRaidRankingInfo);
}

void GuildBossRaidMemberDialog::OnInitializeItem(Node& cell, int32_t index) {
  // A negative index has no raider, so its cell is hidden. Cells are reused, which is why the next
  // line must switch the cell on again for a valid index.
  if (index < 0) return cell.SetActive(false);
  cell.SetActive(true);
  auto* item = cell.Get<GuildBossRaidMemberItem>();
  const auto& rows = GuildBossRaidDataManager::Instance().GuildMemberRankingInfoList;
  if (item && index < Count(rows)) item->SetMember(rows[static_cast<size_t>(index)]);
}

void GuildBossRaidMemberDialog::OnShowTweenEnd() { wrapScrollView->SetEnabled(true); }

GuildBossRaidInfoDialog* GuildBossRaidInfoDialog::DoModal(int32_t tabIndex, Action onSelectWorldRankTab) {
  auto& dialog = Create<GuildBossRaidInfoDialog>();
  // The callback has to be stored before SelectTab, which calls it at once when the dialog opens
  // on the world tab.
  dialog.onSelectWorldRankTab = std::move(onSelectWorldRankTab);
  dialog.SelectTab(tabIndex);
  dialog.Show();
  dialog.OnShowTweenEnd();
  return &dialog;
}

void GuildBossRaidInfoDialog::Build(theme::Kit& ui) {
  constexpr const char* kTabTitles[kTabCount] = {"GuildBossRaidUiWorldRankTab", "GuildBossRaidUiRewardTab"};
  ui.Dialog(Etc("GuildBossRaidUiInfoTitle"), {this, &DialogBase::Close}, [&] {
      ui.TabBar([&] {
        for (int32_t index = 0; index < kTabCount; ++index) {
          ui.Tab(Etc(kTabTitles[index])).Name(kTabTitles[index]).Into(tabActivates).OnClick(this, [this, index] {
            SelectTab(index);
          });
        }
      });
      scrollRect = ui.Scroller([&] {
                       // SelectTab looks up tabContents by tab number, so the world column must go
                       // in first as entry 0 and the reward rows second as entry 1.
                       ui.Column().AlignSelf(ui::Align::Stretch).Gap(8).Into(tabContents).Holds([&] {
                         for (int32_t row = 0; row < kWorldRows; ++row) {
                           guildBossRaidMemberItems.emplace_back(ui.Embed<GuildBossRaidMemberItem>());
                         }
                       });
                       rewardRows = ui.Column().AlignSelf(ui::Align::Stretch).Gap(8);
                       tabContents.emplace_back(rewardRows->node());
                       // This text is kept out of tabContents because it depends on the data as
                       // well as on the chosen tab.
                       emptyRankDesc =
                           ui.Localized(theme::kSmall, "GuildBossRaidUiWorldRankEmpty").Height(200).Hidden().node();
                     })
                       .Height(520)
                       .AlignSelf(ui::Align::Stretch);
      ui.Divider();
      myItem = ui.Embed<GuildBossRaidMemberItem>().Name("MyWorldRecord");
    }).Width(1000);
}

// Switches the tabs and their contents, then decides about the player's row. With tabIndex 1, tab
// 0 fades to an alpha of about 0.39 and its content goes off, while tab 1 gets alpha 1 and its
// content shows.
void GuildBossRaidInfoDialog::SelectTab(int32_t tabIndex) {
  scrollRect->ScrollToStart();
  for (int32_t tab = 0; tab < kTabCount; ++tab) {
    const auto index = static_cast<size_t>(tab);
    // The toggles are set without notifying, since this method already does the work that a change
    // of tab calls for.
    tabActivates[index]->SetOn(tab == tabIndex, ui::Notify::No);
    tabActivates[index]->node()->GetOrAdd<ui::Group>()->SetAlpha(tab == tabIndex ? 1 : kUnselectedTabAlpha);
    tabContents[index]->SetActive(tab == tabIndex);
  }
  emptyRankDesc->SetActive(false);
  if (tabIndex == kWorldTab) {
    // Runs each time the world tab is chosen, not just the first time. The check for an applied
    // ranking comes after it, so a ranking that the callback applies at once is already seen.
    if (onSelectWorldRankTab) onSelectWorldRankTab();
    const bool hasRows = GuildBossRaidDataManager::Instance().IsAppliedGuildWorldRankInfo();
    SetWorldRankTabFillOrEmpty(hasRows);
    if (hasRows) SetWorldRankData();
    // Leaving here keeps the player's row as the fill state set it; the code below would hide it.
    return;
  }
  if (tabIndex == kRewardTab) LoadRewardTab();
  myItem->SetActive(false);
}

// The empty text is the opposite of the world rows and the player's row, so these three are
// switched together.
void GuildBossRaidInfoDialog::SetWorldRankTabFillOrEmpty(bool isFill) {
  emptyRankDesc->SetActive(!isFill);
  tabContents[kWorldTab]->SetActive(isFill);
  myItem->SetActive(isFill);
}

void GuildBossRaidInfoDialog::UpdateWorldRankData() {
  SetWorldRankTabFillOrEmpty(true);
  SetWorldRankData();
}

// The player's own line shows the points of the guild's ranking beside the world rank.
void GuildBossRaidInfoDialog::SetWorldRankData() {
  const GuildBossRaidDataManager& raid = GuildBossRaidDataManager::Instance();
  // SetMember writes the place within the guild first, and the world rank then replaces it. In the
  // other order the guild place would win.
  myItem->SetMember(raid.MyBossRaidRankingInfo);
  myItem->SetRankingNumber(raid.MyBossRaidWorldRank);
  myItem->SetActiveGuildMaster(false);
  myItem->SetActiveGuildSubMaster(false);
  myItem->SetGuildName(MyGuild().guildName);
  for (size_t row = 0; row < guildBossRaidMemberItems.size(); ++row) {
    GuildBossRaidMemberItem& item = *guildBossRaidMemberItems[row];
    // With 4 rankers, rows 0 to 3 are filled and rows 4 to 9 show the empty look. With 15 rankers,
    // the loop ends at the tenth row and the rest are not shown.
    if (row >= raid.GuildRaidWorldRankingInfoList.size()) {
      item.SetItemEmpty();
      continue;
    }
    const GuildRaidWorldRankingInfo& ranker = raid.GuildRaidWorldRankingInfoList[row];
    item.SetMember(ranker);
    // SetMember compares the ranker with the player's guild and hides the guild name. The world
    // ranking shows no marks and names each guild, so both are corrected after the call.
    item.SetActiveGuildMaster(false);
    item.SetActiveGuildSubMaster(false);
    item.SetGuildName(ranker.guildName);
  }
}

// The awards of the guild boss league, each tier with its rewards, built once.
void GuildBossRaidInfoDialog::LoadRewardTab() {
  if (isLoadedRewardTab) return;
  // Set before the lookup, so that an empty result also counts as loaded and coming back to the
  // tab doesn't add the rows twice.
  isLoadedRewardTab = true;
  const auto awards = Tables().seasonEventTable().FindArenaAward(tables::SeasonEventTable::LeagueType::GuildBoss);
  for (int32_t index = 0; index < Count(awards); ++index) {
    auto* row = Instantiate<RankRewardItem>(RankRewardItem::kPath, rewardRows->node());
    row->SetData(awards[static_cast<size_t>(index)]);
    row->SetItem(index);
  }
}

void GuildBossRaidInfoDialog::OnShowTweenEnd() { scrollRect->SetEnabled(true); }

}  // namespace orvane::lobby
