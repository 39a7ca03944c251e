/*
 * Ties each UI template path of the mode to the function that builds its object, then runs the
 * registrations of the arenas, the Jack UI and the mode's scene.
 */
#include "modes/uraz/uraz_templates.h"

#include "client/theme/templates.h"
#include "modes/jack/ui/jack_ui_templates.h"
#include "modes/uraz/didezov_uraz_load_ui.h"
#include "modes/uraz/didezov_uraz_scene.h"
#include "modes/uraz/ui/didezov_uraz_ui.h"

namespace orvane::modes {

void RegisterUraz() {
  AddTemplates({
      {EventModeLoadScreen::kDidezovUrazPath, ui::BuildAs<DidezovUrazLoadUI>},
      {DidezovUrazLoadUI::kItemPath, ui::BuildAs<DidezovUrazLoadUIItem>},
      {DidezovUrazUI::kPath, ui::BuildAs<DidezovUrazUI>},
  });
  AddArenaTemplates();
  RegisterJackUi();
  RegisterUrazScene();
}

}  // namespace orvane::modes
