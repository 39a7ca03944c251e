#include "modes/uraz/uraz_templates.h"

#include "client/theme/templates.h"
#include "modes/jack/ui/jack_ui_templates.h"
#include "modes/uraz/didezov_uraz_load_ui.h"
#include "modes/uraz/didezov_uraz_scene.h"

namespace orvane::modes {

void RegisterUraz() {
  AddTemplates({
      {EventModeLoadScreen::kDidezovUrazPath, ui::BuildAs<DidezovUrazLoadUI>},
      {DidezovUrazLoadUI::kItemPath, ui::BuildAs<DidezovUrazLoadUIItem>},
  });
  AddArenaTemplates();
  RegisterJackUi();
  RegisterUrazScene();
}

}  // namespace orvane::modes
