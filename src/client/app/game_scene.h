#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/app/scene_type.h"
#include "engine/scene/component.h"

namespace orvane::inline client {

/// The base of what one screen hands to the scene that it opens; see scene_parameters.h.
struct OrvaneSceneParameter {
  virtual ~OrvaneSceneParameter() = default;
};
using SceneParameterPtr = std::shared_ptr<OrvaneSceneParameter>;

/// How the scene of one type is made and entered.
struct ScenePrefabInfo {
  SceneType sceneType = SceneType::None;
  /// A template with a `GameScene` on its root.
  std::string sceneObjPath;
  /// Whether a curtain is drawn over a change to this scene. It holds the player up for a fixed time, so it is kept
  /// for the change that ends a match.
  bool showTransition = false;
  /// Its backdrop, the template at `BackgroundPath`; 0 for none. 1 is the bare table, behind all other cameras.
  int bgNumber = 0;
};

std::string BackgroundPath(int bgNumber);

/// Makes a scene type known to the current App, for good. The template is registered like any other.
void RegisterScene(ScenePrefabInfo info);
/// Null for a type that no layer has registered.
ScenePrefabInfo* FindSceneInfo(SceneType sceneType);

/// One whole screen of the game, such as the lobby or a match. `OrvaneSceneManager` shows one at a time.
class GameScene : public Component {
 public:
  /// Where a scene puts what it shows.
  struct Entry {
    SceneType prevSceneType = SceneType::None;
    /// For what stands in the world.
    Node* parentTm = nullptr;
    /// For its widgets.
    Node* uiRootTm = nullptr;
    /// May be null: `entry.Parameter<OrvaneBoxOpenSceneData>()`.
    SceneParameterPtr parameter;

    template <class T>
    std::shared_ptr<T> Parameter() const {
      return std::dynamic_pointer_cast<T>(parameter);
    }
  };

  void SceneEnable(const Entry& entry);
  void SceneDisable(SceneType nextSceneType);

  /// Its answer to the back key: true when it has handled it, false when there is no way back, and nothing to go back
  /// one scene.
  virtual std::optional<bool> CheckEscapeScene() { return std::nullopt; }

 private:
  virtual void OnSceneEnabled(const Entry& entry) = 0;
  virtual void OnSceneDisabled(SceneType /*nextSceneType*/) {}
};

}  // namespace orvane::inline client
