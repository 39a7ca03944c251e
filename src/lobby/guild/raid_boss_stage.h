#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace orvane::inline engine {
class Camera;
}

namespace orvane::tables {
struct BossInfo;
}

namespace orvane::match {
class GameBlockMonster;
}

namespace orvane::lobby {

/// The stage behind the raid page: a round of cave floor where the guild's boss stands, or a stand-in while there is
/// none. It lies far below the lobby's own stage, on a layer of its own, and its camera draws into a picture that the
/// page shows, so the boss is a figure in the light of the cave as it is in the battle.
class RaidBossStage final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/GuildBossRaid/GuildBossRaidBundle";
  static constexpr const char* kRandomModelPath = "Prefabs/CharModels/RandomModel";
  static constexpr int kLayer = 21;

  /// What the camera sees, to be shown by the page.
  const Sprite& picture() const;

  /// Puts the boss in the stand-in's place over the next frames: created from its template as the battle does, then
  /// scaled and raised as its row says, and let appear.
  void CreateBoss(std::string prefabPath, const tables::BossInfo& bossInfo);
  void RemoveBoss();
  /// The stand-in, created once over the next frames and shown until a boss comes.
  void ShowRandomModel(bool isShown, float scale, float height);

  Ref<Camera> camera;
  Ref<Node> monsterSlotTm;
  Ref<match::GameBlockMonster> bossMonster;
  Ref<Node> randomModel;

 private:
  // A figure is made a frame after it is asked for and set in place a frame after that, so that neither lands in a
  // frame that is already busy.
  Routine CorCreateBoss3d(std::string prefabPath, int32_t mobScale, int32_t mobHeight);
  Routine CorCreateRandomModel(float scale, float height);
  void OnDisabled() override;

  RoutineHandle m_createBoss;
  RoutineHandle createRandomModelCor;
  bool m_isBossSet = false;
  bool m_isRandomModelSet = false;
};

/// Registers the stage and the stand-in.
void RegisterRaidBossStage();

}  // namespace orvane::lobby
