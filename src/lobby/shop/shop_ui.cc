/*
 * Runs the shop page and the popup that offers a refresh of the daily offers. Build lays out
 * titled blocks with empty grids, and choosing a tab goes through ShopDataSet to UpdateData, which
 * fills the grids of that tab from the tables and the account's data. Cards are pooled: an update
 * hides a list's cards, takes them again in order and makes more only when they run out. The daily
 * block also has a countdown that requests new event data, and a refresh paid with gems or an
 * advert, whose reply updates the account before the cards.
 */
#include "lobby/shop/shop_ui.h"

#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/main_controller.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/network_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "client/widgets/ui_timer.h"
#include "core/lists.h"
#include "engine/platform/device.h"
#include "lobby/shell/lobby.h"
#include "lobby/shell/status_bar_tab_ui.h"
#include "lobby/shell/top_bar.h"
#include "lobby/shop/shop_box_data.h"
#include "lobby/shop/shop_common.h"
#include "lobby/shop/shop_entries.h"
#include "lobby/shop/shop_skin_entries.h"
#include "lobby/shop/shop_special_data.h"
#include "tables/data_table.h"
#include "tables/lobby/shop_item_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/character_skin_table.h"

namespace orvane::lobby {
namespace {

using tables::ShopItemTable;
using EventType = ShopItemTable::EventType;

/// Below the top bar and the tabs of the status bar.
constexpr float kTopInset = TopBar::kHeight + 110;
// Seconds during which another request for an advert is ignored; the advert's result ends the wait
// early.
constexpr float kAdvertGuardSeconds = 1;
constexpr Color kRefreshColor = theme::kTextColor;
constexpr Color kGrayColor = theme::kMutedColor;
constexpr Color kRefreshBoxColor{0, 1, 0, 1};

/// The n-th entry of a list, made from its template under the holder when the list is shorter; shown.
template <class T>
T& EntryAt(std::vector<Ref<T>>& list, size_t index, std::string_view path, const Ref<Node>& holder) {
  // Callers count the index up from 0 without gaps, so a missing entry belongs at the end of the
  // list and emplace_back puts it at that index. With two entries, indices 0 and 1 are reused and
  // index 2 makes the third.
  if (index < list.size()) {
    list[index]->SetActive(true);
    return *list[index];
  }
  T* entry = Instantiate<T>(path, holder);
  list.emplace_back(entry);
  entry->SetActive(true);
  return *entry;
}

// Marks the whole pool as unused before a list is filled again. Entries left over from a longer
// list simply stay hidden.
template <class T>
void HideAll(const std::vector<Ref<T>>& list) {
  for (const Ref<T>& entry : list) entry->SetActive(false);
}

// Asked after a list has been filled, to decide whether its block is worth showing; an empty list
// gives false.
template <class T>
bool AnyShown(const std::vector<Ref<T>>& list) {
  return std::ranges::any_of(list, [](const Ref<T>& entry) { return entry->activeSelf(); });
}

/// Puts the shown entries in the order of their `sortNumber`, ties in list order.
void SortEntries(std::vector<Ref<ShopSpecialData>> list) {
  // The list came by value, so this sorts a copy and the page's own list keeps its order, which
  // EntryAt relies on for its indices.
  StableSort(
      list, [](const Ref<ShopSpecialData>& a, const Ref<ShopSpecialData>& b) { return a->sortNumber < b->sortNumber; });
  int index = 0;
  // Hidden entries are passed over without using up an index. Shown entries with sort numbers 3
  // and 1 and a hidden one with 2 give index 0 to the 1 and index 1 to the 3.
  for (const Ref<ShopSpecialData>& entry : list) {
    if (entry->activeSelf()) entry->node()->SetSiblingIndex(index++);
  }
}

// Null for a type that has no special card. UpdateSpecialSeason, which hands the result straight
// to Instantiate, asks just for Season and Link.
const char* SpecialPath(EventType type) {
  switch (type) {
    case EventType::Season:
    case EventType::Buff:
    case EventType::DungeonPass:
    case EventType::Link: return ShopSpecialData::kSeasonPath;
    case EventType::Bundle: return ShopSpecialData::kBundlePath;
    case EventType::BannerHalf: return ShopSpecialData::kBannerHalfPath;
    case EventType::Daily: return ShopSpecialData::kDailyPath;
    default: return nullptr;
  }
}

/// Of a card of the season's, the week's or the month's offers: its picture, three lines, the countdown and the price
/// button within its padding.
constexpr float kOfferHeight = 530;

/// A titled block of the page, whose entries go into a grid.
Ref<Node> AddSection(theme::Kit& ui, const char* titleKey, Vec2 cell, int columns, Ref<Node>& grid) {
  // The block is returned and its grid handed out through `grid`, because the two are used apart:
  // cards are created under the grid, while hiding the block takes the heading away with them.
  Ref<Node> section = ui.Column().Gap(theme::kGap).Holds([&] {
    ui.Localized(theme::Left(theme::kHeading), titleKey);
    // Under its heading, so that every section's cards begin at one edge of the page.
    grid = ui.Grid(cell)
               .Columns(columns)
               .Gap(theme::kGap)
               .AlignSelf(ui::Align::Start)
               .Name(std::string(titleKey) + "Cards");
  });
  return section;
}

}  // namespace

void ShopUi::OnCreated() {
  // The table has one row per daily refresh, so its row count is the maximum that DailyRefreshText
  // shows and counts down from.
  m_dailyRefreshMaxCount = static_cast<int32_t>(Tables().shopItemTable().records_ShopDailyRenew.size());
}

void ShopUi::Build(theme::Kit& ui) {
  ui.Root().Name("ShopPage").Fill();
  // The special and the resource offers share one scroller, and switching between them shows and
  // hides blocks inside it. The skins have a scroller of their own in the same area, so only one
  // of the two may be shown at a time.
  ShopItemList = ui.Scroller([&] {
                     BuildSpecial(ui);
                     BuildResource(ui);
                   })
                     .Name("ShopItemList")
                     .Fill({theme::kMargin, kTopInset, theme::kMargin, 0});
  ShopSkinList = ui.Scroller([&] { BuildSkin(ui); })
                     .Name("ShopSkinList")
                     .Fill({theme::kMargin, kTopInset, theme::kMargin, 0})
                     .Hidden();
}

void ShopUi::BuildSpecial(theme::Kit& ui) {
  SeasonParent = AddSection(ui, "ShopSectionSeason", {ShopSpecialData::kWideWidth, kOfferHeight}, 3, m_seasonHolder);
  BannerHalfParent =
      AddSection(ui, "ShopSectionBanner", {ShopSpecialData::kHalfWidth, kOfferHeight}, 4, BannerHalfMiddleParent);
  // The block is itself a UITimer, and its heading row sets DailyParent->TimerText. DailyParent
  // must therefore be assigned before the children are built, which is why they are added through
  // Within afterwards and not through Holds.
  DailyParent = ui.Column().Gap(theme::kGap).With<UITimer>();
  ui.Within(*DailyParent->node(), [&] {
    ui.Row().Gap(theme::kGap).Holds([&] {
      ui.Localized(theme::Left(theme::kHeading), "ShopSectionDaily");
      ui.Emoji("⏱️", 34);
      DailyParent->TimerText = ui.Label(theme::Left(theme::kStrong)).OneLine();
      ui.Spacer();
      ui::Item refresh = ui.Button(theme::kQuiet.box,
                                   [&] {
                                     dailyRefreshButton.refreshIcon = ui.Label(theme::kQuiet.text, "🔄");
                                     ui.Localized(theme::kQuiet.text, "ShopDailyRefresh");
                                     dailyRefreshButton.refreshText = ui.Label(theme::kQuiet.text).OneLine();
                                   })
                             .Name("DailyRefresh")
                             .Height(70)
                             .Gap(10)
                             .Padding(24, 0);
      refresh.OnClick(this, &ShopUi::OnClickDailyRefreshButton);
      // The image on the button's own node, kept so that DailyRefreshText can tint the whole
      // button along with its icon and text.
      dailyRefreshButton.refreshbox = refresh->node()->Get<ui::Image>();
    });
    m_dailyHolder =
        ui.Grid({ShopSpecialData::kDailyWidth, 420}).Columns(6).Gap(theme::kGap).AlignSelf(ui::Align::Start);
  });
  EventParent = ui.Column().Gap(theme::kGap).Holds([&] {
    ui.Row().Gap(theme::kGap).Holds([&] {
      ui.Localized(theme::Left(theme::kHeading), "ShopSectionChests");
      ui.Spacer();
      m_probabilityButton = ui.SmallButton(Etc("ShopProbabilityButton"))
                                .Name("ItemProbability")
                                .OnClick(this, &ShopUi::OnClickItemProbabilityURL);
    });
    m_eventHolder = ui.Grid({330, 470}).Columns(5).Gap(theme::kGap).AlignSelf(ui::Align::Start);
  });
}

void ShopUi::BuildResource(theme::Kit& ui) {
  // Monthly buff packs use the season card, so their grid takes the same cell size as the season
  // block.
  MonthParent = AddSection(ui, "ShopSectionMonthly", {ShopSpecialData::kWideWidth, kOfferHeight}, 3, m_monthHolder);
  ResorucesGemParent = AddSection(ui, "ShopSectionGems", {330, 440}, 5, m_gemHolder);
  ResorucesGoldParent = AddSection(ui, "ShopSectionGold", {330, 440}, 5, m_goldHolder);
}

void ShopUi::BuildSkin(theme::Kit& ui) {
  SkinShopBannerParent =
      AddSection(ui, "ShopSectionSkinBanner", {ShopSkinBannerData::kWidth, 300}, 3, m_skinBannerHolder);
  SkinShopItemParent = AddSection(ui, "ShopSectionSkins", {290, 360}, 6, m_skinHolder);
}

bool ShopUi::OnSelectTab(int32_t index) {
  // The index is cast as it is, so the order of the tabs must match the values of TabType.
  ShopDataSet(static_cast<TabType>(index));
  return true;
}

void ShopUi::ShopDataSet(TabType tab) {
  // Choosing the open tab again does nothing: no refill and no jump to the start. Code that needs
  // a refill on the same tab calls UpdateData itself, as OnEventInfo does.
  if (tab == m_currentTab) return;
  m_currentTab = tab;
  // The skin tab needs no switch of blocks, since UpdateData hides the scroller that holds them.
  // Leaving it for either of the other tabs sets the blocks anew.
  if (tab == TabType::Special) {
    UpdateSpecialParentsActive(true);
    UserData().userEvent.TimeKeySave();
    if (Lobby* lobby = Lobby::Current()) lobby->NoticeUIInit();
  } else if (tab == TabType::Resource) {
    UpdateSpecialParentsActive(false);
  }
  UpdateData();
}

// Shows one tab's blocks and hides the other's, whether they have entries or not. It has to run
// before UpdateData, whose methods then hide the blocks that turn out empty; run afterwards, it
// would bring back bare headings.
void ShopUi::UpdateSpecialParentsActive(bool isSpecial) {
  for (const Ref<Node>& holder : {SeasonParent, Ref<Node>(DailyParent->node()), EventParent, BannerHalfParent}) {
    holder->SetActive(isSpecial);
  }
  for (const Ref<Node>& holder : {ResorucesGemParent, ResorucesGoldParent, MonthParent}) holder->SetActive(!isSpecial);
}

// Refills the current tab from the data at hand without asking the server. The list goes back to
// its start each time.
void ShopUi::UpdateData() {
  const bool skin = m_currentTab == TabType::Skin;
  ShopItemList->SetActive(!skin);
  ShopSkinList->SetActive(skin);
  (skin ? ShopSkinList : ShopItemList)->ScrollToStart();
  switch (m_currentTab) {
    case TabType::Special:
      UpdateSpecialSeason();
      UpdateSpecialDaily();
      UpdateSpecialEvent();
      UpdateSpecialBannerHalf();
      return;
    case TabType::Skin:
      UpdateSkinBannerData();
      UpdateSkinData();
      return;
    case TabType::Resource:
      UpdateResourceMonthly();
      UpdateResourceGem();
      UpdateResourceGold();
      return;
    case TabType::None: return;
  }
}

void ShopUi::UpdateSpecialSeason() {
  HideAll(_specialSeasonDatas);
  UserEvent& events = UserData().userEvent;
  // Seasons and links share one pool and one grid, so an entry cannot be found by index alone. If
  // the last pass showed two seasons and a link and this one needs a season and two links, one of
  // each is reused, one link is made and one season stays hidden.
  for (const EventType type : {EventType::Season, EventType::Link}) {
    const int32_t count = events.ShopEventCount(type);
    for (int32_t number = 0; number < count; ++number) {
      // An entry of the same kind that is not in use is taken again; others keep their look.
      const auto reusable = std::ranges::find_if(_specialSeasonDatas, [&](const Ref<ShopSpecialData>& entry) {
        // An entry taken earlier in this pass is already active, so it cannot be picked twice.
        return !entry->activeSelf() && entry->eventType() == type;
      });
      ShopSpecialData* entry = reusable != _specialSeasonDatas.end() ? reusable->Get() : nullptr;
      if (!entry) {
        entry = Instantiate<ShopSpecialData>(SpecialPath(type), m_seasonHolder);
        _specialSeasonDatas.emplace_back(entry);
      }
      // Activated before the next search, because being active is what marks the entry as taken.
      entry->SetActive(true);
      entry->SetItem(type, number, nullptr);
    }
  }
  SortEntries(_specialSeasonDatas);
  SeasonParent->SetActive(AnyShown(_specialSeasonDatas));
}

void ShopUi::UpdateSpecialDaily() {
  // Refreshed along with the cards, so the number of refreshes left is right whenever the offers
  // are drawn.
  DailyRefreshText();
  // Until the server has named the next reset there is nothing to count down to.
  if (DailyParent->activeAndEnabled() && UserData().userEvent.DailyResetTime != 0) {
    DailyParent->InitData(UserData().userEvent.DailyResetTime, {this, &ShopUi::ShopDataReset});
  }
  HideAll(_specialDailyDatas);
  const int32_t count = UserData().userEvent.ShopEventCount(EventType::Daily);
  for (int32_t number = 0; number < count; ++number) {
    EntryAt(_specialDailyDatas, static_cast<size_t>(number), ShopSpecialData::kDailyPath, m_dailyHolder)
        .SetItem(EventType::Daily, number, nullptr);
  }
  // With no offers the whole block goes, including the countdown and the refresh button.
  DailyParent->SetActive(AnyShown(_specialDailyDatas));
}

void ShopUi::UpdateSpecialEvent() {
  HideAll(_specialEventDatas);
  size_t index = 0;
  for (const tables::ShopList& row : Tables().shopItemTable().records_ShopList) {
    // The index grows only for rows that pass, so skipped rows leave no gaps in the pool.
    if (row.EventType != EventType::Gacha) continue;
    EntryAt(_specialEventDatas, index++, ShopBoxData::kPath, m_eventHolder).SetItem(row);
  }
  // Without a link in the texts the button would lead nowhere, so it is hidden.
  m_probabilityButton->SetActive(!Etc("ItemProbability").empty());
}

void ShopUi::UpdateSpecialBannerHalf() {
  HideAll(_specialBannerHalfDatas);
  const int32_t count = UserData().userEvent.ShopEventCount(EventType::BannerHalf);
  for (int32_t number = 0; number < count; ++number) {
    EntryAt(_specialBannerHalfDatas, static_cast<size_t>(number), ShopSpecialData::kBannerHalfPath,
            BannerHalfMiddleParent)
        .SetItem(EventType::BannerHalf, number, nullptr);
  }
  SortEntries(_specialBannerHalfDatas);
  BannerHalfParent->SetActive(AnyShown(_specialBannerHalfDatas));
}

void ShopUi::UpdateSkinBannerData() {
  HideAll(_skinBannerDatas);
  const ShopItemTable& shop = Tables().shopItemTable();
  size_t index = 0;
  for (const tables::ShopSkinBannerList& banner : shop.records_ShopSkinBannerList) {
    // A banner has to pass every check: it is enabled, its skin exists and belongs to a character
    // that can be viewed, the collection does not hold the skin yet, and a shop row sells it.
    if (!banner.skinEnable) continue;
    const tables::CharacterSkin* skin = Tables().characterSkinTable().FindCharacterSkin(banner.skinID);
    if (!skin || !Tables().characterInfoTable().FindPlayerCharacterView(skin->characterid)) continue;
    if (MyCollection().FindCharacterSkinCheck(skin->characterid, banner.skinID)) continue;
    const tables::ShopList* row = shop.FindItemBuyItemID(banner.skinID);
    if (!row) continue;
    // Only a banner flagged as an event banner also needs its shop entry among the account's event
    // offers; others show without one.
    if (banner.eventSkinBannerEnable && !UserData().userEvent.FindEventShop(row->shopId)) continue;
    EntryAt(_skinBannerDatas, index++, ShopSkinBannerData::kPath, m_skinBannerHolder).SetData(banner.skinID);
  }
  SkinShopBannerParent->SetActive(AnyShown(_skinBannerDatas));
}

void ShopUi::UpdateSkinData() {
  HideAll(_skinDatas);
  size_t index = 0;
  for (const tables::CharacterSkin* skin : UserData().userEvent.GetShopCharacterSkins()) {
    EntryAt(_skinDatas, index++, ShopSkinData::kPath, m_skinHolder).SetItem(skin);
  }
}

void ShopUi::UpdateResourceMonthly() {
  HideAll(_resourceMonthlyDatas);
  size_t index = 0;
  for (const tables::ShopList& row : Tables().shopItemTable().records_ShopList) {
    // These packs come straight from the table and not from the account's event offers, so the row
    // itself is passed and the number stays 0.
    if (row.EventType != EventType::Buff || row.Sell != 1) continue;
    EntryAt(_resourceMonthlyDatas, index++, ShopSpecialData::kSeasonPath, m_monthHolder)
        .SetItem(EventType::Buff, 0, &row);
  }
  SortEntries(_resourceMonthlyDatas);
  MonthParent->SetActive(AnyShown(_resourceMonthlyDatas));
}

void ShopUi::UpdateResourceGem() {
  HideAll(_resourceGemDatas);
  const bool linked = UserData().UserWallet.IsLinked;
  size_t index = 0;
  for (const tables::ShopList* row : Tables().shopItemTable().FindShopSortItem(EventType::Gem)) {
    // Packs paid for in DIA are left out for a wallet that is not linked. The index does not
    // advance for them, so the remaining packs close up.
    if (!linked && row->payType == ShopItemTable::PayType::DIA) continue;
    EntryAt(_resourceGemDatas, index++, ShopResourceData::kPath, m_gemHolder).SetItem(*row);
  }
}

void ShopUi::UpdateResourceGold() {
  HideAll(_resourceGoldDatas);
  size_t index = 0;
  for (const tables::ShopList* row : Tables().shopItemTable().FindShopSortItem(EventType::Gold)) {
    EntryAt(_resourceGoldDatas, index++, ShopResourceData::kPath, m_goldHolder).SetItem(*row);
  }
}

void ShopUi::ShopDataReset() {
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestEventInfo({this, &ShopUi::OnEventInfo});
}

void ShopUi::OnEventInfo(const Response<protocol::SC_EVENT_INFO>& response) {
  // Hidden before the result is looked at, so that a failed reply does not leave the loading
  // screen up. The old offers then stay as they are.
  Loading::Instance().Hide();
  if (!response.ok()) return;
  // The account's data is updated even if the page has been closed meanwhile; only the redrawing
  // depends on the page being active.
  UserData().ApplyProtocol(response.reply);
  if (!active()) return;
  // Shows the daily block again if it was hidden as empty; otherwise UpdateSpecialDaily would skip
  // the new countdown.
  UpdateSpecialParentsActive(true);
  UpdateData();
}

void ShopUi::DailyRefreshText() {
  // The count stands for the refresh that comes next, starting at 1. With five rows, a count of 1
  // gives |1 - 6| = 5 and shows 5/5, and a count of 6 gives 0, which turns the button grey.
  const int32_t left = std::abs(UserData().userEvent.dailyRefreshCount - (m_dailyRefreshMaxCount + 1));
  const Color color = left > 0 ? kRefreshColor : kGrayColor;
  dailyRefreshButton.refreshText->SetColor(color);
  dailyRefreshButton.refreshIcon->SetColor(color);
  if (dailyRefreshButton.refreshbox) dailyRefreshButton.refreshbox->SetColor(left > 0 ? kRefreshBoxColor : kGrayColor);
  dailyRefreshButton.refreshText->SetText(Format("{0}/{1}", left, m_dailyRefreshMaxCount));
}

void ShopUi::OnClickDailyRefreshButton() {
  const int32_t next = UserData().userEvent.dailyRefreshCount;
  // Kept in a member because the price is needed later, when the player confirms and
  // DailyRefreshGem runs. No row for this count means that no refresh is left.
  m_shopDailyRenew = Tables().shopItemTable().FindShopDailyRenewData(next);
  if (!m_shopDailyRenew) {
    MessageDialog::DoModal(Etc("PopupDailyshopRenewFail"), "");
    return;
  }
  // Only a row that allows adverts opens the popup with both ways to pay; any other asks for a
  // plain confirmation of the gem price.
  if (m_shopDailyRenew->adEnable) {
    ShopRefreshPopup::DoModal({this, &ShopUi::DailyRefreshGem}, {this, &ShopUi::DailyRefreshAds}, next,
                              ShopRefreshPopup::PopupType::Daily);
    return;
  }
  MessageDialog::DoModal(Etc("PopupDailyshopRenew", m_shopDailyRenew->costValue), "", BtnType::OkCancel,
                         {this, &ShopUi::DailyRefreshGem});
}

void ShopUi::DailyRefreshGem() {
  if (!m_shopDailyRenew) return;
  // Having exactly the price is enough: with a cost of 50, 50 gems send the request and 49 lead to
  // the offer to buy more.
  if (UserData().moneyData.gems >= m_shopDailyRenew->costValue) return OnShopRefreshDataSend(false);
  OfferShop("PopupShortageGem");
}

void ShopUi::DailyRefreshAds() {
  // The timer has no action of its own; it merely has to be running to turn away a quick second
  // tap.
  if (_waitUnblock.running()) return;
  MobileAdsManager& adverts = MobileAdsManager::Instance();
  if (!adverts.IsReady()) {
    MessageDialog::DoModal(Etc("popupDailyAdValueEndText"), "");
    return;
  }
  _waitUnblock = CallAfter(kAdvertGuardSeconds, nullptr);
  // The back key is switched off while the advert shows, and HandleShowResult switches it on again
  // for every result. An early return added between here and Show would leave it off.
  MainController::Instance().BackSpaceCheck(false);
  adverts.Show(Callback<void(MobileAdsManager::ShowResult)>(this, &ShopUi::HandleShowResult).Pinned());
}

void ShopUi::HandleShowResult(MobileAdsManager::ShowResult result) {
  _waitUnblock.Stop();
  MainController::Instance().BackSpaceCheck(true);
  // Any result other than Finished earns no refresh, and nothing is sent.
  if (result == MobileAdsManager::ShowResult::Finished) OnShopRefreshDataSend(true);
}

// Both ways to pay meet here. The choice and the retry counter are set once per request by the
// player, so that the repeated sends keep them.
void ShopUi::OnShopRefreshDataSend(bool ads) {
  m_refreshAdPlay = ads;
  m_refreshRetries = 0;
  SendShopRefresh();
}

void ShopUi::SendShopRefresh() {
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestShopRefresh({.adPlay = m_refreshAdPlay}, {this, &ShopUi::OnRequestShopRefresh});
}

void ShopUi::OnRequestShopRefresh(const Response<protocol::SC_SHOP_REFRESH_RANDOM>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) {
    // A try again pays the same way: one that was to cost gems never becomes one that an advert paid for.
    if (m_refreshRetries >= kRefreshRetries || !active()) return;
    ++m_refreshRetries;
    // Goes back to SendShopRefresh and not to OnShopRefreshDataSend, which would reset the counter
    // and let the retries go on without end.
    CallAfter(kRefreshRetrySeconds, {this, &ShopUi::SendShopRefresh});
    return;
  }
  const protocol::SC_SHOP_REFRESH_RANDOM& reply = response.reply;
  // The balances and the new offers are stored before the check for an active page, so the account
  // and the lobby are up to date even if the player has left the shop.
  UserData().moneyData.ApplyData(reply.coin, reply.cash);
  if (Lobby* lobby = Lobby::Current()) lobby->RefreshViewModel();
  UserData().userEvent.ApplyProtocol(reply);
  if (!active()) return;
  DailyRefreshText();
  UpdateSpecialDaily();
}

