#pragma once

#include <vector>

#include "client/account/events/event_records.h"
#include "client/dialogs/dialog_base.h"
#include "client/theme/kit.h"

namespace orvane::tables {
struct ShopPackage;
}

namespace orvane::lobby {

/// One line of a king's pack: a fort, hero, skin, piece of equipment, gold, gems or crystals, with how many.
class KingCatShopItem final : public Component {
 public:
  void Build(theme::Kit& ui);
  void SetData(const tables::ShopPackage& entry);

 private:
  Ref<ui::Image> CharBaseItemImage;
  Ref<ui::Image> EquipItemImage;
  Ref<ui::Image> EquipItemBackImage;
  Ref<ui::Label> ItemName;
  Ref<ui::Label> ItemCount;
  Ref<Node> CrystalActive;
  Ref<Node> ItemBuyEffect;
};

/// The king cat's packs, offered for a time each: one at a time with its contents and countdown, paged with arrows, and
/// each can be put away on this device until the next period.
class KingCatShopDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/KingCatShopDialog";
  static constexpr int32_t kContentCells = 6;

  static KingCatShopDialog* DoModal(const EventInfoEventShopPtr& item);
  void Build(theme::Kit& ui);

  void OnSoundPlay(int32_t n);

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void InitEventData(const EventInfoEventShopPtr& item);
  void SetShopItemData();
  void OnClickMoveButton(int32_t step);
  void OnClickCloseButton();
  Routine Countdown();
  Routine NpcTextWait();

  std::vector<EventInfoEventShopPtr> m_userEventShopItemDic;
  int32_t m_selectIdx = 0;
  int32_t m_shopItemCount = 0;
  EventInfoEventShopPtr m_userEventShopItem;
  RoutineHandle NpcTextWaitCoroutine;
  RoutineHandle ItemTimeCoroutine;

  Ref<ui::Label> m_name;
  Ref<ui::Label> m_description;
  Ref<ui::Label> m_timeText;
  Ref<Node> m_left;
  Ref<Node> m_right;
  Ref<Node> m_bubble;
  Ref<Node> m_checkButton;
  Ref<ui::Toggle> m_checkMark;
  std::vector<Ref<KingCatShopItem>> ShopItemList;
};

/// The lobby's icon of the king cat's shop: the pack that ends first, its countdown, a dot for a new pack, and the
/// effects with which the icon comes and goes.
class KingCatShopUi final : public Component {
 public:
  void Build(theme::Kit& ui);

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void KingCatShopInit();
  void KingCatShopIconInit();
  void UpdateNotice();
  Routine IconCountdown();
  Routine Closing();
  void OnClickKingCatShop();

  EventInfoEventShopPtr m_eventShopItem;
  RoutineHandle KingCatShopCoroutine;
  Ref<ui::Label> KingCatShopTimeText;
  Ref<Node> KingCatShopActive;
  Ref<Node> KingCatShopOnEffect;
  Ref<Node> KingCatShopOffEffect;
  Ref<Node> Notice;
};

/// Whether a king's pack may still be shown: it sells, has not ended, has a row and is below its limit.
bool KingCatOfferOpen(const EventInfoEventShop& offer);

}  // namespace orvane::lobby
