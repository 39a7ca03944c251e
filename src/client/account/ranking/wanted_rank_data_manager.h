#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/account/result_battle_info.h"
#include "core/per_app.h"
#include "protocol/records/event_modes.h"

namespace orvane::inline client {

/// The fixed numbers of the Wanted mode.
struct WantedConsts {
  static constexpr int32_t RANKING_MAX = 10;
  // The slots of its two magics.
  static constexpr int32_t WANTED_REPEAT_MAGIC = 1;
  static constexpr int32_t WANTED_FINAL_MAGIC = 2;
};

/// One of the Wanted mode's best players.
struct WantedRankData {
  uint64_t PlayerCode = 0;
  int32_t RankNumber = 0;
  uint32_t ProfileIcon = 0;
  uint32_t Country = 0;
  std::string UserName;
  std::string GuildName;
  uint32_t SkinID = 0;  // 0 without a recorded battle.
  int32_t ClearScore = 0;
  std::optional<WantedBattleInfo> battleInfo;
};

/// The best players of the Wanted mode, as last fetched.
class WantedRankDataManager : public LazySingleton<WantedRankDataManager> {
 public:
  int32_t HighestStage = 0;
  int32_t ClearScore = 0;  // The player's own.

  /// A refusal changes nothing.
  void ApplyBestPlayerDatas(const protocol::SC_MODE_WANTED_BESTPLAYERS& reply);
  bool IsCachedData() const { return !m_wantedRankDatas.empty(); }
  int32_t RankerCount() const { return static_cast<int32_t>(m_wantedRankDatas.size()); }
  /// Null outside the list.
  std::shared_ptr<const WantedRankData> GetWantedRankData(int32_t index) const;
  void Clear() { m_wantedRankDatas.clear(); }

 private:
  std::vector<std::shared_ptr<WantedRankData>> m_wantedRankDatas;
};

}  // namespace orvane::inline client
