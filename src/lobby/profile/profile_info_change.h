#pragma once

#include <string>
#include <vector>

#include "client/dialogs/dialog_base.h"
#include "client/net/response.h"
#include "client/theme/kit.h"

namespace orvane::protocol {
struct SC_DICESKIN_SELECT;
struct SC_EMOTICON_SELECT;
struct SC_PLAYER_TITLESELECT;
struct SC_REGISTER_NICK;
struct SC_SHOP_BUY_ITEM;
}  // namespace orvane::protocol
namespace orvane::tables {
struct ShopList;
}

namespace orvane::lobby {

class ProfileInfoChange;

/// A nickname that fits in 12 UTF-16 units and 50 bytes, of allowed characters only.
bool IsNicknameText(std::string_view text);

/// The profile pictures that the player owns; a tap puts one on.
class ProfileIconChange final : public Component {
 public:
  void Build(theme::Kit& ui, ProfileInfoChange& dialog);
  void OnSelect(uint32_t iconId);

 private:
  void OnEnabled() override;
  void OnIconSelected(const Response<protocol::SC_PLAYER_TITLESELECT>& response);

  Ref<ProfileInfoChange> m_dialog;
  Ref<ui::RecyclingList> m_list;
};

/// One owned profile picture, marked while it is worn.
class ProfileIcon final : public Component, public ui::ListCell {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/ProfileIcon";

  void Build(theme::Kit& ui);
  void SetItem(int index) override;
  void OnSelect();

 private:
  uint32_t m_iconId = 0;
  Ref<ui::Image> _iconImage;
  Ref<Node> _equipObj;
};

/// The heading above the titles.
class ProfileTitleCategory final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/ProfileTitleCategory";

  void Build(theme::Kit& ui);
};

/// One owned title with what it is for, marked while it is worn.
class ProfileTitleItem final : public Component, public ui::ListCell {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/ProfileTitleItem";

  void Build(theme::Kit& ui);
  void SetItem(int index) override;
  void OnSelect();

 private:
  uint32_t m_titleId = 0;
  Ref<ui::Label> _titleName;
  Ref<ui::Label> _titleDesc;
  Ref<Node> _titleEffect;
  Ref<Node> _equipObj;
};

/// The titles that the player owns, under a heading row; a tap puts one on, or takes the worn one off.
class ProfileTitleChange final : public Component {
 public:
  void Build(theme::Kit& ui, ProfileInfoChange& dialog);
  void OnSelect(uint32_t titleId);

 private:
  void OnEnabled() override;
  void OnTitleSelected(const Response<protocol::SC_PLAYER_TITLESELECT>& response);

  Ref<ProfileInfoChange> m_dialog;
  Ref<ui::RecyclingList> m_list;
};

/// A new nickname: free the first time, then for gems.
class ProfileNickNameChange final : public Component {
 public:
  void Build(theme::Kit& ui, ProfileInfoChange& dialog);
  void OnClickSave();

 private:
  void OnEnabled() override { DrawCost(); }
  void DrawCost();
  void NickNameChange();
  void OnNicknameChanged(const Response<protocol::SC_REGISTER_NICK>& response);

  Ref<ProfileInfoChange> m_dialog;
  Ref<Node> m_costLine;
  Ref<ui::Label> _cost;
  Ref<ui::TextField> inputField;
};

/// The dice skins or the emoticon packs, owned or for sale: the hero that the dialog is for wears the one tapped.
class ProfileCosmeticChange final : public Component {
 public:
  enum class Kind { Emoticon, DiceSkin };

  void Build(theme::Kit& ui, ProfileInfoChange& dialog, Kind kind);
  Kind kind() const { return m_kind; }
  uint32_t IdAt(int index) const;
  ProfileInfoChange& dialog() const { return *m_dialog; }
  void Redraw() { m_list->Refresh(); }
  /// The ids in the order of the list: new ones for sale first, then the owned ones by falling id, then the rest.
  static std::vector<uint32_t> SortedIds(Kind kind);

 private:
  void OnEnabled() override;

  Kind m_kind = Kind::Emoticon;
  Ref<ProfileInfoChange> m_dialog;
  std::vector<uint32_t> m_ids;
  Ref<ui::RecyclingList> m_list;
};

/// One dice skin or emoticon pack of its page: what it looks like, whether it is worn, and its price.
class ProfileCosmeticItem final : public Component, public ui::ListCell {
 public:
  static constexpr const char* kDiceSkinPath = "Prefabs/UI/Dialog/ProfileInfoDiceSkinItem";
  static constexpr const char* kEmoticonPath = "Prefabs/UI/Dialog/ProfileInfoEmoticonItem";

  void Build(theme::Kit& ui);
  void SetItem(int index) override;
  void OnClick();
  void OnClickBuy();

 private:
  bool Has() const;
  uint32_t Selected() const;
  void RequestBuy();
  void OnSelected(uint32_t chosen);
  void OnBought(const Response<protocol::SC_SHOP_BUY_ITEM>& response);

  Ref<ProfileCosmeticChange> m_page;
  uint32_t m_id = 0;
  const tables::ShopList* _shopData = nullptr;
  bool _canEquip = false;

  Ref<ui::Image> _icon;
  std::vector<Ref<ui::Image>> _icons;
  Ref<Node> _newSale;
  Ref<ui::Label> _name;
  Ref<ui::Label> _explain;
  Ref<Node> _checkOff;
  Ref<Node> _checkOffBox;
  Ref<Node> _checkOn;
  Ref<Node> _buy;
  Ref<ui::Image> _priceIcon;
  Ref<ui::Label> _priceValue;
  Ref<Node> m_purchaseEffect;
};

/// What others see of the account: picture, nickname and title, and for one hero its dice skin and emoticon pack.
class ProfileInfoChange final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/ProfileInfo";
  static constexpr int32_t kTabCount = 5;

  static ProfileInfoChange* DoModal(int32_t tabNum, uint32_t characterID);
  void Build(theme::Kit& ui);
  bool BackKeyAction() override;

  void ClickTab(int32_t num);
  void NoticeTab();
  void UpdateMoneyData();
  /// Closes this and the profile window, and opens the shop's resource tab.
  void SendToShop();
  uint32_t CharacterID = 0;

 private:
  void OnHide() override;
  void SetInit(int32_t tabNum, uint32_t characterID);

  int32_t tabNumber = 0;
  Ref<theme::Amount> _golds;
  Ref<theme::Amount> _gems;
  Ref<ui::Label> IconTitleGetText;
  std::vector<Ref<ui::Toggle>> _tabBtn;
  std::vector<Ref<Node>> _tabNotice;
  std::vector<Ref<Node>> m_pages;
};

}  // namespace orvane::lobby
