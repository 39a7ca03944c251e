#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "client/dialogs/message_dialog.h"

namespace orvane::inline client {

/// Invites a friend to a match, behind a waiting box. If they accept, the hero selection opens; `onDeclined` runs if
/// they do not. However the box goes, the invitation is withdrawn.
MessageDialog* DoMatchInvite(std::string_view title, std::string_view content, uint64_t playerCode,
                             std::string playerNickName, Action onDeclined);

}  // namespace orvane::inline client
