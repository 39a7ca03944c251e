#pragma once

#include <string>
#include <vector>

#include "client/dialogs/dialog_base.h"
#include "client/net/response.h"
#include "client/theme/kit.h"
#include "protocol/records/account.h"

namespace orvane::lobby {

/// The options' links to platform accounts: a button for each platform that signs in and links it, bright while the
/// account is linked to it, and one that releases the link.
class PlatformLogin final : public Component {
 public:
  struct PlatformButton {
    protocol::Platform Platform{};
    Ref<Node> Root;
    Ref<ui::Image> Icon;
  };

  void Build(theme::Kit& ui);

  /// The options dialog that holds the panel, which the account choice closes when it fails.
  Ref<DialogBase> optionUI;

  void UpdateButtons();
  void OnClickPlatform(const Ref<ui::Image>& icon);
  void LogOut(protocol::Platform platform);
  void PlatFormLoginDataSend(protocol::Platform platformType, const std::string& id, const std::string& name);

 private:
  void OnEnabled() override;
  void OnSignedIn(protocol::Platform platform);
  void OnJoinPlatform(const Response<protocol::SC_JOIN_PLATFORM>& response);
  void OnLogOut(const Response<protocol::SC_RELEASE_PLATFORM>& response);

  std::vector<PlatformButton> _platformButtons;
};

}  // namespace orvane::lobby
