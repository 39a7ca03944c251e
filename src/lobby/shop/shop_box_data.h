#pragma once

#include "client/net/response.h"
#include "client/theme/kit.h"
#include "engine/scene/routine.h"

namespace orvane::protocol {
struct SC_SHOP_BUY_ITEM;
}
namespace orvane::tables {
struct ShopList;
}

namespace orvane::lobby {

/// A chest of the special tab: free on a cool-down, or bought with gold or gems at a price that climbs with each
/// purchase until the buy limit, which opens again at the half-daily reset.
class ShopBoxData final : public Component {
 public:
  static constexpr const char* kPath = "prefabs/UI/Lobby/ShopBox";

  enum class BoxType { Free, Gold, Gem };
  enum class BoxOpen { Open, Close };

  void Build(theme::Kit& ui);
  void SetItem(const tables::ShopList& row);

  BoxType boxType() const { return m_boxType; }
  BoxOpen boxOpen() const { return m_boxOpen; }

 private:
  void OnEnabled() override;
  void OnDisabled() override { StopRoutines(); }
  void UpdatePrice();
  void BoxBuyFull();
  void TimerCheck();
  void BoxOpenData();
  void EffectSetData();
  void BoxOpenTimer();
  Routine BoxOpenTime();
  /// A paid chest that is bought out opens once the half-daily reset has cleared its counter, which the event sync
  /// brings some time after the countdown has ended.
  Routine AwaitCounterReset();

  void OnClick();
  void RequestBuyItem();
  void OnItemBuy(const Response<protocol::SC_SHOP_BUY_ITEM>& response);
  std::string PriceText() const;

  uint32_t m_shopID = 0;
  const tables::ShopList* m_shopData = nullptr;
  BoxType m_boxType = BoxType::Gold;
  BoxOpen m_boxOpen = BoxOpen::Open;
  int64_t m_boxTime = 0;
  bool m_boxFullBuy = false;
  int32_t _price = 0;
  bool m_guildBuff = false;
  int32_t m_guildBuffBuyLimitCount = 0;
  bool m_timeLoopCheck = false;
  Sprite m_costIcon;

  Ref<theme::Pulse> tweenAnim;
  Ref<ui::Label> boxName;
  Ref<ui::Label> boxTime;
  Ref<theme::Amount> price;
  Ref<ui::Image> boxImage;
  Ref<ui::Image> costImage;
  Ref<Node> timeIconImage;
  std::vector<Ref<ui::Image>> glowColor;
  std::vector<Ref<ui::Image>> effectColor;
  Ref<Node> openGlow;
  Ref<Node> noticeShopBox;
  Ref<Node> GuildBuffBadge;
};

}  // namespace orvane::lobby
