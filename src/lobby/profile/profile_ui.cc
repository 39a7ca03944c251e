/*
 * Loads one player's profile and shows it as a head with three tabs. ProfileUI::DoModal opens a
 * hidden window, and ServerDataInit starts four requests, with the next sent once the previous
 * reply has been applied to UserData().userProfile. After the last, ShowFilled fills the head, the
 * two lists and the league tab, which read that shared profile rather than being handed data. List
 * rows pick their record by index, and the head keeps a copy of its own. A failed step ends the
 * chain in GoesOn, so nothing is shown half filled.
 */
#include "lobby/profile/profile_ui.h"

#include <map>

#include "client/account/account_sprites.h"
#include "client/account/account_texts.h"
#include "client/account/result_battle_info.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/events.h"
#include "client/app/loading.h"
#include "client/assets/client_tables.h"
#include "client/net/game/socket_network.h"
#include "client/net/network_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "core/event_aggregator.h"
#include "lobby/guild/guild_profile_dialog.h"
#include "lobby/profile/profile_info_change.h"
#include "lobby/rewards/battle_result_dialog.h"
#include "lobby/shell/lobby.h"
#include "tables/color_table.h"
#include "tables/const_data_table.h"
#include "tables/data_table.h"
#include "tables/lobby/player_info_table.h"
#include "tables/lobby/ranking_mode_table.h"
#include "tables/match/action_card_data_table.h"
#include "tables/match/base_info_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/character_skin_table.h"

