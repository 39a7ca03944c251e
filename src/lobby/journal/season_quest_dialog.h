#pragma once

#include <vector>

#include "client/account/events/quests.h"
#include "client/dialogs/dialog_base.h"
#include "client/net/response.h"
#include "client/theme/kit.h"

namespace orvane::protocol {
struct SC_QUEST_CLEAR;
struct SC_QUEST_COMPLETE;
}  // namespace orvane::protocol
namespace orvane::match {
class PlayerActionCardUiMinor;
}

namespace orvane::lobby {

class SeasonQuestDialog;

/// A milestone of the season: the goal it stands at, its reward, and a claim once it is reached.
class SeasonQuestGroupPartItem final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/SeasonQuest/SeasonQuestGroupPartItem";

  void Build(theme::Kit& ui);
  void SetItem(SeasonQuestDialog& dialog, const UserSeasonQuestPtr& quest, bool isLast);
  void UpdateCompleteState(bool isQuestClear);
  uint32_t questId() const { return m_quest ? m_quest->QuestID : 0; }

 private:
  void OnClickRewardInfo();
  void OnClickGetReward();
  void OnSelectSelectionBox(uint32_t chosenId);
  void SendQuestClear();
  void OnSeasonQuestGroupPartClear(const Response<protocol::SC_QUEST_CLEAR>& response);

  Ref<SeasonQuestDialog> m_dialog;
  UserSeasonQuestPtr m_quest;
  const tables::QuestList* m_row = nullptr;
  uint32_t _selectionBoxSelectID = 0;
  bool m_isLast = false;

  Ref<Node> m_alpha;
  Ref<ui::Label> m_goal;
  Ref<Node> m_iconRoot;
  Ref<ui::Image> m_iconImage;
  Ref<ui::Image> m_collectionImage;
  Ref<ui::Image> m_defaultImage;
  Ref<ui::Label> m_count;
  Ref<Node> m_lastGoalFx;
  Ref<Node> m_shine;
  Ref<ui::Button> m_claim;
  Ref<Node> _rewardEnableFx;
  Ref<Node> m_claimFx;
  Ref<Node> m_completeFx;
  Ref<Node> m_complete;
};

/// One ordinary quest of the season: its goal, its reward, a skip for gems, and its claim.
class SeasonQuestItem final : public Component, public ui::ListCell {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/SeasonQuest/SeasonQuestItem";

  void Build(theme::Kit& ui);
  void SetItem(int index) override;

 private:
  void UpdateRewardItem();
  void UpdateCompleteState();
  void OnClickTitleIcon();
  void OnClickReward();
  void OnClickSkip();
  void OnClickGetReward();
  void OnSelectSelectionBox(uint32_t chosenId);
  void SendQuestClear();
  void OnQuestSkip(const Response<protocol::SC_QUEST_COMPLETE>& response);
  void OnSeasonQuestClear(const Response<protocol::SC_QUEST_CLEAR>& response);

  Ref<SeasonQuestDialog> m_dialog;
  UserSeasonQuestPtr m_quest;
  const tables::QuestList* m_row = nullptr;
  uint32_t _selectionBoxSelectID = 0;
  bool _isBoxReward = false;

  Ref<Node> m_body;
  Ref<Node> m_disabledCover;
  Ref<ui::Image> m_icon;
  Ref<ui::Label> m_title;
  Ref<ui::Label> m_description;
  Ref<Node> m_titleGroup;
  Ref<ui::Image> m_titleImage;
  Ref<Node> m_pieceGroup;
  Ref<ui::Image> m_pieceImage;
  Ref<ui::Label> m_pieceCount;
  Ref<Node> m_goldGroup;
  Ref<ui::Image> m_goldImage;
  Ref<ui::Label> m_goldCount;
  Ref<Node> m_cardGroup;
  Ref<ui::Slider> m_progress;
  Ref<Node> m_glow;
  Ref<ui::Label> m_progressText;
  Ref<ui::Button> m_skip;
  Ref<ui::Label> m_skipPrice;
  Ref<ui::Button> m_claim;
};

/// The season's quests: the all-clear card, the strip of milestones and the list of quests.
class SeasonQuestDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/SeasonQuest/SeasonQuestDialog";

  static SeasonQuestDialog* DoModal();
  void Build(theme::Kit& ui);
  bool BackKeyAction() override;

  UserSeasonQuestPtr NormalQuestAt(int index) const;
  /// After a claim or a skip: the counters, the all-clear area, the milestones and the quests from the account.
  void RedrawAfterClaim(bool isQuestClear);
  void UpdateMoney();
  /// Steps out to the chest scene, to come back to this dialog.
  void EnterChestScene(uint32_t boxId, Callback<void(uint32_t)> selectCallback);

 private:
  void OnEnabled() override;
  void OnShow() override;
  void OnHide() override;
  void SetData();
  void UpdateAllClearReward();
  void PrepareGroupPartItems();
  void UpdateCompleteState(bool isQuestClear);
  void UpdateQuestItems();
  void OnClickCard();
  void OnClickCardReward();
  void OnCardReward(const Response<protocol::SC_QUEST_CLEAR>& response);
  Routine CorSeasonTime();

  UserSeasonQuestPtr _userAllClearQuest;
  const tables::QuestList* _allClearQuest = nullptr;
  std::vector<UserSeasonQuestPtr> _groupPartQuests;
  std::vector<UserSeasonQuestPtr> _normalQuests;
  std::vector<Ref<SeasonQuestGroupPartItem>> _seasonQuestGroupPartItems;

  Ref<ui::Label> m_title;
  Ref<ui::Label> m_seasonTime;
  Ref<theme::Amount> m_gold;
  Ref<theme::Amount> m_gems;
  Ref<ui::Layout> m_groupPartParent;
  Ref<SeasonQuestGroupPartItem> _groupPartItemFirst;
  Ref<Node> m_empty;
  Ref<match::PlayerActionCardUiMinor> m_card;
  Ref<ui::Image> m_cardCostImage;
  Ref<ui::Label> m_cardCost;
  Ref<ui::Label> m_cardName;
  Ref<Node> m_received;
  Ref<Node> m_totalProgressRoot;
  Ref<ui::Slider> m_totalProgress;
  Ref<Node> m_totalGlow;
  Ref<ui::Label> m_totalText;
  Ref<Node> m_totalRewardRoot;
  Ref<Node> m_rewardEnabled;
  Ref<Node> m_rewardDisabled;
  Ref<ui::RecyclingList> m_list;
};

/// The season's quests on the battle page: how far the all-clear quest has come, and a mark when one may be claimed.
class SeasonQuestLobby final : public Component {
 public:
  void Build(theme::Kit& ui);
  void UpdateSeasonQuest();

 private:
  void OnClickSeasonQuest();

  Ref<ui::Label> m_title;
  Ref<Node> m_progressRoot;
  Ref<ui::Slider> m_progress;
  Ref<ui::Label> m_progressText;
  Ref<Node> m_complete;
  Ref<Node> m_notice;
};

/// A short word that a new season's quests have come. It goes by itself once its animation has played.
class NewSeasonQuestDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/NewSeasonQuestDialog";
  static constexpr float kShowSeconds = 2;

  static NewSeasonQuestDialog* DoModal(Action onEnd);
  void Build(theme::Kit& ui);

 private:
  void OnShow() override;
  void OnDisabled() override { m_onEnd.Take()(); }
  Routine CorClose();

  Action m_onEnd;
};

}  // namespace orvane::lobby