void ShopUi::OnClickItemProbabilityURL() {
  const std::string link = Etc("ItemProbability");
  if (!link.empty()) OpenLink(link);
}

ShopRefreshPopup* ShopRefreshPopup::DoModal(Action refreshGem, Action refreshAds, int32_t count, PopupType type) {
  auto& dialog = Create<ShopRefreshPopup>();
  dialog.SetData(std::move(refreshGem), std::move(refreshAds), count, type);
  dialog.Show();
  return &dialog;
}

// The gem button carries a price label, which is kept in gemText and filled in by SetData, so
// Build has to run first.
void ShopRefreshPopup::Build(theme::Kit& ui) {
  ui.Dialog(Etc("ShopRefreshPopupTitle"), {this, [this] { Close(); }}, [&] {
      ui.Localized(theme::Colored(theme::kBody, theme::kMutedColor), "ShopRefreshPopupDesc");
      ui.Buttons([&] {
        ui.Button(Etc("ShopRefreshWithAdvert"), theme::kQuiet)
            .Name("RefreshAds")
            .OnClick(this, &ShopRefreshPopup::OnClickAds);
        ui::Item gems = ui.PriceButton(SpriteOf("Reward", "icon_gem"), theme::kAction).Name("RefreshGem");
        gems.Into(gemText).OnClick(this, &ShopRefreshPopup::OnClickRefresh);
      });
    }).Width(900);
}

