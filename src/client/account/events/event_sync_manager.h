#pragma once

#include <cstdint>
#include <optional>

#include "client/account/events/event_records.h"
#include "engine/scene/singleton.h"

namespace orvane::inline client {

class NoticeLiveItem;

/// Asks the server once a minute, from the first visit to the lobby on, what has changed about the events, and rolls
/// the live notice. It lives on the main controller.
class EventSyncManager final : public Singleton<EventSyncManager> {
 public:
  void EventSyncData();
  void OnEventSync(const protocol::SC_EVENT_SYNC& reply);
  /// The session has been taken up again on a server that had lost it, and the account loaded anew.
  void NoteAccountReloaded() { m_accountReloaded = true; }

  /// Rolls the notice; if one is rolling, after its present round. Only the latest waits.
  void LiveMessageSetData(const NoticeLiveMessage& notice);
  /// Makes a banner in the window of the live notices.
  static Ref<NoticeLiveItem> GetNoticeLiveItem();

 private:
  void OnStarted() override;
  Routine CorSync();
  Routine CorLiveMessages();
  Routine CorRoll(NoticeLiveMessage notice);
  void ShowBanner(const std::string& message);
  void ResetMessageData();
  void CatchUpEventMode();

  bool m_accountReloaded = false;
  /// The end of the event mode's window that was last found passed and asked about.
  int64_t m_endAskedAbout = 0;
  std::optional<NoticeLiveMessage> m_liveMessageSave;
  RoutineHandle m_rolling;
  Ref<NoticeLiveItem> m_noticeLiveItem;
};

}  // namespace orvane::inline client
