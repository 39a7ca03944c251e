/*
 * Builds a match from the room's data, runs it and takes it down. OnSceneEnabled starts
 * InitializeGame, which loads the pools, then makes the map, the rules, the players and the
 * presenters, and joins the relay if the mode needs it. From then on a routine steps the rules,
 * while OnFrame handles messages and the holding of the timers. A step that cannot be done returns
 * its problem as text, which ends the setup in ShowLogicError. OnSceneDisabled stops the routines
 * before it clears anything.
 */
#include "match/scene/orvane_game.h"

#include <fmt/format.h>

#include "client/account/client_data.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/assets/asset_manager.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/game/socket_network.h"
#include "client/theme/texts.h"
#include "client/toolbox/play_speed_changer.h"
#include "match/avatar/blockstuff/game_block_stuff_manager.h"
#include "match/avatar/cards/game_card_own_func_manager.h"
#include "match/avatar/forts/base_skill_processor.h"
#include "match/avatar/forts/game_base_camp.h"
#include "match/avatar/game_player.h"
#include "match/avatar/moves/game_prison.h"
#include "match/avatar/skills/skill_job_manager.h"
#include "match/board/in_game_camera.h"
#include "match/board/map_loader.h"
#include "match/flow/game_state_manager.h"
#include "match/flow/orvane_game_logic.h"
#include "match/hud/in_game_event_ui.h"
#include "match/hud/in_game_ui.h"
#include "match/hud/inform/inform_ui.h"
#include "match/hud/panels/game_player_info_2d.h"
#include "match/hud/widgets/time_slider.h"
#include "match/scene/first_graphic_setting.h"
#include "match/scene/game_modes.h"
#include "match/scene/seat_data.h"
#include "match/view/magic_card_effect_pre_viewer.h"
#include "rules/engine/tutorial_data.h"
#include "tables/events/wanted_event_table.h"
#include "tables/match/map_table.h"

