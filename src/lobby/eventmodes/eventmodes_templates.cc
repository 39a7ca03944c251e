#include "lobby/eventmodes/eventmodes_templates.h"

#include "client/account/lobby_hooks.h"
#include "client/theme/templates.h"
#include "lobby/eventmodes/event_mode_popups.h"
#include "lobby/eventmodes/event_reward_dialog.h"
#include "lobby/eventmodes/party_dialogs.h"

namespace orvane::lobby {

void RegisterEventModes() {
  AddTemplates({
      {DidezovUrazCommingSoonPopup::kPath, ui::BuildAs<DidezovUrazCommingSoonPopup>},
      {DidezovUrazTicketPopup::kPath, ui::BuildAs<DidezovUrazTicketPopup>},
      {DidezovUrazPopup::kPath, ui::BuildAs<DidezovUrazPopup>},
      {DidezovUrazRewardDialog::kPath, ui::BuildAs<DidezovUrazRewardDialog>},
      {EventRewardItem::kPath, ui::BuildAs<EventRewardItem>},
      {PartyChangeHeroDialog::kPath, ui::BuildAs<PartyChangeHeroDialog>},
      {PartyChangeHeroDialogItem::kPath, ui::BuildAs<PartyChangeHeroDialogItem>},
      {PartyStandbyDialog::kPath, ui::BuildAs<PartyStandbyDialog>},
  });

  LobbyHooks& hooks = LobbyHooks::Instance();
  hooks.OpenComingSoonPopup = {kNoOwner, [](protocol::GameMode mode) { DidezovUrazCommingSoonPopup::DoModal(mode); }};
  hooks.OpenTicketPopup = {kNoOwner, [](bool isBossjack) { DidezovUrazTicketPopup::DoModal(isBossjack, nullptr); }};
  hooks.OpenEventRewardDialog = {
      kNoOwner, [](uint32_t fixRewardKey, bool isWanted) { DidezovUrazRewardDialog::Open(fixRewardKey, isWanted); }};
}

}  // namespace orvane::lobby
