/*
 * Runs the friend window and its rows. Opening it asks the server for a friend sync. The reply
 * goes into `UserData().userFriends`, which serves as the shared state: the window counts from it
 * and each row reads its own entry from it by index. `m_saveNumber` holds the selected tab and
 * decides which source fills the list. Rows send their own accept, request and reject calls,
 * update the shared data from the replies, and publish events that make the window rebuild its
 * list and its empty-list text.
 */
#include "lobby/community/friend_popup.h"

#include "client/account/account_sprites.h"
#include "client/account/user_data_manager.h"
#include "client/app/events.h"
#include "client/app/loading.h"
#include "client/net/game/socket_network.h"
#include "client/net/network_manager.h"
#include "client/theme/texts.h"
#include "core/event_aggregator.h"
#include "core/text.h"
#include "lobby/community/community_ui.h"
#include "lobby/profile/profile_ui.h"
#include "lobby/shell/lobby.h"
#include "protocol/records/friends.h"

namespace orvane::lobby {
namespace {

using Relation = protocol::FriendRequestType;
using protocol::PlayerStatus;

// Tab numbers are positions in `m_tabs` and `FriendTabText`, so they must follow the order in
// which `Build` adds the tabs.
constexpr int32_t kSearchTab = 0;
constexpr int32_t kRequestsTab = 1;
constexpr float kUnselectedTabAlpha = 100.0f / 255;

// Counts received requests only. Requests the player has sent need no answer from them and do not
// make the window open on the requests tab.
bool HasFriendRequest() { return UserData().userFriends.FriendCount(Relation::InviteReceiver) > 0; }

// The number of rows in the requests tab. It has to cover the same two groups that `SetRequestRow`
// splits by index, or rows would be missing or have no entry.
int32_t RequestCount() {
  const UserFriends& friends = UserData().userFriends;
  return friends.FriendCount(Relation::InviteReceiver) + friends.FriendCount(Relation::InviteSender);
}

// Both limits are inclusive. 32 plain Latin letters are 32 units and 32 bytes and fit, while an
// emoji outside the basic plane takes 2 units and 4 bytes, so 16 of those already fill the field.
bool FitsTheField(std::string_view text) {
  return Utf16Length(text) <= FriendPopup::kMaxSearchLength && text.size() <= FriendPopup::kMaxSearchBytes;
}

// The colours of the three states, with 8-bit channels.
Color StatusColor(PlayerStatus status) {
  constexpr float kChannel = 255;
  if (status == PlayerStatus::Logon) return {0, 1, 44 / kChannel, 1};
  if (status == PlayerStatus::Play) return {42 / kChannel, 158 / kChannel, 240 / kChannel, 1};
  return {1, 1, 1, 100 / kChannel};
}

const char* StatusKey(PlayerStatus status) {
  if (status == PlayerStatus::Logon) return "MsgOnline";
  return status == PlayerStatus::Play ? "MsgIngame" : "MsgOffline";
}

// The window can be used without a lobby, in which case there are no notices to recompute.
void RecomputeNotices() {
  if (Lobby* lobby = Lobby::Current()) lobby->NoticeUIInit();
}

}  // namespace

// The sync is requested before the window shows, but its tab is selected only once the reply has
// been applied, in `DataSet`.
FriendPopup* FriendPopup::DoModal() {
  auto& dialog = Create<FriendPopup>();
  dialog.SetData();
  dialog.Show();
  return &dialog;
}

void FriendPopup::Build(theme::Kit& ui) {
  ui.Dialog(Etc("FriendPopupTitle"), {this, [this] { Close(); }}, [&] {
      ui.TabBar([&] {
        for (const auto& [key, name] :
             {std::pair{"FriendPopupSearchTab", "SearchTab"}, {"FriendPopupRequestsTab", "RequestsTab"}}) {
          // Each pass appends one entry to `m_tabs` and one to `FriendTabText`, so a single index
          // addresses both the toggle and its label.
          ui::Item tab = ui.Tab(Etc(key)).Name(name).Into(m_tabs);
          FriendTabText.push_back({tab->node()->FindBelow<ui::Label>(), tab->node()});
        }
      });
      for (int32_t index = 0; index < Count(m_tabs); ++index) {
        m_tabs[static_cast<size_t>(index)]->onChanged.Add(this, [this, index](bool on) {
          // Turning one tab on turns another off. Reacting only to the one turned on keeps a
          // switch to a single `SelectTab` call.
          if (on) SelectTab(index);
        });
      }
      m_searchRow = ui.Row().Gap(theme::kGap).Holds([&] {
        inputField = ui.TextField(Etc("FriendSearchHint")).Name("FriendSearchField").Grow();
        ui.Button(Etc("FriendSearchButton")).Name("FriendSearch").OnClick(this, &FriendPopup::OnFriendSearch);
      });
      FriendNotFindText = ui.Localized(theme::Colored(theme::kBody, theme::kMutedColor), "FriendSearchDesc");
      FriendPopupText = ui.Localized(theme::kBody, "FriendSearchNobody").Hidden();
      FriendInviteListText = ui.Localized(theme::kBody, "FriendNoRequests").Hidden();
      popupListView = ui.Rows().Name("FriendPopupList").Grow();
      popupListView->gap = {0, theme::kGap / 2};
    }).Size(1300, 900);
  // Length is checked twice: the validator weighs typed characters one at a time, and the change
  // handler weighs the whole text.
  inputField->validator = {this, [this](char32_t character) { return MyValidate(character); }};
  inputField->onChanged.Add(this, &FriendPopup::CopyAndPasteCheck);
}

// These events come from the rows and from friend news. Each subscription here needs its
// counterpart in `OnDisabled`, since the handlers capture this window.
void FriendPopup::OnEnabled() {
  EventAggregator::Subscribe<events::FriendPopupInviteList>(this, [this](const auto&) { ShowIfNoRequests(); });
  EventAggregator::Subscribe<events::FriendPopupUpdateScroll>(this, [this](const auto&) { InitFriendInvite(); });
  EventAggregator::Subscribe<::orvane::events::FriendNews>(this, [this](const auto&) { OnFriendNews(); });
}

void FriendPopup::OnDisabled() {
  EventAggregator::Unsubscribe<events::FriendPopupInviteList>(this);
  EventAggregator::Unsubscribe<events::FriendPopupUpdateScroll>(this);
  EventAggregator::Unsubscribe<::orvane::events::FriendNews>(this);
}

// A request that has come in or been answered meanwhile shows in the list of requests, and a found player's row says
// how the two now stand.
void FriendPopup::OnFriendNews() {
  if (m_saveNumber == kRequestsTab) {
    ShowIfNoRequests();
    InitFriendInvite();
  } else {
    // News about friends does not alter which players a search found, so the row count stands and
    // the list needs no rebuild, unlike the requests above.
    popupListView->Refresh();
  }
}

void FriendPopup::SetData() {
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestFriendSync({this, &FriendPopup::OnFriendSync});
}

void FriendPopup::OnFriendSync(const Response<protocol::SC_FRIEND_SYNC>& response) {
  // Hidden before the result is checked, so a failed sync also takes the loading screen down.
  Loading::Instance().Hide();
  if (!response.ok()) return;
  // `DataSet` is handed over as a callback because the tab choice depends on request counts that
  // are right only after the reply is applied.
  UserData().userFriends.ApplyProtocol(response.reply, {this, &FriendPopup::DataSet});
}

void FriendPopup::DataSet() {
  RecomputeNotices();
  // Resetting to -1 gets past the early return in `SelectTab`, so the contents are rebuilt even if
  // the chosen tab was already selected.
  m_saveNumber = -1;
  // The requests tab comes first only inside the lobby and with a received request waiting. With 0
  // received and 2 sent, the search tab opens.
  SelectTab(Lobby::Current() && HasFriendRequest() ? kRequestsTab : kSearchTab);
}

void FriendPopup::SelectTab(int32_t index) {
  if (index == m_saveNumber) return;
  // Must be set before the calls below: `ShowIfNoRequests` and `InitFriendInvite` both do nothing
  // unless this already names the requests tab.
  m_saveNumber = index;
  for (int32_t tab = 0; tab < Count(FriendTabText); ++tab) {
    const FriendTab& look = FriendTabText[static_cast<size_t>(tab)];
    look.TabText->SetColor(look.TabText->color().WithAlpha(tab == index ? 1 : kUnselectedTabAlpha));
    // Set without notifying, because the toggle's change handler calls `SelectTab` again.
    m_tabs[static_cast<size_t>(tab)]->SetOn(tab == index, ui::Notify::No);
  }
  popupListView->Clear();
  // Hidden for both tabs first; the requests branch shows it again if there is nothing to list.
  FriendInviteListText->SetActive(false);
  if (index == kRequestsTab) {
    m_searchRow->SetActive(false);
    FriendNotFindText->SetActive(false);
    ShowIfNoRequests();
    InitFriendInvite();
  } else {
    m_searchRow->SetActive(true);
    FriendNotFindText->SetActive(true);
    // Drops the earlier results, so returning to the search tab starts with the empty list cleared
    // above.
    UserData().userFriends.SearchReset();
  }
  // The text for a search that found nobody belongs to one reply and must not survive a change of
  // tab.
  ContentActive(false);
}

void FriendPopup::ShowIfNoRequests() const {
  if (m_saveNumber == kRequestsTab) FriendInviteListText->SetActive(RequestCount() == 0);
}

void FriendPopup::InitFriendInvite() {
  // The update event can arrive while the search tab is open, and rebuilding then would replace
  // the found players with requests.
  if (m_saveNumber != kRequestsTab) return;
  // The cell maker is replaced before the refill, because the search uses the same list with rows
  // of the other kind.
  popupListView->getCell = {this, [this](int index) { return CreateRow(index, false); }};
  popupListView->Clear();
  popupListView->SetCount(RequestCount());
  popupListView->Refill();
}

// The index goes unused here, as the row receives it through `SetItem`. What matters is that the
// kind is set on the row first, since `SetItem` chooses its data source by it.
Node* FriendPopup::CreateRow(int /*index*/, bool isSearch) {
  Node* row = popupListView->TakeCell(FindTemplate(FriendInviteData::kPath));
  row->Get<FriendInviteData>()->DataSet(isSearch ? FriendInviteData::DataType::Search
                                                 : FriendInviteData::DataType::Friend);
  return row;
}

void FriendPopup::OnFriendSearch() {
  const std::string text = inputField->text();
  // An empty field sends nothing and leaves the current results in place.
  if (text.empty()) return;
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestSearchPlayer({text}, {this, &FriendPopup::OnSearchPlayer});
}

void FriendPopup::OnSearchPlayer(const Response<protocol::SC_SEARCH_PLAYER>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) {
    // A failed search leaves the typed text and the earlier results as they are, so the player can
    // try again.
    NetworkManager::Instance().DoErrorProcess(response.result, {.message = "Failed Search player"});
    return;
  }
  UserFriends& friends = UserData().userFriends;
  // The reply has to be applied before the list is counted and filled, because rows read
  // `searchPlayerList` by index and not the reply.
  friends.ApplyProtocol(response.reply);
  ContentActive(response.reply.searchCount == 0);
  popupListView->getCell = {this, [this](int index) { return CreateRow(index, true); }};
  popupListView->Clear();
  popupListView->SetCount(Count(friends.searchPlayerList));
  popupListView->Refill();
  inputField->SetText("");
  FriendNotFindText->SetActive(false);
}

