/*
 * Lays out a whole match by hand, with arena, HUD, card hand and eight seated heroes, and drives
 * it to the phase that a sample wants. RuzuTable's constructor does the layout and the opening
 * animations; its Jack method then brings up the choosing phase, and Judge runs Jack and goes on
 * to the totals. The samples build a table of their own, call one of these or neither, and add the
 * calls of their phase. No match logic runs here: totals, results and dice are fixed numbers that
 * the sample has to keep consistent. The load screen needs no table and fills the room instead.
 */
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/main_controller.h"
#include "client/assets/client_tables.h"
#include "client/net/room_info.h"
#include "client/theme/texts.h"
#include "client/widgets/ui_root.h"
#include "engine/scene/template.h"
#include "match/hud/cards/selected_player_card_ui.h"
#include "modes/jack/ui/didezov_uraz_card_ui.h"
#include "modes/jack/ui/jack_action_card_ui.h"
#include "modes/ruzu/hero_jack_manager.h"
#include "modes/ruzu/hero_jack_player.h"
#include "modes/ruzu/hero_jack_scene.h"
#include "modes/ruzu/ui/hero_jack_ui.h"
#include "sim/screens/screen_list.h"
#include "tables/match/action_card_data_table.h"
#include "tables/match/character_skin_table.h"

// The HUD of a Ruzu Daza match in each of its phases, on its arena: four heroes on each side, ours nearest, the local
// one last.
namespace orvane::sim {
namespace {

using modes::DidezovUrazCardUI;
using modes::HeroJackPlayer;
using modes::HeroJackUI;
using tables::ActionCardData;

constexpr int32_t kRuzuSeats = 8;
// Seat 7. The code relies on our side having the upper half of the seats.
constexpr int32_t kRuzuLocalSeat = kRuzuSeats - 1;
// Seats 0 to 3 are the other side and 4 to 7 are ours, so loops over one side start or end at this
// number.
constexpr int32_t kRuzuSide = 4;
// The samples' totals are chosen around this target: 14 hits it, while 12 and 16 both miss by two.
constexpr int32_t kRuzuTarget = 14;
// Holds the two cards that Judge plays, 30300006 and 30300009.
const std::vector<uint32_t> kRuzuHand = {30300003, 30300009, 30301008, 30300006, 30301006};
// Indexed by seat, so it needs at least kRuzuSeats entries; the last is the local player's.
const std::vector<std::string> kRuzuNames = {"Wren", "Tamsin", "Ode", "Marigold", "Bram", "Isolde", "Quill", "Juniper"};

// The id must be in the card table, as the result of the lookup is dereferenced at once.
const ActionCardData& RuzuCard(uint32_t id) { return *Tables().actionCardDataTable().FindCard(id); }

/// A match's widgets, set up as its scene sets them up, with the first turn's target up.
struct RuzuTable {
  Ref<HeroJackUI> hud;
  Ref<DidezovUrazCardUI> hand;
  // In order of seat, which lets Seat use the seat number as an index.
  std::vector<Ref<HeroJackPlayer>> seats;

