/*
 * Prepares a match of several seats against one monster, fits the monster to the party and runs
 * the opening up to the first turn. SelectMonsterTableId picks a table id, SetMapTableId stores
 * it, and FindMonsterRow uses it for both the monster's numbers and its skill.
 * InitLevelJoinedRoomPlayers drops absent seats, then passes the remaining count to
 * InitMonsterStat and refreshes the skill and the hero skill flags. StartInitShow waits for the
 * monster and the players before it deals cards and hands over to StartPlayerTurn. The HUD is
 * fetched at each use and may be absent, so the rules must never depend on it.
 */
#include "modes/uraz/didezov_uraz_manager.h"

#include <algorithm>

#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/scene_type.h"
#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "client/effects/particle_player.h"
#include "client/net/network_manager.h"
#include "client/net/room_info.h"
#include "client/net/rooms/relay_network.h"
#include "client/theme/texts.h"
#include "client/widgets/resource_manager.h"
#include "core/format.h"
#include "core/lists.h"
#include "core/numbers.h"
#include "engine/animation/animator.h"
#include "match/board/damage_font.h"
#include "match/board/game_block_monster.h"
#include "match/hud/cards/selected_player_card_ui.h"
#include "match/hud/widgets/slots.h"
#include "match/sync/game_message_sync.h"
#include "modes/jack/vadoruv_player.h"
#include "modes/uraz/uraz_templates.h"
#include "tables/data_table.h"
#include "tables/events/event_mode_table.h"
#include "tables/match/character_skin_table.h"
#include "tables/match/status_effect_table.h"