// Weighs the text as if the character were added at the end. Only length counts, so the real caret
// position makes no difference. With 32 Latin letters in the field, a further one gives 33 units
// and is refused with 0.
char32_t FriendPopup::MyValidate(char32_t character) const {
  return FitsTheField(inputField->text() + ToUtf8(std::u32string(1, character))) ? character : 0;
}

// A paste is not typed character by character, so it is weighed whole.
void FriendPopup::CopyAndPasteCheck(const std::string& text) {
  // Text that is too long is dropped whole, not cut: a pasted 40-letter name empties the field.
  // The test for empty text keeps that clearing from triggering another one.
  if (!text.empty() && !FitsTheField(text)) inputField->SetText("");
}

void FriendPopup::ContentActive(bool active) const { FriendPopupText->SetActive(active); }

void FriendInviteData::Build(theme::Kit& ui) {
  ui.Root().Name("FriendInviteItem").Height(110);
  ui.Well().Fill().Gap(theme::kGap).Holds([&] {
    IconImage = ui.Icon(80).Name("InviteProfile").OnClick(this, &FriendInviteData::OnClickProfile);
    ui.Column().Gap(4).Grow().Holds([&] {
      NickNameText = ui.Label(theme::Left(theme::kStrong)).Literal().OneLine();
      ScoreText = ui.Label(theme::Left(theme::kSmall)).OneLine();
    });
    StatusText = ui.Label(theme::Right(theme::kStrong)).OneLine().Width(170);
    InviteText = ui.Label(theme::Right(theme::kSmall)).OneLine().Width(260).Hidden();
    CheckButtonActive =
        ui.SmallButton("✅", theme::kGain).Name("InviteCheck").OnClick(this, &FriendInviteData::OnClick);
    CancelButtonActive =
        ui.SmallButton("❌", theme::kQuiet).Name("InviteCancel").OnClick(this, &FriendInviteData::OnCancel);
  });
}

