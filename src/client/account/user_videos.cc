/*
 * Splits the server's video list by position into players' and team videos, and serves both by
 * index.
 */
#include "client/account/user_videos.h"

#include "core/lists.h"

namespace orvane::inline client {

void UserVideos::ApplyProtocol(const protocol::SC_PLAYER_INFO& reply) {
  // The first places of the list are the players', whether or not they are filled.
  constexpr int32_t kUserVideoPlaces = 4;

  VideoReward = reply.videoRewardExist;
  // A reply without a single video keeps the earlier lists; only the reward flag above has
  // changed.
  if (std::ranges::all_of(reply.videoList, [](const auto& entry) { return entry.video.empty(); })) return;
  m_userVideos.clear();
  m_orvaneVideos.clear();
  for (int32_t place = 0; place < Count(reply.videoList); ++place) {
    const protocol::VIDEO_INFO& entry = reply.videoList[place];
    // A blank entry still uses up its place: with places 0 to 3 blank, a video at place 4 still
    // goes to the team's list.
    if (entry.video.empty()) continue;
    (place < kUserVideoPlaces ? m_userVideos : m_orvaneVideos).push_back({entry.video, entry.thumbnail});
  }
}

// The index counts stored videos, not places in the reply, because blanks were left out.
const VideoData* UserVideos::GetUserVideo(int32_t index) const {
  return HasIndex(m_userVideos, index) ? &m_userVideos[index] : nullptr;
}

const VideoData* UserVideos::GetOrvaneVideo(int32_t index) const {
  return HasIndex(m_orvaneVideos, index) ? &m_orvaneVideos[index] : nullptr;
}

}  // namespace orvane::inline client
