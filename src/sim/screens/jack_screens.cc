/*
 * Sets up the widgets of an event match and brings them to one moment each, such as the deal, a
 * held card or the result. JackTable's constructor builds arena, HUD, hand, monster and seats in
 * the order they depend on one another, and Choose takes that table on to the player's choice.
 * Each screen function makes its own JackTable, drives HUD, hand and seats directly with made-up
 * events, and ends with a wait that decides which point of the animations is seen.
 */
#include "client/assets/asset_manager.h"
#include "client/assets/client_tables.h"
#include "client/net/room_info.h"
#include "client/theme/style.h"
#include "client/widgets/ui_root.h"
#include "engine/scene/template.h"
#include "engine/ui/align.h"
#include "engine/ui/box.h"
#include "match/board/game_block_monster.h"
#include "match/hud/cards/selected_player_card_ui.h"
#include "match/hud/inform/descriptions.h"
#include "modes/jack/ui/didezov_uraz_card_ui.h"
#include "modes/jack/ui/jack_action_card_ui.h"
#include "modes/jack/vadoruv_manager_base.h"
#include "modes/jack/vadoruv_player.h"
#include "modes/uraz/event_mode_loader.h"
#include "modes/uraz/ui/didezov_uraz_ui.h"
#include "modes/uraz/uraz_templates.h"
#include "sim/screens/screen_list.h"
#include "tables/events/event_mode_table.h"
#include "tables/match/action_card_data_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/character_skin_table.h"

// The widgets of a Didezov Uraz match in each of its moments, on its arena: four heroes, the local one last, against
// the first monster of the tables.
namespace orvane::sim {
namespace {

using modes::CardAddStatus;
using modes::DidezovUrazCardUI;
using modes::DidezovUrazUI;
using modes::VadOruvPlayer;
using tables::ActionCardData;

constexpr int32_t kSeats = 4;
// Seats count from 0, so of four the local one is 3 and the teammates are 0 to 2.
constexpr int32_t kLocalSeat = kSeats - 1;
constexpr uint32_t kPotion = 30301008;
constexpr uint32_t kShield = 30301006;
const std::vector<uint32_t> kOpeningHand = {30300003, 30300009, kPotion, 30300006, kShield};

// The result is used unchecked, so the id must be in the card table.
const ActionCardData& Card(uint32_t id) { return *Tables().actionCardDataTable().FindCard(id); }

/// A match's widgets, set up as its scene sets them up, with nothing played yet.
struct JackTable {
  Ref<DidezovUrazUI> hud;
  Ref<DidezovUrazCardUI> hand;
  std::vector<Ref<VadOruvPlayer>> seats;
  Ref<match::GameBlockMonster> monster;
  Ref<match::BlockDescriptionUi> description;

