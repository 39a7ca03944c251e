/*
 * Runs the start of a match in two stretches, with the choice of the first player between them.
 * OpenMatch queues a network handshake and returns; its success starts a routine that hides the
 * loading screen, shows the board, brings in the heroes and switches the state machine to
 * SelectFirstPlayer. When the rules have answered, SelectFirstTurnProcessor presents the result
 * and the decks, then switches to PlayerTurn. The routines pause on timers or on completion
 * callbacks, so their steps run in the written order across many frames.
 */
#include "match/flow/opening.h"

#include "client/account/client_data.h"
#include "client/app/loading.h"
#include "client/app/scene_manager.h"
#include "client/assets/sound_manager.h"
#include "client/net/peer/game_network.h"
#include "match/avatar/game_player.h"
#include "match/board/in_game_camera.h"
#include "match/board/map_loader.h"
#include "match/flow/game_state_manager.h"
#include "match/hud/cards/game_player_info_action_card_ui.h"
#include "match/hud/cards/in_game_deck_setting_ui.h"
#include "match/hud/in_game_ui.h"
#include "match/scene/game_const_data.h"
#include "match/scene/orvane_game.h"
#include "match/sync/ingame_ready_and_start_process.h"

namespace orvane::match {

namespace {

// When this wait runs out the handshake ends with FailedTimeout, which OpenMatch reports as a
// logic error.
constexpr float kReadyTimeOut = 600;
/// The loading screen introduces the opponent, so it stays long enough to be read.
constexpr float kLeastLoadingSeconds = 5;
constexpr float kBoardSeconds = 1.3f;
constexpr float kMapNameSeconds = 0.2f;
constexpr float kEntranceSeconds = 1.767f;
constexpr float kMusicDelay = 2;

// Called once the entrance is over, so that the loading and the opening scenes do not count
// towards the elapsed time in the match report.
void StartMatchStatistics() {
  ClientData& client = ClientData::Instance();
  client.matchTotalTurn = 0;
  client.matchMaxDmg = 0;
  client.stopWatch.Restart();
  client.ingameQuestListData.Initialize();
}

Routine PlayOpening(OrvaneGame* game) {
  const float loadingSeconds = OrvaneSceneManager::Instance().GetDelayMatchLoad(kLeastLoadingSeconds);
  // A result of zero or less means the screen has been up long enough, and the routine goes on
  // without a pause.
  if (loadingSeconds > 0) co_await Seconds(loadingSeconds);
  Loading::Instance().Hide();
  // Capturing by reference works here because the coroutine frame keeps its locals alive while it
  // waits for done.
  co_await Completion(
      [&](Action done) { game->gameCamera->CameraEvent(nullptr, CameraActionType::RoundStart, GameType::Play, done); });
  PlaySFX(OrvaneGameConstData::ROUND_STAGE_SFX_KEY);
  co_await Seconds(kBoardSeconds);

  // No callback is passed, so the map name appears while the routine goes on; the second start
  // display, in RunProcess, is waited for.
  game->gameUi->ShowStartUi(nullptr, /*bMap=*/true);
  game->gameUi->ViewUi->optionUi->SetActive(true);
  co_await Seconds(kMapNameSeconds);
  for (const Ref<GamePlayer>& seat : game->gamePlayers) {
    seat->Show();
    seat->MoveToInitBlock(game->mapLoader->FindBaseCamp(seat->PlayerNumber()));
    seat->ActiveInfo3D();
  }
  co_await Seconds(kEntranceSeconds);

  StartMatchStatistics();
  PlaySFX(OrvaneGameConstData::ROUND_START_SFX_KEY);
  SoundManager::Instance().PlayBGM(SceneType::InGame, kMusicDelay, /*forcePlay=*/true);
  // Comes last, because from here on the state machine drives the match.
  game->gameStateManager->ChangeState(GameStateType::SelectFirstPlayer);
}

}  // namespace

void OpenMatch(OrvaneGame* game) {
  auto handshake = std::make_unique<IngameReadyAndStartProcess>(game);
  handshake->SetProcessWaitTime(kReadyTimeOut);
  // It fails in any other way only when it is called off by a match that is being left already.
  handshake->RegisterResultEvent({game, [game](SocketResultType result) {
                                    // The routine is started on the game itself, which is also the
                                    // owner given for this callback.
                                    if (result == SocketResultType::Success) game->StartRoutine(PlayOpening(game));
                                    if (result == SocketResultType::FailedTimeout) {
                                      game->ShowLogicError("the other seats did not say they were ready in time");
                                    }
                                  }});
  // The job queue takes over ownership of the handshake, so it must be fully set up before this
  // line.
  GameNetwork::Instance().AddJob(std::move(handshake));
}

Routine SelectFirstTurnProcessor::RunProcess() {
  std::vector<Ref<GamePlayer>> seats;
  // Seats follow the order of the response, and the setup and deck displays below keep that order.
  for (const uint32_t number : m_response->playerNumbers) seats.emplace_back(m_game->FindGamePlayer(number));
  const GamePlayer* first = m_game->SetPlayerTurn(m_response->turnPlayerNumber);
  // Whoever does not start is shown with the turn already ended.
  m_game->gameUi->ViewUi->HandOf(first->GetEnemyPlayer()).TurnEnd();
  co_await Completion([&](Action done) { m_game->gameUi->ShowStartUi(done, /*bMap=*/false); });
  co_await Completion([&](Action done) { m_game->gameUi->ShowFirstTurnInfo(seats, done); });

  // Every seat is set up before the base events of the response are processed.
  for (const Ref<GamePlayer>& seat : seats) seat->InitGame();
  m_game->ShowAllCharacterMessageInStart();
  m_game->ProcessBaseEvents(m_response->baseEventDatas, nullptr);
  // Waiting for each animation in turn matters because both seats use the same deck panel.
  for (const Ref<GamePlayer>& seat : seats) co_await ProcessDeckSetAnimation(seat.Get());

  for (const Ref<GamePlayer>& seat : seats)
    seat->AddCardBuffIconsAndEffects(seat->player->cardHand.GenerateAllCardsList());
  m_game->gameUi->DrawFirstCards();
  ChangeState(GameStateType::PlayerTurn);
}

// Finishes at once in a tutorial or for a seat without custom deck cards, so the caller can wait
// on it for any seat.
Routine SelectFirstTurnProcessor::ProcessDeckSetAnimation(GamePlayer* seat) {
  const rules::AccountOwnData& account = seat->player->accountOwnData;
  if (m_game->isTutorialGame() || account.numCustomDeckCards < 1) co_return;
  InGameDeckSettingUi& panel = *m_game->gameUi->PlayerUi->deckSettingUi;
  // The cards are bound before the animation starts, replacing the previous seat's on the shared
  // panel.
  panel.BindActionCardIDs(account.deckCardDataCustom);
  const DeckSettingPlayer side = seat->isLocalPlayer ? DeckSettingPlayer::LocalPlayer : DeckSettingPlayer::Enemy;
  co_await Completion([&](Action done) { panel.StartAnimation(done, side); });
}

}  // namespace orvane::match
