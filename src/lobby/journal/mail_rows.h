#pragma once

#include "client/account/user_mail_list.h"
#include "lobby/journal/achievement_rows.h"

namespace orvane::protocol {
struct SC_OPEN_MAIL;
}

namespace orvane::lobby {

/// One mail of the journal's mailbox: who sent it, what it says, the days it is kept and the item that opening it
/// gives. A selection box is chosen from first, in the chest scene; a chest is opened there after the reply.
class MailData final : public AchievementBase {
 public:
  static constexpr const char* kSoundNames[] = {"reward_take_coin", "reward_take_gem_01", "reward_take_exp"};

  void Build(theme::Kit& ui);
  /// Shows mail `index - 1` of the account's mailbox.
  void SetItem(int index) override;

 private:
  void OnClick();
  void SetRewardInfoTappable(bool tappable);
  void OnClickMailRewardInfo() const;
  void OnSelectSelectionBox(uint32_t chosenId);
  void SendRequest();
  void OnOpenMail(const Response<protocol::SC_OPEN_MAIL>& response);
  void MailReset();
  void ResourceEffect(size_t sound);
  void OpenChest(const protocol::SC_OPEN_MAIL& reply);
  void VictoryChests(const protocol::SC_OPEN_MAIL& reply);

  UserMailPtr userMail;
  const tables::ItemList* itemList = nullptr;
  uint32_t selectionBoxSelectID = 0;

  Ref<ui::Image> MailIconImage;
  Ref<ui::Label> Title;
  Ref<ui::Label> Content;
  Ref<ui::Label> LimitDay;
  Ref<Node> GoldActive;
  Ref<ui::Button> GoldButton;
  Ref<ui::Image> GoldImage;
  Ref<ui::Label> GoldValue;
  Ref<Node> CardActive;
  Ref<ui::Label> CardValue;
  Ref<ui::Button> ReceiveButton;
};

/// The mailbox's sort button: newest first, or oldest first, in turn.
class MailSort final : public Component {
 public:
  void Build(theme::Kit& ui);

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void SortClick();

  Ref<ui::Label> m_label;
};

/// The picture of an item in the mailbox and the journal, by its type; none for a type that has none.
Sprite MailItemSprite(const tables::ItemList& item);

}  // namespace orvane::lobby
