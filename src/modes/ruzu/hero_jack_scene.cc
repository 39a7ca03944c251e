/*
 * Builds a Ruzu Daza match from the room's data and hands each part to the manager, one step at a
 * time over many frames. InitializeGame sets the order: pooled objects and tables, HUD, hand,
 * arena, seats, the relay join, the wait for latecomers, and at last the ready message. Later
 * steps lean on earlier ones; CreateSeat, for instance, reads the manager, the loader and the HUD
 * that were set up before it. OnSceneDisabled takes the same pieces down, and RegisterRuzu makes
 * the scene and its templates known by path.
 */
#include "modes/ruzu/hero_jack_scene.h"

#include <memory>
#include <string>

#include "client/app/loading.h"
#include "client/app/main_controller.h"
#include "client/assets/asset_manager.h"
#include "client/assets/client_tables.h"
#include "client/net/room_info.h"
#include "client/net/rooms/matching_starter.h"
#include "client/theme/templates.h"
#include "client/widgets/resource_manager.h"
#include "core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "match/hud/cards/selected_player_card_ui.h"
#include "modes/jack/ui/didezov_uraz_card_ui.h"
#include "modes/jack/ui/vadoruv_ui_base.h"
#include "modes/ruzu/hero_jack_load_ui.h"
#include "modes/ruzu/hero_jack_manager.h"
#include "modes/ruzu/hero_jack_player.h"
#include "modes/ruzu/ui/hero_jack_ui.h"
#include "tables/data_table.h"
#include "tables/events/event_mode_table.h"
#include "tables/match/action_card_set_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/character_skin_table.h"

