/*
 * Collects the numbers of one match and turns them into JSON and back. One list of names and
 * members drives both directions, so writer and reader cannot disagree on a field. The writer
 * dumps an object built from that list; the reader parses the text, looks up each listed name and
 * fills the member through the overload that fits its type. The Wanted variant runs through the
 * same templates, which add its line-up when the type has one.
 */
#include "client/account/result_battle_info.h"

#include <nlohmann/json.hpp>

#include "core/lists.h"
#include "core/log.h"

namespace orvane::inline client {

namespace {

using BattleJson = nlohmann::ordered_json;

/// Shows `field` the name and the member of each statistic, in the order in which they are written.
void ListStatistics(auto& info, auto field) {
  field("LocalHitDamage", info.LocalHitDamage);
  field("OtherHitDamage", info.OtherHitDamage);
  field("LocalAttackDamage", info.LocalAttackDamage);
  field("OtherAttackDamage", info.OtherAttackDamage);
  field("LocalMaxDamage", info.LocalMaxDamage);
  field("OtherMaxDamage", info.OtherMaxDamage);
  field("LocalHealth", info.LocalHealth);
  field("OtherHealth", info.OtherHealth);
  field("DataVersion", info.DataVersion);
  field("MatchTotalTurn", info.MatchTotalTurn);
  field("LocalHeroLevel", info.LocalHeroLevel);
  field("OtherHeroLevel", info.OtherHeroLevel);
  field("LocalGetGold", info.LocalGetGold);
  field("OtherGetGold", info.OtherGetGold);
  field("huntedMobCount", info.huntedMobCount);
  // `skinId` stands for the whole line-up: `ResultBattleInfo` lacks it, so this block is dropped
  // at compile time for the plain statistics.
  if constexpr (requires { info.skinId; }) {
    field("skinId", info.skinId);
    field("baseId", info.baseId);
    field("rankId", info.rankId);
    field("cardInfos", info.cardInfos);
    field("aiSkinId", info.aiSkinId);
    field("aiBaseId", info.aiBaseId);
    field("aiHeroLevel", info.aiHeroLevel);
    field("aiCardInfos", info.aiCardInfos);
    field("aiName", info.aiName);
    field("mapId", info.mapId);
  }
}

BattleJson WriteStatistic(const auto& value) { return value; }

// Not a template, so overload resolution prefers it to the general version for card lists.
BattleJson WriteStatistic(const std::vector<protocol::CARD_INFO>& cards) {
  BattleJson list = BattleJson::array();
  for (const protocol::CARD_INFO& card : cards) list.push_back({{"itemId", card.itemId}, {"grade", card.grade}});
  return list;
}

void ReadStatistic(const nlohmann::json& json, auto& value) { json.get_to(value); }

// A shorter array leaves the remaining counts as they are: [5,2] read into a new record gives 5,
// 2, 0. Surplus elements are ignored.
void ReadStatistic(const nlohmann::json& json, std::array<int32_t, 3>& counts) {
  for (size_t i = 0; i < std::min(json.size(), counts.size()); ++i) json.at(i).get_to(counts[i]);
}

void ReadStatistic(const nlohmann::json& json, std::vector<protocol::CARD_INFO>& cards) {
  for (const nlohmann::json& card : json) cards.push_back({card.value("itemId", 0u), card.value("grade", uint8_t{0})});
}

std::string WriteBattle(const auto& info) {
  BattleJson json;
  ListStatistics(info, [&](const char* name, const auto& value) { json[name] = WriteStatistic(value); });
  // Text that is not valid UTF-8, as `aiName` might hold, is written with replacement characters;
  // the default handler would throw.
  return json.dump(-1, ' ', false, BattleJson::error_handler_t::replace);
}

template <class Info>
std::optional<Info> ReadBattle(std::string_view text) {
  // With exceptions off, unparsable text yields a discarded value, which the object check below
  // turns away.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  try {
    Info info;
    ListStatistics(info, [&](const char* name, auto& value) {
      const auto member = json.find(name);
      // A missing or null member keeps its default, such as 1 for `DataVersion`. One of the wrong
      // type throws, and the whole record is given up.
      if (member != json.end() && !member->is_null()) ReadStatistic(*member, value);
    });
    return info;
  } catch (const nlohmann::json::exception& error) {
    LogWarning("A battle record is malformed: {}", error.what());
    return std::nullopt;
  }
}

}  // namespace

void ResultBattleInfo::ApplyData(bool isLocal, DataType type, int32_t data) {
  switch (type) {
    case DataType::Attack: {
      int32_t& maxDamage = isLocal ? LocalMaxDamage : OtherMaxDamage;
      // Attacks of 30, 50 and 20 leave a maximum of 50 and a total of 100.
      maxDamage = std::max(maxDamage, data);
      (isLocal ? LocalAttackDamage : OtherAttackDamage) += data;
      break;
    }
    case DataType::Hit: (isLocal ? LocalHitDamage : OtherHitDamage) += data; break;
    case DataType::Health: (isLocal ? LocalHealth : OtherHealth) += std::max(data, 0); break;
    case DataType::Turn: MatchTotalTurn = data; break;
    case DataType::HeroLevel: (isLocal ? LocalHeroLevel : OtherHeroLevel) = data; break;
    case DataType::GetGold: (isLocal ? LocalGetGold : OtherGetGold) += std::max(data, 0); break;
    case DataType::MonsterKill:
      // `data` is the monster's level counted from 1, so level 2 raises `huntedMobCount[1]`.
      if (isLocal && HasIndex(huntedMobCount, data - 1)) ++huntedMobCount[data - 1];
      break;
  }
}

std::string ResultBattleInfo::ToJson() const { return WriteBattle(*this); }

std::optional<ResultBattleInfo> ResultBattleInfo::FromJson(std::string_view text) {
  return ReadBattle<ResultBattleInfo>(text);
}

WantedBattleInfo WantedBattleInfo::Copy(const ResultBattleInfo& statistics) {
  WantedBattleInfo info;
  // Assigns the base part alone; the line-up keeps its defaults.
  static_cast<ResultBattleInfo&>(info) = statistics;
  return info;
}

// Not virtual: a call through a `ResultBattleInfo` reference writes the statistics without the
// line-up.
std::string WantedBattleInfo::ToJson() const { return WriteBattle(*this); }

std::optional<WantedBattleInfo> WantedBattleInfo::FromJson(std::string_view text) {
  return ReadBattle<WantedBattleInfo>(text);
}

}  // namespace orvane::inline client