  // The order matters: the event tables are loaded first, the hand hangs on a canvas of the HUD,
  // and the seats need the arena and both of these.
  explicit RuzuTable(Stage& stage) {
    ClientTables::Instance().data().LoadEventModeTable();
    auto* arena = Instantiate(modes::HeroJackLoader::kPath)->Get<modes::HeroJackLoader>();
    Instantiate(modes::HeroJackManager::mapPrefabPaths.at(1), arena->mapSlotTm.Get());
    hud = Instantiate<HeroJackUI>(HeroJackUI::kPath, UIRoot::DefaultPanel());
    hand = Instantiate<DidezovUrazCardUI>(DidezovUrazCardUI::kPath, hud->HighOrderCanvas());
    hand->Initialize({}, kRuzuSeats);
    hand->PlaceCardText(ui::kBottomLeft, HeroJackUI::kNoticeCorner, HeroJackUI::kNoticeMaxWidth);
    hud->SetTurn(3);
    const std::vector<Node*> slots = arena->PlayerSlots();
    for (int32_t seat = 0; seat < kRuzuSeats; ++seat) {
      // Both sides field the same four heroes, with ids three apart: seats 1 and 5 both get
      // 10100004.
      const uint32_t heroId = 10100001 + static_cast<uint32_t>(seat % kRuzuSide) * 3;
      // Takes the first skin without a check, so these heroes must each have one.
      const tables::CharacterSkin& skin = *Tables().characterSkinTable().FindCharacterSkinsWithCharacterID(heroId)[0];
      HeroJackPlayer* player = arena->CreatePlayer(seat, skin.prefabPath);
      player->Initialize(seat == kRuzuLocalSeat ? 1 : 0);
      // Team 0 is ours and team 1 the other side, the reverse of the seat order. The HUD's team
      // calls below count in the same way.
      player->TeamIndex = seat < kRuzuSide ? 1 : 0;
      player->InitSlot(slots[static_cast<size_t>(seat)]);
      PlayerInfo info;
      info.playerId = seat;
      info.playerName = kRuzuNames[static_cast<size_t>(seat)];
      info.characterId = heroId;
      info.isLocalPlayer = seat == kRuzuLocalSeat;
      player->SetId(seat, seat, info.playerName, heroId, 0);
      hud->CreatePlayerInfo3D(*player, info, arena->gameCamera.Get(), player->TeamIndex == 1);
      // Rises with the seat, from 40 at seat 0 to 75 at the local seat, so that the bars differ.
      player->SetHP(40 + seat * 5);
      player->SetAP(8 + seat % 3);
      player->SetActivePlayerInfoUI(true);
      // The card display belongs to the player's info panel, so it can be fetched only after
      // CreatePlayerInfo3D. The hand then gets it under the seat's number.
      match::SelectedPlayerCardUi* display = player->vadoruvPlayerInfo3D->SelectedPlayerCardUI();
      display->InitDiceForCard(0);
      hand->SetSelectedPlayerCardUI(seat, display);
      seats.emplace_back(player);
    }
    // As the seats have spawned, the other side's dice go to their places of the arena.
    for (int32_t seat = 0; seat < kRuzuSide; ++seat) {
      // An empty node marks each place, since PlaceDieInScene wants a node to put the die at and
      // not a position.
      Node* place = Node::Create("EnemyDicePlace", arena->node());
      place->SetPosition(modes::RuzuEnemyDicePlaces().at(static_cast<size_t>(seat)));
      Node& pivot = *Seat(seat).vadoruvPlayerInfo3D->SelectedPlayerCardUI()->dicePivot();
      hud->PlaceDieInScene(seat, pivot, *place, modes::kRuzuEnemyDiceRotation, modes::HeroJackManager::kEnemyDiceScale);
    }
    for (int32_t team = 0; team < 2; ++team) {
      int32_t hp = 0;
      // Needs the hit points given out above: team 0 adds up 60, 65, 70 and 75 to 270, and team 1
      // comes to 190.
      for (const Ref<HeroJackPlayer>& seat : seats) hp += seat->TeamIndex == team ? seat->HP : 0;
      hud->SetTeamHpText(team, hp);
      hud->SetTeamJackSumText(team, 0);
      for (int32_t kind = 0; kind < 4; ++kind) {
        // One kind for each team gets false: kind 1 for team 0 and kind 2 for team 1.
        hud->InitSkillActive(team, static_cast<modes::RuzuHudView::SkillType>(kind), kind != team + 1);
      }
    }
    stage.Wait(0.5);
    for (const Ref<HeroJackPlayer>& seat : seats) seat->StartAnimation();
    hud->StartGameAnim();
    stage.Wait(1.5);
  }

  // Throws for a seat that has not been added yet, so the constructor can use it only after its
  // first loop.
  HeroJackPlayer& Seat(int32_t index) const { return *seats.at(static_cast<size_t>(index)); }

  /// The target is up, both timers run and the player chooses its die.
  void Jack(Stage& stage) {
    // The hand is dealt first and given two seconds before the target comes up.
    hand->InitializeDrawFirst(kRuzuHand);
    stage.Wait(2);
    hud->ShowMobjackDiceUI(kRuzuTarget);
    hud->ShowMessage(Etc("HeroJackBattleNoticeText"), 2);
    // Only our side's heroes show that they are choosing. The state is continuous, so RuzuDefend
    // has to clear it again.
    for (int32_t seat = kRuzuSide; seat < kRuzuSeats; ++seat) {
      Seat(seat).vadoruvPlayerInfo3D->ShowState_Continuous(modes::VadoruvStateType::CardSelect);
    }
    hud->ShowTurnTimer(-1, false);
    stage.Wait(1);
  }

