#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/account/ranking/user_rank.h"
#include "client/dialogs/dialog_base.h"
#include "client/theme/kit.h"

namespace orvane::inline engine {
class Animator;
}

namespace orvane::lobby {

class RankRewardItemIcon;
class SeasonInfoAddon;
class SeasonInfoDialog;

/// One page of the season presentation. It opens hidden, and may be left once its skip time has passed.
class SeasonInfoPage : public Component {
 public:
  /// False leaves the page out of this showing.
  virtual bool Initialize() = 0;
  /// Prepares the page's add-ons.
  void PostInitialize();
  virtual void OpenPage();
  void ClosePage();
  bool CanSkipTime() const;
  void SetSkipTime(float seconds) { _skipTime = seconds; }
  float skipTime() const { return _skipTime; }

 protected:
  void BuildPage(theme::Kit& ui, SeasonInfoDialog& owner, const char* name, bool isTapToLeave = true);
  SeasonInfoDialog& dialog() const { return *_seasonInfoDialog; }

 private:
  std::vector<SeasonInfoAddon*> _addons;
  float _skipTime = 0;
  Ref<SeasonInfoDialog> _seasonInfoDialog;
  float _startTime = 0;
};

/// How the season ended: the league badge, the points and the place.
class SeasonInfoPageResult final : public SeasonInfoPage {
 public:
  void Build(theme::Kit& ui, SeasonInfoDialog& dialog);
  bool Initialize() override;

 private:
  Ref<ui::Image> _league;
  Ref<ui::Image> _leagueLevel;
  Ref<ui::Label> _rankPoint;
  Ref<ui::Label> _rank;
};

/// The rewards of the finished season's league and place.
class SeasonInfoPageReward final : public SeasonInfoPage {
 public:
  static constexpr int32_t kIconCount = 10;

  void Build(theme::Kit& ui, SeasonInfoDialog& dialog);
  bool Initialize() override;

 private:
  Ref<ui::Label> _leagueTitle;
  Ref<ui::Label> _leagueReward;
  Ref<ui::Label> _arenaTitle;
  Ref<ui::Label> _arenaReward;
  std::vector<Ref<RankRewardItemIcon>> _rankRewardItemIcons;
};

/// The points with which the new season starts.
class SeasonInfoPageReset final : public SeasonInfoPage {
 public:
  void Build(theme::Kit& ui, SeasonInfoDialog& dialog);
  bool Initialize() override;

 private:
  Ref<ui::Image> _league;
  Ref<ui::Image> _leagueSub;
  Ref<ui::Image> _leagueLevel;
  Ref<ui::Label> _rankPoint;
};

/// The new season's title art.
class SeasonInfoPageTitle final : public SeasonInfoPage {
 public:
  void Build(theme::Kit& ui, SeasonInfoDialog& dialog);
  bool Initialize() override;

 private:
  Ref<Node> _art;
};

/// The new season's detail art, and a close button that waits for the skip time.
class SeasonInfoPageDetail final : public SeasonInfoPage {
 public:
  void Build(theme::Kit& ui, SeasonInfoDialog& dialog);
  bool Initialize() override;
  void OpenPage() override;

 private:
  void OnClickClose();
  Routine ShowCloseButton();

  Ref<Node> _content;
  Ref<Node> _closeButton;
};

/// The paged presentation of a new season: with the finished season's record, its result, rewards, the reset points,
/// the new title and its details; without, as a replay from the lobby, the title only. A tap leaves a page once its
/// skip time has passed; the change of page fades out first, then the next page comes in.
class SeasonInfoDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/SeasonInfo/SeasonInfoDialog";
  /// How long the fade between two pages takes, and the coming in of the next.
  static constexpr float kFadeSeconds = 0.4f;
  static constexpr float kEnterSeconds = 0.5f;

  struct SeasonInfoData {
    int32_t SeasonNumber = 0;
    int32_t RankPoint = 0;
  };
  using PrevSeasonData = UserRank::PrevSeasonData;

  static SeasonInfoDialog* DoModal(SeasonInfoData seasonData, std::optional<PrevSeasonData> prevData,
                                   Action closeCallback);

  void Build(theme::Kit& ui);
  bool BackKeyAction() override;
  void MoveNextPage();
  /// The end of the fade: the next page opens, or the dialog closes after the last.
  void OnAniFadeOut();
  SeasonInfoPage* GetPage(int32_t index) const;

  const std::optional<PrevSeasonData>& PrevData() const { return m_prevData; }
  const SeasonInfoData& SeasonData() const { return m_seasonData; }
  int32_t pageNumber() const { return _pageNumber; }
  /// The trigger of the page that came in last, named after its class.
  const std::string& lastTrigger() const { return m_lastTrigger; }

 private:
  void OnShow() override;
  void OnHide() override;
  void PageSetting();

  Ref<Animator> m_animator;
  std::vector<Ref<SeasonInfoPage>> _pages;
  std::vector<Ref<SeasonInfoPage>> _showPages;
  Action _closeCallback;
  std::optional<PrevSeasonData> m_prevData;
  SeasonInfoData m_seasonData;
  int32_t _pageNumber = -1;
  bool _pageMoving = false;
  std::string m_lastTrigger;
};

/// The art of a season's title and of its details, which the season table names under its resource folder.
class SeasonTitleArt final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/SeasonInfo/Art/SeasonTitle";
  void Build(theme::Kit& ui);
};

class SeasonLadderArt final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/SeasonInfo/Art/SeasonLadder";
  void Build(theme::Kit& ui);
};

class SeasonRewardsArt final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/SeasonInfo/Art/SeasonRewards";
  void Build(theme::Kit& ui);
};

}  // namespace orvane::lobby
