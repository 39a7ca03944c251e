/*
 * Plays matches against a test server and checks what they bring: ladder points, gold, win keys
 * and chests, and how chests are then unlocked and opened. The tables are edited so that draws
 * have one outcome, which lets the tests state exact amounts. The fixture records the account
 * before any reward, and most expectations are differences from that record. Results are read from
 * replies, from pushed events and from a fresh request for the account. Restarts and reconnects in
 * the midst of a match check that a result counts once.
 */
#include <gmock/gmock.h>

#include "authoring/support/edited_tables.h"
#include "core/files.h"
#include "server/support/test_world.h"

namespace orvane::test {
namespace {

using namespace protocol;
using enum MatchResult;
using namespace std::chrono_literals;

constexpr uint32_t kHeroPiece = 10100001;
constexpr uint32_t kFourthHero = 10100004;  // A random play of four heroes.

// A win brings 30 points, 100 gold and a chest of two hours that holds 10 gold; the welcome chest holds three
// of `welcomeItem`.
auto RewardTables(uint32_t welcomeItem) {
  // With a single row per draw and min equal to max, nothing is left to chance. The win chest
  // 40100001 makes two draws of 5 gold, which gives 10, and the welcome chest 40100011 makes one
  // draw of 3 and has no delay. The ranks meet at 50 points, so two wins are enough to change
  // rank.
  return EditedTables({
      {"Rank",
       "rankId,checkId,rankMin,rankMax,rankWinPoint,rankDefeatPoint,matchRewardWin,matchRewardLose\n"
       "1,1,0,50,30,10,100,20\n2,2,50,9999,30,10,100,20",
       true},
      {"WinningStreakRules", "WinCnt,bonusValue\n3,5", true},
      {"RandomPlayBonus", "rankId,increaseRp\n1,25", true},
      {"BoxList", "boxId,openDelay,gachaCount\n40100001,7200,2\n40100011,0,1", true},
      {"BoxDropTable", "rankId,boxId,rate\n1,40100011,0\n1,40100001,1\n2,40100001,1", true},
      {"BoxRewardTable", "boxId,gachaCode,min,max,rate\n40100001,BoxGold,5,5,1\n40100011,BoxHero,3,3,1", true},
      {"GachaTable",
       "gachaCode,itemId,min,max,rate\nBoxGold,40000001,1,1,1\nBoxHero," + std::to_string(welcomeItem) + ",1,1,1",
       true},
      {"ConstDataValue",
       "constEnum,constValue\nOPEN_BOX_SECONDS_PERGEM,200\nAD_TIME_DECREASE_VALUE,30\nINIT_BOX_SLOT,4\n"
       "WIN_STREAK_COUNT,3\nRANDOMPLAY_SELECTHERO_MINCNT,3\nRANDOMPLAY_SELECTHERO_MAXCNT,10"},
      StartingWith({kFourthHero}),
  });
}

const tables::DataTable& PlainRewards() {
  static const auto tables = RewardTables(kHeroPiece);
  return *tables;
}

struct Rewards : testing::Test {
  SC_ARENA_MATCH_RESULT WinTimes(int count) {
    // Plays all wins but the last, whose result is returned: a count of 3 plays two here and one
    // below. A count under 1 still plays one match.
    for (; count > 1; --count) player.Play(Win);
    return player.Play(Win);
  }

