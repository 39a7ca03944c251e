/*
 * Provides the shared ground for the engine's tests: a fixed set of cards, a setup that writes
 * them into the game's sheets, and a fixture that plays on the resulting match. EngineSetup ties
 * card numbers to rules, and the fixture's helpers put players or cards in place and send the
 * matching request. They change the match they work on, so the order of calls within a test
 * matters.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/engine/follow_ups.h"
#include "rules/events/behaviour_result.h"
#include "rules/events/block_effect_args.h"
#include "rules/events/card_use_data.h"
#include "rules/support/test_match.h"

namespace orvane::test {

/// Cards and constants of the engine's tests, so that tuning the game does not change what they expect.
enum TestCard : uint32_t {
  // Later cards count on from this number, so kSelfJail is 19100020. The order must match the rows
  // in EngineSetup: a card inserted in the middle shifts those after it onto other rows.
  kDie4 = 19100001,
  kDouble,
  kReverse,
  kDoubleReverse,
  kTriple,
  kPlusTwo,
  // Its row leaves actionValues2 empty, where kPlusTwo has 2.
  kPlusNothing,
  kStrike,
  // Costs 24, more than the 20 coins with which a player begins.
  kCostly,
  kGenDice,
  kGreatLuck,
  kWindShoes,
  kFoxBomb,
  kPirateToll,
  kRisk,
  kReturnDamage,
  kCounter,
  kCounterJail,
  kAvoidPrison,
  kSelfJail,
};

inline MatchSetup EngineSetup(std::vector<SheetEdit> more = {}) {
  MatchSetup setup;
  // Prices are chosen to reach edge cases: 5 and 7 give halves at a 50 percent discount, and most
  // cards have no price.
  setup.edits = {
      {"ActionCardData",
       "id,category,action,actionValues,actionValues2,price,sellPrice,referenceID,"
       "probability,passiveProbability,canUseInPrison,canUseEnemyInPrison,canUseOnMonster\n"
       "19100001,Dice,RollDice,4,,5,3,,100,100,true,true,true\n"
       "19100002,Dice,RollDiceDouble,4,,,,,100,100,true,true,true\n"
       "19100003,Dice,RollDiceReverse,4,,,,,100,100,true,true,true\n"
       "19100004,Dice,RollDiceDnR,4,,,,,100,100,true,true,true\n"
       "19100005,Dice,RollDiceTriple,4,,,,,100,100,true,true,true\n"
       "19100006,Dice,RollDicePlus,4,2,,,,100,100,true,true,true\n"
       "19100007,Dice,RollDicePlus,4,,,,,100,100,true,true,true\n"
       "19100008,SpecialNormal,NormalAttack,,,7,3,,100,100,true,true,\n"
       "19100009,SpecialNormal,NormalAttack,,,24,,,100,100,true,true,\n"
       "19100010,SpecialCombo,GenDice,2,,,,,100,100,true,true,true\n"
       "19100011,Passive,GreatLuck,,,,,,100,100,true,true,\n"
       "19100012,Passive,WindShoes,19100001,,,,,100,100,true,true,\n"
       "19100013,Passive,FoxBomb,3;2,,,,30100012,100,100,true,true,\n"
       "19100014,Passive,PirateToll,10,2,,,,100,100,true,true,\n"
       "19100015,Passive,Risk,,,,,,100,100,true,true,\n"
       "19100016,Passive,ReturnDamage,,,,,,100,100,true,true,\n"
       "19100017,Passive,CounterBeforeAttack,,,,,,100,100,true,true,\n"
       "19100018,Passive,CounterJail,,,,,,100,100,true,true,\n"
       "19100019,Passive,AvoidPrison,,,,,,100,100,true,true,\n"
       "19100020,SpecialNormal,SelfJail,,,,,,100,100,true,true,"},
      {"ConstDataValue", "constEnum,constValue\nMAX_PLAYER_CARD_COUNT,8\nMIN_COINS_TO_JAIL,20"},
      {"BlockProperty", "id,defaultHPPoint,blessedRate\n10200051,10,25\n10200091,10,25"},
  };
  // A test's own edits are placed after the shared ones.
  setup.edits.insert(setup.edits.end(), more.begin(), more.end());
  return setup;
}

/// A match on the bare board, with the steps that the engine's tests share.
class EngineTest : public testing::Test {
 protected:
  // Gives the card to whoever has the turn, plays it and rolls with the use data that the play
  // returned, so the turn must already be the right player's.
  std::shared_ptr<rules::RollDiceResponseEvent> Roll(TestCard card, int die) {
    rules::RollDiceRequestEvent request;
    request.cardUseData = match.Play(match.Give(*match.game().currentPlayer(), card))->cardUseData;
    request.diceNumber = die;
    // Forgets the draws made by playing the card, so that a later count covers the roll alone.
    match.TakeDraws();
    return match.Ask(request);
  }

  /// Puts the player on the block and settles the arrival.
  std::shared_ptr<rules::MoveDoneResponseEvent> Arrive(rules::Player& player, uint32_t block,
                                                       rules::ForceMoveType force = {}) {
    player.BlockNumber = block;
    rules::MoveDoneRequestEvent request;
    request.playerNumber = player.PlayerNumber;
    request.forceMoveType = force;
    return match.Ask(request);
  }

  /// Puts the player on the block and lets it act.
  std::shared_ptr<rules::BlockEffectResponseEvent> UseBlock(rules::Player& player, uint32_t block,
                                                            rules::BlockEffectRequestEvent request = {}) {
    player.BlockNumber = block;
    // Overwrites any player number in the request; the request is a copy, so the caller's own
    // stays unchanged.
    request.playerNumber = player.PlayerNumber;
    return match.Ask(request);
  }

  // Must be declared before the two references, because members are initialised in order of
  // declaration and both are taken from the match.
  TestMatch match{EngineSetup()};
  rules::Player& p1 = match.p1();
  rules::Player& p2 = match.p2();
};

}  // namespace orvane::test
