/*
 * Shows the event notices of the account, either as a row of tabs or as a single page that can be
 * silenced for the day. SetData picks the list and ShowPage builds the picture and the text of one
 * notice; m_eventInfoNoticeData then names the notice that the buy button and the checkbox act on.
 * A tap on the picture leads to the shop, the skin room or a web page, and the dialog closes only
 * if the player has really been taken elsewhere in the game. Disabling the dialog releases the
 * pictures and runs the caller's end action.
 */
#include "lobby/journal/event_notice_dialog.h"

#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/assets/bundle_loaders.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/network_manager.h"
#include "client/theme/texts.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "lobby/shell/lobby.h"
#include "lobby/shell/lobby_ui.h"
#include "lobby/shell/status_bar_tab_ui.h"
#include "lobby/skinroom/skin_room_entry.h"
#include "tables/data_table.h"
#include "tables/lobby/item_info_table.h"
#include "tables/lobby/shop_item_table.h"
#include "tables/match/character_skin_table.h"

namespace orvane::lobby {
namespace {

using EventType = tables::ShopItemTable::EventType;

constexpr float kPageWidth = 1100;
// Divides the show time: 0.3 / 0.9 makes the checkbox appear after about 0.33 seconds.
constexpr float kToggleDelayFactor = 0.9f;
constexpr float kShowSeconds = 0.3f;
constexpr float kCloseDelaySeconds = 0.2f;
constexpr int32_t kSpecialTab = 0;
constexpr int32_t kResourceTab = 2;

// Removes just the two tags, in exactly this spelling, and keeps the text between them:
// "a<script>b</script>" becomes "ab". The search resumes at the same index because the erase has
// moved the rest of the text there.
std::string WithoutScripts(std::string text) {
  for (const std::string_view tag : {"<script>", "</script>"}) {
    for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at)) text.erase(at, tag.size());
  }
  return text;
}

// Only while there is a lobby with its menu.
bool OpenShopTab(int32_t tab) {
  Lobby* lobby = Lobby::Current();
  // False tells the caller that nothing was opened, so the notice stays on screen.
  if (!lobby) return false;
  LobbyUi& menu = lobby->lobbyUi();
  menu.ChangePage(LobbyTapMenu::Shop);
  menu.StatusBarTabs->OnSelectTab(tab);
  return true;
}

}  // namespace

// Joins the price with the name of the item it is paid in. If that item isn't in the table, the
// price stands alone.
std::string NoticePurchaseTitle(const tables::ShopList& row) {
  const tables::ItemList* payment = Tables().iteminfoTable().FindItem(row.payItem);
  const std::string price = Etc(row.priceAlias);
  return Etc("ShopPurchaseUi", payment ? price + " " + Etc(payment->titleTextId) : price);
}

void EventNoticeButton::Build(theme::Kit& ui) {
  ui.Root().Name("EventNoticeButton");
  m_button = ui.Button(theme::kQuiet.box,
                       [&] {
                         ButtonGlowObj =
                             ui.Stack().Fill().Background(theme::Glowing(theme::Solid(kWhite.WithAlpha(0)))).Hidden();
                         ButtonText = ui.Label(theme::kStrong).OneLine().MaxWidth(320);
                       })
                 .Name("NoticeTab")
                 .Height(70)
                 .Padding(20, 0);
  m_button->onClick.Add(this, [this] { ButtonClick(); });
}

// The number is the notice's index in the dialog's list; ButtonClick hands it back to TabClick, so
// it must match that order.
void EventNoticeButton::SetData(EventNoticeDialog& dialog, const std::string& title, int number) {
  m_dialog = &dialog;
  m_noticeNumber = number;
  ButtonText->SetText(title);
}

void EventNoticeButton::Select(bool selected) {
  ButtonGlowObj->SetActive(selected);
  ButtonText->SetColor(selected ? theme::kActionColor : theme::kMutedColor);
}

void EventNoticeButton::ButtonClick() {
  if (m_dialog) m_dialog->TabClick(m_noticeNumber);
}

void EventNoticeImage::Build(theme::Kit& ui) {
  ui.Root().Name("EventNoticeImage");
  m_button = ui.Button(theme::kWell, [&] { m_image = ui.Image().Size(kPageWidth, 480); }).Name("NoticePicture");
  m_button->onClick.Add(this, [this] { OnClickEventImage(); });
}

// Resets the earlier target first, then takes at most one: a shop id wins over a link, and with
// neither the picture can't be tapped.
void EventNoticeImage::SetData(Sprite sprite, uint32_t shopId, const std::string& url, EventNoticeDialog* dialog) {
  m_dialog = dialog;
  m_button->SetInteractable(false);
  m_buyItemID = 0;
  m_urlLink.clear();
  if (shopId != 0) {
    m_button->SetInteractable(true);
    m_buyItemID = shopId;
  } else if (!url.empty()) {
    m_button->SetInteractable(true);
    m_urlLink = url;
  }
  m_image->SetSprite(std::move(sprite));
}

