#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/time.h"
#include "protocol/common.h"

namespace orvane::tables {
class DataTable;
}

namespace orvane::server {

/// One of the computer-run players who live on this server beside the real ones, so that a player alone with it still
/// finds others to befriend, to invite and to be ranked against. A resident is made from its number alone, so it is
/// the same on every start of the server and needs no storing.
struct Resident {
  uint64_t code = 0;
  std::string nickname;
  uint32_t country = 0;
  uint32_t titleIcon = 0;
  uint8_t level = 1;
  uint32_t heroId = 0;  ///< The hero it plays most.
  uint32_t skinId = 0;
  std::vector<uint32_t> heroes;  ///< Those it has played, its favourite first.
  int32_t wins = 0;
  int32_t losses = 0;
};

/// The residents of this server, with what changes about them over time: their points in each season, their wins with
/// each hero, and whether they are online.
class Population {
 public:
  static constexpr int32_t kSize = 120;
  /// Far above any account's code, and below those of the passing computer opponents.
  static constexpr uint64_t kFirstCode = uint64_t{1} << 36;

  explicit Population(const tables::DataTable& tables);

  static bool IsResident(uint64_t code) { return code >= kFirstCode && code < kFirstCode + kSize; }

  const std::vector<Resident>& residents() const { return m_residents; }
  /// Null for a code that is not a resident's.
  const Resident* Find(uint64_t code) const;
  /// Those whose nickname holds the text, in any case; at most `limit`, in the order of their codes.
  std::vector<const Resident*> Search(std::string_view text, int32_t limit) const;

  /// Its rank points in a season. They grow as the season goes on, and start again with the next.
  int32_t ScoreIn(const Resident& resident, int32_t season, DateTime now) const;
  /// How many have more points than these now, of one country or of all.
  int32_t CountAhead(int32_t score, DateTime now, std::optional<uint32_t> country = std::nullopt) const;
  /// Its wins with a hero in a season; 0 for a hero that it does not play.
  int32_t HeroWinsIn(const Resident& resident, uint32_t heroId, int32_t season) const;
  /// Its losses with a hero in a season, in the same shares; 0 for a hero that it does not play.
  int32_t HeroLossesIn(const Resident& resident, uint32_t heroId, int32_t season) const;
  /// Its hardest hit in a season of `played` matches with heroes whose plain hit deals `plainHit`: none without a
  /// match, that plain hit after a few, and up to three times as much after many, as buffs and cards come together.
  int32_t BestHitIn(const Resident& resident, int32_t season, int32_t played, int32_t plainHit) const;
  /// Residents keep to hours of their own: each hour some are in the lobby, some in a match and the rest away.
  protocol::PlayerStatus StatusAt(const Resident& resident, DateTime now) const;

  /// Its wins in a Wanted event that has been open for so long. Some play a few stages a day, most never.
  int32_t WantedWinsIn(const Resident& resident, uint32_t eventId, TimeSpan open) const;

  /// Whether the resident takes up a request or an invitation of a player. Some are choosy.
  bool Welcomes(const Resident& resident, uint64_t playerCode) const;

 private:
  std::vector<Resident> m_residents;
  std::vector<int32_t> m_seasonBase;  ///< By resident: its points at the start of every season.
};

}  // namespace orvane::server
