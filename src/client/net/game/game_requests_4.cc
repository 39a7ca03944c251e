// Sets part number 4 before the shared request code is included.
#define ORVANE_GAME_CODE_PART 4
#include "client/net/game/game_request_code.inc"