  /// Both sides have played their dice; the turn's totals come up.
  void Judge(Stage& stage, int32_t ours, int32_t theirs, int32_t ourResult, int32_t theirResult) {
    // Runs the choosing phase itself, so a sample calls either Jack or Judge. The results are
    // passed in and not worked out from the totals: the samples give 2 for hitting the target, 1
    // for winning without a hit, and 0 otherwise.
    Jack(stage);
    hand->ExecuteDiceCardEvent(RuzuCard(30300006), 4, 5);
    hand->ExecuteDiceCardEvent(RuzuCard(30300009), 5, 3);
    // The same -1 that Jack started the timer with.
    hud->HideTurnTimer(-1);
    hand->DownCards();
    hud->FadeOutTargetDice();
    hud->SetTeamJackSumText(0, ours);
    hud->SetTeamJackSumText(1, theirs);
    // Neither routine is waited for, so both teams' totals come up together during the wait at the
    // end.
    hud->StartRoutine(hud->CorShowTeamJack(0, ourResult, ours));
    hud->StartRoutine(hud->CorShowTeamJack(1, theirResult, theirs));
    hud->DoTextTweens();
    stage.Wait(1);
  }
};

void RuzuJack(Stage& stage) {
  RuzuTable table(stage);
  table.Jack(stage);
  table.hand->ExecuteDiceCardEvent(RuzuCard(30300006), 4, 5);
  // Unlike the card before it, this one goes through the immediate call, so the picture has a die
  // of each kind.
  table.hand->ExecuteImmediatelyDiceCardEvent(RuzuCard(30300009), 1);
  // Counts from 0, so this taps the second card in the row.
  stage.player.Tap(table.hand->CardsInRow().at(1));
  stage.Wait(0.6);
}

void RuzuTie(Stage& stage) {
  RuzuTable table(stage);
  // Both totals are two away from 14, and neither side gets a winning result.
  table.Judge(stage, 12, 16, 0, 0);
  table.hud->SetExtraDamage(10);
  table.hud->ShowExtraRound(false);
  table.hud->ShowDiceMatchResult(modes::RuzuHudView::kResultDraw);
  stage.Wait(0.8);
}

void RuzuExtraRound(Stage& stage) {
  RuzuTable table(stage);
  // The extra round is announced before Jack, so the choosing phase plays with its damage and hit
  // text already up.
  table.hud->SetExtraDamage(20);
  table.hud->ShowExtraRound(true);
  table.hud->SetJackHitText(0, Etc("JackHitSubject1"));
  table.Jack(stage);
  stage.Wait(0.5);
}

void RuzuAttack(Stage& stage) {
  RuzuTable table(stage);
  table.hud->SetJackHitText(0, Etc("JackHitSubject1"));
  // Our total is the target itself, hence the result of 2, and the hit's text is set beforehand.
  table.Judge(stage, kRuzuTarget, 11, 2, 0);
  table.hud->ShowDiceMatchResult(modes::RuzuHudView::kResultWin);
  table.hud->ShowJackHitSubject(0, Etc("JackHitSubject1"));
  // One list for each seat of the other side; seat 2 is shown 5 and 2.
  const std::vector<std::vector<int32_t>> numbers = {{3, 6}, {1}, {5, 2}, {4}};
  for (int32_t seat = 0; seat < kRuzuSide; ++seat) table.hud->ShowHitDice(seat, numbers.at(static_cast<size_t>(seat)));
  table.hud->SetHighlightDice(0, RuzuCard(30300006));
  // Seat 2 is selected twice and seat 0 once: a call is made for each selection, with no count
  // passed.
  table.hud->SetTargetSelect(2, {});
  table.hud->SetTargetSelect(2, {});
  table.hud->SetTargetSelect(0, {});
  table.hud->SetSelectDice(2, 5);
  table.hud->ShowTurnTimer(0, true);
  table.hud->ShowMessageByKey("HeroJackTargettingText", 2, true);
  // The player's own die comes up close as our side aims.
  table.hand->ExecuteOnlyDiceAttackDiceEvent(RuzuCard(30300006), kRuzuLocalSeat, 6);
  Node& pivot = *table.Seat(kRuzuLocalSeat).vadoruvPlayerInfo3D->SelectedPlayerCardUI()->dicePivot();
  // Both changes are relative to the pivot's present place and size, so they must be made just
  // once.
  pivot.SetLocalPosition(pivot.localPosition() + modes::HeroJackManager::myAttackDicePosition);
  pivot.SetLocalScale(pivot.localScale() * modes::HeroJackManager::myAttackDiceScale);
  stage.Wait(0.8);
}

/// The other side has won the turn: its dice, at their places of the arena, aim at our heroes.
void RuzuDefend(Stage& stage) {
  RuzuTable table(stage);
  // The other side is one short of 14 and ours five, so it wins the turn without hitting the
  // target.
  table.Judge(stage, 9, 13, 0, 1);
  table.hud->ShowDiceMatchResult(modes::RuzuHudView::kResultLose);
  const std::vector<std::vector<int32_t>> numbers = {{1, 4}, {2}, {3, 6}, {5}};
  for (int32_t seat = kRuzuSide; seat < kRuzuSeats; ++seat) {
    // Our side has played its dice: nobody is choosing any more.
    table.Seat(seat).vadoruvPlayerInfo3D->ClearState();
    // The lists start at our first seat, so seat 6 takes the third one, with 3 and 6.
    table.hud->ShowHitDice(seat, numbers.at(static_cast<size_t>(seat - kRuzuSide)));
  }
  // A card and a die number for each seat of the other side, in order of seat.
  const std::vector<std::pair<uint32_t, int32_t>> dice = {{30300006, 6}, {30300003, 3}, {30300009, 5}, {30300003, 3}};
  for (int32_t seat = 0; seat < kRuzuSide; ++seat) {
    const auto& [card, die] = dice.at(static_cast<size_t>(seat));
    table.hand->ExecuteOnlyDiceAttackDiceEvent(RuzuCard(card), seat, die);
  }
  table.hud->SetTargetSelect(6, {});
  table.hud->SetTargetSelect(5, {});
  // The timer now runs for team 1, where RuzuAttack gives it to team 0.
  table.hud->ShowTurnTimer(1, true);
  stage.Wait(1.6);
}

void RuzuLoadScreen(Stage& stage) {
  ClientTables::Instance().data().LoadEventModeTable();
  RoomInfo& room = MainController::Instance().roomInfo;
  // Clears players left from an earlier room. It has to come before the local index is set, which
  // it would reset too.
  room = {};
  room.LocalPlayerIdx = 5;
  for (int32_t id = 0; id < kRuzuSeats; ++id) {
    PlayerInfo player;
    player.playerId = id;
    player.playerName = id == room.LocalPlayerIdx ? MyAccount().nickName : kRuzuNames.at(static_cast<size_t>(id));
    player.characterId = 10100001 + static_cast<uint32_t>(id % kRuzuSide) * 3;
    // Here the first four ids are team 0 and the rest team 1, the other way round from RuzuTable.
    // The local player, id 5, is thus in team 1.
    player.TeamNumber = id / kRuzuSide;
    player.GuildName = id == 1 ? "Lanterns" : "";
    player.isLocalPlayer = id == room.LocalPlayerIdx;
    room.AddPlayer(player);
  }
  // Shown only once the room holds all eight players.
  Loading::Instance().Show(Loading::LoadingType::HeroJack);
  // Marks four of the eight as loaded, the local player among them, so that both states are seen.
  for (const int32_t ready : {0, 3, 5, 6}) Loading::Instance().SetCompleteLoadPlayer(ready);
  stage.Wait(1);
}

void RuzuResult(Stage& stage) {
  RuzuTable table(stage);
  table.hand->FadeOut();
  for (int32_t seat = kRuzuSide; seat < kRuzuSeats; ++seat) {
    // The numbers run from 44 to 62 by seat, and the flag is true for seat 6 alone, not for the
    // local player.
    table.Seat(seat).vadoruvPlayerInfo3D->ShowMVP(20 + seat * 6, seat == 6, {});
  }
  // The other side's panels are hidden, which leaves our four results on show before the game
  // ends.
  for (int32_t seat = 0; seat < kRuzuSide; ++seat) table.Seat(seat).SetActivePlayerInfoUI(false);
  table.hud->EndGame(true);
  stage.Wait(2);
}

}  // namespace

// The entries hold plain functions, so nothing is instantiated until one of them is called with a
// stage.
ScreenList RuzuScreens() {
  return {
      {"ruzu_jack", RuzuJack},     {"ruzu_tie", RuzuTie},       {"ruzu_extra_round", RuzuExtraRound},
      {"ruzu_attack", RuzuAttack}, {"ruzu_defend", RuzuDefend}, {"ruzu_load_screen", RuzuLoadScreen},
      {"ruzu_result", RuzuResult},
  };
}

}  // namespace orvane::sim
