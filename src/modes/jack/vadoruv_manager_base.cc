/*
 * Sets an event-mode match up from the room's data, gives access to its seats and takes it all
 * down again. InitGameBase makes the synchroniser, the seeded generator and the table values over
 * several frames; InitlayerDatas then sizes the seat list that SetPlayer fills, and the seat loops
 * and lookups read it. The synchroniser also marks a match as set up: OnFrame and OnDestroyed test
 * it, and Release clears it.
 */
#include "modes/jack/vadoruv_manager_base.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "client/account/user_data_manager.h"
#include "client/app/main_controller.h"
#include "client/assets/asset_manager.h"
#include "client/assets/client_tables.h"
#include "client/net/network_manager.h"
#include "client/net/peer/game_message_sender.h"
#include "client/net/peer/game_network.h"
#include "client/net/peer/messages.h"
#include "client/net/room_info.h"
#include "client/net/rooms/matching_starter.h"
#include "client/net/rooms/relay_network.h"
#include "client/toolbox/play_speed_changer.h"
#include "core/lists.h"
#include "match/board/damage_font.h"
#include "match/hud/inform/descriptions.h"
#include "match/hud/widgets/emotion_ui.h"
#include "match/hud/widgets/time_slider.h"
#include "match/sync/game_message_sync.h"
#include "modes/jack/vadoruv_player.h"
#include "tables/const_data_table.h"
#include "tables/data_table.h"
#include "tables/lobby/emoticon_table.h"