void EventNoticeImage::OnClickEventImage() {
  const tables::ShopList* row = Tables().shopItemTable().FindItem(m_buyItemID);
  // Without a shop row the tap can only follow a link, and m_urlLink is empty whenever a shop id
  // was given.
  if (!row) {
    // The link comes from the server: only a web address is handed to the system, never through a shell.
    if (IsWebLink(m_urlLink)) OpenLink(m_urlLink);
    return;
  }
  // Turns true only when a page has been opened, and decides below whether the dialog closes.
  bool left = false;
  switch (row->EventType) {
    case EventType::Daily:
    case EventType::Season:
    case EventType::Gacha:
    case EventType::Trigger: left = OpenShopTab(kSpecialTab); break;
    case EventType::Gem:
    case EventType::Gold:
    case EventType::Buff: left = OpenShopTab(kResourceTab); break;
    case EventType::Skin: {
      const tables::ItemList* item = Tables().iteminfoTable().FindItem(row->buyItem);
      const tables::CharacterSkin* skin = Tables().characterSkinTable().FindCharacterSkin(row->buyItem);
      // The bought item has to be a hero skin and the skin has to be enabled; otherwise the tap
      // does nothing and the notice stays open.
      if (item && item->category == tables::ItemInfoTable::ItemCategory::HeroSkin && skin && skin->isEnable) {
        OpenSkinRoom(row->buyItem, SceneType::Lobby, OpenSceneType::Default);
        left = true;
      }
      break;
    }
    default: break;
  }
  if (left && m_dialog) m_dialog->Close();
}

void EventNoticeText::Build(theme::Kit& ui) {
  ui.Root().Name("EventNoticeText");
  EventText = ui.Label(theme::TopLeft(theme::kBody)).Width(kPageWidth);
}

void EventNoticeText::SetText(const std::string& text) { EventText->SetText(text); }

// The page is filled before the dialog is shown. onEnd is kept until the dialog is disabled.
EventNoticeDialog* EventNoticeDialog::DoModal(ShowType type, int index, Action onEnd) {
  auto& dialog = Create<EventNoticeDialog>();
  dialog.SetData(type, index, std::move(onEnd));
  dialog.Show();
  return &dialog;
}

void EventNoticeDialog::Build(theme::Kit& ui) {
  ui.Dialog(Etc("MainMenuNoticeEventTitle"), {this, [this] { Close(); }}, [&] {
      TabActive =
          ui.Scroller([&] { NoticeTabContent = ui.Row().Gap(10); }).Name("NoticeTabs").Size(kPageWidth, 80).Grow(0);
      ScrollRect = ui.Scroller([&] { NoticeMainContent = ui.Column().Gap(theme::kGap); })
                       .Name("NoticePage")
                       .Size(kPageWidth + 20, 560);
      ui.Row().Gap(theme::kGap).Holds([&] {
        TodayOpenToggleActive = ui.Checkbox(Etc("MainMenuNoticeTodayClose")).Name("TodayClose").Hidden();
        TodayOpenToggleActive->onChanged.Add(this, [this](bool on) {
          // Only ticking the box acts; clearing it does nothing.
          if (on) OnTodayOpenCheck();
        });
        ui.Spacer();
        m_buyButton = ui.Button(Etc("ShopButtonBuy")).Name("NoticeBuy").OnClick(this, &EventNoticeDialog::OnClick);
      });
    }).Width(kPageWidth + 2 * theme::kMargin + 40);
}

// Adds tabs without removing earlier ones, so it is meant to run once per dialog, as DoModal does.
// The end action is stored before the type is looked at, so OnDisabled has it even for a type that
// shows nothing.
void EventNoticeDialog::SetData(ShowType type, int index, Action onEnd) {
  m_action = std::move(onEnd);
  m_showType = type;
  TodayOpenToggleActive->SetActive(false);
  const UserEvent& events = UserData().userEvent;
  switch (type) {
    case ShowType::TabShow: {
      TabActive->SetActive(true);
      m_eventInfoNoticeList = events.FindEventNoticeList(EventNoticeType::ImageType);
      int number = 0;
      for (const EventInfoNoticeInfoPtr& notice : m_eventInfoNoticeList) {
        auto* button = Instantiate<EventNoticeButton>(EventNoticeButton::kPath, NoticeTabContent->node());
        // Numbers the tabs in list order, which keeps each number a valid index for ShowPage.
        button->SetData(*this, notice->title, number++);
        m_eventNoticeButton.emplace_back(button);
      }
      break;
    }
    case ShowType::OpenShow:
      // The checkbox belongs to this type alone and comes in late; with tabs it stays hidden.
      StartRoutine(CorShowToggle(kShowSeconds / kToggleDelayFactor));
      TabActive->SetActive(false);
      m_eventInfoNoticeList = events.FindEventNoticeListOpen(EventNoticeType::ImageType, 1, false, false);
      break;
    default: return;
  }
  // Without tabs this list is empty and the loop does nothing.
  for (size_t i = 0; i < m_eventNoticeButton.size(); ++i) {
    m_eventNoticeButton[i]->Select(static_cast<int>(i) == index);
  }
  ShowPage(index);
  // Once the page has been laid out, it is read from its top.
  StartRoutine([this]() -> Routine {
    co_await NextFrame();
    ScrollRect->ScrollToStart();
  });
}

