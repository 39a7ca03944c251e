/*
 * Drives a game server through a client link and checks the rules for quests, achievements, hero
 * passes, mail, login stamps and the dungeon pass. A test plays matches, skips quests or moves the
 * server's calendar, then claims, and reads the result from fresh replies for quests, mail, events
 * and player info. The fixture starts its world just inside a new season, and GoogleTest builds a
 * new one for each test, so no progress passes from one test to another. Refused requests are
 * followed in many places by a check that the balance stayed put.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "authoring/support/edited_tables.h"
#include "core/files.h"
#include "server/accounts/ladder.h"
#include "server/support/test_world.h"

namespace orvane::test {
namespace {

using namespace protocol;
using enum MatchResult;

constexpr uint32_t kWarmUp = 70010001;  // Daily: play 2 matches, 150 gold.
constexpr uint32_t kFirstBlood = 70010002;
constexpr uint32_t kDailyDuty = 70010004;  // Daily: complete 2 daily quests.
constexpr uint32_t kIntoTheRing = 70040002;
constexpr uint32_t kFirstSteps = 70040001;  // The parent of three achievements.
constexpr uint32_t kSeasonAllClear = 70050001;
constexpr uint32_t kFirstMilestone = 70050011;
constexpr uint32_t kSeasonMatches = 70050101;  // Play 3 matches, skipped for 10 gems.
// The pass of the Paladin, the hero that a new account plays.
constexpr uint32_t kPaladinStep1 = 70070201;
constexpr uint32_t kPaladinStep2 = 70070202;
constexpr uint32_t kPaladinAllClear = 70070299;
constexpr uint32_t kPaladinPass = 60099002;
constexpr uint32_t kDungeonPass = 60099101;
// The dungeon table below writes these two ids as plain digits inside its text, so a change here
// must be made there too.
constexpr uint32_t kGoldItem = 40000001;
constexpr uint32_t kGemItem = 40000002;

// A level of the dungeon pass for each 10 points, which a win brings; the passes cost what a new account holds.
const tables::DataTable& JournalTables() {
  // Built on the first call and kept until the program ends, because the worlds take a pointer to
  // the tables and one test after another shares them.
  static const auto tables = EditedTables({
      {"DungeonReward",
       "tableId,level,point,rewardItemId,rewardItemCount,premiumRewardItemId,premiumRewardItemCount\n"
       "1,1,10,40000001,100,40000002,10\n1,2,20,40000001,200,40000002,20\n1,3,30,40100001,1,40000002,30",
       true},
      {"ShopList", "shopId,price\n60099002,20\n60099101,20"},
      {"ConstDataValue", "constEnum,constValue\nDUNGEONPASS_WIN_POINT,10\nDUNGEONPASS_LOSE_POINT,4"},
  });
  return *tables;
}

struct Journal : testing::Test {
  // Asks for the list anew each time and returns a pointer into the member that holds the reply,
  // so the pointer lasts only until the next call. Null means that the quest is not in the list,
  // which is how a test sees that it was never dealt or has left. The rest of the reply stays
  // readable in the member afterwards.
  const QUEST_INFO* Quest(uint32_t id) {
    quests = game->Ask(op::GetQuestList);
    const auto found = std::ranges::find(quests.questList, id, &QUEST_INFO::questId);
    return found == quests.questList.end() ? nullptr : &*found;
  }
  // The request wants the choice before the bonus, while the parameters here put the bonus first
  // because more tests need it. RefuseClaim swaps them in the same way.
  SC_QUEST_CLEAR Claim(uint32_t id, bool bonus = false, uint32_t choice = 0) {
    return game->Ask(op::QuestClear, {id, choice, bonus});
  }
  ErrorCode RefuseClaim(uint32_t id, bool bonus = false, uint32_t choice = 0) {
    return game->Refusal(op::QuestClear.request.Encode({id, choice, bonus}));
  }
  SC_MAIL_LIST Mail() { return game->Ask(op::GetMailList); }
  // The reference points into the stored mail reply, so a caller that needs it after another fetch
  // must copy it. The mailbox must hold a mail with this item.
  const MAIL_INFO& MailWith(uint32_t itemId) {
    mail = Mail();
    return *std::ranges::find(mail.mailList, itemId, &MAIL_INFO::itemId);
  }
  SC_EVENT_INFO Events() { return game->Ask(op::GetEventInfo); }
  void PassDays(double days) { world.server->calendar().Advance(TimeSpan::FromDays(days)); }
  int64_t Gems() { return player.Info().cash; }

  // Members are built in this order and destroyed in reverse, and that order matters. The folder
  // must outlive the world whose store lies in it, and the calendar must move before the account
  // is added, so that the player starts in the new season. The flag exists only to run that step:
  // the jump goes 0.01 days, about 14 minutes, past the season's end.
  TemporaryFolder folder;
  TestWorld world{{.store = folder / "db", .tables = &JournalTables()}};
  // The first day of a season, on which only the first dungeon level is open.
  bool isAtSeasonStart = (PassDays((server::SeasonAt(world.utc()).end - world.utc()).TotalDays() + 0.01), true);
  TestPlayer& player = world.AddPlayer();
  // Refers to the optional inside the player, not to the link that it holds now, so the helpers
  // still go through the player's current link after a reconnect.
  std::optional<TestLink>& game = player.game;
  SC_QUEST_LIST quests;
  SC_MAIL_LIST mail;
};

TEST_F(Journal, MatchesCompleteQuestsWhoseRewardsArePaidOnce) {
  ASSERT_EQ(Quest(kWarmUp)->goalState, 0);
  player.Play(Win);
  player.Play(Lose);
  EXPECT_EQ(Quest(kWarmUp)->goalState, 2);
  EXPECT_EQ(Quest(kFirstBlood)->goalState, 1);
  // Two daily quests done make a third.
  EXPECT_EQ(Quest(kDailyDuty)->goalState, 2);

  // Read after the matches, so that only the claim can account for the 150 gold.
  const int64_t gold = player.Info().coin;
  const SC_QUEST_CLEAR cleared = Claim(kWarmUp);
  EXPECT_EQ(cleared.rewardItem.itemId, kGoldItem);
  EXPECT_EQ(player.Info().coin, gold + 150);
  EXPECT_EQ(Quest(kWarmUp), nullptr);
  // A paid daily quest leaves the list, so a second claim is answered as for an inactive quest and
  // not as a duplicate.
  EXPECT_EQ(RefuseClaim(kWarmUp), ErrorCode::QUEST_CLEAR_EVENT_INACTIVE);
  EXPECT_EQ(player.Info().coin, gold + 150);
}

TEST_F(Journal, ClaimsThatCannotBePaidAreRefusedAndChangeNothing) {
  // One loss sets up the cases: the win quest stays open, the two-match quest stands at 1 of 2,
  // and the first Paladin step is done. That last one matters, as its premium claim is then
  // refused for the missing pass and not for missing progress.
  player.Play(Lose);
  const struct {
    const char* what;
    uint32_t quest;
    bool bonus;
    ErrorCode error;
  } refusals[] = {
      {"not complete", kFirstBlood, false, ErrorCode::QUEST_CLEAR_NOT_COMPLETE},
      {"no such quest", 70099999, false, ErrorCode::QUEST_CLEAR_EVENT_INACTIVE},
      {"a step not yet dealt", 70070203, false, ErrorCode::QUEST_CLEAR_EVENT_INACTIVE},
      {"a bonus of a daily quest", kWarmUp, true, ErrorCode::QUEST_CLEAR_NOT_COMPLETE},
      {"a premium reward without the pass", kPaladinStep1, true, ErrorCode::QUEST_CLEAR_NOTEXIST_BONUS},
  };
  // The baselines are taken once, before the loop, and compared once after it, so a change made by
  // any of the refusals would show.
  const auto before = game->Ask(op::GetQuestList).questList.size();
  const SC_PLAYER_INFO info = player.Info();
  for (const auto& refusal : refusals) {
    EXPECT_EQ(RefuseClaim(refusal.quest, refusal.bonus), refusal.error) << refusal.what;
  }
  EXPECT_EQ(game->Ask(op::GetQuestList).questList.size(), before);
  EXPECT_EQ(player.Info().coin, info.coin);
  EXPECT_EQ(player.Info().cash, info.cash);
}

TEST_F(Journal, ClaimedAchievementsCountTowardsTheirGroup) {
  player.Play(Win);
  Claim(kIntoTheRing);
  EXPECT_EQ(Quest(kFirstSteps)->goalState, 1);
  EXPECT_EQ(Quest(kIntoTheRing), nullptr);
  // An achievement is dealt once, not again after a day.
  PassDays(1);
  EXPECT_EQ(Quest(kIntoTheRing), nullptr);
}

TEST_F(Journal, DailyQuestsStartAgainAtMidnightAndTheOldOnesCannotBeClaimed) {
  player.Play(Win);
  ASSERT_EQ(Quest(kFirstBlood)->goalState, 1);
  PassDays(1);
  EXPECT_EQ(Quest(kFirstBlood)->goalState, 0);
  // The new day's quest has the same id as yesterday's, so the claim meets a fresh quest at 0 and
  // is refused as not complete.
  EXPECT_EQ(RefuseClaim(kFirstBlood), ErrorCode::QUEST_CLEAR_NOT_COMPLETE);
  // Reads the reply that the last Quest call stored; RefuseClaim does not replace it.
  EXPECT_GT(quests.dailyResetTime, world.server->calendar().Now().ticks);
}

TEST_F(Journal, ASkipCostsItsGemsOnceAndCompletesTheQuest) {
  const int64_t gems = Gems();
  EXPECT_EQ(game->Ask(op::QuestComplete, {kSeasonMatches}).questId, kSeasonMatches);
  EXPECT_EQ(Gems(), gems - 10);
  // No match was played: the skip alone lifts the quest from 0 to its full 3.
  EXPECT_EQ(Quest(kSeasonMatches)->goalState, 3);
  EXPECT_EQ(game->Refusal(op::QuestComplete.request.Encode({kSeasonMatches})), ErrorCode::QUEST_COMPLETE_ALREADY);
  EXPECT_EQ(game->Refusal(op::QuestComplete.request.Encode({kWarmUp})), ErrorCode::QUEST_COMPLETE_INACTIVE);

  Claim(kSeasonMatches);
  // One claimed season quest moves both the milestone and the all-clear quest by one.
  EXPECT_EQ(Quest(kFirstMilestone)->goalState, 1);
  EXPECT_EQ(Quest(kSeasonAllClear)->goalState, 1);
  // A milestone stays, claimed, for the strip to show.
  Claim(kFirstMilestone);
  EXPECT_TRUE(Quest(kFirstMilestone)->isRewarded);
  EXPECT_EQ(RefuseClaim(kFirstMilestone), ErrorCode::QUEST_CLEAR_DUPLICATE);
  // Still only the 10 gems of the one skip: neither the refused skips nor the two claims changed
  // the balance.
  EXPECT_EQ(Gems(), gems - 10);
}

TEST(JournalSkip, WithoutTheGemsIsRefused) {
  // A skip price of 5000 is more than a new account holds. The tables are declared before the
  // world so that they outlive it, since the world only gets a pointer.
  const auto tables = EditedTables({{"QuestList", "questId,instDoneGems\n70050101,5000"}});
  TestWorld world({.tables = tables.get()});
  TestPlayer& player = world.AddPlayer();
  const int64_t gems = player.Info().cash;
  EXPECT_EQ(player.game->Refusal(op::QuestComplete.request.Encode({kSeasonMatches})),
            ErrorCode::QUEST_COMPLETE_SHORT_GOODS);
  EXPECT_EQ(player.Info().cash, gems);
}

TEST_F(Journal, AHeroPassClimbsStepByStepAndPaysItsPremiumOnlyWithThePass) {
  ASSERT_NE(Quest(kPaladinAllClear), nullptr);
  // Only the first step and the all-clear quest matter at the start; the second step is dealt once
  // the first is done, which a lost match is enough for.
  ASSERT_EQ(Quest(kPaladinStep2), nullptr);
  player.Play(Lose);
  EXPECT_EQ(Quest(kPaladinAllClear)->goalState, 1);
  ASSERT_NE(Quest(kPaladinStep2), nullptr);
  EXPECT_EQ(Quest(kPaladinStep2)->goalState, 0);

  Claim(kPaladinStep1);
  // A claimed step stays in the list while its premium reward is still open. Once both are paid it
  // leaves, and a further claim finds it inactive.
  EXPECT_TRUE(Quest(kPaladinStep1)->isRewarded);
  EXPECT_EQ(Quest(kPaladinAllClear)->goalState, 1) << "a step counts once, when it is done";
  EXPECT_EQ(RefuseClaim(kPaladinStep1, true), ErrorCode::QUEST_CLEAR_NOTEXIST_BONUS);

  game->Ask(op::BuyItem, {.shopId = kPaladinPass});
  // Read after the purchase, so the price of the pass does not hide the 20 gems of the premium
  // reward.
  const int64_t gems = Gems();
  const SC_QUEST_CLEAR premium = Claim(kPaladinStep1, true);
  EXPECT_TRUE(premium.isBonusRewared);
  EXPECT_EQ(Gems(), gems + 20);
  EXPECT_EQ(Quest(kPaladinStep1), nullptr);
  EXPECT_EQ(RefuseClaim(kPaladinStep1, true), ErrorCode::QUEST_CLEAR_EVENT_INACTIVE);
}

TEST_F(Journal, MailIsOpenedOnceAndAChoiceBoxPaysOnlyWhatItOffers) {
  // Copied, because the index and the amount are needed after the mail has been opened and
  // deleted.
  const MAIL_INFO welcome = MailWith(kGemItem);
  const int64_t gems = Gems();
  const SC_OPEN_MAIL opened = game->Ask(op::OpenMail, {welcome.index, 0});
  EXPECT_EQ(opened.deletedMail, welcome.index);
  EXPECT_EQ(Gems(), gems + welcome.itemStack);
  EXPECT_EQ(game->Refusal(op::OpenMail.request.Encode({welcome.index, 0})), ErrorCode::OPEN_MAIL_NOTEXIST_INDEX);
  EXPECT_EQ(Gems(), gems + welcome.itemStack);

  // The season's second milestone pays a choice box, whose choice must be one that it holds.
  game->Ask(op::QuestComplete, {kSeasonMatches});
  // Two season quests, skipped and then claimed, bring the second milestone to completion without
  // a match.
  game->Ask(op::QuestComplete, {70050102});
  Claim(kSeasonMatches);
  Claim(70050102);
  // Neither no choice, 0, nor an item outside the box is accepted. Both refusals leave the
  // milestone claimable, as the valid choice below still pays its 50 gems.
  EXPECT_EQ(game->Refusal(op::QuestClear.request.Encode({70050012, 0, false})), ErrorCode::DEBUG_MESSAGE);
  EXPECT_EQ(game->Refusal(op::QuestClear.request.Encode({70050012, kGemItem + 1, false})), ErrorCode::DEBUG_MESSAGE);
  const int64_t before = Gems();
  EXPECT_EQ(Claim(70050012, false, kGemItem).rewardItem.stack, 50);
  EXPECT_EQ(Gems(), before + 50);
}

TEST_F(Journal, EachDayOfLogInIsStampedOnceWithItsRewardByMail) {
  // The first request of a day makes the stamp and says so in its reply; a later one on the same
  // day reports the same count with the flag off.
  const SC_EVENT_INFO first = Events();
  EXPECT_TRUE(first.dailyStampChecked);
  EXPECT_TRUE(first.dailyEventStampChecked);
  EXPECT_EQ(first.dailyStamp, 1);
  const SC_EVENT_INFO again = Events();
  EXPECT_FALSE(again.dailyStampChecked);
  EXPECT_EQ(again.dailyStamp, 1);
  // Counted after the first day's stamps, so the difference below is what the second day alone
  // adds: two mails.
  const auto mails = Mail().totalCount;

  PassDays(1);
  const SC_EVENT_INFO next = Events();
  EXPECT_TRUE(next.dailyStampChecked);
  EXPECT_EQ(next.dailyStamp, 2);
  EXPECT_EQ(Mail().totalCount, mails + 2);
}

TEST_F(Journal, MailReadsInTheLanguageThatTheClientLastAskedIn) {
  // Finds the same welcome mail by its gems in both calls, so only the language of the request can
  // change the sender's name.
  const auto welcomeIn = [&](Language language) {
    mail = game->Ask(op::GetMailList, {language});
    return std::ranges::find(mail.mailList, kGemItem, &MAIL_INFO::itemId)->senderId;
  };
  EXPECT_EQ(welcomeIn(Language::textEN), "Welcome to Orvane");
  EXPECT_EQ(welcomeIn(Language::textDE), "Willkommen in Orvane");

  // The stamp of the day is pushed as it is made, in the language of the request that made it, with its day.
  game->TakeEvents();
  // This has to be the test's first event request, since that is the one that makes the stamp. The
  // events taken just before it were dropped, so what is collected next comes from this request.
  game->Ask(op::GetEventInfo, {Language::textJP});
  std::vector<std::string> pushed;
  for (const Packet& event : game->TakeEvents()) {
    // Other pushed packets do not decode as a mail sync and are passed over.
    if (const auto sync = op::MailSync.Decode(event)) {
      for (const MAIL_INFO& each : sync->mailList) pushed.push_back(each.senderId + ": " + each.content);
    }
  }
  EXPECT_THAT(pushed, testing::Contains("週間出席: 今週の1日目の報酬です。"));
  // The mail that was pushed in Japanese now reads in English, so its text follows the request and
  // is not fixed when the mail is made.
  mail = game->Ask(op::GetMailList, {Language::textEN});
  EXPECT_THAT(mail.mailList,
              testing::Contains(testing::Field(&MAIL_INFO::content, "The reward of day 1 of the week.")));
}

TEST_F(Journal, TheDungeonPassPaysEachLevelOnceAndItsPremiumWithThePass) {
  // A win brings 10 points, exactly what level 1 needs. Level 2 needs 20 and stays locked, and
  // level 9 is not in the table, which ends at 3.
  EXPECT_EQ(player.Play(Win).dungeonPointInfo.point, 10);
  const CS_DUNGEON_REWARD level1{1, false};
  EXPECT_EQ(game->Ask(op::DungeonReward, level1).rewardLevel, 1u);
  EXPECT_EQ(game->Refusal(op::DungeonReward.request.Encode(level1)), ErrorCode::DUNGEON_REWARD_DUPLICATE);
  EXPECT_EQ(game->Refusal(op::DungeonReward.request.Encode({1, true})), ErrorCode::DUNGEON_REWARD_NOT_PREIMUM);
  EXPECT_EQ(game->Refusal(op::DungeonReward.request.Encode({2, false})), ErrorCode::DUNGEON_REWARD_NOT_UNLOCK);
  EXPECT_EQ(game->Refusal(op::DungeonReward.request.Encode({9, false})), ErrorCode::DUNGEON_REWARD_NOT_FOUND);

  game->Ask(op::BuyItem, {.shopId = kDungeonPass});
  EXPECT_TRUE(Events().dungeonInfo.premiumAccess);
  // The normal and premium rewards of a level are claimed separately, so level 1 still pays its
  // premium after its normal reward was taken.
  EXPECT_EQ(game->Ask(op::DungeonReward, {1, true}).rewardPremium, 1u);
}

TEST_F(Journal, TheLevelInProgressIsBoughtOpenOnlyOnceItHasOpened) {
  player.Play(Lose);  // 4 of the 10 points of level 1.
  EXPECT_EQ(Events().dungeonInfo.openLevel, 1);
  const int64_t gems = Gems();
  EXPECT_EQ(game->Ask(op::DungeonUnlock).point, 10);
  // The price matches the missing points: 10 for the level less the 4 from the loss makes 6 gems.
  EXPECT_EQ(Gems(), gems - 6);
  // Level 2 opens only later in the season.
  EXPECT_EQ(game->Refusal(op::DungeonUnlock.request.Encode({})), ErrorCode::DUNGEON_UNLOCK_NOT_FOUND);
  EXPECT_EQ(Gems(), gems - 6);
}

TEST_F(Journal, TheEndOfASeasonMailsWhatWasEarnedAndNotClaimedAndDealsItAnew) {
  // Leaves two rewards earned but unclaimed: level 1 of the dungeon pass through the win's 10
  // points, and the season quest through the skip.
  player.Play(Win);
  game->Ask(op::QuestComplete, {kSeasonMatches});
  const int32_t season = Events().dungeonInfo.season;

  // From the start of a season, 32 days lead into the next one and no further, as the season
  // number checked below rises by exactly one.
  PassDays(32);
  EXPECT_EQ(Events().dungeonInfo.season, season + 1);
  EXPECT_EQ(Events().dungeonInfo.point, 0);
  EXPECT_EQ(Quest(kSeasonMatches)->goalState, 0);
  const SC_MAIL_LIST after = Mail();
  // Matches the amount as well as the item, because both rewards are gold and only 250 and 100
  // tell them apart.
  const auto has = [&](uint32_t item, int32_t stack) {
    return std::ranges::any_of(after.mailList,
                               [&](const MAIL_INFO& m) { return m.itemId == item && m.itemStack == stack; });
  };
  EXPECT_TRUE(has(kGoldItem, 250)) << "the season quest";
  EXPECT_TRUE(has(kGoldItem, 100)) << "the dungeon level";
}

TEST_F(Journal, EverythingIsKeptAcrossARestart) {
  player.Play(Win);
  Claim(kFirstBlood);
  // Makes today's stamp before the restart, so that the unset flag afterwards shows that the stamp
  // was kept.
  Events();
  world.Restart();
  // The address is asked for after the restart, from the server that now runs, and the player
  // loads the existing account.
  player.Reconnect(world.server->gameAddress(), RegisterType::Load);
  EXPECT_EQ(Quest(kFirstBlood), nullptr);
  // One match of the two, as before the restart.
  EXPECT_EQ(Quest(kWarmUp)->goalState, 1);
  EXPECT_FALSE(Events().dailyStampChecked);
  EXPECT_EQ(Events().dungeonInfo.point, 10);
}

}  // namespace
}  // namespace orvane::test
