#pragma once

#include <vector>

#include "client/account/social/guild_boss_raid_data.h"
#include "client/dialogs/dialog_base.h"
#include "client/net/response.h"
#include "client/theme/kit.h"
#include "lobby/eventmodes/party_dialogs.h"

namespace orvane::inline engine {
class TweenPlayer;
}

namespace orvane::lobby {

/// One hero of the raid's selection: alive and perhaps chosen, or fallen, with the time to its revival and the price of
/// reviving it now.
class SelectGBRHeroItem final : public PartyChangeHeroDialogItem {
 public:
  static constexpr const char* kPath = "Prefabs/UI/GuildBossRaid/SelectGBRHeroItem";

  void Build(theme::Kit& ui);
  void SetDeadOrAlive(bool setDead);
  void ShowReviveInfo(std::string_view remainTime, int32_t reviveGem);
  void SetSkinCountText(int32_t setCountText);
  void SetActiveDimd(bool setActive);

  int32_t Index = 0;
  bool IsDead = false;

 private:
  Ref<Node> deadGlow;
  Ref<Node> dimd;
  Ref<ui::Label> remainActiveTimeText;
  Ref<ui::Label> reviveGemText;
  Ref<ui::Label> skinCountText;
};

/// Where a member picks four to eight living heroes for the guild boss raid, strongest first, and may revive a fallen
/// one for gems. The start button keeps the choice and runs the page's start.
class SelectGBRHeroDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/GuildBossRaid/SelectGBRHeroDialog";

  static SelectGBRHeroDialog* DoModal(Action onStart);
  void Build(theme::Kit& ui);
  void Initialize();
  void InitHeroItems();
  void SelectHero(int32_t index);
  void UnSelectHero(int32_t index);
  void ReviveHero(int32_t index, bool isAddTeam);
  void SetPasibleStartBattle(bool setPasible);
  void OnSelectedMaxHero(bool isMax);
  void OnClickHeroItem(PartyChangeHeroDialogItem& clickedItem);
  void OnClickGameStart();
  void OnShowTweenEnd();
  int32_t selectedHeroCount() const { return static_cast<int32_t>(selectedItemDatas.size()); }

 private:
  void OnClickDeadHero(SelectGBRHeroItem& deadHeroItem);
  void OnInitialHeroTimeLimit(const Response<protocol::SC_BOSSRAID_INIT_HEROTIMELIMIT>& response);
  void RefreshMoney();
  void RefreshTeamTexts();
  Routine CorReviveTimer();

  std::vector<Ref<SelectGBRHeroItem>> selectGBRHeroItems;
  Ref<ui::ScrollView> rankScrollRect;
  Ref<ui::Layout> heroGrid;
  Ref<ui::Label> selectedHeroCountText;
  /// Swells the count at every choice.
  Ref<TweenPlayer> selectedHeroCountTween;
  Ref<ui::Label> teamApText;
  Ref<ui::Label> teamHpText;
  Ref<ui::Button> battleButton;
  Ref<Node> battleButtonDimd;
  Ref<Node> battleButtonFX;
  Ref<theme::Amount> goldText;
  Ref<theme::Amount> gemText;
  int32_t teamAp = 0;
  int32_t teamHp = 0;
  Action onGameStart;
  std::vector<HeroCollectionDataPtr> heroCollectionDataList;
  std::vector<HeroCollectionDataPtr> selectedItemDatas;
  int32_t reviveHeroIndex = -1;
  RoutineHandle m_reviveTimer;
};

}  // namespace orvane::lobby
