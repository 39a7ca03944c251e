#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "client/app/game_scene.h"
#include "client/net/response.h"
#include "engine/scene/template.h"
#include "match/board/damage_font.h"
#include "modes/uraz/event_mode_loader.h"
#include "protocol/records/boss_raid.h"

namespace orvane::tables {
struct BossInfo;
}

namespace orvane::modes {

class GuildBossRaidPlayer;
class GuildBossRaidUI;

/// The stage of a raid: where the boss and the heroes stand, and its cameras.
class GuildBossRaidLoader final : public EventModeLoader {
 public:
  static constexpr const char* kPath = "Prefabs/Map/GuildBossRaidLoader";

  Ref<Node> monsterSlotTm;
  Ref<match::GameBlockMonster> BossMonster;

  match::GameBlockMonster* CreateBoss(std::string_view prefabPath, const tables::BossInfo& bossInfo);
};

/// The guild boss raid's battle: the stage, the boss and a fighter for each chosen hero, who fight by themselves on
/// this client alone, with the App's own random numbers. The outcome goes to the server once, as the first of victory
/// and defeat to be decided.
class GuildBossRaidGame final : public GameScene {
 public:
  static constexpr const char* kPath = "Prefabs/GameScenes/Scenes/GuildBossRaid";

  std::optional<bool> CheckEscapeScene() override { return true; }

  void BossLookRandomPlayer();
  void OnHitByMonster();
  /// A blow of a fighter's motion, with its critical hit or its attack power. A hero that falls while a motion is
  /// under way still lands that motion's blows.
  void OnFighterHit(const GuildBossRaidPlayer& fighter, bool isCritical);
  void StopPlayersAttack();
  void HandleVictory();
  void HandleDefeat();
  void RequestGameResult(bool isVictoryDefeat);
  void ExecuteGameResult();
  void SendFinish();
  void OnRequestBossRaidFinish(const Response<protocol::SC_BOSSRAID_FINISH>& response);
  /// The server has answered the finish, and paid it.
  bool IsFinishAccepted() const {
    return m_finish && m_finish->ok() && m_finish->reply.errorCode == protocol::BossRaidErrorCode::Success;
  }

  TemplatePtr mapLoaderPrefab;
  TemplatePtr sceneUIPrefab;
  float playerSpawnInterval = 0.2f;
  Ref<GuildBossRaidLoader> mapLoader;
  Ref<match::GameBlockMonster> bossMonster;
  std::vector<Ref<GuildBossRaidPlayer>> gbrPlayers;
  Ref<GuildBossRaidUI> gameUI;
  int32_t bossHp = 0;
  int32_t totalDamage = 0;
  /// The damage that the finish reported: the total at the kill, before the blows still under way; at a defeat, the
  /// total once the fallen heroes' blows under way have landed.
  int32_t reportedDamage = 0;
  bool IsDeathAllPlayers = false;
  bool isVictoryDefeat = false;
  bool isApplyResult = false;
  /// The first of victory and defeat has been decided; the other then does nothing.
  bool isResultDecided = false;
  /// Every hero has fallen; the defeat waits, if need be, for the blows of their motions still under way.
  bool isDefeatHeld = false;
  const tables::BossInfo* bossInfo = nullptr;

 private:
  void OnSceneEnabled(const Entry& entry) override;
  void OnSceneDisabled(SceneType nextSceneType) override;

  Routine InitializeGame();
  void InitMonster();
  Routine CorCreatePlayers();
  void InitUI();
  Routine StartPlayerSpawn(float interval);
  Routine CorGameStart();
  void StartBattle();
  void OnHeroHit(bool isCritical, int32_t damageOfHero);
  bool IsAnyBlowUnderWay() const;
  Routine CorHoldDefeat();
  void ReportDefeat(float resultHold);
  Routine CorShowResult();
  void ApplyFinish();

  Ref<Node> uiRootTm;
  match::DamageFontPool playerDamageFontPool;
  match::DamageFontPool bossDamageFontPool;
  std::vector<int32_t> hitPlayerIndexs;
  bool isBossKilled = false;
  std::optional<Response<protocol::SC_BOSSRAID_FINISH>> m_finish;
};

/// Registers the raid's scene and the templates of its stage, HUD, fighters' panels and load screen.
void RegisterRaid();

}  // namespace orvane::modes
