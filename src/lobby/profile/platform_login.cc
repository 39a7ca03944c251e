#include "lobby/profile/platform_login.h"

#include "client/account/client_data.h"
#include "client/account/lobby_hooks.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/main_controller.h"
#include "client/app/sns_manager.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/dialogs/account_dialog.h"
#include "client/net/game/socket_network.h"
#include "client/net/game/socket_network_requester.h"
#include "client/net/network_manager.h"
#include "client/theme/localize_text.h"
#include "client/theme/texts.h"
#include "core/lists.h"

namespace orvane::lobby {
namespace {

using protocol::Platform;

constexpr float kUnlinkedPlatformAlpha = 0.3f;
constexpr float kPlatformIconSize = 40;

struct PlatformLook {
  Platform platform;
  const char* name;
  const char* emoji;
};

// Only the first is offered; the panel still knows the other platform that it can link.
constexpr PlatformLook kLinkablePlatforms[] = {{Platform::GooglePlay, "GooglePlay", "🎮"},
                                               {Platform::GameCenter, "GameCenter", "🕹️"}};

bool IsLinkedTo(Platform platform) {
  return std::ranges::any_of(UserData().logData.userPlatformInfo,
                             [platform](const UserPlatformInfo& link) { return link.platform == platform; });
}

// The back key and the pointer come back however the sign-in ends, even when the options have closed meanwhile.
void EndPlatformSignIn() {
  MainController::Instance().BackSpaceCheck(true);
  ClientData::Instance().LoadingBlock(false);
}

}  // namespace

void PlatformLogin::Build(theme::Kit& ui) {
  ui.Root().Name("PlatformLogin").Gap(theme::kGap);
  for (const PlatformLook& look : kLinkablePlatforms) {
    PlatformButton& button = _platformButtons.emplace_back(PlatformButton{.Platform = look.platform});
    const size_t index = _platformButtons.size() - 1;
    button.Root = ui.Row().Gap(theme::kGap).Name(std::string("Platform") + look.name).Holds([&] {
      ui.Button({}, theme::kQuiet)
          .Name(std::string("Link") + look.name)
          .OnClick(this, [this, index] { OnClickPlatform(_platformButtons[index].Icon); })
          .Holds([&] {
            button.Icon = ui.Emoji(look.emoji, kPlatformIconSize).Name(std::string("Icon") + look.name);
            // The release button beside it is long in some languages; the name gets smaller rather than wrap.
            ui.Localized(theme::kQuiet.text, std::string("MainMenuOptionLink") + look.name).OneLine();
          })
          .Grow();
      theme::Localize(ui.SmallButton({}), "MainMenuOptionUnlink")
          .Name(std::string("Unlink") + look.name)
          .OnClick(this, [this, platform = look.platform] { LogOut(platform); });
    });
  }
  for (const PlatformButton& button : _platformButtons) button.Root->SetActive(button.Platform == Platform::GooglePlay);
}

void PlatformLogin::OnEnabled() { UpdateButtons(); }

void PlatformLogin::UpdateButtons() {
  for (const PlatformButton& button : _platformButtons) {
    button.Icon->node()->GetOrAdd<ui::Group>()->SetAlpha(IsLinkedTo(button.Platform) ? 1.0f : kUnlinkedPlatformAlpha);
  }
}

void PlatformLogin::OnClickPlatform(const Ref<ui::Image>& icon) {
  const auto button = std::ranges::find(_platformButtons, icon, &PlatformButton::Icon);
  if (button == _platformButtons.end()) return;
  const Platform platform = button->Platform;
  if (platform != Platform::GooglePlay && platform != Platform::GameCenter) return;
  if (SNSManager::Instance().login()) return;

  MainController::Instance().BackSpaceCheck(false);
  ClientData::Instance().LoadingBlock(true);
  SNSManager::Instance().LogInSNS({&MainController::Instance(), [panel = Ref<PlatformLogin>(this), platform] {
                                     EndPlatformSignIn();
                                     // A sign-in that failed or was given up ends here, without a word.
                                     if (panel && SNSManager::Instance().login()) panel->OnSignedIn(platform);
                                   }});
}

void PlatformLogin::OnSignedIn(Platform platform) {
  PlatFormLoginDataSend(platform, SNSManager::Instance().GetUid(), SNSManager::Instance().GetNickName());
  UpdateButtons();
}

void PlatformLogin::PlatFormLoginDataSend(Platform platformType, const std::string& id, const std::string& name) {
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestJoinPlatform(
      {.userId = id, .userName = name, .platform = platformType, .logonPlatform = Platform::Guest},
      {this, &PlatformLogin::OnJoinPlatform});
}

void PlatformLogin::OnJoinPlatform(const Response<protocol::SC_JOIN_PLATFORM>& response) {
  Loading::Instance().Hide();
  if (!response.ok() || response.reply.loginGuid.empty()) return;
  const protocol::SC_JOIN_PLATFORM& reply = response.reply;

  // The platform account is marked linked only once it is this account's: at once when the server says so, or when
  // the account choice keeps this account. A choice that fails or is given up leaves the marks as they were.
  if (reply.loginGuid == GameServer().networkRequester().LoginGuid) {
    UserData().logData.ApplyPlatformLogin(reply.platform);
    UpdateButtons();
    NetworkManager::Instance().SaveGuestGUID(reply.loginGuid);
    MessageDialog::DoModal(Etc("PopupLinkAccountOnDesc"), "");
  } else {
    MainController::Instance().BackSpaceCheck(false);
    AccountDialog::DoModal(reply, reply.platform, optionUI,
                           {&MainController::Instance(), [panel = Ref<PlatformLogin>(this)] {
                              MainController::Instance().BackSpaceCheck(true);
                              if (panel) panel->UpdateButtons();
                            }});
  }
  LobbyHooks::Instance().RefreshViewModel();
}

void PlatformLogin::LogOut(Platform platform) {
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestLogOut({platform}, {this, &PlatformLogin::OnLogOut});
}

void PlatformLogin::OnLogOut(const Response<protocol::SC_RELEASE_PLATFORM>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  // Every released platform loses its mark; only Facebook's friends come from the platform, so only its release
  // reloads the friend list.
  UserData().logData.DeletePlatformLogin(response.reply.platform);
  if (response.reply.platform == Platform::Facebook) {
    GameServer().RequestFriendAllList({this, [](const Response<protocol::SC_FRIEND_ALL>& friends) {
                                         if (friends.ok()) UserData().ApplyProtocol(friends.reply);
                                       }});
  }
  UpdateButtons();
}

}  // namespace orvane::lobby
