#pragma once

#include <array>
#include <map>
#include <vector>

#include "client/dialogs/dialog_base.h"
#include "client/net/response.h"
#include "client/theme/kit.h"
#include "core/enum.h"
#include "lobby/collection/collection_card_popup.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::protocol {
struct SC_CARD_PRESET;
}
namespace orvane::match {
class PlayerActionCardUiMinor;
}
namespace orvane::inline client {
struct UserCardItem;
}

namespace orvane::lobby {

namespace events {
struct CardDeckDataSend;
struct CardDeckSettingEequip;
struct CardCharacterListItemRefresh;
}  // namespace events

/// The five card ids of a deck; 0 is an empty slot.
using CardDeck = std::array<uint32_t, 5>;

/// One hero of the deck editor's hero picker: its picture, what its deck costs, or that it has none.
class CollectionCardSettingCharacterItem final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/CollectionCardSettingCharacterItem";

  void Build(theme::Kit& ui);
  void SetData(uint32_t heroId);
  void RefreshData() { DataSet(); }
  void DataSet();
  /// Also shows the marks of a deck or of none.
  std::string DeckCostString();
  void OnClickCharItem();
  uint32_t charId() const { return m_charId; }

 private:
  void OpenEditor() const;

  uint32_t m_charId = 0;
  bool m_unlock = false;
  Ref<ui::Image> CharImage;
  Ref<ui::Label> CharText;
  Ref<ui::Label> DeckCost;
  Ref<Node> DeckCostActive;
  Ref<Node> NoDeck;
  Ref<Node> Notice;
  Ref<Node> LockActive;
  Ref<Node> DeckSettingActive;
};

/// The heroes whose decks the player may edit, one item each.
class CollectionCardSettingCharacterListDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/CollectionCardSettingCharacterListDialog";

  static CollectionCardSettingCharacterListDialog* DoModal();
  void Build(theme::Kit& ui);

 private:
  void SetData();
  void OnEnabled() override;
  void OnDisabled() override;
  void OnRefresh(const events::CardCharacterListItemRefresh& event);

  Ref<Node> m_content;
  std::vector<Ref<CollectionCardSettingCharacterItem>> m_itemList;
};

/// One card of the deck editor's list, which knows whether it can go into the deck now.
class CardDeckSettingItem final : public Component, public ui::ListCell {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/CardDeckSettingItem";

  void Build(theme::Kit& ui);
  void SetDeckList(const CardDeck& deck, std::shared_ptr<UserCardItem> record, bool isRecommend);
  void SetItem(int /*index*/) override {}
  void OnClick();
  CollectionCardPopup::CardEquipType equipState() const { return m_cardEquip; }

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void CardEquipDataSetting();
  void OpenPopup() const;

  uint32_t m_cardId = 0;
  bool m_getCard = false;
  CollectionCardPopup::CardEquipType m_cardEquip = CollectionCardPopup::CardEquipType::None;
  const tables::ActionCardData* m_cardData = nullptr;
  CardDeck m_cardDataArray{};
  std::shared_ptr<UserCardItem> m_userCardItem;
  bool m_isRecommend = false;

  Ref<match::PlayerActionCardUiMinor> m_card;
  Ref<ui::Image> CardCostImage;
  Ref<ui::Label> CardCost;
  Ref<Node> UnlockActive;
  Ref<Node> GlowEffect;
  Ref<Node> EquipActive;
  Ref<Node> CostOverActive;
  Ref<ui::Label> m_costOverText;
  Ref<Node> _recommend;
};

/// The editor of one hero's deck: five slots, what they cost against the limit, every card of the collection to
/// choose from, the recommended deck, and saving.
class CollectionCardDeckSettingDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/CollectionCardDeckSettingDialog";
  static constexpr const char* CardEquipStringKey = "DecksettingCardEquip";
  static constexpr const char* CardUnEquipStringKey = "DecksettingCardUnequip";
  static constexpr const char* CardDeckSaveKey = "DecksettingSave";

  /// The filter buttons, in their own order.
  ORVANE_NESTED_ENUM(cardType, int32_t, Dice, SpecialNormal, Passive, SpecialCombo);
  static tables::CardCategory CardTypeReturn(int32_t type);

  static CollectionCardDeckSettingDialog* DoModal(uint32_t heroId);
  void Build(theme::Kit& ui);
  bool BackKeyAction() override;

  void OnClickCardCategory(int32_t type);
  void OnClickSortButton();
  void OnClickCardDeckSettingImageButton(int32_t slot);
  void OnClickRecommendDeck();
  void OnClickSaveButton();
  void OnClickCloseDialog();

  const CardDeck& workingDeck() const { return m_cardDeckData; }

 private:
  struct SlotWidgets {
    Ref<match::PlayerActionCardUiMinor> card;
    Ref<ui::Image> edge;
    Ref<Node> rental;
    Ref<Node> inEffect;
    Ref<Node> outEffect;
  };

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void SetData(uint32_t heroId);
  void ReadStoredDeck();
  bool IsEdited() const { return m_cardDeckData != m_saveCardDeckData; }
  void RedrawDeck();
  void CardDeckImageSetting();
  void CardDeckCost();
  void CardIconActive();
  void UpdateCardScroll();
  Node* CreateCardItem(int index);
  void EquipCardDataSet(const events::CardDeckSettingEequip& event);
  void SlotInOutEffect(bool isEquip, size_t slot);
  /// Fills the empty slots from the owned cards that cost nothing; answers whether it placed any.
  bool AutoCardSetting();
  void CardDeckSort();
  void DoSaveDeck();
  void OnUpdateCardPreset(const Response<protocol::SC_CARD_PRESET>& response);

  uint32_t _characterID = 0;
  CardDeck m_cardDeckData{};
  CardDeck m_saveCardDeckData{};
  bool _canSave = false;
  std::map<tables::CardCategory, bool> m_cardListType;
  std::vector<const tables::ActionCardData*> m_defaultCardList;
  std::vector<const tables::CardAutoSet*> _recommendCards;

  std::vector<Ref<ui::Image>> BackCharImages;
  Ref<ui::Label> CardDeckDialogName;
  std::vector<Ref<ui::Button>> CardIconActiveList;
  std::array<SlotWidgets, 5> CardDeckSettingList;
  Ref<ui::Label> CardCostText;
  Ref<ui::Slider> CardCostSlider;
  Ref<Node> SliderEffect;
  Ref<ui::Label> CardListCountText;
  Ref<ui::Label> CardSortText;
  Ref<Node> CardSaveButtonListActive;
  Ref<Node> CardSaveButtonSave;
  Ref<Node> _recommendGlow;
  Ref<ui::RecyclingList> m_list;
};

}  // namespace orvane::lobby
