/*
 * Puts up the hero selection and the invitation dialogs for their pictures. The selection recipes
 * first fill the account through OwnEveryHeroAndFort, then change the scene and tap their way to
 * the state they are named after. Two of them go on to seat the player and call the screen
 * directly, for states that depend on an opponent. The invitation recipes skip all of this and
 * open their dialog on the bare stage.
 */
#include "client/account/client_data.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/scene_manager.h"
#include "client/app/scene_parameters.h"
#include "client/assets/client_tables.h"
#include "client/widgets/ui_root.h"
#include "core/lists.h"
#include "lobby/selection/invite_party_dialog.h"
#include "lobby/selection/room_seats.h"
#include "lobby/selection/select_character.h"
#include "lobby/selection/select_ui.h"
#include "sim/screens/screen_list.h"
#include "tables/match/action_card_data_table.h"
#include "tables/match/base_info_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/character_skin_table.h"

namespace orvane::sim {
namespace {

using lobby::InvitePartyDialog;

/// Opens the hero selection, and taps these in turn.
auto SelectionAfter(const std::vector<std::string>& taps) {
  // The recipe keeps its own copy of the taps, since it is opened long after the list was built
  // and the caller's vector is gone.
  return [taps](Stage& stage) {
    OwnEveryHeroAndFort();
    OrvaneSceneManager::Instance().ChangeScene(SceneType::SelectCharacter);
    while (OrvaneSceneManager::Instance().isChangingScene()) stage.Wait(0.5);
    // Each tap gets time to take effect, because a later name may only appear through an earlier
    // one: Hero10100004 is tapped after ChooseHero has been.
    for (const std::string& name : taps) {
      stage.player.Tap(name);
      stage.Wait(0.6);
    }
  };
}

// Needs the selection to be on the default panel, which the untapped recipe sees to. The player is
// seated with the skin and fort that the screen has chosen by itself, so that the matching and
// waiting states have someone to show.
lobby::SelectUi& SeatedSelection(Stage& stage) {
  SelectionAfter({})(stage);
  lobby::SelectUi& screen = *UIRoot::DefaultPanel()->FindBelow<lobby::SelectUi>();
  lobby::SeatLocalPlayer(*screen.chosenSkin(), screen.chosenFortId());
  return screen;
}

InvitePartyDialog& InviteWren() { return *InvitePartyDialog::CreateInviteArena_Send("Wren", nullptr, nullptr); }

}  // namespace

void OwnEveryHeroAndFort() {
  protocol::SC_UNIT_LIST units;
  // The grade follows from the id, so it is the same in every run: 10100004 leaves 0 when divided
  // by 3 and gets grade 1, 10100005 gets 2 and 10100003 gets 3.
  const auto unit = [](uint32_t id) { return protocol::UNIT_INFO{id, static_cast<uint8_t>(id % 3 + 1)}; };
  for (const auto* hero : Tables().characterInfoTable().characterInfoView) units.chrList.push_back(unit(hero->id));
  for (const auto* fort : Tables().baseInfoTable().baseInfoView) units.blockList.push_back(unit(fort->id));
  // As the server grants a hero: with its default skin, owned and worn.
  for (protocol::UNIT_INFO& hero : units.chrList) {
    const tables::CharacterSkin* skin = Tables().characterSkinTable().FindDefaultCharacterSkin(hero.itemId);
    // A hero without a default skin is still granted, but adds nothing to the skin list.
    if (!skin) continue;
    hero.skinId = skin->skinid;
    units.skinList.push_back(static_cast<int32_t>(skin->skinid));
  }
  // The counts are taken once the lists are complete; the loop above still adds skins.
  units.skinCount = static_cast<int16_t>(units.skinList.size());
  units.chrCount = static_cast<int16_t>(units.chrList.size());
  units.blockCount = static_cast<int16_t>(units.blockList.size());
  units.serverTime = ServerNow();
  UserData().ApplyProtocol(units);
  UserData().UserRank.RankPoint = 1;

  // Comes after the message is applied, so that the loop meets the heroes it granted. Each deck is
  // emptied first, which leaves exactly the recommended cards in it.
  for (const UserCharacterItemPtr& hero : MyCollection().charCollection) {
    hero->cardArray.clear();
    for (const auto* row : Tables().actionCardDataTable().GetRecommendCards(hero->id))
      hero->cardArray.push_back(row->cardId);
  }
  for (const UserCardItemPtr& card : MyCollection().cardCollection) card->get = true;
}

ScreenList SelectionScreens() {
  return {
      {"selection", SelectionAfter({})},
      {"selection_heroes", SelectionAfter({"ChooseHero", "Hero10100004"})},
      {"selection_forts", SelectionAfter({"ChooseFort", "Fort10400003"})},
      {"selection_hero_skill", SelectionAfter({"ChooseHero", "Skill2"})},
      {"selection_fort_skill", SelectionAfter({"ChooseFort", "Skill1"})},
      {"selection_practice", SelectionAfter({"StartBattle"})},
      {"selection_trainers", SelectionAfter({"Training"})},
      {"selection_random_heroes", SelectionAfter({"RandomPlay", "Hero10100002", "Hero10100005", "Hero10100007"})},
      {"selection_random", SelectionAfter({"RandomPlay", "SelectAll", "Confirm"})},
      {"selection_watch", SelectionAfter({"Watch"})},
      {"selection_matching", [](Stage& stage) { SeatedSelection(stage).ShowMatchingUi(true); }},
      {"selection_friend_wait", [](Stage& stage) { SeatedSelection(stage).ShowFriendReady(45); }},
      {"selection_invite", [](Stage&) { InviteWren(); }},
      {"selection_invite_sent", [](Stage&) { InviteWren().SendArenaInvite("Wren"); }},
      {"selection_invited",
       [](Stage&) { InvitePartyDialog::CreateInviteArena_Receive("Moss", true, nullptr, nullptr); }},
  };
}

}  // namespace orvane::sim
