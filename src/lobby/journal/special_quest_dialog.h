#pragma once

#include <vector>

#include "client/account/events/quests.h"
#include "client/dialogs/dialog_base.h"
#include "client/net/response.h"
#include "client/theme/kit.h"

namespace orvane::protocol {
struct SC_QUEST_CLEAR;
}

namespace orvane::lobby {

class SpecialQuestDialog;

/// The first row of the special quests, which only introduces them.
class SpecialQuestTitle final : public Component, public ui::ListCell {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/SpecialQuestTitle";

  void Build(theme::Kit& ui);
  void SetItem(int /*index*/) override {}
};

/// The banner of a group of special quests, whose words change once the group's own quest is claimed.
class SpecialQuestCategory final : public Component, public ui::ListCell {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/SpecialQuestCategory";

  void Build(theme::Kit& ui);
  void SetQuestList(const tables::QuestList* questList) { m_questList = questList; }
  void SetItem(int index) override;

 private:
  Ref<ui::Image> QuestImage;
  Ref<ui::Label> TitleText;
  Ref<ui::Label> ContentText;
  Ref<Node> BoxActive;
  Ref<Node> RewardActive;
  const tables::QuestList* m_questList = nullptr;
};

/// One special quest: its progress, its rewards, and the claim once it is done.
class SpecialQuestItem final : public Component, public ui::ListCell {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/SpecialQuestItem";
  static constexpr const char* EFFECT_SOUND_KEY = "lobby_jurnal_clear";

  void Build(theme::Kit& ui);
  void SetQuestList(const tables::QuestList* questList, SpecialQuestDialog* dialog);
  void SetItem(int index) override;
  void OnClickQuestClear();

 private:
  void OnQuestClear(const Response<protocol::SC_QUEST_CLEAR>& response);

  Ref<ui::Image> QuestImage;
  Ref<ui::Label> TitleText;
  Ref<ui::Label> ContentText;
  Ref<ui::Slider> GoalSlider;
  Ref<ui::Label> GoalText;
  Ref<Node> ExpIconActive;
  Ref<ui::Label> ExpText;
  Ref<Node> CardRewardIconActive;
  Ref<Node> TitleIconActive;
  Ref<ui::Image> TitleIconImage;
  Ref<Node> PieceIconActive;
  Ref<ui::Image> PieceImage;
  Ref<ui::Label> PieceText;
  Ref<Node> ResourcesIconActive;
  Ref<ui::Image> ResourcesImage;
  Ref<ui::Label> ResourcesText;
  Ref<ui::Button> RewardButtonActive;
  const tables::QuestList* m_questList = nullptr;
  Ref<SpecialQuestDialog> m_specialQuestDialog;
};

/// The special quests in one list: a title row, then each group's banner followed by its quests.
class SpecialQuestDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/SpecialQuestDialog";

  static SpecialQuestDialog* DoModal();
  void Build(theme::Kit& ui);
  bool BackKeyAction() override;

  /// Rebuilds the list from the account and redraws the rows where they are.
  void UpdateScrollItems();
  /// The entries below the title row, banners among them.
  const std::vector<UserSpecialQuestPtr>& entries() const { return m_userSpecialQuest; }

 private:
  void OnCreated() override;
  void OnShow() override;
  void OnDisabled() override;
  void UpdateQuestList();
  Node* CreateSpecialQuestItem(int index);

  std::vector<UserSpecialQuestPtr> m_categorySpecialQuest;
  int m_totalCategoryCount = 0;
  std::vector<UserSpecialQuestPtr> m_userSpecialQuest;
  Ref<ui::RecyclingList> m_list;
};

/// The order of the special quests' list: the account's quests by the account's order, with each group's banner
/// before the first entry of its id, else before the first entry of a greater id, else last.
std::vector<UserSpecialQuestPtr> MergeSpecialQuestBanners(std::vector<UserSpecialQuestPtr> quests,
                                                          const std::vector<UserSpecialQuestPtr>& banners);

}  // namespace orvane::lobby
