#pragma once

#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <vector>

#include "rules/engine/rule_manager.h"
#include "sim/selfplay/answer_walker.h"
#include "sim/selfplay/coverage.h"

namespace orvane::selfplay {

/// The rules refused a legal request, broke a bound or did not come to an end.
class RuleViolation : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What is gathered over all the matches of a run.
struct Tally {
  /// FNV-1a, a word at a time.
  void AddToDigest(uint32_t value) { digest = (digest ^ value) * 0x100000001b3; }

  uint64_t digest = 0xcbf29ce484222325;
  uint64_t requests = 0;
  Coverage coverage;
};

/// Throws `RuleViolation` when a player's stats, coins, hand or position are out of bounds.
void CheckBounds(const rules::IGameData& game);

/// Puts the requests of one match to the rules and watches over every answer.
class Referee final : public rules::IEventListener, private AnswerWalker {
 public:
  /// What skills and held cards have earned, for the driver to ask for.
  struct Claims {
    std::vector<uint32_t> turnPlayerRewardIDs;
    std::vector<rules::PlayerSkillJobArgPtr> skillActs;
  };

  /// `trace` may be null.
  Referee(Tally& tally, std::ostream* trace) : m_tally(tally), m_trace(trace) {}

  /// Null only where the rules answer without a record. Throws `RuleViolation`.
  template <class Request>
  std::shared_ptr<typename Request::Response> Ask(rules::RuleManager& game, const Request& request) {
    return std::static_pointer_cast<typename Request::Response>(Put(game, Request::kType, request));
  }

  Claims TakeClaims() { return std::exchange(m_claims, {}); }

  void OnEventReceive(rules::RuleEventType eventType, const rules::EventProtocolPtr& response,
                      const rules::InvalidRuleEventPtr& invalidEvent, uint32_t randomCount) override;

 private:
  rules::EventProtocolPtr Put(rules::RuleManager& game, rules::RuleEventType type, const rules::EventProtocol& request);
  void DigestState(const rules::IGameData& game, bool withBoard);

  void OnCardAction(tables::CardAction action) override { m_tally.coverage.Note(action); }
  void OnHeldCardAct(const rules::CardOwnFuncApplyResult& act) override;
  void OnSkillStep(const rules::AppliedSkill& step) override;
  void OnStatusEffect(const rules::ProcessStatusEffect& effect) override;
  void OnMagic(const rules::MagicSpecialArg& magic) override;
  void OnFortSkill(const rules::BaseSkillElement& fort) override;
  void OnBlockStuff(const rules::BlockStuffElement& stuff) override;
  void OnLaidWhileMoving(const rules::BlockStuffElement& stuff, tables::SkillTiming timing) override;

  Tally& m_tally;
  std::ostream* m_trace;
  int m_requestsOfMatch = 0;
  std::optional<rules::RuleEventType> m_answerType;
  rules::EventProtocolPtr m_response;
  rules::InvalidRuleEventPtr m_refusal;
  Claims m_claims;
};

}  // namespace orvane::selfplay
