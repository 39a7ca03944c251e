/*
 * Tests what an account owns and shows: upgrades, nicknames, titles, match history, profiles and
 * cosmetics. Each test sends requests over a player's game link and then reads the account back,
 * so that the reply and the stored state are both checked. Refusals are framed by two snapshots of
 * the holdings, which must be equal. Edited tables fix the prices that the tests count on.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "authoring/support/edited_tables.h"
#include "core/files.h"
#include "core/lists.h"
#include "protocol/operations/numbering.h"
#include "server/accounts/ladder.h"
#include "server/population/population.h"
#include "server/support/test_world.h"
#include "tables/match/character_info_table.h"

namespace orvane::test {
namespace {

using namespace protocol;

constexpr uint32_t kMorwen = 10100001;
constexpr uint32_t kAldric = 10100002;
constexpr uint32_t kFang = 10600001;  // Morwen's first piece of equipment.
constexpr uint32_t kNewcomerPicture = 40300001;
constexpr uint32_t kNewcomerTitle = 40200001;
constexpr uint32_t kRubyDice = 40500002, kRubyDiceOffer = 60100001;           // 300 gold
constexpr uint32_t kSapphireDiceOffer = 60100002;                             // 600 gold
constexpr uint32_t kBarnyardEmoticons = 40400002, kBarnyardOffer = 60100101;  // 200 gold

// Morwen's grades 2 and 3 for gold alone; her fang's first grade for no pieces, though its row names a price in gold,
// and its second for a piece of Morwen.
const tables::DataTable& CollectionTables() {
  // Static, because the worlds are given a bare pointer to these tables and must not outlive them.
  static const auto tables = EditedTables({
      {"CharacterUpgrade", "id,grade,priceGold,usePiece\n10100001,2,100,0\n10100001,3,100,0"},
      {"EquipmentUpgrade", "id,grade,priceGold,usePiece,heroPieceCount\n10600001,1,500,0,0\n10600001,2,0,0,1"},
  });
  return *tables;
}

// Each test gets a new world with one new player. Members are destroyed in reverse order, so the
// world is gone before the folder that holds its store.
struct Collection : testing::Test {
  SC_UPGRADE_UNIT Upgrade(uint32_t id) { return game->Ask(op::UpgradeUnit, {.itemId = id}); }
  ErrorCode RefuseUpgrade(uint32_t id, bool discount = false) {
    return game->Refusal(op::UpgradeUnit.request.Encode({.itemId = id, .checkEvent = discount}));
  }
  // Asks for the list anew at each call, so the result shows the present state. The id must be in
  // the list, since the search result is read unchecked.
  UNIT_INFO Hero(uint32_t id) {
    const auto heroes = player.Units().chrList;
    return *std::ranges::find(heroes, id, &UNIT_INFO::itemId);
  }
  // What these requests may change, as one text, so that a refusal can be shown to have changed nothing.
  std::string Holdings() {
    // Dice skins and emoticons are not part of this text; the test that buys them compares those
    // lists itself.
    const SC_PLAYER_INFO info = player.Info();
    const SC_UNIT_LIST units = player.Units();
    std::string text = fmt::format("gold {} gems {} name {} title {} icon {}\n", info.coin, info.cash, info.nickname,
                                   info.titleId, info.titleIcon);
    for (const auto& hero : units.chrList) text += fmt::format("hero {} {} {}\n", hero.itemId, hero.grade, hero.piece);
    for (const auto& piece : units.equipList)
      text += fmt::format("gear {} {} {}\n", piece.itemId, piece.grade, piece.piece);
    return text;
  }

  TemporaryFolder folder;
  TestWorld world{{.store = folder / "db", .tables = &CollectionTables()}};
  TestPlayer& player = world.AddPlayer();
  // Refers to the player's optional and not to the link inside it, so it still serves after the
  // link is replaced.
  std::optional<TestLink>& game = player.game;
};

TEST_F(Collection, AHeroRisesForItsPiecesAndGoldAndEveryRefusalChangesNothing) {
  const int64_t gold = player.Info().coin;
  const SC_UPGRADE_UNIT raised = Upgrade(kMorwen);
  EXPECT_EQ(raised.updatedUnit.grade, 2);
  EXPECT_EQ(raised.coin, gold - 100);
  EXPECT_EQ(Hero(kMorwen).grade, 2);

  const std::string before = Holdings();
  // Grade 3 costs 100 gold and no pieces, and a new account can pay for both grades, as the next
  // test shows. The sale flag is thus the only ground for this refusal.
  EXPECT_EQ(RefuseUpgrade(kMorwen, true), ErrorCode::DISCOUNT_EVENT_INACTIVE) << "no sale runs";
  // Aldric has no row in the edits, so his upgrade still asks for pieces.
  EXPECT_EQ(RefuseUpgrade(kAldric), ErrorCode::UPGRADE_UNIT_SHORT_PIECE);
  EXPECT_EQ(RefuseUpgrade(kFang), ErrorCode::DEBUG_MESSAGE) << "Morwen's grade does not allow equipment yet";
  EXPECT_EQ(Holdings(), before);
}

// Equipment costs what its button shows, pieces: the gold of its row is not taken.
TEST_F(Collection, EquipmentOpensAtTheGradeOfItsHeroAndCostsPiecesAlone) {
  // The hero goes from grade 1 to 2 and then to 3. At grade 2 the fang is still refused, as the
  // test above shows, so both upgrades are needed.
  Upgrade(kMorwen);
  Upgrade(kMorwen);
  const int64_t gold = player.Info().coin;
  const SC_UPGRADE_UNIT raised = Upgrade(kFang);
  EXPECT_EQ(raised.updatedUnit.itemId, kFang);
  EXPECT_EQ(raised.updatedUnit.grade, 1);
  // The gold is checked in the reply and again in the account, so a price taken from only one of
  // them would show.
  EXPECT_EQ(raised.coin, gold);
  EXPECT_EQ(player.Info().coin, gold);
  const auto gear = player.Units().equipList;
  EXPECT_EQ(std::ranges::find(gear, kFang, &EQUIP_INFO::itemId)->grade, 1);

  const std::string before = Holdings();
  // The second grade asks for one piece of the hero and no gold, so only the missing piece can
  // stop it.
  EXPECT_EQ(RefuseUpgrade(kFang), ErrorCode::UPGRADE_UNIT_SHORT_PIECE) << "Morwen has no piece to give";
  EXPECT_EQ(Holdings(), before);
}

TEST_F(Collection, TheFirstNicknameIsFreeTheNextCostsGemsAndTheRulesHold) {
  const SC_REGISTER_NICK first = game->Ask(op::RegisterNickname, {"Night_Owl"});
  EXPECT_EQ(first.nickname, "Night_Owl");
  EXPECT_EQ(first.nameFlag, 2);
  EXPECT_EQ(player.Info().nameFlag, 2);

  const std::string before = Holdings();
  EXPECT_EQ(game->Refusal(op::RegisterNickname.request.Encode({"Day_Owl"})), ErrorCode::REGISTER_NICK_SHORT_GOODS)
      << "a new account's 50 gems are not the 100 it costs";
  // Too short, too long in UTF-16 units, punctuation, a symbol, an emoji, Thai.
  for (const char* name : {"A", "abcdefghijklm", "hi,there", "star\u2605", "cat\U0001F431", "\u0E01\u0E02"}) {
    // The account is also short of gems by now, yet the answer is about the name: the name is
    // judged before the price. The emoji takes two UTF-16 units, so "cat" with it counts 5 and is
    // refused for its symbol, not its length.
    EXPECT_EQ(game->Refusal(op::RegisterNickname.request.Encode({name})), ErrorCode::REGISTER_NICK_INVALID_NAME)
        << name;
  }
  EXPECT_EQ(Holdings(), before);
}

TEST_F(Collection, OnlyAnOwnedPictureOrTitleIsPutOnAndZeroTakesTheTitleOff) {
  EXPECT_EQ(game->Refusal(op::UpdatePlayerTitle.request.Encode({kNewcomerTitle})), ErrorCode::DEBUG_MESSAGE);
  // Pictures and titles go through the same request, told apart by the id. The reply repeats the
  // id that was sent.
  EXPECT_EQ(game->Ask(op::UpdatePlayerTitle, {kNewcomerPicture}).titleId, kNewcomerPicture);
  EXPECT_EQ(game->Ask(op::UpdatePlayerTitle, {0}).titleId, 0u);
  // Taking the title off with 0 leaves the picture in place.
  EXPECT_EQ(player.Info().titleIcon, kNewcomerPicture);
}

TEST_F(Collection, AMatchJoinsTheHistoryWithFiguresOnlyWhenTheyAreAJsonObject) {
  // Both matches are won, the first with unreadable figures and the second with good ones, so the
  // records below differ only in their figures.
  for (const char* figures : {"not json", R"({"LocalMaxDamage": 31})"}) {
    player.Queue();
    player.StartMatch();
    game->Ask(op::ArenaMatchResult,
              {.playGuid = player.playGuid, .result = MatchResult::Win, .jsonBattleInfo = figures});
  }
  const SC_PLAYER_RECORD records = game->Ask(op::GetPlayerRecord, {player.Info().playerCode});
  ASSERT_EQ(records.recordCount, 2);
  // The space after the colon is gone: the history holds the object written out anew, not the text
  // as sent.
  EXPECT_EQ(records.battleRecord[0].jsonBattleInfo, R"({"LocalMaxDamage":31})") << "the latest first";
  // Bad figures are dropped without losing the match, which still counts among the two played.
  EXPECT_EQ(records.battleRecord[1].jsonBattleInfo, "");
  EXPECT_EQ(records.battleRecord[0].matchResult, MatchResult::Win);

  const SC_PLAYER_PROFILE profile = game->Ask(op::GetPlayerProfile, {player.Info().playerCode});
  EXPECT_EQ(profile.playCnt, 2u);
  // The best hit comes from LocalMaxDamage of the one match with figures.
  EXPECT_EQ(profile.seasonBestPunch, 31);
  const SC_PLAYER_HERO heroes = game->Ask(op::GetPlayerHero, {player.Info().playerCode});
  // Both matches were played with the same hero, so they add up in one record with two wins.
  ASSERT_EQ(heroes.recordCount, 1);
  EXPECT_EQ(heroes.heroRecord[0].winCnt, 2u);
  EXPECT_EQ(game->Ask(op::GetPlayerLeague, {player.Info().playerCode}).recordCount, 1);
  EXPECT_EQ(game->Refusal(op::GetPlayerProfile.request.Encode({987654321})), ErrorCode::DEBUG_MESSAGE);
}

// A resident keeps no matches, yet its profile shows the season that it has played, hero by hero, with the wins that
// its heroes' rankings count and a best hit to match.
TEST_F(Collection, AResidentsProfileShowsTheSeasonItHasPlayed) {
  // Built apart from the server's own from the same tables, so the comparisons below hold only if
  // both yield the same residents.
  const server::Population population(CollectionTables());
  // The season is taken from the world's clock, the one its server runs on, and not from the
  // machine's.
  const int32_t season = server::SeasonAt(world.utc()).number;
  int32_t havePlayed = 0;
  for (const server::Resident& resident : population.residents()) {
    const SC_PLAYER_PROFILE profile = game->Ask(op::GetPlayerProfile, {resident.code});
    const SC_PLAYER_HERO heroes = game->Ask(op::GetPlayerHero, {resident.code});
    const SC_PLAYER_LEAGUE league = game->Ask(op::GetPlayerLeague, {resident.code});
    uint32_t wins = 0, losses = 0, played = 0;
    // The extremes start reversed, so the first hero sets both. With no heroes they stay so, and
    // the branch for no matches below does not read them.
    uint32_t weakestHit = std::numeric_limits<uint32_t>::max(), strongestHit = 0;
    for (const HERO_RECORD& hero : heroes.heroRecord) {
      // The hero's ap from the tables stands for a hit without buffs.
      const uint32_t plainHit = CollectionTables().characterInfoTable().FindPlayerCharacterInfo(hero.chrId)->ap;
      weakestHit = std::min(weakestHit, plainHit);
      strongestHit = std::max(strongestHit, plainHit);
      EXPECT_TRUE(Contains(resident.heroes, hero.chrId));
      EXPECT_EQ(hero.winCnt, static_cast<uint32_t>(population.HeroWinsIn(resident, hero.chrId, season)));
      EXPECT_EQ(hero.playCnt, hero.winCnt + hero.loseCnt);
      EXPECT_GT(hero.playCnt, 0u) << "a hero not played this season is left out";
      EXPECT_EQ(hero.grade, 1);
      wins += hero.winCnt;
      losses += hero.loseCnt;
      played += hero.playCnt;
    }
    EXPECT_EQ(heroes.recordCount, heroes.heroRecord.size());
    // Most played first; heroes with equal counts may stand in either order.
    EXPECT_TRUE(std::ranges::is_sorted(heroes.heroRecord, std::greater{}, &HERO_RECORD::playCnt));
    EXPECT_EQ(std::tuple(profile.playCnt, profile.winCnt), std::tuple(played, wins)) << resident.nickname;
    // Asserted, because the next line reads the first record.
    ASSERT_EQ(league.recordCount, 1);
    EXPECT_EQ(std::tuple(league.leagueRecord[0].winCnt, league.leagueRecord[0].loseCnt), std::tuple(wins, losses));
    // Its hardest hit is one that the heroes it played could deal, with buffs, and none without a match.
    if (played == 0) {
      EXPECT_EQ(profile.seasonBestPunch, 0) << resident.nickname;
    } else {
      // With heroes of 10 and 12 ap, the best hit must lie from 10 to 36.
      EXPECT_GE(profile.seasonBestPunch, weakestHit) << resident.nickname;
      EXPECT_LE(profile.seasonBestPunch, 3 * strongestHit) << resident.nickname;
    }
    if (played > 0) ++havePlayed;
  }
  // The count keeps the test from passing on empty seasons, for which the loop above has little to
  // check.
  EXPECT_GT(havePlayed, server::Population::kSize * 3 / 4) << "nearly every resident has played this season";
}

TEST_F(Collection, DiceAndEmoticonsAreSoldOnceEachAndOnlyForTheirPrice) {
  const int64_t gold = player.Info().coin;
  EXPECT_EQ(game->Ask(op::BuyItem, {.shopId = kRubyDiceOffer}).coin, gold - 300);
  // 500 is the sum of both prices, 300 and 200.
  EXPECT_EQ(game->Ask(op::BuyItem, {.shopId = kBarnyardOffer}).coin, gold - 500);
  // Reads the lists anew at each call, once after the purchases and once after the refusals.
  const auto cosmetics = [&] {
    const SC_UNIT_LIST units = player.Units();
    return std::pair(units.diceSkinList, units.emoticonList);
  };
  const auto [dice, emoticons] = cosmetics();
  EXPECT_THAT(dice, testing::Contains(static_cast<int32_t>(kRubyDice)));
  EXPECT_THAT(emoticons, testing::Contains(static_cast<int32_t>(kBarnyardEmoticons)));
  EXPECT_EQ(game->Ask(op::SelectDiceSkin, {kMorwen, kRubyDice}).diceSkinId, kRubyDice);

  const std::string before = Holdings();
  // The dice are already owned, and the answer names the limit rather than the price.
  EXPECT_EQ(game->Refusal(op::BuyItem.request.Encode({.shopId = kRubyDiceOffer})), ErrorCode::SHOP_BUY_ITEM_BUYLIMIT);
  EXPECT_EQ(game->Refusal(op::BuyItem.request.Encode({.shopId = kSapphireDiceOffer})),
            ErrorCode::SHOP_BUY_ITEM_SHORT_GOODS)
      << "the gold is spent";
  EXPECT_EQ(Holdings(), before);
  EXPECT_EQ(cosmetics(), std::pair(dice, emoticons));
}

// A new account's 50 gems do not reach the usual price, so this test has its own tables with a
// price of 20 and can follow a paid change to its end.
TEST(PaidNickname, TheSecondNicknameTakesItsPriceInGems) {
  constexpr int64_t kCost = 20;
  static const auto tables =
      EditedTables({{"ConstDataValue", "constEnum,constValue\nNICKNAME_CHANGE_COST," + std::to_string(kCost)}});
  TestWorld world{{.tables = tables.get()}};
  TestLink& game = *world.AddPlayer().game;
  EXPECT_EQ(game.Ask(op::RegisterNickname, {"Night_Owl"}).nameFlag, 2);
  // Read after the free first name, so the difference below is the price of the second alone: 50 -
  // 20 leaves 30.
  const int64_t gems = game.Ask(op::GetPlayerInfo).cash;
  const SC_REGISTER_NICK second = game.Ask(op::RegisterNickname, {"Day_Owl"});
  EXPECT_EQ(second.nickname, "Day_Owl");
  EXPECT_EQ(second.cash, gems - kCost);
  EXPECT_EQ(game.Ask(op::GetPlayerInfo).nickname, "Day_Owl");
}

}  // namespace
}  // namespace orvane::test
