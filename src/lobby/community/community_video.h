#pragma once

#include <optional>
#include <vector>

#include "client/account/user_videos.h"
#include "client/theme/kit.h"

namespace orvane::lobby {

class CommunityUiVideoItem;

/// The video tab of the community page: the videos of players and those of the game's team, each a picture that
/// opens the video in the browser.
class CommunityUiVideo final : public Component {
 public:
  /// Cells of each group.
  static constexpr int kCells = 3;

  void Build(theme::Kit& ui);

 private:
  void OnEnabled() override;

  Ref<ui::ScrollView> _scrollRect;
  std::vector<Ref<CommunityUiVideoItem>> _userVideos;
  std::vector<Ref<CommunityUiVideoItem>> _orvaneVideos;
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
