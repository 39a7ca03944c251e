#pragma once

#include <string>
#include <vector>

#include "rules/events/behaviour_result.h"
#include "rules/support/test_match.h"

namespace orvane::test {

/// A skill property and its condition, each as "column=value column=value", and columns of the skill that override
/// those of the first property of a slot.
struct TestProp {
  std::string prop;
  std::string condition;
  uint32_t slot = 1;
  std::string skill;
};

/// The plain match with the test cards, in which player 1 stands on block 3 and has skills made of `props`, whose
/// ids are their slots. Player 2 stands on block 5. Player 1 has 5 of 10 MP.
/// A property hits the enemy for certain unless it says otherwise; a skill is active from the start unless it names
/// another `enableType`. The ref value 901 is 1, 2 and 3 by level.
/// Card group 900 holds the spell.
class SkillMatch {
 public:
  explicit SkillMatch(const std::vector<TestProp>& props);

  rules::BehaviourResultPtr Attack() { return me.BehaviourAttackToPlayer(enemy, nullptr, 1, 0); }
  rules::BehaviourResultPtr BeAttacked() { return enemy.BehaviourAttackToPlayer(me, nullptr, 1, 0); }

  TestMatch match;
  rules::Player& me = match.p1();
  rules::Player& enemy = match.p2();
};

}  // namespace orvane::test
