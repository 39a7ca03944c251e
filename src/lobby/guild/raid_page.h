#pragma once

#include <vector>

#include "client/net/response.h"
#include "client/theme/kit.h"
#include "engine/scene/template.h"
#include "protocol/records/boss_raid.h"

namespace orvane::inline client {
class UITimer;
}

namespace orvane::lobby {

class GuildBossRaidInfoDialog;
class GuildBossRaidMemberDialog;
class GuildBossRaidMemberItem;
class RaidBossStage;
class SelectGBRHeroDialog;

/// The boss raid's page of the guild window: the guild's boss with its health, or the wait for the next one; the
/// guild's three best raiders and the player's own score; and the ways to the rankings, the rewards and a raid.
class GuildBossRaid final : public Component {
 public:
  void Build(theme::Kit& ui);
  void OnShow();
  void OnHide();
  /// The window asks for the boss and the heroes' rests as it opens, for whichever the raid lacks.
  void RequestRaidDataOnOpen();

  void OnPressedInfoButton(int32_t index);
  void OnPressedRankDetailButton();
  void OnPressedBattleButton();

  // The replies, public so that a screen can be shown with what a server would send.
  void OnRequestBossInfo(const Response<protocol::SC_BOSSRAID_BOSSINFO>& response);
  void OnRequestGuildMemberRankingList(const Response<protocol::SC_BOSSRAID_GUILDMEMBER_RANKINGLIST>& response);

  Ref<Node> battleReadyBadge;
  /// The stage behind the page, made at the scene's root as the page first shows.
  TemplatePtr bossBundlePrefab;
  float randomModelScale = 1.8f;
  /// How far the stand-in floats over the floor.
  float randomModelHeight = 0.2f;

 private:
  void OnDestroyed() override;
  Routine CorInitBossData();
  void SetOnOffBossInfo(bool on);
  void ShowActivateBoss();
  /// The placeholder, with the countdown to the next boss while that lies ahead.
  void ShowNoBoss();
  void RemoveBoss();
  /// Takes the boss's figure off the stage and puts the stand-in there.
  void RemoveBossModel();
  void ShowForwardMemberRankingList();
  void SetForwardMemberRankingList();
  void UpdateGuildMemberRankingInfo();
  void ShowGBRHeroDialog();
  void OpenHeroDialog();
  void RequestWorldRanking();
  void StartRaid();
  void OnBossRegenTimeOver();

  void OnRequestBossRaidGlobalRankingList(const Response<protocol::SC_BOSSRAID_GLOBAL_RANKINGLIST>& response);
  void OnRequestHeroTimeLimit(const Response<protocol::SC_BOSSRAID_HEROTIMELIMIT>& response);
  void OnRequestBossRaidStart(const Response<protocol::SC_BOSSRAID_START>& response);

  Ref<Node> bossOn;
  Ref<Node> bossOff;
  Ref<ui::Label> bossNameText;
  Ref<ui::Label> bossHpText;
  Ref<ui::Label> bossHpMaxText;
  Ref<ui::Slider> bossHpSlider;
  std::vector<Ref<GuildBossRaidMemberItem>> topThreeMemberItems;
  Ref<ui::Label> myRankText;
  Ref<ui::Label> myRankingScore;
  Ref<ui::Image> stageImage;
  Ref<RaidBossStage> bossBundle;
  uint32_t bossModelId = 0;
  Ref<Node> remainBossTimeGO;
  Ref<UITimer> bossRegenTimer;
  Ref<ui::Button> battleStartButton;
  Ref<Node> battleStartButtonDimd;
  RoutineHandle initCoroutine;
  Ref<SelectGBRHeroDialog> selectGBRHeroDialog;
  Ref<GuildBossRaidMemberDialog> guildBossRaidMemberDialog;
  Ref<GuildBossRaidInfoDialog> guildBossRaidInfoDialog;
};

}  // namespace orvane::lobby
