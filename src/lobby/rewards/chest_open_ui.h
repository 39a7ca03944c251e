#pragma once

#include <vector>

#include "client/account/reward_records.h"
#include "client/theme/kit.h"
#include "engine/scene/component.h"

namespace orvane::lobby {

/// One reward of a chest, as a card.
class BoxItemUi final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/BoxItemUi";
  static constexpr Vec2 kSize{220, 290};

  void Build(theme::Kit& ui);
  /// Turns it up. One whose item is unknown stays away.
  void SetItem(const RewardItem& reward);
  void AmountView();
  /// Celebrates a legendary find, and answers whether this is one.
  bool LegendEffectView();

 private:
  int32_t m_amount = 0;
  bool m_upgradeActive = false;
  bool m_legendEffect = false;

  Ref<ui::Image> ImageParent;
  Ref<ui::Image> BackGroundImage;
  Ref<ui::Image> MainImage;
  Ref<ui::Label> ItemNameText;
  Ref<ui::Label> ItemAmountText;
  Ref<Node> UpgradeActive;
  // For a common, a rare and a legendary find.
  Ref<Node> Effect1Active;
  Ref<Node> Effect2Active;
  Ref<Node> Effect3Active;
};

/// Reveals `ClientData::boxData`: first the cards, one by one, and then their amounts.
class ChestOpenUI final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/ChestOpenUI";

  void Build(theme::Kit& ui);
  /// Starts the reveal, unless the player has skipped ahead.
  void BoxItemData();
  bool isSkipping() const { return m_skipData; }

 private:
  void SkipChestOpenScene();
  Routine Reveal();
  std::vector<Ref<BoxItemUi>> LayOutCards(int count);
  /// One frame once the player has skipped.
  Routine Pause(float seconds);

  bool m_started = false;
  bool m_skipData = false;
  Ref<Node> uiRoot;
  Ref<Node> m_skipButton;
  Ref<Node> nextButton;
};

}  // namespace orvane::lobby
