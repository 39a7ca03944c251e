/*
 * Ties the path of each shop template to the function that builds it, so that a prefab path asked
 * for elsewhere leads to the right component. The entries build their class through ui::BuildAs,
 * apart from ShopSpecialData, whose four paths share one class and differ in the Look it is built
 * with.
 */
#include "lobby/shop/shop_templates.h"

#include "client/theme/templates.h"
#include "lobby/shop/card_craft_dialog.h"
#include "lobby/shop/gamble_shop_dialog.h"
#include "lobby/shop/king_cat_shop.h"
#include "lobby/shop/purchase_detail_dialog.h"
#include "lobby/shop/shop_box_data.h"
#include "lobby/shop/shop_entries.h"
#include "lobby/shop/shop_skin_entries.h"
#include "lobby/shop/shop_special_data.h"
#include "lobby/shop/shop_ui.h"
#include "lobby/shop/transcendence_dialog.h"

namespace orvane::lobby {
namespace {

// Fixes the look at compile time, so that each instance is a plain function of the root node and
// fits the table beside the ui::BuildAs entries.
template <ShopSpecialData::Look look>
void BuildSpecial(Node& root) {
  ui::BuildAs<ShopSpecialData>(root, look);
}

}  // namespace

void RegisterShop() {
  using Look = ShopSpecialData::Look;
  // Path and look are paired here alone: kDailyPath, for one, builds Look::Daily. A new look needs
  // its own path constant and its own row.
  AddTemplates({
      {CardCraftDialog::kPath, ui::BuildAs<CardCraftDialog>},
      {CardCraftDialogListItem::kPath, ui::BuildAs<CardCraftDialogListItem>},
      {DetailListItemData::kPath, ui::BuildAs<DetailListItemData>},
      {GambleShopDialog::kPath, ui::BuildAs<GambleShopDialog>},
      {KingCatShopDialog::kPath, ui::BuildAs<KingCatShopDialog>},
      {PurchaseDetailDialog::kPath, ui::BuildAs<PurchaseDetailDialog>},
      {ShopBoxData::kPath, ui::BuildAs<ShopBoxData>},
      {ShopRefreshPopup::kPath, ui::BuildAs<ShopRefreshPopup>},
      {ShopResourceData::kPath, ui::BuildAs<ShopResourceData>},
      {ShopSkinBannerData::kPath, ui::BuildAs<ShopSkinBannerData>},
      {ShopSkinData::kPath, ui::BuildAs<ShopSkinData>},
      {ShopSpecialData::kBannerHalfPath, BuildSpecial<Look::BannerHalf>},
      {ShopSpecialData::kBundlePath, BuildSpecial<Look::Bundle>},
      {ShopSpecialData::kDailyPath, BuildSpecial<Look::Daily>},
      {ShopSpecialData::kSeasonPath, BuildSpecial<Look::Season>},
      {ShopUi::kPath, ui::BuildAs<ShopUi>},
      {TranscendenceDialog::kPath, ui::BuildAs<TranscendenceDialog>},
  });
}

}  // namespace orvane::lobby
