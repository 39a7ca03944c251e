/*
 * Drives the walks, forced moves and prison stays of the local hero through their presentations
 * and checks the state they leave behind. Presents runs each move until it reports its end, and
 * then the block, scale, animator or parent node is compared. The forced moves share one hero, so
 * each starts where the one before it ended.
 */
#include "client/account/client_data.h"
#include "match/avatar/avatar_fixture.h"
#include "match/avatar/moves/game_prison.h"
#include "rules/events/move_results.h"
#include "tables/match/skill_data_table.h"

namespace orvane::match {
namespace {

using AvatarMoves = test::AvatarTest;

TEST_F(AvatarMoves, AWalkEndsOnItsLastBlockAtRest) {
  EXPECT_TRUE(Presents([&](Action done) { me().MoveToBlock(me().currentBlockNum, {2, 3, 4}, true, {}, {}, done); }));
  EXPECT_TRUE(StandsOn(me(), 4));
  EXPECT_EQ(me().charAnimator->primaryState().name, "Idle");
}

TEST_F(AvatarMoves, EveryForcedMoveArrivesWholeOrEndsWithNowhereToGo) {
  using Style = std::function<void(const ForcedMove&, Action)>;
  tables::SkillPresetData preset;
  preset.specialValues = "1.5;0.6";
  GamePlayer& hero = me();
  const std::vector<std::pair<const char*, Style>> styles{
      {"teleport", [&](auto to, auto done) { hero.MoveToBlockForceWithTeleport(to, done); }},
      {"blink", [&](auto to, auto done) { hero.MoveToBlockForceWithBlink(to, {}, done); }},
      {"broken jail", [&](auto to, auto done) { hero.MoveToBlockForceWithBrokenJail(to, &computer(), {}, {}, done); }},
      {"move out", [&](auto to, auto done) { hero.MoveToBlockForceWithMoveOut(to, {}, done); }},
      {"jump", [&](auto to, auto done) { hero.MoveToBlockForceWithJump(to, &preset, done); }},
      {"jump without a preset", [&](auto to, auto done) { hero.MoveToBlockForceWithJump(to, nullptr, done); }},
      {"portal", [&](auto to, auto done) { hero.MoveToBlockForceWithWarpPortal(to, done); }},
      {"dash", [&](auto to, auto done) { hero.MoveBlockForceWithLightMove(to, 0.15f, done); }},
      {"sickle", [&](auto to, auto done) { hero.MoveToBlockForceWithChainSickle(to, 0.5f, 2, 2, done); }},
  };
  uint32_t block = 2;
  for (const auto& [name, style] : styles) {
    SCOPED_TRACE(name);
    // The nine styles get the targets 4, 6 and so on up to 20, so a move that does nothing leaves
    // the hero on the previous block and fails.
    block += 2;
    EXPECT_TRUE(Presents([&](Action done) { style(block, done); }));
    // An empty result means nowhere to go: the move must still report its end, and the hero must
    // stay on the block it has just reached.
    EXPECT_TRUE(Presents([&](Action done) { style(rules::TeleportResultPtr(), done); }));
    EXPECT_TRUE(StandsOn(hero, block));
    // Whatever a style does to the size or the animator on the way must be undone by its end.
    EXPECT_EQ(hero.node()->localScale(), kOne3);
    EXPECT_TRUE(hero.charAnimator->enabled());
  }
}

TEST_F(AvatarMoves, ACaughtHeroIsCarriedToTheFortAndStepsOutAgain) {
  // Taken before the first stay, because after each escape the hero must hang under this same node
  // again.
  const Node* parent = me().node()->parent();
  const uint32_t fort = computer().player->BasecampBlockId;
  const auto jailing = std::make_shared<rules::MoveToPrisonData>();
  jailing->prisonOwnerNumber = computer().PlayerNumber();
  jailing->isCachedByPlayer = true;

  // The second time round the cage is a used one.
  for (int stay = 1; stay <= 2; ++stay) {
    ASSERT_TRUE(Presents([&](Action done) { me().MoveToPrison(jailing, nullptr, done); }));
    ASSERT_TRUE(me().IsCageOn());
    EXPECT_FALSE(me().avatar->active());
    EXPECT_EQ(me().currentBlockNum, fort);
    // The count grows by one a stay, so a jailing counted twice would already give 2 in the first
    // round.
    EXPECT_EQ(ClientData::Instance().endState.myPrisonCount, stay);

    // Fetched while the hero is still inside, so that the cage itself can be checked after the
    // escape.
    const Ref<GamePrison> cage = me().playerCage();
    ASSERT_TRUE(
        Presents([&](Action done) { me().EffectEscapePrison(game().mapLoader->FindBlock(fort), nullptr, done); }));
    EXPECT_TRUE(StandsOn(me(), fort));
    EXPECT_TRUE(me().avatar->active());
    EXPECT_FALSE(me().IsInPrison());
    EXPECT_FALSE(cage->active());
    EXPECT_EQ(me().node()->parent(), parent);
  }
}

}  // namespace
}  // namespace orvane::match
