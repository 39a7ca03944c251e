/*
 * Fills the template registry with build functions for the fort popup, the fort cell and the craft
 * dialogs with their items, each keyed by the kPath of its own class.
 */
#include "lobby/collection/fort_templates.h"

#include "client/theme/templates.h"
#include "lobby/collection/fort_cell.h"
#include "lobby/collection/fort_craft.h"
#include "lobby/collection/fort_popup.h"

namespace orvane::lobby {

void RegisterForts() {
  // Key and builder in each pair must name the same class, or a lookup by path would build the
  // wrong view.
  AddTemplates({
      {BaseCraftHeroListDialog::kPath, ui::BuildAs<BaseCraftHeroListDialog>},
      {BaseCraftHeroListItem::kPath, ui::BuildAs<BaseCraftHeroListItem>},
      {CollectionBaseCraftRewardDialog::kPath, ui::BuildAs<CollectionBaseCraftRewardDialog>},
      {CollectionBaseCraftRewardItem::kPath, ui::BuildAs<CollectionBaseCraftRewardItem>},
      {CollectionBaseItem::kPath, ui::BuildAs<CollectionBaseItem>},
      {CollectionBasePopup::kPath, ui::BuildAs<CollectionBasePopup>},
  });
}

}  // namespace orvane::lobby