namespace orvane::modes {
namespace {

/// The time-limit warning waits this long before it shows.
constexpr float kTimeLimitWarningSeconds = 2;

constexpr int32_t kJackHitSubjects = 6;

}  // namespace

VadoruvManagerBase::VadoruvManagerBase() {
  // Counted from 1, so the key of combo n is at index n - 1.
  for (int32_t combo = 1; combo <= kJackHitSubjects; ++combo) {
    jackHitSubjectKeys.push_back(fmt::format("JackHitSubject{}", combo));
  }
}

VadoruvManagerBase::~VadoruvManagerBase() = default;

uint32_t VadoruvManagerBase::GetRandomDiceNumber() {
  // The generator's upper bound is exclusive, so a maximum of 6 draws 0 to 5 and gives 1 to 6. The
  // maximum comes from LoadTableData, which must have run.
  return static_cast<uint32_t>(random512->Next(0, maxDiceNumber)) + 1;
}

int32_t VadoruvManagerBase::GetRandomNumber(int32_t min, int32_t maxOnExclude) {
  return random512->Next(min, maxOnExclude);
}

// Answers 0 before the generator exists, unlike the draws above, which need it.
uint32_t VadoruvManagerBase::GetRandomCount() const { return random512 ? random512->count() : 0; }

void VadoruvManagerBase::SetRandomCountForce(uint32_t count) { random512->SetCountForce(count); }

// Must run to its end before the match uses it: the generator, the table values and the local
// player's id each appear only after a further frame.
Routine VadoruvManagerBase::InitGameBase() {
  // An event mode offers no control of the game's speed, so its turn's clock would run at whatever speed a board
  // match left, twice or four times as fast, with no way to slow it. It plays at the normal speed instead.
  if (!std::exchange(m_holdsNormalSpeed, true)) PlaySpeedChanger::Change(1);
  MainController& main = MainController::Instance();
  main.GameModeChange(GameMode::DidezovUraz);
  VadoruvDefine::VadoruvActionCards::InitActionCardDataRefs(Tables());
  isNetwork = true;
  roomInfo = &main.roomInfo;
  // Made before the first wait, so a scene that closes during the later steps is still released by
  // OnDestroyed.
  gameMessageSync = std::make_unique<match::GameMessageSync>();
  MatchingStarter::Instance().onJoinRoomPlayer = {this, &VadoruvManagerBase::RegisterFirstRelay};
  GameNetwork& network = GameNetwork::Instance();
  network.BindRelayMessageEvent(nullptr, {this, &VadoruvManagerBase::OnNetMessage});
  network.ResetSendIDCount();
  if (const auto& result = UserData().collectionData.didezovUrazResultData) result->Clear();
  co_await NextFrame();

  // The seed is the room's, so clients that make the same draws in the same order get the same
  // numbers.
  random512 = std::make_unique<Well512Random>(static_cast<uint32_t>(roomInfo->RandomSeed));
  co_await NextFrame();

  LoadTableData();
  co_await NextFrame();

  localPlayerId = roomInfo->LocalPlayerIdx;
  // Ids count from 0 and numbers from 1: id 2 is player number 3.
  localPlayerNumber = static_cast<uint32_t>(localPlayerId) + 1;
}

void VadoruvManagerBase::LoadTableData() {
  const tables::DataTable& tables = Tables();
  defaultCardData = JackCardControl::FindDefaultCard(tables.actionCardDataTable());
  eventModeTable = tables.eventModeTable();
  maxDiceNumber = tables.constDataTable().FindConstValueToInt(tables::ConstEnumType::MAX_DICE_NUMBER);
  maxHandCardCount = tables.constDataTable().FindConstValueToInt(tables::ConstEnumType::MAX_PLAYER_CARD_COUNT);
}

// Forgets earlier seats, so SetPlayer must come after it. With four seats the ids are 0 to 3 and
// the local player sits at index 3. Computer seats are noticed only if roomInfo is set by now.
void VadoruvManagerBase::InitlayerDatas(int32_t maxPlayerCount) {
  vadoruvPlayers.assign(static_cast<size_t>(maxPlayerCount), nullptr);
  playedOrderIdList.clear();
  playerIds.clear();
  for (int32_t id = 0; id < maxPlayerCount; ++id) playerIds.push_back(id);
  myJackIndex = maxPlayerCount - 1;
  isAI =
      roomInfo && std::ranges::any_of(roomInfo->Players, [](const PlayerInfoPtr& player) { return player->aiPlayer; });
}

void VadoruvManagerBase::SetPlayer(int32_t index, VadOruvPlayer* player) {
  if (index >= 0 && index < static_cast<int32_t>(vadoruvPlayers.size()))
    vadoruvPlayers[static_cast<size_t>(index)] = player;
}

void VadoruvManagerBase::ExecuteAllRoomPlayers(const std::function<bool(const PlayerInfo&)>& predicate,
                                               const std::function<void(const PlayerInfo&)>& action) const {
  if (!roomInfo) return;
  // The count is read at every step: an action may change the room.
  for (size_t i = 0; i < roomInfo->Players.size(); ++i) {
    // A copy of the pointer, not a reference into Players, which an action that changes the room
    // could leave dangling.
    const PlayerInfoPtr player = roomInfo->Players[i];
    if (predicate(*player)) action(*player);
  }
}

void VadoruvManagerBase::ExecuteAllPlayers(const std::function<bool(VadOruvPlayer&)>& predicate,
                                           const std::function<void(VadOruvPlayer&)>& action) const {
  // Seats returns a list of its own, so an action may change vadoruvPlayers without disturbing
  // this loop.
  for (VadOruvPlayer* seat : Seats()) {
    if (predicate(*seat)) action(*seat);
  }
}

void VadoruvManagerBase::ExecutePlayer(const std::function<bool(VadOruvPlayer&)>& predicate,
                                       const std::function<void(VadOruvPlayer&)>& action) const {
  for (VadOruvPlayer* seat : Seats()) {
    if (!predicate(*seat)) continue;
    action(*seat);
    return;
  }
}

// Empty seats are left out, so a position in the result is not a seat index: with only seats 0 and
// 3 taken, the second entry is seat 3.
std::vector<VadOruvPlayer*> VadoruvManagerBase::Seats() const {
  std::vector<VadOruvPlayer*> seats;
  for (const Ref<VadOruvPlayer>& seat : vadoruvPlayers) {
    if (VadOruvPlayer* present = seat.Get()) seats.push_back(present);
  }
  return seats;
}

// Null both for an index out of range and for an empty seat, so LocalSeat may be asked before the
// seats exist.
VadOruvPlayer* VadoruvManagerBase::Seat(int32_t mjIdx) const {
  if (mjIdx < 0 || mjIdx >= static_cast<int32_t>(vadoruvPlayers.size())) return nullptr;
  return vadoruvPlayers[static_cast<size_t>(mjIdx)].Get();
}

VadOruvPlayer* VadoruvManagerBase::SeatOfPlayerId(int32_t playerId) const {
  for (VadOruvPlayer* seat : Seats()) {
    if (seat->playerId == playerId) return seat;
  }
  return nullptr;
}

void VadoruvManagerBase::OnFrame() {
  if (gameMessageSync) gameMessageSync->OnUpdate();
  // Decided anew each frame, so the clock runs on by itself once the description closes or another
  // person's seat appears.
  match::TimeSlider::HoldAll(IsReadingAlone());
}

// Alone with the computer's seats, which play in this client and wait for nobody, the turn's clock waits for a player
// who holds a card to read it. With another person in the room it runs on: nothing but this client's own clock plays
// for this seat, and the others would wait for it.
bool VadoruvManagerBase::IsReadingAlone() const {
  if (!descriptionUI || !descriptionUI->IsShowing()) return false;
  // A single seat that is neither this client's nor the computer's is enough to keep the clock
  // running.
  return std::ranges::all_of(Seats(), [](const VadOruvPlayer* seat) { return seat->isMine || seat->isAI; });
}

void VadoruvManagerBase::ShowTimeLimitWarning() {
  if (JackHudView* frame = gameUI.Get()) {
    frame->ShowMessageByKey(VadoruvDefine::MobjackConsts::MessageTextKey::NOTICE_TIMELIMIT_WARNING,
                            kTimeLimitWarningSeconds, true);
  }
}

void VadoruvManagerBase::OnAppFocused(bool focused) {
  if (!NetworkManager::relayNetworkInstance()) return;
  auto message = std::make_shared<EmotionMsg>();
  message->playerNumber = localPlayerNumber;
  message->behaviourCount = behaviourCount;
  message->teamAndPlayerNumber = match::GameMessageSync::GetUniqueId(localPlayerNumber, localPlayerNumber);
  message->emotionID = focused ? kFocusGained : kFocusLost;
  GameNetwork::Instance().Send(message, focused ? 1 : 2);
}

// The local seat must be filled first, since its hero decides the pack; without a seat, or with a
// hero the account lacks, pack 0 is selected.
void VadoruvManagerBase::InitEmotionUI(Node* parent) {
  UserDataManager& account = UserData();
  const VadOruvPlayer* local = LocalSeat();
  const UserCharacterItemPtr hero =
      local ? account.collectionData.FindCharacterItemWithID(local->CharacterId) : nullptr;
  account.UserEmoticon.SelectPack(hero ? hero->SelectEmoticonID : 0);
  const std::vector<uint32_t> heroPack = account.UserEmoticon.GetUsingEmoticonPack();
  const Callback<void(int)> onPressed = {this, &VadoruvManagerBase::ShowEmotion};
  if (account.userEvent.GetEventModeBuff() && freePassEmotionPrefab) {
    freePassEmotionPack = Tables().emotionTable().GetPackEmoticonIDs(eventModeTable->FreePassEmotionPackId);
    Node* control = AssetManager::CreateGameObject(freePassEmotionPrefab, parent);
    const std::vector<match::EmotionUI*> panels =
        control ? control->FindAllBelow<match::EmotionUI>(Search::kAll) : std::vector<match::EmotionUI*>();
    if (!panels.empty()) panels[0]->Initialize(heroPack, onPressed);
    if (panels.size() > 1) {
      // The second panel's buttons go on where the first panel's stop.
      const int32_t offset = std::max(static_cast<int32_t>(heroPack.size()) - 1, 0);
      // The offset is captured by value because the panel calls this after the function has
      // returned.
      panels[1]->Initialize(freePassEmotionPack, {this, [this, offset](int index) { ShowEmotion(index + offset); }});
    }
    return;
  }
  if (!emotionUIPrefab) return;
  if (Node* panel = AssetManager::CreateGameObject(emotionUIPrefab, parent)) {
    if (auto* emotion = panel->FindBelow<match::EmotionUI>(Search::kAll)) emotion->Initialize(heroPack, onPressed);
  }
}

void VadoruvManagerBase::InitEmotionFunc(uint32_t playerNumber, Callback<void(uint32_t)> onRecvEmotion) {
  if (gameMessageSync) gameMessageSync->RegisterEmotionHandler(playerNumber, playerNumber, std::move(onRecvEmotion));
}

void VadoruvManagerBase::ShowEmotion(int32_t index) {
  const std::vector<uint32_t> heroPack = UserData().UserEmoticon.GetUsingEmoticonPack();
  const int32_t count = static_cast<int32_t>(heroPack.size());
  if (index < 0) return;
  uint32_t emoticon = 0;
  if (index < count - 1) {
    // The first element of a pack is its cover, which has no button.
    const int32_t element = index + 1;
    emoticon = heroPack[static_cast<size_t>(element)];
  } else {
    // Undoes the offset of the second panel and steps over the free pack's cover: with a hero pack
    // of five, its first button arrives as 0 + 4, and 4 - 5 + 2 gives element 1. Without the free
    // pass that pack is empty and the press is dropped below.
    const int32_t freeIndex = index - count + 2;
    if (freeIndex < 0 || freeIndex >= static_cast<int32_t>(freePassEmotionPack.size())) return;
    emoticon = freePassEmotionPack[static_cast<size_t>(freeIndex)];
  }
  GameMessageSender::ShowEmotion(localPlayerNumber, 0,
                                 match::GameMessageSync::GetUniqueId(localPlayerNumber, localPlayerNumber), emoticon);
}

std::string VadoruvManagerBase::StateDigest() const {
  // The number of draws is included because one draw too many or too few shifts all later random
  // results, even while the seats still look alike.
  std::string digest = fmt::format("count {} turn {} draws {}", behaviourCount, turnCount, GetRandomCount());
  // By player, since each client puts its own player in the last seat.
  std::vector<VadOruvPlayer*> seats = Seats();
  StableSortBy(seats, [](const VadOruvPlayer* seat) { return seat->playerId; });
  for (const VadOruvPlayer* seat : seats) digest += "\n" + seat->StateDigest();
  return digest;
}

// Release clears the synchroniser, so a match that has already been released is not released again
// here. The speed is restored apart from that, and the exchange pairs it with the one change that
// InitGameBase made.
void VadoruvManagerBase::OnDestroyed() {
  // A scene that closes mid-match leaves nothing bound to the network.
  if (gameMessageSync) Release();
  // The player's own speed is back for the next board match.
  if (std::exchange(m_holdsNormalSpeed, false)) PlaySpeedChanger::Revert();
}

void VadoruvManagerBase::Release() {
  // The hold covers all time sliders, not just this match's, so it has to be lifted here; OnFrame
  // might not run again to do it.
  match::TimeSlider::HoldAll(false);
  ClearRelayCallbacks();
  if (damageFontPool) {
    damageFontPool->Release();
    damageFontPool.reset();
  }
  if (Component* hud = gameUI.component()) hud->node()->Destroy();
  gameUI = nullptr;
  if (gameMessageSync) {
    gameMessageSync->Reset();
    gameMessageSync.reset();
  }
  // The singletons are asked for only if they still exist, since a scene may be destroyed while
  // the application itself is closing.
  if (GameNetwork::HasInstance()) GameNetwork::Instance().UnbindRelayMessageEvent();
  if (JackHandView* hand = cardUI.Get()) hand->Release();
  cardUI = nullptr;
  cardCtrl = nullptr;
  // Walks a copy of the seats; each releases what it holds before its node goes, and the list is
  // cleared only afterwards.
  for (VadOruvPlayer* seat : Seats()) {
    seat->Release();
    seat->node()->Destroy();
  }
  vadoruvPlayers.clear();
  disconnectedPlayerList.clear();
  netMessageQueueDict.clear();
  m_seatShows.clear();
  // The member roomInfo points to this same object, so it stays non-null after the reset but no
  // longer describes this match.
  if (MainController::HasInstance()) MainController::Instance().roomInfo.Reset();
  if (NetworkManager::HasInstance()) NetworkManager::Instance().RelayNetworkReset();
}

}  // namespace orvane::modes
