/*
 * Sets up a two-sided dice and card match on one client, from seating the room's players to the
 * start of the first turn, and holds the lookups that the turn code uses. Initialize empties the
 * seat table, so SetHerojackPlayer must fill it afterwards; InitHerojackUI must come before
 * InitCardUI, which reads the HUD. The local player's side is side 0 on its own client, so seat
 * and side indices differ between clients. Anything that clients must do or report alike therefore
 * goes by playerId or team number, through SeatsInRoomOrder and RuzuStateDigest.
 */
#include "modes/ruzu/hero_jack_manager.h"

#include <algorithm>

#include "client/app/loading.h"
#include "client/app/scene_type.h"
#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "client/net/network_manager.h"
#include "client/net/room_info.h"
#include "client/net/rooms/relay_network.h"
#include "client/theme/texts.h"
#include "client/widgets/resource_manager.h"
#include "core/format.h"
#include "core/lists.h"
#include "engine/animation/animator.h"
#include "match/board/damage_font.h"
#include "match/hud/cards/selected_player_card_ui.h"
#include "match/hud/head/game_player_info_3d.h"
#include "match/hud/inform/descriptions.h"
#include "match/hud/widgets/slots.h"
#include "modes/ruzu/hero_jack_player.h"
#include "modes/uraz/uraz_templates.h"
#include "tables/data_table.h"
#include "tables/events/event_mode_table.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::modes {
namespace {

using SkillType = tables::EventModeTable::SkillType;

constexpr int32_t kDamageFontPoolSize = 16;

}  // namespace

// Gives each room player a seat, in the order of room.Players. The local player takes the last
// seat, its teammates count up from half the room and the other side counts up from 0. With eight
// players and four to a team, the opponents get 0 to 3 and the teammates 4, 5 and 6. Side 0 means
// the local player's side, whatever its team number.
std::vector<RuzuSeatPlace> PlaceRuzuSeats(const RoomInfo& room) {
  const int32_t half = room.PlayerCount() / 2;
  const PlayerInfoPtr local = room.FindPlayer(room.LocalPlayerIdx);
  // If the local player isn't found in the room, team number 0 is taken as our side.
  const int32_t ourTeam = local ? local->TeamNumber : 0;
  const int32_t last = VadoruvDefine::HerojackConsts::PLAYERCOUNT_MAX - 1;
  int32_t nextOurs = 0;
  int32_t nextTheirs = 0;
  std::vector<RuzuSeatPlace> places;
  for (const PlayerInfoPtr& player : room.Players) {
    if (player->playerId == room.LocalPlayerIdx) {
      places.push_back({.seatIdx = last, .teamIndex = 0});
    } else if (player->TeamNumber == ourTeam) {
      places.push_back({.seatIdx = half + nextOurs++, .teamIndex = 0});
    } else {
      places.push_back({.seatIdx = nextTheirs++, .teamIndex = 1});
    }
  }
  return places;
}

// Maps a seed onto an index below count. An empty list also gives 0, before any division, so a
// caller must check count itself before it uses the result as an index.
size_t SelectRuzuMap(int64_t mapSeed, size_t count) {
  if (count == 0) return 0;
  return static_cast<size_t>(VadoruvDefine::Functions::NonNegativeRemainder(mapSeed, static_cast<int64_t>(count)));
}

HeroJackManager::HeroJackManager()
    : skillDefaultDescKeys{"JackHitHeroSkillTooltipCriticalDesc", "JackHitHeroSkillTooltipHealDesc",
                           "JackHitHeroSkillTooltipSupportDesc", "JackHitHeroSkillTooltipUtilDesc"},
      skillDescKeys{"JackHitHeroSkillTooltipCriticalStepDesc", "JackHitHeroSkillTooltipHealStepDesc",
                    "JackHitHeroSkillTooltipSupportStepDesc", "JackHitHeroSkillTooltipUtilDescStepDesc"} {}

HeroJackManager::~HeroJackManager() = default;

