/*
 * Shows the match HUD in its various situations without a match being played. A SampleMatch, kept
 * once per app, supplies real players from the rules; ShowHud fills both side panels from it, and
 * the functions after it add one situation each on top. HudScreens pairs them with names. The load
 * screen alone does without ShowHud, and gets its seats by way of the room information.
 */
#include "client/app/loading.h"
#include "client/app/main_controller.h"
#include "client/assets/client_tables.h"
#include "client/theme/texts.h"
#include "client/widgets/ui_root.h"
#include "core/files.h"
#include "core/per_app.h"
#include "match/avatar/game_player.h"
#include "match/hud/cards/card_event.h"
#include "match/hud/cards/game_player_info_action_card_ui.h"
#include "match/hud/head/game_player_info_3d.h"
#include "match/hud/in_game_ui.h"
#include "match/hud/panels/game_player_info_2d.h"
#include "rules/player/player.h"
#include "sim/screens/screen_list.h"
#include "sim/selfplay/random_choices.h"
#include "sim/selfplay/self_play.h"
#include "tables/match/magic_data_table.h"
#include "tables/match/tutorial_table.h"

namespace orvane::sim {
namespace {

using match::InGameUi;

constexpr uint32_t kSampleEmoticon = 40410101;
constexpr uint32_t kSampleCard = 30301001;
constexpr uint32_t kSampleMonster = 10150012;

/// The rules of a match that nobody plays, for the panels to show.
class SampleMatch final : private rules::IEventListener {
 public:
  // The match is given this object as its listener before m_game is set. That does no harm,
  // because the handler below is empty and touches no member.
  SampleMatch() {
    selfplay::RandomChoices choices(3);
    m_game = selfplay::StartRandomMatch(Tables(), selfplay::BoardsIn(ProgramFolder() / "../content"), choices, *this);
    // Gives seat 1 a raised skill, the seat whose skills hud_level_up and hud_fort describe.
    seat(1).AddOrLevelUpSkillWithSkillSlotNumber(1);
  }

  // The player found is used unchecked, so the number must be a seat of the match. Here 1 is the
  // local player and 2 the other.
  rules::Player& seat(uint32_t number) const { return *m_game->FindPlayer(number); }

 private:
  void OnEventReceive(rules::RuleEventType, const rules::EventProtocolPtr&, const rules::InvalidRuleEventPtr&,
                      uint32_t) override {}

