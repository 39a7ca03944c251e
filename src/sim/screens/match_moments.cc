/*
 * Plays seeded matches and saves a picture of each awaited moment the first time it turns up. A
 * moment is a name, a test on the running game and a delay. PhotographMatchMoments filters the
 * list and hands it to WatchMatch for one seed after another, and each match erases what it has
 * pictured, so later matches look only for the rest.
 */
#include "sim/screens/match_moments.h"

#include "core/lists.h"
#include "engine/platform/display.h"
#include "match/avatar/cards/dice_for_card.h"
#include "match/avatar/forts/game_base_camp.h"
#include "match/avatar/game_player.h"
#include "match/board/game_block.h"
#include "match/board/map_loader.h"
#include "match/flow/game_state_manager.h"
#include "match/hud/cards/magic_card_select_ui.h"
#include "match/hud/in_game_event_ui.h"
#include "match/hud/in_game_ui.h"
#include "match/view/game_player_motion.h"
#include "sim/match/played_match.h"

namespace orvane::sim {
namespace {

using match::GamePlayer;
using match::OrvaneGame;

// Bounds the search, since a rare moment may not come up in any of these matches.
constexpr uint32_t kMostMatchesWatched = 12;

using Sighting = std::function<bool(const OrvaneGame&)>;

/// Something that happens in a match, and how many seconds later it looks its best.
struct Moment {
  std::string_view name;
  Sighting isSeen;
  double delay;
};

Sighting InState(match::GameStateType state) {
  return [=](const OrvaneGame& game) { return game.gameStateManager->currentStateType() == state; };
}

Sighting AskedFor(match::PlayerBehaviourState decision) {
  return [=](const OrvaneGame& game) { return game.GetLocalPlayer()->behaviourState() == decision; };
}

// The test is copied into the returned function, because it is called long after this one has
// returned.
Sighting AnyHero(std::function<bool(const GamePlayer&)> test) {
  return [=](const OrvaneGame& game) {
    return std::ranges::any_of(game.gamePlayers, [&](const auto& hero) { return test(*hero); });
  };
}

Sighting InMotion(match::MotionType motion) {
  return AnyHero([=](const GamePlayer& hero) { return hero.playerMotion->currentMotionType() == motion; });
}

bool IsOwnFortActing(const OrvaneGame& game) {
  // The player may have no fort, and then there is no animation to ask about.
  const Ref<match::GameBaseCamp> fort = game.GetLocalPlayer()->gameBaseCamp;
  return fort && fort->baseAnim->primaryState().name == "Levelup";
}

bool IsCagedAndToPlay(const OrvaneGame& game) {
  return game.GetLocalPlayer()->IsCageOn() && AskedFor(match::PlayerBehaviourState::SelectCardTurnStart)(game);
}

bool HasSeveralBlockObjects(const OrvaneGame& game) {
  return game.mapLoader->FindBlocksWithPredicate(&match::GameBlock::HasBlockStuff).size() > 1;
}

bool IsDieOut(const OrvaneGame& game) { return game.gameUi->node()->FindBelow<match::DiceForCard>() != nullptr; }

/// Two blocks short of where the rules have put the hero, so that the goal's marker is in the picture too.
bool IsWalking(const OrvaneGame& game) {
  const GamePlayer& hero = *game.CurrentTurnPlayer;
  // The rules move the hero at once and the view follows block by block: with the rules at block
  // 12, this holds while the figure is on block 10.
  return InState(match::GameStateType::PlayerTurnMove)(game) && hero.currentBlockNum + 2 == hero.player->BlockNumber;
}

bool IsMagicShown(const OrvaneGame& game) { return game.gameUi->EventUi->PopupUi->MagicCardUi->active(); }

std::vector<Moment> AllMoments() {
  using Decision = match::PlayerBehaviourState;
  using Motion = match::MotionType;
  // The order matters when several moments hold at once, because the search takes the first one
  // listed.
  return {{"match-your-turn", AskedFor(Decision::SelectCardTurnStart), 0},
          {"match-roll", IsDieOut, 0.4},
          {"match-walk", IsWalking, 0.1},
          {"match-attack", InMotion(Motion::Attack), 0.7},
          {"match-cut-in", &OrvaneGame::IngameCutIn, 0.35},
          {"match-monster", AskedFor(Decision::SelectCardMonster), 1},
          {"match-cage", IsCagedAndToPlay, 2},
          {"match-fort-skill", IsOwnFortActing, 1.1},
          {"match-block-objects", HasSeveralBlockObjects, 1},
          {"match-dealer", AskedFor(Decision::BuyDealerItem), 1.5},
          {"match-level-up", InMotion(Motion::LevelUp), 0.5},
          {"match-skill-choice", AskedFor(Decision::SkillLevelUp), 1},
          {"match-block-choice", AskedFor(Decision::SelectBlockForUseCard), 1.5},
          {"match-magic", IsMagicShown, 1},
          {"match-end", InMotion(Motion::Die), 1}};
}

/// Takes the moments that this match has out of the list.
void WatchMatch(uint32_t seed, std::vector<Moment>& awaited, glm::ivec2 size, const PictureSink& save) {
  // The same seed drives the world, the player and the plan of the match.
  World world(MatchWorld(seed));
  Client& client = world.LogIn();
  Display display(client.app(), {.size = size, .offscreen = true});
  PlayedMatch match(world, client, seed);
  match.Start(MatchPlan::Random(seed));
  // The tests use the game and its current player without checking them, so watching starts only
  // once both exist. If that never comes, the list is left whole for the next seed.
  if (!match.PlayUntil([&] { return match.game() && match.game()->CurrentTurnPlayer; })) return;

  const auto findSeen = [&] {
    return std::ranges::find_if(awaited, [&](const Moment& moment) { return moment.isSeen(*match.game()); });
  };
  // The end of the match stops the play as well, or a match without further moments would be
  // waited on in vain.
  const auto isWorthStopping = [&] {
    return findSeen() != awaited.end() || InState(match::GameStateType::End)(*match.game());
  };
  while (!awaited.empty() && match.PlayUntil(isWorthStopping)) {
    // PlayUntil tells only that it stopped, so the search is repeated to learn why. Finding
    // nothing means that the match has ended.
    const auto seen = findSeen();
    if (seen == awaited.end()) return;
    // Time runs on to the best view, 0.7 seconds for an attack, before the picture is taken.
    world.Run(seen->delay);
    save(seen->name, display.Capture());
    // Erasing comes last, as it invalidates the iterator whose name and delay were used above.
    awaited.erase(seen);
  }
}

}  // namespace

void PhotographMatchMoments(std::string_view filter, glm::ivec2 size, const PictureSink& save) {
  std::vector<Moment> awaited = AllMoments();
  // Keeps the names that contain the filter: "block" leaves match-block-objects and
  // match-block-choice, and an empty filter keeps them all.
  std::erase_if(awaited, [&](const Moment& moment) { return moment.name.find(filter) == std::string_view::npos; });
  for (uint32_t seed = 1; seed <= kMostMatchesWatched && !awaited.empty(); ++seed)
    WatchMatch(seed, awaited, size, save);
  // What is still in the list was not seen in any match, and is reported rather than passed over
  // in silence.
  for (const Moment& moment : awaited) LogError("No match has come to {}", moment.name);
}

}  // namespace orvane::sim
