/*
 * Draws the player's standing as a row of leagues with a progress bar. Refresh looks up the rank
 * for the account's points, writes the title and passes the league rows to LobbyRankData, which
 * sorts each league into passed, current or ahead, has its widget draw it through SetItem and then
 * sets the bar. Build must have run first, because it creates the widgets and the bar that these
 * calls fill.
 */
#include "lobby/shell/league_ladder.h"

#include "client/account/account_texts.h"
#include "client/account/client_data.h"
#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"

namespace orvane::lobby {

void MainMenuLeagueInfo::Build(theme::Kit& ui) {
  ui.Root().Name("League").Size(kSize);
  m_plate = ui.Panel(theme::kWell).Fill();
  RankImage = ui.Image().Fill(9);
  RankLevel = ui.Icon(26).Anchor(ui::kTopRight, 8, 8);
  Point = ui.Label(theme::Colored(theme::Sized(theme::kStrong, 21), theme::kActionColor));
  ui.Edit(*Point).OneLine().Size(120, 28).Anchor(ui::kBottom, 0, -34);
  RankName = ui.Label(theme::Colored(theme::Sized(theme::kSmall, 17), theme::kTextColor));
  ui.Edit(*RankName).OneLine().Size(160, 22).Anchor(ui::kBottom, 0, -60);
}

void MainMenuLeagueInfo::OnCreated() { m_language = ClientData::Instance().currentLanguage(); }

void MainMenuLeagueInfo::OnEnabled() {
  const tables::DeviceLanguage language = ClientData::Instance().currentLanguage();
  // Without rank data there is no name to write yet. SetItem does not update m_language, so after
  // a change of language the same name may be written twice.
  if (!m_rankData || language == m_language) return;
  m_language = language;
  RankName->SetText(Etc(m_rankData->rankTitle));
}

void MainMenuLeagueInfo::SetItem(LeagueCheck league, const tables::Rank& tableRank, const tables::Rank& myRank,
                                 int32_t score) {
  constexpr float kFaded = 0.6f;
  // Kept by address for OnEnabled, so the table row must outlive this call.
  m_rankData = &tableRank;
  const bool isMine = league == LeagueCheck::Now;
  const BoxStyle plate = theme::Solid(isMine ? theme::kRaisedColor : theme::kWellColor, theme::kFullyRound);
  const Color edge = league == LeagueCheck::Before ? theme::kAmberColor : theme::kEdgeColor;
  m_plate->panel = isMine ? theme::Glowing(plate) : theme::Edged(plate, edge);

  RankImage->SetSprite(SpriteOf(tableRank.smallImageAtlasName, tableRank.smallImageIconName));
  RankImage->SetGrey(isMine ? 0 : kFaded);
  RankLevel->SetGrey(isMine ? 0 : kFaded);
  RankImage->SetColor(kWhite.WithAlpha(isMine ? 1 : kFaded));
  // A league that lies behind was left from its best level, which is 1.
  const int32_t level = isMine ? myRank.rankLevel : 1;
  // Leagues ahead show no level mark. Level 0 shows none either, and no icon is looked up for it.
  RankLevel->SetActive(league != LeagueCheck::After && level > 0);
  if (level > 0) RankLevel->SetSprite(SpriteOf("Level", Format("Icon_Level{0}", level)));
  Point->SetActive(isMine);
  Point->SetText(GetRankPointText(score));
  RankName->SetActive(isMine);
  RankName->SetText(Etc(tableRank.rankTitle));
}

void LeagueLadder::Build(theme::Kit& ui) {
  ui.Root().Name("Ladder").Width(860);
  ui.Panel().Background(theme::kReadout).Padding(44, 18, 44, 68).Holds([&] {
    leagueTitle = ui.Label(theme::kStrong).OneLine();
    ui.Row().Holds([&] {
      battleLeagueRankSlider =
          ui.ProgressBar(theme::kAmberColor, 16).Anchor(ui::kCenter).FillWidth(MainMenuLeagueInfo::kSize / 2);
      const size_t leagues = Tables().rankModeTable().FindRankTitleInfo().size();
      for (size_t index = 0; index < leagues; ++index) {
        if (index > 0) ui.Spacer().Height(0);
        ui.Embed<MainMenuLeagueInfo>().Into(_mainMenuLeagueInfos);
      }
    });
  });
}

void LeagueLadder::Refresh() {
  const int32_t score = UserData().UserRank.RankPoint;
  const tables::Rank* myRank = Tables().rankModeTable().FindRankInfoWithPoint(score);
  // With no rank for these points, the title and the ladder stay as they were last drawn.
  if (!myRank) return;
  leagueTitle->SetText(
      Etc("MainMenuLadderTitle", UserData().userEvent.GetProgressSeasonText(), Etc(myRank->rankTitle)));
  LobbyRankData(Tables().rankModeTable().FindRankTitleInfo(), *myRank, score);
}

void LeagueLadder::LobbyRankData(const tables::Rows<tables::Rank>& leagues, const tables::Rank& myRank, int32_t score) {
  using enum MainMenuLeagueInfo::LeagueCheck;
  // Below every league the ladder is not begun.
  float progress = 0;
  for (size_t index = 0; index < _mainMenuLeagueInfos.size(); ++index) {
    MainMenuLeagueInfo& widget = *_mainMenuLeagueInfos[index];
    widget.SetActive(index < leagues.size());
    if (index >= leagues.size()) continue;
    const tables::Rank& league = *leagues[index];
    const tables::Rank* next = index + 1 < leagues.size() ? leagues[index + 1] : nullptr;
    // The player's rank may be a level inside a league, so the next league's checkId marks the
    // border. With leagues at 1, 6 and 11 and the player at 7, the first is Before, the second Now
    // and the third After. The last league has no next and so cannot be Before.
    const bool isPassed = next && myRank.checkId >= next->checkId;
    const auto check = myRank.checkId < league.checkId ? After : (isPassed ? Before : Now);
    widget.SetItem(check, league, myRank, score);
    if (check != Now) continue;

    const auto points = [](int32_t value) { return static_cast<float>(value); };
    // With rankMin 0, 100 and 300 and a score of 150, the second league gives (150 - 100) / (300 -
    // 100) = 0.25, and the bar stands at (1 + 0.25) / 2 = 0.625. The last league counts as 0
    // within, so reaching it already fills the bar.
    const float within = next ? InverseLerp(points(league.rankMin), points(next->rankMin), points(score)) : 0;
    const auto last = static_cast<float>(leagues.size() - 1);
    progress = InverseLerp(0, last, static_cast<float>(index) + within);
  }
  battleLeagueRankSlider->SetValue(progress);
}

}  // namespace orvane::lobby
