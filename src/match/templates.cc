/*
 * Registers what the match needs to be built: its object templates, and the scene that starts from
 * one of them.
 */
#include "match/templates.h"

#include "engine/scene/template.h"
#include "match/art/art_templates.h"
#include "match/avatar/cards/dice_for_card.h"
#include "match/board/templates/board_templates.h"
#include "match/hud/hud_templates.h"
#include "match/scene/orvane_game.h"

namespace orvane::match {

void AddMatchTemplates() {
  AddArtTemplates();
  AddHudTemplates();
  AddDiceTemplates();
  AddBoardTemplates();
}

void RegisterMatch() {
  AddMatchTemplates();
  AddTemplate(OrvaneGame::kPath, [](Node& root) { root.Add<OrvaneGame>(); });
  // The path must be the one given to `AddTemplate` above, since it links the scene to its root
  // object.
  RegisterScene({.sceneType = SceneType::InGame, .sceneObjPath = OrvaneGame::kPath});
}

}  // namespace orvane::match
