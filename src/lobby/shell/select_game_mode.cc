/*
 * Lets the player pick a game mode and leads on to the rule book. Build makes a toggle for each
 * entry of kModes; turning one on calls Select, which stores the mode, explains it and decides
 * whether the next button can be pressed. That button hands the stored mode to onSelectGameMode,
 * which the scene sets to SelectDone when it is enabled and clears when it is disabled.
 */
#include "lobby/shell/select_game_mode.h"

#include "client/app/main_controller.h"
#include "client/app/scene_manager.h"
#include "client/assets/asset_manager.h"
#include "client/theme/texts.h"
#include "lobby/rulebook/rule_book_scene.h"

namespace orvane::lobby {
namespace {

struct ModeChoice {
  GameMode mode;
  const char* caption;
  const char* emoji;
};

// In the order in which the toggles are made. A new mode also needs a ModeInfo text for its
// number.
constexpr ModeChoice kModes[] = {
    {GameMode::Pvp, "GameModePvp", "⚔️"},
    {GameMode::TeamBattle, "GameModeTeamBattle", "🛡️"},
    {GameMode::FreeForAll, "GameModeFreeForAll", "🎲"},
};

}  // namespace

void SelectGameModeUi::Build(theme::Kit& ui) {
  ui.Page(Etc("SelectGameModeTitle"), {this, &SelectGameModeUi::OnBackClicked}, [&] {
    ui.Row().Gap(theme::kMargin).Centered().Grow().With<ui::ToggleSet>().Holds([&] {
      for (const ModeChoice& choice : kModes) {
        ui::Item toggle =
            ui.Toggle([&] {
                ui.Panel(theme::Glowing(theme::Edged(theme::kOwnWell, theme::kActionColor, 4))).Fill().WhenOn();
                ui.Column().Gap(theme::kGap).AlignItems(ui::Align::Center).Holds([&] {
                  ui.Emoji(choice.emoji, 150);
                  ui.Label(theme::kHeading, Etc(choice.caption)).OneLine();
                });
              })
                .Name(EnumName(choice.mode))
                .Size(380, 420)
                .Background(theme::kPanel);
        // The toggles form one set, so the one that is left reports false; only the one switched
        // on may choose the mode.
        toggle.OnChanged(this, [this, mode = choice.mode](bool on) {
          if (on) Select(mode);
        });
        gameModeUis.push_back({choice.mode, &*toggle});
      }
    });
    menuExplainText = ui.Label(theme::kBody).Name("ModeExplanation");
    ui.Buttons([&] {
      ui.Button("", theme::kQuiet)
          .Name("ModeBack")
          .LabelInto(backButtonText)
          .OnClick(this, &SelectGameModeUi::OnBackClicked);
      selectButton =
          ui.Button("").Name("ModeNext").LabelInto(selectButtonText).OnClick(this, &SelectGameModeUi::OnSelectClicked);
    });
  });
}

void SelectGameModeUi::OnStarted() {
  const GameMode current = MainController::Instance().gameMode();
  for (const GameModeUi& each : gameModeUis) {
    // Marks the mode in use. When none of the toggles matches, nothing is picked here.
    if (each.gameMode == current) each.button->SetOn(true);
  }
  backButtonText->SetText(Etc("ButtonInfoBack"));
  selectButtonText->SetText(Etc("ButtonInfoNext"));
  menuExplainText->SetText(Etc("ModeInfo0"));
  selectButton->SetInteractable(m_selectedMode != GameMode::None && m_selectedMode != GameMode::TeamBattle);
}

void SelectGameModeUi::Select(GameMode mode) {
  m_selectedMode = mode;
  // The key holds the mode's number, so renumbering GameMode would mix up the explanations.
  menuExplainText->SetText(Etc(Format("ModeInfo{0}", static_cast<int32_t>(mode))));
  // Team battles are not played in this game.
  selectButton->SetInteractable(mode != GameMode::TeamBattle);
}

void SelectGameModeUi::OnSelectClicked() { onSelectGameMode(m_selectedMode); }

void SelectGameModeUi::OnBackClicked() { OrvaneSceneManager::Instance().ChangeToPrevScene(); }

void SelectGameMode::OnSceneEnabled(const Entry& entry) {
  gameModeUi = AssetManager::CreateObject<SelectGameModeUi>(SelectGameModeUi::kPath, entry.uiRootTm);
  gameModeUi->SetActive(true);
  gameModeUi->node()->MakeFirstSibling();
  gameModeUi->onSelectGameMode = {this, &SelectGameMode::SelectDone};
}

void SelectGameMode::OnSceneDisabled(SceneType /*nextSceneType*/) {
  if (!gameModeUi) return;
  // Cleared before the page is destroyed, so that it can no longer call into this scene.
  gameModeUi->onSelectGameMode = nullptr;
  AssetManager::DestroyGameObject(gameModeUi);
}

void SelectGameMode::SelectDone(GameMode mode) {
  // The controller gets the mode before the rule book opens, so that the next scene can already
  // read it.
  MainController::Instance().GameModeChange(mode);
  OpenRuleBook();
}

}  // namespace orvane::lobby
