/*
 * Passes the game's reminders to the platform's notification service, all on one channel, and asks
 * the player's permission to show them.
 */
#include "client/app/local_notifications.h"

#include "client/app/start_up.h"
#include "engine/platform/phone_services.h"
#include "engine/scene/clock.h"

namespace orvane::inline client {
namespace {

constexpr const char* kDefaultChannel = "default";
constexpr const char* kNotificationIcon = "icon_0";
constexpr int32_t kHighImportance = 4;

}  // namespace

void InitializeNotifications() {
  PublishProgress();
  NotificationService& service = NotificationService::Instance();
  service.channels.insert({kDefaultChannel, {"Default", "default notifications", kHighImportance}});
  service.ClearDisplayed();
}

Routine RequestNotificationPermission() {
  if (PermissionService::Instance().IsGranted(NotificationService::kPermission)) co_return;
  PublishProgress();
  // The routine resumes when the service calls back. The answer itself is not looked at, so
  // start-up goes on after a refusal too.
  co_await Completion(
      [](Action answered) { PermissionService::Instance().Request(NotificationService::kPermission, answered); });
}

void SendNotification(int32_t id, std::string title, std::string text, TimeSpan after) {
  // Stored under its id as a moment on the local clock: a delay of two hours set at 20:00 falls
  // due at 22:00.
  NotificationService::Instance().scheduled[id] = {kDefaultChannel, std::move(title), std::move(text),
                                                   kNotificationIcon, LocalNow() + after};
}

void CancelNotification(int32_t id) { NotificationService::Instance().scheduled.erase(id); }

}  // namespace orvane::inline client
