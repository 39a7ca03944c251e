/*
 * Fills the seats of a match from server records and keeps the room that holds them. Event rooms
 * fill a seat through Initialize, arena matches through SetMemberData or LocalDataSet. Both ways
 * end in SetEquipData, which keeps the pieces of the seat's own hero and therefore needs
 * characterId to be set first. RoomInfo owns the seats through shared pointers, next to the map
 * and the seed.
 */
#include "client/net/room_info.h"

#include <algorithm>

#include "client/account/collection/user_collection.h"
#include "client/app/main_controller.h"
#include "client/assets/client_tables.h"
#include "core/lists.h"
#include "engine/scene/chance.h"
#include "protocol/records/arena.h"
#include "protocol/records/event_modes.h"
#include "tables/match/equipment_table.h"

namespace orvane::inline client {
namespace {

// Works for whatever unit type a member record uses, as long as it has itemId and grade.
template <class Unit>
std::vector<PlayerInfo::Equipment> PiecesOf(const std::vector<Unit>& units) {
  std::vector<PlayerInfo::Equipment> pieces;
  for (const Unit& unit : units) pieces.push_back({unit.itemId, unit.grade});
  return pieces;
}

}  // namespace

void PlayerInfo::Initialize(const protocol::MODE_MEMBER_GAMEDATA& memData, int32_t index, PlayModeType playMode) {
  // Remote and Replay leave both flags false, so playModeType() later reports Remote for either.
  isLocalPlayer = playMode == PlayModeType::Local;
  aiPlayer = playMode == PlayModeType::AI;
  playGUID = memData.playGuid;
  TeamNumber = memData.teamNumber;
  playerId = index;
  // Numbers run from 1 and places from 0: the seat at index 0 is player number 1.
  playerNumber = static_cast<uint32_t>(index + 1);
  playerName = memData.nickname;
  characterId = memData.chrID;
  characterSkinId = memData.chrSkinID;
  characterlevel = memData.chrGrade;
  score = static_cast<float>(memData.rankPoint);
  countryCode = memData.country;
  playerTitle = memData.title_id;
  GuildName = memData.guildName;
  DiceSkinID = memData.diceSkinId;
  SetEquipData(PiecesOf(memData.equipInfos));
}

// Leaves playerId, TeamNumber and the two flags behind playModeType() as they were, so a caller
// that needs them sets them itself.
void PlayerInfo::SetMemberData(const protocol::MATCH_MEMBER& data) {
  playGUID = data.playGuid;
  playerSlot = data.slot;
  playerNumber = data.slot + 1U;
  playerName = data.nickname;
  playerCode = data.playerCode;
  playerLevel = data.level;
  score = data.score;
  countryCode = data.country;
  playerLeague = data.league;
  playerTitle = data.title;
  playerProfileIcon = data.titleIcon;
  GuildName = data.guildName;
  StraightWinCount = data.straightWinCount;

  characterId = data.chrInfo.itemId;
  characterSkinId = data.chrInfo.skinId;
  characterlevel = data.chrInfo.grade;
  IsRandom = data.randomPlay;
  baseId = data.fortInfo.itemId;
  baselevel = data.fortInfo.grade;
  IsBaseBoost = data.fortBoost;
  DiceSkinID = data.diceSkinId;
  deckData = data.cardList;
  SetEquipData(PiecesOf(data.equipList));
}

void PlayerInfo::LocalDataSet(const protocol::MATCH_MEMBER& data) {
  isLocalPlayer = true;
  SetMemberData(data);
}

void PlayerInfo::SetEquipData(const std::vector<Equipment>& pieces) {
  equipsData = Filter(pieces, [this](const Equipment& piece) {
    const tables::EquipmentInfo* info = Tables().equipmentTable().FindEquipInfo(piece.equipItemId);
    // A piece that the equipment table does not know is dropped, like one of another hero. The
    // test uses the hero of this moment; a later change of characterId does not sort the pieces
    // again.
    return info && info->equipId == characterId;
  });
}

// Replaces what the seat wore. The collection is asked by hero, so these pieces need no filter,
// but characterId must already be right.
void PlayerInfo::SetCollectionData(const UserCollection& collection) {
  equipsData.clear();
  for (const auto& owned : collection.GetEquipsArrayWithCharacterID(characterId)) {
    equipsData.push_back({owned->equipItemId, static_cast<uint8_t>(owned->grade)});
  }
}

void PlayerInfo::SetFixedLevelsForFriendArena() {
  const MainController& controller = MainController::Instance();
  IsBaseBoost = false;
  characterlevel = static_cast<uint32_t>(controller.friendArenaHeroLV);
  baselevel = static_cast<uint32_t>(controller.friendArenaBaseLV);
  // Touches only the pieces worn now. Equipment set after this call would bring its grades back,
  // so the fixed levels have to come last.
  for (Equipment& piece : equipsData) piece.grade = 0;
}

PlayModeType PlayerInfo::playModeType() const {
  // Tested first, so an AI seat stays AI even when ReverseLocalPlayer has flipped its local flag.
  if (aiPlayer) return PlayModeType::AI;
  return isLocalPlayer ? PlayModeType::Local : PlayModeType::Remote;
}

// Sorts a list of its own and leaves deckData in its order. A card held twice appears twice.
std::vector<uint32_t> PlayerInfo::GetSortedDeckData() const {
  std::vector<uint32_t> ids;
  for (const protocol::CARD_INFO& card : deckData) ids.push_back(card.itemId);
  std::ranges::sort(ids);
  return ids;
}

std::vector<rules::AccountOwnData::GradeData> PlayerInfo::ExportEquipListToGradeDatas() const {
  std::vector<rules::AccountOwnData::GradeData> grades;
  for (const Equipment& piece : equipsData) grades.push_back({piece.equipItemId, piece.grade});
  return grades;
}

void RoomInfo::Init(uint32_t mapId) {
  constexpr int kLargestSeed = 10'000;
  MapId = mapId;
  RandomSeed = RandomInt(0, kLargestSeed + 1);
  // PlayGUID, PlaySeason and LocalPlayerIdx are left as they stand; the first two are cleared by
  // Reset.
  Players.clear();
}

void RoomInfo::Reset() {
  PlayGUID.clear();
  MapId = 0;
  // Zero matters here: an event room adds each member's share to this value, so a leftover would
  // give this client a different seed from the others.
  RandomSeed = 0;
  PlaySeason = 0;
  Players.clear();
}

// The result shares the seat with the room, so a caller can add an empty seat and fill it
// afterwards. It stays valid when Players grows.
PlayerInfoPtr RoomInfo::AddPlayer(PlayerInfo player) {
  return Players.emplace_back(std::make_shared<PlayerInfo>(std::move(player)));
}

PlayerInfoPtr RoomInfo::FindPlayer(int32_t playerId) const {
  return FirstOrDefault(Players, [playerId](const PlayerInfoPtr& seat) { return seat->playerId == playerId; });
}

PlayerInfoPtr RoomInfo::FindLocalPlayer() const {
  return FirstOrDefault(Players, [](const PlayerInfoPtr& seat) { return seat->isLocalPlayer; });
}

// Flips every seat, which swaps the sides when there are two seats and one of them is local: true,
// false becomes false, true.
void RoomInfo::ReverseLocalPlayer() {
  for (const PlayerInfoPtr& seat : Players) seat->isLocalPlayer = !seat->isLocalPlayer;
}

}  // namespace orvane::inline client
