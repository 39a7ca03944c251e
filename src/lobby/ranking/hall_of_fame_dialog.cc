/*
 * Shows the honours of one season in a modal dialog and lets the player pick another from a second
 * dialog. DoModal and the season list both go through SetSeason, which stores the season and then
 * either draws data that HallOfFameManager has ready or requests it. A reply arrives through
 * receiveCallback and is checked against the stored season before UpdateContect fills the cards.
 * GrowAndShow reuses the nodes of earlier seasons, so a card's SetData must overwrite what the
 * last one left. The season list makes its rows on demand from descending season numbers and
 * returns the choice through a callback.
 */
#include "lobby/ranking/hall_of_fame_dialog.h"

#include "client/account/account_sprites.h"
#include "client/account/account_texts.h"
#include "client/account/social/user_guild_info_all.h"
#include "client/assets/client_tables.h"
#include "client/theme/sprites.h"
#include "client/theme/templates.h"
#include "client/theme/texts.h"
#include "core/lists.h"
#include "lobby/guild/guild_profile_dialog.h"
#include "lobby/profile/profile_ui.h"
#include "tables/match/character_info_table.h"

namespace orvane::lobby {
namespace {

// Shared by the portrait cell and the image inside it, so that both keep the same size.
constexpr float kPortraitSize = 72;
// The cards of the best players and guilds stand side by side, each as tall as its fullest content.
constexpr float kPlayerCardHeight = 390;
constexpr float kGuildCardHeight = 270;

std::string SeasonName(int32_t season) { return Etc("SeasonJUpdateStatusSeason", season); }

// Without a guild the label is switched off. The previous player's guild name stays in it unseen
// until the next name overwrites it.
void ShowGuildName(ui::Label& label, const std::string& name) {
  label.node()->SetActive(!name.empty());
  if (!name.empty()) label.SetText(name);
}

// Draws the first `count` rows, made like the first when there are too few, and hides the rest.
template <class Row>
void GrowAndShow(std::vector<Ref<Row>>& rows, size_t count, const auto& draw) {
  // Growing needs a first row, whose parent also takes the new ones. An empty list is left alone,
  // since front() on it is undefined. One row and a count of 4 add three rows; a later count of 2
  // hides two of the four and keeps them for reuse.
  while (rows.size() < count && !rows.empty()) {
    // The new row runs its own Build and takes no content from the first one, so it is blank until
    // draw fills it below.
    Node* copy = Node::Create("Part", rows.front()->node()->parent(), [](Node& root) { ui::BuildAs<Row>(root); });
    rows.push_back(copy->template Get<Row>());
  }
  for (size_t row = 0; row < rows.size(); ++row) {
    const bool isShown = row < count;
    if (rows[row]->node()->activeSelf() != isShown) rows[row]->node()->SetActive(isShown);
    // Hidden rows are not drawn: the callers index their data with this number, which has to stay
    // below count.
    if (isShown) draw(*rows[row], row);
  }
}

}  // namespace

void HallOfFamePlayerHeroItem::Build(theme::Kit& ui) {
  ui.Root().Name("HallOfFameHero").Size(kPortraitSize);
  _heroImage = ui.Icon(kPortraitSize);
}

void HallOfFamePlayerHeroItem::SetData(uint32_t heroID) {
  const tables::CharacterInfo* hero = Tables().characterInfoTable().FindPlayerCharacterInfo(heroID);
  // An ID without a table entry clears the image. The cell is reused, so the portrait of the
  // previous hero would otherwise stay.
  _heroImage->SetSprite(hero ? SpriteOf(hero->atlasName, hero->portraitNameInAtlas) : Sprite{});
}

void HallOfFamePlayerItem::Build(theme::Kit& ui) {
  ui.Root().Name("HallOfFamePlayer").Size(460, kPlayerCardHeight);
  ui.Panel().Fill().Gap(theme::kGap / 2).AlignItems(ui::Align::Center).Holds([&] {
    _profileIcon =
        ui.Icon(120).Name("HallOfFamePlayerProfile").OnClick(this, &HallOfFamePlayerItem::OnClickProfileIcon);
    ui.Row().Gap(8).Holds([&] {
      _flag = ui.Icon(36);
      _name = ui.Label(theme::kStrong).Literal().OneLine();
    });
    _guildName = ui.Label(theme::Colored(theme::kSmall, theme::kMutedColor)).Literal().OneLine();
    _rankPoint = ui.Label(theme::kBody).OneLine();
    // One cell is made here as the start that GrowAndShow needs. Without it the row would stay
    // empty however many heroes the player has.
    _heroRow = ui.Row().Gap(6).Holds([&] { ui.Embed<HallOfFamePlayerHeroItem>().Into(_heroItems); });
  });
}

void HallOfFamePlayerItem::SetData(const protocol::HIGH_RANKER_INFO& player) {
  _playerCode = player.code;
  _profileIcon->SetSprite(GetProfileIconSprite(player.title));
  _flag->SetSprite(GetFlagSprite(player.flag));
  _name->SetText(player.nick);
  ShowGuildName(*_guildName, player.guild);
  _rankPoint->SetText(GetRankPointText(player.RP));
  // The hero cells have no upper limit, unlike the player cards. If this card showed three heroes
  // and now gets five, two cells are added; a later player with two heroes leaves three hidden.
  GrowAndShow(_heroItems, player.heroInfo.size(),
              [&](HallOfFamePlayerHeroItem& cell, size_t index) { cell.SetData(player.heroInfo[index]); });
}

void HallOfFamePlayerItem::OnClickProfileIcon() {
  // The code is 0 until SetData has run, so a click before that, or on a player whose code is 0,
  // opens no profile.
  if (_playerCode != 0) ProfileUI::DoModal(_playerCode);
}

void HallOfFameHeroItem::Build(theme::Kit& ui) {
  ui.Root().Name("HallOfFameChampion").Height(100);
  ui.Well().Fill().Gap(theme::kGap).Holds([&] {
    // The portrait alone carries the click; the names and the win count beside it have no handler.
    _heroImage = ui.Embed<HallOfFamePlayerHeroItem>().OnClick(this, &HallOfFameHeroItem::OnClickProfileIcon);
    _heroName = ui.Label(theme::Left(theme::kStrong)).OneLine().Width(220);
    _flag = ui.Icon(36);
    ui.Column().Grow().Holds([&] {
      _playerName = ui.Label(theme::Left(theme::kBody)).Literal().OneLine();
      _guildName = ui.Label(theme::Left(theme::Colored(theme::kSmall, theme::kMutedColor))).Literal().OneLine();
    });
    _winsCount = ui.Label(theme::Right(theme::kStrong)).OneLine().Width(200);
  });
}

void HallOfFameHeroItem::SetData(const protocol::MasterOfHeroInfo& champion) {
  _playerCode = champion.code;
  const tables::CharacterInfo* hero = Tables().characterInfoTable().FindPlayerCharacterInfo(champion.id);
  // An unknown hero gets an empty name, and the portrait cell clears its image by its own lookup
  // of the same ID.
  _heroName->SetText(hero ? HeroText(hero->nameAlias) : std::string());
  _heroImage->SetData(champion.id);
  _playerName->SetText(champion.nick);
  ShowGuildName(*_guildName, champion.guild);
  _flag->SetSprite(GetFlagSprite(champion.flag));
  _winsCount->SetText(GetWinsText(champion.win));
}

void HallOfFameHeroItem::OnClickProfileIcon() {
  if (_playerCode != 0) ProfileUI::DoModal(_playerCode);
}

void HallOfFameGuildItem::Build(theme::Kit& ui) {
  ui.Root().Name("HallOfFameGuild").Size(460, kGuildCardHeight);
  ui.Panel().Fill().Gap(theme::kGap / 2).AlignItems(ui::Align::Center).Holds([&] {
    _profileIcon = ui.Icon(110).Name("HallOfFameGuildEmblem").OnClick(this, &HallOfFameGuildItem::OnClickProfileIcon);
    _name = ui.Label(theme::kStrong).Literal().OneLine();
    _missionPoint = ui.Label(theme::kBody).OneLine();
  });
}

void HallOfFameGuildItem::SetData(const protocol::HIGH_RANKER_GUILD_INFO& guild) {
  _guildCode = guild.code;
  _profileIcon->SetSprite(GetGuildEmblemSprite(guild.emblem));
  _name->SetText(guild.name);
  _missionPoint->SetText(GetGuildMissionPointText(guild.GP));
}

void HallOfFameGuildItem::OnClickProfileIcon() {
  // A card that has not been given a guild still holds 0 and opens nothing.
  if (_guildCode != 0) GuildProfileDialog::DoModal(_guildCode);
}

HallOfFameDialog* HallOfFameDialog::DoModal(int32_t season) {
  auto& dialog = Create<HallOfFameDialog>();
  dialog.Show();
  // SetSeason writes to the labels and nodes that Build makes, so it comes after the dialog has
  // been created and shown.
  dialog.SetSeason(season);
  return &dialog;
}

void HallOfFameDialog::Build(theme::Kit& ui) {
  ui.Dialog(Etc("UiHallOfFameTitle"), {this, [this] { Close(); }}, [&] {
      ui.Row().Gap(theme::kGap).AlignItems(ui::Align::Center).Holds([&] {
        _subTitle = ui.Label(theme::kHeading).Name("HallOfFameSeason").OneLine().Grow();
        ui.Button(Etc("UiHallOfFameSeasonList"), theme::kQuiet)
            .Name("SeasonSelect")
            .OnClick(this, &HallOfFameDialog::OnClickSeasonSelect);
      });
      _noSeason = ui.Localized(theme::Colored(theme::kBody, theme::kMutedColor), "UiHallOfFameNoSeason")
                      .Name("HallOfFameNoSeason")
                      .Hidden();
      _scrollRect =
          ui.Scroller([&] {
              // The content starts hidden and is shown by UpdateContect, so blank cards are not
              // seen while a season's data is on its way.
              _contectRoot = ui.Column().Gap(theme::kGap * 2).Hidden().Holds([&] {
                ui.Section(Etc("UiHallOfFameBestPlayers"));
                ui.Row().Gap(theme::kGap).Centered().Holds([&] {
                  // The cards made here are the whole supply, because UpdateContect limits its
                  // count to their number.
                  for (int32_t row = 0; row < kPlayerRows; ++row) {
                    ui.Embed<HallOfFamePlayerItem>().Into(_playerItems);
                  }
                });
                ui.Section(Etc("UiHallOfFameHeroRank"));
                // A single champion row is enough, as GrowAndShow adds the others to the same
                // column.
                _heroParent =
                    ui.Column().Gap(theme::kGap / 2).Holds([&] { ui.Embed<HallOfFameHeroItem>().Into(_heroItems); });
                // The heading lies inside this node, so hiding the node removes the heading
                // together with the cards.
                _guildRoot = ui.Column().Gap(theme::kGap).Holds([&] {
                  ui.Section(Etc("UiHallOfFameGuildRank"));
                  ui.Row().Gap(theme::kGap).Centered().Holds([&] {
                    for (int32_t row = 0; row < kGuildRows; ++row) {
                      ui.Embed<HallOfFameGuildItem>().Into(_guildItems);
                    }
                  });
                });
              });
            }).Grow();
    }).Size(1600, 960);
  // Registered with this dialog as the key and removed with the same key in OnDestroyed. Without
  // the removal the manager would keep a callback to a dialog that is gone.
  HallOfFameManager::Instance().receiveCallback.Add(this, &HallOfFameDialog::OnReceiveRankData);
}

void HallOfFameDialog::OnDestroyed() { HallOfFameManager::Instance().receiveCallback.Remove(this); }

void HallOfFameDialog::SetSeason(int32_t season) {
  // The field starts at -1, so a first call with 0 still gets through and shows the notice that no
  // season has ended.
  if (season == _selectedSeason) return;
  // The old cards go before the new data is there, so that they do not stand under the new
  // season's title during a request.
  _contectRoot->SetActive(false);
  // Stored before CheckRequestData, which reads the season from this field, as does a reply that
  // comes later.
  _selectedSeason = season;
  // Finished seasons count from 1. For 0 the notice takes the place of the content, the title is
  // empty and nothing is requested.
  const bool isFinished = season >= 1;
  _noSeason->SetActive(!isFinished);
  _subTitle->SetText(isFinished ? SeasonName(season) : std::string());
  if (isFinished) CheckRequestData();
}

void HallOfFameDialog::CheckRequestData() {
  // Prepared data is drawn without a request; otherwise the drawing is left to OnReceiveRankData.
  if (HallOfFameManager::Instance().IsPreparedData(_selectedSeason)) return UpdateContect();
  HallOfFameManager::Instance().SeasonDataReq(_selectedSeason);
}

void HallOfFameDialog::OnReceiveRankData() {
  // The signal names no season, so the selected one is looked up again. If the player went from
  // season 4 to 3 while 4 was loading, the reply for 4 draws nothing as long as 3 is not prepared.
  if (HallOfFameManager::Instance().IsPreparedData(_selectedSeason)) UpdateContect();
}

void HallOfFameDialog::OnClickSeasonSelect() {
  // The choice comes back through SetSeason, so picking the season already shown changes nothing.
  SeasonListDialog::DoModal(HallOfFameManager::Instance().LastSeason, _selectedSeason,
                            {this, &HallOfFameDialog::SetSeason});
}

void HallOfFameDialog::UpdateContect() {
  _contectRoot->SetActive(true);
  _subTitle->SetText(SeasonName(_selectedSeason));
  _scrollRect->ScrollToStart();
  // The member shares ownership of the data, so the reference taken from it below stays valid
  // while the cards are filled.
  _seasonData = HallOfFameManager::Instance().GetData(_selectedSeason);
  if (!_seasonData) return;
  const HallOfFameSeason& season = *_seasonData;
  // Five rankers and three cards give min 3; two rankers give 2 and hide the third card. Without
  // the limit GrowAndShow would add cards to the row.
  GrowAndShow(_playerItems, std::min(season.ranker.size(), _playerItems.size()),
              [&](HallOfFamePlayerItem& row, size_t index) { row.SetData(season.ranker[index]); });
  GrowAndShow(_heroItems, season.heroes.size(),
              [&](HallOfFameHeroItem& row, size_t index) { row.SetData(season.heroes[index]); });
  // Without guilds the whole section is hidden, so its cards can keep their old content and need
  // no drawing.
  _guildRoot->SetActive(!season.guilds.empty());
  if (season.guilds.empty()) return;
  GrowAndShow(_guildItems, std::min(season.guilds.size(), _guildItems.size()),
              [&](HallOfFameGuildItem& row, size_t index) { row.SetData(season.guilds[index]); });
}

void SeasonListDialogItem::Build(theme::Kit& ui) {
  ui.Root().Name("SeasonListItem").Height(100);
  ui.Well().Fill().Gap(theme::kGap).OnClick(this, &SeasonListDialogItem::OnClick).Holds([&] {
    ui.Column().Grow().Holds([&] {
      _mainTitle = ui.Label(theme::Left(theme::kStrong)).OneLine();
      _subTitle = ui.Label(theme::Left(theme::Colored(theme::kSmall, theme::kMutedColor))).OneLine();
    });
    _selected = ui.Emoji("✔️", 48).Hidden();
  });
}

void SeasonListDialogItem::SetData(Callback<void(int32_t)> onClick, int32_t season, bool isSelected) {
  _onClick = std::move(onClick);
  _season = season;
  node()->name = "Season" + std::to_string(season);
  _mainTitle->SetText(SeasonName(season));
  _subTitle->SetText(Etc("UiHallOfFameSeasonListSub" + std::to_string(season)));
  // A reused row may still carry the check mark of another season, so the mark is set in both
  // directions.
  if (_selected->activeSelf() != isSelected) _selected->SetActive(isSelected);
}

void SeasonListDialogItem::OnClick() { _onClick(_season); }

SeasonListDialog* SeasonListDialog::DoModal(int32_t lastSeason, int32_t selectedSeason,
                                            Callback<void(int32_t)> selectCallback) {
  auto& dialog = Create<SeasonListDialog>();
  dialog.Show();
  dialog.SetData(lastSeason, selectedSeason, std::move(selectCallback));
  return &dialog;
}

void SeasonListDialog::Build(theme::Kit& ui) {
  ui.Dialog(Etc("UiHallOfFameSeasonList"), {this, [this] { Close(); }}, [&] {
      _loopScroll = ui.Rows().Name("SeasonList").Grow();
      _loopScroll->gap = {0, theme::kGap / 2};
    }).Size(800, 800);
  // The list gets its source of rows here, before ScrollToSelected asks for a refill.
  _loopScroll->getCell = {this, &SeasonListDialog::CreateScrollItem};
}

void SeasonListDialog::SetData(int32_t lastSeason, int32_t selectedSeason, Callback<void(int32_t)> selectCallback) {
  _lastSeason = lastSeason;
  SelectedSeason = selectedSeason;
  _selectCallback = std::move(selectCallback);
  _seasonNumbers.clear();
  // The newest season takes index 0: a last season of 3 gives 3, 2, 1. A last season of 0 leaves
  // the list empty.
  for (int32_t season = lastSeason; season >= 1; --season) _seasonNumbers.push_back(season);
  // A selection outside the range falls back to the newest season: with a last season of 7, both 9
  // and -1 become 7. When there are no seasons it becomes 0.
  if (selectedSeason < 0 || selectedSeason > lastSeason) SelectedSeason = _seasonNumbers.empty() ? 0 : lastSeason;
  StartRoutine(ScrollToSelected());
}

Routine SeasonListDialog::ScrollToSelected() {
  co_await NextFrame();
  // This count equals the length of _seasonNumbers, which CreateScrollItem indexes, and it has to
  // be set before Refill asks for rows.
  _loopScroll->SetCount(_lastSeason);
  _loopScroll->Refill();
  // The order is descending, so the index is the distance from the newest: with a last season of
  // 7, season 5 lies at index 2, after 7 and 6.
  _loopScroll->ScrollToIndex(_lastSeason - SelectedSeason);
}

Node* SeasonListDialog::CreateScrollItem(int index) {
  // An index past the end makes at() throw instead of reading beyond the list.
  const int32_t season = _seasonNumbers.at(static_cast<size_t>(index));
  Node* cell = _loopScroll->TakeCell(FindTemplate(SeasonListDialogItem::kPath));
  cell->Get<SeasonListDialogItem>()->SetData({this, &SeasonListDialog::SelectSeason}, season, season == SelectedSeason);
  return cell;
}

void SeasonListDialog::SelectSeason(int32_t season) {
  // The callback is copied to the stack first, so that the call after Close does not depend on
  // this dialog's members still being there.
  const Callback<void(int32_t)> chosen = _selectCallback;
  Close();
  chosen(season);
}

}  // namespace orvane::lobby
