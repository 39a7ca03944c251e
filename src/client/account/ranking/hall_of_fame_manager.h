#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "client/net/response.h"
#include "core/per_app.h"
#include "core/signal.h"
#include "protocol/hall_of_fame.h"
#include "protocol/records/ranking.h"

namespace orvane::inline client {

/// The best players (`ranker`), the champion of each hero (`heroes`) and the best `guilds` of one season.
using HallOfFameSeason = protocol::HallofFameData;

/// Fetches the halls of fame of past seasons. They never change, so each is kept, even over a restart.
class HallOfFameManager final : public LazySingleton<HallOfFameManager>, public Tracked {
 public:
  /// The season before the running one.
  int32_t LastSeason = 0;
  /// Follows every request, whether or not its season arrived.
  Signal<> receiveCallback;

  void SeasonDataReq(int32_t season);
  /// Keeps nothing of a reply that is empty or malformed.
  void ApplyProtocol(const protocol::SC_HALL_OF_FAME& reply);
  bool IsPreparedData(int32_t season) const { return m_seasonDatas.contains(season); }
  /// Null until it has been fetched.
  std::shared_ptr<const HallOfFameSeason> GetData(int32_t season) const;
  void Clear() { m_seasonDatas.clear(); }

 private:
  void OnSeasonDataAck(const Response<protocol::SC_HALL_OF_FAME>& response);

  std::map<int32_t, std::shared_ptr<const HallOfFameSeason>> m_seasonDatas;
};

}  // namespace orvane::inline client
