/*
 * Stages the end of a match. `Build` lays down what does not depend on the match, the camera and
 * the `NewResult` component; `OnSceneEnabled` then adds the result UI, a podium for each
 * participant whose skin is known, and a chest if one was won. Who stood where and who won is read
 * from `ClientData`, while props and camera come from the showcase helpers.
 */
#include "lobby/rewards/result_scene.h"

#include "client/account/user_data_manager.h"
#include "client/assets/asset_manager.h"
#include "client/assets/client_tables.h"
#include "lobby/rewards/chest_terms.h"
#include "lobby/rewards/result_data.h"
#include "lobby/rewards/showcase.h"
#include "match/avatar/game_player.h"
#include "tables/match/character_skin_table.h"

namespace orvane::lobby {
namespace {

/// 0 for none.
uint32_t TakeWonChest() {
  // The tutorial's chest goes first; then the collection's match data is not read at all.
  if (ClientData::Instance().tutorialData) return UserData().characterData.TutorialBoxID();
  return ClientData::Instance().CheckGameResultPopup() ? MyCollection().MatchResultData->RewardBox.front().itemId : 0;
}

}  // namespace

void NewResult::Build(Node& root) {
  AddShowcaseCamera(root);
  root.Add<NewResult>();
}

std::optional<bool> NewResult::CheckEscapeScene() {
  ResultData::MoveToLobby();
  return true;
}

void NewResult::OnSceneEnabled(const Entry& entry) {
  ResultUi = AssetManager::CreateObject<ResultData>(ResultData::kPath, entry.uiRootTm);
  for (const PoolUsage pool : {PoolUsage::Common, PoolUsage::InGameCommon, PoolUsage::InGameMonster}) {
    AssetManager::UnloadPoolTableObjects(pool);
  }
  for (const ResultInfo& participant : ClientData::Instance().resultInfo) PlaceHero(participant);
  ShowChest();
}

void NewResult::OnSceneDisabled(SceneType /*nextSceneType*/) {
  AssetManager::DestroyGameObject(ResultUi);
  // `PlaceHero` keeps no list of its heroes, so they are found again through the node tree.
  for (match::GamePlayer* hero : node()->FindAllBelow<match::GamePlayer>()) hero->Clear();
}

void NewResult::PlaceHero(const ResultInfo& participant) {
  const tables::CharacterSkin* skin = Tables().characterSkinTable().FindCharacterSkin(participant.skindID);
  // An unknown skin leaves out the podium too, whereas a prefab that fails to load below leaves an
  // empty podium standing.
  if (!skin) return;
  const bool isEnemy = participant.playerType == ResultInfo::PlayerType::enemy;
  const bool hasWon = participant.blocalWinner;
  Node* podium = AddPodium(*node(), 1.25f, hasWon ? theme::kActionColor : theme::kRaisedColor);
  podium->SetLocalPosition({isEnemy ? 4.3f : -4.3f, -0.2f, 0});
  // The hero is a child of the podium, so this scale enlarges the winner as well as the block
  // under it.
  podium->SetLocalScale(hasWon ? 1.3f : 1.1f);

  auto* hero = Instantiate<match::GamePlayer>(skin->prefabPath, podium);
  if (!hero) return;
  hero->Initialize(participant.PlayerName);
  hero->isLocalPlayer = !isEnemy;
  if (hasWon) {
    hero->playerMotion->Play(isEnemy ? match::MotionType::Win : match::MotionType::Start);
  } else {
    hero->charAnimator->SetBool("Stun", true);
  }
}

void NewResult::ShowChest() {
  const std::optional<int32_t> art = ChestArtIndex(TakeWonChest());
  if (!art) return;
  Node* stand = node()->AddChild("ChestStand");
  stand->SetLocalScale(0.85f);
  // "Spawn" grows the chest from nothing and then passes into "Idle".
  AddChestModel(*stand, *art)->Play("Spawn");
}

}  // namespace orvane::lobby
