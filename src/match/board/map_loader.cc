/*
 * Turns the records of a map into block views and forts, swaps single views later, and fades
 * between the board camera and the attack camera. `CreateResources` walks the records once: each
 * block gets a template, a place taken from the markers in the scene, and an entry under its
 * number in `m_gameBlocks`. `ChangeBlock` replaces that entry, so the number outlives the view.
 * Camera switches form a queue through `m_cameraSwitch`, each waiting for the one before.
 */
#include "match/board/map_loader.h"

#include "client/app/main_controller.h"
#include "client/assets/asset_manager.h"
#include "client/assets/client_tables.h"
#include "client/toolbox/placement.h"
#include "core/lists.h"
#include "engine/assets/resources.h"
#include "engine/render/lighting.h"
#include "match/avatar/blockstuff/map_special_effect_manager.h"
#include "match/avatar/forts/game_base_camp.h"
#include "match/avatar/game_player.h"
#include "match/board/facing.h"
#include "match/board/in_game_camera.h"
#include "match/board/map_parts.h"
#include "match/scene/orvane_game.h"
#include "match/view/camera_fade.h"
#include "rules/board/map_file.h"
#include "tables/match/base_info_table.h"
#include "tables/match/map_table.h"

namespace orvane::match {
namespace {

constexpr const char* BLOCK_TM_NAME = "Blocks";

// Takes the first light whose node name contains the word, in the same case; null when there is
// none.
Light* FindLight(const std::vector<Ref<Light>>& lights, std::string_view word) {
  return FirstOrDefault(
             lights,
             [&](const Ref<Light>& light) { return light && light->node()->name.find(word) != std::string::npos; })
      .Get();
}

// The seat's fort decides: its own model first, else the model of its career. Without a seat or a
// table row, the avatar's `CharacterType` stands in for the career.
std::string FortModelOf(const GamePlayer& owner) {
  const PlayerInfoPtr seat =
      FirstOrDefault(MainController::Instance().roomInfo.Players,
                     [&](const PlayerInfoPtr& each) { return each->playerNumber == owner.PlayerNumber(); });
  const tables::BaseInfo* fort = seat ? Tables().baseInfoTable().FindBaseInfo(seat->baseId) : nullptr;
  if (!fort) return GetFortPrefabPath(EnumName(owner.CharacterType));
  return fort->prefabFile.empty() ? GetFortPrefabPath(EnumName(fort->careerData)) : fort->prefabFile;
}

Vec3 MeanPosition(const GameBlocks& blocks) {
  // With no blocks the answer is the origin, which avoids dividing by zero.
  Vec3 sum = kZero3;
  for (const GameBlock* block : blocks) sum += block->GetTopPos();
  return blocks.empty() ? kZero3 : sum / static_cast<float>(blocks.size());
}

}  // namespace

std::string GetFortPrefabPath(std::string_view careerName) {
  // The place in `kFortCareers` is the number, so "Paladin" gives Fort_02. An unknown career falls
  // back to 0, the basic fort, so reordering that array changes the models.
  const int number = std::max(IndexOf(kFortCareers, careerName), 0);
  return fmt::format("Prefabs/Map/BaseCamp/Fort_{:02}", number);
}

bool MapLoader::SetMapData(const tables::MapInfo* mapInfo) {
  const std::optional<std::string> bytes = mapInfo ? ReadResource(mapInfo->mapDataFile) : std::nullopt;
  if (!bytes) return false;
  try {
    // Reading comes before the assignment, so a file that fails to parse leaves the earlier map
    // data in place.
    m_mapData = std::make_shared<rules::MapDataFile>(rules::DeserializeMap(*bytes), mapInfo);
    return true;
  } catch (const rules::MapFileError& error) {
    LogWarning("The map {} cannot be read: {}", mapInfo->mapDataFile, error.what());
    return false;
  }
}

void MapLoader::Init(OrvaneGame* game) {
  m_game = game;
  if (game && game->gameCamera) m_currentSelectedCamera = m_defaultCamera = game->gameCamera->camera;
  UseAttackLight(false);
}

void MapLoader::CreateResources(const std::vector<GamePlayer*>& gamePlayers) {
  const GamePlayer* local = FirstOrDefault(gamePlayers, [](const GamePlayer* each) { return each->isLocalPlayer; });
  // Without a local player the board is shown as the first player sees it.
  const bool isMirrored = local && local->PlayerNumber() != 1;
  m_avatars.assign(gamePlayers.begin(), gamePlayers.end());
  // Found once: the blocks go in beside them, so the tree below grows with every block placed.
  const std::vector<EditorGameBlock*> places = blockRootTm()->FindAllBelow<EditorGameBlock>();
  uint32_t campOwner = 1;
  // Taken by reference because `PlaceBlock` hands the view a pointer to this very record.
  for (rules::BlockInfo& record : m_mapData->blockList) {
    if (!record.blockProp) continue;
    GamePlayer* owner = FirstOrDefault(gamePlayers, [&](const GamePlayer* each) {
      return record.Is(tables::BlockType::BaseCamp) && each->PlayerNumber() == campOwner;
    });
    // Camps go to players 1, 2 and so on in the order of the list; `baseCampOwnerNum` only marks
    // that a camp has an owner. Counting before the view is made keeps the second camp with player
    // 2 even if the first has no template.
    if (record.baseCampOwnerNum != 0) ++campOwner;
    GameBlock* block = CreateBlock(*record.blockProp, owner, record.basicBlockIndex);
    if (!block) continue;
    PlaceBlock(*block, record, places, isMirrored);
    if (owner) CreateFort(*block, *owner);
  }
  // Needs the camps in place, so it follows the loop. `mapCenterPos` uses it when the map has no
  // centre node.
  m_calculatedMapCenterPos = MeanPosition(GetBlocks(tables::BlockType::BaseCamp));
  if (m_game) m_mapSpecialEffectManager = std::make_shared<MapSpecialEffectManager>(m_game.Get());
}

// Camps differ by whether the owner is the local player, and no owner counts as the other side.
// Portals take turns: with two templates, three portals get 0, 1, 0. Other kinds use their own
// list, or the empty block's when they have none, and an index beyond the list gives its first
// template.
TemplatePtr MapLoader::GetBlockPrefab(const tables::BlockProperty& property, const GamePlayer* owner,
                                      int basicBlockIndex) {
  if (property.block == tables::BlockType::BaseCamp) return baseBlockPrefabs[owner && owner->isLocalPlayer ? 0 : 1];
  if (property.block == tables::BlockType::Portal) {
    return portalBlockPrefabs.empty() ? nullptr : portalBlockPrefabs[m_portalListIdx++ % portalBlockPrefabs.size()];
  }
  const auto* own = FindValue(mapBlockPrefabs, property.block);
  const std::vector<TemplatePtr>& variants = own && !own->empty() ? *own : emptyBlockPrefabs;
  return ValueAt(variants, basicBlockIndex, ValueAt(variants, 0));
}

GameBlock* MapLoader::CreateBlock(const tables::BlockProperty& property, GamePlayer* owner, int basicBlockIndex) {
  auto* block = Instantiate<GameBlock>(GetBlockPrefab(property, owner, basicBlockIndex));
  if (!block) return nullptr;
  // The lambdas read the loader's handlers at the moment of a press or release, so these can be
  // set after the blocks are built.
  block->Init(mapBlockPressHeight, owner, {this, [this](GameBlock* pressed) { onBlockPressed(pressed); }},
              {this, [this](GameBlock* released) { onBlockReleased(released); }});
  return block;
}

void MapLoader::PlaceBlock(GameBlock& block, rules::BlockInfo& record, std::span<EditorGameBlock* const> places,
                           bool isMirrored) {
  const uint32_t number = record.firstBlockNum();
  Node& view = *block.node();
  view.name = std::to_string(number);
  // The parent comes first because the scale copied below is a local one; joining the root
  // afterwards with the world placement kept could change it.
  view.SetParent(blockRootTm(), Keep::kWorld);
  const EditorGameBlock* place =
      FirstOrDefault(places, [&](const EditorGameBlock* each) { return each->HasBlockNumber(number); });
  // A block without a marker stays where its template put it, but is still registered and given
  // its record.
  if (place) {
    view.SetLocalScale(place->node()->localScale());
    view.SetPosition(place->node()->position());
    // The second player sees the ring turned half round, but each block the way it was made.
    view.SetRotation(AboutAxis(kUp, isMirrored ? 180 : 0) * place->node()->rotation());
  }
  m_gameBlocks[number] = &block;
  block.SetInfo(&record, this);
}

void MapLoader::CreateFort(GameBlock& block, GamePlayer& owner) {
  Node* fort = AssetManager::CreateGameObject(FortModelOf(owner), block.decoBlockParentTm);
  if (!fort) return;
  fort->ResetPlacement();
  fort->SetLayerOfTree(block.node()->layer);
  // The marker is chosen by who is local, not by player number, and is removed once the fort has
  // taken its placement.
  if (Node* place = node()->FindDescendant(owner.isLocalPlayer ? "Fort_Temp01" : "Fort_Temp02")) {
    fort->SetPosition(place->position());
    fort->SetRotation(place->rotation());
    fort->SetLocalScale(place->localScale());
    place->Destroy();
  }
  owner.gameBaseCamp = fort->Get<GameBaseCamp>();
  if (owner.gameBaseCamp) owner.gameBaseCamp->Initialize(owner.game.Get(), block.number());
}

void MapLoader::DestroyBlock(GameBlock* block) {
  block->Clear();
  block->node()->Destroy();
}

void MapLoader::Clear() {
  // `gameBlockList` returns a list of its own, so destroying views does not disturb the loop.
  for (GameBlock* block : gameBlockList()) DestroyBlock(block);
  m_gameBlocks.clear();
  // Takes what else hangs below the root, such as the placement markers. The map data stays.
  blockRootTm()->DestroyChildren();
  onBlockPressed = onBlockReleased = nullptr;
}

Node* MapLoader::blockRootTm() const { return GetOrCreateChildTm(*node(), BLOCK_TM_NAME); }

bool MapLoader::ChangeBlock(uint32_t blockNumber, uint32_t blockPropertyId) {
  GameBlock* old = FindBlock(blockNumber);
  if (!old || !old->BlockInfo()->blockProp->typeChangable) return false;
  const tables::BlockProperty* property = Tables().blockPropertyTable().FindPropertyByID(blockPropertyId);
  // The old record's index is passed on, so a block with variant 2 asks for variant 2 of its new
  // kind. Until this view exists nothing has changed, and a refusal leaves the old one standing.
  GameBlock* block = property ? CreateBlock(*property, nullptr, old->BlockInfo()->basicBlockIndex) : nullptr;
  if (!block) return false;
  // The old view must live until its successor has taken over from it and the map and the effect
  // manager point to the new one. Only then is it destroyed and the new one shown.
  block->ChangeBlockFrom(*old, this);
  m_gameBlocks[blockNumber] = block;
  if (m_mapSpecialEffectManager) m_mapSpecialEffectManager->OnGameBlockChanged(blockNumber, block);
  DestroyBlock(old);
  block->Show();
  block->ProcessBlockStuffObjectAnimation();
  return true;
}

Camera* MapLoader::SelectCameraNumber(int cameraNumber) {
  // Number 2 is `subCameras[0]`. A number past the last camera keeps the current one.
  const Ref<Camera> chosen =
      cameraNumber == 1 ? m_defaultCamera : ValueAt(subCameras, cameraNumber - 2, m_currentSelectedCamera);
  // Off before on: when the chosen camera is the current one, the reverse order would leave it
  // disabled.
  if (m_currentSelectedCamera) m_currentSelectedCamera->SetEnabled(false);
  m_currentSelectedCamera = chosen;
  if (chosen) chosen->SetEnabled(true);
  return chosen.Get();
}

void MapLoader::RotateToCamera(Node& target) const {
  if (m_currentSelectedCamera) TurnTowards(target, m_currentSelectedCamera->node()->position());
}

void MapLoader::ChangeCameraAction(float time, bool toAttackView, Action onEnd,
                                   Callback<void(CameraFade*)> onChangeCamera) {
  // The old handle goes in as an argument before the new one replaces it, which is how the new
  // switch knows what to wait for.
  m_cameraSwitch =
      StartRoutine(SwitchCamera(m_cameraSwitch, time, toAttackView, std::move(onEnd), std::move(onChangeCamera)));
}

Routine MapLoader::SwitchCamera(RoutineHandle previous, float time, bool toAttackView, Action onEnd,
                                Callback<void(CameraFade*)> onChangeCamera) {
  // A way back that overtook the way there would leave the attack view on for good.
  co_await previous;
  const auto fadeOf = [](const Ref<Camera>& camera) { return camera ? camera->Get<CameraFade>() : nullptr; };
  // Read after the wait, so it is the camera selected by then. The way back swaps the two ends.
  Ref<CameraFade> from = fadeOf(m_currentSelectedCamera);
  Ref<CameraFade> to = fadeOf(ValueAt(subCameras, 0));
  if (!toAttackView) std::swap(from, to);
  if (from && to) {
    // Each fade gets half the time: 1 second means 0.5 out and 0.5 in. Lights and `onChangeCamera`
    // fall between them, while the picture is faded out.
    co_await Completion([&](Action done) { from->StartFadeOut(time / 2, done); });
    UseAttackLight(toAttackView);
    onChangeCamera(to.Get());
    co_await Completion([&](Action done) { to->StartFadeIn(time / 2, done); });
  } else {
    // If either camera lacks a fade, lights and cameras are left alone and `onChangeCamera` is not
    // called, but `onEnd` still comes after the same time.
    co_await Seconds(time);
  }
  onEnd();
}

// One of the two lights is on at a time. They are found by name, and one that a map lacks is
// passed over.
void MapLoader::UseAttackLight(bool isAttackView) {
  if (Light* scene = FindLight(Lights, "Scene")) scene->SetEnabled(!isAttackView);
  if (Light* attack = FindLight(Lights, "Attack")) attack->SetActive(isAttackView);
}

}  // namespace orvane::match
