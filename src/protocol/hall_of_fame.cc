/*
 * Converts the hall of fame between its structs and the two JSON texts of the reply, one for
 * players and heroes and one for guilds.
 */
#include "protocol/hall_of_fame.h"

#include <nlohmann/json.hpp>

#include "core/log.h"

namespace orvane::protocol {

// The member names are the JSON keys, so renaming one changes the format. `guilds` is left out of
// `HallofFameData` because it travels in its own text.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HIGH_RANKER_INFO, code, title, flag, RP, nick, guild, heroInfo)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MasterOfHeroInfo, code, id, flag, win, nick, guild)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HIGH_RANKER_GUILD_INFO, code, GP, name, emblem)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HallofFameData, ranker, heroes)

namespace {

// A null member, such as the guild of a player without one, counts as absent.
nlohmann::json ParseWithoutNulls(const std::string& text) {
  using nlohmann::json;
  // Each object loses its nulls as it closes, nested ones included. The defaults stand in only for
  // absent keys; a null would throw on conversion.
  return json::parse(text, [](int, json::parse_event_t event, json& parsed) {
    if (event != json::parse_event_t::object_end) return true;
    std::erase_if(parsed.get_ref<json::object_t&>(), [](const auto& member) { return member.second.is_null(); });
    return true;
  });
}

}  // namespace

std::optional<HallofFameData> ReadHallOfFame(const SC_HALL_OF_FAME& reply) {
  if (reply.hofJsonData.empty()) return std::nullopt;
  try {
    auto data = ParseWithoutNulls(reply.hofJsonData).get<HallofFameData>();
    // An empty guild text leaves the list empty, but a malformed one discards the players and
    // heroes too.
    if (!reply.hofJsonDataOfGuild.empty()) ParseWithoutNulls(reply.hofJsonDataOfGuild).get_to(data.guilds);
    return data;
  } catch (const nlohmann::json::exception& error) {
    LogWarning("The hall of fame is malformed: {}", error.what());
    return std::nullopt;
  }
}

SC_HALL_OF_FAME WriteHallOfFame(int32_t season, const HallofFameData& data) {
  return {season, nlohmann::json(data).dump(), nlohmann::json(data.guilds).dump()};
}

}  // namespace orvane::protocol
