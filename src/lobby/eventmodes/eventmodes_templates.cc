/*
 * Registers the builder of each event-mode screen under its prefab path and fills the hooks
 * through which code outside this folder opens three of them. Callers of the hooks thus need no
 * knowledge of the dialog classes.
 */
#include "lobby/eventmodes/eventmodes_templates.h"

#include "client/account/lobby_hooks.h"
#include "client/theme/templates.h"
#include "lobby/eventmodes/event_mode_popups.h"
#include "lobby/eventmodes/event_reward_dialog.h"
#include "lobby/eventmodes/party_dialogs.h"
#include "modes/jack/vadoruv_manager_base.h"

namespace orvane::lobby {

void RegisterEventModes() {
  AddTemplates({
      {DidezovUrazCommingSoonPopup::kPath, ui::BuildAs<DidezovUrazCommingSoonPopup>},
      {DidezovUrazTicketPopup::kPath, ui::BuildAs<DidezovUrazTicketPopup>},
      {DidezovUrazPopup::kPath, ui::BuildAs<DidezovUrazPopup>},
      {DidezovUrazRewardDialog::kPath, ui::BuildAs<DidezovUrazRewardDialog>},
      {PartyChangeHeroDialog::kPath, ui::BuildAs<PartyChangeHeroDialog>},
      {PartyChangeHeroDialogItem::kPath, ui::BuildAs<PartyChangeHeroDialogItem>},
      {PartyStandbyDialog::kPath, ui::BuildAs<PartyStandbyDialog>},
  });

  LobbyHooks& hooks = LobbyHooks::Instance();
  hooks.OpenComingSoonPopup = {kNoOwner, [](protocol::GameMode mode) { DidezovUrazCommingSoonPopup::DoModal(mode); }};
  hooks.OpenTicketPopup = {kNoOwner, [](bool isBossjack) { DidezovUrazTicketPopup::DoModal(isBossjack, nullptr); }};
  // The number handed over as mapId serves as the defeated monster's key in the search for the
  // fixed reward. With false for the Wanted mode, an advert's extra reward is asked for by room
  // key.
  modes::VadoruvManagerBase::RewardDialogOpener() = {
      kNoOwner, [](int32_t mapId) { DidezovUrazRewardDialog::Open(static_cast<uint32_t>(mapId), false); }};
}

}  // namespace orvane::lobby
