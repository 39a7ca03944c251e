/*
 * Registers a builder under a path for each map and piece in the built-in art tables, then for the
 * camera rig and cage, and adds the damage fonts.
 */
#include "match/board/templates/board_templates.h"

#include "match/art/art_templates.h"
#include "match/avatar/moves/game_prison.h"
#include "match/board/damage_font.h"
#include "match/board/in_game_camera.h"
#include "match/board/templates/builders.h"

namespace orvane::match {

void AddBoardTemplates() {
  for (const tables::MapArt& art : BuiltInArt().records_MapArt) {
    // Holds the record by reference, so the table must outlive the templates.
    AddTemplate(art.path, [&art](Node& root) { BuildMap(root, art); });
  }
  for (const tables::BoardArt& art : BuiltInArt().records_BoardArt) {
    AddTemplate(art.path, [&art](Node& root) { BuildPiece(root, art); });
  }
  AddTemplate(InGameCamera::kPath, BuildCameraRig);
  AddTemplate(GamePrison::kPath, BuildCage);
  AddDamageFontTemplates();
}

}  // namespace orvane::match
