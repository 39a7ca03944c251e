#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/records/account.h"

namespace orvane::inline client {

/// A video that the lobby links to.
struct VideoData {
  std::string ID;
  std::string Resolutions;
};

/// The videos made by players and those made by the game's team.
class UserVideos {
 public:
  bool VideoReward = false;

  void ApplyProtocol(const protocol::SC_PLAYER_INFO& reply);
  void VideoRewardGet(bool isWaiting) { VideoReward = isWaiting; }
  // Null outside the list.
  const VideoData* GetUserVideo(int32_t index) const;
  const VideoData* GetOrvaneVideo(int32_t index) const;

 private:
  std::vector<VideoData> m_userVideos;
  std::vector<VideoData> m_orvaneVideos;
};

}  // namespace orvane::inline client
