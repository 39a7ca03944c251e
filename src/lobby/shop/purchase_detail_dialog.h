#pragma once

#include "client/dialogs/dialog_base.h"
#include "client/theme/kit.h"

namespace orvane::tables {
struct ShopList;
struct ShopPackage;
}  // namespace orvane::tables

namespace orvane::lobby {

/// One line of a package's contents: its picture, name and count.
class DetailListItemData final : public Component {
 public:
  static constexpr const char* kPath = "prefabs/UI/Lobby/DetailListItem";

  void Build(theme::Kit& ui);
  /// Does nothing without an entry.
  void SetItem(const tables::ShopPackage* entry);

 private:
  Ref<ui::Image> itemImage;
  Ref<ui::Image> itemImageSquare;
  Ref<ui::Image> itemBackImage;
  Ref<ui::Label> itemName;
  Ref<ui::Label> itemCount;
};

/// Describes a shop package before it is bought, or after: its title, price and contents, and for a monthly buff pack
/// the days that it still runs. It buys nothing itself; its confirm button runs the action that it was given.
class PurchaseDetailDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/PurchaseDetailDialog";
  /// Columns of the small grid; a package with more parts takes the large one.
  static constexpr int kSmallColumns = 4;

  static PurchaseDetailDialog* DoModal(uint32_t shopID, Action action, bool buy);
  void Build(theme::Kit& ui);

 private:
  void SetData(uint32_t shopID, Action action, bool buy);
  void PackageContent();
  void BuffPack();
  void RemainingDays();
  void OnClick();

  uint32_t m_shopId = 0;
  bool m_buyItem = false;
  Action m_action;
  const tables::ShopList* m_shopList = nullptr;

  Ref<Node> TitleActive;
  Ref<ui::Label> TitleText;
  Ref<ui::Label> SubText;
  Ref<Node> _priceRoot;
  Ref<ui::Label> PriceText;
  Ref<ui::Label> _remainTime;
  Ref<Node> MonthPackActive;
  Ref<Node> _dungeonPassImageRoot;
  Ref<ui::Layout> PackListSmallParent;
  Ref<ui::Layout> PackListLargeParent;
  /// A picture and a label for each line of a buff pack.
  std::vector<std::pair<Ref<ui::Image>, Ref<ui::Label>>> detail_GemPackData;
  /// The confirm button and the one that only closes.
  std::vector<std::pair<Ref<Node>, Ref<ui::Label>>> buttonObj;
};

}  // namespace orvane::lobby
