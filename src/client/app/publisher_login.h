#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace orvane::inline client {

/// Keeps what the publisher's login kit reports, on a platform that has one.
class ValtheonNativeBridgeCallback final : public Component {
 public:
  // Empty until a login has succeeded.
  std::string zuvgamesID;
  std::string zuvgamesSign;
  std::string zuvgamesTime;

  /// Anything but a JSON object changes nothing.
  void ValtheonNativeCallback_ZuvLoginSuccess(std::string_view data);
};

}  // namespace orvane::inline client