// Puts the match state back to its start once the base is ready. Seats registered before this has
// run are lost, since herojackPlayers is emptied here.
Routine HeroJackManager::Initialize() {
  co_await InitGameBase();
  InitlayerDatas(VadoruvDefine::HerojackConsts::PLAYERCOUNT_MAX);
  herojackPlayers = {};
  jackResult = {};
  hitComboCount = {};
  hitComboCountDraw = {};
  playerDiceTotal = {};
  for (std::vector<int32_t>& dice : heroJackDiceNumberList) {
    dice.clear();
    dice.reserve(roomInfo ? roomInfo->Players.size() : 0);
  }
  // Matches PlaceRuzuSeats, which puts the local player's team on side 0; myTeamNumber keeps the
  // room's own number for it, which RuzuStateDigest needs to translate between the two.
  myTeamIndex = 0;
  const PlayerInfoPtr local = roomInfo ? roomInfo->FindPlayer(roomInfo->LocalPlayerIdx) : nullptr;
  myTeamNumber = local ? local->TeamNumber : 0;
  for (MobjackSkill& skill : mobjackSkill) skill.InitSkill();
}

// Keeps both views even when the HUD turns out to be missing. In that case the timer callbacks
// aren't set and no damage font pool is made, because the pool hangs its fonts under a node of the
// HUD.
void HeroJackManager::InitHerojackUI(ViewRef<JackHudView> frame, ViewRef<RuzuHudView> hud) {
  gameUI = std::move(frame);
  herojackUI = std::move(hud);
  RuzuHudView* view = Hud();
  if (!view) return;
  view->SetTimerActions({this, &HeroJackManager::OnTurnTimeOver}, {this, &HeroJackManager::OnTurnTimeOver_Enemy},
                        {this, &HeroJackManager::ShowTimeLimitWarning});
  damageFontPool = std::make_unique<match::DamageFontPool>(match::DamageFontPool::Create(
      match::DamageFontUI::kPath, RSCTAG_MOBJACK, view->PlayerInfo3DParent(), kDamageFontPoolSize));
}

// Connects the hand's events to this manager. The press and release callbacks look up
// descriptionUI when they run, so it may be created after them, at the end of this method, and a
// missing one just shows nothing.
void HeroJackManager::InitCardUI(ViewRef<JackHandView> hand) {
  cardUI = std::move(hand);
  JackHandView* view = cardUI.Get();
  if (view) {
    view->Initialize({.onUseActionCard = {this, &VadoruvManagerBase::UseMyCard},
                      .onEndCardAction = {this, &VadoruvManagerBase::OnEndCardAction},
                      .onEndAttackDiceAction = {this, &HeroJackManager::OnEndAttackDiceAction},
                      .onPressCard = {this,
                                      [this](const tables::ActionCardData& card, const std::string& text) {
                                        if (descriptionUI) descriptionUI->OnPress_ForceDesc(card, text);
                                      }},
                      .onReleaseCard = {this,
                                        [this](const tables::ActionCardData&) {
                                          if (descriptionUI) descriptionUI->Hide();
                                        }},
                      .onSelectCardAction = {this, &HeroJackManager::OnSelectCardAction}},
                     VadoruvDefine::HerojackConsts::PLAYERCOUNT_MAX);
  }
  if (RuzuHudView* hud = Hud()) InitDescriptionUI(hud->HighOrderCanvas());
}

// Records the player both here and in the base class, so that the two tables agree. An index out
// of range changes neither.
void HeroJackManager::SetHerojackPlayer(int32_t index, HeroJackPlayer* player) {
  if (index < 0 || index >= static_cast<int32_t>(herojackPlayers.size())) return;
  herojackPlayers[static_cast<size_t>(index)] = player;
  SetPlayer(index, player);
}

// Returns null both for an index out of range and for an empty seat, so callers may pass an
// unchecked index such as -1 but must test the result.
HeroJackPlayer* HeroJackManager::RuzuSeat(int32_t mjIdx) const {
  if (mjIdx < 0 || mjIdx >= static_cast<int32_t>(herojackPlayers.size())) return nullptr;
  return herojackPlayers[static_cast<size_t>(mjIdx)].Get();
}

// Lists a side's seats by seat index, the fallen included. Since that order differs between
// clients, use SeatsInRoomOrder where the order affects shared results.
std::vector<HeroJackPlayer*> HeroJackManager::TeamSeats(int32_t team) const {
  std::vector<HeroJackPlayer*> seats;
  for (const Ref<HeroJackPlayer>& ref : herojackPlayers) {
    if (HeroJackPlayer* seat = ref.Get(); seat && seat->TeamIndex == team) seats.push_back(seat);
  }
  return seats;
}

