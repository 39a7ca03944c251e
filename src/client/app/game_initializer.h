#pragma once

#include "engine/scene/component.h"

namespace orvane::inline client {

class TitleScreen;

/// Brings every service up in order, behind the title screen, and opens the game once the account has been loaded.
/// A step that fails tells the player, and the steps after it never run.
class GameInitializer final : public Component {
 private:
  enum class InitializeStep {
    Ready,
    LoadingFirstData,
    InitializePlatform,
    RequestServerInfo,
    DownloadAssetBundle,
    LoadingSecondData,
    InitializeComplete,
  };

  void OnCreated() override;
  void OnStarted() override { StartRoutine(Initialize()); }

  Routine Initialize();
  static Routine AskPermissions();
  void ShowStep(InitializeStep step);

  void LoadingFirstData();
  void InitializePlatform();
  void RequestServerInfo();
  void DownloadAssetBundle();
  void LoadingSecondData();
  Routine InitializeComplete();

  Ref<TitleScreen> m_title;
};

}  // namespace orvane::inline client