  explicit JackTable(Stage& stage) {
    // The event table is loaded on demand and must be there before its first monster is read
    // below.
    ClientTables::Instance().data().LoadEventModeTable();
    auto* arena = Instantiate(modes::kDidezovUrazLoaderPath)->Get<modes::DidezovUrazLoader>();
    const tables::MobjackMonster& row = Tables().eventModeTable()->records_MobjackMonster.front();
    // The map belongs to the monster's row and is placed in the arena's slot, so the arena has to
    // exist first.
    Instantiate(row.mapPrefabPath, arena->mapSlotTm.Get());
    hud = Instantiate<DidezovUrazUI>(DidezovUrazUI::kPath, UIRoot::DefaultPanel());
    // The hand hangs on a canvas of the HUD, which is why the HUD is made before it.
    hand = Instantiate<DidezovUrazCardUI>(DidezovUrazCardUI::kPath, hud->HighOrderCanvas());
    // The card description at the side, as the match's manager sets it up.
    Node* panel = AssetManager::CreateGameObject(modes::VadoruvManagerBase::kDescriptionUiPath, hud->HighOrderCanvas());
    ui::Box::Of(*panel).AnchorAt(ui::kMidLeft, {theme::kMargin, 0});
    description = panel->Get<match::BlockDescriptionUi>();
    // Both callbacks keep their own copy of the description's Ref instead of reaching through this
    // JackTable, which is a local of the screen function. The description must be set before this
    // point, or they would copy an empty one.
    hand->Initialize({.onPressCard = {description,
                                      [shown = description](const ActionCardData& card, const std::string& text) {
                                        shown->OnPress_ForceDesc(card, text);
                                      }},
                      .onReleaseCard = {description, [shown = description](const ActionCardData&) { shown->Hide(); }}},
                     kSeats);
    const tables::CharacterInfo* monsterInfo = Tables().characterInfoTable().FindMonsterInfo(row.monsterID);
    // The model to create comes from the character table, found by the monster id of the event
    // row.
    monster = arena->CreateMob(monsterInfo->prefabFile);
    monster->Initialize();
    monster->Generate();
    hud->InitMonsterStateUI(monster->node(), arena->gameCamera.Get());
    hud->SetMonsterName(Etc("LevelAndName", 1, HeroText(monsterInfo->nameAlias)));
    hud->SetMonsterHpText(row.hp);
    hud->SetMonsterApText(row.ap);
    hud->SetTurn(2);
    hud->SetMonsterSkillDesc(0, Etc("MobJackGrowthTypeTitle"), Etc("MobJackGrowthTypeDescTurnAP", 2, 3));
    hud->SetTurnText(0, "2");
    // Slots and names are both read by seat number, so each needs at least kSeats entries.
    const std::vector<Node*> slots = arena->PlayerSlots();
    const std::vector<std::string> names = {"Wren", "Tamsin", "Ode", "Marigold"};
    for (int32_t seat = 0; seat < kSeats; ++seat) {
      // Heroes are three ids apart: seat 0 gets 10100001 and seat 3 gets 10100010. Each of them
      // needs at least one skin, as the first is taken unchecked.
      const uint32_t heroId = 10100001 + static_cast<uint32_t>(seat) * 3;
      const tables::CharacterSkin& skin = *Tables().characterSkinTable().FindCharacterSkinsWithCharacterID(heroId)[0];
      VadOruvPlayer* player = arena->CreatePlayer(seat, skin.prefabPath);
      player->Initialize(seat == kLocalSeat ? 1 : 0);
      player->InitSlot(slots[static_cast<size_t>(seat)]);
      PlayerInfo info;
      info.playerId = seat;
      info.playerName = names[static_cast<size_t>(seat)];
      info.characterId = heroId;
      info.isLocalPlayer = seat == kLocalSeat;
      hud->CreatePlayerInfo3D(*player, info, arena->gameCamera.Get());
      player->SetId(seat, seat, info.playerName, heroId, 0);
      // Each seat gets its own figures, so they can be told apart: 60, 67, 74 and 81 health, with
      // 8 to 11 attack.
      player->SetHP(60 + seat * 7);
      player->SetAP(8 + seat);
      player->SetActivePlayerInfoUI(true);
      match::SelectedPlayerCardUi* display = player->vadoruvPlayerInfo3D->SelectedPlayerCardUI();
      display->InitDiceForCard(0);
      // Card events later name just a seat number, so the hand has to know each seat's display
      // beforehand.
      hand->SetSelectedPlayerCardUI(seat, display);
      seats.emplace_back(player);
    }
    stage.Wait(0.5);
    // The animations start together, after all the seats are in place.
    for (const Ref<VadOruvPlayer>& seat : seats) seat->StartAnimation();
    hud->StartGameAnim();
    stage.Wait(1.5);
  }

  // Throws for a seat outside 0 to 3 instead of reading past the list.
  VadOruvPlayer& Seat(int32_t index) const { return *seats.at(static_cast<size_t>(index)); }