// Sorts by playerId, which gives the same order on every client, while the seat table has the
// local player last on each. CorAICardPredecessor relies on this when it draws cards seat by seat.
std::vector<HeroJackPlayer*> HeroJackManager::SeatsInRoomOrder() const {
  std::vector<HeroJackPlayer*> seats;
  for (const Ref<HeroJackPlayer>& ref : herojackPlayers) {
    if (HeroJackPlayer* seat = ref.Get()) seats.push_back(seat);
  }
  StableSortBy(seats, [](const HeroJackPlayer* seat) { return seat->playerId; });
  return seats;
}

// An empty or invalid seat counts as the local player's side.
int32_t HeroJackManager::TeamOf(int32_t mjIdx) const {
  const HeroJackPlayer* seat = RuzuSeat(mjIdx);
  return seat ? seat->TeamIndex : myTeamIndex;
}

const tables::GameConfig* HeroJackManager::Config() const {
  if (!eventModeTable || eventModeTable->records_GameConfig.empty()) return nullptr;
  return &eventModeTable->records_GameConfig.front();
}

// Links numbered events in the camera's clips to the methods that carry the show on. The ids
// registered here must match the numbers in the clips: an event with number 2, for example, leads
// to OnEndIdleLow. A null animator only clears the stored camera.
void HeroJackManager::InitCameraAnimator(Animator* animator) {
  camAnimator = animator;
  if (!animator) return;
  Node* owner = animator->node();
  auto* listener = owner->Get<match::ListenerHelper>();
  if (!listener) listener = owner->Add<match::ListenerHelper>();
  listener->RegistListener(0, {this, &HeroJackManager::OnEndResultHeroAnim});
  listener->RegistListener(1, {this, &HeroJackManager::OnEndResultMVP});
  listener->RegistListener(2, {this, &HeroJackManager::OnEndIdleLow});
  listener->RegistListener(3, {this, &HeroJackManager::OnEndZoomInAttack});
  animator->eventRaised.Add(listener, [listener](const ClipEvent& event) {
    if (event.name == kCameraListenerEvent) listener->ExecuteEvent(static_cast<int>(event.number));
  });
}

void HeroJackManager::InitLevelJoinedRoomPlayers() {
  for (HeroJackPlayer* seat : SeatsInRoomOrder()) {
    // Clients reach this at moments of their own, so one that is quick may not have seen a slow one come yet. Such a
    // seat is played for as one whose connection dropped, which the relay's one order keeps alike on every client;
    // the computer takes it over only once the relay tells that its player will not come, from the step that is due.
    if (seat->isAI || IsInRelayRoom(seat->playGuid) || Contains(disconnectedPlayerList, seat->playGuid)) continue;
    disconnectedPlayerList.push_back(seat->playGuid);
    seat->OnDisconnect();
  }
  // InitPlayersSkillFlag turns on the skill of every seated hero without looking at isDeath, so
  // running it once the game has begun could switch a fallen hero's skill back on.
  if (!isStartedGameInit) InitPlayersSkillFlag();
}

// Rebuilds both sides' skill flags from the seated heroes, then passes every flag to the HUD. The
// HUD loop comes last so that it sees the finished flags; two heroes of one kind on a side simply
// set the same flag.
void HeroJackManager::InitPlayersSkillFlag() {
  for (MobjackSkill& skill : mobjackSkill) skill.InitSkill();
  if (!eventModeTable) return;
  for (const HeroJackPlayer* seat : SeatsInRoomOrder()) {
    mobjackSkill[static_cast<size_t>(seat->TeamIndex)].SetSkillActive(
        eventModeTable->GetHeroSkillType(seat->CharacterId), true);
  }
  RuzuHudView* hud = Hud();
  if (!hud) return;
  for (int32_t team = 0; team < kTeamCount; ++team) {
    for (const auto& [type, isActive] : mobjackSkill[static_cast<size_t>(team)].mobjackSkillFlag) {
      hud->InitSkillActive(team, type, isActive);
    }
  }
}

// Updates a side's skill when one of its heroes falls or rises. With two heroes of one kind, the
// first death leaves the skill on and the second turns it off; after that, the first to rise
// leaves it off and the second turns it on again. The seat itself is skipped, so it doesn't matter
// whether its own isDeath has changed yet.
void HeroJackManager::HandleSkillActive(const HeroJackPlayer& seat, bool isDeath) {
  if (!eventModeTable) return;
  const SkillType type = eventModeTable->GetHeroSkillType(seat.CharacterId);
  for (const HeroJackPlayer* other : TeamSeats(seat.TeamIndex)) {
    if (other == &seat || other->isDeath == isDeath) continue;
    // Another living hero of the kind keeps the skill on; another fallen one keeps it off until it rises too.
    if (eventModeTable->GetHeroSkillType(other->CharacterId) == type) return;
  }
  mobjackSkill[static_cast<size_t>(seat.TeamIndex)].SetSkillActive(type, !isDeath);
  if (RuzuHudView* hud = Hud()) hud->SetSkillActive(seat.TeamIndex, type, !isDeath);
}