  TemporaryFolder folder;
  TestWorld world{{.store = folder / "db", .tables = &PlainRewards()}};
  TestPlayer& player = world.AddPlayer();
  // Refers to the optional, not to the link inside it, so the name stays good when a reconnect
  // puts another link there.
  std::optional<TestLink>& game = player.game;
  // Taken before any match or chest, as the baseline for gold, gems and the player code.
  const SC_PLAYER_INFO atFirst = player.Info();
};

TEST_F(Rewards, TheTutorialGivesItsChestOnce) {
  const auto cleared = game->Ask(op::ClearTutorial);
  EXPECT_EQ(cleared.storyLevel, 2);
  EXPECT_EQ(cleared.rewardBox.at(0).slot, 1);
  // Clearing again still gets a reply, but one without a chest.
  EXPECT_TRUE(game->Ask(op::ClearTutorial).rewardBox.empty());

  // This chest has an openDelay of 0, so it opens without being unlocked first.
  EXPECT_EQ(game->Ask(op::OpenRewardBox, {1}).rewardItem.at(0).itemId, kHeroPiece);
  EXPECT_EQ(game->Await(op::UnitInfo).updatedUnit.piece, 3);
  EXPECT_EQ(player.Units().chrList.front().piece, 3);
}

TEST_F(Rewards, WinsClimbTheLadderAndFillTheSlots) {
  const auto first = player.Play(Win);
  // The win's 30 points bring the total to 31. The second win makes it 61, past the border of 50,
  // hence the move from league 1 to 2 below.
  EXPECT_EQ(first.ladderScore, 31);
  EXPECT_EQ(first.rewardItem.at(0).stack, 100);
  EXPECT_EQ(game->Await(op::ResourceInfo).updatedResource.point, atFirst.coin + 100);

  const auto second = player.Play(Win);
  EXPECT_EQ(std::pair(second.preLeague, second.curLeague), std::pair(1u, 2u));
  EXPECT_EQ(second.rewardBox.at(0).slot, 2);
  EXPECT_EQ(game->Await(op::PlayerLevel).level, 2);

  // Wins three to five. The last brings 30 points plus the bonus of 5 for a streak of 3, the
  // streak stays at WIN_STREAK_COUNT, and there is no chest because the first four wins filled the
  // 4 slots.
  const auto fifth = WinTimes(3);
  EXPECT_EQ(fifth.battleScore, 35);
  EXPECT_EQ(fifth.winStreak, 3);
  EXPECT_TRUE(fifth.rewardBox.empty());
}

TEST_F(Rewards, ADefeatCostsPointsDownToNoneAndAllKeysShortOfAFullSet) {
  // A defeat costs 10 points, more than a new account has, so the score stops at 0.
  EXPECT_EQ(player.Play(Lose).ladderScore, 0);
  WinTimes(2);
  const auto defeat = player.Play(Lose);
  EXPECT_EQ(defeat.battleScore, -10);
  EXPECT_EQ(defeat.winStreak, 0);
  EXPECT_TRUE(defeat.rewardBox.empty());

  // Three wins make a full set of keys, which the next defeat leaves whole; the two keys above
  // were lost.
  WinTimes(3);
  EXPECT_EQ(player.Play(Lose).winStreak, 3);
}

TEST(KeySaver, IsSpentOnlyByADefeatThatWouldCostKeys) {
  constexpr uint32_t kKeySaver = 40000004;
  // Declared before the world, which keeps a pointer to these tables. The welcome chest now holds
  // three key savers in place of hero pieces.
  const auto tables = RewardTables(kKeySaver);
  TestWorld world({.tables = tables.get()});
  TestPlayer& player = world.AddPlayer();
  player.game->Ask(op::ClearTutorial);
  player.game->Ask(op::OpenRewardBox, {1});
  // There are no keys to lose yet, so the three savers must stay unspent.
  EXPECT_FALSE(player.Play(Lose).keySaverUsed);

  player.Play(Win);
  // One key against three savers: three defeats leave the streak at 1 and use up a saver each, and
  // the fourth takes the key. The item then stays listed with a stack of 0.
  for (int savers = 3; savers > 0; --savers) EXPECT_EQ(player.Play(Lose).winStreak, 1);
  EXPECT_EQ(player.Play(Lose).winStreak, 0);
  EXPECT_EQ(player.Units().extraItemList.at(0).stack, 0);
}

// The extra 10 equals 25 * 4 / 10: the table's bonus of 25, four heroes played, and
// RANDOMPLAY_SELECTHERO_MAXCNT of 10.
TEST_F(Rewards, RandomPlayAddsItsShareOfTheBonus) { EXPECT_EQ(player.Play(Win, 4).battleScore, 30 + 10); }

TEST_F(Rewards, AResultIsPaidOnceAlsoAcrossRestarts) {
  player.Queue();
  player.StartMatch();
  // The first round reports a match that began before the restart. The second reports the same
  // match again after another restart and must get the same 30 points, while gold and chests stay
  // as the first round left them.
  for (int report = 0; report < 2; ++report) {
    world.Restart();
    player.Reconnect(world.server->gameAddress(), RegisterType::Attach);
    EXPECT_EQ(player.Report(Win).battleScore, 30);
    EXPECT_EQ(player.Info().coin, atFirst.coin + 100);
    EXPECT_EQ(player.Units().boxList.size(), 1u);
  }
}

TEST_F(Rewards, QuittingTheGameInAMatchIsADefeatButCancellingTheWaitIsNot) {
  player.Play(Win);
  player.Queue();
  // Load while still waiting for a match drops the wait, and the 31 points of the first win
  // remain.
  player.Reconnect(world.server->gameAddress(), RegisterType::Load);
  EXPECT_EQ(player.Info().arenaScore, 31);

  player.Queue();
  player.StartMatch();
  player.Reconnect(world.server->gameAddress(), RegisterType::Load);
  // The started match counts as lost: 31 - 10 = 21. The gold below stays at the win's 100, without
  // the 20 of matchRewardLose.
  EXPECT_EQ(player.Info().arenaScore, 21);
  EXPECT_EQ(player.Info().winStreak, 0);
  EXPECT_EQ(player.Info().coin, atFirst.coin + 100);
}

// The players of a match that a restart broke off find themselves in the lobby, through no doing of theirs.
TEST_F(Rewards, AMatchThatARestartBrokeOffCostsNeitherPointsNorStreak) {
  player.Play(Win);
  player.Queue();
  player.StartMatch();
  world.Pass(1s);
  world.Restart();
  player.Reconnect(world.server->gameAddress(), RegisterType::Load);
  EXPECT_EQ(player.Info().arenaScore, 31);
  EXPECT_EQ(player.Info().winStreak, 1);

  // Leaving a match of the same run is still a defeat.
  player.Queue();
  player.StartMatch();
  player.Reconnect(world.server->gameAddress(), RegisterType::Load);
  EXPECT_EQ(player.Info().arenaScore, 21);
}

TEST_F(Rewards, OneChestUnlocksAtATimeAndThenOpensForFree) {
  // Two wins fill slots 1 and 2, so slot 3 is empty for the refusal below.
  WinTimes(2);
  EXPECT_EQ(game->Refusal(op::SkipUnlockRewardBox.request.Encode()), ErrorCode::UNLOCK_BOX_EMPTY_SLOT);
  EXPECT_EQ(game->Refusal(op::StartUnlockRewardBox.request.Encode({3})), ErrorCode::UNLOCK_BOX_EMPTY_SLOT);
  const auto unlock = game->Ask(op::StartUnlockRewardBox, {2});
  EXPECT_EQ(unlock.unlockTime - unlock.serverTime, 2 * kTicksPerHour);
  EXPECT_EQ(game->Refusal(op::StartUnlockRewardBox.request.Encode({1})), ErrorCode::UNLOCK_BOX_DUPLICATE);
  EXPECT_EQ(game->Ask(op::SkipUnlockRewardBox).unlockTime, unlock.unlockTime - 30 * kTicksPerMinute);

  // The delay is 120 minutes and the skip took off 30, so 90 minutes end it exactly.
  world.server->calendar().Advance(TimeSpan::FromMinutes(90));
  const auto opened = game->Ask(op::OpenRewardBox, {2});
  EXPECT_EQ(opened.cash, atFirst.cash);
  EXPECT_EQ(opened.unlockSlot, 0);
  ASSERT_EQ(opened.rewardItem.size(), 1u);
  EXPECT_EQ(opened.rewardItem[0].stack, 10);
  EXPECT_EQ(game->Refusal(op::OpenRewardBox.request.Encode({2})), ErrorCode::OPEN_BOX_EMPTY_SLOT);
}

TEST_F(Rewards, OpeningEarlyCostsGemsForTheTimeLeftAndIsRefusedWithoutThem) {
  WinTimes(3);
  game->Ask(op::StartUnlockRewardBox, {3});
  const auto early = game->Ask(op::OpenRewardBox, {1});
  // Slot 1 was never set to unlock, so its full 7200 seconds are charged at 200 a gem: 36. Slot 3
  // goes on unlocking, and the gems left do not cover another 36.
  EXPECT_EQ(early.cash, atFirst.cash - 36);
  EXPECT_EQ(early.unlockSlot, 3);

  EXPECT_EQ(game->Refusal(op::OpenRewardBox.request.Encode({2})), ErrorCode::OPEN_BOX_COOLDOWN_TIME);
  EXPECT_EQ(player.Units().boxList.size(), 2u);

  world.server->calendar().Advance(TimeSpan::FromSeconds(7200 - 250));
  // 250 seconds are left, and 250 / 200 = 1.25 is rounded up to 2 gems.
  EXPECT_EQ(game->Ask(op::OpenRewardBox, {3}).cash, early.cash - 2);
}

TEST_F(Rewards, AFullSetOfKeysOpensAChestThatIsNotUnlocking) {
  WinTimes(2);
  EXPECT_EQ(game->Refusal(op::GetWinStreakReward.request.Encode()), ErrorCode::OPEN_BOX_SHORT_KEY);
  player.Play(Win);
  game->Ask(op::StartUnlockRewardBox, {1});

  // Slot 1 is unlocking, so the keys open the next chest, in slot 2.
  EXPECT_EQ(game->Ask(op::GetWinStreakReward).openSlot, 2);
  EXPECT_EQ(player.Info().winStreak, 0);
  EXPECT_EQ(player.Info().cash, atFirst.cash);
  // Three wins of 100 gold and the 10 from the chest.
  EXPECT_EQ(player.Info().coin, atFirst.coin + 310);
}

TEST_F(Rewards, RivalsAreTheOthersOfTheRankAndSteadyComputerPlayers) {
  TestPlayer& other = world.AddPlayer();
  other.Play(Win);
  // The residents stand between them too.
  EXPECT_GT(player.Info().globalRanking, other.Info().globalRanking);

  const auto rivals = game->Ask(op::GetRivalRankingList);
  EXPECT_EQ(rivals.rivalList.size(), 5u);
  for (const uint64_t code : {atFirst.playerCode, other.Info().playerCode}) {
    EXPECT_THAT(rivals.rivalList, testing::Contains(testing::Field(&RIVALRANKER_INFO::playerCode, code)));
  }
  const auto& reply = op::GetRivalRankingList.reply;
  // The encoded replies are compared, so a change in any rival or in their order between two
  // requests would show.
  EXPECT_EQ(reply.Encode(game->Ask(op::GetRivalRankingList)), reply.Encode(rivals));
  // The rest are residents of the rank, whose profiles open as any player's does.
  for (const RIVALRANKER_INFO& rival : rivals.rivalList) {
    EXPECT_EQ(game->Ask(op::GetPlayerProfile, {rival.playerCode}).nickname, rival.userName) << rival.playerCode;
  }
}

TEST_F(Rewards, OnlyWhatIsOwnedCanBeChosen) {
  const auto deck = player.Units().cardPresetList.front();
  const UNIT_INFO hero = player.Units().chrList.front();
  const uint32_t card = deck.cardset[0];
  // These requests name, in turn, a card twice, a card not owned, a list of one in place of five,
  // a hero not owned, and an emoticon and a dice skin next to the chosen ones. The deck must come
  // through unchanged.
  for (const Packet& request : {op::UpdateCardPreset.request.Encode({deck.chrId, {card, card, 0, 0, 0}}),
                                op::UpdateCardPreset.request.Encode({deck.chrId, {1, 0, 0, 0, 0}}),
                                op::UpdateCardPreset.request.Encode({deck.chrId, {card}}),
                                op::UpdateCardPreset.request.Encode({1, deck.cardset}),
                                op::SelectEmoticon.request.Encode({deck.chrId, hero.selEmoticonId + 1}),
                                op::SelectDiceSkin.request.Encode({deck.chrId, hero.selDiceSkinId + 1})}) {
    game->Refusal(request);
  }
  EXPECT_EQ(player.Units().cardPresetList.front().cardset, deck.cardset);

  game->Ask(op::UpdateCardPreset, {atFirst.chrId, {0, card, 0, 0, 0}});
  player.Queue();
  // The 0 entries are empty places, so the match is given one card, not five.
  EXPECT_EQ(player.StartMatch().matchMembers.at(0).cardList.size(), 1u);
}

}  // namespace
}  // namespace orvane::test
