#pragma once

#include <string_view>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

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

  /// Creates the boss from its template as the battle does, scaled and raised as its row says, and lets it appear.
  match::GameBlockMonster* CreateBoss(std::string_view prefabPath, const tables::BossInfo& bossInfo);
  void RemoveBoss();
  /// The stand-in, created once and shown until a boss comes.
  void ShowRandomModel(bool isShown, float scale, float height);

  Ref<Camera> camera;
  Ref<Node> monsterSlotTm;
  Ref<match::GameBlockMonster> bossMonster;
  Ref<Node> randomModel;
};

/// Registers the stage and the stand-in.
void RegisterRaidBossStage();

}  // namespace orvane::lobby
