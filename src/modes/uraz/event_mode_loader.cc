#include "modes/uraz/event_mode_loader.h"

#include <string>

#include "client/widgets/resource_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "match/avatar/game_player.h"
#include "match/board/game_block_monster.h"
#include "match/view/camera_cues.h"
#include "modes/jack/vadoruv_player.h"

namespace orvane::modes {
namespace {

constexpr int32_t kRatioTenths[] = {13, 16, 17};

}  // namespace

void EventModeLoader::InitCameraFov() {
  if (cameraRatio.empty()) return;
  const Vec2 size = Screen::Current().size;
  if (size.y <= 0) return;
  // In whole tenths, cut rather than rounded, so that 16:9 (1.77) is 1.7.
  const auto tenths = static_cast<int32_t>(size.x * 10 / size.y);
  size_t entry = kCameraRatioCount - 1;
  for (size_t i = 0; i < std::size(kRatioTenths); ++i) {
    if (tenths == kRatioTenths[i]) entry = i;
  }
  const Vec4& settings = cameraRatio[std::min(entry, cameraRatio.size() - 1)];
  if (Camera* arena = gameCamera.Get()) arena->fieldOfView = settings.x;
  if (Camera* dice = diceCamera.Get()) dice->halfHeight = settings.y;
  DicePostionOffset = {settings.z, settings.w};
}

void EventModeLoader::ShakingCamera(int32_t shakeType) {
  const auto type = static_cast<match::ShakeType>(shakeType);
  if (type != match::ShakeType::Small && type != match::ShakeType::Big) return;
  if (Animator* shaker = shakingCamAnim.Get()) shaker->SetTrigger("Shake1");
}

std::vector<Node*> EventModeLoader::PlayerSlots() const {
  std::vector<Node*> slots;
  for (const Ref<Node>& slot : playerSlotTms) slots.push_back(slot.Get());
  return slots;
}

VadOruvPlayer* DidezovUrazLoader::CreatePlayer(int32_t ruleOrder, std::string_view templatePath) {
  Node* avatar = ResourceManager::CreateGameObject(templatePath, node(), RSCTAG_MOBJACK);
  auto* board = avatar ? avatar->Get<match::GamePlayer>() : nullptr;
  if (!board) return nullptr;
  // The board's avatar lends its body, its effect anchors, its head and its voice to the seat, and goes.
  auto* seat = avatar->Add<VadOruvPlayer>();
  // The rig's body animator, which the board avatar only takes up when it is initialised for a board match.
  seat->characterAnimator = board->charAnimator ? board->charAnimator.Get() : avatar->FindBelow<Animator>(Search::kAll);
  seat->characterEffectInfo.effectTm = board->characterEffectInfo.effectTm;
  seat->headTm = board->headTm;
  seat->soundInfo = board->soundInfo;
  board->DestroyComponent();
  avatar->name += std::to_string(ruleOrder);
  return seat;
}

match::GameBlockMonster* DidezovUrazLoader::CreateMob(std::string_view templatePath) {
  Node* mob = ResourceManager::CreateGameObject(templatePath, monsterSlotTm.Get(), RSCTAG_MOBJACK);
  return mob ? mob->Get<match::GameBlockMonster>() : nullptr;
}

}  // namespace orvane::modes
