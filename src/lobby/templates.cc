#include "lobby/templates.h"

#include "lobby/shell/shell_templates.h"

namespace orvane::lobby {

void RegisterLobby() { RegisterShell(); }

}  // namespace orvane::lobby
