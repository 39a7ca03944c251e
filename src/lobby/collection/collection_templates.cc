/*
 * Links the path of each collection screen, dialog and list cell to the function that builds it,
 * so that other code can ask for them by path.
 */
#include "lobby/collection/collection_templates.h"

#include "client/theme/templates.h"
#include "lobby/collection/collection_card_item.h"
#include "lobby/collection/collection_card_popup.h"
#include "lobby/collection/collection_character_item.h"
#include "lobby/collection/collection_character_popup.h"
#include "lobby/collection/collection_ui.h"
#include "lobby/collection/deck_setting_dialogs.h"
#include "lobby/collection/nft_dialogs.h"
#include "lobby/collection/unlock_dialog.h"

namespace orvane::lobby {

// Has to run before the first of these paths is requested. A new screen of the collection needs
// its own line in the list.
void RegisterCollection() {
  // Most entries use the path held by their own class. The card and hero cells use paths held by
  // CollectionUi, so a change there affects the cells as well.
  AddTemplates({
      {CardDeckSettingItem::kPath, ui::BuildAs<CardDeckSettingItem>},
      {CollectionCardDeckSettingDialog::kPath, ui::BuildAs<CollectionCardDeckSettingDialog>},
      {CollectionCardPopup::kPath, ui::BuildAs<CollectionCardPopup>},
      {CollectionCardSettingCharacterItem::kPath, ui::BuildAs<CollectionCardSettingCharacterItem>},
      {CollectionCardSettingCharacterListDialog::kPath, ui::BuildAs<CollectionCardSettingCharacterListDialog>},
      {CollectionCharacterPopup::kPath, ui::BuildAs<CollectionCharacterPopup>},
      {CollectionCharacterSkinItem::kPath, ui::BuildAs<CollectionCharacterSkinItem>},
      {CollectionUi::kCardCellPath, ui::BuildAs<CollectionCardItem>},
      {CollectionUi::kCharacterCellPath, ui::BuildAs<CollectionCharacterItem>},
      {CollectionUi::kPath, ui::BuildAs<CollectionUi>},
      {CollectionNFTDialog::kPath, ui::BuildAs<CollectionNFTDialog>},
      {CollectionNFTDialogItem::kPath, ui::BuildAs<CollectionNFTDialogItem>},
      {DiamondExchangeDialog::kPath, ui::BuildAs<DiamondExchangeDialog>},
      {UnlockDialog::kPath, ui::BuildAs<UnlockDialog>},
  });
}

}  // namespace orvane::lobby
