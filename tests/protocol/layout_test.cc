/*
 * Pins down which key and which kind of value each field of a message has, by comparing records
 * with parameter tables. Requests are encoded and compared with expected packets; replies are
 * decoded through Read, or through ReadExactly, which also writes them back. With and Without
 * derive variants from one valid table, so a case differs from it in just the keys under test.
 * Refusal shows as an empty optional when reading and as an exception when writing. The last tests
 * cover two helpers outside the message layouts: the hall of fame and the chest price.
 */
#include <gtest/gtest.h>

#include <limits>

#include "protocol/common.h"
#include "protocol/hall_of_fame.h"
#include "protocol/operations/operations.h"

namespace orvane::protocol {

// One list of fields drives both directions, so a round trip says little. These tables are written out by hand.
namespace {

using Table = ParameterTable;
using Tables = std::vector<ParameterTable>;

// Parameters compare by kind as well as by number, and a plain 1 is an int32_t. These suffixes
// give the other widths: 1_b is one byte, 1_s two and 1_l eight.
constexpr uint8_t operator""_b(unsigned long long value) { return static_cast<uint8_t>(value); }
// A minus sign turns the result back into an int, so negative values of this width are written as
// int16_t{-9}.
constexpr int16_t operator""_s(unsigned long long value) { return static_cast<int16_t>(value); }
constexpr int64_t operator""_l(unsigned long long value) { return static_cast<int64_t>(value); }

// The second and third values are fixed, so tests tell items apart by their id.
Table Item(int32_t id) { return {{1, id}, {2, 10}, {3, 1}}; }

// The table is taken by value, so the caller's base stays as it was. A key in both takes its value
// from changes.
Table With(Table table, const Table& changes) {
  for (const auto& [key, value] : changes) table[key] = value;
  return table;
}

Table Without(Table table, std::initializer_list<uint8_t> keys) {
  for (const uint8_t key : keys) table.erase(key);
  return table;
}

template <class Record>
std::optional<Record> Read(const Message<Record>& message, const Table& table) {
  // The packet gets the message's own op code, so whether it decodes depends on the table alone.
  return message.Decode({static_cast<uint8_t>(message.route.code), table});
}

/// Reads a table that has every key of its layout and no other, so that writing the record must give it back.
template <class Record>
Record ReadExactly(const Message<Record>& message, const Table& table) {
  // value() throws when the table is refused, which ends the test as a failure.
  const Record record = Read(message, table).value();
  EXPECT_EQ(message.Encode(record).parameters, table);
  return record;
}

// Field order and key order differ in places: the region of RegisterPlayer is its fourth field but
// goes under key 6. Some fields are left out by rule. AcceptParty drops the error code that
// RejectParty writes as 120, and RequestPVEMode writes keys 11 and 12 only when the party text is
// not empty, with key 10 telling which case it is.
TEST(Layout, Requests) {
  // Unsigned fields travel as signed numbers with the same bits: 0xFFFFFFFF becomes -1, and
  // 0x80000000 becomes the lowest int32_t. That one is spelled -2147483647 - 1 because 2147483648
  // does not fit an int.
  const std::vector<std::pair<Packet, Packet>> cases{
      {op::CheckVersion.request.Encode({.appVersion = "2",
                                        .bundleVersion = 3,
                                        .whiteKey = "k",
                                        .whiteValue = "v",
                                        .arenaModeVersion = 4,
                                        .eventModeVersion = 5}),
       {20, {{5, "1.4.0.0"}, {6, "2"}, {7, 3}, {8, 4}, {9, 5}, {10, "k"}, {11, "v"}}}},
      {op::RegisterPlayer.request.Encode({RegisterType::Attach, "guid", "mac", "region", "res", "log"}),
       {25, {{1, 1_b}, {2, "guid"}, {3, "mac"}, {4, "res"}, {5, "log"}, {6, "region"}}}},
      {op::UpdateCardPreset.request.Encode({7, {8, 9}}), {69, {{2, 7u}, {3, std::vector<uint32_t>{8, 9}}}}},
      {op::SelectEmoticon.request.Encode({7, 300}), {92, {{1, 300}, {2, 7}}}},
      {op::QuestClear.request.Encode({0xFFFFFFFF, 2, true}), {62, {{1, -1}, {2, 2}, {3, 1_b}}}},
      {op::AcceptParty.request.Encode({42, ErrorCode::GUILD_NOT_FOUND}), {208, {{1, 42_l}}}},
      {op::RejectParty.request.Encode({42, ErrorCode::GUILD_NOT_FOUND}), {210, {{1, 42_l}, {2, 120}}}},
      {op::ArenaMatchStart.request.Encode({MatchType::VS, 2, 3, 5, 1, 1, {{"g", 9, 1.5, 1, 2, 4, BotType::AI, 3}}}),
       {200,
        {{1, 3_b},
         {2, 2},
         {3, 3},
         {5, 5},
         {9, 1_b},
         {10, 1_b},
         {11, Table{{1, "g"}, {2, 9_l}, {3, 1.5}, {4, 1_b}, {5, 2_b}, {6, 1_b}, {7, 3_b}, {10, 4}}}}}},
      {op::RequestPVEMode.request.Encode({GameMode::HERO_JACK, ModeDifficulty::BOSS, 5, "", 6}),
       {250, {{0, 1_b}, {1, 3_b}, {2, 2_b}, {3, 5}, {10, false}}}},
      {op::RequestPVEMode.request.Encode({GameMode::HERO_JACK, ModeDifficulty::BOSS, 5, "party", 6}),
       {250, {{0, 1_b}, {1, 3_b}, {2, 2_b}, {3, 5}, {10, true}, {11, "party"}, {12, 6_l}}}},
      {op::RequestBossInfo.request.Encode(), {251, {{0, 1_b}}}},
      {op::RequestMatching.request.Encode({true, "g"}), {250, {{0, 3_b}, {1, "g"}, {2, true}}}},
      {op::JoinRandom.request.Encode({.playerCode = 0xFFFFFFFFFFFFFFFF,
                                      .appVersion = "2",
                                      .bundleVersion = 3,
                                      .botType = BotType::Observer,
                                      .region = "eu",
                                      .partyGuid = "p",
                                      .partyMemberCount = 2,
                                      .season = 4,
                                      .nickname = "n"}),
       {170, {{1, int64_t{-1}}, {2, "2"}, {3, 2_b}, {5, "p"}, {6, 2_b}, {7, 3}, {8, 4}, {11, "n"}, {12, "eu"}}}},
      {op::InviteParty.request.Encode({"p", "eu", 42, 7, GameMode::WANTED}),
       {206, {{1, "p"}, {2, "eu"}, {3, 42_l}, {4, 4_b}, {5, 7_b}}}},
      {op::GuildUpdateDetail.request.Encode({9, 1, 2, 3, "notice", "url", 5}),
       {143, {{1, 9_l}, {2, 1_b}, {3, 2_b}, {4, 3}, {5, "notice"}, {6, 5}, {7, "url"}}}},
      {op::SelectDiceSkin.request.Encode({.chrId = 7, .diceSkinId = 300}), {93, {{1, 300}, {2, 7}}}},
      {op::GuildShopBuyBuffPack.request.Encode({{1, 0xFFFFFFFF}}), {158, {{1, std::vector<uint32_t>{1, 0xFFFFFFFF}}}}},
      {op::RequestWantedFinish.request.Encode({true, 3, 9, "", {1, 2}}),
       {250, {{0, 32_b}, {1, true}, {2, 3_b}, {3, 9_b}, {4, ""}, {5, Bytes{1, 2}}}}},
      {op::RequestNFTPurchaseGem.request.Encode({0x80000000, 5}),
       {252, {{0, 7_b}, {1, int32_t{-2147483647 - 1}}, {2, 5}}}},
      {op::RegisterRoomPlayer.request.Encode({RegisterType::Attach, "g"}), {10, {{1, 1_b}, {2, "g"}}}},
      {op::GameOver.request.Encode({true, 1, 2, 3, -4, 5}),
       {250, {{0, 10_b}, {1, true}, {2, 1_b}, {3, 2_b}, {4, 3_b}, {5, int16_t{-4}}, {6, 5}}}},
  };
  // The code is a byte, which a stream would print as a character; int{} makes it a number.
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected) << "op " << int{expected.code};
}

TEST(Layout, QuestReportKeepsWithinItsListsAndItsKeys) {
  CS_ARENA_MATCH_RESULT result;
  INGAME_QUEST_INFO& report = result.ingameQuest;
  report.endState.curAP = 17;
  // The count claims more than the list holds, so the list decides and 2 is written. Below it is
  // the other way round: useItemCount is 1 with two items in the list, and just the first goes
  // out.
  report.huntMobCount = 5;
  report.huntMob = {{11, 1}, {12, 2}};
  report.useItemCount = 1;
  report.useItem = {{21, 3}, {22, 4}};
  // Pairs of id and count fill the keys from 50 on. Two mobs take 50 to 53 and one item 54 and 55,
  // which leaves 200 keys, or 100 pairs, for the 120 blocks. The last pair sits at 254 and 255, so
  // nothing is left for the hero mission and its count is written as 0.
  report.useBlockCount = 120;
  report.useBlock.assign(120, {31, 5});
  report.heroMissionCount = 1;
  report.heroMission = {{41, 6}};

  const Packet packet = op::ArenaMatchResult.request.Encode(result);
  const Table& table = *Find<Table>(packet.parameters, 7);
  // Laying the expected keys over the table itself compares those keys and lets the others hold
  // anything.
  EXPECT_EQ(table, With(table, {{1, 2_b},
                                {2, 1_b},
                                {3, 100_b},
                                {4, 0_b},
                                {5, 0_b},
                                {38, 17_s},
                                {50, 11},
                                {51, 1_b},
                                {52, 12},
                                {54, 21},
                                {55, 3_b},
                                {56, 31},
                                {254, 31},
                                {255, 5_b}}));

  // Reading goes by the written counts, so the blocks that were cut are gone.
  const INGAME_QUEST_INFO read = op::ArenaMatchResult.request.Decode(packet).value().ingameQuest;
  EXPECT_EQ(read.useItem.at(0).id, 21u);
  EXPECT_EQ(read.useBlock.size(), 100u);
}

TEST(Layout, RunsShiftTheKeysAfterThem) {
  // The two items sit at keys 7 and 8, so the times follow at 9 and 10. With one item they would
  // be at 8 and 9.
  const auto chest = ReadExactly(
      op::OpenRewardBox.reply,
      {{1, 5_l}, {2, 1}, {4, 0_b}, {5, 2_b}, {6, 2_b}, {7, Item(70)}, {8, Item(80)}, {9, 900_l}, {10, 1000_l}});
  EXPECT_EQ(chest.rewardItem.at(1).itemId, 80u);
  EXPECT_EQ(chest.serverTime, 900);
  EXPECT_EQ(chest.keyTime, 1000);

  // Boxes and items share one run from key 30: two boxes take 30 and 31, so the item is at 32.
  // Keys 50, 250 and 251 do not move.
  const Table box{{1, 4}, {2, 1_b}};
  const auto result = ReadExactly(op::ArenaMatchResult.reply, {{1, "g"},
                                                               {2, 1_b},
                                                               {3, 1.f},
                                                               {4, 2.f},
                                                               {5, 3.f},
                                                               {6, 6},
                                                               {7, 7},
                                                               {8, 1_b},
                                                               {9, false},
                                                               {15, Table{{1, 1}, {2, 2}}},
                                                               {20, 2_b},
                                                               {21, 1_b},
                                                               {30, box},
                                                               {31, box},
                                                               {32, Item(32)},
                                                               {50, Table{{1, 0_b}, {2, 0_s}, {3, 9_s}}},
                                                               {250, 12},
                                                               {251, 3}});
  EXPECT_EQ(result.rewardItem.at(0).itemId, 32u);
  EXPECT_EQ(result.globalRanking, 12);

  // Inside the party table key 10 is the count and each member takes three keys from 11 on. The
  // second nickname is therefore at 11 + 3 + 2 = 16.
  const auto party = ReadExactly(
      op::ChangeHeroSkinInParty.reply,
      {{0, 27_b}, {1, 1_b}, {2, Table{{10, 2_b}, {11, 1_l}, {12, 2}, {13, "a"}, {14, 3_l}, {15, 4}, {16, "b"}}}});
  EXPECT_EQ(party.memberInfo.members.at(1).nickname, "b");
}

// Unlike the quest report above, which shortens its lists, these messages throw. The reward items
// start at key 30, so 21 of them would reach key 50, which belongs to another value.
TEST(Layout, AListThatDoesNotFitIsNotWritten) {
  EXPECT_ANY_THROW(op::GetFriendList.request.Encode({.friendsCode = std::vector<int64_t>(256)}));
  EXPECT_ANY_THROW(op::ArenaMatchResult.reply.Encode({.rewardItem = std::vector<REWARD_ITEM>(21)}));
  EXPECT_ANY_THROW(op::GetUnitList.reply.Encode({.blockList = {{}}}));
}

TEST(Layout, KindsAreExactAndCountsAreChecked) {
  // Key 2 must be unsigned: 7u is read and 7 is refused, though the number is the same. Unknown
  // keys such as 99 do no harm.
  EXPECT_TRUE(Read(op::UpdateCardPreset.reply, {{2, 7u}, {99, "ignored"}}));
  EXPECT_FALSE(Read(op::UpdateCardPreset.reply, {{2, 7}}));
  EXPECT_FALSE(Read(op::GuildBan.reply, {{1, 7}}));
  EXPECT_FALSE(Read(op::GuildBan.reply, {{1, Value()}}));
  EXPECT_FALSE(Read(op::GuildBan.reply, {}));
  // A null is accepted where a text is expected and reads as an empty one; in GuildBan above, a
  // null is refused just like a missing key.
  EXPECT_EQ(Read(op::CheckVersion.reply, {{5, Value()}}).value().serviceType, "");

  // Key 3 counts the list under key 4, and key 5 the one under key 6. A count below the list's
  // size takes the first entries, here one of two. A count that is too high or negative refuses
  // the reply, and a null list is fine only while its count is 0.
  const Table sync{{1, int16_t{-9}}, {2, Value()}, {3, 1_s}, {4, Tables(2, Table{{1, 1_l}, {2, 0.f}, {3, 2_b}})},
                   {5, 0_s},         {6, Value()}};
  EXPECT_EQ(Read(op::FriendSync.reply, sync).value().friendInfo.size(), 1u);
  EXPECT_FALSE(Read(op::FriendSync.reply, With(sync, {{3, 3_s}})));
  EXPECT_FALSE(Read(op::FriendSync.reply, With(sync, {{3, int16_t{-1}}})));
  EXPECT_FALSE(Read(op::FriendSync.reply, With(sync, {{5, 1_s}})));

  // The run starts at key 4, so 252 items end exactly at key 255.
  Table longRun{{1, 0_b}, {2, 0_b}, {3, 252_b}};
  for (int key = 4; key < kKeyCount; ++key) longRun[static_cast<uint8_t>(key)] = Item(key);
  EXPECT_TRUE(Read(op::GetWinStreakReward.reply, longRun));
  // Item 253 would need key 256, which wraps to 0 in a byte. An item is placed there to prove that
  // it is not picked up.
  EXPECT_FALSE(Read(op::GetWinStreakReward.reply, With(longRun, {{0, Item(0)}, {3, 253_b}})));
}

TEST(Layout, QuestListPacksFlagsAndHasDefaults) {
  // A goal of -1 marks an inactive quest. It reads as goalState 0 with isActive off, and has to be
  // written as -1 again to pass ReadExactly. Key 3 holds flags: 2 sets the bonus flag and leaves
  // isRewarded off.
  const Tables quests{{{1, 1}, {2, -1}, {3, 0_b}}, {{1, 2}, {2, 5}, {3, 2_b}}};
  const Table table{{1, 100_l}, {2, 2},   {3, quests}, {4, 1_s},   {5, std::vector<int32_t>{9}}, {6, 50_l}, {7, 3},
                    {8, 1_l},   {9, 2_l}, {10, false}, {11, 700_l}};
  const auto full = ReadExactly(op::GetQuestList.reply, table);
  EXPECT_FALSE(full.questList.at(0).isActive);
  EXPECT_EQ(full.questList.at(0).goalState, 0);
  EXPECT_TRUE(full.questList.at(1).isActive && full.questList.at(1).isBonusRewared && !full.questList.at(1).isRewarded);

  // Without its own key the weekly reset time takes the 100 of key 1, and preSeason reads as true.
  const auto bare = Read(op::GetQuestList.reply, Without(table, {10, 11})).value();
  EXPECT_EQ(bare.weeklyResetTime, 100);
  EXPECT_EQ(bare.season, 0);
  EXPECT_TRUE(bare.preSeason);
}

TEST(Layout, PlayerInfo) {
  const Table table{{1, "nick"}, {2, 1_b},   {3, 3},         {4, int64_t{-1}}, {5, 5_l},
                    {6, 6_l},    {7, 7},     {8, 8_b},       {9, 9},           {10, 10},
                    {11, 11},    {12, 12},   {13, "social"}, {14, 14_l},       {15, 15_l},
                    {16, 16},    {17, 17_b}, {18, 18_l},     {19, 19_l},       {21, 21.f},
                    {22, 22},    {23, 23},   {30, 30_b},     {31, 31},         {32, 32},
                    {40, 40_b},  {45, 45},   {60, 1_b},      {61, 1_b},        {62, Tables{{{1, "v"}, {2, "t"}}}}};
  const auto full = ReadExactly(op::GetPlayerInfo.reply, table);
  // The code travels as a signed -1, whose bits are the highest uint64_t.
  EXPECT_EQ(full.playerCode, std::numeric_limits<uint64_t>::max());
  EXPECT_EQ(full.keyTime, 15);
  EXPECT_FALSE(full.videoRewardExist);

  // These keys may be missing. The defaults are not all zero: videoRewardExist becomes true.
  const auto bare = Read(op::GetPlayerInfo.reply, Without(table, {32, 60, 62})).value();
  EXPECT_TRUE(bare.videoRewardExist);
  EXPECT_EQ(bare.videoCount, 0);
}

TEST(Layout, CraftListRunsParallelToTheForts) {
  const Table unit{{1, 5}, {2, 1_b}, {3, 0}};
  const Table craft{{1, 5}, {2, 0}, {3, 0_b}, {4, 0_l}, {5, std::vector<int32_t>{-1}}, {6, Value()}};
  // Encoding an empty record supplies every other key, so the test spells out just the two lists.
  const Table table = With(op::GetUnitList.reply.Encode().parameters, {{10, Tables{unit}}, {13, Tables{craft, craft}}});
  const auto list = Read(op::GetUnitList.reply, table).value();
  // Two crafts stand against one entry under key 10, and the surplus craft is dropped. Too few
  // crafts refuse the reply, as the empty list below shows. Within a craft, key 6 may be null but
  // key 5 may not.
  ASSERT_EQ(list.craftList.size(), 1u);
  EXPECT_EQ(list.craftList[0].equipChrList, std::vector<uint32_t>{0xFFFFFFFF});
  EXPECT_FALSE(Read(op::GetUnitList.reply, With(table, {{13, Tables{}}})));
  EXPECT_FALSE(Read(op::GetUnitList.reply, With(table, {{13, Tables{With(craft, {{5, Value()}})}}})));
}

TEST(Layout, EventAndGuildOddities) {
  // 0x85 is 0x80 + 5: the high bit says that the stamp was checked, and the rest is the stamp's
  // number.
  const Table info = With(op::GetEventInfo.reply.Encode().parameters, {{15, Table{}}, {22, 0x85_b}});
  const auto events = Read(op::GetEventInfo.reply, Without(info, {38, 43, 44})).value();
  EXPECT_EQ(events.dailyStamp, 5);
  EXPECT_TRUE(events.dailyStampChecked);
  // The table under key 15 is accepted only when empty.
  EXPECT_FALSE(Read(op::GetEventInfo.reply, With(info, {{15, Table{{1, 1}}}})));
  EXPECT_FALSE(Read(op::GetEventSync.reply, With(op::GetEventSync.reply.Encode().parameters, {{8, 1_b}})));

  // Key 50 announces two buffs, but their list under key 51 is taken out below, so buffCount reads
  // as 0. The text under key 53 has the wrong kind for a list and does no harm, since it is not
  // read.
  const Table sync = With(op::GuildSync.reply.Encode().parameters, {{15, -1}, {50, 2_b}, {53, "not read"}});
  const auto guild = Read(op::GuildSync.reply, Without(sync, {51})).value();
  EXPECT_EQ(guild.missionScore, -1);
  EXPECT_EQ(guild.buffCount, 0);

  const auto chat =
      Read(op::ChatSync.reply, {{1, 1_b}, {2, Tables{{{1, 1_l}, {2, "nick"}, {3, 2_l}, {4, "hi"}, {5, 1_b}}}}}).value();
  // The message has no parameter list of its own; the nickname under key 2 is put there.
  EXPECT_EQ(chat.timeLine.at(0).paramList, std::vector<Value>{"nick"});
}

TEST(Layout, BytesThatStandForFlags) {
  // The byte is reversed: 0 means that there is a reward, and another number such as 2 that there
  // is none. A bool is refused because the kind has to be a byte.
  const Table video{{1, 0_b}, {3, 5}, {4, 6_l}, {5, 7_l}};
  EXPECT_TRUE(ReadExactly(op::WatchVideo.reply, video).videoRewardExist);
  EXPECT_FALSE(Read(op::WatchVideo.reply, With(video, {{1, 2_b}})).value().videoRewardExist);
  EXPECT_FALSE(Read(op::WatchVideo.reply, With(video, {{1, true}})));

  const Table cleared{{1, -1}, {2, Item(7)}, {3, 9}, {4, 3}};
  // Each row gives the table, isRewarded, isBonusRewared and the number of packs. Bit 1 of key 5
  // is the reward and bit 2 the bonus, so 3 sets both and a missing key neither. Key 10 counts the
  // packs under key 11: 2 of the 3 items are taken.
  const std::vector<std::tuple<Table, bool, bool, size_t>> quests{
      {cleared, false, false, 0},
      {With(cleared, {{5, 3_b}}), true, true, 0},
      {With(cleared, {{5, 2_b}}), false, true, 0},
      {With(cleared, {{5, 1_b}, {10, 2_b}, {11, Tables{Item(1), Item(2), Item(3)}}}), true, false, 2},
      {With(cleared, {{10, 0_b}, {11, Value()}}), false, false, 0},
  };
  for (const auto& [table, rewarded, bonus, packs] : quests) {
    const auto quest = Read(op::QuestClear.reply, table).value();
    EXPECT_EQ(quest.questId, 0xFFFFFFFFu);
    EXPECT_EQ(quest.isRewarded, rewarded);
    EXPECT_EQ(quest.isBonusRewared, bonus);
    EXPECT_EQ(quest.rewardPack.size(), packs);
  }
  // A count of two without any list is refused here, whereas a guild's buffs below tolerate that.
  EXPECT_FALSE(Read(op::QuestClear.reply, With(cleared, {{10, 2_b}})));
}

TEST(Layout, GuildScoresWidenAndItsBuffListsComeInPairs) {
  const Table member{{1, "m"}, {2, 1_l}, {3, 82},   {4, 4},     {5, 50}, {6, 1_b},
                     {7, 3_b}, {8, 2},   {9, 60_l}, {10, true}, {11, 9}};
  const Table guild{{1, 3},
                    {2, 9_l},
                    {3, "Owls"},
                    {4, 5},
                    {5, 8_l},
                    {6, false},
                    {7, true},
                    {9, 2_b},
                    {10, 1_b},
                    {11, 2_b},
                    {12, -1},
                    {13, "hi"},
                    {14, 100_l},
                    {15, -5},
                    {16, 4},
                    {17, "url"},
                    {19, 7},
                    {21, 30_b},
                    {22, 1_b},
                    {23, 2_b},
                    {30, 50_l},
                    {31, 1_b},
                    {32, Tables{member}},
                    {40, 1_b},
                    {41, std::vector<int32_t>{6}},
                    {42, 0_b},
                    {43, Tables{}},
                    {50, 0_b},
                    {52, 0_b}};
  const auto full = ReadExactly(op::GetGuildInfoAll.reply, guild);
  // The score travels as an int32_t. The check further down sends the same -5 as an int64_t and is
  // refused.
  EXPECT_EQ(full.missionScore, -5);
  EXPECT_EQ(full.condLeague, 0xFFFFFFFFu);
  EXPECT_EQ(full.guildmember.at(0).grade, GuildGrade::SUBMASTER);

  // An older or smaller reply may lack these four keys; the flag then reads as false and the link
  // as empty.
  const auto bare = Read(op::GetGuildInfoAll.reply, Without(guild, {7, 17, 50, 52})).value();
  EXPECT_FALSE(bare.canDonate);
  EXPECT_EQ(bare.url, "");
  EXPECT_FALSE(Read(op::GetGuildInfoAll.reply, With(guild, {{15, -5_l}})));

  const Table buff{{1, 11}, {2, 1_l}, {3, 2_l}};
  // Each row gives the table, then the expected sizes of buffList and buffShopList. Key 50 counts
  // list 51 and key 52 counts list 53. Both halves of a pair are needed: a count without its list,
  // or a list without its count, yields nothing. With both there, the count decides how many
  // entries are taken.
  const std::vector<std::tuple<Table, size_t, size_t>> buffs{
      {With(guild, {{50, 1_b}, {51, Tables{buff, buff}}}), 1, 0},
      {With(guild, {{50, 1_b}}), 0, 0},
      {Without(With(guild, {{51, Tables{buff}}}), {50}), 0, 0},
      {With(guild, {{52, 2_b}, {53, std::vector<uint32_t>{1, 2}}}), 0, 2},
      {With(guild, {{52, 0_b}, {53, std::vector<uint32_t>{1}}}), 0, 0},
  };
  for (const auto& [table, buffCount, shopCount] : buffs) {
    const auto read = Read(op::GetGuildInfoAll.reply, table).value();
    EXPECT_EQ(read.buffList.size(), buffCount);
    // buffCount follows what was really read. In the second row the byte says 1, but no list came,
    // so it is 0.
    EXPECT_EQ(read.buffCount, buffCount);
    EXPECT_EQ(read.buffShopList.size(), shopCount);
  }
  // A list that is present but shorter than its count refuses the whole reply.
  EXPECT_FALSE(Read(op::GetGuildInfoAll.reply, With(guild, {{50, 2_b}, {51, Tables{buff}}})));
}

TEST(Layout, PairsAndTriplesOfKeysInEventRooms) {
  // Key 20 counts the equipment and each piece takes two keys from 21 on, so item 200 of the
  // second piece is at key 23.
  const Table player{{1, 0_b}, {2, false}, {3, "g"}, {4, "n"},  {5, "guild"}, {6, 10},   {7, 82},   {8, 3},   {9, 4},
                     {10, 5},  {11, 2_b},  {19, 6},  {20, 2_b}, {21, 100},    {22, 1_b}, {23, 200}, {24, 2_b}};
  const Table room{{0, 6_b}, {1, 1_b}, {2, "addr"}, {3, "name"}, {4, 77_l}, {5, 1_b}, {6, player}};
  const auto entered = ReadExactly(op::RequestEnterRoom.reply, room);
  EXPECT_EQ(entered.memberGameData.at(0).guildName, "guild");
  EXPECT_EQ(entered.memberGameData.at(0).equipInfos.at(1).itemId, 200u);
  // With 9 under key 1 the room's other keys are absent, and ReadExactly checks that none are
  // written either.
  EXPECT_EQ(ReadExactly(op::RequestEnterRoom.reply, {{0, 6_b}, {1, 9_b}}).memberGameData.size(), 0u);

  // A byte of keys holds 117 pairs after key 20, and 81 triples after key 10.
  Table fullPlayer = With(player, {{20, 117_b}});
  // Pair 0 takes keys 21 and 22 and pair 116 takes 253 and 254. One more would start at 255 and
  // need a key beyond a byte.
  for (int pair = 0; pair < 117; ++pair) {
    fullPlayer[static_cast<uint8_t>(21 + 2 * pair)] = pair;
    fullPlayer[static_cast<uint8_t>(22 + 2 * pair)] = 1_b;
  }
  EXPECT_EQ(Read(op::RequestEnterRoom.reply, With(room, {{6, fullPlayer}})).value().memberGameData[0].equipInfos.size(),
            117u);
  EXPECT_FALSE(Read(op::RequestEnterRoom.reply, With(room, {{6, With(fullPlayer, {{20, 118_b}})}})));
  // Three pieces are announced and two are there.
  EXPECT_FALSE(Read(op::RequestEnterRoom.reply, With(room, {{6, With(player, {{20, 3_b}})}})));

  const Table party{{1, true}, {2, false}, {3, 9_l}, {4, 10_l}, {10, 1_b}, {11, 9_l}, {12, 4}, {13, "a"}};
  const auto notice = ReadExactly(op::LeaveGuildPartyInPVEMode.reply, {{0, 22_b}, {1, 1_b}, {2, party}});
  EXPECT_EQ(notice.partyInfo.members.at(0).nickname, "a");
  // With a count of 0 the member still lying at keys 11 to 13 is ignored.
  EXPECT_TRUE(Read(op::LeaveGuildPartyInPVEMode.reply, {{0, 22_b}, {1, 1_b}, {2, With(party, {{10, 0_b}})}})
                  .value()
                  .partyInfo.members.empty());
  EXPECT_FALSE(Read(op::LeaveGuildPartyInPVEMode.reply, {{0, 22_b}, {1, 1_b}, {2, With(party, {{10, 82_b}})}}));
}

TEST(Layout, OnlyTheLastExtraRewardCounts) {
  const auto reward = [](const Table& table) { return Read(op::RequestWantedExtraReward.reply, table).value(); };
  // Key 2 counts the items from key 3 on, and the record has room for one, so item 4 replaces item
  // 3. With a count of 0 the item present is not taken. With result 3 the rest is not read at all,
  // so a text in place of the count does not matter.
  EXPECT_EQ(reward({{0, 35_b}, {1, 1_b}, {2, 2_b}, {3, Item(3)}, {4, Item(4)}}).rewardItem.itemId, 4u);
  EXPECT_EQ(reward({{0, 35_b}, {1, 1_b}, {2, 0_b}, {3, Item(3)}}).rewardItem.itemId, 0u);
  EXPECT_EQ(reward({{0, 35_b}, {1, 3_b}, {2, "not read"}}).modeErrorCode, ModeErrorCode::NoTicket);
  // Only the last item is kept, but the whole run must still be there.
  EXPECT_FALSE(Read(op::RequestWantedExtraReward.reply, {{0, 35_b}, {1, 1_b}, {2, 2_b}, {3, Item(3)}}));
}

TEST(Layout, HistoryAndRankings) {
  const auto season = [](int32_t number, int32_t league) {
    return Table{{1, 0_b}, {2, number}, {3, 0.f}, {4, 0}, {5, 0}, {6, league}, {7, false}};
  };
  const auto history =
      Read(op::GetPlayerLeague.reply, {{1, 1_l}, {2, 3_b}, {3, season(5, 3)}, {4, season(3, 1)}, {5, season(3, 2)}})
          .value();
  for (uint32_t i = 0; i < 3; ++i) EXPECT_EQ(history.leagueRecord.at(i).league, i + 1);

  Table records = op::GetPlayerRecord.reply.Encode({.battleRecord = {{}}}).parameters;
  // A reference into records, so the changes below alter the table that is decoded.
  Table& battle = std::get<Table>(records.at(3));
  // Cards and grades are parallel lists: card 8 is second and gets the second byte, 2. One grade
  // for two cards is refused below.
  battle = With(battle, {{18, std::vector<int32_t>{7, 8}}, {19, Bytes{0, 2}}});
  EXPECT_EQ(ReadExactly(op::GetPlayerRecord.reply, records).battleRecord.at(0).cardList.at(1).grade, 2);
  battle[19] = Bytes{0};
  EXPECT_FALSE(Read(op::GetPlayerRecord.reply, records));

  // The score arrives as a float and loses its fraction towards zero: -3.7 becomes -3 rather than
  // -4, and 2.9 becomes 2. An int in its place is refused.
  EXPECT_EQ(Read(op::GetGuildRankingList.reply, {{1, 1}, {2, -3.7f}, {3, Tables{}}}).value().score, -3);
  EXPECT_EQ(Read(op::GetPlayerRankingList.reply, {{0, 1_b}, {1, 4}, {2, 2.9f}, {3, Tables{}}}).value().score, 2);
  EXPECT_FALSE(Read(op::GetPlayerRankingList.reply, {{0, 1_b}, {1, 4}, {2, 2}, {3, Tables{}}}));
  EXPECT_FALSE(Read(op::GetGuildRankingList.reply, {{1, 1}, {2, 0.f}, {3, Value()}}));
}

TEST(Layout, PayloadsDependOnTheResult) {
  // The target code is there on success, when key 0 is 0, and left out with an error such as 254.
  EXPECT_EQ(ReadExactly(op::InviteParty.reply, {{0, 0}, {1, 42_l}}).targetCode, 42u);
  EXPECT_EQ(ReadExactly(op::InviteParty.reply, {{0, 254}}).errCode, ErrorCode::INVITE_PARTY_DIFF_VERSION);
  ReadExactly(op::ArenaMatchStart.reply, {{1, 0_b}});
  ReadExactly(op::RequestPVEModeFinish.reply, {{0, 15_b}, {1, 3_b}});
  // The byte under key 1 selects what follows key 4: with 4 it is keys 10 and 11, with 2 the
  // special start time under key 20.
  EXPECT_EQ(ReadExactly(op::RequestEventModeInfo.reply,
                        {{0, 39_b}, {1, 4_b}, {2, 1_l}, {3, 2_l}, {4, true}, {10, 3_b}, {11, 9}})
                .tableID,
            9u);
  EXPECT_EQ(ReadExactly(op::RequestEventModeInfo.reply, {{0, 39_b}, {1, 2_b}, {2, 1_l}, {3, 2_l}, {4, true}, {20, 5_l}})
                .specialStartTime,
            5);
  EXPECT_EQ(Read(op::RequestADExtraReward.reply, {{0, 17_b}, {1, 1_b}, {2, 2_b}, {3, Item(3)}, {4, Item(4)}})
                .value()
                .rewardItem.itemId,
            4u);
}

TEST(Layout, Wallet) {
  // While key 10 is false the reply ends there; when it is true, the remaining wallet keys follow.
  ReadExactly(op::RequestNFTInfo.reply, {{0, 4_b}, {1, 1_b}, {9, false}, {10, false}});
  const Table product{{1, 7}, {2, 70}};
  const Table linked{{0, 4_b}, {1, 1_b}, {9, false}, {10, true}, {11, 1.5},
                     {12, 2},  {15, 0},  {17, 3},    {18, 4},    {20, Tables{product}},
                     {25, 5},  {26, 6}};
  EXPECT_EQ(ReadExactly(op::RequestNFTInfo.reply, linked).productInfos.at(7), 70);
  // Products are kept in a map by their id, so a second one with id 7 is refused instead of
  // replacing the first.
  EXPECT_FALSE(Read(op::RequestNFTInfo.reply, With(linked, {{20, Tables{product, product}}})));
  EXPECT_EQ(ReadExactly(op::RequestNFTPurchaseGem.reply, {{0, 8_b}, {1, 2_b}, {2, 13}, {3, Tables{product}}}).error,
            13);
  // The packet does not contain -8887. It stands in the record when the reply has no error number
  // of its own, and it must not be written back.
  EXPECT_EQ(ReadExactly(op::RequestEquipNFTBadge.reply, {{0, 6_b}, {1, 3_b}}).error, -8887);
}

TEST(HallOfFame, IsReadFromItsTwoTexts) {
  const std::string guilds = R"([{"code": 3, "GP": 40, "name": "Owls"}])";
  // The code is the highest uint64_t. Reading it through a double would round it, so it has to be
  // parsed as an integer. A null guild is accepted.
  const auto hall =
      ReadHallOfFame({1, R"({"ranker": [{"code": 18446744073709551615, "guild": null, "heroInfo": [5]}]})", guilds})
          .value();
  EXPECT_EQ(hall.ranker.at(0).code, std::numeric_limits<uint64_t>::max());
  EXPECT_EQ(hall.guilds.at(0).name, "Owls");
  // Good guilds do not make up for an empty first text.
  EXPECT_FALSE(ReadHallOfFame({1, "", guilds}));
  EXPECT_FALSE(ReadHallOfFame({1, "{", ""}));
}

TEST(ChestPrice, EveryStartedPeriodCostsAGem) {
  EXPECT_EQ(GetPriceOpenBox(600, 60), 10);
  // 601 is ten full periods of 60 and one just started, so it costs 11.
  EXPECT_EQ(GetPriceOpenBox(601, 60), 11);
  EXPECT_EQ(GetPriceOpenBox(0, 60), 0);
  // A period of zero must not be divided by; the price is then 1.
  EXPECT_EQ(GetPriceOpenBox(5, 0), 1);
}

}  // namespace
}  // namespace orvane::protocol
