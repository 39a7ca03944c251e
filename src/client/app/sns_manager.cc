/*
 * Passes each request on to the platform's sign-in service and keeps no copy of the account, so
 * the answers follow the service's state at the moment of the call.
 */
#include "client/app/sns_manager.h"

#include "engine/platform/phone_services.h"

namespace orvane::inline client {

bool SNSManager::login() const { return SignInService::Instance().account().has_value(); }

void SNSManager::LogInSNS(Action onEnd) { SignInService::Instance().SignIn(std::move(onEnd)); }

void SNSManager::LogOutSNS() { SignInService::Instance().SignOut(); }

void SNSManager::ShowLeaderBoard() {
  if (login()) SignInService::Instance().Show(SignInService::Page::Leaderboard);
}

void SNSManager::ShowAchievement() {
  if (login()) SignInService::Instance().Show(SignInService::Page::Achievements);
}

// The account is an empty optional while signed out, so login() must be asked before it is
// dereferenced.
std::string SNSManager::GetNickName() const { return login() ? SignInService::Instance().account()->name : ""; }

std::string SNSManager::GetUid() const { return login() ? SignInService::Instance().account()->id : ""; }

}  // namespace orvane::inline client
