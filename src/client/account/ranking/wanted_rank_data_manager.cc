/*
 * Rebuilds the list of the Wanted mode's best players from a successful reply, joining each player
 * with the recorded battle that the reply carries separately.
 */
#include "client/account/ranking/wanted_rank_data_manager.h"

#include "client/account/reply_lists.h"
#include "core/numbers.h"
#include "core/ordered_map.h"

namespace orvane::inline client {

void WantedRankDataManager::ApplyBestPlayerDatas(const protocol::SC_MODE_WANTED_BESTPLAYERS& reply) {
  if (reply.modeErrorCode != protocol::ModeErrorCode::Success) return;
  HighestStage = reply.highestStage;
  ClearScore = ToInt(reply.score);
  Clear();
  for (const protocol::MODE_WANTED_BESTPLAYERINFO& player : reply.playerInfos) {
    // Battles are keyed by the player code written as text. A player without a readable battle is
    // still listed, with `SkinID` 0.
    const auto battle = WantedBattleInfo::FromJson(ValueOr(reply.battleInfos, std::to_string(player.playerCode)));
    m_wantedRankDatas.push_back(std::make_shared<WantedRankData>(WantedRankData{
        .PlayerCode = player.playerCode,
        .ProfileIcon = player.titleIcon,
        .Country = player.country,
        .UserName = player.userName,
        .GuildName = player.guildName,
        .SkinID = battle ? battle->skinId : 0,
        .ClearScore = ToInt(player.score),
        .battleInfo = battle,
    }));
  }
  // Nothing is sorted here, so the places rest on the server's order: scores 500, 500, 300 give 1,
  // 1, 3.
  NumberPlaces(m_wantedRankDatas, &WantedRankData::ClearScore, &WantedRankData::RankNumber);
}

std::shared_ptr<const WantedRankData> WantedRankDataManager::GetWantedRankData(int32_t index) const {
  return ValueAt(m_wantedRankDatas, index);
}

}  // namespace orvane::inline client
