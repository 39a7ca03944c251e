#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "client/account/scene_kinds.h"
#include "client/app/game_scene.h"
#include "client/net/room_info.h"
#include "core/log.h"
#include "core/signal.h"
#include "engine/scene/singleton.h"

namespace orvane::inline client {

class MessageDialog;

/// What holds for the whole run: the match being prepared, the way between the title screen and the game, the back
/// key, reminders, and the reports of what went wrong.
class MainController final : public Singleton<MainController> {
 public:
  using GameMode = client::GameMode;

  RoomInfo roomInfo;
  uint32_t SelectedTrainerID = 0;
  /// A friend match may be played at these levels in place of the players' own.
  bool isFriendArenaOption = false;
  int32_t friendArenaHeroLV = 0;
  int32_t friendArenaBaseLV = 0;
  bool notificationOn = true;
  // Set by the lobby, so that it shows each of these once in a run.
  bool EventPromotion = false;
  bool ShowHeroPassNotice = false;

  /// Raised around the load of an engine scene, with its name and the scene to open in it.
  Signal<std::string_view, SceneType> onEngineScenePrevChange;
  Signal<std::string_view, SceneType> onEngineSceneChanged;
  /// Set by a running match, which sends the report of an exception itself, together with its tracking data.
  Callback<void(const std::string& report)> matchErrorReporter;

  GameMode gameMode() const { return m_gameMode; }
  void GameModeChange(GameMode mode);
  void InitRoomData();
  void LoadFriendArenaFixedStatData();

  /// Drops every scene and opens this one, behind the curtain; `None` is the lobby.
  void MoveToGame(SceneType moveToScene = SceneType::None);
  void MoveToPreload();
  /// Drops every scene and loads another engine scene, such as a developer's, opening this scene in it.
  void MoveToEngineScene(std::string_view engineSceneName, SceneType moveToScene);
  /// Where start-up leads once the player is logged in: the main engine scene unless a developer named another.
  void MoveToFirstScene();
  /// A developer's engine scene for start-up to lead to in place of the main one; empty for the main one.
  static void ConfigureFirstEngineScene(std::string engineSceneName);
  /// Opens a scene from a dialog. Unless the lobby is to come back as it opens by default, it is kept meanwhile.
  void OnSceneChangeUIData(SceneType sceneType, SceneParameterPtr param, OpenSceneType returnSceneType);

  /// Whether the back key is heard at all.
  bool backSpace() const { return m_backSpace; }
  /// The back key's question whether to quit the game is open.
  bool isAskingToQuit() const { return static_cast<bool>(m_quitQuestion); }
  void BackSpaceCheck(bool enabled) { m_backSpace = enabled; }
  /// Blurs what lies behind the dialogs.
  void BlurEnable(bool enabled);

  void SaveNotificationSetting() const;
  /// Schedules a reminder for `time`, in ticks of the server's clock, unless the player has switched them off.
  void SetLocalNotification(int32_t id, std::string title, std::string body, int64_t time) const;
  void CancelLocalNotification(int32_t id) const;

  // Diagnostics. Each answers whether the report is on its way, by mail or to a file; see `Settings`.

  /// Sends the log below a few lines about the game, the account and the machine.
  static bool SendErrorLogToMail(std::string_view errorLog, std::string_view mailSubject = {});
  /// Sends the text as it is.
  static bool SendLogToMail(std::string_view subject, std::string_view body);

 private:
  void OnCreated() override;
  void OnDestroyed() override { m_logObserver.reset(); }

  Routine StartToLoad(std::string sceneName, SceneType moveToScene);
  void CheckEscapeScene();
  void OnLogMessageReceived(LogLevel level, std::string_view message);

  GameMode m_gameMode = GameMode::None;
  bool m_backSpace = true;
  Ref<MessageDialog> m_quitQuestion;
  bool isLoadedFriendArenaFixed = false;
  /// No exception is reported before this moment.
  float exceptionSendTime = 0;
  std::optional<LogObserver> m_logObserver;
};

}  // namespace orvane::inline client
