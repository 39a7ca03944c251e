#pragma once

#include <vector>

#include "client/app/mobile_ads_manager.h"
#include "client/dialogs/dialog_base.h"
#include "client/net/response.h"
#include "client/theme/kit.h"
#include "lobby/shell/lobby_page.h"

namespace orvane::protocol {
struct SC_EVENT_INFO;
struct SC_SHOP_REFRESH_RANDOM;
}  // namespace orvane::protocol
namespace orvane::tables {
struct ShopDailyRenew;
}
namespace orvane::inline client {
class UITimer;
}

namespace orvane::lobby {

class ShopBoxData;
class ShopResourceData;
class ShopSkinBannerData;
class ShopSkinData;
class ShopSpecialData;

/// The shop page of the lobby: the special tab with the time-limited offers, the daily offers and the chests; the skin
/// tab; and the resource tab with the monthly packs, gem packs and gold packs. It fills each tab from the account and
/// the shop table, and runs the daily refresh and the daily reset.
class ShopUi final : public LobbyPage {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/ShopPage";
  /// How often a failed refresh is sent again, and the pause before each try.
  static constexpr int32_t kRefreshRetries = 3;
  static constexpr float kRefreshRetrySeconds = 1;

  enum class TabType { Special = 0, Skin = 1, Resource = 2, None = 100 };

  void Build(theme::Kit& ui);
  bool OnSelectTab(int32_t index) override;
  void ShopDataSet(TabType tab);
  /// Fills the daily offers anew, and only those.
  void ChangeDailyShop() { UpdateSpecialDaily(); }
  TabType currentTab() const { return m_currentTab; }

 private:
  void OnCreated() override;
  void OnEnabled() override { m_currentTab = TabType::None; }
  void UpdateData();
  void UpdateSpecialParentsActive(bool isSpecial);
  void UpdateSpecialSeason();
  void UpdateSpecialDaily();
  void UpdateSpecialEvent();
  void UpdateSpecialBannerHalf();
  void UpdateSkinBannerData();
  void UpdateSkinData();
  void UpdateResourceMonthly();
  void UpdateResourceGem();
  void UpdateResourceGold();
  void ShopDataReset();
  void OnEventInfo(const Response<protocol::SC_EVENT_INFO>& response);

  void OnClickDailyRefreshButton();
  void DailyRefreshGem();
  void DailyRefreshAds();
  void HandleShowResult(MobileAdsManager::ShowResult result);
  void OnShopRefreshDataSend(bool ads);
  void SendShopRefresh();
  void OnRequestShopRefresh(const Response<protocol::SC_SHOP_REFRESH_RANDOM>& response);
  void DailyRefreshText();
  void OnClickItemProbabilityURL();

  void BuildSpecial(theme::Kit& ui);
  void BuildResource(theme::Kit& ui);
  void BuildSkin(theme::Kit& ui);

  int32_t m_dailyRefreshMaxCount = 0;
  const tables::ShopDailyRenew* m_shopDailyRenew = nullptr;
  TabType m_currentTab = TabType::None;
  RoutineHandle _waitUnblock;
  /// The refresh being sent, and how often it has been sent again.
  bool m_refreshAdPlay = false;
  int32_t m_refreshRetries = 0;

  Ref<ui::ScrollView> ShopItemList;
  Ref<ui::ScrollView> ShopSkinList;
  Ref<Node> SeasonParent;
  Ref<Node> BannerHalfParent;
  Ref<Node> BannerHalfMiddleParent;
  Ref<Node> EventParent;
  Ref<UITimer> DailyParent;
  Ref<Node> SkinShopBannerParent;
  Ref<Node> SkinShopItemParent;
  Ref<Node> MonthParent;
  Ref<Node> ResorucesGemParent;
  Ref<Node> ResorucesGoldParent;
  Ref<Node> m_seasonHolder;
  Ref<Node> m_dailyHolder;
  Ref<Node> m_eventHolder;
  Ref<Node> m_skinBannerHolder;
  Ref<Node> m_skinHolder;
  Ref<Node> m_monthHolder;
  Ref<Node> m_gemHolder;
  Ref<Node> m_goldHolder;
  Ref<Node> m_probabilityButton;

  struct DailyRefreshButton {
    Ref<ui::Label> refreshText;
    Ref<ui::Label> refreshIcon;
    Ref<ui::Image> refreshbox;
  } dailyRefreshButton;

  std::vector<Ref<ShopSpecialData>> _specialSeasonDatas;
  std::vector<Ref<ShopSpecialData>> _specialDailyDatas;
  std::vector<Ref<ShopBoxData>> _specialEventDatas;
  std::vector<Ref<ShopSpecialData>> _specialBannerHalfDatas;
  std::vector<Ref<ShopSkinBannerData>> _skinBannerDatas;
  std::vector<Ref<ShopSkinData>> _skinDatas;
  std::vector<Ref<ShopSpecialData>> _resourceMonthlyDatas;
  std::vector<Ref<ShopResourceData>> _resourceGemDatas;
  std::vector<Ref<ShopResourceData>> _resourceGoldDatas;
};

/// Offers the two ways of paying for a refresh: gems, or a rewarded advert.
class ShopRefreshPopup final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/ShopRefreshPopup";

  enum class PopupType { Daily = 0, Gamble = 1 };

  /// For the gamble shop, `count` is the price in gems; for the daily offers, the number of the refresh.
  static ShopRefreshPopup* DoModal(Action refreshGem, Action refreshAds, int32_t count, PopupType type);
  void Build(theme::Kit& ui);

 private:
  void SetData(Action refreshGem, Action refreshAds, int32_t count, PopupType type);
  void OnClickRefresh();
  void OnClickAds();

  Ref<theme::Amount> gemText;
  Action m_refreshGem;
  Action m_refreshAds;
};

}  // namespace orvane::lobby
