/*
 * Runs the guild options window: one form serves both founding a guild and viewing or editing one,
 * next to lists of members and applicants, and a small separate dialog asks for a new name. The
 * role given to DoModal decides which controls show. A member's form is filled from the account's
 * guild record, while the lists first ask the server for a sync and then draw the updated record.
 * Creating or saving sends the form, then fetches the whole guild record before the window closes.
 * Edits are compared with a snapshot taken at load, and the result guards tab changes and closing.
 */
#include "lobby/guild/guild_option_dialog.h"

#include "client/account/account_sprites.h"
#include "client/account/ranking/rank_data_manager.h"
#include "client/account/social/guild_boss_raid_data.h"
#include "client/account/user_data_manager.h"
#include "client/app/events.h"
#include "client/app/loading.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/network_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "core/event_aggregator.h"
#include "engine/ui/text_field.h"
#include "lobby/shell/lobby.h"
#include "lobby/shop/shop_common.h"
#include "tables/const_data_table.h"
#include "tables/data_table.h"
#include "tables/guild/guild_info_table.h"

namespace orvane::lobby {

namespace {

using protocol::GuildGrade;

constexpr float kOptionsWidth = 1500;
constexpr float kOptionsHeight = 1000;
constexpr int kInfoTab = 0;
constexpr int kMemberTab = 1;
constexpr int kApplicantTab = 2;
// With two choices the wrap in Stepped makes both arrows do the same thing: from 0 either one
// gives 1, and from 1 either one gives 0.
constexpr int kPermissionChoices = 2;
// A name shorter than this keeps the create button dimmed; a tap then says why it is refused.
constexpr size_t kNameReadyLength = 2;
// The order must match kInfoTab, kMemberTab and kApplicantTab, because the position in this array
// becomes both the tab's index in tabButtonList and the number passed to OnClickTab.
constexpr const char* kTabKeys[] = {"ButtonInfo", "ButtonGuildMembers", "ButtonGuildApplicants"};

// Positions in createButtonList, which Build fills in the order the buttons are declared. Moving a
// button there without changing this enum would show, hide or dim the wrong one.
enum CreateButton { kCreate, kLeave, kSave };
constexpr float kCreateButtonWidth = 260;

// One table feeds three choosers. Each row carries a rank, a level and a permission, but the
// choosers keep separate positions, so the league may come from row 3 while the level comes from
// row 0.
const std::vector<tables::GuildCreateInfo>& Choices() { return Tables().guildInfoTable().records_GuildCreateInfo; }

// An arrow moves a position by one and wraps it round; any other argument leaves it where it is.
int Stepped(int position, int direction, int count) {
  // With a count of 5, direction 0 takes position 0 to -1 and so to 4, and direction 1 takes
  // position 4 to 5 and so to 0.
  if (direction == 0) --position;
  if (direction == 1) ++position;
  if (position < 0) return count - 1;
  if (position >= count) return 0;
  return position;
}

}  // namespace

void GuildOptionInfo::Build(theme::Kit& ui) {
  ui.Root().Name("GuildOptionInfo").Fill();
  // Makes one labelled row with a previous and a next arrow, which call the handler with 0 and 1,
  // the directions Stepped understands. The arrows join the emblem's pair in changeIconButton, so
  // that SetGuildInfoDataInit can show or hide all eight in one loop.
  const auto chooser = [&](const char* name, Ref<ui::Label>& text, void (GuildOptionInfo::*handler)(int)) {
    ui.Row().Gap(10).AlignItems(ui::Align::Center).Holds([&] {
      ui.Localized(theme::Left(theme::kSmall), std::string("UiGuildOption") + name).Width(220);
      ui.ArrowButton(false).Name(std::string(name) + "Prev").Into(changeIconButton).OnClick(this, [this, handler] {
        (this->*handler)(0);
      });
      text = ui.Label(theme::kStrong).Width(360).Name(std::string(name) + "Choice");
      ui.ArrowButton(true).Name(std::string(name) + "Next").Into(changeIconButton).OnClick(this, [this, handler] {
        (this->*handler)(1);
      });
    });
  };
  ui.Row().Fill().Gap(theme::kGap * 2).Holds([&] {
    ui.Column().Gap(12).AlignItems(ui::Align::Center).Width(300).Holds([&] {
      ui.Stack().Size(220).Background(theme::kWell).Holds([&] { GuildEmblem = ui.Icon(190); });
      ui.Row().Gap(10).Holds([&] {
        ui.ArrowButton(false).Name("EmblemPrev").Into(changeIconButton).OnClick(this, [this] { OnClickGuildMark(0); });
        ui.ArrowButton(true).Name("EmblemNext").Into(changeIconButton).OnClick(this, [this] { OnClickGuildMark(1); });
      });
    });
    ui.Column().Grow().Gap(14).Holds([&] {
      ChangeGuildTitleIcon = ui.Row().Gap(10).Holds(
          [&] { GuildCreateTitleInput = ui.TextField(Etc("UiGuildOptionNamePlaceholder")).Name("GuildName").Grow(); });
      GuildTitleText = ui.Label(theme::Left(theme::kHeading)).Name("GuildTitle");
      chooser("League", LeagueText, &GuildOptionInfo::OnClickGuildLeague);
      chooser("Level", LevelText, &GuildOptionInfo::OnClickGuildLevel);
      chooser("Permission", PermissionText, &GuildOptionInfo::OnClickGuildPermission);
      GuildCreateContentInput = ui.TextArea(Etc("UiGuildOptionNoticePlaceholder")).Name("GuildNotice").Height(150);
      _guildUrlInput = ui.TextField(Etc("UiGuildOptionUrlPlaceholder")).Name("GuildUrl");
      ui.Buttons([&] {
        // The founding price stands on the button, so that nobody pays it unawares.
        ui.Button(theme::kAction.box,
                  [&] {
                    ui.Label(theme::kAction.text, Etc("ButtonGuildCreate"));
                    m_createPrice = ui.Amount(SpriteOf("Reward", "icon_gold"), theme::kAction.text).Name("CreatePrice");
                  })
            .MinWidth(kCreateButtonWidth)
            .Height(theme::kControlHeight)
            .Padding(theme::kMargin, 0)
            .Gap(theme::kGap)
            .Name("Create")
            .Into(createButtonList)
            .OnClick(this, &GuildOptionInfo::OnClickGuildCreate);
        ui.Button(Etc("ButtonGuildLeave"), theme::kDanger)
            .Name("Leave")
            .Into(createButtonList)
            .OnClick(this, &GuildOptionInfo::OnClickGuildLeave);
        ui.Button(Etc("ButtonGuildSave"), theme::kGain)
            .Name("Save")
            .Into(createButtonList)
            .OnClick(this, &GuildOptionInfo::OnClickGuildInfoChange);
      });
    });
  });
  GuildTitleText->SetLiteral(true);
  // The two rule-bound fields report to different places: the name decides whether Create looks
  // ready, while the notice takes part in the comparison that enables Save.
  KeepToRules(*GuildCreateTitleInput, protocol::kGuildNameLimit, false, {this, &GuildOptionInfo::OnNameChanged});
  KeepToRules(*GuildCreateContentInput, protocol::kGuildNoticeLimit, false,
              {this, [this](const std::string&) { ChangeUpdateGuildInfoCheck(); }});
  _guildUrlInput->characterLimit = static_cast<int>(protocol::kGuildUrlLimit.units);
  // The address is checked when editing ends and not on each keystroke, since a half-typed one
  // would not yet match an allowed prefix and would be thrown out while the player is still
  // typing.
  _guildUrlInput->onEndEdit.Add(this, &GuildOptionInfo::OnGuildUrlInput);

  // Keeps table order and takes an emblem that is enabled for everyone or that this guild has
  // bought. Positions in this list, not emblem ids, are what the arrows step through, and the
  // first entry is what a new guild starts with.
  for (const tables::GuildEmblem* emblem : Tables().guildInfoTable().GetGuildEmblemList()) {
    if (emblem->enable || Contains(MyGuild().guildEmblemBuyList, emblem->id)) m_guildEmblemList.push_back(emblem);
  }
  // The same stored cost is printed on the button and compared with the player's gold in
  // OnClickGuildCreate, so the price shown and the price checked agree.
  m_createGuildCost = Tables().constDataTable().FindConstValueToInt(tables::ConstEnumType::GUILD_CREATE_COST);
  m_createPrice->Set(m_createGuildCost);
}

// Sets the form up for a role each time the information tab is opened. Type NONE means that the
// player is founding a guild: the name can be typed and Create is shown. Others see the name as a
// title and get Leave, and leaders also get Save and the arrows. The role and the dialog are
// stored first because the later checks and the final Close depend on them.
void GuildOptionInfo::SetGuildInfoDataInit(GuildMemberType type, GuildOptionDialog& dialog) {
  m_guildMemberType = type;
  m_guildOptionDialog = &dialog;
  const bool isFounding = type == GuildMemberType::NONE;
  const bool mayEdit = isFounding || IsLeader(type);
  createButtonList[kCreate]->SetActive(isFounding);
  createButtonList[kLeave]->SetActive(!isFounding);
  createButtonList[kSave]->SetActive(IsLeader(type));
  ChangeGuildTitleIcon->SetActive(isFounding);
  GuildTitleText->SetActive(!isFounding);
  GuildCreateContentInput->SetInteractable(mayEdit);
  _guildUrlInput->SetInteractable(mayEdit);
  for (const Ref<Node>& arrow : changeIconButton) arrow->SetActive(mayEdit);
  if (isFounding) return CreateGuildInit();
  ChangeGuildDataInit();
}

// Starts a new guild from the first available emblem and the current chooser positions. The Show
// methods also set the values that will be sent, so they must run even if the player touches no
// arrow.
void GuildOptionInfo::CreateGuildInit() {
  if (!m_guildEmblemList.empty()) {
    emblemID = m_guildEmblemList.front()->id;
    GuildEmblem->SetSprite(GetGuildEmblemSprite(emblemID));
  }
  ShowLeague();
  ShowLevel();
  ShowPermission(permissionCount);
  // The name has not been judged yet, so Create starts dimmed, and OnNameChanged lights it once
  // the name is long enough.
  ShowReady(*createButtonList[kCreate], false);
}

// Turns the stored guild settings back into chooser positions, fills the fields without raising
// change events, and then takes the snapshot that later edits are measured against.
void GuildOptionInfo::ChangeGuildDataInit() {
  const UserGuildInfoAll& guild = MyGuild();
  emblemID = guild.emblem;
  for (int index = 0; index < Count(m_guildEmblemList); ++index) {
    if (m_guildEmblemList[static_cast<size_t>(index)]->id == emblemID) emblemCount = index;
  }
  GuildEmblem->SetSprite(GetGuildEmblemSprite(emblemID));
  GuildTitleText->SetText(guild.guildName);
  GuildCreateContentInput->SetText(guild.Notice, ui::Notify::No);
  _guildUrlInput->SetText(guild.Url, ui::Notify::No);
  // The permission's position is its value, for its arrows step between the two values; the text and the value shown
  // are those of the row that names it.
  int permissionRow = permissionCount;
  // Each setting is looked up on its own, so the three may be found in different rows. There is no
  // early exit: if several rows share a value, the last one gives the position.
  for (int index = 0; index < Count(Choices()); ++index) {
    const tables::GuildCreateInfo& row = Choices()[static_cast<size_t>(index)];
    if (row.level == guild.condLevel) levelCount = index;
    // std::cmp_equal compares by mathematical value even when the signs of the types differ. An
    // ordinary comparison could convert a rank of -1 to a huge unsigned number and find a false
    // match.
    if (std::cmp_equal(row.rank, guild.condLeague)) leagueCount = index;
    if (row.permission != guild.permission) continue;
    permissionCount = row.permission;
    permissionRow = index;
  }
  ShowLeague();
  ShowLevel();
  ShowPermission(permissionRow);
  // The snapshot must come after the positions are settled. Taken earlier, it would hold the old
  // positions, and an untouched form would count as edited.
  m_saveGuildInfo = {emblemCount, leagueCount, levelCount, permissionCount, guild.Notice, guild.Url};
  saveUrl = guild.Url;
  // Run straight after the snapshot, this clears a leader's change flag and disables Save until
  // something differs.
  ChangeUpdateGuildInfoCheck();
}

void GuildOptionInfo::ShowEmblem() {
  if (m_guildEmblemList.empty()) return;
  emblemID = m_guildEmblemList[static_cast<size_t>(emblemCount)]->id;
  GuildEmblem->SetSprite(GetGuildEmblemSprite(emblemID));
}

// Derives both the label and leagueID from the position. An index outside the table leaves both as
// they were, which also covers an empty table.
void GuildOptionInfo::ShowLeague() {
  if (!HasIndex(Choices(), leagueCount)) return;
  const tables::GuildCreateInfo& row = Choices()[static_cast<size_t>(leagueCount)];
  LeagueText->SetText(Etc(row.rankName));
  leagueID = static_cast<uint32_t>(row.rank);
}

void GuildOptionInfo::ShowLevel() {
  if (!HasIndex(Choices(), levelCount)) return;
  const tables::GuildCreateInfo& row = Choices()[static_cast<size_t>(levelCount)];
  LevelText->SetText(Etc(row.levelName));
  levelValue = row.level;
}

// Takes a table row instead of reading permissionCount, because on loading the row that names the
// permission can differ from the permission's own value.
void GuildOptionInfo::ShowPermission(int rowIndex) {
  if (!HasIndex(Choices(), rowIndex)) return;
  const tables::GuildCreateInfo& row = Choices()[static_cast<size_t>(rowIndex)];
  PermissionText->SetText(Etc(row.permissionName));
  permissionValue = row.permission;
}

// The arrow handlers share one pattern: move the position, compare the form with the snapshot,
// then refresh the label or picture and the value to be sent. The comparison reads positions and
// not the derived values, so it does not depend on the refresh having run.
void GuildOptionInfo::OnClickGuildMark(int direction) {
  emblemCount = Stepped(emblemCount, direction, Count(m_guildEmblemList));
  ChangeUpdateGuildInfoCheck();
  ShowEmblem();
}

void GuildOptionInfo::OnClickGuildLeague(int direction) {
  leagueCount = Stepped(leagueCount, direction, Count(Choices()));
  ChangeUpdateGuildInfoCheck();
  ShowLeague();
}

void GuildOptionInfo::OnClickGuildLevel(int direction) {
  levelCount = Stepped(levelCount, direction, Count(Choices()));
  ChangeUpdateGuildInfoCheck();
  ShowLevel();
}

void GuildOptionInfo::OnClickGuildPermission(int direction) {
  permissionCount = Stepped(permissionCount, direction, kPermissionChoices);
  ChangeUpdateGuildInfoCheck();
  ShowPermission(permissionCount);
}

// Every control compares the whole form with what it held after loading, so that undoing one edit never hides another.
void GuildOptionInfo::ChangeUpdateGuildInfoCheck() {
  // The address compared is saveUrl, the last accepted one, not the text in the field. Typing
  // alone therefore does not count as a change until editing ends and the address passes the
  // check.
  const SaveGuildInfo& saved = m_saveGuildInfo;
  const bool change = emblemCount != saved.saveEmblemCount || leagueCount != saved.saveLeagueCount ||
                      levelCount != saved.saveLevelCount || permissionCount != saved.savePermissionCount ||
                      GuildCreateContentInput->text() != saved.saveContent || saveUrl != saved.loadedUrl;
  // Only a leader's edits raise the flag that OnClickTab and the closing methods look at, so a
  // founder is not asked about unsaved changes.
  if (IsLeader(m_guildMemberType)) m_updateGuildInfo = change;
  if (m_guildMemberType != GuildMemberType::NONE) createButtonList[kSave]->SetInteractable(change);
}

// Keeps saveUrl equal to the last accepted address, which is the one that gets sent. Leaving the
// field without a change returns at once, so the address already stored is not checked again.
void GuildOptionInfo::OnGuildUrlInput(const std::string& url) {
  if (url == saveUrl) return;
  if (protocol::IsGuildUrlAllowed(url, AllowedUrlPrefixes())) {
    saveUrl = url;
    return ChangeUpdateGuildInfoCheck();
  }
  // Puts the accepted address back without a notification, so that restoring the text is not taken
  // for another edit.
  _guildUrlInput->SetText(saveUrl, ui::Notify::No);
  MessageDialog::DoModal(Etc("PopupGuildOptionUrlFailDesc"), "");
}

void GuildOptionInfo::OnNameChanged(const std::string& name) {
  ShowReady(*createButtonList[kCreate], Utf16Length(name) >= kNameReadyLength);
}

void GuildOptionInfo::OnClickGuildCreate() {
  // The checks run from the simplest to the costliest for the player: an empty name, a name that
  // is too short, then too little gold. Each shows its own message and stops, so nothing is sent
  // until all three pass.
  const std::string name = GuildCreateTitleInput->text();
  if (name.empty()) return void(MessageDialog::DoModal(Etc("PopupGuildCreateNameInputFailDesc"), ""));
  // This limit counts bytes, while the dimming in OnNameChanged counts UTF-16 units. The two can
  // disagree for names outside ASCII, so one cannot stand in for the other.
  if (name.size() <= protocol::kGuildNameShortestBytes) {
    return void(MessageDialog::DoModal(Etc("PopupGuildCreateNameFailDesc"), ""));
  }
  // Gold equal to the cost is enough; one less leads to the offer to open the shop.
  if (UserData().moneyData.gold < m_createGuildCost) {
    return void(MessageDialog::DoModal(Etc("PopupGuildCreateShortageGold"), "", BtnType::OkCancel,
                                       {this, [] {
                                          // The window is closed through an event, to which it
                                          // subscribes in OnEnabled, before the shop opens. The
                                          // handler captures nothing from the form and so does not
                                          // rely on it after the close.
                                          EventAggregator::Publish(events::GuildOptionDialogClose{});
                                          OpenShopResources();
                                        }}));
  }
  const std::string notice = GuildCreateContentInput->text();
  ShowDataLoading();
  // Permission and level are narrowed to eight bits, so table values must stay within 0 to 255;
  // 256 would arrive as 0. An empty notice is replaced by a default text here, whereas saving an
  // existing guild sends the notice exactly as typed.
  GameServer().RequestGuildCreate({.guildName = name,
                                   .permission = static_cast<uint8_t>(permissionValue),
                                   .condLevel = static_cast<uint8_t>(levelValue),
                                   .condLeague = leagueID,
                                   .notice = notice.empty() ? Etc("GuildDescBaseText") : notice,
                                   .url = saveUrl,
                                   .emblem = emblemID},
                                  {this, &GuildOptionInfo::OnGuildCreated});
}

// First of two replies in founding a guild. It takes over the new gold balance and guild code,
// then requests the full record, which OnGuildRecord stores. Hide and ShowDataLoading are paired
// for each request, so a failed reply does not leave the loading screen up.
void GuildOptionInfo::OnGuildCreated(const Response<protocol::SC_GUILD_CREATE>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  UserData().moneyData.gold = response.reply.coin;
  if (Lobby* lobby = Lobby::Current()) lobby->RefreshViewModel();
  MyAccount().guildCode = response.reply.guildCode;
  // Founding and saving both end in OnGuildRecord, and this flag tells it which of the two it is
  // finishing. It has to be set before the request goes out.
  m_CreateGuild = true;
  ShowDataLoading();
  GameServer().RequestGuildInfoAll({response.reply.guildCode}, {this, &GuildOptionInfo::OnGuildRecord});
}

// Does nothing unless a leader has a real change to save. The request is built when the player
// confirms, from the values the form holds at that moment.
void GuildOptionInfo::OnClickGuildInfoChange() {
  if (!IsLeader(m_guildMemberType) || !m_updateGuildInfo) return;
  MessageDialog::DoModal(Etc("GuildOptionModifyDesc"), "", BtnType::OkCancel,
                         {this, [this] {
                            ShowDataLoading();
                            GameServer().RequestGuildUpdateDetail({.guildCode = MyGuild().guildCode,
                                                                   .permission = static_cast<uint8_t>(permissionValue),
                                                                   .condLevel = static_cast<uint8_t>(levelValue),
                                                                   .condLeague = leagueID,
                                                                   .notice = GuildCreateContentInput->text(),
                                                                   .url = saveUrl,
                                                                   .emblem = emblemID},
                                                                  {this, &GuildOptionInfo::OnDetailChanged});
                          }});
}

// The reply supplies the guild code for fetching the full record again, so the account takes over
// the guild as the server now holds it instead of copying the form's fields.
void GuildOptionInfo::OnDetailChanged(const Response<protocol::SC_GUILD_UPDATE_DETAIL>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  m_CreateGuild = false;
  ShowDataLoading();
  GameServer().RequestGuildInfoAll({response.reply.guildCode}, {this, &GuildOptionInfo::OnGuildRecord});
}

void GuildOptionInfo::OnGuildRecord(const Response<protocol::SC_GUILD_INFO_ALL>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  // The account's record is replaced before any event goes out, so that listeners reading it find
  // the new guild.
  UserData().userGuild.SetMyGuildInfoData(response.reply);
  using Refresh = events::GuildLoopScrollRefresh::ScrollRefreshType;
  if (m_CreateGuild) {
    EventAggregator::Publish(events::GuildLoopScrollRefresh{Refresh::GuildCreate});
  } else {
    // The edits are now stored, so the flag is dropped before the window closes.
    m_updateGuildInfo = false;
    EventAggregator::Publish(events::GuildLoopScrollRefresh{Refresh::GuildUpdate});
    EventAggregator::Publish(events::GuildInfoChange{});
  }
  if (m_guildOptionDialog) m_guildOptionDialog->Close();
}

// A master cannot leave while others remain. Alone, with a member count of 1, the master is
// offered to disband the guild instead, and everyone else is asked to confirm leaving. Both
// requests end in OnLeft.
void GuildOptionInfo::OnClickGuildLeave() {
  switch (m_guildMemberType) {
    case GuildMemberType::NONE: return;
    case GuildMemberType::GUILDMASTER:
      if (Count(MyGuild().GuildMembers) > 1)
        return void(MessageDialog::DoModal(Etc("PopupGuildOptionOutFailDesc1"), ""));
      return void(MessageDialog::DoModal(
          Etc("PopupGuildDeleteDesc"), "", BtnType::OkCancel,
          {this, [this] { GameServer().RequestGuildDisband({this, &GuildOptionInfo::OnLeft}); }}));
    default:
      MessageDialog::DoModal(Etc("PopupGuildOptionOutDesc"), "", BtnType::OkCancel,
                             {this, [this] { GameServer().RequestGuildLeave({this, &GuildOptionInfo::OnLeft}); }});
  }
}

// Clears the account's guild first, then closes the main guild window and refreshes the lists, so
// that whatever redraws in response no longer finds the old guild. A failed reply leaves
// everything as it was.
void GuildOptionInfo::OnLeft(const Response<protocol::NoFields>& response) {
  if (!response.ok()) return;
  UserData().userGuild.GuildClear();
  EventAggregator::Publish(client::events::GuildMainDialogClose{});
  EventAggregator::Publish(events::GuildLoopScrollRefresh{});
  MessageDialog::DoModal(Etc("PopupGuildOptionOutCompleateDesc"), "");
  if (m_guildOptionDialog) m_guildOptionDialog->Close();
  GuildBossRaidDataManager::Instance().ClearMemberRankingInfos();
}

// The data is set before the window is shown, so the right tab and controls are in place when it
// appears.
GuildOptionDialog* GuildOptionDialog::DoModal(GuildMemberType memberType) {
  auto& dialog = Create<GuildOptionDialog>();
  dialog.SetData(memberType);
  dialog.Show();
  return &dialog;
}

void GuildOptionDialog::Build(theme::Kit& ui) {
  ui.Dialog(Etc("GuildOptionTitle"), {this, &GuildOptionDialog::OnClickClose}, [&] {
      ui.Row().Gap(theme::kGap).Holds([&] {
        ui.TabBar([&] {
            for (int index = 0; index < static_cast<int>(std::size(kTabKeys)); ++index) {
              ui::Item tab = ui.Tab(Etc(kTabKeys[index])).Name(std::string("OptionTab") + std::to_string(index));
              // The label of the first tab is kept because SetData renames it when the player is
              // founding a guild.
              if (index == kInfoTab) tab.LabelInto(m_infoTabText);
              tab.Into(tabButtonList).OnClick(this, [this, index] { OnClickTab(index); });
            }
          }).Grow();
        GuildMasterDelegationButtonActive = ui.Button(Etc("ButtonGuildTakeOver"), theme::kInfo)
                                                .Name("TakeOver")
                                                .OnClick(this, &GuildOptionDialog::OnClickGuildMasterDelegation);
        GuildMasterDelegationTextActive = ui.Localized(theme::kSmall, "UiGuildTakeOverDesc");
      });
      ui.Stack().Grow().Holds([&] {
        guildInfo = ui.Embed<GuildOptionInfo>().Fill();
        guildMemberScroll = ui.Rows().Name("GuildMemberList").Fill();
        guildSignMemberNone = ui.Localized(theme::kBody, "UiGuildNoApplicants").Hidden();
      });
    }).Size(kOptionsWidth, kOptionsHeight);
  guildMemberScroll->gap = {0, 8};
}

// The role must be stored before the call to OnClickTab at the end, which reads it to choose the
// visible tabs and to set up the form.
void GuildOptionDialog::SetData(GuildMemberType memberType) {
  m_memberType = memberType;
  m_infoTabText->SetText(Etc(memberType == GuildMemberType::NONE ? "ButtonInfoGuildCreate" : "ButtonInfo"));
  m_guildMemberList = &MyGuild().PrivateGuildMembers;
  // The offer to take over the mastership needs the guild to be marked as requiring a new master
  // and the player not to be the master already. OnClickGuildMasterDelegation checks this flag
  // again before sending.
  m_masterDelegation = MyGuild().RequireChangeMaster && memberType != GuildMemberType::GUILDMASTER;
  GuildMasterDelegationButtonActive->SetActive(m_masterDelegation);
  // How the mastership is taken over means nothing to one who is founding a guild.
  GuildMasterDelegationTextActive->SetActive(!m_masterDelegation && memberType != GuildMemberType::NONE);
  OnClickTab(kInfoTab);
}

// Switches tabs, but asks first if a leader's form has unsaved edits. A tap on the current tab
// does nothing, so the first call from SetData draws the form only because m_tabNumber does not
// yet equal kInfoTab.
void GuildOptionDialog::OnClickTab(int num) {
  if (num == m_tabNumber) return;
  if (guildInfo->updateGuildInfo()) {
    // The tap may already have highlighted another tab, so the information tab is marked again
    // while the question is open. If the player cancels, the highlight then still matches the page
    // shown.
    tabButtonList[static_cast<size_t>(kInfoTab)]->SetOn(true, ui::Notify::No);
    MessageDialog::DoModal(Etc("PopupGuildOptionChangeDesc1"), "", BtnType::OkCancel, {this, [this, num] {
                                                                                         // The edits must be dropped before the call is
                                                                                         // repeated, or the same question would come up
                                                                                         // again. The repeated call then takes the normal
                                                                                         // path to the tab that was tapped.
                                                                                         guildInfo->DropChanges();
                                                                                         m_tabNumber = kInfoTab;
                                                                                         OnClickTab(num);
                                                                                       }});
    return;
  }
  // Stored before the request is sent, because DrawTab reads it when the reply arrives to decide
  // which list to draw.
  m_tabNumber = num;
  for (int index = 0; index < Count(tabButtonList); ++index) {
    tabButtonList[static_cast<size_t>(index)]->SetOn(index == num, ui::Notify::No);
  }
  guildInfo->SetActive(num == kInfoTab);
  guildMemberScroll->SetActive(num != kInfoTab);
  guildSignMemberNone->SetActive(false);
  // Someone founding a guild has no members to look at, and applicants are for leaders, so these
  // tabs depend on the role and are updated on each switch.
  tabButtonList[kMemberTab]->SetActive(m_memberType != GuildMemberType::NONE);
  tabButtonList[kApplicantTab]->SetActive(IsLeader(m_memberType));
  // The form needs no sync: it is filled from the account's record at once, while the two lists
  // wait for the server.
  if (num == kInfoTab) return guildInfo->SetGuildInfoDataInit(m_memberType, *this);
  // Offline the lists show what the account last heard.
  if (!NetworkManager::socketNetworkInstance()) return DrawTab();
  ShowDataLoading();
  GameServer().RequestGuildSync({}, {this, &GuildOptionDialog::OnTabSync});
}

void GuildOptionDialog::OnTabSync(const Response<protocol::SC_GUILD_SYNC>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  UserData().userGuild.ApplyProtocol(response.reply);
  // The window may have been closed while the request was under way. The account still takes the
  // update, but nothing is drawn.
  if (active()) DrawTab();
}

// Draws whichever tab is current now, which may not be the one that sent the request. If the
// player has gone back to the information tab, both checks fall through and nothing is drawn.
void GuildOptionDialog::DrawTab() {
  if (m_tabNumber == kApplicantTab) return OnClickGuildSignUp();
  if (m_tabNumber != kMemberTab) return;
  OnClickGuildMember();
  EventAggregator::Publish(events::GuildDataUpdate{});
}

// Takes the list from the account again on each draw. GuildMemberSort reorders that same list in
// place, so calling this afterwards shows the new order.
void GuildOptionDialog::OnClickGuildMember() {
  m_guildMemberList = &MyGuild().PrivateGuildMembers;
  guildMemberScroll->getCell = {this, &GuildOptionDialog::CreateGuildMemberScrollItem};
  guildMemberScroll->Clear();
  // Two extra rows stand above the members, a category row and the column header. Three members
  // give a count of 5, and index 4 shows the member at position 2.
  guildMemberScroll->SetCount(Count(*m_guildMemberList) + 2);
  guildMemberScroll->Refill();
}

Node* GuildOptionDialog::CreateGuildMemberScrollItem(int index) {
  if (index == 0) return guildMemberScroll->TakeCell(FindTemplate(GuildMemberCategory::kPath));
  if (index == 1) {
    Node* cell = guildMemberScroll->TakeCell(FindTemplate(GuildMemberListCategory::kPath));
    auto* header = cell->Get<GuildMemberListCategory>();
    // The header gets the current column and direction each time its cell is built, since the list
    // is cleared and refilled after each sort.
    header->SetData(m_memberSortType, m_sortListReverse);
    header->SetType(MemberTab::Member);
    return cell;
  }
  Node* cell = guildMemberScroll->TakeCell(FindTemplate(GuildMemberItem::kPath));
  auto* row = cell->Get<GuildMemberItem>();
  row->SetType(MemberTab::Member);
  row->SetData(ValueAt(*m_guildMemberList, index - 2));
  return cell;
}

void GuildOptionDialog::OnClickGuildSignUp() {
  const int32_t count = Count(MyGuild().guildWaitMember);
  guildMemberScroll->getCell = {this, &GuildOptionDialog::CreateGuildWaitMemberScrollItem};
  guildMemberScroll->Clear();
  // One extra row holds the header, so three applicants give a count of 4. With none, the list is
  // disabled and the message about having no applicants takes its place.
  guildMemberScroll->SetCount(count + 1);
  guildMemberScroll->SetEnabled(count > 0);
  guildSignMemberNone->SetActive(count == 0);
  guildMemberScroll->Refill();
}

Node* GuildOptionDialog::CreateGuildWaitMemberScrollItem(int index) {
  if (index == 0) {
    Node* cell = guildMemberScroll->TakeCell(FindTemplate(GuildMemberListCategory::kPath));
    cell->Get<GuildMemberListCategory>()->SetType(MemberTab::Sign);
    return cell;
  }
  Node* cell = guildMemberScroll->TakeCell(FindTemplate(GuildMemberItem::kPath));
  cell->Get<GuildMemberItem>()->SetType(MemberTab::Sign);
  return cell;
}

namespace {

// Highest first, and members of one value by their codes.
void GuildMemberSortOrder(std::vector<GuildMemberDataPtr>& members, MemberSortType type) {
  // The values are widened to int64_t so that one comparison serves all columns. A type outside
  // the three cases gives 0 for everyone, which leaves the order to the player codes.
  const auto key = [type](const GuildMemberDataPtr& member) -> int64_t {
    switch (type) {
      case MemberSortType::GuildPoint: return member->Score;
      case MemberSortType::GuildDonation: return member->DonationPoint;
      case MemberSortType::Origin: return member->AttendanceTime;
    }
    return 0;
  };
  // Scores of 50, 80 and 80 with codes 1, 9 and 4 come out as codes 4, 9, 1: the higher score
  // first, and the lower code first within a tie.
  StableSort(members, [&](const GuildMemberDataPtr& a, const GuildMemberDataPtr& b) {
    if (key(a) != key(b)) return key(a) > key(b);
    return a->PlayerCode < b->PlayerCode;
  });
}

}  // namespace

// The first tap on a column sorts it highest first, the next turns it round, the third sorts it again.
void GuildOptionDialog::GuildMemberSort(MemberSortType sortType) {
  // For a score column the first tap finds a different type and sets the flag to false. The second
  // finds wasReversed false, leaves the flag true and reverses the list. The third finds it true,
  // leaves it false and sorts again.
  const bool wasReversed = std::exchange(m_sortListReverse, !m_sortListReverse);
  std::vector<GuildMemberDataPtr>& members = *m_guildMemberList;
  if (sortType == MemberSortType::Origin) {
    m_memberSortType = MemberSortType::Origin;
    GuildMemberSortOrder(members, sortType);
  } else if (m_memberSortType != sortType) {
    m_memberSortType = sortType;
    m_sortListReverse = false;
    GuildMemberSortOrder(members, sortType);
  } else if (!wasReversed) {
    // Reversing relies on the list still being in the order of the previous tap. It also turns
    // ties round, so codes 4, 9, 1 become 1, 9, 4.
    std::ranges::reverse(members);
  } else {
    GuildMemberSortOrder(members, sortType);
  }
  OnClickGuildMember();
}

// Runs the given action at once when there is nothing to lose; otherwise the action becomes the
// confirm handler of the question, so cancelling keeps the window and its edits.
void GuildOptionDialog::AskBeforeClosing(Action close) {
  if (!IsLeader(m_memberType) || !guildInfo->updateGuildInfo()) return close();
  MessageDialog::DoModal(Etc("PopupGuildOptionChangeDesc1"), "", BtnType::OkCancel, std::move(close));
}

void GuildOptionDialog::OnClickClose() { AskBeforeClosing({this, &DialogBase::Close}); }

// Returns true when the question has been raised, meaning the key press is used up, and false when
// there are no unsaved edits to ask about. The condition repeats the one in AskBeforeClosing
// because that method would otherwise close the window itself.
bool GuildOptionDialog::BackKeyAction() {
  if (!IsLeader(m_memberType) || !guildInfo->updateGuildInfo()) return false;
  AskBeforeClosing({this, &DialogBase::Close});
  return true;
}

// Asks the server to give the player's own code the master grade. The result passes through
// OnDelegation and then a sync, so that the other members' grades are refreshed too.
void GuildOptionDialog::OnClickGuildMasterDelegation() {
  if (!m_masterDelegation) return;
  ShowDataLoading();
  GameServer().RequestGuildUpdateMember({MyAccount().playerCode, GuildGrade::MASTER},
                                        {this, &GuildOptionDialog::OnDelegation});
}

void GuildOptionDialog::OnDelegation(const Response<protocol::SC_GUILD_UPDATE_MEMBER>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  UserData().userGuild.ApplyProtocol(response.reply);
  // The answer is remembered across the following sync, because the sync reply does not tell
  // OnDelegationSync whether the grade was granted.
  m_delegated = response.reply.targetGrade == GuildGrade::MASTER;
  ShowDataLoading();
  GameServer().RequestGuildSync({}, {this, &GuildOptionDialog::OnDelegationSync});
}

void GuildOptionDialog::OnDelegationSync(const Response<protocol::SC_GUILD_SYNC>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  UserData().userGuild.ApplyProtocol(response.reply);
  EventAggregator::Publish(events::GuildDataUpdate{});
  // Without the grade the window stays open on the refreshed data; with it, the player is told and
  // the window closes, since it was set up for the former role.
  if (!m_delegated) return;
  MessageDialog::DoModal(Etc("PopupGuildMasterChangeDesc"), "");
  Close();
}

void GuildOptionDialog::OnEnabled() {
  // A refresh request names the list it wants, so it redraws that list directly, without passing
  // through OnClickTab or another sync.
  EventAggregator::Subscribe<events::GuildMemberListRefrsh>(this, [this](const events::GuildMemberListRefrsh& event) {
    if (event.Type == MemberTab::Sign) return OnClickGuildSignUp();
    OnClickGuildMember();
  });
  EventAggregator::Subscribe<events::GuildOptionDialogClose>(this, [this](const auto&) { Close(); });
  EventAggregator::Subscribe<events::GuildMemberSortListRefresh>(
      this, [this](const events::GuildMemberSortListRefresh& event) { GuildMemberSort(event.SortType); });
}

void GuildOptionDialog::OnDisabled() {
  // This must name the same events that OnEnabled subscribes to. One left out would keep calling a
  // window that is no longer enabled.
  UnsubscribeAll<events::GuildMemberListRefrsh, events::GuildOptionDialogClose, events::GuildMemberSortListRefresh>(
      this);
}

GuildNameChangeDialog* GuildNameChangeDialog::DoModal(Callback<void(const std::string&)> onName) {
  auto& dialog = Create<GuildNameChangeDialog>();
  // The handler is stored before the dialog is shown, so that it is in place by the time the
  // player can confirm.
  dialog.m_InputGuildName = std::move(onName);
  dialog.Show();
  return &dialog;
}

void GuildNameChangeDialog::Build(theme::Kit& ui) {
  ui.Dialog(Etc("GuildNameChangeTitle"), {this, &DialogBase::Close}, [&] {
    GuildNameChangeInputField = ui.TextField(Etc("UiGuildOptionNamePlaceholder")).Name("NewGuildName").Width(700);
    ui.Buttons([&] {
      m_confirm =
          ui.Button(Etc("ButtonInfoConfirm")).Name("Confirm").OnClick(this, &GuildNameChangeDialog::OnClickConfirm);
    });
  });
  // The button starts dimmed because the field is empty, and the rule callback below judges each
  // new name by the same length as the founding form.
  ShowReady(*m_confirm, false);
  KeepToRules(
      *GuildNameChangeInputField, protocol::kGuildNameLimit, false,
      {this, [this](const std::string& name) { ShowReady(*m_confirm, Utf16Length(name) >= kNameReadyLength); }});
}

void GuildNameChangeDialog::OnClickConfirm() {
  const std::string name = GuildNameChangeInputField->text();
  if (name.empty()) {
    MessageDialog::DoModal(Etc("PopupGuildCreateNameInputFailDesc"), "");
  } else if (name.size() <= protocol::kGuildNameShortestBytes) {
    MessageDialog::DoModal(Etc("PopupGuildCreateNameFailDesc"), "");
  } else if (m_InputGuildName) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the handler may close this dialog while it runs.
    auto hear = m_InputGuildName;
    hear(name);
  }
  Close();
}

}  // namespace orvane::lobby
