/*
 * Makes the reward dialogs and scenes known to the rest of the client. `RegisterRewards` ties
 * prefab paths to the functions that build them, scene types to those paths, and two lobby hooks
 * to the dialogs they open. A scene refers to its template by the same `kPath` constant, so both
 * registrations must agree on it.
 */
#include "lobby/rewards/rewards_templates.h"

#include "client/account/lobby_hooks.h"
#include "client/theme/templates.h"
#include "lobby/rewards/battle_result_dialog.h"
#include "lobby/rewards/box_open_dialog.h"
#include "lobby/rewards/box_open_scene.h"
#include "lobby/rewards/chest_open_ui.h"
#include "lobby/rewards/flourishes.h"
#include "lobby/rewards/lobby_reward_popup.h"
#include "lobby/rewards/notice_dialogs.h"
#include "lobby/rewards/resource_effect.h"
#include "lobby/rewards/result_data.h"
#include "lobby/rewards/result_scene.h"
#include "lobby/rewards/select_desc_popup.h"
#include "lobby/rewards/select_open_ui.h"
#include "lobby/rewards/win_streak_key.h"

namespace orvane::lobby {

void RegisterRewards() {
  // A path listed here is the key by which a template is asked for: `NewResult` creates its UI
  // with `ResultData::kPath`. `NewResult` passes its own `Build`, since it takes the bare root
  // node and adds its component itself.
  AddTemplates({
      {BattleResultDialog::kPath, ui::BuildAs<BattleResultDialog>},
      {BoxFullDialog::kPath, ui::BuildAs<BoxFullDialog>},
      {DeckDialog::kPath, ui::BuildAs<DeckDialog>},
      {BoxItemUi::kPath, ui::BuildAs<BoxItemUi>},
      {BoxOpenDialog::kPath, ui::BuildAs<BoxOpenDialog>},
      {BoxOpenScene::kPath, BoxOpenScene::Build},
      {ChestOpenUI::kPath, ui::BuildAs<ChestOpenUI>},
      {EffectItem::kPath, ui::BuildAs<EffectItem>},
      {ItemInfoDialog::kPath, ui::BuildAs<ItemInfoDialog>},
      {LobbyRewardPopup::kPath, ui::BuildAs<LobbyRewardPopup>},
      {NewResult::kPath, NewResult::Build},
      {RateDialog::kPath, ui::BuildAs<RateDialog>},
      {ResultData::kPath, ui::BuildAs<ResultData>},
      {SelectDescPopup::kPath, ui::BuildAs<SelectDescPopup>},
      {SelectOpenUI::kPath, ui::BuildAs<SelectOpenUI>},
      {UIButtonEffect::kPath, ui::BuildAs<UIButtonEffect>},
      {UnlockAchievementDialog::kPath, ui::BuildAs<UnlockAchievementDialog>},
      {WinstreakPopup::kPath, ui::BuildAs<WinstreakPopup>},
  });

  RegisterScene({.sceneType = SceneType::BoxOpen, .sceneObjPath = BoxOpenScene::kPath, .bgNumber = 1});
  // A win and a loss share one scene, which tells them apart by the participants' data and not by
  // the scene type.
  for (const SceneType result : {SceneType::ResultWin, SceneType::ResultLose}) {
    RegisterScene({.sceneType = result, .sceneObjPath = NewResult::kPath, .showTransition = true, .bgNumber = 1});
  }

  LobbyHooks& hooks = LobbyHooks::Instance();
  // The lambda spells out its return type so that the popup is handed on as a plain
  // `Ref<Component>`.
  hooks.OpenRewardPopup = {kNoOwner,
                           [](LobbyRewardQueue entry) -> Ref<Component> { return LobbyRewardPopup::DoModal(entry); }};
  hooks.OpenItemInfo = {kNoOwner, ItemInfoDialog::DoModal};
}

}  // namespace orvane::lobby