void FriendInviteData::SetItem(int index) {
  if (m_type == DataType::Search) {
    SetSearchRow(index);
  } else {
    SetRequestRow(index);
  }
}

void FriendInviteData::SetSearchRow(int index) {
  const UserFriends& friends = UserData().userFriends;
  // An index past the results leaves the row untouched.
  if (!HasIndex(friends.searchPlayerList, index)) return;
  const SearchPlayerData& found = friends.searchPlayerList[static_cast<size_t>(index)];
  m_playerCode = found.playerCode;
  node()->name = "Found" + std::to_string(found.playerCode);
  NickNameText->SetText(found.nickName);
  IconImage->SetSprite(GetProfileIconSprite(found.titleIcon));
  ScoreText->SetText(Etc("MainMenuRankPoint", found.score));
  SetStatus(found.status);
  // A found player has no request to decline from this row. Hidden explicitly, because a row may
  // have served as something else before.
  CancelButtonActive->SetActive(false);
  // The player's own account can turn up in the results. It gets neither a button nor a note, so
  // no request can be sent to oneself.
  if (found.playerCode == MyAccount().playerCode) {
    CheckButtonActive->SetActive(false);
    InviteText->node()->SetActive(false);
    return;
  }
  const std::optional<FriendAllData> relation = friends.FindFriendAllData(found.playerCode);
  // Stays null when none of the three relations holds. The button and the note are then exact
  // opposites: a player already asked shows `FriendMsgMade` and no button, a stranger shows the
  // button and no note.
  const char* known = nullptr;
  if (relation && relation->friendType == Relation::InviteSender) known = "FriendMsgMade";
  if (relation && relation->friendType == Relation::InviteReceiver) known = "FriendMsgReceive";
  if (relation && relation->friendType == Relation::AddFriend) known = "FriendMsgAlready";
  CheckButtonActive->SetActive(!known);
  InviteText->node()->SetActive(known != nullptr);
  if (known) InviteText->SetText(Etc(known));
}

