/*
 * Builds a match in one long routine spread over frames, and takes it down when the scene is left.
 * InitializeGame makes the manager first, since the later steps hand it what they build: the HUD,
 * the hand, the map id, the monster and the seats. The arena comes before the monster and the
 * seats, which are made through its loader; without it neither is made. One deck and one count of
 * remote seats run through the CreateSeat calls, so the order of those calls matters. The ready
 * message goes last, once the relay is joined and late players have been waited for.
 */
#include "modes/uraz/didezov_uraz_scene.h"

#include <algorithm>
#include <memory>
#include <string>

#include "client/account/collection/collection_records.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/main_controller.h"
#include "client/assets/asset_manager.h"
#include "client/assets/client_tables.h"
#include "client/net/network_manager.h"
#include "client/net/room_info.h"
#include "client/net/rooms/matching_starter.h"
#include "client/net/rooms/relay_network.h"
#include "client/theme/texts.h"
#include "client/widgets/resource_manager.h"
#include "core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "match/board/game_block_monster.h"
#include "match/hud/cards/selected_player_card_ui.h"
#include "modes/jack/ui/didezov_uraz_card_ui.h"
#include "modes/jack/ui/vadoruv_ui_base.h"
#include "modes/jack/vadoruv_player.h"
#include "modes/uraz/didezov_uraz_manager.h"
#include "modes/uraz/event_mode_loader.h"
#include "modes/uraz/uraz_templates.h"
#include "tables/data_table.h"
#include "tables/events/event_mode_table.h"
#include "tables/match/action_card_set_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/character_skin_table.h"
#include "tables/match/equipment_table.h"

