#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/enum.h"
#include "protocol/records/collection.h"
#include "rules/player/account_own_data.h"

namespace orvane::protocol {
struct MATCH_MEMBER;
struct MODE_MEMBER_GAMEDATA;
}  // namespace orvane::protocol

namespace orvane::inline client {

class UserCollection;

/// Who makes a seat's choices.
ORVANE_ENUM(PlayModeType, int32_t, Local = 0, AI = 1, Remote = 2, Replay = 3);

/// One seat of a match.
struct PlayerInfo {
  /// A piece of the hero's equipment, as this seat wears it.
  struct Equipment {
    uint32_t equipItemId = 0;
    uint8_t grade = 0;
  };

  /// Fills the seat at this place of an event room.
  void Initialize(const protocol::MODE_MEMBER_GAMEDATA& memData, int32_t index, PlayModeType playMode);
  /// Fills a seat of an arena match with everything that the member record says, its slot and number included.
  void SetMemberData(const protocol::MATCH_MEMBER& data);
  /// The same for this device's seat.
  void LocalDataSet(const protocol::MATCH_MEMBER& data);

  /// Wears those of the pieces that belong to this seat's hero.
  void SetEquipData(const std::vector<Equipment>& pieces);
  /// Wears what the account has for this seat's hero.
  void SetCollectionData(const UserCollection& collection);
  /// Takes away every advantage of a better collection.
  void SetFixedLevelsForFriendArena();

  PlayModeType playModeType() const;
  std::vector<uint32_t> GetSortedDeckData() const;
  std::vector<rules::AccountOwnData::GradeData> ExportEquipListToGradeDatas() const;

  int32_t TeamNumber = 0;
  bool isLocalPlayer = false;
  /// Played by this client's AI.
  bool aiPlayer = false;
  std::string playGUID = {};
  /// Its slot in the match server's room.
  uint8_t playerSlot = 0;
  /// Its place in `RoomInfo::Players`, from 0.
  int32_t playerId = 0;
  /// Its number in the rules and in peer messages, from 1.
  uint32_t playerNumber = 0;
  std::string playerName = {};
  uint32_t characterId = 0;
  uint32_t characterSkinId = 0;
  float score = 0;
  uint32_t baseId = 0;
  bool IsBaseBoost = false;
  uint32_t characterlevel = 0;
  uint32_t baselevel = 0;
  uint32_t playerLevel = 0;
  uint32_t countryCode = 0;
  uint32_t playerLeague = 0;
  uint32_t playerTitle = 0;
  uint32_t playerProfileIcon = 0;
  std::vector<Equipment> equipsData = {};
  std::vector<protocol::CARD_INFO> deckData = {};
  uint64_t playerCode = 0;
  int32_t StraightWinCount = 0;
  std::string GuildName = {};
  uint8_t BotLevel = 0;
  uint32_t DiceSkinID = 0;
  /// The hero was drawn at random.
  bool IsRandom = false;
  int32_t WantedModeLevel = 0;
  bool IsTeamBattleBoss = false;
};

/// A match keeps its seats after the room has been reset.
using PlayerInfoPtr = std::shared_ptr<PlayerInfo>;

/// The seats, the map and the seed of the coming or current match.
struct RoomInfo {
  /// Empties the room for a match on this map, with a new seed.
  void Init(uint32_t mapId);
  void Reset();

  PlayerInfoPtr AddPlayer(PlayerInfo player);
  PlayerInfoPtr FindPlayer(int32_t playerId) const;
  PlayerInfoPtr FindLocalPlayer() const;
  int32_t PlayerCount() const { return static_cast<int32_t>(Players.size()); }
  /// Lets a spectator change sides.
  void ReverseLocalPlayer();

  std::vector<PlayerInfoPtr> Players;
  uint32_t MapId = 0;
  int32_t RandomSeed = 0;
  std::string PlayGUID;
  int32_t PlaySeason = 0;
  /// The sender of this client's peer messages: a place in `Players` in an event room, and otherwise a slot.
  int32_t LocalPlayerIdx = 0;
};

}  // namespace orvane::inline client
