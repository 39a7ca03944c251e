/*
 * Walks an avatar along a list of blocks and holds the small helpers for place, facing and motion
 * that the other moves share. MoveToBlock packs the route into a Walk and starts a routine that,
 * for each known block, plays the step and then lets StepOnBlock press the block and update
 * currentBlockNum. normalMove chooses between a walk with motions, sounds and block stuffs, and
 * plain hops without them. The callback runs after the last step.
 */
#include "client/account/client_data.h"
#include "match/avatar/game_player.h"
#include "match/avatar/moves/game_prison.h"
#include "match/board/facing.h"
#include "match/board/map_loader.h"
#include "match/hud/game_player_ui_event.h"
#include "match/hud/head/game_player_info_3d.h"
#include "match/scene/orvane_game.h"

namespace orvane::match {
namespace {

constexpr float kWalkHopHeight = 1.3f;
constexpr float kLandingPressHeight = 0.5f;

}  // namespace

/// What is left of a walk.
struct GamePlayer::Walk {
  std::vector<uint32_t> blockNums;
  bool normalMove;
  rules::BlockStuffInstallResultList installResults;
  rules::BlockStuffRemoveResultList removeResults;

  // Goes by the step, while LandsOn goes by the block, so the two can differ on a route that
  // crosses itself.
  bool IsLast(size_t index) const { return index + 1 == blockNums.size(); }
  /// A block that it has already crossed is not landed on.
  bool LandsOn(const GameBlock& block) const { return IndexOf(blockNums, block.number()) == Count(blockNums) - 1; }
};

// Gives null before the game or its map exists, as well as for an unknown number.
GameBlock* GamePlayer::FindBlock(uint32_t blockNumber) const {
  return game && game->mapLoader ? game->mapLoader->FindBlock(blockNumber) : nullptr;
}

// A caged avatar is a child of the cage, so moving the cage takes it along.
Node* GamePlayer::MovedNode() const { return m_playerCage ? m_playerCage->node() : node(); }

void GamePlayer::MoveToInitBlock(GameBlock* block) {
  if (!block) return;
  currentBlockNum = block->number();
  node()->SetPosition(block->GetTopPos());
  if (isLocalPlayer) {
    node()->SetRotation(Facing(node()->right()));
    protocol::PLAY_ENDSTATE& endState = ClientData::Instance().endState;
    // The starting AP and HP are recorded as the maxima of the end state, for the local player
    // alone.
    endState.maxAP = ToInt<int16_t>(player->AP.Value());
    endState.maxHP = ToInt<int16_t>(player->HP.Value());
    AttackCountInPerTurn = 0;
  }
  PlayMotion(MotionType::Start);
}

void GamePlayer::MoveToBlock(uint32_t startBlockNum, std::vector<uint32_t> blockNums, bool normalMove,
                             rules::BlockStuffInstallResultList moveToBSInstallResults,
                             rules::BlockStuffRemoveResultList moveToBSRemoveResults, Action onMoveDone) {
  ShowTurnEffect(false);
  // An empty route still hides the turn effect, but sends no start event.
  if (blockNums.empty()) return onMoveDone();
  uiEvent->UIEventMoveStart();
  Walk walk{std::move(blockNums), normalMove, std::move(moveToBSInstallResults), std::move(moveToBSRemoveResults)};
  // StepOnBlock handles just the blocks that are reached, so the stuffs of the starting block
  // change here.
  if (FindBlock(startBlockNum)) ChangeBlockStuffs(walk, startBlockNum);
  StartRoutine(StartToMoveBlocks(std::move(walk), std::move(onMoveDone)));
}

Routine GamePlayer::StartToMoveBlocks(Walk walk, Action onMoveDone) {
  for (size_t index = 0; index < walk.blockNums.size(); ++index) {
    const GameBlock* ahead = FindBlock(walk.blockNums[index]);
    // An unknown block is skipped, and currentBlockNum keeps the last one reached.
    if (!ahead) continue;
    if (isLocalPlayer && ahead->IsBasecampOfPlayer(this)) ClientData::Instance().specialState.dontComebackBase = false;
    co_await PlayAnimToMove(walk, index, ahead->GetTopPos());
    StepOnBlock(walk, index);
  }
  const GameBlock* last = FindBlock(currentBlockNum);
  // An avatar that ends on its own base camp neither turns to the next block nor waits.
  if (!last || !last->IsBasecampOfPlayer(this)) {
    LookAtNextBlock();
    co_await Seconds(BlockMoveWaitingTime);
  }
  game->HideUseCardInBlock();
  onMoveDone();
}

Routine GamePlayer::PlayAnimToMove(const Walk& walk, size_t index, Vec3 targetPos) {
  LookAt(targetPos);
  if (!walk.normalMove) {
    co_await JumpTo(MovedNode(), targetPos, kWalkHopHeight, 1, BlockMoveTime);
  } else if (walk.IsLast(index)) {
    PlayMotion(MotionType::Jump);
    co_await MoveTo(MovedNode(), targetPos, BlockJumpTime).SetEase(Ease::kLinear);
  } else {
    // The run starts once and carries on over the blocks between. A route of one block goes
    // straight to the jump, as the last step is tested first.
    if (index == 0) PlayMotion(MotionType::Run);
    co_await MoveTo(MovedNode(), targetPos, BlockMoveTime).SetEase(Ease::kLinear);
  }
  MovedNode()->SetPosition(targetPos);
}

void GamePlayer::StepOnBlock(Walk& walk, size_t index) {
  // Looked up anew, since a view can be replaced during the step.
  GameBlock* block = FindBlock(walk.blockNums[index]);
  if (walk.normalMove) PlayMoveSound(index, walk.IsLast(index));
  // On the route 5, 6, 5 the final 5 is first found at index 0, not 2, so it gets the passing
  // press. A hop that does land presses nothing.
  if (!walk.LandsOn(*block)) {
    block->Pressed(kPassingPressHeight, nullptr);
  } else if (walk.normalMove) {
    block->Pressed(kLandingPressHeight, this);
  }
  currentBlockNum = block->number();
  ChangeBlockStuffs(walk, currentBlockNum);
}

void GamePlayer::PlayMoveSound(size_t index, bool isLast) const {
  // The landing adds the step sound to the jump sound, whose number starts at 1 for the first
  // block.
  if (isLast) soundInfo.CharacterSound(PlayerCharacterSoundType::Step);
  // The ice mage glides.
  if (CharacterType != CareerDataType::Icemage) soundInfo.PlayJump(static_cast<int>(index) + 1);
}

void GamePlayer::ChangeBlockStuffs(Walk& walk, uint32_t blockNumber) {
  // Hops leave the block stuffs alone, whatever lists they were given.
  if (!walk.normalMove) return;
  game->ProcessInstallBlockStuffsOnlyOneBlock(walk.installResults, blockNumber);
  game->ProcessRemoveBlockStuffsOnlyOneBlock(walk.removeResults, blockNumber);
}

void GamePlayer::LookAt(Vec3 point) { TurnTowards(*node(), point); }

void GamePlayer::LookAtEachOther(NodeArg target) {
  LookAt(target);
  // Reads the direction that LookAt has just set, so the order of the two lines matters.
  target->SetRotation(Facing(-node()->forward()));
}

void GamePlayer::ResetPosition() {
  if (currentBlockNum == 0) return;
  const GameBlock* block = FindBlock(currentBlockNum);
  // A prisoner stays where its cage is.
  if (block && !IsCageOn()) node()->SetPosition(block->GetTopPos());
  // The current attack target goes before the enemy player.
  if (GamePlayer* opponent = m_attackTarget ? m_attackTarget.Get() : GetEnemyPlayer()) LookAtEachOther(opponent);
}

void GamePlayer::ResetCurrentBlock() {
  if (GameBlock* block = FindBlock(currentBlockNum)) block->SetUsedBlockInfo();
}

void GamePlayer::FitObjectSizeToCurrentBlock(Node* object) const {
  // Uses the player's own BlockNumber, not the currentBlockNum that the moves update.
  const GameBlock* block = player ? FindBlock(player->BlockNumber) : nullptr;
  if (block && object) block->FitObjectToBlockSize(*object, true);
}

void GamePlayer::PlayMotion(MotionType motionType, Action onEnd, AnimEventAction onAnimEvent, Action onEffectEnd) {
  // Play takes its callbacks in another order than this method: the animation event comes before
  // the end.
  playerMotion->Play(motionType, {}, nullptr, std::move(onAnimEvent), std::move(onEnd), std::move(onEffectEnd));
}

void GamePlayer::Win() {
  PlayMotion(MotionType::Win);
  ShowSpeechBallonUi(Speech::WinBattle);
}

}  // namespace orvane::match
