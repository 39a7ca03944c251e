#pragma once

#include "client/account/lobby_hooks.h"
#include "client/theme/kit.h"
#include "lobby/shell/wallet_widgets.h"

namespace orvane::lobby {

/// Who the player is and what they own, along the top of the main menu.
class TopBar final : public Component {
 public:
  static constexpr float kHeight = 138;

  void Build(theme::Kit& ui, Action onOptions);
  /// Lets the account's pushes and the flying rewards reach the counters.
  void ConnectHooks(LobbyHooks& hooks);

  /// Redraws it all from the account.
  void Refresh();
  void ExpDataUpdate();
  /// Counts the gold or the gems up over an amount that the account has just gained.
  void RefreshResourceCount(tables::ItemType type, int64_t amount);

 private:
  /// A balance with the amount that it shows, which lags behind the account while rewards are on their way.
  struct Counter {
    void Show(int64_t value) { pill->Set(shown = value); }

    Ref<theme::Amount> pill;
    int64_t shown = 0;
  };

  void BuildProfile(theme::Kit& ui);
  void ShowMoney();
  void AddShownMoney(ResourceEffectType type, int32_t amount);
  Counter& CounterOf(tables::ItemType type) { return type == tables::ItemType::Cash ? Gem : Gold; }
  Routine RefreshResourceCounting(tables::ItemType type, int64_t amount);

  Ref<theme::Portrait> UserImage;
  Ref<ui::Label> NickName;
  Ref<ui::Label> Level;
  Ref<ui::Slider> ExpSlider;
  Ref<ui::Label> m_expText;
  Ref<Node> m_expSparks;
  Counter Gold;
  Counter Gem;
  Ref<LobbyDiamond> m_diamond;
  Ref<LobbyStone> m_stone;
};

}  // namespace orvane::lobby
