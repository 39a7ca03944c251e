#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "server/support/test_world.h"

namespace orvane::test {
namespace {

using namespace protocol;

constexpr uint32_t kStory = 1001, kBattle = 1002, kCards = 1005;

/// The rule book's rewards, each paid once.
struct RuleBookRewards : testing::Test {
  TestWorld world;
  TestPlayer& ann = world.AddPlayer();
};

TEST_F(RuleBookRewards, EachChapterPaysOnceAndTheFlagSaysSo) {
  const SC_PLAYER_INFO before = ann.Info();
  EXPECT_EQ(before.rulebookFlag, 0);
  EXPECT_EQ(before.rulebookFlagTotal, 0xfe) << "every chapter but the story has a reward";

  const SC_READ_RULEBOOK gold = ann.game->Ask(op::ReadRulebook, {kBattle});
  EXPECT_EQ(gold.rulebookFlag, 0b10);
  EXPECT_EQ(gold.addStack, 300);
  EXPECT_EQ(gold.totalStack, before.coin + 300);
  const SC_READ_RULEBOOK gems = ann.game->Ask(op::ReadRulebook, {kCards});
  EXPECT_EQ(gems.rulebookFlag, 0b10010);
  EXPECT_EQ(gems.totalStack, before.cash + 10);
  EXPECT_EQ(ann.Info().rulebookFlag, 0b10010);
}

TEST_F(RuleBookRewards, AClaimOfNoRewardIsRefusedAndChangesNothing) {
  ann.game->Ask(op::ReadRulebook, {kBattle});
  const SC_PLAYER_INFO before = ann.Info();
  for (const auto& [what, id, code] : {std::tuple{"again", kBattle, ErrorCode::COMMON_REWARD_ALREADY_GIVEN},
                                       {"a chapter without a reward", kStory, ErrorCode::DEBUG_MESSAGE},
                                       {"an unknown chapter", 9999u, ErrorCode::DEBUG_MESSAGE}}) {
    SCOPED_TRACE(what);
    EXPECT_EQ(ann.game->Refusal(op::ReadRulebook.request.Encode({id})), code);
  }
  const SC_PLAYER_INFO after = ann.Info();
  EXPECT_EQ(after.rulebookFlag, before.rulebookFlag);
  EXPECT_EQ(after.coin, before.coin);
  EXPECT_EQ(after.cash, before.cash);
}

}  // namespace
}  // namespace orvane::test
