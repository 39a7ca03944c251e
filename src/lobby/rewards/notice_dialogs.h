#pragma once

#include <vector>

#include "client/dialogs/dialog_base.h"
#include "client/theme/kit.h"

namespace orvane::lobby {

/// Describes one item.
class ItemInfoDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/ItemInfoDialog";

  /// Null for an unknown item.
  static ItemInfoDialog* DoModal(uint32_t itemId);

  void Build(theme::Kit& ui);

 private:
  Ref<ui::Label> MainText;
  Ref<ui::Label> DescText;
  Ref<ui::Image> m_picture;
  Ref<Node> TitleEffect;
};

/// Announces a hero that an achievement has unlocked, and closes by itself.
class UnlockAchievementDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/UnlockAchievementDialog";

  /// `onEnd` runs however it goes. For an item that is no hero it runs at once, and the answer is null.
  static UnlockAchievementDialog* DoModal(uint32_t heroId, Action onEnd);

  void Build(theme::Kit& ui);

 private:
  void OnDisabled() override { m_onEnd.Take()(); }

  Action m_onEnd;
  Ref<ui::Image> charImage;
  Ref<ui::Label> content;
};

/// Warns that every chest slot is taken.
class BoxFullDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/BoxFullPopup";

  static BoxFullDialog* DoModal(Action onOk);

  void Build(theme::Kit& ui);

 private:
  void OnClick();

  Action m_onOk;
};

/// Tells a player about to play ranked that their hero's deck holds no action card.
class DeckDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/DeckDialog";

  static DeckDialog* DoModal();

  void Build(theme::Kit& ui);
  /// Opens the deck editor of the current hero.
  void CardDeckSetting();
};

/// Asks for one to five stars, and takes a pleased player to the store page.
class RateDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/RateDialog";

  static RateDialog* DoModal();

  void Build(theme::Kit& ui);

 private:
  void OnShow() override;
  void OnHide() override;
  void OnClickStar(int stars);

  std::vector<Ref<Node>> m_stars;
};

}  // namespace orvane::lobby