namespace orvane::modes {
namespace {

// Table scales are percentages: a monsterScale of 150 becomes a node scale of 1.5.
constexpr float kPercentScale = 0.01f;
/// As long as the match waits for a late ready message.
constexpr float kLateJoinSeconds = 60;

/// The local player's seat flag for `VadOruvPlayer::Initialize`, a computer seat's, and another person's.
constexpr int32_t kLocalFlag = 1;
constexpr int32_t kAIFlag = 2;
constexpr int32_t kRemoteFlag = 0;

}  // namespace

// Without the event table the answer is id 1, for which InitializeGame then finds no row, so
// neither arena nor monster is made.
uint32_t DidezovUrazScene::SelectMap() {
  const tables::EventModeTable* table = Tables().eventModeTable();
  if (!table) return 1;
  return SelectMonsterTableId(*table, MainController::Instance().roomInfo, MatchingStarter::Instance().mapSeed(),
                              UserData().userEvent.IsBossJackPlay);
}

// The root is stored before the routine starts, because InitializeGame puts the HUD under it.
void DidezovUrazScene::OnSceneEnabled(const Entry& entry) {
  uiRootTm = entry.uiRootTm;
  StartRoutine(InitializeGame(), "Initialize");
}

// If the template yields no loader, mobJackMapLoader stays null and the steps that need an arena
// skip their work. The art is created under the RSCTAG_MOBJACK tag, by which OnSceneDisabled
// unloads it.
void DidezovUrazScene::CreateMap(std::string_view mapResFile) {
  Node* arena = Instantiate(mapLoaderPrefab, node());
  mobJackMapLoader = arena ? arena->Get<DidezovUrazLoader>() : nullptr;
  if (!mobJackMapLoader) return;
  ResourceManager::CreateGameObject(mapResFile, mobJackMapLoader->mapSlotTm.Get(), RSCTAG_MOBJACK);
}

Routine DidezovUrazScene::InitializeGame() {
  // The event table has to be loaded before SelectMap, the search for the monster's row and
  // CreateSeat, which all read it.
  ClientTables::Instance().data().LoadEventModeTable();
  m_manager = node()->GetOrAdd<DidezovUrazManager>();
  co_await m_manager->Initialize();

  DidezovUrazManager& manager = *m_manager;
  gameUI = Instantiate(sceneUIPrefab, uiRootTm.Get());
  const ViewRef<UrazHudView> hud = ViewRef<UrazHudView>::On(gameUI.Get());
  manager.InitMobjackUI(ViewRef<JackHudView>::On(gameUI.Get()), hud);
  if (auto* frame = gameUI ? gameUI->Get<VadoruvUIBase>() : nullptr) frame->SetDidezovUrazManager(&manager);
  co_await NextFrame();

  // The hand, and later the emotion UI, go on the HUD's high-order canvas; without a HUD they hang
  // from the scene's own UI root.
  Node* highOrder = hud ? hud->HighOrderCanvas() : uiRootTm.Get();
  manager.InitCardUI(ViewRef<JackHandView>::On(Instantiate(cardUIPrefab, highOrder)));
  co_await InitPoolingObject();

  const RoomInfo& room = MainController::Instance().roomInfo;
  // The id is set before the search below, which compares each row with manager.mapTableId.
  manager.SetMapTableId(SelectMap());
  co_await NextFrame();

  const tables::MobjackMonster* row = nullptr;
  if (const tables::EventModeTable* table = Tables().eventModeTable()) {
    for (const tables::MobjackMonster& candidate : table->records_MobjackMonster) {
      if (candidate.tableId != manager.mapTableId) continue;
      row = &candidate;
      break;
    }
  }
  co_await NextFrame();

  if (row) CreateMap(row->mapPrefabPath);
  co_await NextFrame();

  if (row) CreateMonster(row->monsterID, row->monsterScale);
  co_await NextFrame();

  // The camera's animator belongs to the arena, so it can be handed over only after CreateMap.
  if (DidezovUrazLoader* loader = mobJackMapLoader.Get()) manager.InitCameraAnimator(loader->camAnimator.Get());
  std::vector<uint32_t> deck = Tables().actionCardSetTable().GetBasicDeck();
  int32_t remoteSeats = 0;
  co_await NextFrame();

  // The loop gives up the frame after each seat, so it walks a copy: a change to the room's list
  // meanwhile cannot shift the indexes or end the walk early.
  const std::vector<PlayerInfoPtr> players = room.Players;
  for (size_t index = 0; index < players.size(); ++index) {
    CreateSeat(*players[index], static_cast<int32_t>(index), deck, remoteSeats);
    co_await NextFrame();
  }

  manager.InitEmotionUI(highOrder);
  Loading::Instance().SetCompleteLoadPlayer(room.LocalPlayerIdx);
  MatchingStarter& matching = MatchingStarter::Instance();
  matching.ConnectRelayEnterGameRoom();
  // A relay that cannot be reached is the matching's to report; it leaves the scene.
  co_await Until([&matching] { return matching.isJoinedRoomPlayer(); });
  // The seats of those who have not come are taken away next, which every client must do alike; so a client that has
  // loaded sooner than the others waits for them, and gives up only on one who has not come for a long while.
  const float joinedAt = RealTime();
  co_await Until([joinedAt] { return HaveAllPeopleJoined() || RealTime() - joinedAt > kLateJoinSeconds; });

  manager.InitLevelJoinedRoomPlayers(false);
  std::vector<match::SelectedPlayerCardUi*> displays;
  // A seat that is empty or has no view still adds a null entry, so a position in displays is
  // always the seat index.
  for (int32_t seatIdx = 0; seatIdx < VadoruvDefine::MobjackConsts::PLAYERCOUNT_MAX; ++seatIdx) {
    const VadOruvPlayer* seat = manager.Seat(seatIdx);
    JackSeatView* view = seat ? seat->vadoruvPlayerInfo3D.Get() : nullptr;
    displays.push_back(view ? view->SelectedPlayerCardUI() : nullptr);
  }
  const std::vector<Node*> slots = mobJackMapLoader ? mobJackMapLoader->PlayerSlots() : std::vector<Node*>{};
  co_await manager.CorInitPlayersOnCompleteLoad(std::move(displays), slots);
  manager.SendGameReady();
}

Routine DidezovUrazScene::InitPoolingObject() {
  // The flag is shared with the callback, which keeps it alive even if this routine is dropped
  // before the load ends. The routine looks at it once a frame.
  const auto isLoaded = std::make_shared<bool>(false);
  AssetManager::LoadPoolTableObjectsAsync(PoolUsage::DidezovUraz, "", {this, [isLoaded] { *isLoaded = true; }});
  while (!*isLoaded) co_await NextFrame();
}

void DidezovUrazScene::CreateMonster(uint32_t monsterId, int32_t monsterScale) {
  DidezovUrazManager& manager = *m_manager;
  DidezovUrazLoader* loader = mobJackMapLoader.Get();
  const tables::CharacterInfo* info = Tables().characterInfoTable().FindMonsterInfo(monsterId);
  // A monster comes back only if both the loader and the character row exist, so the code after
  // the return uses the two without testing them again.
  match::GameBlockMonster* mob = loader && info ? loader->CreateMob(info->prefabFile) : nullptr;
  if (!mob) return;
  mob->Initialize();
  mob->node()->SetLocalScale(static_cast<float>(monsterScale) * kPercentScale);
  // The monster and the manager shake the same arena camera. The manager passes a plain number,
  // the monster a ShakeType that is turned into its number.
  const Callback<void(int32_t)> shake = {loader, [loader](int32_t type) { loader->ShakingCamera(type); }};
  mob->onShakeCamEvent = {loader, [loader](match::ShakeType type) { loader->ShakingCamera(ToUnderlying(type)); }};
  manager.shakingCamera = shake;
  const std::string name = HeroText(info->nameAlias);
  if (UrazHudView* hud = manager.vadoruvUI.Get()) {
    hud->InitMonsterStateUI(mob->node(), loader->gameCamera.Get());
  }
  manager.SetMob(mob, name);
  if (UrazHudView* hud = manager.vadoruvUI.Get()) hud->SetMonsterName(Etc("LevelAndName", 1, name));
}

// roomIndex, the place in the room's list, tells the loader which seat to make, while seatIdx is
// this client's own numbering. The local player takes myJackIndex and the others 0, 1, 2 in room
// order. With players A, B and C, A's client gives B 0 and C 1, but B's client gives A 0 and C 1.
// Seat indexes therefore differ between clients, and only ids such as playerId name the same
// player on each.
void DidezovUrazScene::CreateSeat(const PlayerInfo& player, int32_t roomIndex, std::vector<uint32_t>& deck,
                                  int32_t& remoteSeats) {
  DidezovUrazManager& manager = *m_manager;
  DidezovUrazLoader* loader = mobJackMapLoader.Get();
  const tables::EventModeTable* table = Tables().eventModeTable();
  const tables::CharacterSkin* skin = Tables().characterSkinTable().FindCharacterSkin(player.characterSkinId);
  const tables::CharacterInfo* hero =
      skin ? Tables().characterInfoTable().FindPlayerCharacterInfo(skin->characterid) : nullptr;
  // The skin row gives the prefab and the hero's id, and the hero row is needed further down for
  // the stats; if either is missing, there is no seat.
  VadOruvPlayer* seat = loader && hero ? loader->CreatePlayer(roomIndex, skin->prefabPath) : nullptr;
  if (!seat || !table) return;

  const bool isLocal = player.playerId == MainController::Instance().roomInfo.LocalPlayerIdx;
  // The local test comes first, so the local player is never flagged as a computer seat, whatever
  // aiPlayer says.
  seat->Initialize(isLocal ? kLocalFlag : (player.aiPlayer ? kAIFlag : kRemoteFlag));
  // Each seat's pile is the one before shuffled once more: the order of seats is part of what the clients share.
  Shuffle(deck, manager);
  seat->InitCardControl(manager, deck);
  if (UrazHudView* hud = manager.vadoruvUI.Get()) hud->CreatePlayerInfo3D(*seat, player, loader->gameCamera.Get());
  SetJackSeatStats(*seat, player, *hero, *skin, *table);
  // The monster has to exist by now, because each seat hooks its own hit sound to it here; with no
  // monster nothing is hooked.
  if (match::GameBlockMonster* mob = manager.monster.Get()) {
    mob->playHitSounds.Add(seat, [seat] { seat->soundInfo.PlayAttackHit(); });
  }
  const int32_t seatIdx = isLocal ? manager.myJackIndex : remoteSeats++;
  seat->SetId(player.playerId, seatIdx, player.playGUID, hero->id, player.DiceSkinID);
  manager.SetPlayer(seatIdx, seat);
  seat->SetJackHitMotionType(static_cast<match::MotionType>(table->GetHeroSkillMotionType(player.characterId)));
  seat->Hide();
  // Emotions are keyed by the player's number, not by the seat index, which varies from client to
  // client.
  manager.InitEmotionFunc(player.playerNumber, {seat, &VadOruvPlayer::ShowEmoticon});
}

// Each reference is tested before use, since the scene may be left while InitializeGame is still
// waiting and has not made everything.
void DidezovUrazScene::OnSceneDisabled(SceneType /*nextSceneType*/) {
  AssetManager::UnloadPoolTableObjects(PoolUsage::DidezovUraz);
  if (Node* hud = gameUI.Get()) hud->Destroy();
  gameUI = nullptr;
  if (DidezovUrazLoader* loader = mobJackMapLoader.Get()) loader->node()->Destroy();
  mobJackMapLoader = nullptr;
  // Its teardown lets go of the relay, the hand and the monster.
  if (DidezovUrazManager* manager = m_manager.Get()) manager->DestroyComponent();
  // The tagged art is unloaded last, after the arena that holds it has been told to go.
  ResourceManager::Instance().UnLoadResources(RSCTAG_MOBJACK);
}

// The builder fills the three prefabs that InitializeGame instantiates. The scene type finds its
// template by path, so both registrations must use the same kPath.
void RegisterUrazScene() {
  AddTemplate(DidezovUrazScene::kPath, [](Node& root) {
    auto& scene = *root.Add<DidezovUrazScene>();
    scene.mapLoaderPrefab = FindTemplate(kDidezovUrazLoaderPath);
    scene.sceneUIPrefab = FindTemplate(DidezovUrazScene::kSceneUIPath);
    scene.cardUIPrefab = FindTemplate(DidezovUrazCardUI::kPath);
  });
  RegisterScene({.sceneType = SceneType::DidezovUraz, .sceneObjPath = DidezovUrazScene::kPath});
}

}  // namespace orvane::modes