Routine EventNoticeDialog::CorShowToggle(float seconds) {
  co_await Seconds(seconds);
  TodayOpenToggleActive->SetActive(true);
}

// An index outside the list leaves the current notice in place. On a fresh dialog with no notices
// there is none, so the page stays empty and the buy button is hidden.
void EventNoticeDialog::ShowPage(int index) {
  m_tabNumber = index;
  if (index >= 0 && static_cast<size_t>(index) < m_eventInfoNoticeList.size()) {
    m_eventInfoNoticeData = m_eventInfoNoticeList[static_cast<size_t>(index)];
  }
  for (Node* child : NoticeMainContent->node()->children()) child->Destroy();
  const tables::ShopList* row =
      m_eventInfoNoticeData ? Tables().shopItemTable().FindItem(m_eventInfoNoticeData->shopId) : nullptr;
  // The button appears only for a known product with the pay type Item, the same condition that
  // OnClick tests again.
  m_buyButton->SetActive(row && row->payType == tables::ShopItemTable::PayType::Item);
  if (!m_eventInfoNoticeData) return;
  const EventInfoNoticeInfo& notice = *m_eventInfoNoticeData;
  Sprite picture = AssetBundleImageLoader::Instance().LoadAsset(notice.imageName);
  // A picture that can't be loaded is left out, and the text is still shown.
  if (picture) {
    auto* image = Instantiate<EventNoticeImage>(EventNoticeImage::kPath, NoticeMainContent->node());
    image->SetData(std::move(picture), notice.shopId, notice.linkUrl, this);
  }
  if (!notice.content.empty()) {
    Instantiate<EventNoticeText>(EventNoticeText::kPath, NoticeMainContent->node())
        ->SetText(WithoutScripts(notice.content));
  }
}

void EventNoticeDialog::TabClick(int index) {
  // A tap on the open tab would only rebuild the same page and lose the reading position.
  if (index == m_tabNumber) return;
  for (size_t i = 0; i < m_eventNoticeButton.size(); ++i) {
    m_eventNoticeButton[i]->Select(static_cast<int>(i) == index);
  }
  ShowPage(index);
  ScrollRect->ScrollToStart();
}

// The mark is stored under the notice's own key, so other notices aren't affected. It is saved
// before the delayed close starts.
void EventNoticeDialog::OnTodayOpenCheck() {
  if (!m_eventInfoNoticeData) return;
  const std::string key = m_eventInfoNoticeData->TodayNotOpenKey();
  Prefs().Remove(key);
  Prefs().SetInt(key, 1);
  Prefs().Save();
  StartRoutine(CorCloseSoon());
}

// Leaves the ticked box on screen for 0.2 seconds before the dialog goes.
Routine EventNoticeDialog::CorCloseSoon() {
  co_await Seconds(kCloseDelaySeconds);
  Close();
}

// The shop id is captured by value, so the purchase is for the product named in the question even
// if another tab is opened meanwhile.
void EventNoticeDialog::OnClick() {
  if (!m_eventInfoNoticeData) return;
  const uint32_t shopId = m_eventInfoNoticeData->shopId;
  const tables::ShopList* row = Tables().shopItemTable().FindItem(shopId);
  if (!row || row->payType != tables::ShopItemTable::PayType::Item) return;
  MessageDialog::DoModal(NoticePurchaseTitle(*row), "", MessageDialog::BtnType::OkCancel,
                         {this, [this, shopId] {
                            Loading::Instance().Show(LoadingType::Data);
                            GameServer().RequestItemBuy(
                                {.shopId = shopId, .applySale = UserData().userEvent.SaleItemCheck(shopId)},
                                {this, &EventNoticeDialog::OnItemBuy});
                          }});
}

void EventNoticeDialog::OnItemBuy(const Response<protocol::SC_SHOP_BUY_ITEM>& response) {
  // Runs for failures too, since the early return below would otherwise leave the loading display
  // up.
  Loading::Instance().Hide();
  if (!response.ok()) return;
  UserData().moneyData.ApplyData(response.reply.coin, response.reply.cash);
  if (Lobby* lobby = Lobby::Current()) lobby->RefreshViewModel();
}

void EventNoticeDialog::OnDisabled() {
  // Existing may give null, unlike the Instance call in ShowPage, so the pictures are released
  // only while there is a loader. The whole list is walked, not just the page last shown.
  if (AssetBundleImageLoader* images = AssetBundleImageLoader::Existing()) {
    for (const EventInfoNoticeInfoPtr& notice : m_eventInfoNoticeList) {
      if (!notice->imageName.empty()) images->UnloadAssetBundle(notice->imageName);
    }
  }
  // The action is taken out of the member before it is called, and it comes after the pictures
  // have been released.
  m_action.Take()();
}

}  // namespace orvane::lobby