namespace orvane::match {
namespace {

constexpr int32_t kTrackerCapacity = 70;
constexpr int kHeroAssetsPerFrame = 2;

// The best score in the room decides for all seats: with 1200 and 1850, the rank is looked up for
// 1850. No matching rank means group 0.
int32_t TimingGroupOf(const RoomInfo& room) {
  float highestScore = 0;
  for (const PlayerInfoPtr& seat : room.Players) highestScore = std::max(highestScore, seat->score);
  const tables::Rank* rank = Tables().rankModeTable().FindRankInfoWithPoint(ToInt(highestScore));
  return rank ? rank->timeGroup : 0;
}

}  // namespace

OrvaneGame::OrvaneGame() = default;
// Defined here because deleting what the unique_ptr members own needs the complete types, which
// this source file includes.
OrvaneGame::~OrvaneGame() = default;

void OrvaneGame::OnSceneEnabled(const Entry& entry) {
  const RoomInfo& room = MainController::Instance().roomInfo;
  randomSeed = room.RandomSeed;
  m_sendedErrorMailType.clear();
  trackingManager = std::make_unique<OrvaneGameTrackingManager>(kTrackerCapacity, randomSeed, room.MapId);
  // Bound to this scene, so OnSceneDisabled takes it back.
  MainController::Instance().matchErrorReporter = {
      this, [this](const std::string& report) { SendErrorLogToMail(ErrorSendType::ErrorLogInGame, report); }};
  InitNetwork();

  gameUi = AssetManager::CreateObject<InGameUi>(InGameUi::kPath, entry.uiRootTm);
  gameUi->SetActive(true);
  gameUi->node()->MakeFirstSibling();

  // Set at once where no arena request is made, as InitializeConnectRelayNetwork waits for it in a
  // friend match too.
  m_isReceivedArenaMatchPlayPacket = !IsArenaMatch();
  if (IsArenaMatch()) RequestArenaMatchPlay();
  StartRoutine(InitializeGame(room));
}

void OrvaneGame::RequestArenaMatchPlay() {
  const PlayerInfoPtr local = MainController::Instance().roomInfo.FindLocalPlayer();
  if (!local) return;
  GameServer().RequestArenaMatchPlay({.matchType = protocol::MatchType::VS, .playGuid = local->playGUID},
                                     {this, [this](const auto& response) {
                                        m_isReceivedArenaMatchPlayPacket = response.ok();
                                        // Asks again after every refusal until the server agrees.
                                        // CallAfter puts the new request outside the response that
                                        // is being handled.
                                        if (!response.ok()) CallAfter(0, {this, &OrvaneGame::RequestArenaMatchPlay});
                                      }});
}

// Takes the room by value, so that the routine has its own copy across its waits. Each step needs
// the ones before it: the rules need the map, and the players need both the rules and, in a
// tutorial, its script.
Routine OrvaneGame::InitializeGame(RoomInfo room) {
  co_await InitPoolingObject(room);
  std::string problem = CreateMap(room);
  if (problem.empty()) problem = CreateRules();
  if (!problem.empty()) co_return ShowLogicError(problem);

  gameCamera = AssetManager::CreateObject<InGameCamera>(InGameCamera::kPath, node());
  gameCamera->Initialize(this);
  mapLoader->Init(this);
  problem = AppendGamePlayers(room.Players);
  // The rules start only when every seat has its avatar and the local player has an opponent.
  if (problem.empty() && !gameLogic->StartGame()) problem = "a seat has no fort on the map";
  if (!problem.empty()) co_return ShowLogicError(problem);

  CreatePresenters();
  IngameCutIn = false;
  BehaviourCount = 0;
  m_ingameTimingGroupID = TimingGroupOf(room);
  // The rules are stepped from here on, while the views are still being set up. The state changes
  // to Init only at the end of this routine.
  StartRoutine(UpdateGameLogic());
  co_await InitializeGamePost();

  if (IsRelayedMatch()) co_await InitializeConnectRelayNetwork();
  // In a relayed match the relay may have gone during the wait; the match then does not enter its
  // first state.
  if (!IsRelayedMatch() || NetworkManager::relayNetworkInstance()) gameStateManager->ChangeState(GameStateType::Init);
}

// Loads one group after another, each awaited before the next begins: common objects, this map's
// monsters, then the hero of each seat.
Routine OrvaneGame::InitPoolingObject(RoomInfo room) {
  for (const PoolUsage usage : {PoolUsage::Common, PoolUsage::InGameCommon}) {
    co_await Completion([&](Action done) { AssetManager::LoadPoolTableObjectsAsync(usage, "", done); });
  }
  for (const tables::MapBlockSkin& skin : Tables().mapTable().records_MapBlockSkin) {
    // Skips skins of other maps, skins without a monster and monsters that the tables do not know.
    const tables::CharacterInfo* monster =
        skin.id == room.MapId && skin.monsterID != 0 ? FindMonsterInfo(skin.monsterID) : nullptr;
    if (!monster) continue;
    co_await Completion(
        [&](Action done) { AssetManager::LoadPoolTableObject(PoolUsage::InGameMonster, monster->prefabFile, done); });
  }
  for (const PlayerInfoPtr& seat : room.Players) {
    co_await Completion([&](Action done) {
      AssetManager::LoadPoolTableObjects(PoolUsage::Character, std::to_string(seat->characterId), kHeroAssetsPerFrame,
                                         done);
    });
  }
}

std::string OrvaneGame::CreateMap(const RoomInfo& room) {
  const tables::MapInfo* map = Tables().mapTable().GetMapInfo(room.MapId);
  if (!map) return fmt::format("no map has the id {}", room.MapId);
  mapLoader = AssetManager::CreateObject<MapLoader>(map->mapResFile, node());
  if (!mapLoader) return fmt::format("the scenery {} of map {} cannot be built", map->mapResFile, map->id);

  // Each player sees their own fort in the same corner.
  const PlayerInfoPtr local = room.FindLocalPlayer();
  // Player 1 sees the map as it is and any other seat sees it turned by 180 degrees, as does a
  // client without a local player.
  mapLoader->blockRootTm()->SetLocalEuler({0, local && local->playerNumber == 1 ? 0 : 180, 0});
  if (!mapLoader->SetMapData(map))
    return fmt::format("the blocks {} of map {} cannot be read", map->mapDataFile, map->id);
  return {};
}

std::string OrvaneGame::CreateRules() {
  // Made before the logic, which is given its OnEvent to call.
  gameStateManager = std::make_unique<GameStateManager>(this);
  gameLogic = std::make_unique<OrvaneGameLogic>(this);
  ruleManagerData = gameLogic->Initialize(randomSeed, {gameStateManager.get(), &GameStateManager::OnEvent},
                                          {this, &OrvaneGame::OnRuleManagerUnpressedError});
  if (!ruleManagerData) return "the rules have no map to play on";
  // Has to be set before the players are appended, since AppendGamePlayer takes their scripts from
  // it. It is null outside the tutorial.
  m_tutorialData = CurrentGameMode() == GameMode::Tutorial ? gameLogic->InitTutorialData() : nullptr;
  return {};
}

// Sorts its own copy by player number, so gamePlayers has the same order however the room lists
// the seats. A refused seat does not end the loop: each refusal is tracked, and the first is the
// one returned.
std::string OrvaneGame::AppendGamePlayers(std::vector<PlayerInfoPtr> players) {
  StableSortBy(players, [](const PlayerInfoPtr& seat) { return seat->playerNumber; });
  std::string problem;
  for (const PlayerInfoPtr& seat : players) {
    if (GamePlayer* avatar = AppendGamePlayer(*seat, problem)) gamePlayers.emplace_back(avatar);
  }
  if (!problem.empty()) return problem;
  // Asked after the loop, because an opponent can only be found once both seats are in.
  if (!GetLocalPlayer()) return "no seat is played on this device";
  if (!GetLocalPlayer()->GetEnemyPlayer()) return "the seat played here has no opponent";
  return {};
}

GamePlayer* OrvaneGame::AppendGamePlayer(const PlayerInfo& playerInfo, std::string& problem) {
  // Records the reason for this seat, but keeps an earlier seat's problem as the one to report.
  // Answers null, so that a caller can return it directly.
  const auto refuse = [&](std::string_view reason) {
    behaviourTracker().AddTrackerElement_Error(ErrorType::AppendGamePlayer, playerInfo.playerNumber, reason);
    if (problem.empty()) problem = fmt::format("seat {} cannot be played: {}", playerInfo.playerNumber, reason);
    return nullptr;
  };
  const SeatData seat(playerInfo);
  if (!seat.problem.empty()) return refuse(seat.problem);

  const rules::TutorialInGameCharacterData* script = nullptr;
  if (m_tutorialData)
    script = playerInfo.isLocalPlayer ? &m_tutorialData->myCharacterData : &m_tutorialData->aiCharacterData;
  // The rules' player comes before the avatar, which is initialized with a pointer to it.
  rules::Player* player = gameLogic->AppendPlayer(playerInfo.playerNumber, playerInfo.playerNumber, seat.fort->skill1,
                                                  seat.account, *seat.hero, *seat.skin, script);
  if (!player) return refuse(fmt::format("> fail to find base skill.. id : {}", seat.fort->skill1));

  auto* avatar = AssetManager::CreateObject<GamePlayer>(seat.skin->prefabPath, node());
  if (!avatar) return refuse("> fail to create avatar.. path : " + seat.skin->prefabPath);
  avatar->node()->name = std::to_string(playerInfo.playerNumber);
  avatar->Initialize(player, playerInfo, this);

  const UserEvent& event = UserData().userEvent;
  // The seat's level alone is not enough: the user's current event has to be the wanted mode as
  // well. The next flag builds on this one and stays false without WantedAIInfo.
  avatar->isWantedAI = playerInfo.WantedModeLevel > 0 && event.EventGameMode == protocol::GameMode::WANTED;
  avatar->IsSkillChangeWanted = avatar->isWantedAI && event.WantedAIInfo && event.WantedAIInfo->SkillChanged;
  return avatar;
}

void OrvaneGame::CreatePresenters() {
  blockStuffApplier = std::make_unique<GameBlockStuffManager>(this);
  baseSkillProcessor = std::make_unique<BaseSkillProcessor>(this);
  skillJobManager = std::make_unique<SkillJobManager>(this);
  cardOwnFuncManager = std::make_unique<GameCardOwnFuncManager>(this);
  magicCardEffectPreviewer = node()->GetOrAdd<MagicCardEffectPreViewer>();
  gamePrisonManager = node()->GetOrAdd<GamePrisonManager>();
}

// Connects the views to the finished match. It runs after AppendGamePlayers and CreatePresenters,
// whose objects it uses, and before the relay is joined.
Routine OrvaneGame::InitializeGamePost() {
  co_await NextFrame();
  std::vector<GamePlayer*> seats;
  for (const Ref<GamePlayer>& seat : gamePlayers) seats.push_back(seat.Get());
  mapLoader->CreateResources(seats);
  for (const Ref<GamePlayer>& seat : gamePlayers) {
    // A seat can be without a base camp, and then has nothing to boost.
    if (seat->gameBaseCamp) seat->gameBaseCamp->EnableBoost(seat->player->accountOwnData.IsBaseBoost);
  }
  // Holds up the rest of this setup for the three seconds of measuring, in a tutorial only.
  if (isTutorialGame()) co_await InitializeFirstGraphicSetting();

  gameUi->Initialize(this);
  gameUi->onGameExit.Add(this, &OrvaneGame::RequestExitGame);
  // Needs the previewer from CreatePresenters and an initialized UI.
  gameUi->ViewUi->onPointerEnterOnPlayerCard.Add(magicCardEffectPreviewer,
                                                 &MagicCardEffectPreViewer::OnPointerEnterOnCard);
  gameUi->SetEnableDisconnectImage(false);
  gameUi->ViewUi->SetEnableSurrenderButton(false);
  IsDisconnectedRelayNetwork = false;
  BindRelayEvents();

  for (const Ref<GamePlayer>& seat : gamePlayers) {
    // Avatars start out hidden. The layer depends on who plays here, not on the player number, so
    // the local player has the first layer on either device.
    seat->Hide();
    seat->node()->SetLayerOfTree(seat->isLocalPlayer ? kFirstPlayerLayer : kSecondPlayerLayer);
  }
  ClientData::Instance().resultBattleInfo.InitBattleInfoData();
  ClientData::Instance().resultReason.clear();
  RefreshGameCamera();
  magicCardEffectPreviewer->Init(this);
  gamePrisonManager->Init();
  gameUi->ViewUi->optionUi->SetInteractiveEmotionButton(true);
}

Routine OrvaneGame::InitializeConnectRelayNetwork() {
  const Ref<RelayNetwork> relay = NetworkManager::relayNetworkInstance();
  if (!relay) co_return;
  relay->StartSquence();
  // Ends early if the relay goes away or refuses the seat. Otherwise it needs the relay ready, the
  // arena request granted and enough players in the room: two against a person, but one against
  // the computer, which does not join.
  co_await Until([&] {
    if (!relay || CannotJoinRoom()) return true;
    return relay->netStatus() == RelayNetwork::NetworkStatus::Ready && m_isReceivedArenaMatchPlayPacket &&
           Count(relay->playerJoinRoom) >= (IsAgainstPerson() ? 2 : 1);
  });
  if (CannotJoinRoom()) gameUi->SetEnableDisconnectImage(true);
}

/// A routine, so that the rules step after the frame's messages have been filed.
Routine OrvaneGame::UpdateGameLogic() {
  // Has no end of its own; StopRoutines in OnSceneDisabled ends it.
  while (true) {
    // One presentation that throws must not stop the rules for good.
    Guarded([this] { gameLogic->UpdateLogic(); });
    co_await NextFrame();
  }
}

void OrvaneGame::OnFrame() {
  if (gameMessageSync) gameMessageSync->OnUpdate();
  // Worked out anew on each frame, so the timers go on by themselves once a description or a
  // question is closed.
  TimeSlider::HoldAll(IsPlayerReading());
}

// With no person at another device keeping time beside this one, the clock waits for a player who reads a description
// or answers the surrender or the quit question. A ranked match against the computer is relayed, but the computer's
// seat plays in this client and waits for nobody. Where a person plays, their copy of the timer runs on regardless and
// would take the turn from a player who stopped here.
bool OrvaneGame::IsPlayerReading() const {
  if (IsAgainstPerson() || IsSpectator() || !gameUi) return false;
  return gameUi->EventUi->InfoUi->IsDescribing() || gameUi->isAskingToSurrender() ||
         MainController::Instance().isAskingToQuit();
}

void OrvaneGame::OnAppPaused(bool paused) {
  if (paused) {
    m_realTimePaused = RealTime();
    return;
  }
  // The opponent's clock has run on meanwhile.
  if (IsRelayedMatch() && CurrentTurnPlayer && CurrentTurnPlayer->isLocalPlayer) {
    CurrentTurnPlayer->PlayerInfo2D->AddTimeSliderTime(RealTime() - m_realTimePaused);
  }
  // Runs after every return to the app, whoever has the turn.
  if (gameMessageSync) gameMessageSync->ProcessMessageSync(BehaviourCount);
}

std::optional<bool> OrvaneGame::CheckEscapeScene() {
  // The UI can be missing before the scene is enabled or after it is cleared; the answer is false
  // either way.
  if (gameUi) gameUi->CheckEscapeScene();
  return false;
}

void OrvaneGame::OnRuleManagerUnpressedError(const rules::InvalidRuleEventPtr& invalidRuleEvent) {
  // The event may be null, and then a fixed text stands in for its details.
  const std::string text = invalidRuleEvent
                               ? fmt::format("Type:{} Value:{} Desc:{}", EnumName(invalidRuleEvent->errorType),
                                             invalidRuleEvent->errorValue, invalidRuleEvent->errorDesc)
                               : "Unknown RuleManagerError";
  // Tracked first, then mailed, and only then is the player told, as the dialog leads out of the
  // match.
  behaviourTracker().AddTrackerElement_Error(ErrorType::RuleManagerError, 0, text);
  SendErrorLogToMail(ErrorSendType::RuleManagerError);
  ShowLogicError("the rules refused an event: " + text);
}

void OrvaneGame::ShowLogicError(std::string_view cause) {
  // The dialog says only that something went wrong, so the log is where anyone can find out what.
  LogError("The match cannot go on: {}", cause);
  // A failed setup can still be behind the loading screens, so both are hidden before the dialog
  // opens.
  Loading::Instance().NetworkLoadingHide();
  Loading::Instance().Hide();
  // Given for both of the dialog's callbacks, so that neither leads back into the broken match.
  const Action leave = {this, &OrvaneGame::ExitGame};
  MessageDialog::DoModal(Etc("ExitGameWithLogicError"), "", BtnType::Ok, leave, leave);
}

void OrvaneGame::OnSceneDisabled(SceneType /*nextSceneType*/) {
  // Comes first, so that neither the setup nor the rules' loop resumes on objects that are being
  // cleared.
  StopRoutines();
  // The hold is shared by all bars and OnFrame will no longer renew it. Left on, it would freeze
  // the timers of the next match.
  TimeSlider::HoldAll(false);
  MainController::Instance().matchErrorReporter = nullptr;
  ReleaseNetwork();
  ClearGame();
  PlaySpeedChanger::Reset();
  if (CurrentGameMode() == GameMode::Tutorial) ClientTables::Instance().data().ClearTutorialTable();
}

/// The rules stay until the scene itself goes, because the views point into them until the end of the frame.
void OrvaneGame::ClearGame() {
  // Each part is checked, because the scene can be left while InitializeGame is still waiting and
  // has not made them all.
  if (gamePrisonManager) gamePrisonManager->Clear();
  if (magicCardEffectPreviewer) magicCardEffectPreviewer->Clear();
  if (gameUi) gameUi->Clear();
  if (mapLoader) mapLoader->Clear();
  // Empties the list before the loop, so that code called from a seat's Clear does not find seats
  // that are already destroyed.
  for (const Ref<GamePlayer>& seat : std::exchange(gamePlayers, {})) {
    seat->Clear();
    AssetManager::DestroyGameObject(seat);
  }
  // These go only after everything has been cleared, since the seats and the UI may use the map
  // and the camera until then.
  AssetManager::DestroyGameObject(gameCamera);
  AssetManager::DestroyGameObject(mapLoader);
  AssetManager::DestroyGameObject(gameUi);
}

}  // namespace orvane::match
