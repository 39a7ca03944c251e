/*
 * Shows the event mode from its lobby entry through party, matching and loading to the arena and
 * the reward. Most screens begin with EventLobby, which readies the account and opens the lobby,
 * and then change the event or open a dialog on top. The event's times, its tickets and the room
 * are shared state that the pages read, so the order matters: what is set before the lobby opens
 * is picked up by it, and a later change to the event itself needs a refresh.
 */
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/main_controller.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/room_info.h"
#include "client/theme/texts.h"
#include "client/widgets/ui_root.h"
#include "lobby/eventmodes/event_mode_popups.h"
#include "lobby/eventmodes/event_reward_dialog.h"
#include "lobby/eventmodes/party_dialogs.h"
#include "lobby/shell/lobby.h"
#include "lobby/shell/lobby_ui.h"
#include "match/board/game_block_monster.h"
#include "modes/jack/ui/vadoruv_ui_base.h"
#include "modes/jack/vadoruv_player.h"
#include "modes/uraz/event_mode_loader.h"
#include "modes/uraz/uraz_templates.h"
#include "sim/screens/screen_list.h"
#include "tables/events/event_mode_table.h"
#include "tables/events/wanted_event_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/character_skin_table.h"

namespace orvane::sim {
namespace {

/// Didezov Uraz, open since yesterday for another five days, or to open in `opensIn` ticks, with three tickets.
void RunDidezovUraz(int64_t opensIn = 0) {
  UserEvent& event = UserData().userEvent;
  event.EventGameMode = protocol::GameMode::MONSTER_JACK;
  // With 0 the event began a day ago and is running; a positive value puts the start in the
  // future. The end is counted from now in both cases, so `opensIn` must stay below five days for
  // the event to have any length.
  event.EventModeStartTime = opensIn > 0 ? ServerNow() + opensIn : ServerNow() - kTicksPerDay;
  event.EventModeEndTime = ServerNow() + 5 * kTicksPerDay;
  event.SpecialStartTime = ServerNow() + kTicksPerDay;
  MyAccount().eventModeTicketCount = 3;
  MyCollection().SetSavedMobjackSkinId(0);
}

/// Every hero in every skin that the tables have for it.
void OwnEverySkin() {
  OwnEveryHeroAndFort();
  for (const UserCharacterItemPtr& hero : MyCollection().charCollection) {
    // Cleared first, so that a skin the hero already had isn't listed twice.
    hero->skinID.clear();
    for (const tables::CharacterSkin* skin :
         Tables().characterSkinTable().FindCharacterSkinsWithCharacterID(hero->id)) {
      hero->skinID.push_back(skin->skinid);
    }
  }
}

// The event is set up before the lobby is entered, so that the entry button is built from it. The
// lambda can also be called directly with a stage, as many screens below do to get their starting
// point.
auto EventLobby(int64_t opensIn) {
  return [opensIn](Stage& stage) {
    OwnEverySkin();
    PlayForAFewDays();
    RunDidezovUraz(opensIn);
    EnterLobby(stage);
  };
}

/// A won match of Didezov Uraz: the monster's purse, gold, gems and a ticket.
void WinRewards() {
  // The first item stands in two rows, 96 and 45, so the result holds four rows but only three
  // different items.
  MyCollection().ApplyMobjackResult(true, {{40000001, 96, 0}, {40000001, 45, 0}, {40000002, 3, 0}, {40000005, 1, 0}},
                                    4);
}

}  // namespace

ScreenList EventModeScreens() {
  return {
      {"eventmode_entry_open", EventLobby(0)},
      {"eventmode_entry_coming", EventLobby(3 * kTicksPerHour + 20 * kTicksPerMinute)},
      {"eventmode_entry_closed",
       [](Stage& stage) {
         // The event is left unset here, which is what makes the entry appear closed.
         PlayForAFewDays();
         EnterLobby(stage);
       }},
      {"eventmode_entry_boss",
       [](Stage& stage) {
         PlayForAFewDays();
         RunDidezovUraz();
         // Replaces the start a day ahead that RunDidezovUraz has just set, so that the special
         // phase has already been running for four minutes when the lobby opens.
         UserData().userEvent.SpecialStartTime = ServerNow() - 4 * kTicksPerMinute;
         EnterLobby(stage);
       }},
      {"eventmode_entry_wanted",
       [](Stage& stage) {
         EventLobby(0)(stage);
         UserEvent& event = UserData().userEvent;
         // The lobby is already up and shows the other mode, so the change to the wanted event
         // becomes visible only through the refresh at the end, once the stage and the target are
         // filled in too.
         event.EventGameMode = protocol::GameMode::WANTED;
         event.WantedId = 3;
         event.SetWantedStage(3);
         auto target = std::make_shared<tables::AIInfo>();
         target->HeroSkinID = 10500003;
         event.WantedAIInfo = target;
         lobby::Lobby::Current()->RefreshViewModel();
       }},
      {"eventmode_guild_party_notice",
       [](Stage& stage) {
         EventLobby(0)(stage);
         lobby::Lobby::Current()->lobbyUi().ShowGuildPartyNotice();
         stage.Wait(0.5);
       }},
      {"eventmode_invited",
       [](Stage& stage) {
         EventLobby(0)(stage);
         // As the lobby shows a friend's invitation.
         MessageDialog::DoModal(Etc("EventModeInvitedPartyText", "Moss"), "", MessageDialog::BtnType::OkCancel);
       }},
      {"eventmode_coming_soon",
       [](Stage& stage) {
         // The event opens a day from now, so the tap on the entry meets one that hasn't started.
         EventLobby(kTicksPerDay)(stage);
         stage.player.Tap("EventModeEntry");
       }},
      {"eventmode_ticket",
       [](Stage& stage) {
         EventLobby(0)(stage);
         // EventLobby gives three tickets, so they are taken away after it and before the tap.
         MyAccount().eventModeTicketCount = 0;
         stage.player.Tap("EventModeEntry");
       }},
      {"eventmode_hero_list",
       [](Stage& stage) {
         EventLobby(0)(stage);
         lobby::PartyChangeHeroDialog::DoModal(nullptr, nullptr);
       }},
      {"eventmode_matching",
       [](Stage& stage) {
         EventLobby(0)(stage);
         lobby::DidezovUrazPopup::CreateTimerDialog(nullptr, false);
         // Long enough for the timer to have counted a few seconds.
         stage.Wait(3.2);
       }},
      {"eventmode_party",
       [](Stage& stage) {
         EventLobby(0)(stage);
         lobby::PartyStandbyDialog* party = lobby::PartyStandbyDialog::DoModal(nullptr);
         party->InitHost(nullptr, 10500002, MyAccount().nickName);
         // The player's own code is given twice and is also that of the first member, so the
         // player is seen as the host of a party of two.
         party->UpdatePlayers(MyAccount().playerCode, MyAccount().playerCode,
                              {{MyAccount().playerCode, 10500002, MyAccount().nickName}, {77, 10500003, "Wren"}});
         // The deadline is a point in server time, 95 seconds from now, not a duration.
         party->InitTimer(ServerNow() + 95 * kTicksPerSecond);
         party->Show();
       }},
      {"eventmode_load_screen",
       [](Stage& stage) {
         // As the account's event does once it knows the running mode.
         ClientTables::Instance().data().LoadEventModeTable();
         RoomInfo& room = MainController::Instance().roomInfo;
         // The room belongs to the main controller and outlives this screen, so it is emptied
         // first; players added earlier would otherwise stay beside these four.
         room = {};
         const std::vector<std::string> names = {"Wren", "Tamsin", "Ode", MyAccount().nickName};
         for (int32_t id = 0; id < static_cast<int32_t>(names.size()); ++id) {
           PlayerInfo player;
           player.playerId = id;
           player.playerName = names[static_cast<size_t>(id)];
           // Steps by three, which gives the four players the heroes 10100001, 10100004, 10100007
           // and 10100010. Only the last player is the local one, and only the second has a guild.
           player.characterId = 10100001 + static_cast<uint32_t>(id) * 3;
           player.GuildName = id == 1 ? "Lanterns" : "";
           player.isLocalPlayer = id == 3;
           room.AddPlayer(player);
         }
         Loading::Instance().Show(Loading::LoadingType::DidezovUraz);
         // Players 0 and 3 have finished loading while 1 and 2 have not, so both states are on the
         // screen together.
         Loading::Instance().SetCompleteLoadPlayer(0);
         Loading::Instance().SetCompleteLoadPlayer(3);
         stage.Wait(1);
       }},
      {"eventmode_arena",
       [](Stage& stage) {
         // Must come before the table is dereferenced below. This screen builds the arena directly
         // and doesn't enter the lobby.
         ClientTables::Instance().data().LoadEventModeTable();
         auto* arena = Instantiate(modes::kDidezovUrazLoaderPath)->Get<modes::DidezovUrazLoader>();
         const tables::MobjackMonster& row = Tables().eventModeTable()->records_MobjackMonster.front();
         // The map goes into the loader's slot before the player slots are asked for.
         Instantiate(row.mapPrefabPath, arena->mapSlotTm.Get());
         const std::vector<Node*> slots = arena->PlayerSlots();
         for (int32_t seat = 0; seat < static_cast<int32_t>(slots.size()); ++seat) {
           const uint32_t hero = 10100001 + static_cast<uint32_t>(seat) * 3;
           // Takes the first skin listed for the hero, so each of these heroes needs at least one
           // row in the skin table.
           const tables::CharacterSkin& skin =
               *Tables().characterSkinTable().FindCharacterSkinsWithCharacterID(hero)[0];
           modes::VadOruvPlayer* player = arena->CreatePlayer(seat, skin.prefabPath);
           player->Initialize(seat == 3 ? 1 : 0);
           player->InitSlot(slots[static_cast<size_t>(seat)]);
         }
         const tables::CharacterInfo* monster = Tables().characterInfoTable().FindMonsterInfo(row.monsterID);
         // The monster is set up only if the loader returned one; otherwise the arena is shown
         // with the players alone.
         if (match::GameBlockMonster* mob = arena->CreateMob(monster->prefabFile)) {
           mob->Initialize();
           mob->Generate();
         }
         stage.Wait(1.5);
       }},
      {"eventmode_jack_hud_frame",
       [](Stage& stage) {
         EventLobby(0)(stage);
         Ref<modes::VadoruvUIBase> hud;
         // The node hangs under the default panel with a backdrop of its own, so the lobby opened
         // above doesn't show through the HUD.
         Node::Create("JackHud", UIRoot::DefaultPanel(), [&](Node& root) {
           theme::Kit ui(root);
           ui.Root().Fill();
           ui.Backdrop();
           hud = ui.Embed<modes::VadoruvUIBase>();
         });
         // Gives the new HUD a moment to come to life before it is told the turn and the result.
         stage.Wait(0.1);
         hud->SetTurn(4);
         hud->ShowMessage(Etc("EventModeResultWin"), 0);
         hud->EndGame(true);
         stage.Wait(2);
       }},
      {"eventmode_reward",
       [](Stage& stage) {
         EventLobby(0)(stage);
         // The dialog is handed no rewards, so the won match has to be applied to the collection
         // before it opens.
         WinRewards();
         lobby::DidezovUrazRewardDialog::Open(0, false);
         stage.Wait(1.5);
       }},
  };
}

}  // namespace orvane::sim
