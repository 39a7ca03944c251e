#pragma once

#include <cstdint>

#include "client/dialogs/dialog_base.h"
#include "engine/scene/singleton.h"

namespace orvane::inline client {

class LoadingCurtain;
namespace theme {
class Kit;
}

/// The dialog that stays up while a match loads. The match layer registers one under `kPath`.
class MatchLoadScreen : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/MatchDialog";

  /// Fills it from the room, just before it is shown.
  virtual void SetData() = 0;
  virtual void SetMatchLoadingAll(bool isComplete) = 0;
  virtual void SetMatchLoadingOnePlayer(bool isLocalPlayer, bool isComplete) = 0;
};

/// The same for an event mode, which registers one under its path.
class EventModeLoadScreen : public DialogBase {
 public:
  static constexpr const char* kDidezovUrazPath = "UI/DidezovUrazMatchDialog";
  static constexpr const char* kHeroJackPath = "UI/HeroJackLoadUI";

  virtual void SetData() = 0;
  virtual void SetCompleteLoadPlayer(int32_t playerId) = 0;
  virtual bool GetCompleteLoadPlayer(int32_t playerId) const = 0;
};

/// The same for the guild boss raid.
class RaidLoadScreen : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/GuildBossRaid/GuildBossRaidLoadUI";

  virtual void SetData() = 0;
  virtual void SetReady() = 0;
};

/// The overlay that shuts out the pointer and the back key while the game waits. It does not count: one `Hide` ends
/// any number of `Show`s.
///
///     Loading::Instance().Show(LoadingType::Data);
///     socket.RequestX({this, [](auto result, auto& reply) { Loading::Instance().Hide(); ... }});
class Loading final : public Singleton<Loading> {
 public:
  /// `Data` is a request, with a spinner once it takes long; `Match` and the event modes open their load screens.
  enum class LoadingType { None, File, Network, Match, Data, DidezovUraz, HeroJack };

  /// Every player of the starting match has loaded. Each `Show` clears it.
  bool LoadEnd = false;

  /// Answers how long to wait before changing what lies below: the whole delay with the curtain, 0 without. With the
  /// curtain the pointer is left as it was, for the overlay covers the screen.
  float Show(LoadingType loadingType, bool transitionImage = false);
  /// Answers how long it takes to go.
  float Hide();
  bool isShown() const;
  /// A second blocker, which shows nothing. Input comes back when both are off.
  void SetUiBlock(bool blocked);

  void MatchDataSet();
  void MatchLoadDataAllPlayer(bool complete);
  void MatchLoadDataOnePlayer(bool isLocalPlayer, bool isComplete);
  /// Closes the match's load screen and stops the spinner.
  void NetworkLoadingHide();

  void SetCompleteLoadPlayer(int32_t playerId);
  bool GetCompleteLoadPlayer(int32_t playerId) const;
  void HideEventModeLoading();
  void ShowGuildBossRaidLoadUI();
  void SetReadyGuildBossRaidLoadUI();
  void HideEtcModeLoadingUIs();

 private:
  void OnCreated() override;

  void Build(theme::Kit& ui);
  bool OpenLoadScreen(LoadingType loadingType);
  Routine HideUIs(float time);
  void UpdateEventSystemByUIBLock() const;

  Ref<Node> uiRoot;
  Ref<Node> loadingNetwork;
  Ref<LoadingCurtain> transitionUI;
  bool uiBlock = false;
  bool didTransite = false;
  Ref<MatchLoadScreen> m_matchLoadData;
  Ref<EventModeLoadScreen> m_eventModeLoadUI;
  Ref<RaidLoadScreen> guildBossRaidLoadUI;
};

using LoadingType = Loading::LoadingType;

}  // namespace orvane::inline client
