#pragma once

#include <optional>
#include <vector>

#include "client/account/user_videos.h"
#include "client/net/response.h"
#include "client/theme/kit.h"
#include "protocol/records/rewards.h"

namespace orvane::lobby {

class CommunityUiVideoItem;
class RuleBookRewardItemUI;

/// The video tab of the community page: the videos of players and those of the game's team, each a picture that
/// opens the video in the browser, and above them the reward for joining the channel while it waits.
class CommunityUiVideo final : public Component {
 public:
  /// Cells of each group.
  static constexpr int kCells = 3;
  /// How long the taken reward takes to fade away.
  static constexpr float kRewardFadeSeconds = 1;

  void Build(theme::Kit& ui);
  void ShowRewardItem();
  void HideRewardUI();

 private:
  void BuildReward(theme::Kit& ui);
  void OnEnabled() override;
  void OnClickReward();
  void OnVideoReward(const Response<protocol::SC_WATCH_VIDEO>& response);
  Routine CorOnRewardItem();

  Ref<ui::ScrollView> _scrollRect;
  std::vector<Ref<CommunityUiVideoItem>> _userVideos;
  std::vector<Ref<CommunityUiVideoItem>> _orvaneVideos;
  Ref<Node> RewardActive;
  Ref<ui::Group> RewardCanvasGroup;
  /// The gold cell first, then the one for any other item.
  std::vector<Ref<RuleBookRewardItemUI>> RewardItem;
  Ref<RuleBookRewardItemUI> m_rewardItem;
};

/// One video: its picture, fetched from the web each time the cell is given another video, or the empty look.
class CommunityUiVideoItem final : public Component {
 public:
  void Build(theme::Kit& ui);
  /// None shows the empty look.
  void SetData(const VideoData* video);

 private:
  Routine DownloadAndSave(VideoData video);
  void ShowEmpty();
  void OnClick() const;

  Ref<Node> _empty;
  Ref<Node> _thumbnailRoot;
  Ref<Node> _loading;
  Ref<ui::Image> _thumbnail;
  std::optional<VideoData> _videoData;
  bool _isComplete = false;
  RoutineHandle m_download;
};

}  // namespace orvane::lobby