namespace orvane::lobby {
namespace {

using protocol::BATTLE_RECORD;
using protocol::MatchResult;

// The tabs not shown are dimmed in the palette's muted colour, which still reads as a tab that can be opened.
constexpr Color kTabOff = theme::kMutedColor;
constexpr Color kTabOn = theme::kTextColor;
// What a statistic reads before there is anything to count.
constexpr const char* kNoneYet = "-";
// The two tab numbers are passed to ProfileInfoChange::DoModal and belong to that dialog, not to
// the tabs of this window.
constexpr int32_t kNicknameTab = 1;
constexpr int32_t kPictureTab = 0;
// Below the header and the tabs, what is left of a landscape screen; a season's card fills it.
constexpr float kPageHeight = 430;
// 20 less than kPageHeight, so a card fits inside its page with a little room left over.
constexpr float kLeagueCardHeight = 410;
// The result colours go on a record row's background at an alpha of 0.35, set in
// ProfileRecordData::SetItem.
constexpr Color kWinColor = theme::kOwnColor;
constexpr Color kLoseColor = theme::kOtherColor;
constexpr Color kDrawColor = theme::kMutedColor;
// The portrait tints follow the result: white leaves the winner's picture as drawn, while the
// loser's is darkened. A draw darkens both.
constexpr Color kWinnerTint = kWhite;
constexpr Color kLoserTint{0.55f, 0.55f, 0.6f, 1};

/// The first among those counted most often, in the order of first sight.
template <class Key>
Key MostCommon(const std::vector<Key>& seen) {
  // Two passes: the first counts, the second picks. Walking the input again instead of the map is
  // what lets first sight, not the smallest key, settle a tie.
  std::map<Key, int32_t> counts;
  for (const Key& key : seen) ++counts[key];
  Key best{};
  int32_t bestCount = 0;
  for (const Key& key : seen) {
    // Strictly greater, so a later key with an equal count does not replace the earlier one. For
    // 7, 3, 3, 7 both keys count 2 and 7 is the answer, though the map holds 3 first.
    if (counts[key] > bestCount) {
      best = key;
      bestCount = counts[key];
    }
  }
  // With nothing seen this is the value-initialised key, 0 for the ids used here.
  return best;
}

/// A card that says something of a deck: not a free dice card.
bool CountsAsFavourite(uint32_t cardId) {
  // An id of 0 is an empty place in a deck and skips the lookup. An id that the table does not
  // know does not count either.
  const tables::ActionCardData* card = cardId != 0 ? Tables().actionCardDataTable().FindCard(cardId) : nullptr;
  // Just the cards that are both free and of the dice category drop out. A free card of another
  // category still counts, and so does a dice card that costs something.
  return card && (card->cardCost != 0 || card->category != tables::CardCategory::Dice);
}

// Shared by the head and the season cards. A null rank leaves the three pictures untouched, so
// callers may pass a lookup's result without checking it.
void SetRankLook(const tables::Rank* rank, const Ref<ui::Image>& background, const Ref<ui::Image>& league,
                 const Ref<ui::Image>& level) {
  if (!rank) return;
  background->SetColor(ToColor(Tables().colorTable().GetColorFromTable(rank->bgColorLeague)));
  league->SetSprite(SpriteOf(rank->atlasName, rank->IconName));
  level->SetSprite(SpriteOf("Level", "Icon_Level" + std::to_string(rank->rankLevel)));
}

}  // namespace

// The head.

ProfileUserUI::Favourites ProfileUserUI::FindMostData(const std::vector<BATTLE_RECORD>& records) {
  // This return protects the dereference further down: without records there would be no hero to
  // find, and the search would end at end().
  if (records.empty()) return {};
  std::vector<uint32_t> heroes;
  std::vector<uint32_t> forts;
  std::vector<uint32_t> cards;
  for (const BATTLE_RECORD& record : records) {
    // A record adds one hero and one fort but a whole deck of cards, so a card held twice in a
    // deck counts twice.
    heroes.push_back(record.chrId);
    forts.push_back(record.baseId);
    for (const protocol::CARD_INFO& card : record.cardList) {
      if (CountsAsFavourite(card.itemId)) cards.push_back(card.itemId);
    }
  }
  // The favourite is chosen by hero, not by skin, so matches played with different skins of one
  // hero add up.
  const uint32_t hero = MostCommon(heroes);
  // The search can't fail, because the hero was taken from these same records. The skin is that of
  // the first record with the hero: for hero 5 with skin 51, hero 8, then hero 5 with skin 52, the
  // answer is skin 51.
  const auto first = std::ranges::find(records, hero, &BATTLE_RECORD::chrId);
  return {.skinId = first->skinID, .fortId = MostCommon(forts), .cardId = cards.empty() ? 0 : MostCommon(cards)};
}

// Lays out the nodes and keeps handles to those that change. The player's own texts and pictures
// come later, from Fill.
void ProfileUserUI::Build(theme::Kit& ui) {
  ui.Root().Name("ProfileUser");
  ui.Row().Gap(theme::kGap * 2).Holds([&] {
    // A panel stacks what it holds, so the league's picture and its lines go in a column of their own.
    ui.Panel(theme::kWell).Width(300).Padding(16).Holds([&] {
      ui.Column().Gap(6).AlignItems(ui::Align::Center).Holds([&] {
        ui.Stack().Size(150).Holds([&] {
          // White is just the starting colour; SetRankLook gives the disc the colour of the rank.
          _leagueBG = ui.Panel(theme::Solid(kWhite, theme::kFullyRound)).Fill();
          _league = ui.Image().Size(120);
          _leagueLevel = ui.Icon(48).Anchor(ui::kBottomRight);
        });
        _leagueName = ui.Label(theme::kHeading).OneLine();
        _rankPoint = ui.Label(theme::kStrong).OneLine();
        _wins = ui.Label(theme::kSmall).OneLine();
      });
    });
    ui.Column().Gap(10).Grow().Holds([&] {
      ui.Row().Gap(theme::kGap).Holds([&] {
        // The portrait has a root of its own so that IdentitySection can hide it as a whole when
        // there is no skin to show.
        _heroPortraitRoot = ui.Stack().Size(140).Holds([&] { _heroPortrait = ui.Image().Size(140); });
        ui.Stack().Size(110).Holds([&] {
          _profileIcon = ui.Image().Size(110);
          _noticeBadge = ui.Badge().Hidden();
        });
        ui.Column().Gap(6).Grow().Holds([&] {
          ui.Row().Gap(12).Holds([&] {
            _flag = ui.Icon(44);
            _level = ui.Label(theme::kStrong).OneLine();
            // The nickname is a button on other players' profiles too; OnClickNickName decides
            // whether a click does anything.
            ui.Button(theme::kWell, [&] { _name = ui.Label(theme::Left(theme::kTitle)).Literal().OneLine(); })
                .Name("ProfileNickname")
                .Padding(12, 4)
                .OnClick(this, &ProfileUserUI::OnClickNickName);
          });
          ui.Row().Gap(8).Holds([&] {
            _title = ui.Label(theme::Left(theme::kStrong)).OneLine();
            _titleEffect = ui.Emoji("✨", 34).Hidden();
          });
          // One root holds everything about the guild. Its active state also tells
          // OnClickGuildEmblem whether the player is in one.
          _guildRoot = ui.Row().Gap(10).Holds([&] {
            ui.Stack([&] {
              _guildEmblem = ui.Icon(56).OnClick(this, &ProfileUserUI::OnClickGuildEmblem);
              _topGuildFx = ui.Emoji("👑", 30).Anchor(ui::kTopRight).Hidden();
            });
            _topGuildTextFx = ui.Emoji("✨", 26).Name("TopGuildSparkle").Hidden();
            _guildName = ui.Label(theme::Left(theme::kStrong)).Literal().OneLine();
            _guildGrade = ui.Label(theme::kSmall).OneLine();
          });
        });
        _setting = ui.IconButton("⚙️", 72).Name("ProfileSetting").OnClick(this, &ProfileUserUI::OnClickSetting);
      });
      ui.Grid({380, 50}).Columns(3).Gap(theme::kGap, 6).Holds([&] {
        // Adds a caption and a value side by side and writes the value's label into the member
        // passed by reference, where StatisticsSection finds it. The last argument names the node,
        // not the text.
        const auto stat = [&](const char* key, Ref<ui::Label>& value, const char* name) {
          ui.Row().Gap(8).Holds([&] {
            ui.Localized(theme::Left(theme::kSmall), key).OneLine();
            value = ui.Label(theme::Left(theme::kStrong)).Name(name).OneLine().Grow();
          });
        };
        stat("ProfileSeasonMatches", _seasonMatches, "SeasonMatches");
        stat("ProfileWinningStreak", _winningStreak, "WinningStreak");
        stat("ProfileHighDamage", _highDamage, "HighDamage");
        stat("ProfileMostHero", _mostHero, "MostHero");
        stat("ProfileMostBase", _mostBase, "MostBase");
        stat("ProfileMostCard", _mostCard, "MostCard");
      });
    });
  });
  // Remembered before GuildSection can overwrite it, so that a guild without the top rank gets the
  // normal colour back when the head is filled again.
  _defaultGuildNameColor = _guildName->color();
}

void ProfileUserUI::OnEnabled() {
  // The full path is needed: inside this namespace a plain events:: would find lobby::events,
  // which the header declares for the closing event.
  EventAggregator::Subscribe<::orvane::events::UpdateProfile>(
      this, [this](const ::orvane::events::UpdateProfile&) { OnUpdateProfile(); });
}

// The subscription is keyed by this object, so it has to be dropped here with the same event type
// and pointer.
void ProfileUserUI::OnDisabled() { EventAggregator::Unsubscribe<::orvane::events::UpdateProfile>(this); }

// Needs the replies for the profile and for the records applied first, since the favourites are
// counted from the matches. The three members set at the top must come before the sections, which
// read them.
void ProfileUserUI::Fill() {
  const UserProfileData& viewed = UserData().userProfile;
  // A copy, so the sections and later clicks work on the player this head was filled for, even if
  // the shared profile is replaced.
  _userPlayerProfile = viewed.playerProfile;
  _isMyProfile = _userPlayerProfile.targetCode == MyAccount().playerCode;
  // Counted once and used twice: for the portrait in IdentitySection and for the favourites in
  // StatisticsSection.
  m_most = FindMostData(viewed.playerReocrd.battleRecord);
  LeagueSection();
  IdentitySection();
  GuildSection();
  StatisticsSection();
}

void ProfileUserUI::LeagueSection() {
  const auto points = static_cast<int32_t>(_userPlayerProfile.arenaScore);
  // The head finds its rank from the points, while the season cards look theirs up by the league
  // id stored in the record.
  const tables::Rank* rank = Tables().rankModeTable().FindRankInfoWithPoint(points);
  SetRankLook(rank, _leagueBG, _league, _leagueLevel);
  _rankPoint->SetText(GetRankPointText(points));
  // Points that fall in no rank leave the name blank instead of reading a null rank.
  _leagueName->SetText(rank ? Etc(rank->rankTitle) : "");
  _wins->SetText(GetWinsText(static_cast<int32_t>(_userPlayerProfile.winCnt)));
}

void ProfileUserUI::IdentitySection() {
  // The portrait is the favourite hero of the last matches in the skin found by FindMostData, not
  // a picture the player has picked.
  const tables::CharacterSkin* skin = Tables().characterSkinTable().FindCharacterSkin(m_most.skinId);
  _heroPortraitRoot->SetActive(skin != nullptr);
  if (skin) _heroPortrait->SetSprite(SpriteOf(skin->atlasName, skin->portraitNameInAtlas));
  _profileIcon->SetSprite(GetProfileIconSprite(_userPlayerProfile.titleIcon));
  const int32_t maxLevel = Tables().constDataTable().FindConstValueToInt(tables::ConstEnumType::ACCOUNT_LEVEL_MAX);
  // At or above the maximum the number gives way to a text. Were the maximum 50, level 49 would
  // read "Lv.49", while 50 and 51 would both read "Lv." and the maximum's text.
  const bool atMax = _userPlayerProfile.level >= maxLevel;
  _level->SetText("Lv." + (atMax ? Etc("CollectionLabelTextMax") : std::to_string(_userPlayerProfile.level)));
  _name->SetText(_userPlayerProfile.nickname);
  _flag->SetSprite(GetFlagSprite(_userPlayerProfile.country));
  _title->SetText(GetPlayerTitleText(_userPlayerProfile.titleId));
  _titleEffect->SetActive(Tables().playerInfoTable().FindTitleEffectActive(_userPlayerProfile.titleId) != 0);
  _setting->SetActive(_isMyProfile);
  const UserQuestList& quests = UserData().questListData;
  // The badge belongs to the player's own profile and appears when either of the two counts is
  // above zero. OnUpdateProfile takes it down again once both are zero.
  _noticeBadge->SetActive(_isMyProfile && (quests.TitleIconCount(true) > 0 || quests.TitleIconCount(false) > 0));
}

void ProfileUserUI::GuildSection() {
  using protocol::GuildGrade;
  const GuildGrade grade = _userPlayerProfile.memberGrade;
  // Membership is a list of accepted grades, so a grade added to the protocol later counts as no
  // guild until it is named here and in the text choice below.
  const bool member = grade == GuildGrade::MASTER || grade == GuildGrade::MEMBER || grade == GuildGrade::SUBMASTER;
  _guildRoot->SetActive(member);
  // The texts and pictures below stay as they were, which doesn't show because their root has just
  // been hidden.
  if (!member) return;
  const bool top = UserData().IsLastTopRankGuild(_userPlayerProfile.guildName, _userPlayerProfile.guildCode) == 1;
  _topGuildFx->SetActive(top);
  _topGuildTextFx->SetActive(top);
  // The colour is set in both cases, since the label may still carry the top guild's colour from
  // an earlier fill.
  _guildName->SetColor(top ? ColorOf(tables::ColorEnum::SEASON_RANK_1ST_GUILD) : _defaultGuildNameColor);
  _guildName->SetText(_userPlayerProfile.guildName);
  _guildEmblem->SetSprite(GetGuildEmblemSprite(_userPlayerProfile.guildEmblem));
  // The last branch can stand for a plain member because other grades have already returned above.
  _guildGrade->SetText(Etc(grade == GuildGrade::MASTER      ? "UiGuildMemberGradeMaster"
                           : grade == GuildGrade::SUBMASTER ? "UiGuildMemberGradeSubMaster"
                                                            : "UiGuildMemberGradeMember"));
}

void ProfileUserUI::StatisticsSection() {
  const tables::DataTable& tables = Tables();
  _seasonMatches->SetText(static_cast<int64_t>(_userPlayerProfile.playCnt));
  _winningStreak->SetText(static_cast<int64_t>(_userPlayerProfile.seasonRow));
  // Favourites carries no hero id, so the hero is reached through the skin's characterid. A
  // missing skin or hero ends in the dash.
  const tables::CharacterSkin* skin = tables.characterSkinTable().FindCharacterSkin(m_most.skinId);
  const tables::CharacterInfo* hero =
      skin ? tables.characterInfoTable().FindPlayerCharacterInfo(skin->characterid) : nullptr;
  _mostHero->SetText(hero ? HeroText(hero->nameAlias) : kNoneYet);
  const tables::BaseInfo* fort = tables.baseInfoTable().FindBaseInfo(m_most.fortId);
  _mostBase->SetText(fort ? BaseText(fort->nameAlias) : kNoneYet);
  // The favourite card may be 0, when no deck held a card that counts; whatever the table does not
  // find shows the dash.
  const tables::ActionCardData* card = tables.actionCardDataTable().FindCard(m_most.cardId);
  _mostCard->SetText(card ? Etc(card->nameAlias) : kNoneYet);
  _highDamage->SetText(_userPlayerProfile.seasonBestPunch);
}

void ProfileUserUI::OnClickNickName() {
  // The button stays visible on other profiles, so this check is what keeps a click there from
  // opening the player's own settings.
  if (_isMyProfile) ProfileInfoChange::DoModal(kNicknameTab, 0);
}

void ProfileUserUI::OnClickSetting() {
  if (_isMyProfile) ProfileInfoChange::DoModal(kPictureTab, 0);
}

void ProfileUserUI::OnClickGuildEmblem() {
  // GuildSection has set this state, so a player without a guild opens no guild dialog.
  if (_guildRoot->active()) GuildProfileDialog::DoModal(_userPlayerProfile.guildCode);
}

// Takes the new values from the player's own account, not from userProfile, which still holds what
// the server sent when the window opened. Just the icon, nickname, title and badge are touched;
// league and statistics stay as filled.
void ProfileUserUI::OnUpdateProfile() {
  const UserAccountData& account = MyAccount();
  if (!_isMyProfile) return;
  _profileIcon->SetSprite(GetProfileIconSprite(account.titleIcon));
  _name->SetText(account.nickName);
  _title->SetText(GetPlayerTitleText(account.titleId));
  const UserQuestList& quests = UserData().questListData;
  // The badge can only go away here, not appear. The lobby's notices are set up again at the same
  // moment, because what they announced may have been seen.
  if (quests.TitleIconCount(true) == 0 && quests.TitleIconCount(false) == 0) {
    _noticeBadge->SetActive(false);
    if (Lobby* lobby = Lobby::Current()) lobby->NoticeUIInit();
  }
  // Current() may be null, when there is no lobby to refresh.
  if (Lobby* lobby = Lobby::Current()) lobby->RefreshViewModel();
}

// The hero tab.

void ProfileHeroData::Build(theme::Kit& ui) {
  ui.Root().Name("ProfileHero").Height(120);
  ui.Well([&] {
      HeroImage = ui.Icon(96);
      HeroName = ui.Label(theme::Left(theme::kHeading)).Width(300).OneLine();
      // Builds one column with a caption over its number and hands the number's label back through
      // the reference, for SetItem to fill.
      const auto figure = [&](const char* key, Ref<ui::Label>& value) {
        ui.Column().Width(160).Holds([&] {
          ui.Localized(theme::kSmall, key).OneLine();
          value = ui.Label(theme::kStrong).OneLine();
        });
      };
      figure("ProfileHeroGames", GameCount);
      figure("ProfileHeroWins", WinCnt);
      figure("ProfileHeroLosses", LoseCnt);
      figure("ProfileHeroGrade", Grade);
      figure("ProfileHeroOdds", Odds);
    }).Fill();
}

void ProfileHeroData::SetItem(int heroNumber) {
  const auto& heroes = UserData().userProfile.playerHero.heroRecord;
  // The list is sized by recordCount, which is held apart from the array, so the number is checked
  // against the array itself. Outside it the row stays as it was.
  if (heroNumber < 0 || heroNumber >= Count(heroes)) return;
  const protocol::HERO_RECORD& record = heroes[static_cast<size_t>(heroNumber)];
  if (const tables::CharacterInfo* hero = Tables().characterInfoTable().FindPlayerCharacterInfo(record.chrId)) {
    HeroName->SetText(HeroText(hero->nameAlias));
    HeroImage->SetSprite(SpriteOf(hero->atlasName, hero->portraitNameInAtlas));
  }
  GameCount->SetText(static_cast<int64_t>(record.playCnt));
  WinCnt->SetText(static_cast<int64_t>(record.winCnt));
  LoseCnt->SetText(static_cast<int64_t>(record.loseCnt));
  Grade->SetText(static_cast<int64_t>(record.grade));
  // A hero that has not been played has no rate to show.
  const float odds =
      record.playCnt == 0 ? 0.0f : static_cast<float>(record.winCnt) / static_cast<float>(record.playCnt);
  // The rate is a fraction: 3 wins in 4 games make 0.75. Both counts become float before the
  // division, as whole numbers would give 0.
  Odds->SetText(ToText(odds, "P0"));
}

// The record tab.

BattleResultData ProfileRecordData::MakeBattleResultData(const BATTLE_RECORD& record) {
  // The statistics come as JSON inside the record. If they can't be parsed, the defaults below
  // take their place, and the dialog still gets the names, decks and skins from the record itself.
  const std::optional<ResultBattleInfo> parsed = ResultBattleInfo::FromJson(record.jsonBattleInfo);
  const ResultBattleInfo info =
      parsed.value_or(ResultBattleInfo{.DataVersion = 0, .LocalHeroLevel = 0, .OtherHeroLevel = 0});
  const tables::RankingModeTable& ranks = Tables().rankModeTable();
  // A record keeps the league's id but not the points, so the lowest score of that rank stands in
  // for them: a league that starts at 1200 gives 1200 however many points the player had. An
  // unknown league gives 0.
  const auto rankScore = [&](uint32_t league) {
    const tables::Rank* rank = ranks.FindRankInfoWithRankID(league);
    return rank ? rank->rankMin : 0;
  };
  const bool won = WinLose(record.matchResult);
  BattleResultData data{.DataVersion = info.DataVersion, .MatchTotalTurn = info.MatchTotalTurn};
  // The viewed player goes in first and the opponent, read from the vs fields, second. The last
  // argument of WithFigures tells it which side's statistics to add, so it must change together
  // with the order.
  data.BattlePlayerInfos.push_back(WithFigures({.CharSkinID = record.skinID,
                                                .BaseID = record.baseId,
                                                .Level = record.level,
                                                .NickName = record.nickname,
                                                .GuildName = record.guildName,
                                                .Flag = record.country,
                                                .RankScore = rankScore(record.league),
                                                .WinLose = won,
                                                .CardList = record.cardList},
                                               info, true));
  data.BattlePlayerInfos.push_back(WithFigures({.CharSkinID = record.vsSkinID,
                                                .BaseID = record.vsBaseId,
                                                .Level = record.vsLevel,
                                                .NickName = record.vsNickname,
                                                .GuildName = record.vsGuildName,
                                                .Flag = record.vsCountry,
                                                .RankScore = rankScore(record.vsLeague),
                                                .WinLose = !won,
                                                .CardList = record.vsCardList},
                                               info, false));
  return data;
}

void ProfileRecordData::Build(theme::Kit& ui) {
  ui.Root().Name("ProfileRecord").Height(130);
  // Kept as a handle because SetItem recolours its fill to show the result.
  ResultBGColor = ui.Panel(theme::kWell).Fill().Padding(18, 10).Gap(theme::kGap).Holds([&] {
    ui.Row().Fill({18, 10, 18, 10}).Gap(theme::kGap).Holds([&] {
      WinLoseText = ui.Label(theme::kHeading).Width(170).OneLine();
      MyHeroImage = ui.Icon(100);
      ui.Label(theme::kStrong, "VS");
      OtherHeroImage = ui.Icon(100);
      OtherName = ui.Label(theme::Left(theme::kStrong)).Literal().OneLine().Grow();
      RankPoint = ui.Label(theme::kStrong).OneLine();
      MatchResultButton = ui.SmallButton(Etc("ProfileRecordDetail"))
                              .Name("MatchDetail")
                              .OnClick(this, &ProfileRecordData::ViewButtonClick);
    });
  });
}

void ProfileRecordData::SetItem(int recordNumber) {
  const auto& records = UserData().userProfile.playerReocrd.battleRecord;
  if (recordNumber < 0 || recordNumber >= Count(records)) return;
  // A copy, so that the details button still opens the match shown in this row if the shared
  // records change.
  RecordData = records[static_cast<size_t>(recordNumber)];
  // Names the row after its record, such as Record3, because one cell serves different records as
  // the list is scrolled.
  node()->name = "Record" + std::to_string(recordNumber);
  OtherName->SetText(RecordData.vsNickname);
  RankPoint->SetText(Etc("MainMenuRankPoint", RecordData.addScore));
  MyHeroImage->SetSprite(GetHeroCollectionSkinSprite(RecordData.chrId, RecordData.skinID));
  OtherHeroImage->SetSprite(GetHeroCollectionSkinSprite(RecordData.vsChrId, RecordData.vsSkinID));
  struct Look {
    const char* key = "";
    Color background;
    Color mine;
    Color theirs;
  };
  // The look for a match without a result: no text, the plain well colour and both portraits
  // untinted. The switch has no default, so a value it doesn't know keeps this look too.
  Look look{"", theme::kWellColor, kWhite, kWhite};
  switch (RecordData.matchResult) {
    case MatchResult::Win: look = {"MainMenuProfileRecordWin", kWinColor, kWinnerTint, kLoserTint}; break;
    case MatchResult::Lose: look = {"MainMenuProfileRecordLose", kLoseColor, kLoserTint, kWinnerTint}; break;
    case MatchResult::Draw: look = {"MainMenuProfileRecordNull", kDrawColor, kLoserTint, kLoserTint}; break;
    case MatchResult::None: break;
  }
  // Tests the first character, so the empty key of a match without a result is not looked up as a
  // text.
  WinLoseText->SetText(*look.key ? Etc(look.key) : "");
  ResultBGColor->panel->fill = look.background.WithAlpha(0.35f);
  MyHeroImage->SetColor(look.mine);
  OtherHeroImage->SetColor(look.theirs);
  otherPlayerCode = RecordData.vsPlayerCode;
  // The cell may have shown another match before. Without this reset ViewButtonClick would open
  // that match's details.
  _battleResultData.reset();
  // A level of 0 on either side takes the button away, and with it the way to the details.
  MatchResultButton->SetActive(RecordData.level != 0 && RecordData.vsLevel != 0);
}

void ProfileRecordData::ViewButtonClick() {
  // Built at the first click, so the JSON is not parsed for rows that are merely scrolled past.
  // Later clicks reuse the result until SetItem gives the row another match.
  if (!_battleResultData) _battleResultData = std::make_shared<BattleResultData>(MakeBattleResultData(RecordData));
  BattleResultDialog::DoModal(*_battleResultData, RecordData.mapId);
}

// The league tab.

void ProfileLeagueData::Build(theme::Kit& ui) {
  ui.Root().Name("ProfileLeague").Fill();
  ui.Row().Fill().Gap(theme::kGap).AlignItems(ui::Align::Center).Justify(ui::Align::Center).Holds([&] {
    _prevButton = ui.ArrowButton(false).Name("LeaguePrev").OnClick(this, &ProfileLeagueData::OnClickPrev);
    // The cards are made once; paging changes their contents in Redraw, not their number.
    for (int32_t slot = 0; slot < kSlots; ++slot) {
      LeagueData data;
      ui.Panel(theme::kWell).Size(420, kLeagueCardHeight).Name("League" + std::to_string(slot)).Holds([&] {
        // Activated holds what a season shows and Unlock the lock that replaces it. Redraw
        // switches exactly one of them on.
        data.Activated = ui.Column().Fill({16, 16, 16, 16}).Gap(8).AlignItems(ui::Align::Center).Holds([&] {
          data.Title = ui.Label(theme::kHeading).OneLine();
          ui.Stack().Size(170).Holds([&] {
            data.LeageBG = ui.Panel(theme::Solid(kWhite, theme::kFullyRound)).Fill();
            data.LeageImage = ui.Image().Size(140);
            data.LeageLevelImage = ui.Icon(54).Anchor(ui::kBottomRight);
          });
          data.LeageName = ui.Label(theme::kStrong).OneLine();
          data.RankPoint = ui.Label(theme::kBody).OneLine();
          data.WinLose = ui.Label(theme::kSmall).OneLine();
        });
        data.Unlock = ui.Emoji("🔒", 90).Hidden();
      });
      // Added after the panel's contents exist, because the vector takes a copy of the handles and
      // would otherwise keep empty ones.
      League.push_back(data);
    }
    _nextButton = ui.ArrowButton(true).Name("LeagueNext").OnClick(this, &ProfileLeagueData::OnClickNext);
  });
}

void ProfileLeagueData::Fill() {
  const int32_t records = Count(UserData().userProfile.playerLeague.leagueRecord);
  // Opens on the last full page of the array: 7 records start at 4 and show 4, 5 and 6. With fewer
  // than three the difference is negative and the start stays 0.
  _startIndex = std::max(0, records - kSlots);
  Redraw();
}

void ProfileLeagueData::OnClickPrev() {
  // Goes back a whole page but stops at 0, so a page may overlap the one before: from 4 to 1, then
  // to 0.
  _startIndex = std::max(0, _startIndex - kSlots);
  Redraw();
}

void ProfileLeagueData::OnClickNext() {
  const int32_t records = Count(UserData().userProfile.playerLeague.leagueRecord);
  // The inner limit keeps the last page full: with 7 records the start goes from 0 to 3, then to 4
  // instead of 6. The outer one matters with fewer than three records, where the limit itself is
  // below 0.
  _startIndex = std::max(0, std::min(records - kSlots, _startIndex + kSlots));
  Redraw();
}

void ProfileLeagueData::Redraw() {
  const auto& records = UserData().userProfile.playerLeague.leagueRecord;
  _prevButton->SetActive(_startIndex != 0);
  // Shown while a record lies beyond the last slot: with 7 records a start of 3 shows the arrow
  // and a start of 4 hides it.
  _nextButton->SetActive(_startIndex + kSlots < Count(records));
  for (int32_t slot = 0; slot < kSlots; ++slot) {
    const LeagueData& data = League[static_cast<size_t>(slot)];
    const int32_t index = _startIndex + slot;
    const bool filled = index < Count(records);
    data.Activated->SetActive(filled);
    data.Unlock->SetActive(!filled);
    // Must come before the record is read, since the index of an empty slot is past the end of the
    // array.
    if (!filled) continue;
    const protocol::LEAGUE_RECORD& record = records[static_cast<size_t>(index)];
    data.Title->SetText(record.preSeason ? Etc("MainMenuProfileLeagueFreeSeason")
                                         : Etc("MainMenuProfileLeagueSeason", record.season));
    const tables::Rank* rank = Tables().rankModeTable().FindRankInfoWithRankID(record.league);
    SetRankLook(rank, data.LeageBG, data.LeageImage, data.LeageLevelImage);
    // The level picture is for seasons with points; a score of 0 leaves just the league's picture.
    data.LeageLevelImage->SetActive(record.score > 0);
    data.LeageName->SetText(rank ? Etc(rank->rankName) : "");
    data.RankPoint->SetText(Etc("MainMenuRankPoint", record.score));
    data.WinLose->SetText(Etc("FriendWinLoseText", record.winCnt, record.loseCnt));
  }
}

// The window.

ProfileUI* ProfileUI::DoModal(uint64_t playerCode) {
  // Has to come before Create: a new window subscribes to this event in OnCreated and would
  // otherwise close itself along with the old one.
  EventAggregator::Publish(events::ProfileDialogClose{});
  auto& dialog = Create<ProfileUI>();
  dialog.Show();
  dialog.ServerDataInit(playerCode);
  // Nothing shows until the last reply is in.
  dialog.SetActive(false);
  return &dialog;
}

void ProfileUI::Build(theme::Kit& ui) {
  ui.Dialog(
        {}, {this, &ProfileUI::Close},
        [&] {
          m_header = ui.Embed<ProfileUserUI>();
          ui.TabBar([&] {
            // The order of the keys must match the order in which the pages are added below,
            // because ClickEvent uses one number for both.
            for (const char* key : {"MainMenuProfileTabHero", "MainMenuProfileTabRecord", "MainMenuProfileTabLeague"}) {
              // Read before Into adds the tab, so the first gets 0, the next 1 and the last 2. The
              // handler captures it by value, as the variable is gone by the time of a click.
              const int32_t index = Count(m_tabs);
              ui.Tab(Etc(key)).Name(key).Into(m_tabs).OnChanged(this, [this, index](bool on) {
                // The tab being left is ignored, because ClickEvent repaints the other tabs and
                // hides their pages as well.
                if (on) ClickEvent(index);
              });
            }
          });
          ui.Stack().Height(kPageHeight).Holds([&] {
            ui.Stack().Fill().Into(m_pages).Holds([&] {
              m_heroes = ui.Rows(FindTemplate(ProfileHeroData::kPath)).Name("ProfileHeroes").Fill();
              _heroEmptyText = ui.Localized(theme::kBody, "MainMenuProfileHeroEmpty").Hidden();
            });
            // This page and the next start hidden, in line with the hero tab that ShowFilled
            // selects.
            ui.Stack().Fill().Into(m_pages).Hidden().Holds([&] {
              m_records = ui.Rows(FindTemplate(ProfileRecordData::kPath)).Name("ProfileRecords").Fill();
              _recordEmptyText = ui.Localized(theme::kBody, "MainMenuProfileRecordEmpty").Hidden();
            });
            ui.Stack().Fill().Into(m_pages).Hidden().Holds([&] { m_league = ui.Embed<ProfileLeagueData>(); });
          });
        })
      .Width(1600)
      .Name("ProfileUI");
}

void ProfileUI::OnCreated() {
  // Bound to creation and destruction, not to being enabled as in the head, so a window still
  // hidden while it waits for replies can be closed too.
  EventAggregator::Subscribe<events::ProfileDialogClose>(this, [this](const events::ProfileDialogClose&) { Close(); });
}

void ProfileUI::OnDestroyed() { EventAggregator::Unsubscribe<events::ProfileDialogClose>(this); }

// Brings pages, label colours and toggles in line with one number from 0 to 2. Another number
// would match no tab and hide all three pages.
void ProfileUI::ClickEvent(int32_t tabNumber) {
  for (int32_t tab = 0; tab < kTabCount; ++tab) {
    const bool chosen = tab == tabNumber;
    m_pages.at(static_cast<size_t>(tab))->SetActive(chosen);
    Ref<ui::Label> label = m_tabs.at(static_cast<size_t>(tab))->node()->FindBelow<ui::Label>();
    if (label) label->SetColor(chosen ? kTabOn : kTabOff);
    // Needed when the call comes from ShowFilled and not from a click, as the toggle would
    // otherwise not show which page is open.
    if (chosen) m_tabs.at(static_cast<size_t>(tab))->SetOn(true);
  }
}

void ProfileUI::ServerDataInit(uint64_t playerCode) {
  // Kept because the later requests are sent from reply handlers, which no longer have the
  // argument.
  m_PlayerCode = playerCode;
  // Raised once for the whole chain. It comes down in OnRecord after the last reply, or in GoesOn
  // when a step fails.
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestProfile({playerCode}, {this, &ProfileUI::OnProfile});
}

// Each step goes through the queue, so a cut line between two of them costs a reattach, not the window: a reply
// lost outside it would leave the overlay up for good.
void ProfileUI::OnProfile(const Response<protocol::SC_PLAYER_PROFILE>& response) {
  if (!GoesOn(response)) return;
  UserData().ApplyProtocol(response.reply);
  GameServer().RequestLeague({m_PlayerCode}, {this, &ProfileUI::OnLeague});
}

void ProfileUI::OnLeague(const Response<protocol::SC_PLAYER_LEAGUE>& response) {
  if (!GoesOn(response)) return;
  // The reply is stored before the next request goes out, so by the time OnRecord runs the three
  // earlier parts are already in userProfile.
  UserData().ApplyProtocol(response.reply);
  GameServer().RequestHero({m_PlayerCode}, {this, &ProfileUI::OnHero});
}

void ProfileUI::OnHero(const Response<protocol::SC_PLAYER_HERO>& response) {
  if (!GoesOn(response)) return;
  UserData().ApplyProtocol(response.reply);
  GameServer().RequestRecord({m_PlayerCode}, {this, &ProfileUI::OnRecord});
}

void ProfileUI::OnRecord(const Response<protocol::SC_PLAYER_RECORD>& response) {
  if (!GoesOn(response)) return;
  Loading::Instance().Hide();
  // The records must be stored before ShowFilled, which counts the favourites and sizes the record
  // list from them.
  UserData().ApplyProtocol(response.reply);
  ServerTimeRefresh(response.reply.serverTime);
  ShowFilled();
}

// A window that has gone only takes the overlay down; one whose step failed closes, and the player has been told why.
template <class Reply>
bool ProfileUI::GoesOn(const Response<Reply>& response) {
  // The callback can arrive after the window has been closed, so a good reply alone is not enough.
  // On false the handlers return at once, and neither store the reply nor send the next request.
  if (IsAlive() && response.ok()) return true;
  Loading::Instance().Hide();
  if (IsAlive()) Close();
  return false;
}

// Runs once all four replies are stored. It can run again on the same window after another
// ServerDataInit, so it sets both empty texts either way instead of just showing them.
void ProfileUI::ShowFilled() {
  SetActive(true);
  m_header->Fill();
  const UserProfileData& viewed = UserData().userProfile;
  m_heroes->SetCount(viewed.playerHero.recordCount);
  // A second load may bring the same count with other records, so the rows are filled again
  // whether or not the count has changed.
  m_heroes->Refill();
  _heroEmptyText->SetActive(viewed.playerHero.recordCount == 0);
  m_records->SetCount(viewed.playerReocrd.recordCount);
  m_records->Refill();
  _recordEmptyText->SetActive(viewed.playerReocrd.recordCount == 0);
  m_league->Fill();
  // Selects the hero tab, also after a reload, and gives the tab labels their first colours, which
  // Build does not set.
  ClickEvent(0);
}

}  // namespace orvane::lobby
