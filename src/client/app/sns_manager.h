#pragma once

#include <string>

#include "engine/scene/singleton.h"
#include "protocol/common.h"

namespace orvane::inline client {

/// The player's account with the platform, which can stand in for a guest account.
class SNSManager final : public Singleton<SNSManager> {
 public:
  void Initialize() { m_snsPlatformCheck = false; }
  /// Start-up waits until the connection has said that the question of signing in is settled.
  void SNSCheck() { m_snsPlatformCheck = true; }
  bool snsPlatformCheck() const { return m_snsPlatformCheck; }

  bool login() const;
  /// Calls `onEnd` whatever the outcome.
  void LogInSNS(Action onEnd);
  // While signed out these do nothing, or answer an empty text.
  void LogOutSNS();
  void ShowLeaderBoard();
  void ShowAchievement();
  std::string GetNickName() const;
  std::string GetUid() const;
  protocol::Platform GetPlatform() const { return protocol::Platform::GooglePlay; }

 private:
  bool m_snsPlatformCheck = false;
};

}  // namespace orvane::inline client
