#pragma once

#include <cstdint>

#include "client/account/scene_kinds.h"
#include "client/app/scene_type.h"
#include "client/dialogs/dialog_base.h"

namespace orvane::lobby {

/// Opens the skin room on a skin. It comes back to `returnTo`, which is kept meanwhile: the hero selection as it was,
/// or the lobby on the page that `page` names, with `heroPopup` shown again.
void OpenSkinRoom(uint32_t skinId, SceneType returnTo, OpenSceneType page = OpenSceneType::Shop,
                  Ref<DialogBase> heroPopup = {});

}  // namespace orvane::lobby
