#include "lobby/templates.h"

#include "lobby/rewards/rewards_templates.h"
#include "lobby/selection/selection_templates.h"
#include "lobby/shell/shell_templates.h"

namespace orvane::lobby {

void RegisterLobby() {
  RegisterRewards();
  RegisterSelection();
  RegisterShell();
}

}  // namespace orvane::lobby
