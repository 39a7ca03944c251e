/*
 * Plays the bursting of a chest, then hands over to one of two screens. OnSceneEnabled takes the
 * opening from the scene's parameter, settles which item and which model it means, and creates the
 * screen; Open then runs the timed sequence on the model and tells the screen to begin. The screen
 * has to exist before Open starts, because that routine asks ChestOpenUI whether the player has
 * skipped. OnSceneDisabled destroys the screen again.
 */
#include "lobby/rewards/box_open_scene.h"

#include "client/account/client_data.h"
#include "client/account/user_data_manager.h"
#include "client/app/scene_manager.h"
#include "client/assets/asset_manager.h"
#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "engine/animation/tween.h"
#include "engine/scene/clock.h"
#include "lobby/rewards/chest_open_ui.h"
#include "lobby/rewards/chest_terms.h"
#include "lobby/rewards/select_open_ui.h"
#include "lobby/rewards/showcase.h"
#include "tables/lobby/item_info_table.h"
#include "tables/lobby/shop_item_table.h"

namespace orvane::lobby {
namespace {

/// The shop has no slots, and passes the look of its chest in their place.
int32_t ShopChestArt(const OrvaneBoxOpenSceneData& opening) {
  // Slot 0 means that no look was passed and the chest is looked up by its id. So kTimeChest,
  // which is itself 0, has to travel as 1. Other values are used as they are: 4 is kPlatinumChest.
  if (opening.BoxSlot == 1) return kTimeChest;
  if (opening.BoxSlot != 0) return opening.BoxSlot;
  const tables::ShopGachaList* chest = Tables().shopItemTable().FindBoxInfo(opening.BoxId);
  return chest ? chest->gachaGrade : kTimeChest;
}

void ReopenDialogsOnReturn(const OrvaneBoxOpenSceneData& opening) {
  auto way = std::make_shared<OrvaneLobbySceneOpenType>(LobbySceneOpenType::ReturnScene);
  way->ReturnActiveDialog = opening.ReturnActiveDialog;
  way->ReturnActiveDialogAdd = opening.ReturnActiveDialogAdd;
  OrvaneSceneManager::Instance().returnParamData = std::move(way);
}

}  // namespace

void BoxOpenScene::Build(Node& root) {
  AddShowcaseCamera(root);
  Node* stand = AddPodium(root, 1.9f, theme::kRaisedColor);
  stand->SetLocalPosition(kUp * -1.3f);
  stand->SetLocalScale(1.45f);
  root.Add<BoxOpenScene>()->m_boxParent = stand;
}

void BoxOpenScene::OnSceneEnabled(const Entry& entry) {
  const auto parameter = entry.Parameter<OrvaneBoxOpenSceneData>();
  if (!parameter) return;
  OrvaneBoxOpenSceneData opening = *parameter;
  if (opening.lobbySceneOpenType == LobbySceneOpenType::ReturnScene) ReopenDialogsOnReturn(opening);

  const OpenSceneType origin = ClientData::Instance().sceneType;
  if (origin == OpenSceneType::Box_Slot && opening.BoxSlot == 0) {
    MyCollection().NewBoxDataSet(0);
    // If the table has no such item, the opening keeps the id it came with.
    if (const tables::ItemList* gift = Tables().iteminfoTable().FindItem(tables::ItemType::Default))
      opening.BoxId = gift->id;
  }

  if (opening.BoxType() == OrvaneBoxOpenSceneData::Type::SelectBox) {
    m_selectOpenUI = AssetManager::CreateObject<SelectOpenUI>(SelectOpenUI::kPath, entry.uiRootTm);
    m_selectOpenUI->SetActive(false);
  } else {
    m_chestOpenUI = AssetManager::CreateObject<ChestOpenUI>(ChestOpenUI::kPath, entry.uiRootTm);
  }
  const int32_t art =
      origin == OpenSceneType::Box_Shop ? ShopChestArt(opening) : ChestArtIndex(opening.BoxId).value_or(kTimeChest);
  StartRoutine(Open(opening, AddChestModel(*m_boxParent, art)));
}

void BoxOpenScene::OnSceneDisabled(SceneType /*nextSceneType*/) {
  AssetManager::DestroyGameObject(m_chestOpenUI);
  AssetManager::DestroyGameObject(m_selectOpenUI);
}

// Left alone, the chest is triggered after 1 second, starts to move at 1.5 and gives way to the
// screen at 2.5. A skip ends the first wait and drops the half second, but not the last second,
// which matches the two tweens. Both parameters are taken by value, since the routine outlives the
// call that starts it.
Routine BoxOpenScene::Open(OrvaneBoxOpenSceneData opening, Ref<Animator> chest) {
  constexpr float kCameraMoveWait = 0.5f;
  constexpr float kCardOpenWait = 1;
  const auto isSkipped = [this] { return m_chestOpenUI && m_chestOpenUI->isSkipping(); };
  const float openAt = GameTime() + 1;

  co_await Until([&] { return GameTime() >= openAt || isSkipped(); });
  chest->SetTrigger("BoxOpen");
  PlaySFX("ChestShake");
  // Not awaited, so this sound follows the shake by half a second even when a skip drops the wait
  // below.
  CallAfter(kCameraMoveWait, {this, [] { PlaySFX("ChestOpen"); }});
  if (!isSkipped()) co_await Seconds(kCameraMoveWait);

  // The chest makes room for what comes out of it.
  MoveLocalTo(m_boxParent, kUp * -3.1f, kCardOpenWait).SetEase(Ease::kInOutCubic);
  ScaleTo(m_boxParent, 0.75f, kCardOpenWait).SetEase(Ease::kInOutCubic);
  co_await Seconds(kCardOpenWait);

  // After a skip the reveal is already running, and this call changes nothing.
  if (m_chestOpenUI) m_chestOpenUI->BoxItemData();
  if (!m_selectOpenUI) co_return;
  m_selectOpenUI->SetActive(true);
  m_selectOpenUI->InitSelectBoxData(opening.BoxId, opening.SelectCallback);
}

}  // namespace orvane::lobby
