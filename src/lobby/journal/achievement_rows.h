#pragma once

#include "client/account/events/quests.h"
#include "client/net/response.h"
#include "client/theme/kit.h"
#include "lobby/journal/achievement_ui.h"

namespace orvane::protocol {
struct SC_QUEST_CLEAR;
}

namespace orvane::lobby {

/// A heading of the journal's list: the guide of a tab, an event's title, or the daily or weekly quests with the time
/// until they start again. On the mail tab it holds the sort button.
class AchievementCategory final : public Component, public ui::ListCell {
 public:
  void Build(theme::Kit& ui);
  void SetItem(int index) override;

 private:
  void OnDisabled() override { StopRoutines(); }
  Routine CorResetTime(int64_t resetTime, std::string label);

  Ref<ui::Label> ContentText;
  Ref<ui::Label> EventCategoryText;
  Ref<Node> EventActive;
  Ref<Node> ButtonActive;
};

/// What the journal's rows share: the claim of a quest, and the word to the page of what to redraw.
class AchievementBase : public Component, public ui::ListCell {
 public:
  static constexpr const char* kEffectSound = "lobby_jurnal_clear";

  /// Has the page redraw a tab.
  static void DataWait(AchievementUi::TabType tab);
  /// Recomputes the lobby's red dots, when there is a lobby.
  static void NoticeCheck();

 protected:
  void BuildQuestRow(theme::Kit& ui, bool isParent);
  /// Draws the quest's texts and reward from its row.
  void QuestInit();
  void DrawProgress(const QuestParent& quest);
  /// The claim button: a selection box is chosen from first, in the chest scene.
  void RequestQuestClear();
  virtual void LoopScrollReset() {}
  AchievementUi* Page() const;
  /// A tap on the reward's picture tells what the reward is: a title, a card, or a piece or other item.
  void OnClickReward();
  void OnClickCard();
  void OnClickTitleIcon();
  void OnClickPiece();

  AchievementUi::TabType m_tabType = AchievementUi::TabType::Day;
  uint32_t QuestID = 0;
  const tables::QuestList* questInfo = nullptr;
  uint32_t _selectionBoxSelectID = 0;
  bool _isBoxReward = false;
  /// Which of the reward's looks the row shows; gold, gems and chests say all there is by their picture.
  enum class RewardGroup { None, Gold, Card, Title, Piece };
  RewardGroup m_rewardGroup = RewardGroup::None;

  Ref<ui::Label> QuestTitle;
  Ref<ui::Label> QuestContent;
  Ref<ui::Image> MainImage;
  Ref<Node> RewardActive;
  Ref<ui::Image> RewardIconImage;
  Ref<ui::Label> RewardValue;
  Ref<Node> RewardExpActive;
  Ref<ui::Label> ExpValue;
  Ref<ui::Slider> RewardSlider;
  Ref<Node> SliderEffectActive;
  Ref<ui::Label> GoalText;
  Ref<ui::Button> CompleteButton;

 private:
  void OnSelectSelectionBox(uint32_t chosenId);
  void SendQuestClear();
  void OnQuestClear(const Response<protocol::SC_QUEST_CLEAR>& response);
  void ApplyClear(const protocol::SC_QUEST_CLEAR& reply);
};

/// A quest of the day tab, or an achievement under its expanded parent.
class AchievementData final : public AchievementBase {
 public:
  void Build(theme::Kit& ui, AchievementUi::TabType tab);
  void SetItem(int index) override;

 private:
  void OnDisabled() override { StopRoutines(); }
  Routine CorEventQuestTime(uint32_t questId);

  Ref<Node> TimeIconActive;
  Ref<ui::Label> TimeText;
};

/// The parent of a group of achievements: tapped it expands or collapses the group, or claims once it is complete.
class AchievementParentData final : public AchievementBase {
 public:
  void Build(theme::Kit& ui);
  void SetItem(int index) override;

 private:
  void OnClick();
  void LoopScrollReset() override;

  UserGeneralQuestPtr _userGeneralQuest;
  Ref<Node> NoticeIconActive;
  Ref<Node> ParentChoieActive;
  Ref<Node> SeasonLine;
};

}  // namespace orvane::lobby
