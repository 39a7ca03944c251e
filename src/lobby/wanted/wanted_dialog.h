#pragma once

#include <cstdint>
#include <vector>

#include "client/dialogs/dialog_base.h"
#include "client/theme/kit.h"
#include "engine/scene/routine.h"

namespace orvane::inline client {
struct WantedRankData;
}
namespace orvane::tables {
struct AIInfo;
struct Config;
}  // namespace orvane::tables

namespace orvane::lobby {

/// One stage of the gauge: cleared, being played, or the best players' highest.
class WantedStageItem final : public Component {
 public:
  ORVANE_NESTED_ENUM(Progress, int32_t, None, Complete, InBattle, InBattleHighestPlayer);

  void Build(theme::Kit& ui);
  void SetStage(int32_t stage);
  /// An unknown progress changes nothing.
  void SetProgress(int32_t progress);

  Ref<Node> complete;
  Ref<Node> inBattle;
  Ref<Node> inBattleHighestPlayer;

 private:
  Ref<ui::Label> m_stageText;
};

/// One of the best players.
class WantedRankItem final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Wanted/WantedRankerItem";

  void Build(theme::Kit& ui);
  void SetItem(int32_t index, const WantedRankData& data, bool isHunting, Callback<void(int32_t)> onDetail);
  /// Names the player's own line in a colour of its own.
  void SetMyRankItem(Color color);

 private:
  int32_t rankIndex = 0;
  Callback<void(int32_t)> onClickDetail;
  Ref<ui::Label> m_rankText;
  Ref<ui::Image> m_profileIcon;
  Ref<ui::Image> m_flag;
  Ref<ui::Label> m_name;
  Ref<ui::Label> m_guild;
  Ref<ui::Image> m_heroPortrait;
  Ref<ui::Label> m_score;
  Ref<ui::Image> m_leagueEdge;
  Ref<ui::Image> m_leagueLevel;
};

/// The Wanted mode's lobby window: the opponent of the stage, the gauge of the stages or the player's own score, the
/// best players with their battles, the tickets and the battle button.
class WantedDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Wanted/WantedDialog";

  /// Its battle button runs `onClickBattle`, once there are tickets enough.
  static WantedDialog* DoModal(Action onClickBattle);

  void Build(theme::Kit& ui);
  /// The end of the opening animation, after which the list scrolls.
  void OnShowTweenEnd();
  void OnClickBattleButton();
  void OnClickDetail(int32_t index);

  int32_t stageCount() const { return static_cast<int32_t>(wantedGaugeItems.size()); }

 private:
  struct WantedGaugeItem {
    Ref<Node> back;
    Ref<WantedStageItem> item;
  };

  void Initialize();
  void HandleBottoomButton();
  void CreateProgress();
  void SetStagePrgress(int32_t curStage, int32_t rankerStage);
  void InitRankItems(int32_t count);
  Routine CorTimer(int64_t endTime);
  void AddGaugeEntry(theme::Kit& ui, int32_t stage);

  const tables::Config* config = nullptr;
  std::shared_ptr<const tables::AIInfo> aiInfo;
  bool isEnoughTicketCount = false;
  bool m_isHunting = false;
  Color myRankItemColor;
  Action onClickBattle;

  Ref<ui::Image> m_targetPortrait;
  Ref<ui::Label> m_targetName;
  Ref<ui::Label> m_remainTime;
  Ref<ui::Label> m_noRecordText;
  Ref<ui::Label> m_bottomDesc;
  Ref<Node> wantedClearTop;
  Ref<Node> monsterClearTop;
  Ref<Node> battleGauge;
  Ref<ui::Slider> m_gaugeSlider;
  Ref<Node> m_gaugeBacks;
  Ref<Node> m_stageItems;
  Ref<Node> myRecord;
  Ref<ui::Label> m_myRecordText;
  Ref<ui::Button> m_battleButton;
  Ref<ui::Button> m_ticketButton;
  Ref<ui::Label> m_ticketText;
  Ref<ui::ScrollView> m_rankScroll;
  Ref<Node> m_rankParent;
  std::vector<WantedGaugeItem> wantedGaugeItems;
  std::vector<Ref<WantedRankItem>> wantedRankItems;
};

}  // namespace orvane::lobby
