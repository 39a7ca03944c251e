#pragma once

#include <vector>

#include "client/dialogs/dialog_base.h"
#include "client/net/response.h"
#include "client/theme/kit.h"
#include "tables/lobby/card_random_craft_table.h"

namespace orvane::protocol {
struct SC_CARD_CRAFT;
}
namespace orvane::match {
class PlayerActionCardUiMinor;
}
namespace orvane::tables {
struct ItemList;
}

namespace orvane::lobby {

class CardCraftDialog;

/// The cards that a craft may give, with a cell for each.
class CardCraftDialogList final : public Component {
 public:
  void Build(theme::Kit& ui);
  void OpenUI(const tables::RandomCraftInfo& row);
  void OnClickClose() { SetActive(false); }
  /// 0 past the end.
  uint32_t CardAt(int index) const;

 private:
  std::vector<uint32_t> _cards;
  Ref<ui::Label> m_subtitle;
  Ref<ui::RecyclingList> m_list;
};

/// One of the candidates: the card as it is printed. A tap shows what it does.
class CardCraftDialogListItem final : public Component, public ui::ListCell {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/CardCraft/CardCraftDialogListItem";

  void Build(theme::Kit& ui);
  void SetItem(int index) override;

 private:
  void OnDisabled() override { m_glow->SetActive(false); }
  void OnClick() const;

  uint32_t _cardID = 0;
  Ref<match::PlayerActionCardUiMinor> m_card;
  Ref<Node> m_glow;
};

/// One of the crafts side by side: its price for today's next craft, and its button.
class CardCraftDialogItem final : public Component {
 public:
  void Build(theme::Kit& ui);
  /// Binds it to the first craft of that kind; without one it stays hidden.
  void SetData(CardCraftDialog& dialog, CardCraftDialogList& list, tables::CardRandomCraftTable::CraftType craftType);
  void Show();
  void Hide() { SetActive(false); }

 private:
  void UpdateCost();
  int64_t PayItemHeld() const;
  void ShowButtons(bool shown);
  Routine Intro();
  Routine TimeLine();
  void OnClickCardCraft();
  void OnClickInfomation();

  Ref<CardCraftDialog> m_dialog;
  Ref<CardCraftDialogList> m_list;
  const tables::RandomCraftInfo* _randomCraftInfo = nullptr;
  const tables::PaidItemInfo* m_paidItem = nullptr;
  const tables::ItemList* _payItem = nullptr;
  int32_t _priceCrystal = 0;
  int32_t _pricePayItem = 0;

  Ref<Node> m_castEffect;
  Ref<Node> m_cardBack;
  Ref<Node> m_buttonRoot;
  Ref<ui::Group> m_buttonGroup;
  Ref<ui::Button> m_craftButton;
  Ref<Node> m_saleRoot;
  Ref<ui::Label> m_saleText;
  Ref<ui::Label> m_crystalPrice;
  Ref<ui::Image> m_payIcon;
  Ref<ui::Label> m_payPrice;
  Ref<Node> m_timeLineRoot;
  Ref<ui::Label> m_timeLine;
  Ref<ui::Label> m_title;
};

/// Turns craft crystals and gold or gems into one random action card. Up to three crafts stand side by side, each with
/// a price that climbs with today's crafts; the server picks the card, and a card already owned comes back as
/// crystals, which are counted up before the next craft.
class CardCraftDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/CardCraft/CardCraftDialog";

  static CardCraftDialog* DoModal();
  void Build(theme::Kit& ui);

  void TryCardCraft(uint32_t craftId);
  void RefreshCounters(int32_t crystalsShown);
  bool BackKeyAction() override;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnShow() override;
  void OnHide() override;
  void OnCardCraft(const Response<protocol::SC_CARD_CRAFT>& response);
  Routine CardGetEffect(int32_t grade);
  void OnClickCraftConfirm();
  Routine CountUpRefund();
  void InitCardCraft(bool first);
  Routine CardReadyItem(float wait);
  void OnCloseDialg();
  void ShowPanels(bool shown);

  uint32_t m_craftCardId = 0;
  int32_t m_refundStack = 0;
  bool m_craftButtonActive = false;

  std::vector<Ref<CardCraftDialogItem>> m_panels;
  Ref<CardCraftDialogItem> _cardCraftItemCommon;
  Ref<CardCraftDialogItem> _cardCraftItemSeason;
  Ref<CardCraftDialogItem> _cardCraftItemEvent;
  Ref<CardCraftDialogList> _craftCardList;
  Ref<Node> _tipsRoot;
  Ref<Node> CardCraftTalkActive;
  Ref<ui::Label> CardCraftTalkText;
  Ref<theme::Amount> UserCrystal;
  Ref<theme::Amount> UserGold;
  Ref<theme::Amount> UserGem;
  Ref<Node> CardRoot;
  Ref<match::PlayerActionCardUiMinor> m_cardFace;
  Ref<Node> ResultRoot;
  Ref<ui::Label> CardCraftSuccesInfoText;
  std::vector<Ref<Node>> CraftEffectActiveList;
  Ref<Node> ScrapEffectActive;
};

}  // namespace orvane::lobby
