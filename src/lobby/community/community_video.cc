/*
 * Shows two rows of recommended videos and, when one is due, a reward that can be collected. On
 * opening, the tab hands each cell its video from the shared account data, and the cell downloads
 * its own picture in a routine. A press on the reward goes to the server, the answer updates money
 * and reward state, and the reward then fades out. Addresses for pictures and pages are built from
 * formats in the constant table.
 */
#include "lobby/community/community_video.h"

#include <fmt/args.h>

#include "client/account/lobby_hooks.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/assets/client_tables.h"
#include "client/net/game/socket_network.h"
#include "client/net/network_manager.h"
#include "client/theme/texts.h"
#include "engine/animation/tween.h"
#include "engine/platform/device.h"
#include "engine/platform/web.h"
#include "engine/render/bitmap.h"
#include "engine/ui/scroll_view.h"
#include "lobby/rulebook/rule_book_ui.h"
#include "tables/const_data_table.h"
#include "tables/lobby/item_info_table.h"

namespace orvane::lobby {
namespace {

using tables::ConstEnumType;

constexpr Vec2 kVideoCellSize{520, 340};
constexpr Vec2 kContentOrigin{0, -50};

// The address of a video's picture or page, from the format that the tables hold.
std::string AddressOf(ConstEnumType format, const VideoData& video) {
  fmt::dynamic_format_arg_store<fmt::format_context> values;
  // The order matters: the ID is the first argument of the format and the resolution the second.
  values.push_back(video.ID);
  values.push_back(video.Resolutions);
  // The format is only known at run time, and fmt throws if it does not fit the two values. The
  // empty string that results is taken by the callers to mean that there is no address.
  try {
    return fmt::vformat(Tables().constDataTable().FindConstValue(format), values);
  } catch (const std::runtime_error&) {
    return {};
  }
}

// Compares the two values that an address is made from. Two absent videos are not the same, so an
// empty cell is set up afresh each time.
bool IsSameVideo(const std::optional<VideoData>& held, const VideoData* video) {
  return held && video && held->ID == video->ID && held->Resolutions == video->Resolutions;
}

}  // namespace

void CommunityUiVideo::Build(theme::Kit& ui) {
  ui.Root().Name("VideoTab").Fill();
  _scrollRect = ui.Scroller([&] {
                    RewardActive = ui.Button(theme::Glowing(theme::kPanel), [&] { BuildReward(ui); })
                                       .Name("VideoReward")
                                       .Padding(14)
                                       .Hidden()
                                       .OnClick(this, &CommunityUiVideo::OnClickReward);
                    ui.Localized(theme::Left(theme::kHeading), "RecommendVideoUserTitle");
                    ui.Row().Gap(theme::kGap).Holds([&] {
                      // Into adds the cells in order, and OnEnabled relies on that when it matches
                      // cell number and video number.
                      for (int cell = 0; cell < kCells; ++cell) ui.Embed<CommunityUiVideoItem>().Into(_userVideos);
                    });
                    ui.Localized(theme::Left(theme::kHeading), "RecommendVideoTeamTitle");
                    ui.Row().Gap(theme::kGap).Holds([&] {
                      for (int cell = 0; cell < kCells; ++cell) ui.Embed<CommunityUiVideoItem>().Into(_orvaneVideos);
                    });
                  })
                    .Name("VideoList")
                    .Fill();
}

void CommunityUiVideo::BuildReward(theme::Kit& ui) {
  RewardCanvasGroup = ui.Row()
                          .Gap(theme::kGap * 2)
                          .AlignItems(ui::Align::Center)
                          .Holds([&] {
                            // Gold must come first and gem second, because ShowRewardItem picks
                            // the cell by that position.
                            ui.Embed<RuleBookRewardItemUI>("icon_gold").Into(RewardItem);
                            ui.Embed<RuleBookRewardItemUI>("icon_gem").Into(RewardItem);
                            ui.Localized(theme::Left(theme::kStrong), "RecommendVideoReward");
                          })
                          .With<ui::Group>();
}

void CommunityUiVideo::OnEnabled() {
  _scrollRect->content().SetAnchoredPosition(kContentOrigin);
  const UserVideos& videos = UserData().UserVideos;
  for (int cell = 0; cell < kCells; ++cell) {
    // A place without a video may give null, which SetData shows as an empty cell.
    _userVideos[static_cast<size_t>(cell)]->SetData(videos.GetUserVideo(cell));
    _orvaneVideos[static_cast<size_t>(cell)]->SetData(videos.GetOrvaneVideo(cell));
  }
  // Set before ShowRewardItem, which may switch the button off again if the reward item is not in
  // the table.
  RewardActive->SetActive(videos.VideoReward);
  if (videos.VideoReward) {
    ShowRewardItem();
  } else {
    HideRewardUI();
  }
}

void CommunityUiVideo::ShowRewardItem() {
  const tables::ConstDataTable& constants = Tables().constDataTable();
  const int32_t amount = constants.FindConstValueToInt(ConstEnumType::UI_JOIN_TV_REWARD_ITEM_VALUE);
  const tables::ItemList* item =
      Tables().iteminfoTable().FindItem(constants.FindConstValueToUint(ConstEnumType::UI_JOIN_TV_REWARD_ITEM_ID));
  if (!item) return RewardActive->SetActive(false);
  // Gold takes cell 0, and every other item type falls to cell 1 with the gem icon.
  m_rewardItem = RewardItem[item->type == tables::ItemType::Gold ? 0 : 1];
  for (const Ref<RuleBookRewardItemUI>& cell : RewardItem) cell->SetActive(cell == m_rewardItem);
  m_rewardItem->ShowOpenItemEffect(amount);
  RewardCanvasGroup->SetAlpha(0);
  // Fades in three times as fast as CorOnRewardItem fades out.
  RewardCanvasGroup->FadeTo(1, kRewardFadeSeconds / 3);
}

// Serves both a visit without a reward and the end of the fade after collecting, so it must also
// work when no reward was ever shown and m_rewardItem is null.
void CommunityUiVideo::HideRewardUI() {
  RewardCanvasGroup->SetAlpha(0);
  if (m_rewardItem) m_rewardItem->Hide();
  for (const Ref<RuleBookRewardItemUI>& cell : RewardItem) {
    cell->Hide();
    cell->SetActive(false);
  }
  m_rewardItem = nullptr;
  RewardActive->SetActive(false);
}

void CommunityUiVideo::OnClickReward() {
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestVideoReward({this, &CommunityUiVideo::OnVideoReward});
}

void CommunityUiVideo::OnVideoReward(const Response<protocol::SC_WATCH_VIDEO>& response) {
  // Comes before the check, so a refused reward also takes the loading screen away; the reward
  // then stays on the page.
  Loading::Instance().Hide();
  if (!response.ok()) return;
  // Money and reward state are stored first, because the lobby is told to refresh right after.
  UserData().moneyData.ApplyProtocol(response.reply);
  UserData().UserVideos.VideoRewardGet(response.reply.videoRewardExist);
  LobbyHooks& lobby = LobbyHooks::Instance();
  lobby.NoticeUIInit();
  lobby.RefreshViewModel();
  const tables::ItemList* item = Tables().iteminfoTable().FindItem(response.reply.rewardItem);
  // Other item types are credited without the particle effect.
  if (item && (item->type == tables::ItemType::Gold || item->type == tables::ItemType::Cash)) {
    lobby.PlayResourceParticle(item->type);
  }
  // The account is already up to date at this point; only the animation needs the button.
  if (!RewardActive) return;
  StartRoutine(CorOnRewardItem());
}

Routine CommunityUiVideo::CorOnRewardItem() {
  if (m_rewardItem) m_rewardItem->ShowGainItemEffect();
  // Set to full first, since the fade-in may not have finished when the answer arrives.
  RewardCanvasGroup->SetAlpha(1);
  co_await RewardCanvasGroup->FadeTo(0, kRewardFadeSeconds);
  // Waits for the fade to end, because hiding the button earlier would cut it off.
  HideRewardUI();
}

void CommunityUiVideoItem::Build(theme::Kit& ui) {
  ui.Root().Size(kVideoCellSize.x, kVideoCellSize.y);
  ui.Button(theme::kWell,
            [&] {
              _empty = ui.Column().Fill().Centered().Holds([&] {
                ui.Emoji("🎬", 96);
                ui.Localized(theme::kSmall, "RecommendVideoEmpty");
              });
              _thumbnailRoot = ui.Stack().Fill().Hidden().Holds([&] {
                _thumbnail = ui.Image().Fill();
                _loading = ui.Emoji("⏳", 72);
              });
            })
      .Name("Video")
      .Fill()
      .OnClick(this, &CommunityUiVideoItem::OnClick);
}

// A cell keeps a picture that has fully loaded for the same video. After a failure or an
// interrupted download _isComplete is false, so the next opening of the tab tries again.
void CommunityUiVideoItem::SetData(const VideoData* video) {
  if (IsSameVideo(_videoData, video) && _isComplete) return;
  _videoData = video ? std::optional(*video) : std::nullopt;
  _isComplete = false;
  _empty->SetActive(!video);
  _thumbnailRoot->SetActive(video != nullptr);
  // The old download must end before the cell gets a new video, or its late picture would appear
  // under the wrong one.
  m_download.Stop();
  if (video) m_download = StartRoutine(DownloadAndSave(*video));
}

// The picture is only shown, never kept on the device.
Routine CommunityUiVideoItem::DownloadAndSave(VideoData video) {
  _thumbnail->node()->SetActive(false);
  _loading->SetActive(true);
  const std::string address = AddressOf(ConstEnumType::RECOMMEND_VIDEO_THUMBNAIL_URL, video);
  if (address.empty()) {
    ShowEmpty();
    co_return;
  }
  // Held in a local across the wait, since the reply is read from it afterwards.
  const std::shared_ptr<WebRequest> request = Web::Current().Send({.url = address});
  co_await request;
  const std::optional<Bitmap> picture =
      request->reply().ok() ? Bitmap::Decode(request->reply().body) : std::optional<Bitmap>();
  // A failed request and a picture that cannot be decoded end alike in the empty look, with
  // _isComplete still false.
  if (!picture) {
    ShowEmpty();
    co_return;
  }
  _thumbnail->SetSprite(Sprite::FromBitmap(*picture));
  _thumbnail->node()->SetActive(true);
  _loading->SetActive(false);
  // Set only here, once the picture is on show.
  _isComplete = true;
}

// Changes only the look. The video stays in _videoData, so a press can still open its page when
// the picture is missing.
void CommunityUiVideoItem::ShowEmpty() {
  _empty->SetActive(true);
  _thumbnailRoot->SetActive(false);
}

// A cell without a video ignores the press, and so does one whose page address cannot be built.
void CommunityUiVideoItem::OnClick() const {
  if (!_videoData) return;
  const std::string address = AddressOf(ConstEnumType::RECOMMEND_VIDEO_URL, *_videoData);
  if (!address.empty()) OpenLink(address);
}

}  // namespace orvane::lobby
