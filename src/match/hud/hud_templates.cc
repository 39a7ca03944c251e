/*
 * Ties the paths of the HUD's templates to the functions that build them, so that an `Instantiate`
 * by path, such as the one for `GamePlayerInfo3D`, finds its builder. It has to run before the
 * first of those.
 */
#include "match/hud/hud_templates.h"

#include "client/theme/templates.h"
#include "match/hud/head/game_player_info_3d.h"
#include "match/hud/in_game_ui.h"
#include "match/hud/match_load_data.h"
#include "match/hud/widgets/slots.h"

namespace orvane::match {

void AddHudTemplates() {
  AddTemplates({
      {InGameUi::kPath, ui::BuildAs<InGameUi>},
      {GamePlayerInfo3D::kPath, ui::BuildAs<GamePlayerInfo3D>},
      {BlockDescriptionUi::kPath, ui::BuildAs<BlockDescriptionUi>},
      {ConditionDescUi::kItemPath, ui::BuildAs<SlotDescUII>},
      {WantedMagicUI::kPath, ui::BuildAs<WantedMagicUI>},
      {MatchLoadScreen::kPath, ui::BuildAs<MatchLoadData>},
  });
}

}  // namespace orvane::match