// Prepares one seat per frame to spread the work. Both lists are taken by value because the
// routine outlives the call that starts it. They may be shorter than the seat table: a seat beyond
// their end gets a null display or no slot.
Routine HeroJackManager::CorInitPlayersOnCompleteLoad(std::vector<match::SelectedPlayerCardUi*> seatDisplays,
                                                      std::vector<Node*> playerSlotTms) {
  for (int32_t index = 0; index < static_cast<int32_t>(herojackPlayers.size()); ++index) {
    co_await NextFrame();
    HeroJackPlayer* seat = RuzuSeat(index);
    if (!seat) continue;
    const auto at = static_cast<size_t>(index);
    match::SelectedPlayerCardUi* display = at < seatDisplays.size() ? seatDisplays[at] : nullptr;
    if (JackHandView* hand = cardUI.Get()) hand->SetSelectedPlayerCardUI(index, display);
    if (display) display->InitDiceForCard(seat->DiceSkinID);
    seat->CreateBuffFX();
    if (at < playerSlotTms.size()) seat->InitSlot(playerSlotTms[at]);
  }
}

// The other side's dice land on its half of the ring, smaller, rather than over its heroes.
void HeroJackManager::OnEndPlayersSpawn() {
  RuzuHudView* hud = Hud();
  if (!hud) return;
  // PlaceRuzuSeats numbers the other side from 0, hence the first seats are the ones visited. A
  // seat without a view, display or dice pivot is passed over.
  for (int32_t index = 0; index < kTeamSize; ++index) {
    const HeroJackPlayer* seat = RuzuSeat(index);
    JackSeatView* view = seat ? seat->vadoruvPlayerInfo3D.Get() : nullptr;
    const match::SelectedPlayerCardUi* display = view ? view->SelectedPlayerCardUI() : nullptr;
    Node* pivot = display ? display->dicePivot() : nullptr;
    if (!pivot) continue;
    Node* place = Node::Create("EnemyDicePlace" + std::to_string(index), node());
    place->SetPosition(enemyDicePositions.at(static_cast<size_t>(index)));
    hud->PlaceDieInScene(index, *pivot, *place, enemyDiceRotation, kEnemyDiceScale);
  }
}

// Brings the head widgets of each side to one height, the mean of that side. Heights of 1.0 and
// 2.0 have a mean of 1.5, so the offsets are 0.5 and -0.5. A side without views is skipped, which
// also avoids dividing by zero.
void HeroJackManager::LineUpSeatWidgets() {
  for (int32_t team = 0; team < kTeamCount; ++team) {
    std::vector<JackSeatView*> views;
    for (const HeroJackPlayer* seat : TeamSeats(team)) {
      if (JackSeatView* view = seat->vadoruvPlayerInfo3D.Get()) views.push_back(view);
    }
    if (views.empty()) continue;
    float sum = 0;
    for (const JackSeatView* view : views) sum += view->HeadHeight();
    const float mean = sum / static_cast<float>(views.size());
    for (JackSeatView* view : views) view->SetHeadOffset(mean - view->HeadHeight());
  }
}

// Each call moves a node behind its siblings, so going through the seats in order keeps the
// teammates' relative order and leaves the local player, who has the last seat, at the very end.
void HeroJackManager::MoveBackOurTeamPlayerInfos() {
  for (HeroJackPlayer* seat : TeamSeats(myTeamIndex)) {
    match::GamePlayerInfo3D* info = seat->playerInfo3D.Get();
    if (info) info->node()->MakeLastSibling();
  }
}

