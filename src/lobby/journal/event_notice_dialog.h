#pragma once

#include <vector>

#include "client/account/events/event_records.h"
#include "client/dialogs/dialog_base.h"
#include "client/net/response.h"
#include "client/theme/kit.h"

namespace orvane::protocol {
struct SC_SHOP_BUY_ITEM;
}
namespace orvane::tables {
struct ShopList;
}

namespace orvane::lobby {

class EventNoticeDialog;

/// The title of the confirmation of a notice's purchase: its price, and the name of what it is paid with.
std::string NoticePurchaseTitle(const tables::ShopList& row);

/// A tab of the notice board, named for its notice.
class EventNoticeButton final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/EventNoticeButton";

  void Build(theme::Kit& ui);
  void SetData(EventNoticeDialog& dialog, const std::string& title, int number);
  void Select(bool selected);

 private:
  void ButtonClick();

  Ref<EventNoticeDialog> m_dialog;
  int m_noticeNumber = 0;
  Ref<ui::Label> ButtonText;
  Ref<Node> ButtonGlowObj;
  Ref<ui::Button> m_button;
};

/// The picture of a notice. Tapped, it leads to the shop tab or the skin of the notice's shop row, or else to its link,
/// which only opens when it is a web address.
class EventNoticeImage final : public Component {
 public:
  static constexpr const char* kPath = "prefabs/UI/Lobby/EventNoticeImage";

  void Build(theme::Kit& ui);
  void SetData(Sprite sprite, uint32_t shopId, const std::string& url, EventNoticeDialog* dialog);
  void OnClickEventImage();

 private:
  Ref<EventNoticeDialog> m_dialog;
  uint32_t m_buyItemID = 0;
  std::string m_urlLink;
  Ref<ui::Image> m_image;
  Ref<ui::Button> m_button;
};

/// The text of a notice.
class EventNoticeText final : public Component {
 public:
  static constexpr const char* kPath = "prefabs/UI/Lobby/EventNoticeText";

  void Build(theme::Kit& ui);
  void SetText(const std::string& text);

 private:
  Ref<ui::Label> EventText;
};

/// The server's notices: one at a time as a pop-up with a don't-show-today toggle when the lobby opens, or as a board
/// with a tab for each.
class EventNoticeDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/EventNoticeDialog";

  enum class ShowType { OpenShow = 0, TabShow = 1 };

  static EventNoticeDialog* DoModal(ShowType type, int index, Action onEnd);
  void Build(theme::Kit& ui);

  void TabClick(int index);
  void OnTodayOpenCheck();
  /// The buy button, for the shop row of the notice shown.
  void OnClick();

 private:
  void SetData(ShowType type, int index, Action onEnd);
  void ShowPage(int index);
  void OnDisabled() override;
  void OnItemBuy(const Response<protocol::SC_SHOP_BUY_ITEM>& response);
  Routine CorShowToggle(float seconds);
  Routine CorCloseSoon();

  int m_tabNumber = -1;
  ShowType m_showType = ShowType::TabShow;
  Action m_action;
  std::vector<Ref<EventNoticeButton>> m_eventNoticeButton;
  EventInfoNoticeInfoPtr m_eventInfoNoticeData;
  std::vector<EventInfoNoticeInfoPtr> m_eventInfoNoticeList;

  Ref<ui::Layout> NoticeTabContent;
  Ref<ui::Layout> NoticeMainContent;
  Ref<ui::ScrollView> ScrollRect;
  Ref<Node> TabActive;
  Ref<ui::Toggle> TodayOpenToggleActive;
  Ref<ui::Button> m_buyButton;
};

}  // namespace orvane::lobby
