/*
 * Puts an avatar on a distant block in one go, in styles that range from a shrinking teleport to a
 * spinning throw. Most entry points first pass the move through BeginForcedMove, which ends status
 * effects and answers for a missing block, then hand a routine and the caller's callback to
 * CallFuncAfter. The routines move the node, wait on tweens and finish in ArriveAt or LandOn,
 * which write currentBlockNum. What frees the old block reads that number, so it must run before
 * the arrival.
 */
#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "client/toolbox/timed_calls.h"
#include "core/parse.h"
#include "match/avatar/game_player.h"
#include "match/board/in_game_camera.h"
#include "match/board/map_loader.h"
#include "match/hud/game_player_ui_event.h"
#include "match/scene/orvane_game.h"
#include "tables/match/block_property_table.h"
#include "tables/match/skill_data_table.h"

namespace orvane::match {
namespace {

constexpr const char* kTeleportInEffect = "Prefabs/Effects/FX_TeleportIn";
constexpr const char* kTeleportOutEffect = "Prefabs/Effects/FX_TeleportOut";
constexpr float kShrunkScale = 0.1f;
// Hiding the node would end its routines.
constexpr float kUnseenScale = 0.001f;
constexpr float kBlinkSeconds = 0.5f;
constexpr float kBrokenJailSeconds = 1;
constexpr float kMoveOutSeconds = 2;
constexpr float kPortalSeconds = 1;
constexpr int kJumpSpins = 6;
// The spin outlasts the flight by this much, so the avatar still turns after it has touched down.
constexpr float kSickleExtraSpinSeconds = 0.5f;

/// What a skill preset says about a jump.
struct JumpStyle {
  // The values count by position: power, seconds, start sound, landing sound. A number that does
  // not parse becomes 0, and PlayJumpEffect skips an empty sound.
  explicit JumpStyle(const tables::SkillPresetData& preset) {
    std::vector<std::string> values;
    ParseStringToPrimitiveValues(preset.specialValues, values);
    power = Parse<float>(ValueAt(values, 0)).value_or(0);
    seconds = Parse<float>(ValueAt(values, 1)).value_or(0);
    startSound = ValueAt(values, 2);
    landingSound = ValueAt(values, 3);
  }

