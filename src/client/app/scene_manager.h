#pragma once

#include <map>
#include <vector>

#include "client/app/game_scene.h"
#include "core/signal.h"
#include "engine/scene/singleton.h"

namespace orvane::inline client {

/// Makes the game's scenes on demand, shows one at a time, and remembers the way back.
class OrvaneSceneManager final : public Singleton<OrvaneSceneManager> {
 public:
  /// The scene that opens once the game has loaded: the lobby, unless a build for development configures another, such
  /// as the game-mode selection. The setting lasts as long as the App.
  static SceneType initSceneType();
  static void ConfigureInitScene(SceneType sceneType);

  /// Raised with the new scene when a change begins, and when it has ended.
  Signal<SceneType> onSceneChangePrev;
  Signal<SceneType> onSceneChanged;
  /// Cleared, it keeps the scene that the next change leaves, disabled, for the way back.
  bool destroySceneOnChange = true;
  /// Where the next back step goes instead, once.
  SceneType returnSaveScene = SceneType::None;
  SceneParameterPtr returnParamData;
  float cloudDelay = 0;

  SceneType currentSceneType() const { return sceneStack.empty() ? SceneType::None : sceneStack.back(); }
  bool isChangingScene() const { return m_changesUnderWay > 0; }

  void ChangeScene(SceneType sceneType, SceneParameterPtr parameter = nullptr);
  /// False when there is no scene to go back to.
  bool ChangeToPrevScene();
  /// Whether the scenes have dealt with the back key.
  bool CheckEscapeScene();

  /// The scene of that type, made if need be; null when it has no template.
  GameScene* GetScene(SceneType sceneType);
  void ClearScenes();
  /// Shows that backdrop and no other; 0 shows none.
  Node* SetEnableBg(int bgNumber);

  void StartMatchLoadTimer();
  /// How much longer the match's load screen must stay so that it has been up for `minDelay` seconds.
  float GetDelayMatchLoad(float minDelay) const;

 private:
  enum class Direction { Forward, Back };

  void OnCreated() override;

  Routine StartToChangeScene(SceneType sceneType, Direction direction, SceneParameterPtr parameter);
  // From the moment the old scene goes until a little after the new one shows.
  Routine GiveBackWhatTheChangeFrees();
  float ShowLoadingFor(SceneType sceneType);
  void LeaveScene(SceneType sceneType, SceneType next);
  void EnterScene(SceneType sceneType, SceneType previous, SceneParameterPtr parameter);
  void DestroyScene(SceneType sceneType);
  Node* GetBg(int bgNumber);

  std::vector<SceneType> sceneStack;
  std::map<SceneType, Ref<GameScene>> _scenes;
  std::map<int, Ref<Node>> _bgs;
  Ref<Node> currentBgObj;
  int m_changesUnderWay = 0;
  float matchLoadTime = 0;
};

}  // namespace orvane::inline client
