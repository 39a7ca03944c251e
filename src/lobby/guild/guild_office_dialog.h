#pragma once

#include <string>

#include "client/dialogs/dialog_base.h"
#include "client/net/response.h"
#include "client/theme/kit.h"
#include "lobby/guild/guild_office.h"

namespace orvane::protocol {
struct SC_GUILD_JOIN_MISSION;
struct SC_GUILD_CLEAR_MISSION;
struct SC_GUILD_GIVEUP_MISSION;
}  // namespace orvane::protocol

namespace orvane::tables {
struct GuildMissionGroup;
struct GuildMissionSlot;
struct ShopGachaTable;
}  // namespace orvane::tables

namespace orvane::lobby {

/// What a slot asks of the hero who takes it, and whether the player has it.
struct SlotCondition {
  bool isMet = false;
  std::string text;
  std::string freeName;  ///< Of the hero, its skin or the fort on a free slot.
  Sprite picture;
};
SlotCondition ConditionOf(const tables::GuildMissionSlot& slot);

/// The text of a mission's running time in minutes.
std::string MissionTimeText(int32_t minuteTime);

/// One slot of a mission: who holds it, or what it takes.
class GuildOfficeMemberItem final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/GuildOfficeMemberItem";

  void Build(theme::Kit& ui);
  void SetItem(uint8_t slotIdx, int32_t slotId, bool missionIn, GuildMissionDataPtr mission, bool slotIn);
  void OnClickSlotIn();

 private:
  void Join(bool paidJoin);
  void OnJoined(const Response<protocol::SC_GUILD_JOIN_MISSION>& response);

  Ref<ui::Image> CharImage;
  Ref<ui::Label> PieceCount;
  Ref<ui::Label> MemberNameText;
  Ref<ui::Label> ConditionText;
  Ref<ui::Label> CostText;
  Ref<Node> SelectEffectActive;
  Ref<Node> SlotInEffectActive;
  Ref<Node> TakenActive;
  GuildMissionDataPtr _guildMissionData;
  const tables::GuildMissionSlot* m_guildMissionSlot = nullptr;
  SlotCondition m_condition;
  bool m_useData = false;
  bool m_inSlot = false;
  bool m_inMyMissionInMax = false;
  bool m_missionIn = false;
  uint8_t m_slotIdx = 0;
};

/// One mission: its rewards, its slots and what can be done with it now.
class GuildOfficeDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/GuildOfficeDialog";

  static GuildOfficeDialog* DoModal(GuildMissionDataPtr mission);
  void Build(theme::Kit& ui);

  void OnClickMissionReward();
  void OnClickGiveUp();
  void OnClickGuildChatDialog();

 private:
  void InitData(GuildMissionDataPtr mission);
  void SetData();
  void OfficeDataSet(bool slotIn, int32_t slotIdx);
  void UpdateReward(uint32_t rewardId, Ref<ui::Layout> parent, bool isSpecial);
  void AddRewardItem(const tables::ShopGachaTable& row, Ref<ui::Layout> parent, bool isSpecial);
  Routine Countdown();
  void OnEnabled() override;
  void OnDisabled() override;
  void OnCleared(const Response<protocol::SC_GUILD_CLEAR_MISSION>& response);
  void OnGaveUp(const Response<protocol::SC_GUILD_GIVEUP_MISSION>& response);

  Ref<ui::Label> MemberCountText;
  Ref<ui::Label> TimeText;
  Ref<ui::Label> GuildMissionPoint;
  Ref<ui::Label> GuildOfficeTitle;
  Ref<ui::Label> GuildOfficeDesc;
  Ref<ui::Label> GuildOfficeExplain;
  Ref<Node> MemberFullActive;
  Ref<Node> TimeIconActive;
  Ref<Node> RewardGetButtonActive;
  Ref<ui::Layout> RewardListParent;
  Ref<Node> _specialRewardRoot;
  Ref<ui::Layout> _specialRewardParent;
  Ref<ui::Layout> SlotParent;
  Ref<Node> GuildCahtBadgeActive;
  Ref<Node> _giveUp;
  OfficeStateType m_officeStateType = OfficeStateType::Wait;
  uint32_t m_missionId = 0;
  uint32_t m_clearMissionId = 0;
  bool m_missionIn = false;
  bool m_submaster = false;
  bool m_master = false;
  GuildMissionDataPtr m_guildMissionData;
  const tables::GuildMissionGroup* m_guildMissionTable = nullptr;
  RoutineHandle m_timeCoroutine;
};

}  // namespace orvane::lobby