  /// The deal has been shown, the target is up and the player chooses.
  void Choose(Stage& stage) {
    hand->InitializeDrawFirst(kOpeningHand);
    stage.Wait(2);
    hud->ShowMobjackDiceUI(11, true);
    hud->ShowMessage(Etc("EventModeOverNoticeText", 11), 2);
    for (const Ref<VadOruvPlayer>& seat : seats) {
      seat->vadoruvPlayerInfo3D->ShowState_Continuous(modes::VadoruvStateType::CardSelect);
    }
    hud->ShowTurnTimer();
    stage.Wait(1);
  }
};

// The turn's draw, caught with a card held up on its way in.
void Dealing(Stage& stage) {
  JackTable table(stage);
  // Three cards are already in hand before the draw, so the three added below arrive beside them.
  table.hand->InitializeDrawFirst({30300003, kPotion, kShield});
  stage.Wait(2);
  table.hand->SetDrawingCards(true);
  // The zeros go with the cards one for one, so both lists must have the same length.
  table.hand->AddPlayerCards({&Card(30300006), &Card(30300009), &Card(30300001)}, {0, 0, 0}, true,
                             CardAddStatus::NormalDraw, {});
  stage.Wait(0.05);
}

void Choosing(Stage& stage) {
  JackTable table(stage);
  table.Choose(stage);
  // Read after Choose, because the hand is empty until the deal there. Taking the second card
  // throws if fewer than two lie in the row.
  const std::vector<modes::JackActionCardUI*> row = table.hand->CardsInRow();
  stage.player.Tap(row.at(1));
  table.Seat(0).vadoruvPlayerInfo3D->ShowCriticalBuff(150);
  stage.Wait(0.5);
}

// A die held up to be read: its description says what it rolls.
void DieHeld(Stage& stage) {
  JackTable table(stage);
  table.Choose(stage);
  // Presses the first base card and stops. The press is never released, because releasing a card
  // hides its description again.
  for (modes::JackActionCardUI* card : table.hand->CardsInRow()) {
    if (!card->IsBaseCard()) continue;
    stage.player.Press(ui::Driver::PointOn(card));
    break;
  }
  stage.Wait(1);
}

void TeammatesPlaying(Stage& stage) {
  JackTable table(stage);
  table.Choose(stage);
  // Seats 0 to 2 play one after another while the local seat, 3, plays nothing. The "+15" goes to
  // seat 1, the one that plays the potion.
  table.hand->ExecuteDiceCardEvent(Card(30300006), 0, 6);
  table.hand->ExecuteCardEvent(Card(kPotion), 1);
  table.Seat(1).vadoruvPlayerInfo3D->ShowState_Duration(modes::VadoruvStateType::Health, 2, "+15", {});
  table.hand->ExecuteDiceCardEvent(Card(30300009), 2, 4);
  stage.Wait(0.6);
}

void TimeRunningOut(Stage& stage) {
  JackTable table(stage);
  // Set before Choose, because Choose starts the turn timer.
  table.hud->SetTimerActions(
      {}, {table.hud, [hud = table.hud] { hud->ShowMessageByKey("DidezovUrazTimeLimitWarningText", 2, true); }});
  table.Choose(stage);
  // Waits much longer than the other screens, so that the timer runs down far enough for the
  // warning.
  stage.Wait(10.5);
}

void MonstersTurn(Stage& stage) {
  JackTable table(stage);
  table.Choose(stage);
  // The choice ends first: the timer goes and the hand is lowered before the monster acts.
  table.hud->HideTurnTimer();
  table.hand->DownCards();
  // The routine runs on the HUD by itself, so the wait after it lets it play before the damage
  // appears.
  table.hud->StartRoutine(table.hud->CorShowJack(0, 7));
  stage.Wait(3);
  for (int32_t seat = 0; seat < kSeats; ++seat) {
    // Choose left a lasting state over each seat, so it is taken away before the damage is shown.
    table.Seat(seat).vadoruvPlayerInfo3D->HideState(modes::VadoruvStateType::None);
    table.Seat(seat).vadoruvPlayerInfo3D->ShowState_Duration(modes::VadoruvStateType::Damage, 2, "12", {});
  }
  table.hud->OnExecuteMonsterSkill(0);
  table.hud->SetActiveUniqueSkillEdge(true);
  // The player touches the lowered hand.
  table.hand->HandleCanNotSelectCard("EventModeTurnErrorText");
  stage.Wait(0.5);
}

void SeatGone(Stage& stage) {
  JackTable table(stage);
  table.Choose(stage);
  table.hud->SetActiveDisconnectImage(true);
  // Two ways to leave: seat 1 dies, while seat 2 breaks off the game, for which its place in the
  // hand is released first.
  table.Seat(1).OnDeath();
  table.hand->Release(2);
  table.Seat(2).OnAbortGame();
  stage.Wait(1.5);
}

void Result(Stage& stage) {
  JackTable table(stage);
  // Choose is skipped here, so no cards have been dealt when the hand fades out.
  table.hand->FadeOut();
  for (int32_t seat = 0; seat < kSeats; ++seat) {
    // The scores are 20, 31, 42 and 53. The best player is simply set to seat 2, not worked out
    // from the scores.
    table.Seat(seat).vadoruvPlayerInfo3D->ShowMVP(20 + seat * 11, seat == 2, {});
  }
  table.hud->EndGame(true);
  stage.Wait(2);
}

}  // namespace

// Each function builds a table of its own when its screen is shown, so no screen starts with
// another's hand or seats.
ScreenList JackScreens() {
  return {
      {"jack_dealing", Dealing},
      {"jack_choosing", Choosing},
      {"jack_die_held", DieHeld},
      {"jack_teammates_playing", TeammatesPlaying},
      {"jack_time_running_out", TimeRunningOut},
      {"jack_monster_turn", MonstersTurn},
      {"jack_seat_gone", SeatGone},
      {"jack_result", Result},
  };
}

}  // namespace orvane::sim
