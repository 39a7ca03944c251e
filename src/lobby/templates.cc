/*
 * Makes the lobby known to the app by calling one registration function per area, one after the
 * other. It keeps no state and checks no result, so an area added to the lobby needs its own call
 * here as well as its include.
 */
#include "lobby/templates.h"

#include "lobby/collection/collection_templates.h"
#include "lobby/collection/fort_templates.h"
#include "lobby/community/community_templates.h"
#include "lobby/eventmodes/eventmodes_templates.h"
#include "lobby/guild/guild_templates.h"
#include "lobby/journal/journal_templates.h"
#include "lobby/profile/profile_templates.h"
#include "lobby/ranking/ranking_templates.h"
#include "lobby/rewards/rewards_templates.h"
#include "lobby/rulebook/rulebook_templates.h"
#include "lobby/selection/selection_templates.h"
#include "lobby/shell/shell_templates.h"
#include "lobby/shop/shop_templates.h"
#include "lobby/skinroom/skinroom_templates.h"
#include "lobby/wanted/wanted_templates.h"
#include "modes/raid/raid_scene.h"
#include "modes/ruzu/hero_jack_scene.h"
#include "modes/uraz/uraz_templates.h"

namespace orvane::lobby {

void RegisterLobby() {
  RegisterCollection();
  RegisterCommunity();
  RegisterEventModes();
  RegisterForts();
  RegisterJournal();
  RegisterProfile();
  RegisterGuild();
  RegisterRanking();
  RegisterRewards();
  RegisterSelection();
  RegisterShell();
  RegisterRuleBook();
  RegisterShop();
  RegisterSkinRoom();
  RegisterWanted();
  // These come from the `modes` namespace, yet they are registered along with the lobby and need
  // no call of their own elsewhere.
  modes::RegisterUraz();
  modes::RegisterRaid();
  modes::RegisterRuzu();
}

}  // namespace orvane::lobby
