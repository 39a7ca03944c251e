#pragma once

#include "client/net/response.h"
#include "client/theme/kit.h"
#include "engine/scene/routine.h"

namespace orvane::protocol {
struct SC_GAMBLESHOP_ENTER;
}

namespace orvane::lobby {

/// The lobby's way into the cat's shop: an icon that appears while the server keeps the shop open, shows which of the
/// two shops it is and how long it stays, and enters it when tapped.
class GambleShopUi final : public Component {
 public:
  void Build(theme::Kit& ui);

  /// Shows or hides the icon; variant 0 is the open shop, 1 the random one.
  void GambleIconView(bool shown, int32_t variant);
  void GambleIconTimeText(int32_t variant, const std::string& text);

 private:
  void OnEnabled() override;
  void InitGambleShopData();
  void IconEnableCheck();
  Routine IconWatch();
  Routine IconCountdown(int32_t variant);
  void OnClickGambleShop();
  void OnEnterGambleShop(const Response<protocol::SC_GAMBLESHOP_ENTER>& response);

  RoutineHandle GambleShopCorutine;
  Ref<Node> GambleButtonParent;
  Ref<ui::Label> m_openIcon;
  Ref<ui::Label> m_randomIcon;
  Ref<ui::Label> m_timeText;
};

}  // namespace orvane::lobby
