/*
 * Fills a board of up to five rows with the rivals the account holds, and lets the player ask the
 * server for a new list. UpdateData is the way in: it hides the board when the player's league is
 * not in progress, and otherwise fills the rows and starts a clock that ticks once a second. A
 * refresh puts the reply into the account data first and then goes through UpdateData again. Build
 * has to run earlier, as it makes the labels, rows and sparks that the rest uses.
 */
#include "lobby/shell/main_menu_rival.h"

#include <algorithm>

#include "client/account/account_sprites.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/assets/client_tables.h"
#include "client/net/game/socket_network.h"
#include "client/net/network_manager.h"
#include "client/theme/texts.h"
#include "core/text.h"
#include "lobby/profile/profile_ui.h"
#include "lobby/ranking/rank_reward_dialog.h"
#include "lobby/rewards/flourishes.h"
#include "tables/const_data_table.h"

namespace orvane::lobby {
namespace {

constexpr int kRivalRows = 5;
constexpr float kRefreshSparkReach = 160;

// The length is counted in UTF-16 units: a name of 15 stays whole, and one of 16 keeps its first
// 15 and ends in three dots.
std::string ShortenedName(const std::string& name) {
  constexpr size_t kLongest = 15;
  return Utf16Length(name) > kLongest ? Utf16Prefix(name, kLongest) + "..." : name;
}

}  // namespace

void MainMenuRivalItem::Build(theme::Kit& ui) {
  constexpr ui::TextStyle kLine = theme::Sized(theme::kStrong, 23);
  ui.Root().Name("Rival");
  // The whole row opens the rival's profile, as its picture does.
  m_plate = ui.Row()
                .Background(theme::kWell)
                .Height(58)
                .Padding(14, 0)
                .Gap(9)
                .OnClick(this, &MainMenuRivalItem::OnClickProfileIcon)
                .Holds([&] {
                  _rank = ui.Label(kLine).Width(48).OneLine();
                  _profileIcon = ui.Icon(36).OnClick(this, &MainMenuRivalItem::OnClickProfileIcon);
                  _flag = ui.Icon(26);
                  _name = ui.Label(theme::Left(kLine)).Literal().OneLine().Grow();
                  _straightWinFx = ui.Emoji("🔥", 26);
                  _rankPoint = ui.Label(theme::Right(kLine)).OneLine();
                });
}

void MainMenuRivalItem::SetData(const RivalData& rival) {
  _playerCode = rival.PlayerCode;
  const bool isFirst = rival.RankNumber == 1;
  // Set either way, since a refresh fills the same rows again and the player's own place may have
  // moved to another one.
  m_plate->panel = rival.PlayerCode == MyAccount().playerCode ? theme::kOwnWell : theme::kWell;
  // The rank is part of the text's key, so place 3 looks up UiHallOfFameGlobalRank3 and a place
  // that is shown needs such a text.
  _rank->SetText(Etc("UiHallOfFameGlobalRank" + ToText(rival.RankNumber)));
  _rank->SetColor(isFirst ? theme::kActionColor : theme::kTextColor);
  _profileIcon->SetSprite(GetProfileIconSprite(rival.ProfileIcon));
  _flag->SetSprite(GetFlagSprite(rival.Country));
  _name->SetText(ShortenedName(rival.UserName));
  _rankPoint->SetText(rival.RankPoint);
  _straightWinFx->SetActive(rival.StraightWinCount >= Tables().constDataTable().FindConstValueToInt(
                                                          tables::ConstEnumType::RIVAL_STREAK_EFFECT_VALUE));
}

void MainMenuRivalItem::OnClickProfileIcon() const {
  if (_playerCode != 0) ProfileUI::DoModal(_playerCode);
}

void MainMenuRival::Build(theme::Kit& ui) {
  ui.Root().Width(450);
  // Only the refresh button is pressed here, so it alone stands out with an edge.
  m_board = ui.Panel().Name("Rivals").Background(theme::kReadout).Padding(20).Gap(10).Holds([&] {
    ui.Row().Padding(6, 0, 0, 4).Holds([&] {
      ui.Column().Grow().Holds([&] {
        _scoreType = ui.Label(theme::Left(theme::kStrong)).OneLine();
        _seasonRemain = ui.Label(theme::Left(theme::kSmall)).OneLine();
      });
      ui.IconButton("🎁", 56).Name("RivalRewards").OnClick(this, [] { RankRewardDialog::DoModal(2); });
      _refresh = ui.IconButton("🔄", 56).Name("RefreshRivals").OnClick(this, &MainMenuRival::OnClickRefresh);
    });
    for (int row = 0; row < kRivalRows; ++row) ui.Embed<MainMenuRivalItem>().Into(_mainMenuRivalItems);
  });
  // A fresh list often reads as the old one; the sparks say that it did come.
  ui.Within(*m_board, [&] { _refreshFx = AddSparks(ui, kRefreshSparkReach).Name("RivalsRefreshed").node(); });
  // The rows were made from top to bottom. Turned round, entry 0 is the lowest row on the screen
  // and takes the rival with index 0, so with three rivals the two upper rows stay hidden.
  std::ranges::reverse(_mainMenuRivalItems);
}

void MainMenuRival::UpdateData() {
  // Ends the clock of an earlier call, or two of them would run after a refresh.
  StopRoutines();
  const UserRivalLeague& league = UserData().UserRivalLeague;
  m_board->SetActive(league.IsProgressMyLeague());
  if (!m_board->activeSelf()) return;
  _scoreType->SetText(Etc("UiRivalSubTitle" + ToText(league.ScoreType)));
  _refreshFx->SetActive(false);
  UpdateRivalData();
  StartRoutine(SeasonClock());
}

void MainMenuRival::UpdateRivalData() {
  int32_t index = 0;
  for (const Ref<MainMenuRivalItem>& row : _mainMenuRivalItems) {
    const RivalDataPtr rival = UserData().UserRivalLeague.GetRivalData(index++);
    row->SetActive(rival != nullptr);
    if (rival) row->SetData(*rival);
  }
}

Routine MainMenuRival::SeasonClock() {
  const UserRivalLeague& league = UserData().UserRivalLeague;
  while (league.HasRemainTime()) {
    _seasonRemain->SetText(GetRemainTimeText(league.SeasonCloseTime, 1));
    // Opens only once the refresh time has passed, which is asked anew with each tick.
    _refresh->SetInteractable(league.RefreshTime < GameTime());
    co_await Seconds(1);
  }
  // The season ran out while the board was up; it stays hidden until UpdateData finds a league in
  // progress.
  m_board->SetActive(false);
}

void MainMenuRival::OnClickRefresh() {
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestRivalRankingList({this, [this](const Response<protocol::SC_RIVAL_RANKING_LIST>& response) {
                                          Loading::Instance().Hide();
                                          if (!response.ok()) return;
                                          UserData().ApplyProtocol(response.reply);
                                          // The board may be gone by the time the reply comes; the
                                          // account has its new list all the same.
                                          if (!m_board) return;
                                          UpdateData();
                                          // Has to follow UpdateData, which switches the sparks
                                          // off.
                                          _refreshFx->SetActive(true);
                                          theme::Flash(m_board, 1.04f);
                                        }});
}

}  // namespace orvane::lobby