// Plays the opening and then goes straight into the first turn. The spawn runs alongside this
// routine, which is why the routine has to wait for it below.
Routine HeroJackManager::StartInitShow() {
  if (Animator* camera = camAnimator.Get()) camera->SetTrigger("Intro");
  if (gameUI && Hud()) {
    Hud()->StartGameAnim();
  } else {
    // Without the HUD's opening nobody calls for the spawn.
    StartRoutine(StartPlayerSpawn(0), "Spawn");
  }
  InitTeamJackSumText();
  for (int32_t team = 0; team < kTeamCount; ++team) UpdateTeamHP(team);
  co_await NextFrame();
  PlaySFX("RoundStage");
  SoundManager::Instance().PlayBGM(SceneType::DidezovUraz, 2, true);
  // Nothing after this runs until _isGeneratedMonster is set, so every path above has to get the
  // spawn started. The first cards are then drawn only after CheckReadyPlayers has finished.
  co_await Until([this] { return _isGeneratedMonster; });
  co_await CheckReadyPlayers();
  InitDrawCardFirst();
  co_await NextFrame();
  if (Animator* camera = camAnimator.Get()) camera->SetTrigger("IdleLow");
  co_await StartPlayerTurn();
}

void HeroJackManager::InitTeamJackSumText() {
  RuzuHudView* hud = Hud();
  if (!hud) return;
  for (int32_t team = 0; team < kTeamCount; ++team) hud->SetTeamJackSumText(team, 0);
}

// Adds up the HP of all the side's seats afresh, so it must be called after the HP has changed, as
// CardAction_AddHp does.
void HeroJackManager::UpdateTeamHP(int32_t team) {
  int32_t sum = 0;
  for (const HeroJackPlayer* seat : TeamSeats(team)) sum += seat->HP;
  if (RuzuHudView* hud = Hud()) hud->SetTeamHpText(team, sum);
}

// Describes the match state as text that comes out the same on every client whose state agrees.
// Dice and played order are written as stored, so a difference in order alone also shows.
std::string HeroJackManager::RuzuStateDigest() const {
  // By team number rather than by side: each client's own side is its side 0.
  const auto side = [this](int32_t teamNumber) { return teamNumber == myTeamNumber ? myTeamIndex : 1 - myTeamIndex; };
  // The reverse of side, with -1 kept for no team. On a client whose team number is 1, side 0 is
  // written as 1 and side 1 as 0. Both conversions rely on team numbers being just 0 and 1.
  const auto number = [this](int32_t team) {
    return team < 0 ? -1 : (team == myTeamIndex ? myTeamNumber : 1 - myTeamNumber);
  };
  std::string digest =
      Format("count {0} turn {1} draws {2} target {3} extra {4}{5} stacked {6}/{7} attack {8} won {9}", behaviourCount,
             turnCount, GetRandomCount(), targetDiceNum, extraDamage, isExtraRound ? "*" : "", stackedExtraCount,
             stackedHitComboCount, number(curCloseTeamIdx), number(victoryTeamIndex));
  for (int32_t teamNumber = 0; teamNumber < kTeamCount; ++teamNumber) {
    const auto t = static_cast<size_t>(side(teamNumber));
    digest += Format("\nteam {0} total {1} result {2} combo {3} dice", teamNumber, playerDiceTotal[t], jackResult[t],
                     hitComboCount[t]);
    for (const int32_t die : heroJackDiceNumberList[t]) digest += " " + std::to_string(die);
  }
  digest += "\norder";
  // The list holds seat indices despite its name, so each one is turned into a playerId before it
  // is written.
  for (const int32_t seatIdx : playedOrderIdList) {
    if (const HeroJackPlayer* seat = RuzuSeat(seatIdx)) digest += " " + std::to_string(seat->playerId);
  }
  for (const HeroJackPlayer* seat : SeatsInRoomOrder()) {
    // The seat's own index differs from client to client: the local player always sits last.
    const std::string own = seat->StateDigest();
    // Cuts off whatever comes before the hit points: a text like "seat 3 hp 20" would leave " hp
    // 20". If the marker isn't found the whole text is kept, so a change to the wording of
    // StateDigest must keep " hp " or the seat index gets into the comparison.
    const size_t stats = own.find(" hp ");
    digest += Format("\nplayer {0}{1} holds", seat->playerId, stats == std::string::npos ? own : own.substr(stats));
    for (const int32_t n : seat->HitDiceNumbers) digest += " " + std::to_string(n);
    const HeroJackPlayer* target = seat->hitTargetPlayer.Get();
    digest += Format(" aims {0}", target ? target->playerId : -1);
  }
  return digest;
}

// The base is released first, while the seats and the HUD are still set here. Afterwards RuzuSeat
// returns null for every index and the seat lists are empty.
void HeroJackManager::Release() {
  VadoruvManagerBase::Release();
  for (MobjackSkill& skill : mobjackSkill) skill = {};
  herojackUI = nullptr;
  herojackPlayers = {};
}

}  // namespace orvane::modes
