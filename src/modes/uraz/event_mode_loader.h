#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/geometry.h"

namespace orvane::inline engine {
class Animator;
class Camera;
}  // namespace orvane::inline engine
namespace orvane::inline client {
struct PlayerInfo;
}
namespace orvane::match {
class GameBlockMonster;
}
namespace orvane::tables {
class EventModeTable;
struct CharacterInfo;
struct CharacterSkin;
}  // namespace orvane::tables

namespace orvane::modes {

class VadOruvPlayer;

/// The root of an event mode's arena: where its art, seats and cameras are, and the cameras fitted to the screen.
class EventModeLoader : public Component {
 public:
  /// The camera's settings for a screen of one shape: the arena camera's field of view, the dice camera's size and
  /// the offset of the dice.
  static constexpr size_t kCameraRatioCount = 4;

  Ref<Node> mapSlotTm;
  /// By seat index.
  std::vector<Ref<Node>> playerSlotTms;
  Ref<Camera> gameCamera;
  Ref<Camera> diceCamera;
  Ref<Animator> camAnimator;
  Ref<Animator> shakingCamAnim;
  /// For screens of 1.3, 1.6, 1.7 and any other width to height; empty keeps the cameras as they are.
  std::vector<Vec4> cameraRatio;
  Vec2 DicePostionOffset{0, 0};

  void InitCameraFov();
  /// `shakeType` is a `ShakeType`; both shake alike.
  void ShakingCamera(int32_t shakeType);
  std::vector<Node*> PlayerSlots() const;

 protected:
  /// The hero at `templatePath` as a seat of the match, named for its place in the room.
  template <class Seat>
  Seat* CreateSeat(int32_t ruleOrder, std::string_view templatePath) {
    Node* avatar = CreateAvatar(templatePath);
    if (!avatar) return nullptr;
    auto* seat = avatar->Add<Seat>();
    AdoptAvatar(*avatar, *seat, ruleOrder);
    return seat;
  }

 private:
  void OnStarted() override { InitCameraFov(); }
  /// A hero of the board at `templatePath`; null when there is none.
  Node* CreateAvatar(std::string_view templatePath);
  void AdoptAvatar(Node& avatar, VadOruvPlayer& seat, int32_t ruleOrder);
};

/// The arena of Didezov Uraz, which makes the seats' heroes and the monster.
class DidezovUrazLoader final : public EventModeLoader {
 public:
  Ref<Node> monsterSlotTm;

  /// The hero at `templatePath` as a seat of the match, named for its place in the room.
  VadOruvPlayer* CreatePlayer(int32_t ruleOrder, std::string_view templatePath);
  match::GameBlockMonster* CreateMob(std::string_view templatePath);
};

/// The seat's attack and health: the hero's at its level, raised by its equipment and by the grade of its skin.
void SetJackSeatStats(VadOruvPlayer& seat, const PlayerInfo& player, const tables::CharacterInfo& hero,
                      const tables::CharacterSkin& skin, const tables::EventModeTable& table);

/// Whether every person of the room has come to the relay's room. The computer's seats never come.
bool HaveAllPeopleJoined();

}  // namespace orvane::modes