// Received requests first, then those sent.
void FriendInviteData::SetRequestRow(int index) {
  UserFriends& friends = UserData().userFriends;
  // The received count is the border between the groups. With 2 received and 3 sent, row 1 is
  // received entry 1, and row 3 is sent entry 3 - 2 = 1.
  const int32_t received = friends.FriendCount(Relation::InviteReceiver);
  const bool isReceived = index < received;
  const FriendSocialDataPtr request = isReceived
                                          ? friends.FindFriendSocialList(Relation::InviteReceiver, index)
                                          : friends.FindFriendSocialList(Relation::InviteSender, index - received);
  if (!request) return;
  m_playerCode = request->playerCode;
  node()->name = "Request" + std::to_string(request->playerCode);
  NickNameText->SetText(request->nickName);
  IconImage->SetSprite(GetProfileIconSprite(request->leaderID));
  ScoreText->SetText(Etc("MainMenuRankPoint", request->score));
  SetStatus(request->connect);
  InviteText->node()->SetActive(false);
  // Only a received request can be accepted, while both kinds can be cancelled: declined if
  // received, withdrawn if sent.
  CheckButtonActive->SetActive(isReceived);
  CancelButtonActive->SetActive(true);
}

void FriendInviteData::SetStatus(PlayerStatus status) {
  StatusText->SetText(Etc(StatusKey(status)));
  StatusText->SetColor(StatusColor(status));
}

