#include "modes/jack/ui/jack_ui_templates.h"

#include "client/theme/templates.h"
#include "modes/jack/ui/didezov_uraz_card_ui.h"

namespace orvane::modes {

void RegisterJackUi() {
  AddTemplates({
      {DidezovUrazCardUI::kPath, ui::BuildAs<DidezovUrazCardUI>},
  });
}

}  // namespace orvane::modes