namespace orvane::modes {
namespace {

namespace Consts = VadoruvDefine::MobjackConsts;
using MonsterSkill = tables::EventModeTable::MonsterSkillType;

constexpr int32_t kDamageFontPoolSize = 4;
// The HUD's monster icons and the rows of its skill panel.

}  // namespace

// The array's size is part of its type: an extra id without a larger count does not compile, while
// a removed one leaves a zero at the end.
const std::array<uint32_t, 23> DidezovUrazManager::sortedCardIds_Up = {
    30300016, 30300013, 30300011, 30300005, 30300010, 30300022, 30300009, 30300003,
    30300023, 30300001, 30300002, 30300008, 30300004, 30300007, 30300006, 30300012,
    30300017, 30300018, 30300014, 30300019, 30300020, 30300021, 30300015};
// Holds the same 23 ids as the list above, but is not its exact reverse: 30300023 comes directly
// before 30300001 in both, and 30300022 comes before 30300003 and 30300009 in both. Neither list
// can therefore be derived by turning the other round.
const std::array<uint32_t, 23> DidezovUrazManager::sortedCardIds_Down = {
    30300015, 30300021, 30300020, 30300019, 30300014, 30300018, 30300017, 30300012,
    30300006, 30300007, 30300004, 30300008, 30300002, 30300023, 30300001, 30300022,
    30300003, 30300009, 30300010, 30300005, 30300011, 30300013, 30300016};
const std::array<std::pair<uint32_t, uint32_t>, 20> DidezovUrazManager::diceOppositeIds = {{
    {30300006, 30300012}, {30300007, 30300017}, {30300008, 30300018}, {30300009, 30300019}, {30300010, 30300020},
    {30300011, 30300021}, {30300001, 30300014}, {30300002, 30300014}, {30300003, 30300014}, {30300004, 30300014},
    {30300005, 30300014}, {30300012, 30300006}, {30300018, 30300007}, {30300019, 30300008}, {30300020, 30300009},
    {30300021, 30300010}, {30300022, 30300011}, {30300013, 30300015}, {30300015, 30300013}, {30300016, 30300016},
}};

// Both key lists name the kinds in the same order: critical, heal, support, util. Keep them in
// step when one changes.
DidezovUrazManager::DidezovUrazManager()
    : skillDefaultDescKeys{"JackHitHeroSkillTooltipCriticalDescM", "JackHitHeroSkillTooltipHealDesc",
                           "JackHitHeroSkillTooltipSupportDesc", "JackHitHeroSkillTooltipUtilDesc"},
      skillDescKeys{"JackHitHeroSkillTooltipCriticalStepDescM", "JackHitHeroSkillTooltipHealStepDesc",
                    "JackHitHeroSkillTooltipSupportStepDesc", "JackHitHeroSkillTooltipUtilDescStepDesc"} {}

DidezovUrazManager::~DidezovUrazManager() = default;

// The base set-up must finish before the layers and the per-match state are prepared, hence the
// wait at the start.
Routine DidezovUrazManager::Initialize() {
  co_await InitGameBase();
  InitlayerDatas(Consts::PLAYERCOUNT_MAX);
  co_await NextFrame();
  mobLevel = 1;
  vadOruvDiceNumberList.clear();
  // Only reserves room for one number per player; the list itself stays empty, and a missing room
  // reserves nothing.
  vadOruvDiceNumberList.reserve(roomInfo ? roomInfo->Players.size() : 0);
  mobjackSkill = {};
  mobjackSkill.InitSkill();
}

// Both views are stored before the HUD is tested, so a match without a HUD still has its frame.
// The timer callbacks and the damage font pool need the HUD and are left out without it.
void DidezovUrazManager::InitMobjackUI(ViewRef<JackHudView> frame, ViewRef<UrazHudView> hud) {
  gameUI = std::move(frame);
  vadoruvUI = std::move(hud);
  UrazHudView* view = Hud();
  if (!view) return;
  view->SetTimerActions({this, &DidezovUrazManager::OnTurnTimeOver}, {this, &DidezovUrazManager::ShowTimeLimitWarning});
  damageFontPool = std::make_unique<match::DamageFontPool>(match::DamageFontPool::Create(
      match::DamageFontUI::kPath, RSCTAG_MOBJACK, view->PlayerInfo3DParent(), kDamageFontPoolSize));
}

void DidezovUrazManager::InitCardUI(ViewRef<JackHandView> hand) {
  VadoruvManagerBase::InitCardUI(std::move(hand));
  // The description UI is placed on the HUD's canvas, so InitMobjackUI has to come before this
  // call; otherwise the description UI is not set up here.
  if (UrazHudView* hud = Hud()) InitDescriptionUI(hud->HighOrderCanvas());
}

// Until this has run with the event table present, FindMonsterRow finds nothing, and
// InitMonsterStat and InitMonsterSkill have no row to work from. The pointer refers to the table's
// own records and owns nothing.
void DidezovUrazManager::SetMapTableId(uint32_t id) {
  mapTableId = id;
  mobjackMonsterData = eventModeTable ? &eventModeTable->records_MobjackMonster : nullptr;
}

// A null monster is accepted: it and the name are stored, and neither the hit handler nor the
// effect is made.
void DidezovUrazManager::SetMob(match::GameBlockMonster* mob, std::string name) {
  monster = mob;
  monsterName = std::move(name);
  if (!mob) return;
  // Ties the monster's hit signal to the rules: each time it is raised, OnHitByMonster runs.
  mob->onHitPlayers.Add(this, [this] { OnHitByMonster(); });
  monsterPowerUpFX = ResourceManager::CreateGameObject(kMonsterPowerUpEffectPath, node(), RSCTAG_MOBJACK);
  // It waits, unseen, for the monster to grow, and stays the monster's for every growth of the match.
  if (Node* fx = monsterPowerUpFX.Get()) {
    fx->SetPosition(mob->node()->position());
    fx->SetActive(false);
    // GrowthMonster restarts this same object each time, so it must not remove itself after its
    // first play.
    if (auto* player = fx->Get<ParticlePlayer>()) player->selfDestroy = false;
  }
}

// Lets the camera's clips call back into the match. A clip event named `kCameraListenerEvent`
// carries a number that selects the callback: 0 ends the heroes' result animation, 1 ends the
// MVP's. Events with other names are ignored.
void DidezovUrazManager::InitCameraAnimator(Animator* animator) {
  camAnimator = animator;
  if (!animator) return;
  Node* owner = animator->node();
  auto* listener = owner->Get<match::ListenerHelper>();
  // An existing listener on the camera's node is reused, and one is added only when there is none.
  if (!listener) listener = owner->Add<match::ListenerHelper>();
  listener->RegistListener(0, {this, &DidezovUrazManager::OnEndResultHeroAnim});
  listener->RegistListener(1, {this, &DidezovUrazManager::OnEndResultMVP});
  animator->eventRaised.Add(listener, [listener](const ClipEvent& event) {
    if (event.name == kCameraListenerEvent) listener->ExecuteEvent(static_cast<int>(event.number));
  });
}

// `isFX` tells a departure during the match from the clean-up at set-up. Without a relay no seat
// is removed, and computer seats always stay. Whatever was removed, the monster is then fitted to
// the seats that were counted, unless the death check stops it.
void DidezovUrazManager::InitLevelJoinedRoomPlayers(bool isFX) {
  int32_t count = 0;
  const RelayNetwork* relay = NetworkManager::relayNetworkInstance();
  for (int32_t index = 0; index < static_cast<int32_t>(vadoruvPlayers.size()); ++index) {
    VadOruvPlayer* seat = Seat(index);
    if (!seat) continue;
    // At set-up only the seats of those who never came go; one who came and left goes at the step its exit is due,
    // the same on every client.
    const auto left = leftRoomAtCount.find(seat->playGuid);
    const bool hasLeft = left != leftRoomAtCount.end();
    const bool isDue = isFX ? hasLeft && left->second <= behaviourCount : !hasLeft;
    // All conditions must hold. For example, a person who left with step 5 noted keeps the seat
    // while `behaviourCount` is 4 and loses it from 5 on.
    if (relay && !seat->isAI && !IsInRelayRoom(seat->playGuid) && isDue) {
      if (isFX) {
        seat->OnAbortGame();
      } else {
        seat->Release();
        seat->node()->Destroy();
      }
      if (JackHandView* hand = cardUI.Get()) hand->Release(index);
      // The entry is emptied, not erased, so the other seats keep their indices, which the hand
      // and the displays also use.
      vadoruvPlayers[static_cast<size_t>(index)] = nullptr;
      continue;
    }
    ++count;
  }
  // A departure can leave nobody able to fight on. When the check reports that, the monster is not
  // fitted again.
  if (relay && isStartedGameInit && CheckPlayersDeath()) return;
  // The seats are settled by now, so the count is final, and InitPlayersSkillFlag no longer sees
  // the heroes of removed seats.
  InitMonsterStat(count);
  InitMonsterSkill();
  InitPlayersSkillFlag();
}

// Returns the first row with the chosen table id and player count. A negative count accepts any
// party size, which InitMonsterSkill uses.
const tables::MobjackMonster* DidezovUrazManager::FindMonsterRow(int32_t playerCount) const {
  if (!mobjackMonsterData) return nullptr;
  for (const tables::MobjackMonster& row : *mobjackMonsterData) {
    if (row.tableId == mapTableId && (playerCount < 0 || row.playerCount == playerCount)) return &row;
  }
  return nullptr;
}

// Without a row for this party size everything stays as it was. The growth parts are worked out
// anew from the level and the turn, not added up, so calling this again does not count growth
// twice.
void DidezovUrazManager::InitMonsterStat(int32_t playerCount) {
  const tables::MobjackMonster* row = FindMonsterRow(playerCount);
  if (!row) return;
  // Equal values mean an unhurt monster, or the first call, when both are still zero. This branch
  // then also avoids dividing zero by zero.
  if (monsterMaxHP == monsterHP) {
    monsterHP = row->hp;
  } else {
    // A monster that has lost hit points keeps its share of them when the party changes; in single precision.
    const float share = static_cast<float>(monsterHP) / static_cast<float>(monsterMaxHP);
    // Rounding up keeps a hurt monster from dropping to zero through rounding. With 30 of 120 left
    // and a new maximum of 90, 0.25 * 90 = 22.5 becomes 23.
    monsterHP = CeilToInt(share * static_cast<float>(row->hp));
  }
  monsterMaxHP = row->hp;
  mobGrowthType = row->growthType;
  monsterAP = row->ap;
  monsterAddAp = row->addAp;
  monsterAddApTurn = row->addApTurn;
  if (mobGrowthType == GrowthType::HitAP) {
    // Level 1 has no bonus. At level 3 with 5 per step it is 5 * 2 = 10, the same as two calls of
    // GrowthMonster add up to.
    monsterIncreasedAp = row->addAp * (mobLevel - 1);
  } else if (mobGrowthType == GrowthType::TurnAP) {
    // Integer division counts the finished periods after the first turn. With a period of 3 and 2
    // per step, turns 1 to 3 give 0, turn 4 gives 2 and turn 7 gives 4. A period of zero means no
    // growth and avoids a division by zero.
    monsterIncreasedAp = row->addApTurn == 0 ? 0 : row->addAp * (std::max(turnCount - 1, 0) / row->addApTurn);
  }
  monsterAddHp = row->addHp;
  UrazHudView* hud = Hud();
  if (monsterAddHp <= 0) {
    monsterIncreasedHp = 0;
    if (hud) hud->SetActiveMonsterSkillIcon(kHealthIcon, false);
  } else {
    monsterAddHpTurn = row->addHpTurn;
    // Counts from the turn number itself: with a period of 3 and 10 per step, turn 2 gives 0, turn
    // 3 gives 10 and turn 7 gives 20.
    monsterIncreasedHp = monsterAddHpTurn == 0 ? 0 : (turnCount / monsterAddHpTurn) * monsterAddHp;
  }
  ShowMonsterStats();
  if (!hud) return;
  // Only TurnAP has a text with a period; every other growth type gets the text for growth by
  // hits.
  const std::string growth = mobGrowthType == GrowthType::TurnAP
                                 ? Etc("MobJackGrowthTypeDescTurnAP", row->addApTurn, row->addAp)
                                 : Etc("MobJackGrowthTypeDescHitAP", row->addAp);
  hud->SetMonsterSkillDesc(kGrowthIcon, Etc("MobJackGrowthTypeTitle"), growth);
  if (row->addHpTurn < 1) {
    hud->HideMonsterSkillDesc(kHealthIcon);
  } else {
    hud->SetMonsterSkillDesc(kHealthIcon, Etc("MobJackAddHpTitle"),
                             Etc("MobJackAddHpDesc", row->addHpTurn, row->addHp));
  }
}

// Shows the sums, not the base values, so every part of health and attack must be updated before
// this is called.
void DidezovUrazManager::ShowMonsterStats() {
  UrazHudView* hud = Hud();
  if (!hud) return;
  hud->SetMonsterHpText(MonsterEffectiveHP());
  hud->SetMonsterApText(MonsterAttack());
}

// The skill belongs to the monster and not to the party size, so any row of the table id will do.
// Its `monsterID` leads to the skill row, and the first match wins. The pointer is cleared first,
// so a failed search leaves the monster without a skill.
void DidezovUrazManager::InitMonsterSkill() {
  const tables::MobjackMonster* row = FindMonsterRow(-1);
  vadoruvMonsterSkill = nullptr;
  if (!row || !eventModeTable) return;
  for (const tables::MobjackMonsterSkill& skill : eventModeTable->records_MobjackMonsterSkill) {
    if (skill.id != row->monsterID) continue;
    vadoruvMonsterSkill = &skill;
    break;
  }
  if (!vadoruvMonsterSkill) return;
  // Prepared before the HUD is tested, because confusion is part of the rules and needs its pairs
  // even when nothing is shown.
  if (vadoruvMonsterSkill->monsterSkillType == MonsterSkill::Confusion) InitDiceOppositeIds();
  UrazHudView* hud = Hud();
  if (!hud) return;
  const tables::MobjackMonsterSkill& skill = *vadoruvMonsterSkill;
  std::string desc;
  // Each type fills its text with its own numbers in a fixed order, so the arguments must fit the
  // text's placeholders. A type added to the enum without a case here would show an empty
  // description.
  switch (skill.monsterSkillType) {
    case MonsterSkill::Heal:
    case MonsterSkill::Smite:
    case MonsterSkill::GreatChaos: desc = Etc(skill.skillDesc, skill.cool, skill.value); break;
    case MonsterSkill::Frostbite: desc = Etc(skill.skillDesc, skill.chance, skill.value); break;
    case MonsterSkill::DiceChaos: desc = Etc(skill.skillDesc, skill.cool, skill.chance, skill.value); break;
    case MonsterSkill::Embers:
    case MonsterSkill::Chemotherapy: desc = Etc(skill.skillDesc, skill.chance, skill.duration, skill.value); break;
    case MonsterSkill::Confusion: desc = Etc(skill.skillDesc, skill.cool); break;
    case MonsterSkill::Poison:
      desc = Etc(skill.skillDesc, skill.cool, skill.chance, skill.duration, skill.value);
      break;
    case MonsterSkill::Incinerate: desc = Etc(skill.skillDesc, skill.cool, skill.chance); break;
  }
  hud->SetMonsterSkillDesc(kSkillIcon, Etc(skill.skillTitle), desc);
}

bool DidezovUrazManager::HasMonsterSkill(MonsterSkillType type) const {
  return vadoruvMonsterSkill && vadoruvMonsterSkill->monsterSkillType == type;
}

int32_t DidezovUrazManager::SkillCool() const { return vadoruvMonsterSkill ? vadoruvMonsterSkill->cool : 0; }

// Null when the monster has no skill or when no preset carries the skill's id, so callers must
// test the result.
const tables::StatusEffectPresetData* DidezovUrazManager::SkillPreset() const {
  if (!vadoruvMonsterSkill) return nullptr;
  for (const tables::StatusEffectPresetData& preset : Tables().statusEffectTable().records_StatusEffectPresetData) {
    if (preset.presetID == vadoruvMonsterSkill->presetId) return &preset;
  }
  return nullptr;
}

// Defined by exclusion: it is also true when the monster has no skill at all.
bool DidezovUrazManager::IsShowTurnMonsterSkill() const {
  return !HasMonsterSkill(MonsterSkill::Frostbite) && !HasMonsterSkill(MonsterSkill::Embers) &&
         !HasMonsterSkill(MonsterSkill::Chemotherapy);
}

void DidezovUrazManager::SetSkillTurnText(int32_t index, int32_t turns) {
  if (UrazHudView* hud = Hud()) hud->SetTurnText(index, std::to_string(turns));
}

// Raises the level and the attack bonus together, which keeps them in line with what
// InitMonsterStat works out for growth by hits. The rules change before the HUD is looked for, so
// a client without one has the same numbers.
void DidezovUrazManager::GrowthMonster() {
  ++mobLevel;
  monsterIncreasedAp += monsterAddAp;
  // Shown again from its start; the arena shows it whether or not there is a HUD.
  if (Node* fx = monsterPowerUpFX.Get()) {
    fx->SetActive(false);
    fx->SetActive(true);
  }
  UrazHudView* hud = Hud();
  if (!hud) return;
  // The total is written only when the animation reports back. The HUD is fetched again then,
  // since it may have gone in the meantime.
  hud->AddMonsterAp(monsterAddAp, {this, [this] {
                                     if (UrazHudView* shown = Hud()) shown->SetMonsterApText(MonsterAttack());
                                   }});
  hud->SetMonsterName(Etc("LevelAndName", mobLevel, monsterName));
  hud->OnExecuteMonsterSkill(kGrowthIcon);
}

// Clears every flag before setting those of the seats present, so a kind whose last hero has left
// goes off.
void DidezovUrazManager::InitPlayersSkillFlag() {
  mobjackSkill.InitSkill();
  for (const VadOruvPlayer* seat : Seats()) {
    if (eventModeTable) mobjackSkill.SetSkillActive(eventModeTable->GetHeroSkillType(seat->CharacterId), true);
  }
  UrazHudView* hud = Hud();
  if (!hud) return;
  for (const auto& [type, isActive] : mobjackSkill.mobjackSkillFlag) hud->SetSkillActive(type, isActive);
  // Before the first take is done, the counter is blanked for skills that have no turn count to
  // show.
  if (!isFirstTakeDone && !IsShowTurnMonsterSkill()) hud->SetTurnText(kSkillIcon, "");
}

// Several heroes can share a skill kind. On a death, the kind stays on as long as another living
// seat has it, and is switched off only when the fallen hero was the last.
void DidezovUrazManager::HandleSkillActive(const VadOruvPlayer& player, bool isDeath) {
  if (!eventModeTable) return;
  const SkillType type = eventModeTable->GetHeroSkillType(player.CharacterId);
  for (const VadOruvPlayer* other : Seats()) {
    if (other == &player || other->isDeath == isDeath) continue;
    if (eventModeTable->GetHeroSkillType(other->CharacterId) == type) return;
  }
  mobjackSkill.SetSkillActive(type, !isDeath);
  if (UrazHudView* hud = Hud()) hud->SetSkillActive(type, !isDeath);
}

// Spreads the work over frames, two for each seat. Displays and slots are matched by seat index;
// either list may be shorter than the seats, and those beyond its end go without.
Routine DidezovUrazManager::CorInitPlayersOnCompleteLoad(std::vector<match::SelectedPlayerCardUi*> seatDisplays,
                                                         std::vector<Node*> playerSlotTms) {
  for (int32_t index = 0; index < static_cast<int32_t>(vadoruvPlayers.size()); ++index) {
    VadOruvPlayer* seat = Seat(index);
    if (!seat) continue;
    const auto at = static_cast<size_t>(index);
    match::SelectedPlayerCardUi* display = at < seatDisplays.size() ? seatDisplays[at] : nullptr;
    if (JackHandView* hand = cardUI.Get()) hand->SetSelectedPlayerCardUI(index, display);
    if (display) display->InitDiceForCard(seat->DiceSkinID);
    co_await NextFrame();
    // A seat can be removed while this routine waits, so it is looked up again before the stored
    // pointer is used.
    if (!Seat(index)) continue;
    seat->CreateBuffFX();
    seat->CreateBuffSystem();
    if (at < playerSlotTms.size()) seat->InitSlot(playerSlotTms[at]);
    co_await NextFrame();
  }
}

// Registers both message kinds for the local player at the current step with empty contents.
void DidezovUrazManager::OnRegisterRelay() {
  gameMessageSync->RegisterMessageSync<SelectBlockForChainHuntMsg>(MessageType::SelectBlockForChainHunt,
                                                                   localPlayerNumber, behaviourCount, {});
  gameMessageSync->RegisterMessageSync<TurnEndMsg>(MessageType::TurnEnd, localPlayerNumber, behaviourCount, {});
}

// The monster is generated only after the players have spawned; StartInitShow waits for
// `_isGeneratedMonster` before it goes on.
void DidezovUrazManager::OnEndPlayersSpawn() {
  if (match::GameBlockMonster* mob = monster.Get()) mob->Generate();
}

// Two clients in the same state must give the same text, so everything here has to be free of
// local order and local seat numbers. An "over" call with target 12 reads "target >12".
std::string DidezovUrazManager::UrazStateDigest() const {
  std::string digest = Format(
      "count {0} turn {1} draws {2} target {3}{4} result {5} combo {6} monster {7}/{8}+{9}+{10} ap {11}+{12} "
      "level {13} charge {14} dead {15}{16}",
      behaviourCount, turnCount, GetRandomCount(), isUpDown ? ">" : "<", targetDiceNum, jackResult, hitComboCount,
      monsterHP, monsterMaxHP, monsterIncreasedHp, monsterHealHp, monsterAP, monsterIncreasedAp, mobLevel,
      smiteTurnCount, isDeathMonster, isDeathPlayersAll);
  digest += " order";
  for (const int32_t seatIdx : playedOrderIdList) {
    // The play order is written as player ids, because the seat indices differ between clients.
    // Seats that have been emptied are skipped.
    if (const VadOruvPlayer* seat = Seat(seatIdx)) digest += " " + std::to_string(seat->playerId);
  }
  std::vector<const VadOruvPlayer*> seats;
  for (const VadOruvPlayer* seat : Seats()) seats.push_back(seat);
  // Sorting by player id gives each client the same order of lines, whatever its own seating.
  StableSortBy(seats, [](const VadOruvPlayer* seat) { return seat->playerId; });
  for (const VadOruvPlayer* seat : seats) {
    // The seat's own index differs from client to client: the local player always sits last.
    const std::string own = seat->StateDigest();
    // Cuts off everything before the hit points, where the seat index stands. If the marker is
    // missing, the whole text is used.
    const size_t stats = own.find(" hp ");
    digest += Format("\nplayer {0}{1}", seat->playerId, stats == std::string::npos ? own : own.substr(stats));
  }
  return digest;
}

// The opening runs beside this routine, started by the HUD or directly. The waits below hold back
// the first turn until the monster stands and the players are ready.
Routine DidezovUrazManager::StartInitShow() {
  if (Animator* camera = camAnimator.Get()) camera->SetTrigger("Intro");
  if (UrazHudView* hud = Hud()) {
    hud->StartGameAnim();
  } else {
    // Without the HUD's opening nobody calls for the spawn.
    StartRoutine(StartPlayerSpawn(0), "Spawn");
  }
  co_await NextFrame();
  PlaySFX("RoundStage");
  SoundManager::Instance().PlayBGM(SceneType::DidezovUraz, 2, true);
  co_await Until([this] { return _isGeneratedMonster; });
  co_await CheckReadyPlayers();
  // The info panels appear one per frame; a seat emptied meanwhile is passed over.
  for (int32_t index = 0; index < static_cast<int32_t>(vadoruvPlayers.size()); ++index) {
    VadOruvPlayer* seat = Seat(index);
    if (!seat) continue;
    seat->SetActivePlayerInfoUI(true);
    co_await NextFrame();
  }
  // The first hand is dealt before the turn starts, so the turn begins with cards to choose from.
  InitDrawCardFirst();
  co_await StartPlayerTurn();
}

// The base releases its part first. The monster is then destroyed through its node and the
// reference cleared, so later checks of `monster` find nothing.
void DidezovUrazManager::Release() {
  VadoruvManagerBase::Release();
  mobjackSkill = {};
  vadoruvUI = nullptr;
  if (match::GameBlockMonster* mob = monster.Get()) mob->node()->Destroy();
  monster = nullptr;
}

// The result depends only on the tables, the room and the seed, so clients that share these agree
// without a message. A boss match takes the first row whose `matchInfo` is 1; otherwise the
// party's skin score and size narrow the rows and the seed picks among them. An id of 1 is the
// last resort.
uint32_t SelectMonsterTableId(const tables::EventModeTable& table, const RoomInfo& room, int64_t mapSeed,
                              bool isBossJack) {
  const std::vector<tables::MobjackMonster>& rows = table.records_MobjackMonster;
  if (isBossJack) {
    for (const tables::MobjackMonster& row : rows) {
      if (row.matchInfo == 1) return row.tableId;
    }
    return 1;
  }
  int32_t score = 0;
  for (const PlayerInfoPtr& player : room.Players) {
    if (player->aiPlayer) continue;
    const tables::CharacterSkin* skin = Tables().characterSkinTable().FindCharacterSkin(player->characterSkinId);
    const auto grade = skin ? static_cast<int32_t>(skin->grade) : 0;
    // Computer players are left out of the score. A grade without a stat row adds nothing, and a
    // player without a skin row counts as grade 0.
    if (const tables::SkinGradeStat* stat = table.records_SkinGradeStat.Find(grade)) score += stat->Score;
  }
  std::vector<const tables::MobjackMonster*> candidates;
  for (const tables::MobjackMonster& row : rows) {
    if (row.matchInfo > 0 || row.playerCount != room.PlayerCount()) continue;
    // Both bounds are inclusive, so a score on the border of two ranges can match rows of both.
    if (row.MinScore <= score && score <= row.MaxScore) candidates.push_back(&row);
  }
  // When no row fits, the table's first row is used even if its player count differs.
  if (candidates.empty() && !rows.empty()) candidates.push_back(&rows.front());
  if (candidates.empty()) return 1;
  // The seed is signed: a negative one must still pick a candidate.
  const int64_t pick = VadoruvDefine::Functions::NonNegativeRemainder(mapSeed, static_cast<int64_t>(candidates.size()));
  return candidates[static_cast<size_t>(pick)]->tableId;
}

}  // namespace orvane::modes
