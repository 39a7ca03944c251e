#pragma once

#include <cstdint>

#include "client/dialogs/dialog_base.h"
#include "client/net/response.h"
#include "client/theme/kit.h"
#include "engine/ui/recycling_list.h"
#include "protocol/records/wallet.h"

namespace orvane::inline client {
struct UserNFTBadge;
}

namespace orvane::lobby {

/// How a badge shows its token, its plays of the day, what is left of it and how many are packed in it, wherever it
/// stands.
struct NFTBadgeLook {
  void Build(theme::Kit& ui);
  void Show(const UserNFTBadge& badge) const;

  Ref<ui::Label> tokenID;
  Ref<ui::Image> dayDurableIcon;
  Ref<ui::Label> dayDurable;
  Ref<ui::Image> durableIcon;
  Ref<ui::Label> durable;
  Ref<Node> packRoot;
  Ref<ui::Label> packCount;
};

class CollectionNFTDialog;

/// One badge of the collection: its picture, name and state, marked while it is the pick.
class CollectionNFTDialogItem final : public Component, public ui::ListCell {
 public:
  static constexpr const char* kPath = "Prefabs/UI/P2E/CollectionNFTDialogItem";

  void Build(theme::Kit& ui);
  void SetData(CollectionNFTDialog& dialog, int itemIndex, Callback<void(int32_t tokenID)> clickAction);
  void SetItem(int itemIndex) override;

 private:
  void OnClick();

  Ref<CollectionNFTDialog> _collectionNFTDialog;
  Callback<void(int32_t tokenID)> _clickAction;
  int32_t m_tokenID = 0;
  Ref<ui::Image> _nftImage;
  Ref<ui::Label> _nftName;
  NFTBadgeLook m_look;
  Ref<Node> _selected;
  Ref<Node> _selectedFx;
};

/// The badges of the linked wallet, of which the player picks the one to wear, or none. The pick is sent as the dialog
/// closes, and the wallet changes only once the server has taken it.
class CollectionNFTDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/P2E/CollectionNFTDialog";

  /// `closeAction` learns as the dialog hides whether the worn badge has changed.
  static CollectionNFTDialog* DoModal(Callback<void(bool changed)> closeAction);

  void Build(theme::Kit& ui);
  bool BackKeyAction() override;
  void OnSelectedItem(int32_t tokenID);
  void OnClickClose();

  int32_t TempEquipTokenID = 0;

 private:
  void SetData(Callback<void(bool changed)> closeAction);
  void OnHide() override;
  void OnReceiveEquipNFT(const Response<protocol::SC_NFT_EQUIP_NFTBADGE>& response);
  Node* CreateCell(int index);

  Ref<Node> _emptyMessage;
  Ref<Node> _scrollRoot;
  Ref<ui::RecyclingList> _badgeListView;
  Callback<void(bool changed)> _closeAction;
  bool _isChangedEquipTokenID = false;
};

/// The badge that the player wears, with what is left of it, or a place for one; a tap opens the badge collection.
class EquipNFT final : public Component {
 public:
  void Build(theme::Kit& ui);
  void UpdateData();
  void OnClickEquip();

 private:
  Ref<Node> _notEquipRoot;
  Ref<Node> _equipRoot;
  Ref<ui::Image> _nftImage;
  NFTBadgeLook m_look;
};

/// Turns all of the wallet's stones into diamonds at the server's ratio, once there are enough of them.
class DiamondExchangeDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/P2E/DiamondExchangeDialog";

  static DiamondExchangeDialog* DoModal();

  void Build(theme::Kit& ui);
  void SetData();
  void OnClickConfirm();

 private:
  void OnReceiveDiamondExchange(const Response<protocol::SC_NFT_STONESMELTING>& response);

  Ref<ui::Label> _title;
  Ref<ui::Label> _stone;
  Ref<ui::Label> _diamond;
  Ref<ui::Label> _rate;
  Ref<ui::Button> _confirm;
};

}  // namespace orvane::lobby
