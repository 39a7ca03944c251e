/*
 * Draws ranking entries as pooled list rows and as the bar with the player's own place, and sets
 * the captions over the columns. `Draw` picks the player or the guild layout by the kind of the
 * sub category, and each layout hides or resets what the other may have left, because rows are
 * reused. A row needs `SetCategory` before `SetItem`, which reads its entry from `RankDataManager`
 * at that moment. The bar's `SetCategory` fetches and draws in one go, and its slide is a single
 * tween that `TurnOn`, `TurnOff` and `ShowHide` share.
 */
#include "lobby/ranking/rank_items.h"

#include "client/account/account_sprites.h"
#include "client/account/account_texts.h"
#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "client/theme/texts.h"
#include "lobby/guild/guild_profile_dialog.h"
#include "lobby/profile/profile_ui.h"
#include "tables/color_table.h"
#include "tables/lobby/player_info_table.h"

namespace orvane::lobby {
namespace {

using Kind = SubCategory::Kind;

// `ShowHide(false)` sends the bar down in 0.2 seconds. `ShowHide(true)` waits one second and then
// takes half a second, so the bar stands again after 1.5 seconds.
constexpr float kShownY = 0;
constexpr float kShowSeconds = 0.5f;
constexpr float kHideSeconds = 0.2f;
constexpr float kReturnDelaySeconds = 1;
constexpr ui::TextStyle kCell = theme::Sized(theme::kStrong, 25);

bool IsPlayerKind(Kind kind) { return kind == Kind::RankCategory || kind == Kind::NationalCategory; }

// Last season's first guild is written in its own colour.
Color GuildColor(bool isTop, Color usual) { return isTop ? ColorOf(tables::ColorEnum::SEASON_RANK_1ST_GUILD) : usual; }

}  // namespace

// Adds the parts to the container that is open in `ui`, so the caller decides the frame.
// `_heroParent` and `_memberParent` are two endings of the row, of which a draw shows one.
void RankEntryLook::BuildParts(theme::Kit& ui, Component& owner) {
  _rank = ui.Label(theme::kHeading).OneLine().Width(110);
  ui.Stack().Holds([&] {
    _topGuildFx = ui.Emoji("✨", 96).Hidden();
    _profileIcon = ui.Icon(76).Name("RankProfile").OnClick(&owner, [this] { OnClickProfileIcon(); });
  });
  _flag = ui.Icon(36);
  ui.Column().Gap(2).Grow().Holds([&] {
    ui.Row().Gap(8).Holds([&] {
      _name = ui.Label(theme::Left(kCell)).Literal().OneLine();
      _topGuildNameTextFx = ui.Emoji("✨", 26).Hidden();
    });
    ui.Row().Gap(8).Holds([&] {
      _guildName = ui.Label(theme::Left(theme::kSmall)).Literal().OneLine();
      _topGuildGuildNameTextFx = ui.Emoji("✨", 22).Hidden();
    });
  });
  _league = ui.Icon(48);
  _leagueLevel = ui.Icon(40);
  _rankPoint = ui.Label(theme::Right(kCell)).OneLine().Width(200);
  _heroParent = ui.Row().Gap(8).Width(300).Holds([&] {
    ui.Column().Grow().Holds([&] {
      _title = ui.Label(theme::Right(theme::kSmall)).OneLine();
      _titleEffect = ui.Emoji("🌟", 24).Hidden();
    });
    _heroImage = ui.Icon(76);
  });
  _memberParent = ui.Row().Width(160).Hidden().Holds([&] { _member = ui.Label(theme::Right(kCell)).OneLine(); });
  // Read once the labels exist, so that a draw can put the usual colours back after the first
  // guild's colour.
  _defaultNameColor = _name->color();
  _defaultGuildNameColor = _guildName->color();
}

// A draw sets one code and zeroes the other, so a reused row can't open the profile it showed
// before. With both zero, as before the first draw, a click does nothing.
void RankEntryLook::OnClickProfileIcon() const {
  if (_playerCode != 0) {
    ProfileUI::DoModal(_playerCode);
  } else if (_guildCode != 0) {
    GuildProfileDialog::DoModal(_guildCode);
  }
}

// The casts are unchecked: the entry must be of the type that belongs to the kind.
bool RankEntryLook::Draw(const SubCategory& kind, const RankDataBase& entry) {
  if (IsPlayerKind(kind.kind) || kind.kind == Kind::HeroCategory) {
    DrawPlayer(static_cast<const RankData&>(entry), kind.kind == Kind::HeroCategory);
    return true;
  }
  if (kind.kind == Kind::GuildTotalSubCategory) {
    DrawGuild(static_cast<const GuildData&>(entry));
    return true;
  }
  return false;
}

void RankEntryLook::DrawPlayer(const RankData& entry, bool isHeroRanking) {
  _playerCode = entry.PlayerCode;
  _guildCode = 0;
  MarkOwn(entry.PlayerCode == MyAccount().playerCode);
  _rank->SetText(entry.RankNumber);
  _profileIcon->SetSprite(GetProfileIconSprite(entry.ProfileIcon));
  _topGuildFx->SetActive(false);
  _flag->node()->SetActive(true);
  _flag->SetSprite(GetFlagSprite(entry.Country));
  _name->SetText(entry.UserName);
  _name->SetColor(_defaultNameColor);
  _topGuildNameTextFx->SetActive(false);
  SetGuildName(entry.GuildName);

  _league->node()->SetActive(!isHeroRanking);
  if (isHeroRanking) {
    ClearLeagueLevel();
    _rankPoint->SetText(GetWinsText(entry.RankPoint));
  } else {
    _league->SetSprite(RankImage(entry.RankPoint, false, true));
    // At 0 points the league picture is drawn without a level; the level's sprite is looked up
    // from 1 point on.
    _leagueLevel->node()->SetActive(entry.RankPoint >= 1);
    if (entry.RankPoint >= 1) _leagueLevel->SetSprite(RankImage(entry.RankPoint, true));
    _rankPoint->SetText(GetRankPointText(entry.RankPoint));
  }

  _heroParent->SetActive(true);
  const std::string title = GetPlayerTitleText(entry.TitleID);
  _title->node()->SetActive(!title.empty());
  if (!title.empty()) _title->SetText(title);
  const bool hasEffect = Tables().playerInfoTable().FindTitleEffectActive(entry.TitleID) != 0;
  if (IsListRow() || (!isHeroRanking && !title.empty())) _titleEffect->SetActive(hasEffect);
  _heroImage->SetSprite(GetHeroCollectionSkinSprite(entry.HeroID, entry.SkinID));
  _memberParent->SetActive(false);
}

// Rows without a league keep the level's place, so that their columns stay in line with the others, but show no
// level that a pooled row drew for another player.
void RankEntryLook::ClearLeagueLevel() {
  _leagueLevel->node()->SetActive(true);
  _leagueLevel->SetSprite({});
}

// An empty name hides the line, skips the lookup and puts out the effect; a guild's own row passes
// one, since its name already stands in `_name`. The lookup goes by name with a code of 0, as no
// code is passed in here.
void RankEntryLook::SetGuildName(const std::string& name) {
  _guildName->node()->SetActive(!name.empty());
  const bool isTop = !name.empty() && UserData().IsLastTopRankGuild(name, 0) == 1;
  _guildName->SetText(name);
  _guildName->SetColor(GuildColor(isTop, _defaultGuildNameColor));
  _topGuildGuildNameTextFx->SetActive(isTop);
}

void RankEntryLook::DrawGuild(const GuildData& entry) {
  const bool isTop = UserData().IsLastTopRankGuild(entry.GuildName, entry.GuildCode) == 1;
  _playerCode = 0;
  _guildCode = entry.GuildCode;
  // A code of 0 is ruled out first, so that an entry without a code is not marked as own even if
  // the player's guild code is 0 too.
  MarkOwn(entry.GuildCode != 0 && entry.GuildCode == UserData().userGuild.HasGuildCode());
  _rank->SetText(entry.RankNumber);
  _profileIcon->SetSprite(GetGuildEmblemSprite(entry.GuildEmblem));
  _topGuildFx->SetActive(isTop);
  _flag->node()->SetActive(false);
  _name->SetText(entry.GuildName);
  _name->SetColor(GuildColor(isTop, _defaultNameColor));
  _topGuildNameTextFx->SetActive(isTop);
  SetGuildName({});
  _league->node()->SetActive(false);
  ClearLeagueLevel();
  _rankPoint->SetText(GetGuildMissionPointText(entry.MissionPoint));
  _heroParent->SetActive(false);
  _memberParent->SetActive(true);
  // With 27 members of at most 30 this reads "27 / 30".
  _member->SetText(fmt::format("{} / {}", entry.CurrentMember, entry.MaxMember));
}

void RankItem::Build(theme::Kit& ui) {
  ui.Root().Name("RankItem").Height(99);
  // The own row is told by its plate, since a marker behind the plate would not be seen.
  // The whole row opens what its picture opens, as a row that looks pressable should.
  _myDataNotice = ui.Row()
                      .Fill()
                      .Padding(theme::kGap, 0)
                      .Gap(theme::kGap)
                      .Background(theme::kWell)
                      .OnClick(this, [this] { OnClickProfileIcon(); })
                      .Holds([&] { BuildParts(ui, *this); });
}

void RankItem::MarkOwn(bool isOwn) { _myDataNotice->panel = isOwn ? theme::kOwnWell : theme::kWell; }

// Only stores the choice; the row changes at its next `SetItem`.
void RankItem::SetCategory(MainCategoryType main, int32_t sub, uint32_t heroID) {
  _mainCategory = main;
  _subCategory = sub;
  _selectedHeroID = heroID;
}

void RankItem::SetItem(int itemIndex) {
  const RankDataManager& rankings = RankDataManager::Instance();
  // Cell 0 holds the captions, so cell 1 draws entry 0 and cell 10 draws entry 9.
  const RankDataPtr entry = rankings.GetData(_mainCategory, _subCategory, _selectedHeroID, itemIndex - 1);
  const SubCategory* kind = RankDataManager::GetSubCategory(_mainCategory, _subCategory);
  if (!kind || !entry) return;
  Draw(*kind, *entry);
}

void RankItemCategory::Build(theme::Kit& ui) {
  ui.Root().Name("RankItemCategory").Height(60);
  ui.Row().Fill().Padding(theme::kGap, 0).Gap(theme::kGap).Holds([&] {
    _rank = ui.Label(theme::kSmall).OneLine().Width(110);
    _name = ui.Label(theme::Left(theme::kSmall)).OneLine().Grow();
    _point = ui.Label(theme::Right(theme::kSmall)).OneLine().Width(300);
    _sub = ui.Label(theme::Right(theme::kSmall)).OneLine().Width(300);
  });
}

// The captions split by kind as `Draw` does, so the two have to change together. The last branch
// takes every kind that is neither a player's nor a hero's.
void RankItemCategory::UpdateSubCategory(MainCategoryType main, int32_t sub) {
  const SubCategory* kind = RankDataManager::GetSubCategory(main, sub);
  if (!kind) return;
  _rank->SetText(Etc("MainMenuRankRankCategory"));
  if (IsPlayerKind(kind->kind)) {
    _name->SetText(Etc("MainMenuRankPlayerCategory"));
    _point->SetText(Etc("MainMenuRankRankPointCategory"));
    _sub->SetText(Etc("InfoHero"));
  } else if (kind->kind == Kind::HeroCategory) {
    _name->SetText(Etc("MainMenuRankPlayerCategory"));
    _point->SetText(Etc("HeroRankRecordWin"));
    _sub->SetText(Etc("InfoHero"));
  } else {
    _name->SetText(Etc("UiCategoryGuildName"));
    _point->SetText(Etc("UiRankTabGuildMission"));
    _sub->SetText(Etc("GuildMemberCount"));
  }
}

void RankItemMyRank::Build(theme::Kit& ui) {
  ui.Root().Name("MyRank").Height(150);
  m_bar = ui.Column().Fill().Padding(theme::kGap).Gap(4).Background(theme::kOwnWell).Holds([&] {
    _rankTitle = ui.Label(theme::Left(theme::kSmall)).OneLine();
    ui.Row().Gap(theme::kGap).Grow().Holds([&] { BuildParts(ui, *this); });
  });
}

// The bar got the own plate in `Build` and keeps it, so there is nothing to mark.
void RankItemMyRank::MarkOwn(bool /*isOwn*/) {}

// Turns the bar on before it is known whether there is an entry; without one, or for a kind that
// `Draw` refuses, `TurnOff` ends the slide that has just begun.
void RankItemMyRank::SetCategory(MainCategoryType main, int32_t sub, uint32_t heroID) {
  TurnOn();
  _rankTitle->node()->SetActive(true);
  const RankDataPtr entry = RankDataManager::Instance().GetMyData(main, sub, heroID);
  const SubCategory* kind = RankDataManager::GetSubCategory(main, sub);
  if (!entry || !kind) return TurnOff();
  _rankTitle->SetText(Etc(kind->kind == Kind::GuildTotalSubCategory ? "RankUIMyGuildText" : "RankUIMyRankText"));
  if (!Draw(*kind, *entry)) TurnOff();
}

// Only y is animated. The tween is kept so that the next move can finish or kill it.
void RankItemMyRank::MoveTo(float y, float seconds, Ease ease) {
  ui::Box& box = ui::Box::Of(*m_bar);
  _doMove = box.MoveAnchoredTo({box.anchoredPosition().x, y}, seconds).SetEase(ease);
}

// Finishing the running move first keeps two tweens from pulling at the bar together. A bar caught
// on its way down jumps to -140 and rises from there.
void RankItemMyRank::TurnOn() {
  SetActive(true);
  _doMove.Complete();
  MoveTo(kShownY, kShowSeconds, Ease::kInOutQuad);
}

// Kills the move rather than completing it and sets the hidden height directly, so that the next
// `TurnOn` slides up the full way.
void RankItemMyRank::TurnOff() {
  _doMove.Kill();
  ui::Box& box = ui::Box::Of(*m_bar);
  box.SetAnchoredPosition({box.anchoredPosition().x, kHiddenY});
  SetActive(false);
}

void RankItemMyRank::ShowHide(bool isShow) {
  // A bar that is off has no entry to show, so touching the list must not bring it up.
  if (!active()) return;
  // Drops a return that is still waiting; otherwise a new touch within that second would see the
  // bar rise in the middle of it.
  StopRoutines();
  _doMove.Complete();
  if (isShow) {
    StartRoutine(ShowAfterAWhile());
  } else {
    MoveTo(kHiddenY, kHideSeconds, Ease::kOutQuad);
  }
}

Routine RankItemMyRank::ShowAfterAWhile() {
  co_await Seconds(kReturnDelaySeconds);
  MoveTo(kShownY, kShowSeconds, Ease::kInOutQuad);
}

float RankItemMyRank::y() const { return ui::Box::Of(*m_bar).anchoredPosition().y; }

}  // namespace orvane::lobby
