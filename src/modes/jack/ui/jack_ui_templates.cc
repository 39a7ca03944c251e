/*
 * Ties the paths of the hand and the seat widget to their builders.
 */
#include "modes/jack/ui/jack_ui_templates.h"

#include "client/theme/templates.h"
#include "modes/jack/ui/didezov_uraz_card_ui.h"
#include "modes/jack/ui/vadoruv_player_info_3d.h"

namespace orvane::modes {

void RegisterJackUi() {
  // Each key is the class's own `kPath`, so a path changed there needs no edit here.
  AddTemplates({
      {DidezovUrazCardUI::kPath, ui::BuildAs<DidezovUrazCardUI>},
      {VadoruvPlayerInfo3D::kPath, ui::BuildAs<VadoruvPlayerInfo3D>},
  });
}

}  // namespace orvane::modes
