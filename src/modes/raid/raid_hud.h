#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "client/app/loading.h"
#include "client/theme/kit.h"
#include "engine/animation/tween.h"
#include "engine/scene/color.h"

namespace orvane::inline engine {
class Animator;
class Camera;
class ParticleSystem;
class TweenPlayer;
}  // namespace orvane::inline engine
namespace orvane::match {
class FollowSlider;
class FollowTransform2D;
}  // namespace orvane::match

namespace orvane::modes {

class GuildBossRaidPlayerInfo3D;

/// The HUD of a raid battle: the boss's name and its bar of many lines, the running damage, the heroes' panels and the
/// damage numbers, and at the end the panel of what the raid has earned, from which the player goes back.
class GuildBossRaidUI final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/GuildBossRaid/GuildBossRaidUI";

  void Build(theme::Kit& ui);
  void StartGameAnim();
  GuildBossRaidPlayerInfo3D* CreatePlayerInfo3D();
  void InitBossInfo3D(Node* bossTm, Camera* mapCam);
  void SetBossName(std::string_view bossName);
  void InitMonsterHp(int32_t hp, int32_t worldHpMax);
  void SetBossHp(int32_t hp);
  void OnChangeBossHpBar();
  void InitTotalDamage();
  void SetTotalDamage(int32_t damage);
  void SetResultData(int32_t guildPoint, int32_t bonusGuildPoint, int32_t guildCoin, int32_t killGuildPoint,
                     int32_t totalDamage, int32_t battlePoint);
  void ShowResult();
  void ShowWin();
  void OnClickRewardButton() { ShowResult(); }
  void OnClickConfirmButton() { ExitToLobby(); }
  void ExitToLobby();

  Ref<Node> playerInfo3DParentTm;
  Ref<match::FollowTransform2D> bossInfo3DParentTm;
  int32_t bossHpSliderLineValue = 0;
  /// The bar's lines take these colours in turn, from the last line up.
  std::vector<Color> bossHpSliderColors;
  /// Behind the last line.
  Color bossHpSliderBackColorEnd;

 private:
  Routine CorStackRankingPoint();

  Ref<ui::Label> bossNameText;
  Ref<ui::Label> bossHpText;
  Ref<ui::Slider> bossHpSlider;
  Ref<match::FollowSlider> followBossHpSlider;
  Ref<ui::Image> bossHpSliderFillBack;
  Ref<Node> totalDamageBundle;
  Ref<ui::Label> totalDamageText;
  Ref<Node> battleResult;
  Ref<ui::Label> resultTotalDamageText;
  Ref<ui::Label> resultRankPointText;
  Ref<Node> bossKillGP;
  Ref<ui::Label> bossKillGPText;
  Ref<ui::Label> battleGPText;
  Ref<Node> bossGPRows;
  Ref<Node> bonusGP;
  Ref<ui::Label> bonusGPText;
  Ref<ui::Label> guildCoinText;
  Ref<ui::Label> totalGuildPointText;
  Ref<Node> rewardButton;
  Ref<Node> winBanner;
  /// Plays "Intro" as the battle starts and "Win" at a victory.
  Ref<Animator> uiAnimator;
  /// Replayed at every hit.
  std::vector<Ref<TweenPlayer>> totalDamageTween;
  /// The result's burst; the points count up once it has played.
  Ref<ParticleSystem> resultParticleSys;
  float stackRankingPointTime = 1;
  int32_t resultRankingPoint = 0;
  int32_t totalGuildPoint = 0;
  int32_t bossHpSliderSiblingIndex = 0;
  bool isBossFolowSliderNextLine = false;
  RoutineHandle m_countUp;
};

/// One hero of the raid's load screen: portrait in its raid skin, name, attack, health and skins owned.
class GuildBossRaidLoadUIItem final : public Component {
 public:
  void Build(theme::Kit& ui);

  Ref<ui::Image> heroImage;
  Ref<ui::Label> heroNameText;
  Ref<ui::Label> apText;
  Ref<ui::Label> hpText;
  Ref<ui::Label> skinCountText;
};

/// What covers the change into a raid: the heroes that go, a raid tip, and a mark once the battle is ready.
class GuildBossRaidLoadUI final : public RaidLoadScreen {
 public:
  void Build(theme::Kit& ui);
  void SetData() override { Initialize(); }
  void SetReady() override;

 private:
  void OnShow() override { Initialize(); }
  void Initialize();

  Ref<ui::Layout> heroRows;
  Ref<Node> readyOn;
  Ref<ui::Label> tipText;
  bool isInit = false;
};

}  // namespace orvane::modes
