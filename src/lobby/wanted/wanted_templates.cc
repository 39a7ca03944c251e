/*
 * Ties the prefab paths of the window and its rows to the functions that build them.
 */
#include "lobby/wanted/wanted_templates.h"

#include "client/theme/templates.h"
#include "lobby/wanted/wanted_dialog.h"

namespace orvane::lobby {

void RegisterWanted() {
  AddTemplates({
      {WantedDialog::kPath, ui::BuildAs<WantedDialog>},
      {WantedRankItem::kPath, ui::BuildAs<WantedRankItem>},
  });
}

}  // namespace orvane::lobby
