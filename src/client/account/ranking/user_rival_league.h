#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/tracked.h"
#include "protocol/records/events.h"
#include "protocol/records/ranking.h"

namespace orvane::inline client {

/// One player of the rival league.
struct RivalData {
  uint64_t PlayerCode = 0;
  uint32_t ProfileIcon = 0;
  uint32_t Country = 0;
  std::string UserName;
  int32_t RankPoint = 0;
  int32_t StraightWinCount = 0;
  int32_t RankNumber = 0;
};
using RivalDataPtr = std::shared_ptr<RivalData>;

/// The small league of players of about the same strength.
class UserRivalLeague : public Tracked {
 public:
  UserRivalLeague();

  std::vector<RivalDataPtr> rivalDatas;  // From the last place up to the first.
  RivalDataPtr myRivalData;
  bool IsProgress = false;
  bool HasMyLeague = false;
  int64_t SeasonCloseTime = 0;
  uint32_t AwardID = 0;
  int32_t ScoreType = 0;
  float RefreshTime = 0;  // The `GameTime` from which the list may be refreshed again.

  void ApplyProtocol(const protocol::SC_EVENT_INFO& reply);
  void ApplyProtocol(const protocol::SC_RIVAL_RANKING_LIST& reply);
  /// Brings the player's own entry up to date with the account.
  void UpdateMyData();

  bool HasRemainTime() const;
  bool HasRivalData() const { return !rivalDatas.empty(); }
  bool IsProgressMyLeague() const { return IsProgress && HasMyLeague && HasRemainTime() && HasRivalData(); }
  /// Also true for the player.
  bool IsMyRival(uint64_t playerCode) const;
  RivalDataPtr GetRivalData(int32_t index) const;
};

}  // namespace orvane::inline client
