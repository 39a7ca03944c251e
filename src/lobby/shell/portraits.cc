/*
 * Keeps up to one portrait in each slot, made from a template and destroyed when it is replaced or
 * reset.
 */
#include "lobby/shell/portraits.h"

#include "client/assets/asset_manager.h"
#include "core/lists.h"

namespace orvane::lobby {

bool Portraits::PortraitUi::SetImage(std::string_view path) {
  // The old portrait goes first, so a path without a template leaves the slot empty.
  Reset();
  imageUi = AssetManager::CreateGameObject(path, obj);
  if (!imageUi) return false;
  imageUi->SetActive(true);
  return true;
}

void Portraits::PortraitUi::Reset() { AssetManager::DestroyGameObject(std::exchange(imageUi, nullptr)); }

Portraits::PortraitUi* Portraits::GetEmptySlot() {
  return FindIf(portraits, [](const PortraitUi& slot) { return !slot.IsUsed(); });
}

Portraits::PortraitUi* Portraits::FindSlot(int32_t number) {
  return FindIf(portraits, [&](const PortraitUi& slot) { return slot.number == number; });
}

void Portraits::Reset() {
  for (PortraitUi& slot : portraits) slot.Reset();
}

}  // namespace orvane::lobby