  std::unique_ptr<rules::RuleManager> m_game;
};

// Seats, panels and skill descriptions all read this one match, so the hero a seat names is the
// hero its panel shows.
PerApp<SampleMatch> s_sampleMatch;

// Hero and skin come from the rules, the rest is made up. The two seats differ on purpose in what
// they have: the local one has no wins in a row and no guild, the other has five and a guild.
PlayerInfo SampleSeat(bool isLocal) {
  const rules::Player& player = s_sampleMatch->seat(isLocal ? 1 : 2);
  return {.isLocalPlayer = isLocal,
          .playerName = isLocal ? "Guest 4821" : "Bartholomew the Bold",
          .characterId = player.characterInfo->id,
          .characterSkinId = player.skinData->skinid,
          .StraightWinCount = isLocal ? 0 : 5,
          .GuildName = isLocal ? "" : "The Long Table"};
}

void FillPanel(match::GamePlayerInfo2D& panel, bool isLocal, size_t effects) {
  panel.ShowSeat(SampleSeat(isLocal).playerName, 0, s_sampleMatch->seat(isLocal ? 1 : 2));
  panel.SetSliderDefaultTime(20);
  for (const tables::BuffIconData& row : Tables().statusEffectTable().records_BuffIconData) {
    // Passes over rows of another kind, and all further rows once the panel holds `effects` icons.
    // The test is for equality, so the panel must not start with more than that; a table with too
    // few rows simply gives fewer icons.
    if (row.iconType != match::IconType::StatusEffect || panel.buffUi->entries().size() == effects) continue;
    panel.buffUi->AddBuffIcon(&row, 2, 5, false);
  }
}

// The common ground of the HUD screens: the backdrop first, then the HUD over it, with the local
// player in the blue panel with 3 effects and the other in the red one with 9. The reference
// returned is what callers build their situation on.
InGameUi& ShowHud(Stage& stage) {
  stage.Show([](theme::Kit& ui) { ui.Backdrop(); });
  InGameUi& hud = stage.Show<InGameUi>(InGameUi::kPath);
  FillPanel(*hud.PlayerUi->BluePlayerInfo2D, true, 3);
  FillPanel(*hud.PlayerUi->RedPlayerInfo2D, false, 9);
  hud.PlayerUi->BluePlayerInfo2D->OnPlayerTurn(false);
  hud.PlayerUi->ShowTurnCount(12, true);
  hud.ViewUi->gameHistoryUi->AddMessage(Etc("BroadcastAttack", "Bartholomew the Bold", "Guest 4821"),
                                        theme::kOtherColor);
  hud.ViewUi->gameHistoryUi->AddMessage(Etc("BroadcastGoldGet", "Guest 4821", 2), theme::kOwnColor);
  return hud;
}

// Hangs a player's head display under the HUD's head panels, the local one 250 to the left of the
// middle and the other 250 to the right, so the two stay apart.
match::GamePlayerInfo3D& AddHead(InGameUi& hud, bool isLocal) {
  auto& head = *Instantiate<match::GamePlayerInfo3D>(match::GamePlayerInfo3D::kPath, hud.PlayerUi->headPanels);
  head.Initialize(SampleSeat(isLocal), true);
  head.node()->SetLocalPosition({isLocal ? -250 : 250, 0, 0});
  return head;
}

void ShowChatter(Stage& stage) {
  InGameUi& hud = ShowHud(stage);
  hud.PlayerUi->BluePlayerInfo2D->ShowCardText(Etc("InfoDiceBattle"), 2);
  hud.PlayerUi->BluePlayerInfo2D->OnChatReceived("Good luck!");
  hud.PlayerUi->RedPlayerInfo2D->OnChatReceived(
      "A line of chat that is long enough to need a second and a third line.");
  // The round brackets make seven copies of the one emoticon, enough to fill the choice without
  // seven different ids.
  hud.ViewUi->optionUi->InitEmotion(std::vector(7, kSampleEmoticon));
  hud.ViewUi->optionUi->SetEnableEmotionButtons(true);

  match::GamePlayerInfo3D& own = AddHead(hud, true);
  own.ShowEmoticon(kSampleEmoticon);
  own.ShowPlayerSelecting(match::SelectType::Card);
  own.diceInfoUi->Show({4, 5, 6});
  match::GamePlayerInfo3D& other = AddHead(hud, false);
  other.ShowSpeechBallonUi(tables::CharacterMessageTable::MessageType::StartBattle);
  other.ShowFreezeCard(2, 1);
  other.ShowHeadEffectUi(match::HeadEffectUIType::Target);
  other.debufCountUi->Show(3);
}

void ShowMonsterFight(Stage& stage) {
  InGameUi& hud = ShowHud(stage);
  match::InformUi& inform = *hud.EventUi->InfoUi;
  // Monster and card are used without a check, so both sample ids have to be in the tables.
  inform.MonsterStatus->Show(*Tables().characterInfoTable().FindMonsterInfo(kSampleMonster), nullptr);
  inform.MonsterStatus->timeSlider->Show(10);
  inform.TipMessage->ShowMonsterBattleUi({1, 3, 4, 6}, false);
  const tables::ActionCardData& card = *Tables().actionCardDataTable().FindCard(kSampleCard);
  inform.BlockDescription->OnPress_ForceDesc(card, Etc(card.descAlias));
  hud.ShowGameMessageWithKey("InfoDiceBattle", true, 0);
  hud.EventUi->StatesUi->ShowEmergencyUi();
}

void ShowPrison(Stage& stage) {
  InGameUi& hud = ShowHud(stage);
  hud.EventUi->InfoUi->TipMessage->ShowExitPrisonCondition({2, 5}, true, true);
  hud.EventUi->ShowBailButton(17, rules::BailState::BailAvailable, nullptr);
  hud.ViewUi->gameHistoryUi->SetActive(false);
  // The tutorial table is loaded separately and must be there before the next line takes its first
  // row.
  ClientTables::Instance().data().LoadTutorialTable();
  hud.tutorialTipUi->ShowTipUI(&Tables().tutorialTable()->records_TutorialTip.front());
}

void ShowWanted(Stage& stage) {
  InGameUi& hud = ShowHud(stage);
  // One magic serves as both the repeated and the final one; only their turns, 3 and 20, differ.
  const uint32_t magic = Tables().magicDataTable().FindMagicByType(tables::MagicType::MeteorEvent)->id;
  hud.EventUi->InitWantedMagic({.repeatMagicTurn = 3, .overMagicTurn = 20, .magicId = magic, .overMagicId = magic});
  hud.EventUi->WantedMagicUI->Show();
  hud.PlayerUi->EnableDeathMatch(true);
  hud.ShowTimeLimit(10, nullptr);
  hud.SetEnableDisconnectImage(true);
}

/// Both hands full beside the panels, with the longest card texts.
void ShowFullHands(Stage& stage) {
  InGameUi& hud = ShowHud(stage);
  match::GamePlayerInfoActionCardUi* own = nullptr;
  // The local player comes last on purpose: `own` is overwritten on each pass and must end up as
  // the local hand, whose turn begins below.
  for (const bool isLocal : {false, true}) {
    auto* seat = Instantiate<match::GamePlayer>("Heroes/Paladin");
    seat->isLocalPlayer = isLocal;
    own = &hud.cardHub()->HandOf(seat);
    own->Init(seat);
    own->SetStartCards(SampleHand(8));
  }
  // Gives both hands time to be dealt before the turn starts.
  stage.Wait(2);
  own->Turn();
}

void ShowLoadScreen(Stage&) {
  // Both seats go into the room information before the load screen is filled, since SetData is
  // passed nothing to learn them from.
  MainController::Instance().roomInfo.AddPlayer(SampleSeat(true));
  MainController::Instance().roomInfo.AddPlayer(SampleSeat(false));
  MatchLoadScreen& screen = *Instantiate<MatchLoadScreen>(MatchLoadScreen::kPath, UIRoot::DefaultPanel());
  screen.SetData();
  screen.SetMatchLoadingOnePlayer(true, true);
}

}  // namespace

ScreenList HudScreens() {
  return {
      {"hud_load", ShowLoadScreen},
      {"hud_opening",
       [](Stage& stage) { ShowHud(stage).EventUi->StatesUi->GameStartUi->ShowDiceAnimation(true, nullptr); }},
      {"hud_turn",
       [](Stage& stage) {
         InGameUi& hud = ShowHud(stage);
         // Show is called on the turn display after a delay, not now, so the HUD is up first.
         hud.CallAfter(0.5f, {hud.EventUi->TurnUi, &match::PlayerTurnUi::Show});
       }},
      {"hud_full_hands", ShowFullHands},
      {"hud_chatter", ShowChatter},
      {"hud_monster", ShowMonsterFight},
      {"hud_prison", ShowPrison},
      {"hud_wanted", ShowWanted},
      {"hud_conditions",
       [](Stage& stage) {
         InGameUi& hud = ShowHud(stage);
         // Explains the red panel's effects, the longer of the two lists, with up to nine entries.
         hud.EventUi->InfoUi->conditionDescUi->SetData(hud.PlayerUi->RedPlayerInfo2D->buffUi->entries());
       }},
      {"hud_level_up",
       [](Stage& stage) {
         // Uses seat 1, whose first skill slot SampleMatch has already raised.
         ShowHud(stage).EventUi->skillDescriptionUi->ShowLevelUp(s_sampleMatch->seat(1), false, 10, false, nullptr);
       }},
      {"hud_fort",
       [](Stage& stage) { ShowHud(stage).EventUi->skillDescriptionUi->ShowBaseSkill(s_sampleMatch->seat(1), false); }},
      {"hud_result", [](Stage& stage) { ShowHud(stage).GameEnd(nullptr, nullptr); }},
  };
}

}  // namespace orvane::sim
