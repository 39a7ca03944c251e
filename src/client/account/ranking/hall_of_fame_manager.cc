/*
 * Fetches the hall of fame of one season on request and caches it by season number. The loading
 * overlay covers the wait, and `receiveCallback` fires after the reply has been stored, so a
 * listener can call `GetData` at once.
 */
#include "client/account/ranking/hall_of_fame_manager.h"

#include "client/app/loading.h"
#include "client/net/network_manager.h"
#include "core/ordered_map.h"

namespace orvane::inline client {

void HallOfFameManager::SeasonDataReq(int32_t season) {
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestHallOfFame({season}, {this, &HallOfFameManager::OnSeasonDataAck});
}

void HallOfFameManager::OnSeasonDataAck(const Response<protocol::SC_HALL_OF_FAME>& response) {
  Loading::Instance().Hide();
  if (response.ok()) ApplyProtocol(response.reply);
  receiveCallback();
}

void HallOfFameManager::ApplyProtocol(const protocol::SC_HALL_OF_FAME& reply) {
  std::optional<HallOfFameSeason> season = protocol::ReadHallOfFame(reply);
  // The key is the season that the reply names. A repeated fetch puts a new object in place, so
  // pointers handed out earlier stay valid.
  if (season) m_seasonDatas[reply.regularSeason] = std::make_shared<HallOfFameSeason>(std::move(*season));
}

std::shared_ptr<const HallOfFameSeason> HallOfFameManager::GetData(int32_t season) const {
  return ValueOr(m_seasonDatas, season);
}

}  // namespace orvane::inline client
