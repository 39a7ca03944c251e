/*
 * Describes how a hero acts, in two halves that have to agree. HeroStates builds the animator:
 * each state is a clip with events at the moments when the match has something to do. HeroMotions
 * lists which state and effects belong to each motion that can be asked for. The halves meet in
 * the state names and in the number of "OnAnimEffect", which a clip sends and a cued effect waits
 * for. Both walk the same table of skill slots.
 */
#include "match/art/hero_motions.h"

#include "core/lists.h"
#include "match/art/art_templates.h"
#include "match/art/effect_builders.h"
#include "match/art/figure_clips.h"
#include "match/view/character_sound_info.h"
#include "rules/events/rule_enums.h"

namespace orvane::match {
namespace {

constexpr float kAttackSeconds = 0.85f;
constexpr float kSkillSeconds = 1.3f;
constexpr float kBuffSeconds = 0.8f;
constexpr float kDeathSeconds = 1;

// The numbers of "OnAnimEffect".
constexpr int kOnCaster = 1;
// A cued effect starts only if the clip sends its number, so clips and EffectOnCue share these
// constants.
constexpr int kOnVictim = 2;
/// Of "OnAnimCameraTargetChange".
constexpr int kFollowEnemy = 0;

/// The motions and states of one skill slot.
struct SkillSlotArt {
  // A pointer to a member, so that the table can be constant while the path is read from whichever
  // hero's art is given.
  std::string tables::HeroArt::* effect;
  // The attack plays the skill state and the special its own state; the defence borrows "Hit" and
  // the monster buff borrows "Skill".
  MotionType attack, defence, special, monsterBuff;
  AnimNameType skillState, specialState;
};

constexpr SkillSlotArt kSkillSlots[rules::kSkillSlotCount] = {
    {&tables::HeroArt::skill1Effect, MotionType::Skill_Attack_1, MotionType::Skill_Hit_1, MotionType::Special_1,
     MotionType::Skill_MonsterHunt_Buff_1, AnimNameType::Skill1, AnimNameType::Special1},
    {&tables::HeroArt::skill2Effect, MotionType::Skill_Attack_2, MotionType::Skill_Hit_2, MotionType::Special_2,
     MotionType::Skill_MonsterHunt_Buff_2, AnimNameType::Skill2, AnimNameType::Special2},
    {&tables::HeroArt::skill3Effect, MotionType::Skill_Attack_3, MotionType::Skill_Hit_3, MotionType::Special_3,
     MotionType::Skill_MonsterHunt_Buff_3, AnimNameType::Skill3, AnimNameType::Special3},
};

// A path that is not among the built-in effects counts as no blow, so its skill is treated as one
// that the hero casts on itself.
bool StrikesEnemy(const std::string& effectPath) {
  const auto* art = FindIf(BuiltInArt().records_EffectArt, [&](const auto& row) { return row.path == effectPath; });
  return art && IsBlow(art->shape);
}

Clip Voiced(Clip clip, PlayerCharacterSoundType sound, float time = 0) {
  return clip.Event(time, "CharacterSound", static_cast<float>(sound));
}

/// Starts the effect on the victim so that it lands at `blow`, and takes the camera there.
Clip AimedAtEnemy(Clip clip, float blow) {
  // The blow must come later than kImpactTime, or both events would fall before the clip begins.
  // Attacks pass 0.4675 seconds and skills 0.715.
  return clip.Event(blow - kImpactTime, "OnAnimEffect", kOnVictim)
      .Event(blow - kImpactTime, "OnAnimCameraTargetChange", kFollowEnemy);
}

Clip AttackClip() {
  // Comes to 0.4675 seconds. The voice starts at 0.3175 and the trail at 0.3475, and the trail
  // stops as the blow falls.
  constexpr float kBlow = kAttackSeconds * figure::kClimax;
  return Voiced(AimedAtEnemy(figure::Lunge(kAttackSeconds), kBlow), PlayerCharacterSoundType::Attack, kBlow - 0.15f)
      .Event(kBlow - 0.12f, "StartGhostTrail")
      .Event(kBlow, "StopGhostTrail")
      .Event(kBlow, "OnAnimAttack", 1)
      // The event modes hear their own blow: the board's handlers would take it for a board attack.
      .Event(kBlow, "OnAttack_MJ", 1);
}

/// The second event is for a counter attack.
Clip HitClip() { return figure::Flinch().Event(0.03f, "OnAnimHit").Event(0.3f, "OnUseSkill"); }

/// The board darkens while the hero gathers itself, and is bright again for what the skill does.
Clip SkillClip(const std::string& effectPath) {
  // Comes to 0.715 seconds. The cut-in stops at 0.515 and the skill event follows at 0.535, so the
  // darkening has been called off before the skill shows.
  constexpr float kRelease = kSkillSeconds * figure::kClimax;
  Clip clip = Voiced(figure::Cast(kSkillSeconds), PlayerCharacterSoundType::Skill1)
                  .Event(0, "OnCameraEventCutIn", static_cast<float>(CutInType::PlayBlurLess))
                  .Event(0.1f, "OnAnimEffect", kOnCaster)
                  .Event(kRelease - 0.2f, "OnCameraEventCutIn", static_cast<float>(CutInType::Stop))
                  .Event(kRelease - 0.18f, "OnSkillEvent", 1)
                  .Event(kRelease, "OnUseSkill")
                  .Event(kRelease, "OnBlockStuffAttack")
                  // The blow of an exact hit in the event modes, which play the first skill's motion for it.
                  .Event(kRelease, "OnAttackSkill_MJ");
  // A skill on the hero itself needs no second cue, because its effect already starts with the
  // caster's at 0.1 seconds. A striking one starts its charge there and its main effect with the
  // victim's cue.
  return StrikesEnemy(effectPath) ? AimedAtEnemy(clip, kRelease) : clip;
}

// Target and number are chosen from the same flag, so an effect on the victim cannot wait for the
// caster's cue or the other way round.
EffectInfo EffectOnCue(const std::string& path, bool onVictim) {
  return {.applyTarget = onVictim ? EffectInfo::ApplyTarget::Enemy : EffectInfo::ApplyTarget::Player,
          .playTiming = PlayTiming::AnimEvent,
          .eventNumber = onVictim ? kOnVictim : kOnCaster,
          .effectPrefab = FindTemplate(path)};
}

MotionPlay OneStep(MotionType type, AnimNameType state, std::vector<EffectInfo> effects = {}) {
  return {type, {{state, std::move(effects)}}};
}

// Adds four motions for a slot. The attack and the special use cued effects, because their clips
// send the cues. The clips of "Hit" and "Skill" send no "OnAnimEffect", so the defence and the
// buff take an effect with the default timing, and a striking effect is replaced by the charge,
// which suits the hero itself.
void AddSkillMotions(std::vector<MotionPlay>& motions, const SkillSlotArt& slot, const std::string& effectPath) {
  const bool strikes = StrikesEnemy(effectPath);
  std::vector<EffectInfo> casting{EffectOnCue(effectPath, strikes)};
  if (strikes) casting.push_back(EffectOnCue("Effects/Charge", false));
  const EffectInfo onSelf{.effectPrefab = FindTemplate(strikes ? "Effects/Charge" : effectPath)};

  motions.push_back(OneStep(slot.attack, slot.skillState, casting));
  motions.push_back(OneStep(slot.special, slot.specialState, casting));
  motions.push_back(OneStep(slot.defence, AnimNameType::Hit, {onSelf}));
  motions.push_back(OneStep(slot.monsterBuff, AnimNameType::Skill, {onSelf}));
}

}  // namespace

AnimatorController HeroStates(const tables::HeroArt& art, bool huntsWithSpecial) {
  AnimatorController states;
  // For states that play once: entered by a trigger, and back to "Idle" when the clip is over.
  const auto act = [&](AnimNameType name, Clip clip) {
    states.State(EnumName(name), std::move(clip)).OnTrigger().Then("Idle");
  };

  // A stun is entered only from "Idle", because a motion ends when it sees that state.
  states.State("Idle", figure::Breathe()).OnTrigger().To("Stun", IsTrue("Stun"));
  states.State("Stun", figure::Sway()).To("Idle", IsFalse("Stun"));
  // Has no state to follow, so the hero runs on until another trigger comes.
  states.State("Run", figure::Trot()).OnTrigger();
  // Nothing follows this state either, so the fallen hero does not get up by itself. The match
  // hears of the death at 0.5 seconds, halfway through the fall.
  states
      .State(
          "Die",
          Voiced(figure::Topple(kDeathSeconds), PlayerCharacterSoundType::Dead).Event(kDeathSeconds / 2, "OnAnimDie"))
      .OnTrigger();
  act(AnimNameType::Attack, AttackClip());
  act(AnimNameType::Hit, HitClip());
  // Shorter than the casts of the skill slots, with the effect at 0.44 seconds and no darkening.
  act(AnimNameType::Skill, figure::Cast(kBuffSeconds).Event(kBuffSeconds * figure::kClimax, "OnUseSkill"));
  act(AnimNameType::Jump, figure::Hop());
  act(AnimNameType::Win, figure::Cheer());
  act(AnimNameType::Start, figure::PopUp());
  // The hop is highest at 0.33 seconds, so the escape is reported just before that.
  act(AnimNameType::Escape, figure::Hop(0.6f, 1).Event(0.3f, "OnRunAway"));
  for (const SkillSlotArt& slot : kSkillSlots) {
    act(slot.skillState, SkillClip(art.*slot.effect));
    // A skill that defends plays its special motion in place of the flinch.
    Clip special = SkillClip(art.*slot.effect).Event(0.25f, "OnAnimHit");
    // Only the second slot's special gets this event, and only for a hero that hunts with it. It
    // reports an attack at 0.715 seconds, as the ordinary attack does at its own blow. The result
    // is not kept, so this relies on Event changing the clip in place.
    if (huntsWithSpecial && slot.special == MotionType::Special_2)
      special.Event(kSkillSeconds * figure::kClimax, "OnAnimAttack", 1);
    act(slot.specialState, std::move(special));
  }
  return states;
}

std::vector<MotionPlay> HeroMotions(const tables::HeroArt& art) {
  // Several motions share a state: a level gained, a win and a caught player all cheer, and
  // leaving a portal looks like the start. The attack's effect always goes to the victim, because
  // AttackClip always sends that cue.
  std::vector<MotionPlay> motions{
      OneStep(MotionType::Attack, AnimNameType::Attack, {EffectOnCue(art.attackEffect, true)}),
      OneStep(MotionType::Hit, AnimNameType::Hit),
      OneStep(MotionType::Die, AnimNameType::Die),
      OneStep(MotionType::LevelUp, AnimNameType::Win, {{.effectPrefab = FindTemplate("Effects/LevelUp")}}),
      OneStep(MotionType::Win, AnimNameType::Win),
      OneStep(MotionType::CatchPlayer, AnimNameType::Win),
      OneStep(MotionType::PortalIn, AnimNameType::Jump),
      OneStep(MotionType::PortalOut, AnimNameType::Start),
      OneStep(MotionType::Start, AnimNameType::Start),
      OneStep(MotionType::Jump, AnimNameType::Jump),
      OneStep(MotionType::Run, AnimNameType::Run),
      OneStep(MotionType::Escape, AnimNameType::Escape),
  };
  for (const SkillSlotArt& slot : kSkillSlots) AddSkillMotions(motions, slot, art.*slot.effect);
  return motions;
}

}  // namespace orvane::match
