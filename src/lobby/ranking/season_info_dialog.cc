/*
 * Plays a sequence of full-screen pages that closes one ranking season and presents the next.
 * DoModal stores the data, and OnShow turns it into the list of pages for this showing, dropping
 * those whose Initialize refuses. From then on a tap, the back key or the close button asks
 * MoveNextPage, whose fade ends in OnAniFadeOut, which opens the next page or closes the dialog.
 * The previous season's record is the switch for the whole flow: without it there is one page, no
 * fade between pages and no change of music by the dialog itself.
 */
#include "lobby/ranking/season_info_dialog.h"

#include <algorithm>

#include "client/account/account_sprites.h"
#include "client/account/account_texts.h"
#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "client/theme/templates.h"
#include "client/theme/texts.h"
#include "core/lists.h"
#include "core/text.h"
#include "engine/animation/animator.h"
#include "engine/scene/clock.h"
#include "engine/scene/template.h"
#include "lobby/ranking/rank_reward_dialog.h"
#include "lobby/ranking/season_info_addons.h"
#include "tables/lobby/season_event_table.h"

namespace orvane::lobby {
namespace {

constexpr float kBadgeSize = 220;
constexpr float kLevelBadgeSize = 90;
/// The presentation's own music, from the finished season's result to the end of the new season's details.
constexpr const char* kSeasonMusic = "bgm_season";

/// A page and the sound with which it comes in.
struct PageEntrance {
  const char* page;
  const char* sound;
};
// The page string ties three places together: it names the animator state here, the page's root
// node in BuildPage and the trigger that OnAniFadeOut reads back from that node. Rename a page in
// one place only and its entrance no longer starts, which leaves the pages faded out.
constexpr PageEntrance kEntrances[] = {{"SeasonInfoPageResult", "SeasonBadge"},
                                       {"SeasonInfoPageReward", "ItemChime"},
                                       {"SeasonInfoPageReset", "Whoosh"},
                                       {"SeasonInfoPageTitle", "SeasonTitle"},
                                       {"SeasonInfoPageDetail", "Pop"}};

/// The pages fade out; the next one comes in by the trigger of its class's name, and sounds as it lands.
AnimatorController SeasonInfoStates() {
  // Counted from the start of the entrance, so the sound falls at 0.15 s of its 0.5 s, while the
  // page is still fading in.
  constexpr float kSoundAt = 0.15f;
  AnimatorController states;
  states.State("Idle");
  // The event sits on the last moment of the clip, at 0.4 s, when the alpha of "Pages" has reached
  // 0. OnAniFadeOut therefore swaps the pages while none of them can be seen.
  states
      .State("FadeOut", Clip(SeasonInfoDialog::kFadeSeconds)
                            .Fade("Pages", {{0, 1}, {SeasonInfoDialog::kFadeSeconds, 0}})
                            .Event(SeasonInfoDialog::kFadeSeconds, "OnAniFadeOut"))
      .OnTrigger();
  for (const PageEntrance& entrance : kEntrances) {
    // Each entrance starts from alpha 0, where the fade-out ended, so the new page does not flash
    // up at full strength first.
    states
        .State(entrance.page, Clip(SeasonInfoDialog::kEnterSeconds)
                                  .Fade("Pages", {{0, 0}, {SeasonInfoDialog::kEnterSeconds, 1}})
                                  .Event(kSoundAt, "OnAniSoundPlay", std::string(entrance.sound)))
        .OnTrigger();
  }
  return states;
}

// The league picture is set for any number of points, but the level badge needs at least 1. With 0
// points the badge is hidden and keeps whatever sprite it had.
void ShowLeague(ui::Image& league, ui::Image& level, int32_t points) {
  league.SetSprite(RankImage(points, false));
  level.node()->SetActive(points >= 1);
  if (points >= 1) level.SetSprite(RankImage(points, true));
}

// The season's art, under the resource folder that its row names.
Node* MakeSeasonArt(const tables::SeasonInfo& info, std::string_view name, Node& parent) {
  // A folder "A" and a name "B" ask for the template "A/B". A template that is not found gives
  // null, which the title page takes as a reason to drop out and the detail page passes over.
  const TemplatePtr art = FindTemplate(info.prefabPath + "/" + std::string(name));
  return art ? Instantiate(art, &parent) : nullptr;
}

}  // namespace

// Pages

void SeasonInfoPage::BuildPage(theme::Kit& ui, SeasonInfoDialog& owner, const char* name, bool isTapToLeave) {
  // Has to run first in each page's Build, because dialog() dereferences the pointer that is
  // stored here.
  _seasonInfoDialog = &owner;
  ui::Item root = ui.Root().Name(name).Fill();
  if (isTapToLeave) root.OnClick(this, [this] { dialog().MoveNextPage(); });
  // All five pages lie on top of each other in one stack, so each stays hidden until its own
  // OpenPage.
  node()->SetActive(false);
}

// OnShow calls it only for pages whose Initialize returned true. Until then the list of add-ons is
// empty, and OpenPage and ClosePage would notify nobody.
void SeasonInfoPage::PostInitialize() {
  _addons = node()->FindAllBelow<SeasonInfoAddon>(Search::kAll);
  for (SeasonInfoAddon* addon : _addons) addon->Initialize(dialog(), *this);
}

void SeasonInfoPage::OpenPage() {
  node()->SetActive(true);
  // The skip time counts from the opening, not from the end of the entrance, so the 0.5 s of
  // fading in are part of the wait.
  _startTime = GameTime();
  for (SeasonInfoAddon* addon : _addons) addon->OnOpenPage();
}

void SeasonInfoPage::ClosePage() {
  node()->SetActive(false);
  for (SeasonInfoAddon* addon : _addons) addon->OnClosePage();
}

bool SeasonInfoPage::CanSkipTime() const { return _skipTime <= GameTime() - _startTime; }

void SeasonInfoPageResult::Build(theme::Kit& ui, SeasonInfoDialog& dialog) {
  BuildPage(ui, dialog, "SeasonInfoPageResult");
  node()->Add<SeasonInfoAddonSkipTime>(1.0f);
  node()->Add<SeasonInfoAddonOpenPlayBGM>(kSeasonMusic);
  ui.Column().Fill().Centered().Gap(theme::kGap).Holds([&] {
    ui.Localized(theme::kTitle, "SeasonInfoResultTitle");
    ui.Stack().Size(kBadgeSize).Holds([&] {
      _league = ui.Icon(kBadgeSize);
      _leagueLevel = ui.Icon(kLevelBadgeSize).Anchor(ui::kBottom);
    });
    _rankPoint = ui.Label(theme::kHeading).OneLine();
    _rank = ui.Label(theme::kStrong).OneLine();
  });
}

// PrevData is dereferenced without a check because PageSetting lists this page only when a
// previous record exists. The same holds for the reward page.
bool SeasonInfoPageResult::Initialize() {
  const auto& previous = *dialog().PrevData();
  ShowLeague(*_league, *_leagueLevel, previous.RankPoint);
  _rankPoint->SetText(GetRankPointText(previous.RankPoint));
  _rank->SetText(Etc("UiRankPlace", previous.Rank));
  return true;
}

void SeasonInfoPageReward::Build(theme::Kit& ui, SeasonInfoDialog& dialog) {
  BuildPage(ui, dialog, "SeasonInfoPageReward");
  node()->Add<SeasonInfoAddonSkipTime>(1.0f);
  ui.Column().Fill().Centered().Gap(theme::kGap).Holds([&] {
    ui.Localized(theme::kTitle, "SeasonInfoRewardTitle");
    ui.Localized(theme::Colored(theme::kBody, theme::kMutedColor), "SeasonInfoRewardSub");
    ui.Row().Gap(theme::kGap * 4).Holds([&] {
      ui.Column().Gap(4).AlignItems(ui::Align::Center).Holds([&] {
        _leagueTitle = ui.Label(theme::kStrong).OneLine();
        _leagueReward = ui.Label(theme::kSmall).OneLine();
      });
      ui.Column().Gap(4).AlignItems(ui::Align::Center).Holds([&] {
        _arenaTitle = ui.Label(theme::kStrong).OneLine();
        _arenaReward = ui.Label(theme::kSmall).OneLine();
      });
    });
    ui.Row().Gap(theme::kGap).Holds([&] {
      for (int32_t icon = 0; icon < kIconCount; ++icon) ui.Embed<RankRewardItemIcon>().Into(_rankRewardItemIcons);
    });
  });
}

bool SeasonInfoPageReward::Initialize() {
  const auto& previous = *dialog().PrevData();
  const tables::SeasonEventTable& awards = Tables().seasonEventTable();
  // The two awards are looked up by different measures of the same season: the league's by points,
  // the arena's by place.
  const tables::ArenaAward* league = awards.FindMyLeagueAward(previous.AwardID, previous.RankPoint);
  const tables::ArenaAward* arena = awards.FindMyArenaAward(previous.AwardID, previous.Rank);
  // The award table of this game holds both for every season that it pays; without them there is nothing to show.
  if (!league || !arena) return false;
  _leagueTitle->SetText(Etc(league->rewardTitle));
  const std::string leagueText = Etc(league->titleText);
  // Only the first line of the league's text fits the single-line label: "A\nB" becomes "A".
  // Without a line break find returns npos, and substr then keeps the whole text.
  _leagueReward->SetText(leagueText.substr(0, leagueText.find('\n')));
  _arenaTitle->SetText(Etc(arena->rewardTitle));
  _arenaReward->SetText(Etc(arena->titleText));

  // The page shows which kinds of reward the season brought, one picture each, the league's first. A picture may
  // stand for the rewards of both tiers, so the pictures carry no amounts; the mails say them.
  std::vector<tables::ArenaAward::RewardData> rewards;
  // The order of the tiers decides which reward stands for a shared picture: the league's comes
  // first, and an arena reward with the same IconID is then passed over.
  for (const tables::ArenaAward* tier : {league, arena}) {
    for (int32_t slot = 0; slot < RankRewardItem::kRewardSlots; ++slot) {
      const tables::ArenaAward::RewardData reward = tier->GetRewardData(slot);
      const bool isShown = std::ranges::any_of(rewards, [&](const auto& seen) { return seen.IconID == reward.IconID; });
      // An ItemID of 0 marks an empty slot. Slots with IconIDs 5, 5 and 7, all with items, leave
      // two pictures, 5 and 7.
      if (reward.ItemID != 0 && !isShown) rewards.push_back(reward);
    }
  }
  // Goes over the icons rather than the rewards. With three rewards, icons 0 to 2 get them and the
  // other seven are given empty data, which also clears what an earlier Initialize set; rewards
  // beyond the tenth are not shown.
  for (size_t icon = 0; icon < _rankRewardItemIcons.size(); ++icon) {
    _rankRewardItemIcons[icon]->SetData(icon < rewards.size() ? rewards[icon] : tables::ArenaAward::RewardData{},
                                        /*withCount=*/false);
  }
  return true;
}

void SeasonInfoPageReset::Build(theme::Kit& ui, SeasonInfoDialog& dialog) {
  BuildPage(ui, dialog, "SeasonInfoPageReset");
  node()->Add<SeasonInfoAddonSkipTime>(1.0f);
  // A season change without a result begins here.
  node()->Add<SeasonInfoAddonOpenPlayBGM>(kSeasonMusic);
  ui.Column().Fill().Centered().Gap(theme::kGap).Holds([&] {
    ui.Localized(theme::kTitle, "SeasonInfoResetTitle");
    ui.Row().Gap(theme::kGap).AlignItems(ui::Align::Center).Holds([&] {
      _leagueSub = ui.Icon(kLevelBadgeSize);
      ui.Stack().Size(kBadgeSize).Holds([&] {
        _league = ui.Icon(kBadgeSize);
        _leagueLevel = ui.Icon(kLevelBadgeSize).Anchor(ui::kBottom);
      });
    });
    _rankPoint = ui.Label(theme::kHeading).OneLine();
  });
}

bool SeasonInfoPageReset::Initialize() {
  // Read from the new season's data, unlike the result page, which takes its points from the
  // previous record.
  const int32_t points = dialog().SeasonData().RankPoint;
  ShowLeague(*_league, *_leagueLevel, points);
  _leagueSub->SetSprite(RankImage(points, false));
  _rankPoint->SetText(GetRankPointText(points));
  return true;
}

void SeasonInfoPageTitle::Build(theme::Kit& ui, SeasonInfoDialog& dialog) {
  BuildPage(ui, dialog, "SeasonInfoPageTitle");
  node()->Add<SeasonInfoAddonSkipTime>(1.0f);
}

// Refuses when the season has no row, when the row names no title, or when the template cannot be
// found. In a replay this is the only page, so a refusal closes the dialog as soon as it is shown.
bool SeasonInfoPageTitle::Initialize() {
  const tables::SeasonInfo* info = Tables().seasonEventTable().FindSeasonInfo(dialog().SeasonData().SeasonNumber);
  if (!info || !info->HasTitleData()) return false;
  // The art is kept, so that another Initialize of the same page does not lay a second copy over
  // the first.
  if (!_art) _art = MakeSeasonArt(*info, info->titlePrefab, *node());
  return _art != nullptr;
}

void SeasonInfoPageDetail::Build(theme::Kit& ui, SeasonInfoDialog& dialog) {
  // Taps on the page do nothing here; it is left by the close button or the back key, and both
  // still go through the skip time check in MoveNextPage.
  BuildPage(ui, dialog, "SeasonInfoPageDetail", false);
  node()->Add<SeasonInfoAddonSkipTime>(2.0f);
  node()->Add<SeasonInfoAddonCloseStopBGM>();
  ui.Column().Fill().Centered().Gap(theme::kGap).Holds([&] {
    _content = ui.Row().Gap(theme::kGap * 2).Centered();
    _closeButton =
        ui.Button(Etc("ButtonInfoConfirm")).Name("SeasonInfoClose").OnClick(this, [this] { OnClickClose(); });
  });
}

bool SeasonInfoPageDetail::Initialize() {
  const tables::SeasonInfo* info = Tables().seasonEventTable().FindSeasonInfo(dialog().SeasonData().SeasonNumber);
  if (!info || !info->HasDetailData()) return false;
  // The field may name several parts, divided by spaces or commas. A separator such as ", " can
  // leave an empty part between its two characters, which is skipped. A part without a template
  // adds nothing, yet the page is still shown, with its close button.
  for (std::string_view part : Split(info->detailPrefab, " ,")) {
    if (!part.empty()) MakeSeasonArt(*info, part, *_content);
  }
  return true;
}

void SeasonInfoPageDetail::OpenPage() {
  // The base comes first: it notes the start time and tells the add-ons, before the skip time is
  // read below.
  SeasonInfoPage::OpenPage();
  constexpr float kShortestWait = 0.1f;
  // A wait shorter than 0.1 s is not worth hiding the button for, so it simply stays visible.
  if (skipTime() < kShortestWait) return;
  _closeButton->SetActive(false);
  StartRoutine(ShowCloseButton());
}

Routine SeasonInfoPageDetail::ShowCloseButton() {
  // Waits for the same skip time that CanSkipTime checks, so the button appears at about the
  // moment when a click on it can take effect.
  co_await Seconds(skipTime());
  _closeButton->SetActive(true);
}

void SeasonInfoPageDetail::OnClickClose() { dialog().MoveNextPage(); }

// The dialog

SeasonInfoDialog* SeasonInfoDialog::DoModal(SeasonInfoData seasonData, std::optional<PrevSeasonData> prevData,
                                            Action closeCallback) {
  auto& dialog = Create<SeasonInfoDialog>();
  // The data and the callback have to be in place before Show, because OnShow chooses and fills
  // the pages from them.
  dialog.m_seasonData = seasonData;
  dialog.m_prevData = prevData;
  dialog._closeCallback = std::move(closeCallback);
  dialog.Show();
  return &dialog;
}

void SeasonInfoDialog::Build(theme::Kit& ui) {
  IsFullScreen = true;
  ui.Root().Name("SeasonInfoDialog").Fill();
  ui.Backdrop();
  // The entrance and fade-out clips address this node by its name. The backdrop lies outside it
  // and so stays in place while the pages change.
  ui.Stack().Name("Pages").Fill().With<ui::Group>().Holds([&] {
    // The order of these five has to match the Slot enum in PageSetting, which picks pages by
    // their position in _pages.
    ui.Embed<SeasonInfoPageResult>(*this).Fill().Into(_pages);
    ui.Embed<SeasonInfoPageReward>(*this).Fill().Into(_pages);
    ui.Embed<SeasonInfoPageReset>(*this).Fill().Into(_pages);
    ui.Embed<SeasonInfoPageTitle>(*this).Fill().Into(_pages);
    ui.Embed<SeasonInfoPageDetail>(*this).Fill().Into(_pages);
  });
  m_animator = node()->Add<Animator>(SeasonInfoStates());
  m_animator->On("OnAniFadeOut", this, &SeasonInfoDialog::OnAniFadeOut);
  node()->Add<SeasonInfoAddonAnimationEvent>();
}

void SeasonInfoDialog::OnShow() {
  // Silences the lobby's music only when the full presentation follows; OnHide starts it again
  // under the same condition.
  if (m_prevData) SoundManager::Instance().StopBGM();
  // One before the first page, because OnAniFadeOut counts up before it looks up the page to open.
  _pageNumber = -1;
  PageSetting();
  for (size_t page = 0; page < _showPages.size();) {
    if (_showPages[page]->Initialize()) {
      _showPages[page]->PostInitialize();
      ++page;
    } else {
      // The index stays put after an erase, since the next page slides into the gap: if page 1 of
      // five refuses, the former page 2 is now page 1 and is asked next.
      _showPages.erase(_showPages.begin() + static_cast<std::ptrdiff_t>(page));
    }
  }
  // Called directly, as there is no page to fade out yet. It opens page 0, or closes the dialog if
  // every page refused.
  OnAniFadeOut();
}

// A record with data from a regular season gives all five pages; a pre-season leaves out the
// rewards; a record without data starts at the reset page. No record at all gives the title alone.
void SeasonInfoDialog::PageSetting() {
  _showPages.clear();
  const auto add = [&](size_t slot) { _showPages.push_back(_pages[slot]); };
  enum Slot : size_t { kResult, kReward, kReset, kTitle, kDetail };
  if (!m_prevData) return add(kTitle);
  if (m_prevData->HasData) add(kResult);
  if (m_prevData->HasData && !m_prevData->IsPreSeason) add(kReward);
  add(kReset);
  add(kTitle);
  add(kDetail);
}

void SeasonInfoDialog::OnHide() {
  if (m_prevData) SoundManager::Instance().PlayBGM(SceneType::Lobby, 0, true);
  _closeCallback.Take()();
}

// Acts like a tap, so it cannot cut a page's skip time short. It returns true even when nothing
// moved.
bool SeasonInfoDialog::BackKeyAction() {
  MoveNextPage();
  return true;
}

// Null outside the list is part of the flow: index -1 means that no page came before the first,
// and an index past the end tells OnAniFadeOut to close.
SeasonInfoPage* SeasonInfoDialog::GetPage(int32_t index) const {
  return index >= 0 && index < Count(_showPages) ? _showPages[static_cast<size_t>(index)].Get() : nullptr;
}

void SeasonInfoDialog::MoveNextPage() {
  const SeasonInfoPage* page = GetPage(_pageNumber);
  // Three reasons to ignore the request: a change is already under way, no page is open, or the
  // open page still holds its skip time.
  if (_pageMoving || !page || !page->CanSkipTime()) return;
  // A replay has a single page and nothing to fade to, so it closes directly.
  if (!m_prevData) return Close();
  // Stays set until OnAniFadeOut has opened the next page, so that further taps during the 0.4 s
  // fade do not trigger it again.
  _pageMoving = true;
  m_animator->SetTrigger("FadeOut");
}

void SeasonInfoDialog::OnAniFadeOut() {
  ++_pageNumber;
  SeasonInfoPage* next = GetPage(_pageNumber);
  if (!next) return Close();
  // Null for the first page, which has no predecessor to close.
  if (SeasonInfoPage* before = GetPage(_pageNumber - 1)) before->ClosePage();
  next->OpenPage();
  // The node carries the name given in BuildPage, which is also the name of the page's entrance
  // state.
  m_lastTrigger = next->node()->name;
  m_animator->SetTrigger(m_lastTrigger);
  // Cleared as the entrance begins, not when it ends; from here only the page's own skip time
  // holds back the next tap.
  _pageMoving = false;
}

// The art

void SeasonTitleArt::Build(theme::Kit& ui) {
  // Fills its parent, the title page, whereas the detail arts have a fixed size.
  ui.Root().Name("SeasonTitleArt").Fill();
  ui.Column().Fill().Centered().Gap(theme::kGap).Holds([&] {
    ui.Emoji("🏆", 240);
    ui.Localized(theme::Sized(theme::kTitle, 72), "SeasonInfoTitleArt");
    ui.Localized(theme::Colored(theme::kBody, theme::kMutedColor), "SeasonInfoTapToGoOn");
  });
}

void SeasonLadderArt::Build(theme::Kit& ui) {
  // The same size as SeasonRewardsArt, so that the two line up when the detail page's row sets
  // them side by side.
  ui.Root().Name("SeasonLadderArt").Size(560, 520);
  ui.Panel().Fill().Centered().Gap(theme::kGap).Holds([&] {
    ui.Emoji("🪜", 140);
    ui.Localized(theme::kHeading, "SeasonInfoLadderTitle");
    ui.Localized(theme::kBody, "SeasonInfoLadderDesc");
  });
}

void SeasonRewardsArt::Build(theme::Kit& ui) {
  ui.Root().Name("SeasonRewardsArt").Size(560, 520);
  ui.Panel().Fill().Centered().Gap(theme::kGap).Holds([&] {
    ui.Emoji("🎁", 140);
    ui.Localized(theme::kHeading, "SeasonInfoRewardsTitle");
    ui.Localized(theme::kBody, "SeasonInfoRewardsDesc");
  });
}

}  // namespace orvane::lobby
