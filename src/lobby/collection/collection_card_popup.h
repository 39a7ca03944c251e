#pragma once

#include "client/dialogs/dialog_base.h"
#include "client/theme/kit.h"
#include "core/enum.h"

namespace orvane::match {
class PlayerActionCardUiMinor;
}
namespace orvane::tables {
struct ActionCardData;
}

namespace orvane::lobby {

/// What an action card is and does, and for a card not yet owned the quest that brings it. Opened from a cell of the
/// deck editor it is also the only way into or out of the deck: it answers the editor on the event bus.
class CollectionCardPopup final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/CollectionCardPopup";

  /// What the deck allows for the card: nothing outside a deck, a place, none for its cost, none at all, or taking it
  /// out again.
  ORVANE_NESTED_ENUM(CardEquipType, int32_t, None, Equip, CostOver, SlotOver, Cancel);

  static CollectionCardPopup* DoModal(uint32_t cardId, CardEquipType equipType, bool deckDialog);
  void Build(theme::Kit& ui);

  void OnClickEquip();
  void OnClickCancel();
  void OnClickRental();
  void OnClickCardCraftDialog();

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void SetData(uint32_t cardId, CardEquipType equipType, bool deckDialog);
  void CardDeckColor();
  void CardDescData();
  void CardQuestData();
  void CardDeckEquip();
  void UpdateRental();
  void RefreshCrystalItem();
  void PutIntoDeck(bool equip);

  uint32_t m_cardId = 0;
  const tables::ActionCardData* _actionCardData = nullptr;
  CardEquipType m_equipType = CardEquipType::None;
  bool m_deckDialog = false;
  bool m_getCard = false;
  bool m_equipCard = false;
  int32_t m_cardCraftLimitLevel = 0;
  bool m_cardCraftOpenActive = false;

  Ref<ui::Image> CardGradeImage;
  Ref<Node> m_gradeShine;
  Ref<ui::Label> CardTitle;
  Ref<ui::Label> CardName;
  Ref<ui::Label> CardCost;
  Ref<ui::Image> CardCostImage;
  Ref<match::PlayerActionCardUiMinor> m_card;
  Ref<ui::Label> CardEffectDesc;
  Ref<ui::Label> CardGetDesc;
  Ref<ui::Label> CardTurnDesc;
  Ref<Node> NowConditionInfoActive;
  Ref<ui::Image> NowConditionInfoImage;
  Ref<ui::Label> NowConditionInfoText;
  Ref<ui::Label> NowConditionInfoCount;
  Ref<ui::Slider> NowConditionInfoSlider;
  Ref<Node> NowConditionInfoCompleteActive;
  Ref<Node> GetEquipCardGlow;
  Ref<Node> UnknownActive;
  Ref<ui::Label> UnknownText;
  Ref<Node> EquipButtonLineActive;
  Ref<Node> EquipActive;
  Ref<ui::Label> EquipButtonText;
  Ref<Node> CancelActive;
  Ref<Node> _rentalCard;
  Ref<Node> _rentalRoot;
  Ref<Node> _rentalEnable;
  Ref<Node> _rentalDisable;
  Ref<ui::Label> _rentalDescription;
  Ref<ui::Label> _rentalButtonText;
  Ref<Node> _rentalButton;
  Ref<Node> _cardCraftIcon;
  Ref<ui::Label> _cardCraftCost;
  Ref<ui::Label> _cardCraftName;
  Ref<Node> _cardCraftOpenEffect;
  Ref<Node> _cardCraftNotice;
};

}  // namespace orvane::lobby