  float power;
  float seconds;
  std::string startSound;
  std::string landingSound;
};

// The ease starts slowly and ends fast, and Regrow mirrors it. Regrow aims at a scale of 1, not at
// the scale the node had before.
Tween Shrink(NodeArg node, float seconds) { return ScaleTo(node, kShrunkScale, seconds).SetEase(Ease::kInQuint); }
Tween Regrow(NodeArg node, float seconds) { return ScaleTo(node, 1.0f, seconds).SetEase(Ease::kOutQuint); }

// Six turns add 2160 degrees to the present angle. Whole turns end where they began, so a turn by
// the shortest way would show nothing; hence kAsWritten.
Tween SpinAbout(NodeArg node, int turns, float seconds) {
  return RotateLocalTo(node, node->localEuler() + kUp * (360.0f * static_cast<float>(turns)), seconds,
                       Turning::kAsWritten);
}

}  // namespace

/// A move in which the avatar is gone at once, and back after a while.
struct GamePlayer::Vanishing {
  // The moves fill this struct by position, so a change in the order of its fields changes what
  // they pass.
  MoveEffects effects;
  float secondsGone = kBlinkSeconds;
  // Counts from the reappearance to ArriveAt, and so also holds back the caller's callback.
  float secondsAfter = kBlinkSeconds;
  // Runs at the new place, at full size, just before the postMove effect.
  Action onArrival = {};
};

/// False, after `onEnd`, when there is nowhere to go.
bool GamePlayer::BeginForcedMove(const ForcedMove& move, const Action& onEnd) {
  ShowTurnEffect(false);
  // Comes before the block check, so the effects are handled even if the destination is 0 or
  // unknown.
  ProcessStatusEffectBeforeMove(move.seResult);
  if (FindBlock(move.destBlockNum)) return true;
  // Callers start no routine after a false result, so this is the one call of `onEnd` for such a
  // move.
  onEnd();
  return false;
}

// Must run while currentBlockNum still names the block that is being left.
void GamePlayer::LeaveBlock() {
  ResetCurrentBlock();
  // The block that is left takes on the first Basic property in the table. If the table has none,
  // it keeps its own.
  const auto roads = Tables().blockPropertyTable().FindPropertiesByType(tables::BlockType::Basic);
  if (!roads.empty()) game->mapLoader->ChangeBlock(currentBlockNum, roads.front()->id);
}

// The block must exist, which the entry points check before they start a routine. The node is not
// moved here; the routine has done that.
void GamePlayer::ArriveAt(uint32_t blockNumber) {
  currentBlockNum = FindBlock(blockNumber)->number();
  LookAtNextBlock();
}

// Moves the cage instead of the avatar while there is one. A null block changes nothing, and
// currentBlockNum is left to the caller.
void GamePlayer::MoveBlockForceImmediatly(const GameBlock* block) {
  if (block) MovedNode()->SetPosition(block->GetTopPos());
}

void GamePlayer::MoveToBlockForceWithTeleport(const ForcedMove& move, Action onEnd) {
  MoveToBlockForceWithTeleport(move, {kTeleportInEffect, kTeleportOutEffect}, std::move(onEnd));
}

// The default times give no delay, 1 second of shrinking and 1 of growing, so 2 seconds in total.
void GamePlayer::MoveToBlockForceWithTeleport(const ForcedMove& move, MoveEffects effects, Action onEnd) {
  MoveToBlockForceWithTeleportCustom(move, std::move(effects), {}, std::move(onEnd));
}

void GamePlayer::MoveToBlockForceWithTeleportCustom(const ForcedMove& move, MoveEffects effects, TeleportTimes times,
                                                    Action onEnd) {
  // The routine gets the block number by value, because it runs on after the reference to `move`
  // may have ended. `onEnd` is copied, not moved, since BeginForcedMove needs it too.
  if (BeginForcedMove(move, onEnd)) CallFuncAfter(this, Teleport(move.destBlockNum, std::move(effects), times), onEnd);
}

Routine GamePlayer::Teleport(uint32_t destBlockNum, MoveEffects effects, TeleportTimes times) {
  LeaveBlock();
  characterEffectInfo.PlayOnce(effects.preMove);
  if (times.firstDelayTime > 0) co_await Seconds(times.firstDelayTime);
  co_await Shrink(this, times.inScaleTime);
  // The jump in place happens at a tenth of the size, between the two tweens. The block is looked
  // up after the waits, as its view can be replaced meanwhile.
  node()->SetPosition(FindBlock(destBlockNum)->GetTopPos());
  characterEffectInfo.PlayOnce(effects.postMove);
  co_await Regrow(this, times.outScaleTime);
  ArriveAt(destBlockNum);
}

// Both waits keep their default of 0.5, so `onEnd` follows about 1 second after the start.
void GamePlayer::MoveToBlockForceWithBlink(const ForcedMove& move, MoveEffects effects, Action onEnd) {
  if (BeginForcedMove(move, onEnd)) CallFuncAfter(this, Vanish(move.destBlockNum, {std::move(effects)}), onEnd);
}

void GamePlayer::MoveToBlockForceWithShadowMove(const ForcedMove& move, MoveEffects effects, Action onEnd) {
  MoveToBlockForceWithBlink(move, std::move(effects), std::move(onEnd));
}

void GamePlayer::MoveToBlockForceWithBrokenJail(const ForcedMove& move, GamePlayer* targetPlayer,
                                                const std::vector<rules::BlockInfo*>& unblessedBlocks,
                                                MoveEffects effects, Action onEnd) {
  if (!BeginForcedMove(move, onEnd)) return;
  // The capture copies the list but not the blocks it points to, so these must live until the
  // avatar reappears 1 second later.
  const Action blockade{targetPlayer, [=] { targetPlayer->ProcessActivateBlockBase(unblessedBlocks); }};
  CallFuncAfter(this, Vanish(move.destBlockNum, {std::move(effects), kBrokenJailSeconds, kBrokenJailSeconds, blockade}),
                onEnd);
}

void GamePlayer::MoveToBlockForceWithMoveOut(const ForcedMove& move, MoveEffects effects, Action onEnd) {
  if (!BeginForcedMove(move, onEnd)) return;
  // Vanish calls this once the avatar is visible again, and the 2 seconds after it leave time for
  // the motion.
  const Action stepOut{this, [this] { PlayMotion(MotionType::Escape); }};
  CallFuncAfter(this, Vanish(move.destBlockNum, {std::move(effects), kBlinkSeconds, kMoveOutSeconds, stepOut}), onEnd);
}

// With the blink's numbers the avatar is unseen from 0 to 0.5 seconds, then stands at the new
// block until 1 second, when ArriveAt records it.
Routine GamePlayer::Vanish(uint32_t destBlockNum, Vanishing style) {
  LeaveBlock();
  characterEffectInfo.PlayOnce(style.effects.preMove);
  const Vec3 scale = node()->localScale();
  node()->SetLocalScale(kUnseenScale);
  co_await Seconds(style.secondsGone);

  // Moved before the scale is restored, or the avatar would show up again at the old block.
  node()->SetPosition(FindBlock(destBlockNum)->GetTopPos());
  node()->SetLocalScale(scale);
  style.onArrival();
  characterEffectInfo.PlayOnce(style.effects.postMove);
  co_await Seconds(style.secondsAfter);
  ArriveAt(destBlockNum);
}

void GamePlayer::MoveToBlockForceWithJump(const ForcedMove& move, const tables::SkillPresetData* preset,
                                          Action onMoveDone) {
  if (BeginForcedMove(move, onMoveDone)) CallFuncAfter(this, Jump(move.destBlockNum, preset), onMoveDone);
}

// `preset` is used across waits, so it must outlive the jump. Without one there is no flight, and
// the avatar is put on the block at once.
Routine GamePlayer::Jump(uint32_t destBlockNum, const tables::SkillPresetData* preset) {
  uiEvent->UIEventMoveStart();
  const Vec3 target = FindBlock(destBlockNum)->GetTopPos();
  LookAt(target);
  if (preset) co_await PlayJumpEffect(target, *preset);
  // Sets the exact end position after the flight, and is the whole move when there is no preset.
  MoveBlockForceImmediatly(FindBlock(destBlockNum));
  FindBlock(destBlockNum)->Pressed(kPassingPressHeight, nullptr);
  ArriveAt(destBlockNum);
  co_await Seconds(BlockMoveWaitingTime);
  SetAnimTriggerParameter("Idle");
  game->HideUseCardInBlock();
}

Routine GamePlayer::PlayJumpEffect(Vec3 target, const tables::SkillPresetData& preset) {
  const JumpStyle style(preset);
  // In a cage the cage itself spins; otherwise just the avatar model does, while the node above it
  // flies.
  const Ref<Node> spinner = IsCageOn() ? MovedNode() : avatar.Get();
  const Quat rest = spinner->localRotation();
  characterEffectInfo.OnMoveBlockForceJumpEffectStart();
  if (!style.startSound.empty()) PlaySFX(style.startSound);
  characterEffectInfo.PlayOnce(preset.specialEffectPrefab);
  co_await Sequence(this)
      .Append(JumpTo(MovedNode(), target, style.power, 1, style.seconds))
      .Join(SpinAbout(spinner, kJumpSpins, style.seconds).SetEase(Ease::kLinear));

  // Six whole turns should end at this rotation; setting it again removes what the tween leaves
  // over.
  spinner->SetLocalRotation(rest);
  PlayMotion(MotionType::Hit);
  if (!style.landingSound.empty()) PlaySFX(style.landingSound);
  game->gameCamera->ShakeCamera(ShakeType::Small);
  characterEffectInfo.PlayOnce(preset.specialEffectPrefab2);
  characterEffectInfo.OnMoveBlockForceJumpEffectEnd();
}

// Checks the block before the status effects, unlike BeginForcedMove, so a trip to an unknown
// block leaves them alone. The turn effect is not touched either.
void GamePlayer::MoveToBlockForceWithWarpPortal(const ForcedMove& move, Action onEnd) {
  if (!FindBlock(move.destBlockNum)) return onEnd();
  ProcessStatusEffectBeforeMove(move.seResult);
  CallFuncAfter(this, Warp(move.destBlockNum), std::move(onEnd));
}

Routine GamePlayer::Warp(uint32_t destBlockNum) {
  // The engineer's own motions show the trip.
  const bool shrinks = CharacterType != CareerDataType::Engineer;
  PlayMotion(MotionType::PortalIn);
  co_await NextFrame();
  // Both branches last kPortalSeconds, so the engineer's trip takes as long as that of the others.
  co_await (shrinks ? Shrink(this, kPortalSeconds) : Sequence(this).AppendWait(kPortalSeconds));

  GameBlock* exit = FindBlock(destBlockNum);
  node()->SetPosition(exit->GetTopPos());
  PlayMotion(MotionType::PortalOut);
  exit->PlayBlockActiveAni(nullptr);
  game->gameCamera->CameraEvent(this, CameraActionType::Move, GameType::Play, nullptr);
  co_await (shrinks ? Regrow(this, kPortalSeconds) : Sequence(this).AppendWait(kPortalSeconds));

  SetAnimTriggerParameter("Idle");
  co_await NextFrame();
  ActiveInfo3D();
  ArriveAt(destBlockNum);
}

void GamePlayer::MoveBlockForceWithLightMove(const ForcedMove& move, float moveDuration, Action onMoveDone) {
  if (BeginForcedMove(move, onMoveDone)) CallFuncAfter(this, Dash(move.destBlockNum, moveDuration), onMoveDone);
}

Routine GamePlayer::Dash(uint32_t destBlockNum, float moveDuration) {
  // Without a positive duration or a leg to travel, the avatar keeps its place and block number.
  // Both checks stand before the animator is switched off, so neither can leave it off.
  if (moveDuration <= 0) co_return;
  const std::vector<MoveLeg> legs =
      game->mapLoader->GetLightMoveProcessList(currentBlockNum, destBlockNum, moveDuration, true);
  if (legs.empty()) co_return;

  uiEvent->UIEventMoveStart();
  if (charAnimator) charAnimator->SetEnabled(false);
  for (const MoveLeg& leg : legs) {
    LookAt(leg.position);
    co_await NextFrame();
    // Linear, so that the speed does not dip at the joints between legs.
    co_await MoveTo(MovedNode(), leg.position, leg.duration).SetEase(Ease::kLinear);
  }
  if (charAnimator) charAnimator->SetEnabled(true);
  LandOn(destBlockNum);
}

void GamePlayer::MoveToBlockForceWithChainSickle(const ForcedMove& move, float moveTime, float jumpPower, int numSpin,
                                                 Action onEnd) {
  if (!BeginForcedMove(move, onEnd)) return;
  const uint32_t dest = move.destBlockNum;
  const Action press{this, [=, this] { FindBlock(dest)->Pressed(kPassingPressHeight, this); }};
  // With a moveTime of 1, the block is pressed at 1 second, the spin ends at 1.5, and then LandOn
  // and `onEnd` run.
  Sequence(this)
      .Append(JumpTo(MovedNode(), FindBlock(dest)->GetTopPos(), jumpPower, 1, moveTime))
      .Join(SpinAbout(IsCageOn() ? MovedNode() : avatar.Get(), numSpin, moveTime + kSickleExtraSpinSeconds))
      .InsertCall(moveTime, press)
      .OnComplete({this, [=, this] {
                     LandOn(dest);
                     onEnd();
                   }});
}

// Finishes before it returns, so it takes no callback. Block 0 leaves the status effects alone,
// while another unknown number still has them processed.
void GamePlayer::MoveBlockForceWithNoAnim(const ForcedMove& move) {
  if (move.destBlockNum == 0) return;
  ProcessStatusEffectBeforeMove(move.seResult);
  const GameBlock* block = FindBlock(move.destBlockNum);
  if (!block) return;
  LookAt(block->GetTopPos());
  LandOn(move.destBlockNum);
}

// Unlike ArriveAt, this also sets the position and does not turn the avatar. The block must exist.
void GamePlayer::LandOn(uint32_t blockNumber) {
  const GameBlock* block = FindBlock(blockNumber);
  MoveBlockForceImmediatly(block);
  currentBlockNum = block->number();
  game->HideUseCardInBlock();
}

}  // namespace orvane::match
