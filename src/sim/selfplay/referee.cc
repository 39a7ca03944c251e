/*
 * Puts requests to the rules and judges the answers. `Put` sends a request and relies on
 * `OnEventReceive` being called before `Event` returns, which leaves the answer in members for it
 * to check. An accepted answer is walked, traced if wanted, checked against the bounds and folded
 * into the digest. The walk's handlers note coverage in the shared tally and gather claims, which
 * stay here until `TakeClaims` empties them.
 */
#include "sim/selfplay/referee.h"

#include <fmt/format.h>

#include <ostream>

#include "core/lists.h"
#include "rules/board/map_data_file.h"
#include "rules/effects/blockstuff/block_stuff_element.h"
#include "rules/effects/forts/base_skill_element.h"
#include "rules/events/card_use_data.h"
#include "rules/events/magic_args.h"
#include "rules/events/skill_args.h"
#include "rules/events/skill_result.h"
#include "rules/events/status_effect_result.h"
#include "rules/player/player.h"
#include "sim/selfplay/trace.h"

namespace orvane::selfplay {

using namespace rules;

namespace {

/// Far beyond the longest match, so that only a turn without an end reaches it.
constexpr int kMaxRequestsOfMatch = 100'000;

// Both limits are themselves allowed.
void CheckBetween(const Player& player, const char* what, int value, int least, int most) {
  if (value >= least && value <= most) return;
  throw RuleViolation(
      fmt::format("player {} has {} {}, outside {} to {}", player.PlayerNumber, what, value, least, most));
}

}  // namespace

void CheckBounds(const IGameData& game) {
  for (const Player* player : game.players()) {
    CheckBetween(*player, "hit points", player->HP.Value(), 0, player->HP.MaxValue());
    // Action points may not fall below 1, whereas hit points, magic points, coins and cards may
    // reach 0. Block numbers also start at 1, so a player on block 0 fails.
    CheckBetween(*player, "action points", player->AP.Value(), 1, player->AP.MaxValue());
    CheckBetween(*player, "magic points", player->MP.Value(), 0, player->MP.MaxValue());
    CheckBetween(*player, "coins", player->Coin, 0, player->MaxCoin);
    CheckBetween(*player, "cards", player->cardHand.totalOwnCardCount(), 0, player->cardHand.maxHandCardCount());
    CheckBetween(*player, "block", static_cast<int>(player->BlockNumber), 1,
                 static_cast<int>(game.mapData().maxBlockNumber()));
  }
}

// Only records, leaving it to `Put` to throw. Since `randomCount` enters the digest, two runs that
// differ in it are told apart even when the players end up in the same state.
void Referee::OnEventReceive(RuleEventType eventType, const EventProtocolPtr& response,
                             const InvalidRuleEventPtr& invalidEvent, uint32_t randomCount) {
  m_answerType = eventType;
  m_response = response;
  m_refusal = invalidEvent;
  m_tally.AddToDigest(static_cast<uint32_t>(eventType));
  m_tally.AddToDigest(randomCount);
}

EventProtocolPtr Referee::Put(RuleManager& game, RuleEventType type, const EventProtocol& request) {
  ++m_tally.requests;
  // The count belongs to this object and is never reset, so each match needs a referee of its own.
  // Request 100,000 still passes and the next one throws.
  if (++m_requestsOfMatch > kMaxRequestsOfMatch) throw RuleViolation("a turn does not end");
  // Cleared before the call, so that an answer left from the previous request cannot pass for this
  // one's.
  m_answerType.reset();
  game.Event(type, request);
  if (!m_answerType) throw RuleViolation(fmt::format("{} got no answer", EnumName(type)));
  if (m_refusal) throw RuleViolation(fmt::format("{} was refused: {}", EnumName(type), m_refusal->errorDesc));

  if (m_response) Walk(*m_answerType, *m_response);
  // Tracing comes before the bounds check, so the trace already shows the answer that broke a
  // bound.
  if (m_response && m_trace) TraceAnswer(*m_trace, *m_response, game);
  CheckBounds(game);
  // Players are digested after each request, but the blocks only when a turn is finished.
  DigestState(game, /*withBoard=*/type == RuleEventType::TurnFinishRequest);
  // The move is spelled out because a member is not moved from by a plain return. It leaves
  // `m_response` null.
  return std::move(m_response);
}

void Referee::DigestState(const IGameData& game, bool withBoard) {
  // Folds the values in from left to right. The digest depends on their order, so reordering
  // fields or cards changes it, as does adding a field. Negative numbers wrap to 32 bits, and a
  // bool counts as 0 or 1.
  const auto add = [&](auto... values) { (m_tally.AddToDigest(static_cast<uint32_t>(values)), ...); };
  for (const Player* player : game.players()) {
    add(player->HP.Value(), player->AP.Value(), player->MP.Value(), player->Coin, player->BlockNumber, player->Level,
        player->IsInPrison());
    for (const PlayerCardDataPtr& card : player->cardHand.normalCards()) add(card->id());
    for (const PlayerCardDataPtr& card : player->cardHand.specialCards()) add(card->id());
    for (const auto& effect : player->playerStatusEffectController.statusEffectsList())
      add(effect->ID(), effect->GetCurrentStackValue());
  }
  if (!withBoard) return;
  for (const BlockInfo& block : game.mapData().blockList)
    add(block.blockProp->id, block.blockMonsterId, block.blockStuffElements().size());
}

void Referee::OnHeldCardAct(const CardOwnFuncApplyResult& act) {
  // `As` gives null for any other kind of act, which then earns no claim here.
  if (const auto training = As<CardOwnFuncApplyArg_PrisonTraining_LevelUp>(act.applyArg))
    m_claims.turnPlayerRewardIDs.push_back(training->rewardID);
}

void Referee::OnSkillStep(const AppliedSkill& step) {
  if (step.skillProp) m_tally.coverage.Note(step.skillProp->job);
  // Some jobs sign the step of another, and keep none of their own.
  if (step.jobArgument) m_tally.coverage.Note(step.jobArgument->jobType);
  // Such a heal has a skill ID but neither a skill row nor a status effect to read a job from, so
  // it is recognised by its shape.
  if (step.appliedState == AppliedStateType::Heal && !step.skillProp && step.skillID != 0 && !step.processStatusEffect)
    m_tally.coverage.Note(tables::SkillJob::CombineHeal);
  // Several steps may share one job argument. It is kept once, so the driver does not follow the
  // same act twice.
  if (step.jobArgument && !Contains(m_claims.skillActs, step.jobArgument))
    m_claims.skillActs.push_back(step.jobArgument);
}

void Referee::OnStatusEffect(const ProcessStatusEffect& effect) { m_tally.coverage.Note(effect.tableData->job); }

void Referee::OnMagic(const MagicSpecialArg& magic) { m_tally.coverage.Note(magic.magicData->magic); }

void Referee::OnFortSkill(const BaseSkillElement& fort) { m_tally.coverage.Note(fort.jobType()); }

void Referee::OnBlockStuff(const BlockStuffElement& stuff) { m_tally.coverage.Note(stuff.tableData->actionType); }

void Referee::OnLaidWhileMoving(const BlockStuffElement& stuff, tables::SkillTiming timing) {
  // The timing must match as well as the installed ID, since an owner may have skills that lay the
  // same stuff at different moments. When no skill fits, nothing is noted.
  const auto laysIt = [&](const tables::SkillPropTuple& tuple) {
    return tuple.skillProp->applyTimingType == timing && tuple.skillProp->blockStuffInstallID == stuff.tableData->id;
  };
  if (const auto* skill = stuff.owner->playerSkill.FindSkillPropTupleWithPredicate(laysIt))
    m_tally.coverage.Note(skill->skillProp->job);
}

}  // namespace orvane::selfplay
