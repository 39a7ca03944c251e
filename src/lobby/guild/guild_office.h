#pragma once

#include <vector>

#include "client/net/response.h"
#include "client/theme/kit.h"
#include "lobby/guild/guild_common.h"
#include "lobby/guild/guild_events.h"

namespace orvane::match {
class ArtRotator;
}

namespace orvane::protocol {
struct SC_GUILD_RESET_MISSION;
}

namespace orvane::lobby {

class GuildMainDialog;

/// How the office shows a mission: recruiting, running, done, collected or given up.
enum class OfficeStateType { Wait, Start, Complete, Clear, GiveUp };

/// The view of a mission from its status and end.
OfficeStateType OfficeStateOf(const GuildMissionData& mission);
/// The mission's slots that exist, in order.
int32_t SlotCountOf(uint32_t missionId);

/// One mission of the office.
class GuildOfficeItem final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/GuildOfficeItem";
  static constexpr size_t kTitleLength = 15;

  void Build(theme::Kit& ui);
  void InitData(GuildMissionDataPtr mission, bool isClear);
  void OnClickGuildMission();

 private:
  void OfficeStateTypeActive(int64_t endTick);
  Routine Countdown(int64_t endTick);

  Ref<ui::Image> OfficeImage;
  std::vector<Ref<ui::Image>> OfficeTimeIconImageList;
  Ref<ui::Label> GroupMemberCount;
  Ref<ui::Label> ProgressTimeText;
  Ref<ui::Label> RecruitingText;
  Ref<ui::Label> CompleteText;
  Ref<Node> RecruitingActive;
  Ref<Node> ProgressActive;
  Ref<Node> CompleteActive;
  Ref<Node> ClearCheckActive;
  Ref<Node> ProgressEffectActive;
  Ref<Node> CompleteEffectActive;
  Ref<Node> CompleteMoveEffectActive;
  Ref<Node> ClearEffectActive;
  Ref<Node> _timeBuff;
  Ref<Node> _specialRewardFx;
  Ref<ui::Image> MissionGradeImage;
  Ref<Node> CardGradeShineEffect;
  OfficeStateType m_officeStateType = OfficeStateType::Wait;
  bool m_inMySlot = false;
  GuildMissionDataPtr m_guildMissionData;
  RoutineHandle m_timeCoroutine;
};

/// One running buff of the office's panel.
class GuildOfficeBuffItem final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/GuildOfficeBuffItem";

  void Build(theme::Kit& ui);
  void SetData(const GuildBuffItem* buff);

 private:
  Routine Countdown();

  Ref<ui::Label> _none;
  Ref<ui::Label> _title;
  Ref<Node> _timeRoot;
  Ref<ui::Label> _time;
  std::optional<GuildBuffItem> _guildBuffItem;
  RoutineHandle m_countdown;
};

/// The guild's missions, its office level and points, the buffs that help, and for the leaders the renewal.
class GuildOffice final : public Component {
 public:
  /// Without a window, as on a screen of its own, it has no menu badge or trigger to set.
  void Build(theme::Kit& ui, GuildMainDialog* dialog);
  void GuildOffcieInit(GuildMemberType memberType);

  void OnClickGuildMissionRefresh();
  void OnClickGuildBuffList();
  void OnClickGuildBuffListClose();

 private:
  void GuildOfficeRefresh();
  void UpdateGuildBuffList();
  void OnEnabled() override;
  void OnDisabled() override;
  void OnRenewed(const Response<protocol::SC_GUILD_RESET_MISSION>& response);

  Ref<ui::Label> GuildOffcieTitleText;
  Ref<ui::Label> GuildPointText;
  Ref<ui::Layout> OfficeItemParent;
  Ref<ui::ScrollView> OfficeItemScroll;
  Ref<ui::Slider> OffcieClearSlider;
  Ref<Node> OfficeClearTextActive;
  Ref<Node> OfficeDescInfoTextActive;
  Ref<Node> RefreshActive;
  Ref<ui::Button> RefreshButton;
  Ref<Node> AutoRefreshEffectButton;
  /// Turns while any of the guild's buffs runs.
  Ref<match::ArtRotator> _buffProgress;
  Ref<Node> _buffListRoot;
  Ref<ui::Layout> _buffRows;
  std::vector<Ref<GuildOfficeBuffItem>> _guildOfficeBuffItems;
  Ref<GuildMainDialog> m_guildMainDialog;

  bool m_guildMissionAllClear = false;
  bool m_guildMissionRefreshAuto = false;
  int32_t m_missionRefreshCount = 0;
  int32_t m_missionLevel = 0;
  GuildMemberType m_memberType = GuildMemberType::NONE;
  uint32_t _firstMissionId = 0;
  int64_t _completeMissionId = 0;
};

}  // namespace orvane::lobby