namespace orvane::modes {
namespace {

/// As long as the match waits for a late ready message.
constexpr float kRuzuLateJoinSeconds = 60;
/// The local player's seat flag for `HeroJackPlayer::Initialize`, a computer seat's, and another person's.
constexpr int32_t kRuzuLocalFlag = 1;
constexpr int32_t kRuzuAIFlag = 2;
constexpr int32_t kRuzuRemoteFlag = 0;
/// The other side's heads are smaller: they stand further off.
constexpr float kEnemyHeadScale = 0.8f;

}  // namespace

HeroJackPlayer* HeroJackLoader::CreatePlayer(int32_t ruleOrder, std::string_view templatePath) {
  return CreateSeat<HeroJackPlayer>(ruleOrder, templatePath);
}

void HeroJackScene::OnSceneEnabled(const Entry& entry) {
  // Stored before the routine starts, because InitializeGame hangs the HUD under it.
  uiRootTm = entry.uiRootTm;
  StartRoutine(InitializeGame(), "Initialize");
}

Routine HeroJackScene::InitializeGame() {
  co_await InitPoolingObject();
  // CreateSeat makes no seat while the event mode table is null, so the load comes before the
  // seats.
  ClientTables::Instance().data().LoadEventModeTable();
  m_manager = node()->GetOrAdd<HeroJackManager>();
  co_await m_manager->Initialize();

  HeroJackManager& manager = *m_manager;
  gameUI = Instantiate(sceneUIPrefab, uiRootTm.Get());
  // The same HUD root is looked up through three view types, one for each interface the manager or
  // the frame needs.
  const ViewRef<RuzuHudView> hud = ViewRef<RuzuHudView>::On(gameUI.Get());
  manager.InitHerojackUI(ViewRef<JackHudView>::On(gameUI.Get()), hud);
  if (auto* frame = gameUI ? gameUI->Get<VadoruvUIBase>() : nullptr) frame->SetDidezovUrazManager(&manager);
  co_await NextFrame();

  // Without a HUD the hand and the emotion widgets fall back to the scene's UI root, so they still
  // have a parent.
  Node* highOrder = hud ? hud->HighOrderCanvas() : uiRootTm.Get();
  Node* hand = Instantiate(cardUIPrefab, highOrder);
  if (auto* cards = hand ? hand->Get<DidezovUrazCardUI>() : nullptr) {
    cards->PlaceCardText(ui::kBottomLeft, HeroJackUI::kNoticeCorner, HeroJackUI::kNoticeMaxWidth);
  }
  manager.InitCardUI(ViewRef<JackHandView>::On(hand));
  co_await NextFrame();

  Node* arena = Instantiate(mapLoaderPrefab, node());
  heroJackLoader = arena ? arena->Get<HeroJackLoader>() : nullptr;
  HeroJackLoader* loader = heroJackLoader.Get();
  // Without a loader the routine goes on, but CreateSeat then adds no one and the slots passed on
  // further down are empty.
  if (loader) {
    // The same arena on every client, from the room's seed and no draw.
    const size_t map = SelectRuzuMap(MatchingStarter::Instance().mapSeed(), HeroJackManager::mapPrefabPaths.size());
    ResourceManager::CreateGameObject(HeroJackManager::mapPrefabPaths.at(map), loader->mapSlotTm.Get(), RSCTAG_MOBJACK);
    manager.shakingCamera = {loader, [loader](int32_t type) { loader->ShakingCamera(type); }};
    manager.InitCameraAnimator(loader->camAnimator.Get());
    if (Camera* camera = loader->gameCamera.Get()) manager.camRight = camera->node()->right();
    manager.diceCamTm = loader->diceCamera ? loader->diceCamera->node() : nullptr;
    manager.enemyDicePositions = RuzuEnemyDicePlaces();
    manager.enemyDiceRotation = kRuzuEnemyDiceRotation;
  }
  co_await NextFrame();

  const RoomInfo& room = MainController::Instance().roomInfo;
  // One deck serves the whole loop: CreateSeat takes it by reference and shuffles it in place.
  // Fetching it anew for each seat would change the piles and break their match with other
  // clients.
  std::vector<uint32_t> deck = Tables().actionCardSetTable().GetBasicDeck();
  const std::vector<RuzuSeatPlace> places = PlaceRuzuSeats(room);
  // A copy of the list, since the loop gives up a frame after each seat. A change to the room's
  // own list meanwhile would shift its indices against `places`, where entry i belongs to player
  // i.
  const std::vector<PlayerInfoPtr> players = room.Players;
  for (size_t index = 0; index < players.size() && index < places.size(); ++index) {
    CreateSeat(*players[index], places[index].seatIdx, places[index].teamIndex, deck);
    co_await NextFrame();
  }

  manager.InitEmotionUI(highOrder);
  manager.MoveBackOurTeamPlayerInfos();
  Loading::Instance().SetCompleteLoadPlayer(room.LocalPlayerIdx);
  MatchingStarter& matching = MatchingStarter::Instance();
  matching.ConnectRelayEnterGameRoom();
  // A relay that cannot be reached is the matching's to report; it leaves the scene.
  co_await Until([&matching] { return matching.isJoinedRoomPlayer(); });
  // Who never came is played by the computer, which every client must decide alike; so a client that has loaded
  // sooner than the others waits for them, and gives up only on one who has not come for a long while.
  const float joinedAt = RealTime();
  // The 60 seconds run from this client's own join, so the time it spent loading is not taken from
  // the others.
  co_await Until([joinedAt] { return HaveAllPeopleJoined() || RealTime() - joinedAt > kRuzuLateJoinSeconds; });

  manager.InitLevelJoinedRoomPlayers();
  std::vector<match::SelectedPlayerCardUi*> displays;
  // One entry is pushed for each seat index, null where there is no seat or no view, so that entry
  // i keeps belonging to seat i. Skipping the gaps would move later cards onto the wrong seats.
  for (int32_t seatIdx = 0; seatIdx < VadoruvDefine::HerojackConsts::PLAYERCOUNT_MAX; ++seatIdx) {
    const HeroJackPlayer* seat = manager.RuzuSeat(seatIdx);
    JackSeatView* view = seat ? seat->vadoruvPlayerInfo3D.Get() : nullptr;
    displays.push_back(view ? view->SelectedPlayerCardUI() : nullptr);
  }
  const std::vector<Node*> slots = loader ? loader->PlayerSlots() : std::vector<Node*>{};
  co_await manager.CorInitPlayersOnCompleteLoad(std::move(displays), slots);
  // Sent only once CorInitPlayersOnCompleteLoad has finished, so this client does not report
  // itself ready while its seats are still being set up.
  manager.SendGameReady();
}

// Turns the loader's callback into something a routine can wait for, by looking at a flag once a
// frame. The flag is shared between the routine and the callback, so it stays valid for whichever
// of them lives longer. There is no time limit: until the callback comes, InitializeGame goes no
// further.
Routine HeroJackScene::InitPoolingObject() {
  const auto isLoaded = std::make_shared<bool>(false);
  AssetManager::LoadPoolTableObjectsAsync(PoolUsage::DidezovUraz, "", {this, [isLoaded] { *isLoaded = true; }});
  while (!*isLoaded) co_await NextFrame();
}

// Goes from the player's skin to its hero and prefab, makes the seat, then fills it in and
// registers it with the manager. The deck it is given comes back shuffled, ready for the next
// seat.
void HeroJackScene::CreateSeat(const PlayerInfo& player, int32_t seatIdx, int32_t teamIndex,
                               std::vector<uint32_t>& deck) {
  HeroJackManager& manager = *m_manager;
  HeroJackLoader* loader = heroJackLoader.Get();
  const tables::EventModeTable* table = Tables().eventModeTable();
  const tables::CharacterSkin* skin = Tables().characterSkinTable().FindCharacterSkin(player.characterSkinId);
  const tables::CharacterInfo* hero =
      skin ? Tables().characterInfoTable().FindPlayerCharacterInfo(skin->characterid) : nullptr;
  HeroJackPlayer* seat = loader && hero ? loader->CreatePlayer(seatIdx, skin->prefabPath) : nullptr;
  // This leaves before the shuffle, so a player whose skin or hero is not found takes no draw from
  // the manager's random sequence and does not disturb the deck.
  if (!seat || !table) return;

  const bool isLocal = player.playerId == MainController::Instance().roomInfo.LocalPlayerIdx;
  // Being local is tested first: a local player who is also marked as a computer player still gets
  // the local flag.
  seat->Initialize(isLocal ? kRuzuLocalFlag : (player.aiPlayer ? kRuzuAIFlag : kRuzuRemoteFlag));
  // Each seat's pile is the one before shuffled once more: the order of seats is part of what the clients share.
  Shuffle(deck, manager);
  seat->InitCardControl(manager, deck);
  // Side and identity are set before the HUD is given the seat to make its widget from.
  seat->TeamIndex = teamIndex;
  seat->SetId(player.playerId, seatIdx, player.playGUID, hero->id, player.DiceSkinID);
  if (RuzuHudView* hud = manager.herojackUI.Get()) {
    hud->CreatePlayerInfo3D(*seat, player, loader->gameCamera.Get(), teamIndex != manager.myTeamIndex);
  }
  SetJackSeatStats(*seat, player, *hero, *skin, *table);
  manager.SetHerojackPlayer(seatIdx, seat);
  seat->SetJackHitMotionType(static_cast<match::MotionType>(table->GetHeroSkillMotionType(player.characterId)));
  if (teamIndex != manager.myTeamIndex && seat->headTm) seat->headTm->SetLocalScale(kEnemyHeadScale);
  seat->Hide();
  // Emotions are keyed by `playerNumber`, while the seat itself is known by `playerId`; the two
  // must not be swapped.
  manager.InitEmotionFunc(player.playerNumber, {seat, &VadOruvPlayer::ShowEmoticon});
}

void HeroJackScene::OnSceneDisabled(SceneType /*nextSceneType*/) {
  AssetManager::UnloadPoolTableObjects(PoolUsage::DidezovUraz);
  if (Node* hud = gameUI.Get()) hud->Destroy();
  gameUI = nullptr;
  if (HeroJackLoader* loader = heroJackLoader.Get()) loader->node()->Destroy();
  heroJackLoader = nullptr;
  // Its teardown lets go of the relay and the hand.
  if (HeroJackManager* manager = m_manager.Get()) manager->DestroyComponent();
  // Comes after the arena is destroyed, because the map created under this tag hangs in the
  // arena's map slot.
  ResourceManager::Instance().UnLoadResources(RSCTAG_MOBJACK);
}

void RegisterRuzu() {
  AddTemplates({
      {EventModeLoadScreen::kHeroJackPath, ui::BuildAs<HeroJackLoadUI>},
      {HeroJackScene::kSceneUIPath, ui::BuildAs<HeroJackUI>},
  });
  AddRuzuArenaTemplate();
  // The three prefabs are looked up inside the builder, so their templates must be registered by
  // the time it runs.
  AddTemplate(HeroJackScene::kPath, [](Node& root) {
    auto& scene = *root.Add<HeroJackScene>();
    scene.mapLoaderPrefab = FindTemplate(HeroJackLoader::kPath);
    scene.sceneUIPrefab = FindTemplate(HeroJackScene::kSceneUIPath);
    scene.cardUIPrefab = FindTemplate(DidezovUrazCardUI::kPath);
  });
  RegisterScene({.sceneType = SceneType::HeroJack, .sceneObjPath = HeroJackScene::kPath});
}

}  // namespace orvane::modes
