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
  RegisterScene(
      {.sceneType = SceneType::RuleBook, .sceneObjPath = RuleBookScene::kPath, .showTransition = true, .bgNumber = 1});
}

}  // namespace orvane::lobby