// What `count` means depends on the type: for Gamble it is the gem price itself, for Daily it is
// the number of the refresh, whose price is looked up in the table. The price label is left alone
// if that row is missing or allows no advert.
void ShopRefreshPopup::SetData(Action refreshGem, Action refreshAds, int32_t count, PopupType type) {
  m_refreshGem = std::move(refreshGem);
  m_refreshAds = std::move(refreshAds);
  if (type == PopupType::Gamble) return gemText->Set(count);
  if (type != PopupType::Daily) return;
  const tables::ShopDailyRenew* renew = Tables().shopItemTable().FindShopDailyRenewData(count);
  if (renew && renew->adEnable) gemText->Set(renew->costValue);
}

void ShopRefreshPopup::OnClickRefresh() {
  // The action is moved out before Close, so that running it does not depend on the dialog's
  // members any more. Closing first also keeps this popup out of the way of a dialog the action
  // may open, such as the offer to buy gems.
  Action action = std::move(m_refreshGem);
  Close();
  if (action) action();
}

void ShopRefreshPopup::OnClickAds() {
  // The same order as for gems: the action may open a message when no advert is ready, and by then
  // this popup is closed.
  Action action = std::move(m_refreshAds);
  Close();
  if (action) action();
}

}  // namespace orvane::lobby