// The same button accepts a request in the requests tab and sends one in the search tab. Both
// replies have the same type and share `OnFriendAccept`.
void FriendInviteData::OnClick() {
  Loading::Instance().Show(LoadingType::Data);
  if (m_type == DataType::Friend) {
    GameServer().RequestFriendAccept({m_playerCode}, {this, &FriendInviteData::OnFriendAccept});
  } else {
    GameServer().RequestFriendRequest({m_playerCode}, {this, &FriendInviteData::OnFriendAccept});
  }
}

void FriendInviteData::OnFriendAccept(const Response<protocol::SC_FRIEND_REQUEST>& response) {
  Loading::Instance().Hide();
  if (!response.ok() || !CheckButtonActive) return;
  // Hidden at once, before the sync that follows, so the same request cannot be pressed again.
  CheckButtonActive->SetActive(false);
  if (m_type == DataType::Search) {
    InviteText->node()->SetActive(true);
    // Asking a player can make the two friends straight away, so the note follows the relation in
    // the reply and not the button pressed.
    InviteText->SetText(Etc(response.reply.friendType == Relation::AddFriend ? "FriendMsgAlready" : "FriendMsgMade"));
  }
  Loading::Instance().Show(LoadingType::Data);
  // The reply alone does not update the shared friend data here; a full sync follows, with its own
  // loading screen.
  GameServer().RequestFriendSync({this, &FriendInviteData::OnFriendSync});
}

void FriendInviteData::OnFriendSync(const Response<protocol::SC_FRIEND_SYNC>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  UserData().userFriends.ApplyProtocol(response.reply, {this, [this] {
                                                          // Only rows of the requests tab ask for a rebuilt
                                                          // list. A search row keeps its place among the
                                                          // results and has its note already.
                                                          if (m_type == DataType::Friend && active()) {
                                                            EventAggregator::Publish(events::FriendPopupUpdateScroll{});
                                                            EventAggregator::Publish(events::FriendSyncScrollRefresh{});
                                                          }
                                                          RecomputeNotices();
                                                          // Published after the data is applied, since the
                                                          // window answers by counting the requests again.
                                                          EventAggregator::Publish(events::FriendPopupInviteList{});
                                                        }});
}

void FriendInviteData::OnClickProfile() const { ProfileUI::DoModal(m_playerCode); }

// Declining a received request and withdrawing a sent one are the same call; the player code alone
// tells the server which is meant.
void FriendInviteData::OnCancel() {
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestFriendReject({m_playerCode}, {this, &FriendInviteData::OnFriendReject});
}

void FriendInviteData::OnFriendReject(const Response<protocol::SC_FRIEND_REQUEST>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  // The entry is removed locally, without another sync. The code comes from the reply, so it does
  // not depend on which player the row holds by now. Removal must come before the events, whose
  // handlers recount the requests.
  UserData().userFriends.RemoveFriendAllData(response.reply.playerCode);
  if (m_type == DataType::Friend && active()) {
    EventAggregator::Publish(events::FriendPopupUpdateScroll{});
    EventAggregator::Publish(events::FriendSyncScrollRefresh{});
  }
  EventAggregator::Publish(events::FriendPopupInviteList{});
}

}  // namespace orvane::lobby
