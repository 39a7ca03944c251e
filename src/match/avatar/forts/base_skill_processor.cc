/*
 * Plays a fort's skill from its first stir to its rest, and the police office's reactions to
 * events. Both entry points check that the skill is available, revert the camera and start the
 * same routine; they differ in whether the rules' answer is already known. The routine stirs the
 * fort, asks the rules if it has no answer, shows the act, lowers the fort's flag and reports to
 * `onEnd`. A refused skill reports null at once, so its caller can go on.
 */
#include "match/avatar/forts/base_skill_processor.h"

#include "client/toolbox/timed_calls.h"
#include "core/action_check_list.h"
#include "match/avatar/cards/card_steps.h"
#include "match/avatar/forts/fort_jobs.h"
#include "match/avatar/forts/game_base_camp.h"
#include "match/avatar/game_player.h"
#include "match/board/in_game_camera.h"
#include "match/scene/orvane_game.h"
#include "rules/effects/forts/base_skill_element.h"
#include "rules/events/base_event_data.h"

namespace orvane::match {
namespace {

constexpr float kStirLimitSeconds = 5;
constexpr float kSecondsBeforeGuard = 0.3f;
constexpr float kGuardSeconds = 1;

/// The flag that keeps a fort in action until its skill is over; empty for one that only stirs.
std::string_view ActionFlagOf(tables::FortJob job) {
  using Job = tables::FortJob;
  // A job that matches neither line gets an empty name: `Stir` then pulls the "Levelup" trigger,
  // and there is no flag to lower at the end.
  if (job == Job::Shop || job == Job::DiceFactory) return "SkillActive";
  return job == Job::PoliceOffice ? "Skill2Active" : "";
}

// Not a coroutine itself: the trigger or flag is set during the call, and what it returns is the
// wait.
Routine Stir(GameBaseCamp& fort, std::string_view actionFlag) {
  if (actionFlag.empty()) {
    fort.SetTrigger("Levelup");
  } else {
    fort.SetFlag(actionFlag, true);
  }
  return fort_jobs::AwaitSkillMoment(fort, kStirLimitSeconds);
}

/// Lets the owner shop, where the fort has a shop and they have stopped at it, and asks the rules.
void ShopAndAsk(GamePlayer& owner, tables::FortCondition condition, const BaseSkillProcessor::OnEnd& onAnswer) {
  const rules::BaseSkillElement& skill = owner.player->playerBaseSkill.element();
  const std::optional<rules::FortShopTerms> terms = skill.ShopTerms();
  if (!terms || condition != tables::FortCondition::ArriveBase)
    return owner.game->RequestBasicSkillApply(condition, nullptr, onAnswer);

  using Source = rules::DealCardSourceType;
  const Source source = skill.jobType() == tables::FortJob::Shop ? Source::BaseSkill : Source::BaseSkillDiceFactory;
  // The seat may answer after this function has returned, so the callback is copied in rather than
  // held by reference.
  const auto ask = [&owner, condition, onAnswer](const std::vector<uint32_t>& bought,
                                                 const rules::PlayerCardDataList& sold) {
    auto deal = std::make_shared<rules::BaseSkillApplyArg>(rules::BaseSkillApplyArg{bought, sold});
    owner.game->RequestBasicSkillApply(condition, std::move(deal), onAnswer);
  };
  owner.BehaviourBuyDealerItem(terms->numCardSlots, terms->discountPercent, source, skill.level, {&owner, ask});
}

/// Without an answer it asks the rules for one.
Routine CorProcessBaseSkill(GamePlayer& owner, tables::FortCondition condition,
                            rules::BaseSkillApplyResponseEventPtr answer, BaseSkillProcessor::OnEnd onEnd) {
  OrvaneGame& game = *owner.game;
  const tables::BaseSkillData& skill = *owner.player->playerBaseSkill.element().tableData;
  const std::string_view actionFlag = ActionFlagOf(skill.job);
  const Ref<GameBaseCamp> fort = owner.gameBaseCamp;

  // The target is named in the answer, so a fort that has yet to ask the rules stirs without being
  // aimed.
  if (fort && answer) fort->AimAt(game.FindGamePlayer(answer->targetPlayerNumber));
  if (fort) co_await Stir(*fort, actionFlag);
  if (!answer) {
    // Turns the callback into something to wait for: the routine sleeps at `co_await reply` until
    // the answer arrives, and that answer may be null.
    const Reply<rules::BaseSkillApplyResponseEventPtr> reply;
    ShopAndAsk(owner, condition, {&owner, reply.Receiver()});
    co_await reply;
    answer = *reply;
  }

  // With no answer or no such target the act is skipped, but the steps below still run; otherwise
  // the flag would stay up and the caller would wait for good.
  if (GamePlayer* target = answer ? game.FindGamePlayer(answer->targetPlayerNumber) : nullptr) {
    if (answer->jobArg) game.CheckAndAddHeroQuestSkill(answer->jobArg->behaviourResult);
    co_await fort_jobs::ShowAct({game, owner, *target, skill}, answer->jobArg);
  }
  if (fort && !actionFlag.empty()) fort->SetFlag(actionFlag, false);
  // Leaves a frame between lowering the flag and whatever the caller starts next.
  co_await NextFrame();
  onEnd(answer);
}

/// The guard of a police office steps in for its owner.
Routine StopAttack(GamePlayer& owner, rules::BaseEventDataPtr event) {
  const auto hit = rules::As<rules::BaseEventData_PoliceOfficeOwnerDirectHit>(event);
  if (GamePlayer* attacker = hit ? owner.game->FindGamePlayer(hit->attacker) : nullptr)
    attacker->LookAtEachOther(&owner);
  co_await Seconds(kSecondsBeforeGuard);
  co_await Completion([&](Action done) { owner.game->gameCamera->FollowCamera(&owner, done); });
  // `ProcessEvent` has checked `element` already; its table row may still be missing.
  if (const tables::BaseSkillData* skill = event->element->tableData)
    owner.characterEffectInfo.PlayOnce(skill->sub2EffectPath);
  if (owner.gameBaseCamp) owner.gameBaseCamp->SetTrigger("Skill1React");
  co_await Seconds(kGuardSeconds);
}

}  // namespace

void BaseSkillProcessor::CheckAndProcessBaseSkill(GamePlayer* turnPlayer, GamePlayer* baseOwner,
                                                  tables::FortCondition conditionType, OnEnd onEnd) {
  if (!IsBaseSkillAvailable(turnPlayer, baseOwner, conditionType)) return onEnd(nullptr);
  m_game.gameCamera->CameraEvent(turnPlayer, CameraActionType::Revert, GameType::Play, nullptr);
  // Started on the game and not on the owner, whose `Clear` stops the avatar's own routines.
  m_game.StartRoutine(CorProcessBaseSkill(*baseOwner, conditionType, nullptr, std::move(onEnd)));
}

void BaseSkillProcessor::CheckAndProcessBaseSkill(GamePlayer* turnPlayer,
                                                  rules::BaseSkillApplyResponseEventPtr responseEvent, OnEnd onEnd) {
  if (!responseEvent) return onEnd(nullptr);
  // Copied out now, because the event is moved into the routine below.
  const tables::FortCondition condition = responseEvent->conditionType;
  GamePlayer* owner = m_game.FindGamePlayer(responseEvent->baseSkillOwnerNumber());
  GamePlayer* target = m_game.FindGamePlayer(responseEvent->targetPlayerNumber);
  if (!target || !IsBaseSkillAvailable(turnPlayer, owner, condition)) return onEnd(nullptr);
  m_game.gameCamera->CameraEvent(target, CameraActionType::Revert, GameType::Play, nullptr);
  m_game.StartRoutine(CorProcessBaseSkill(*owner, condition, std::move(responseEvent), std::move(onEnd)));
}

bool BaseSkillProcessor::IsBaseSkillAvailable(const GamePlayer* turnPlayer, const GamePlayer* baseSkillOwner,
                                              tables::FortCondition conditionType) {
  // The tests run from left to right, so a missing avatar, or one outside a match, gives false
  // before anything is read through it. Callers may therefore pass on what `FindGamePlayer`
  // returned.
  return turnPlayer && turnPlayer->player && baseSkillOwner && baseSkillOwner->player &&
         baseSkillOwner->player->playerBaseSkill.CheckSkillAvailable(*turnPlayer->player, conditionType);
}

// Each path has to call `onEnd`, since `ProcessEvents` waits for it before the next event.
void BaseSkillProcessor::ProcessEvent(const rules::BaseEventDataPtr& baseEventData, Action onEnd) {
  GamePlayer* owner =
      baseEventData && baseEventData->element ? m_game.FindGamePlayer(baseEventData->element->owner) : nullptr;
  // Only a fort that can move reacts.
  if (!owner || !owner->gameBaseCamp || !owner->gameBaseCamp->baseAnim) return onEnd();

  using Event = rules::BaseEventData::EventType;
  if (baseEventData->eventType == Event::PoliceOffice_OwnerDirectHit)
    return CallFuncAfter(&m_game, StopAttack(*owner, baseEventData), std::move(onEnd));
  // The guard is on duty while the owner is at home.
  owner->gameBaseCamp->SetFlag("Skill1Active", baseEventData->eventType != Event::PoliceOffice_OwnerLeave);
  onEnd();
}

void BaseSkillProcessor::ProcessEvents(const rules::BaseEventDataList& baseEventDatas, Action onEnd) {
  ActionCheckList steps(&m_game);
  // Each step copies the event pointer, so it does not depend on the list that the caller passed.
  for (const rules::BaseEventDataPtr& event : baseEventDatas)
    steps.AppendAction([=, this](const Step& done) { ProcessEvent(event, done); });
  steps.Run(std::move(onEnd));
}

}  // namespace orvane::match
