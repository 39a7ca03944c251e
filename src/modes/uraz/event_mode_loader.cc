/*
 * Builds the avatars of an event mode's arena, fits its two cameras to the screen and works out a
 * seat's attack and health. A seat begins as a board avatar: CreateAvatar instantiates it, the
 * seat component is added, and AdoptAvatar moves the board component's parts across before
 * destroying that component. The camera settings are read from the screen's size when the loader
 * starts. The free functions at the end use no loader: one adds up stats from tables and
 * equipment, the other compares the room's players with those present on the relay.
 */
#include "modes/uraz/event_mode_loader.h"

#include <algorithm>
#include <string>

#include "client/account/collection/collection_records.h"
#include "client/app/main_controller.h"
#include "client/assets/client_tables.h"
#include "client/net/network_manager.h"
#include "client/net/room_info.h"
#include "client/net/rooms/relay_network.h"
#include "client/widgets/resource_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "match/avatar/game_player.h"
#include "match/board/game_block_monster.h"
#include "match/view/camera_cues.h"
#include "modes/jack/vadoruv_player.h"
#include "rules/player/char_value.h"
#include "tables/data_table.h"
#include "tables/events/event_mode_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/character_skin_table.h"
#include "tables/match/equipment_table.h"

namespace orvane::modes {
namespace {

// The position here is also the entry of cameraRatio to use, so the two orders must agree. A shape
// not listed takes entry 3.
constexpr int32_t kRatioTenths[] = {13, 16, 17};

/// What the hero's equipment adds to its attack and health.
tables::EquipStatusData WornEquipment(const PlayerInfo& player) {
  tables::EquipStatusData worn;
  for (const auto& piece : player.ExportEquipListToGradeDatas()) {
    const auto stats = Tables().equipmentTable().CalculateEquipStatusData(piece.dataID, piece.grade);
    // A piece without a result from the table adds nothing, and the others still count.
    if (stats) worn.AddSelf(*stats);
  }
  return worn;
}

}  // namespace

void EventModeLoader::InitCameraFov() {
  // Also keeps `size() - 1` below from wrapping round on an empty list.
  if (cameraRatio.empty()) return;
  const Vec2 size = Screen::Current().size;
  if (size.y <= 0) return;
  // In whole tenths, cut rather than rounded, so that 16:9 (1.77) is 1.7.
  const auto tenths = static_cast<int32_t>(size.x * 10 / size.y);
  // 1024x768 gives 13 and entry 0, 1920x1080 gives 17 and entry 2, and 2400x1080 gives 22, which
  // matches none and stays at entry 3.
  size_t entry = kCameraRatioCount - 1;
  for (size_t i = 0; i < std::size(kRatioTenths); ++i) {
    if (tenths == kRatioTenths[i]) entry = i;
  }
  // A list shorter than four entries gives its last one to the shapes it does not cover.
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
  // An unset slot stays in the list as null, so that the positions remain seat indices.
  for (const Ref<Node>& slot : playerSlotTms) slots.push_back(slot.Get());
  return slots;
}

Node* EventModeLoader::CreateAvatar(std::string_view templatePath) {
  Node* avatar = ResourceManager::CreateGameObject(templatePath, node(), RSCTAG_MOBJACK);
  // AdoptAvatar uses the board component without a check, so a node lacking one counts as no
  // avatar.
  return avatar && avatar->Get<match::GamePlayer>() ? avatar : nullptr;
}

void EventModeLoader::AdoptAvatar(Node& avatar, VadOruvPlayer& seat, int32_t ruleOrder) {
  auto* board = avatar.Get<match::GamePlayer>();
  // The board's avatar lends its body, its effect anchors, its head and its voice to the seat, and goes.
  // The rig's body animator, which the board avatar only takes up when it is initialised for a board match.
  seat.characterAnimator = board->charAnimator ? board->charAnimator.Get() : avatar.FindBelow<Animator>(Search::kAll);
  seat.characterEffectInfo.effectTm = board->characterEffectInfo.effectTm;
  seat.headTm = board->headTm;
  seat.soundInfo = board->soundInfo;
  // Has to follow the copies above, which read from this component. Only the component goes; the
  // node lives on as the seat's body.
  board->DestroyComponent();
  avatar.name += std::to_string(ruleOrder);
}

VadOruvPlayer* DidezovUrazLoader::CreatePlayer(int32_t ruleOrder, std::string_view templatePath) {
  return CreateSeat<VadOruvPlayer>(ruleOrder, templatePath);
}

// Missing upgrade or grade rows count as zero, so the seat still gets its hero's base values and
// its equipment.
void SetJackSeatStats(VadOruvPlayer& seat, const PlayerInfo& player, const tables::CharacterInfo& hero,
                      const tables::CharacterSkin& skin, const tables::EventModeTable& table) {
  const tables::CharacterUpgrade* upgrade =
      Tables().characterInfoTable().FindUpgradeCost(hero.id, static_cast<int32_t>(player.characterlevel));
  const int32_t levelAp = upgrade ? upgrade->addAp : 0;
  const int32_t levelHp = upgrade ? upgrade->addHp : 0;
  const tables::EquipStatusData worn = WornEquipment(player);
  const tables::SkinGradeStat* grade = table.records_SkinGradeStat.Find(static_cast<int32_t>(skin.grade));
  const int32_t gradeAp = grade ? grade->increaseAP : 0;
  const int32_t gradeHp = grade ? grade->increaseHP : 0;
  // The grade's bonus is added outside the formula, so the equipment's percentage does not raise
  // it.
  seat.SetAP(gradeAp +
             rules::CalcCharacterAPHP(static_cast<int32_t>(hero.ap), levelAp, worn.APPercent, worn.APInteger));
  seat.SetHP(gradeHp +
             rules::CalcCharacterAPHP(static_cast<int32_t>(hero.hp), levelHp, worn.HPPercent, worn.HPInteger));
}

bool HaveAllPeopleJoined() {
  const RelayNetwork* relay = NetworkManager::relayNetworkInstance();
  // Without a relay there is nobody to wait for. A room with only computer seats also passes,
  // since the loop finds no one missing.
  if (!relay) return true;
  for (const PlayerInfoPtr& player : MainController::Instance().roomInfo.Players) {
    if (player->aiPlayer) continue;
    if (std::ranges::find(relay->playerJoinRoom, player->playGUID) == relay->playerJoinRoom.end()) return false;
  }
  return true;
}

// Hangs the monster under its slot; null when nothing was created or the object has no monster
// component.
match::GameBlockMonster* DidezovUrazLoader::CreateMob(std::string_view templatePath) {
  Node* mob = ResourceManager::CreateGameObject(templatePath, monsterSlotTm.Get(), RSCTAG_MOBJACK);
  return mob ? mob->Get<match::GameBlockMonster>() : nullptr;
}

}  // namespace orvane::modes
