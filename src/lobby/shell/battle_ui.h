#pragma once

#include <vector>

#include "client/theme/kit.h"
#include "lobby/shell/lobby_page.h"

namespace orvane::lobby {

class BossjackTimer;
class EventModeUI;
class WantedModeUI;
class GachaBoxData;
class LeagueLadder;
class LobbyIsland;
class MainMenuDungeonPass;
class SeasonQuestLobby;
class MainMenuRival;
class WinStreakKey;

/// The home page of the main menu: the ladder, the rivals, the chests and the play button.
class BattleUi final : public LobbyPage {
 public:
  void Build(theme::Kit& ui);

  bool OnSelectTab(int32_t index) override;
  void Refresh();
  void UpdateRivalLeague();
  /// Draws the entry of the event mode anew, and shows the boss's while its time lasts.
  void RefreshEventModes();
  /// Greets the first chest that is new.
  Routine BoxGetEffect();

  /// Dims the page behind the reward pop-ups.
  void ShowBackdrop(bool shown) { bgImage->SetActive(shown); }
  /// Dims the whole screen but for the play button.
  void HighlightPlayButton(bool highlighted);
  void ShowSpecialQuest(bool shown) { m_specialQuest->SetActive(shown); }

  Ref<WinStreakKey> winStreakKey;
  Ref<EventModeUI> eventModeEntry;
  Ref<WantedModeUI> wantedModeEntry;
  Ref<BossjackTimer> bossjackTimer;
  /// The entry of an event mode has been pressed, and its tickets suffice.
  Callback<void(bool isBossjack)> onStartEventMode;

 private:
  void BuildChestSlots(theme::Kit& ui);
  void BuildPlayButton(theme::Kit& ui);
  void BuildEventModes(theme::Kit& ui);
  void RefreshChestSlots();
  void AfterPress(Action action);
  void EventDialogClick();
  /// The season's award tiers, from the reward button and from the season's name on the ladder.
  void OnClickRankReward();
  void RankSeasonClick();
  void OnCampaignClicked();
  void RewardOpenBoxSlot(uint8_t slot);

  Ref<LeagueLadder> m_ladder;
  Ref<LobbyIsland> m_island;
  Ref<MainMenuRival> _mainMenuRival;
  Ref<MainMenuDungeonPass> m_dungeonPass;
  Ref<SeasonQuestLobby> m_seasonQuest;
  Ref<Node> m_specialQuest;
  std::vector<Ref<GachaBoxData>> m_gachaBoxData;
  Ref<ui::Label> m_rankLine;
  Ref<Node> bgImage;
  std::vector<Ref<Node>> m_tutorialParts;
};

}  // namespace orvane::lobby
