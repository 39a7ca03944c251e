#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/records/collection.h"

namespace orvane::inline client {

/// The statistics of one match. The server keeps them as JSON under these field names and hands them back in records.
struct ResultBattleInfo {
  enum class DataType { Attack, Hit, Health, Turn, HeroLevel, GetGold, MonsterKill };

  int32_t LocalHitDamage = 0;
  int32_t OtherHitDamage = 0;
  int32_t LocalAttackDamage = 0;
  int32_t OtherAttackDamage = 0;
  int32_t LocalMaxDamage = 0;
  int32_t OtherMaxDamage = 0;
  int32_t LocalHealth = 0;
  int32_t OtherHealth = 0;
  int32_t DataVersion = 1;
  int32_t MatchTotalTurn = 0;
  int32_t LocalHeroLevel = 1;
  int32_t OtherHeroLevel = 1;
  int32_t LocalGetGold = 0;
  int32_t OtherGetGold = 0;
  std::array<int32_t, 3> huntedMobCount{};  // The local player's kills, by monster level.

  void InitBattleInfoData() { *this = {}; }
  void ApplyData(bool isLocal, DataType type, int32_t data);

  std::string ToJson() const;
  /// Nothing for an empty or malformed text.
  static std::optional<ResultBattleInfo> FromJson(std::string_view text);
};

/// The statistics of a Wanted match with its line-up.
struct WantedBattleInfo : ResultBattleInfo {
  uint32_t skinId = 0;
  uint32_t baseId = 0;
  uint32_t rankId = 0;
  std::vector<protocol::CARD_INFO> cardInfos;
  uint32_t aiSkinId = 0;
  uint32_t aiBaseId = 0;
  int32_t aiHeroLevel = 0;
  std::vector<protocol::CARD_INFO> aiCardInfos;
  std::string aiName;
  uint32_t mapId = 0;

  /// The same statistics, with the line-up still to be filled in.
  static WantedBattleInfo Copy(const ResultBattleInfo& statistics);

  std::string ToJson() const;
  static std::optional<WantedBattleInfo> FromJson(std::string_view text);
};

}  // namespace orvane::inline client
