#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "client/account/collection/collection_records.h"
#include "client/dialogs/dialog_base.h"
#include "client/net/response.h"
#include "client/theme/kit.h"
#include "lobby/collection/fort_popup.h"
#include "protocol/records/items.h"

namespace orvane::protocol {
struct SC_BASE_CRAFT_END;
struct SC_BASE_CRAFT_START;
}  // namespace orvane::protocol

namespace orvane::lobby {

/// How many rewards a fort's workshop stacks before it stops: the base stack and what its storeroom option adds.
int32_t CraftMaxStack(uint32_t baseId);
/// Seconds per stacked reward.
int32_t CraftRewardTick();
/// The rewards stacked so far, which is at most the maximum.
int32_t StackedRewards(const UserCraftData& craft, int32_t maxStack);
/// Reschedules the notice that the fort's stack is full, for a craft that started its period at `updateTime`.
void ScheduleCraftNotice(uint32_t baseId, int64_t updateTime);

/// Tab 2 of the fort popup: three hero slots, the grade their heroes add up to, and the one button that starts the
/// craft and, once a reward has stacked, collects it. Removing a hero from a running craft stops it.
class CollectionBasePopupCraft final : public Component {
 public:
  void Build(theme::Kit& ui);
  void BaseCraftInit();
  void OnClickReward();
  void OnClickHeroSlotButton(int32_t idx);
  void OnClickAutoSelect();
  /// Recolours the reward cards in the fort's craft colours, which the popup has just chosen.
  void BaseCraftRewardCardListDataSet();

  CraftRewardState rewardState() const { return m_craftRewardState; }
  const std::vector<uint32_t>& heroSlots() const { return m_heroSlotId; }

 private:
  struct CraftRewardCardUI {
    Ref<Node> CraftRewardItemActive;
    Ref<ui::Image> CraftRewardImage;
    Ref<ui::Label> CraftRewardName;
  };
  struct BaseCraftHeroSlot {
    Ref<ui::Image> HeroImage;
    Ref<ui::Label> HeroLevelText;
    Ref<Node> CancelButtonActive;
    Ref<Node> HeroAddButtonActive;
  };

  void OnEnabled() override;
  void OnDisabled() override;
  void BaseCraftSetData(bool start);
  void BaseCraftButtonInit();
  void HeroSlotColor();
  void HeroSlotInitData();
  void BaseCraftHeroSlotIn();
  void HeroSlotListGradeSum(int32_t gradeSum);
  void OnHeroSlotDataIn(uint32_t charID);
  void SendStart(std::vector<uint32_t> heroes);
  void OnBaseCraftStart(const Response<protocol::SC_BASE_CRAFT_START>& response, std::vector<uint32_t> heroes);
  void OnBaseCraftEnd(const Response<protocol::SC_BASE_CRAFT_END>& response);
  Routine CraftTimeLoop();
  CollectionBasePopup& BasePopup() const;

  uint32_t m_baseId = 0;
  UserCraftDataPtr m_userCraftItem;
  BaseCraftEquipCharListPtr m_baseCraftEquipCharList;
  bool m_lockActive = false;
  int32_t m_craftMaxStack = 0;
  std::vector<uint32_t> m_heroSlotId = std::vector<uint32_t>(3);
  CraftState m_craftState = CraftState::Stop;
  CraftRewardState m_craftRewardState = CraftRewardState::None;
  int32_t m_clickSlotIndex = 0;

  Ref<ui::Label> CraftNameText;
  Ref<ui::Label> CraftRankText;
  Ref<ui::Label> BaseCraftToolTipText;
  std::array<CraftRewardCardUI, 3> BaseCraftRewardCardList;
  Ref<Node> BaseCraftTimeActive;
  Ref<ui::Button> BaseCraftButton;
  Ref<ui::Label> BaseCraftButtonText;
  Ref<ui::Label> BaseCraftTimeText;
  Ref<ui::Label> BaseCraftStackText;
  Ref<Node> BaseCraftAutoSelectButton;
  Ref<Node> BaseCraftHeroActive;
  Ref<ui::Label> LockActive;
  std::array<BaseCraftHeroSlot, 3> BaseCraftHeroSlots;
};

/// What a workshop's collection brought, a cell for each reward.
class CollectionBaseCraftRewardDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/CraftRewardDialog";

  static CollectionBaseCraftRewardDialog* DoModal(const protocol::SC_BASE_CRAFT_END& reply);
  void Build(theme::Kit& ui);
  void SetData(const protocol::SC_BASE_CRAFT_END& reply);

 private:
  Ref<Node> listParent;
};

/// One reward of a craft: its picture and amount. The event modes' reward dialog also counts a bonus up on it.
class CollectionBaseCraftRewardItem final : public Component {
 public:
  static constexpr const char* kPath = "prefabs/UI/Lobby/CollectionBaseCraftRewardItem";

  void Build(theme::Kit& ui);
  void SetData(const protocol::REWARD_ITEM& item);
  void SetAddData(const protocol::REWARD_ITEM& item);
  void SetActiveGlow(bool isActive) { glow->SetActive(isActive); }

 private:
  Routine CountUp(int32_t added);

  int32_t m_stackCount = 0;
  Ref<theme::RewardCell> cell;
  Ref<ui::Label> rewardCount;
  Ref<ui::Label> EventModeRewardText;
  Ref<Node> glow;
};

/// Every hero, to choose one for an empty slot of a workshop: owned heroes that work nowhere can be chosen; heroes
/// already at work, here or in another fort, and heroes not owned are marked.
class BaseCraftHeroListDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/BaseCraftHeroListDialog";

  static BaseCraftHeroListDialog* DoModal(const std::vector<uint32_t>& slots);
  void Build(theme::Kit& ui);
  void SetData(const std::vector<uint32_t>& slots);

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  bool m_clickHero = false;
  Ref<Node> CharListParent;
};

/// One hero of that list.
class BaseCraftHeroListItem final : public Component {
 public:
  static constexpr const char* kPath = "prefabs/UI/Lobby/BaseCraftHeroListItem";
  enum class stateType { InChar, OutChar, NoneChar };

  void Build(theme::Kit& ui);
  void InitData(uint32_t id, const std::vector<uint32_t>& slots);
  stateType type() const { return m_type; }

 private:
  void OnDisabled() override { StopRoutines(); }
  void OnClick();

  uint32_t charID = 0;
  stateType m_type = stateType::NoneChar;
  Ref<theme::Portrait> heroImage;
  Ref<ui::Label> levelText;
  Ref<Node> selectGlow;
  Ref<Node> blackImg;
};

}  // namespace orvane::lobby
