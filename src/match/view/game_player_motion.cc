/*
 * Chooses which of a character's motions answers an attack, a hit or a skill, and starts it as a
 * MotionRun. Most ways to play meet in PlayMotion, which looks the chosen type up in
 * motionPlayInfos and keeps the new run in m_currentMotionPlay. Clip events from the animator come
 * in through SetEvent and go to that stored run, so a run that is not stored hears none. Init or
 * InitializeExtension connects those events; until one of them has been called with an event
 * source, no clip event reaches a motion.
 */
#include "match/view/game_player_motion.h"

#include "core/lists.h"
#include "match/avatar/game_player.h"
#include "match/scene/orvane_game.h"
#include "match/view/character_effect_info.h"
#include "match/view/motion_run.h"

namespace orvane::match {

using AnimEffectType = CharacterAnimEvent::EffectType;

// Lookup by type yields a single entry, so two entries of one type compete for it. Duplicates are
// logged and stay in the list; three entries of one type log twice.
void GamePlayerMotion::OnCreated() {
  std::vector<MotionType> types;
  for (const MotionPlay& play : motionPlayInfos) {
    if (Contains(types, play.motionType))
      LogError("{} has two motions of the type {}", node()->name, EnumName(play.motionType));
    types.push_back(play.motionType);
  }
}

void GamePlayerMotion::Init(GamePlayer* player, Animator* animator, CharacterAnimEvent* animEvent,
                            CharacterEffectInfo* effectInfo) {
  m_player = player;
  avatarAnimator = animator;
  m_effectInfo = effectInfo;
  // Without an event source motions can still be played, but they get no clip events.
  if (!animEvent) return;
  Forward(animEvent->onAttack);
  Forward(animEvent->onBlockStuffAttack);
  Forward(animEvent->onCameraTargetChange);
  Forward(animEvent->onAnimEffect);
  Forward(animEvent->onHit);
  Forward(animEvent->onUseSkill);
  Forward(animEvent->onSkillEvent);
  Forward(animEvent->onDie);
  Forward(animEvent->onRunAway);
}

// Leaves m_player as it is. Where Init was never called it is null, and ShowSkillBallonUI then
// shows nothing.
void GamePlayerMotion::InitializeExtension(Animator* animator, CharacterAnimEvent* animEvent,
                                           CharacterEffectInfo* effectInfo) {
  avatarAnimator = animator;
  m_effectInfo = effectInfo;
  if (!animEvent) return;
  Forward(animEvent->onAttack_MJ);
  Forward(animEvent->onAttackSkill_MJ);
  Forward(animEvent->onAnimEffect);
  Forward(animEvent->onHit);
  Forward(animEvent->onDie);
}

// A character that is bound again still hears each event once.
void GamePlayerMotion::Forward(Signal<AnimEffectType, int>& signal) {
  signal.Remove(Owner(this));
  signal.Add(this, &GamePlayerMotion::SetEvent);
}

void GamePlayerMotion::Forward(Signal<AnimEffectType>& signal) {
  signal.Remove(Owner(this));
  // Signals that carry no number reach the run with the number 0.
  signal.Add(this, [this](AnimEffectType type) { SetEvent(type, 0); });
}

// An event that comes before the first motion, or after Clear, is dropped.
void GamePlayerMotion::SetEvent(AnimEffectType type, int number) {
  // A copy, because a handler may start the next motion.
  if (const std::shared_ptr<MotionRun> run = m_currentMotionPlay) run->SetEvent(type, number);
}

void GamePlayerMotion::Clear() {
  // Takes back an Idle trigger that is still pending, so that it cannot cut into the motion played
  // next.
  if (avatarAnimator) avatarAnimator->ResetTrigger("Idle");
  StopRoutines();
  // From here on currentMotionType gives None and the animation count is 0, until another motion
  // is stored.
  m_currentMotionPlay = nullptr;
}

// A special motion wins over the slot. Otherwise the slot decides, and just the default Attack
// leads to the attack variants: any other default counts as being hit.
void GamePlayerMotion::Play(MotionType defaultMotionType, const MotionSkill& skill, GamePlayer* targetPlayer,
                            AnimEventAction onAnimEvent, Action onEnd, Action onEffectEnd) {
  const MotionType type =
      skill.specialMotion == rules::SpecialMotionType::None
          ? GetSkillMotion(skill.skillSlotNumber, defaultMotionType == MotionType::Attack, defaultMotionType)
          : GetMotionForSpecial(skill.specialMotion);
  PlayMotion(type, skill.skillSlotNumber, targetPlayer, onAnimEvent, onEnd, onEffectEnd);
}

// Does not look at skill.specialMotion. For slot 0 the type is None, so unless the template has an
// entry for None, nothing plays and onEnd comes at once.
void GamePlayerMotion::Play(bool isAttack, const MotionSkill& skill, GamePlayer* targetPlayer,
                            AnimEventAction onAnimEvent, Action onEnd, Action onEffectEnd) {
  const uint32_t slot = skill.skillSlotNumber;
  PlayMotion(GetSkillMotion(slot, isAttack, MotionType::None), slot, targetPlayer, onAnimEvent, onEnd, onEffectEnd);
}

// The special type is worked out from the slot here, not taken from skill.specialMotion.
void GamePlayerMotion::PlaySpecialMotion(const MotionSkill& skill, GamePlayer* targetPlayer,
                                         AnimEventAction onAnimEvent, Action onEnd, Action onEffectEnd) {
  const MotionType type = GetMotionForSpecial(rules::GetSpecialMotionTypeWithSlot(skill.skillSlotNumber));
  PlayMotion(type, skill.skillSlotNumber, targetPlayer, onAnimEvent, onEnd, onEffectEnd);
}

void GamePlayerMotion::PlayBaseAttack(uint32_t skillSlotNumber, GamePlayer* targetPlayer, AnimEventAction onAnimEvent,
                                      Action onEnd, Action onEffectEnd) {
  // Leaves specialMotion at None, so that the slot alone decides: slot 0 plays the plain Attack, a
  // valid slot prefers the skill's own attack.
  Play(MotionType::Attack, {.skillSlotNumber = skillSlotNumber}, targetPlayer, onAnimEvent, onEnd, onEffectEnd);
}

void GamePlayerMotion::PlayMotion(MotionType motionType, uint32_t skillSlotNumber, GamePlayer* targetPlayer,
                                  AnimEventAction onAnimEvent, Action onEnd, Action onEffectEnd) {
  // Comes before the lookup, so the balloon shows even for a motion that the character lacks.
  ShowSkillBallonUI(skillSlotNumber);
  bAnimFinish = false;
  // The flag is set before onEnd is called, because onEnd may start the next motion, which clears
  // it again. The other way round, the flag would say finished while that next motion runs.
  const Action finish = {this, [this, onEnd] {
                           bAnimFinish = true;
                           onEnd();
                         }};
  const MotionPlay* play = FindMotionPlayWithType(motionType);
  // The earlier run stays stored in this case, so currentMotionType still names that one.
  if (!play) return finish();
  // Stored before it starts, so that a clip event raised during the start already finds it. The
  // run it replaces is not stopped here; it just loses the clip events.
  m_currentMotionPlay =
      std::make_shared<MotionRun>(*this, *play, MotionRun::Request{targetPlayer, onAnimEvent, finish, onEffectEnd});
  MotionRun::Start(m_currentMotionPlay);
}

// Unlike PlayMotion, this shows no balloon, passes no target and leaves bAnimFinish alone.
void GamePlayerMotion::PlayExtension(MotionType motionType, AnimEventAction onAnimEvent, Action onEnd,
                                     Action onEffectEnd) {
  const MotionPlay* play = FindMotionPlayWithType(motionType);
  if (!play) return onEnd();
  const MotionRun::Request request{
      .onAnimEvent = onAnimEvent, .onEnd = onEnd, .onEffectEnd = onEffectEnd, .stunEndsStep = true};
  m_currentMotionPlay = std::make_shared<MotionRun>(*this, *play, request);
  MotionRun::Start(m_currentMotionPlay);
}

void GamePlayerMotion::PlayTargetAnim(const MotionInfo& step, GamePlayer* targetPlayer, Action onEnd,
                                      Action onEffectEnd) {
  // A character that targets itself counts as having no target.
  const MotionRun::Request request{
      .target = targetPlayer == m_player.Get() ? nullptr : targetPlayer, .onEnd = onEnd, .onEffectEnd = onEffectEnd};
  MotionRun::Start(std::make_shared<MotionRun>(*this, MotionPlay{.motionInfos = {step}}, request));
}

void GamePlayerMotion::ShowSkillBallonUI(uint32_t skillSlotNumber) {
  if (skillSlotNumber == 0 || !m_player || !m_player->game || m_player->game->isTutorialGame()) return;
  m_player->ShowSpeechBallonUiForSkill(skillSlotNumber);
}

// Tries the slot's own motion, then that of slot 1, then the plain Attack or Hit. An attack from
// slot 2 wants the type after Skill_Attack_1, and falls back to Skill_Attack_1 and then to Attack.
// The last fallback is not checked, so the result may be a type that the character lacks.
MotionType GamePlayerMotion::GetSkillMotion(uint32_t skillSlotNumber, bool isAttack,
                                            MotionType defaultMotionType) const {
  if (skillSlotNumber == 0 || skillSlotNumber > rules::kSkillSlotCount) return defaultMotionType;
  const MotionType first = isAttack ? MotionType::Skill_Attack_1 : MotionType::Skill_Hit_1;
  // Relies on the types of one kind being consecutive in the enum: slot 3 lies two after the
  // first. Slot 0 has to be ruled out before this, as it would land one before the first.
  const auto wanted = static_cast<MotionType>(ToUnderlying(first) + skillSlotNumber - 1);
  if (IsAvailableMotionPlay(wanted)) return wanted;
  // A missing Skill_Hit_3 does not borrow Skill_Hit_1 but goes straight to the plain Hit.
  if (wanted != MotionType::Skill_Hit_3 && IsAvailableMotionPlay(first)) return first;
  return isAttack ? MotionType::Attack : MotionType::Hit;
}

// None, like any other value not listed, gives Attack.
MotionType GamePlayerMotion::GetMotionForSpecial(rules::SpecialMotionType special) {
  switch (special) {
    case rules::SpecialMotionType::SpecialMotion_1: return MotionType::Special_1;
    case rules::SpecialMotionType::SpecialMotion_2: return MotionType::Special_2;
    case rules::SpecialMotionType::SpecialMotion_3: return MotionType::Special_3;
    default: return MotionType::Attack;
  }
}

// Counts the steps of the motion that the slot leads to, by the same fallbacks as Play. Special
// motions are not considered, and a missing motion counts as 0.
int GamePlayerMotion::GetMotionCount(MotionType defaultMotionType, uint32_t usedSkillSlotNumber) const {
  const bool isAttack = defaultMotionType == MotionType::Attack;
  const MotionPlay* play = FindMotionPlayWithType(GetSkillMotion(usedSkillSlotNumber, isAttack, defaultMotionType));
  return play ? Count(play->motionInfos) : 0;
}

// The result points into motionPlayInfos, so it must not be kept across a change to that list.
const MotionPlay* GamePlayerMotion::FindMotionPlayWithType(MotionType type) const {
  return FindIf(motionPlayInfos, [&](const MotionPlay& play) { return play.motionType == type; });
}

const MotionInfo* GamePlayerMotion::FindMotionInfoWithTypes(MotionType type, AnimNameType animName) const {
  const MotionPlay* play = FindMotionPlayWithType(type);
  return play ? play->FindMotionInfoWithAnimType(animName) : nullptr;
}

MotionType GamePlayerMotion::currentMotionType() const {
  return m_currentMotionPlay ? m_currentMotionPlay->play().motionType : MotionType::None;
}

int GamePlayerMotion::GetCurrentMotionAnimationCount() const {
  return m_currentMotionPlay ? m_currentMotionPlay->play().GetAnimationCount() : 0;
}

}  // namespace orvane::match
