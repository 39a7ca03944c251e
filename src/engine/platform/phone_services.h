#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/callback.h"
#include "core/per_app.h"
#include "core/signal.h"
#include "core/time.h"

// What a phone offers and a desktop lacks. Each stand-in always answers, in the frame after it was asked as the real
// service would, and its public fields choose the answers.

namespace orvane::inline engine {

/// The platform's player account. On a desktop there is none, so signing in fails and the player is a guest.
class SignInService : public LazySingleton<SignInService>, public Tracked {
 public:
  struct Account {
    std::string id;
    std::string name;
  };
  enum class Page { Leaderboard, Achievements };

  /// Whom `SignIn` signs in.
  std::optional<Account> availableAccount;
  /// The platform's own page that was last asked for.
  std::optional<Page> shownPage;

  void SignIn(Action onEnd);
  void SignOut() { m_account.reset(); }
  void Show(Page page) { shownPage = page; }
  const std::optional<Account>& account() const { return m_account; }

 private:
  std::optional<Account> m_account;
};

/// Permissions that are asked for at run time. A desktop grants them all.
class PermissionService : public LazySingleton<PermissionService>, public Tracked {
 public:
  enum class Answer { Grant, Refuse, RefuseForGood };

  int32_t apiLevel = 34;
  std::set<std::string> withheld;
  /// What the player does with the system's prompt or on its settings page.
  Answer answer = Answer::Grant;

  bool IsGranted(const std::string& permission) const { return !withheld.contains(permission); }
  /// Whether the system would show its prompt again.
  bool MayAskAgain(const std::string& permission) const { return !m_refusedForGood.contains(permission); }
  void Request(const std::string& permission, Action onAnswered = nullptr);
  void OpenSettings();

 private:
  std::set<std::string> m_refusedForGood;
};

/// Rewarded video adverts. A desktop has none to load.
class AdvertService : public LazySingleton<AdvertService>, public Tracked {
 public:
  enum class Event { Initialized, Loaded, LoadFailed, Displayed, DisplayFailed, Rewarded, Hidden };

  bool hasAdverts = false;
  bool isWatchedToTheEnd = true;
  Signal<Event> onEvent;

  void Initialize();
  void Load();
  bool IsReady() const { return m_isLoaded; }
  void Show();

 private:
  void Report(std::vector<Event> events);

  bool m_isLoaded = false;
};

/// Reminders that the system shows while the game is closed. The stand-in only keeps the list.
class NotificationService : public LazySingleton<NotificationService> {
 public:
  static constexpr const char* kPermission = "notifications";

  struct Channel {
    std::string name;
    std::string description;
    int32_t importance = 0;
  };
  struct Notification {
    std::string channel;
    std::string title;
    std::string text;
    std::string icon;
    DateTime localTime;
  };

  std::map<std::string, Channel> channels;
  std::map<int32_t, Notification> scheduled;

  /// Drops those whose time has come.
  void ClearDisplayed();
};

}  // namespace orvane::inline engine
