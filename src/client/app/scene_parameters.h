#pragma once

#include <cstdint>

#include "client/account/scene_kinds.h"
#include "client/app/game_scene.h"
#include "client/dialogs/dialog_base.h"

namespace orvane::inline client {

/// For the hero selection.
struct OrvaneSceneParamsMatchRoom : OrvaneSceneParameter {
  explicit OrvaneSceneParamsMatchRoom(MatchSceneType type) : matchSceneType(type) {}

  MatchSceneType matchSceneType;
};

/// For the lobby.
struct OrvaneLobbySceneOpenType : OrvaneSceneParameter {
  explicit OrvaneLobbySceneOpenType(LobbySceneOpenType type) : lobbySceneOpenType(type) {}

  LobbySceneOpenType lobbySceneOpenType;
  /// Hidden when the lobby was left, and to be shown again.
  Ref<DialogBase> ReturnActiveDialog;
  Ref<DialogBase> ReturnActiveDialogAdd;
};

/// For the scene that opens a chest.
struct OrvaneBoxOpenSceneData : OrvaneSceneParameter {
  enum class Type { NormalBox, SelectBox };

  OrvaneBoxOpenSceneData(uint32_t id, uint8_t slot, LobbySceneOpenType openType)
      : BoxId(id), BoxSlot(slot), lobbySceneOpenType(openType) {}

  Type BoxType() const { return SelectCallback ? Type::SelectBox : Type::NormalBox; }

  uint32_t BoxId;
  uint8_t BoxSlot;
  // How the lobby opens afterwards.
  LobbySceneOpenType lobbySceneOpenType;
  Ref<DialogBase> ReturnActiveDialog;
  Ref<DialogBase> ReturnActiveDialogAdd;
  /// Set for a chest from which the player picks one item.
  Callback<void(uint32_t chosenId)> SelectCallback;
};

/// For the skin room.
struct OrvaneSceneParameterSkinRoom : OrvaneSceneParameter {
  uint32_t skinID = 0;
  // Where it returns to.
  SceneType sceneSave = SceneType::None;
  Ref<DialogBase> CharacterUpgradeData;
};

}  // namespace orvane::inline client
