#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/records/ranking.h"

namespace orvane::protocol {

/// One of a season's best players.
struct HIGH_RANKER_INFO {
  uint64_t code = 0;
  uint32_t title = 0;
  uint32_t flag = 0;
  int32_t RP = 0;
  std::string nick;
  std::string guild;
  std::vector<uint32_t> heroInfo;
};

/// The player with the most wins on one hero.
struct MasterOfHeroInfo {
  uint64_t code = 0;
  uint32_t id = 0;
  uint32_t flag = 0;
  int32_t win = 0;
  std::string nick;
  std::string guild;
};

/// One of a season's best guilds.
struct HIGH_RANKER_GUILD_INFO {
  uint64_t code = 0;
  int64_t GP = 0;  // The guild's mission points.
  std::string name;
  uint32_t emblem = 0;
};

/// The hall of fame of one season.
struct HallofFameData {
  std::vector<HIGH_RANKER_INFO> ranker;
  std::vector<MasterOfHeroInfo> heroes;
  std::vector<HIGH_RANKER_GUILD_INFO> guilds;
};

/// Nothing if the season has no hall of fame, or if its texts are malformed. An absent member keeps its default.
std::optional<HallofFameData> ReadHallOfFame(const SC_HALL_OF_FAME& reply);
/// The texts that `ReadHallOfFame` reads back.
SC_HALL_OF_FAME WriteHallOfFame(int32_t season, const HallofFameData& data);

}  // namespace orvane::protocol
