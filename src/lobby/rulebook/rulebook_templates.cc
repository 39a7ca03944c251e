#include "lobby/rulebook/rulebook_templates.h"

#include "client/app/game_scene.h"
#include "client/theme/templates.h"
#include "lobby/rulebook/rule_book_map.h"
#include "lobby/rulebook/rule_book_scene.h"
#include "lobby/rulebook/rule_book_ui.h"

namespace orvane::lobby {

void RegisterRuleBook() {
  AddTemplates({
      {RuleBookScene::kMapPath, BuildRuleBookMap},
      {RuleBookScene::kPath, RuleBookScene::Build},
      {RuleBookRewardUI::kPath, ui::BuildAs<RuleBookRewardUI>},
      {RuleBookUI::kPath, ui::BuildAs<RuleBookUI>},
  });
  // The book is built in a frame and opens at the tap: a curtain would hold it back three seconds, down and up.
  RegisterScene({.sceneType = SceneType::RuleBook, .sceneObjPath = RuleBookScene::kPath, .bgNumber = 1});
}

}  // namespace orvane::lobby
