// Cards that move a player at once, without a die.

#include <cstdlib>

#include "core/lists.h"
#include "rules/effects/cards/card_play.h"
#include "rules/effects/effect_steps.h"
#include "rules/events/card_board_args.h"

namespace orvane::rules {
namespace {

// Turns a missing block into number 0, so the searches below can pass on their result without a
// null check.
uint32_t NumberOf(const BlockInfo* block) { return block ? block->firstBlockNum() : 0; }

// Leaves a record only when the jump yields a result; with a null result the response stays as it
// was.
void MoveUser(const CardPlay& play, uint32_t blockNumber) {
  if (const TeleportResultPtr jump = Jump(play.user, blockNumber)) {
    play.ReportShared<PlayerActionCardSpecialArg_Move>(&play.user, jump);
  }
}

// The counterpart of MoveUser for the target. It goes through Send where MoveUser goes through
// Jump.
void MoveTarget(const CardPlay& play, uint32_t blockNumber) {
  if (const TeleportResultPtr move = Send(*play.target, blockNumber)) {
    play.ReportShared<PlayerActionCardSpecialArg_Move>(play.target, move);
  }
}

/// For the cards whose record has a type of its own and no other field.
template <class Record>
void ReportTeleport(const CardPlay& play, const TeleportResultPtr& teleport) {
  if (teleport) play.response.specialArg = std::make_shared<Record>(&play.user, teleport);
}

/// From a base camp the first portal ahead, from anywhere else the nearest; 0 when there is none.
uint32_t PortalFrom(const MapDataFile& board, const BlockInfo& from) {
  const auto distanceTo = [&](const BlockInfo* portal) {
    return board.GetShortBlockDistance(from.firstBlockNum(), portal->firstBlockNum());
  };
  BlockList portals = board.FindBlocksWithType(tables::BlockType::Portal);
  if (from.Is(tables::BlockType::BaseCamp)) {
    // Takes the first portal in the board's own list that has a distance of at least 1, passing
    // over those with a zero or negative distance.
    return NumberOf(FirstOrDefault(portals, [&](const BlockInfo* portal) { return distanceTo(portal) >= 1; }));
  }
  // Sorts by distance in either direction. The stable sort lets board order settle ties: distances
  // of -3, 4 and 3 become -3, 3, 4, and the portal at -3 is chosen.
  StableSortBy(portals, [&](const BlockInfo* portal) { return std::abs(distanceTo(portal)); });
  return NumberOf(ValueAt(portals, 0));
}

void UsePlayerCard_Return(const CardPlay& play) {
  if (!play.user.IsInPrison()) MoveUser(play, play.user.BasecampBlockId);
}

void UsePlayerCard_Swap(const CardPlay& play) {
  if (play.user.IsInPrison() || IsJailedInEnemyFort(*play.target)) return;
  // Must be read before the jump changes the user's position; otherwise the target would be sent
  // to the block where it already stands.
  const uint32_t vacated = play.user.BlockNumber;
  const TeleportResultPtr mine = Jump(play.user, play.target->BlockNumber);
  const TeleportResultPtr theirs = Send(*play.target, vacated);
  play.Report<PlayerActionCardSpecialArg_Swap>(mine, theirs);
}

/// Only brings the target to the gate; arriving there does the jailing.
void UsePlayerCard_Jail(const CardPlay& play) {
  if (!IsJailedInEnemyFort(*play.target)) MoveTarget(play, play.user.BasecampBlockId);
}

/// Pulls the target toward the user's fort, the shorter way round.
void UsePlayerCard_MovedBlock(const CardPlay& play) {
  const uint32_t camp = play.user.BasecampBlockId;
  // A base camp number of 0 counts as having no camp, so there is nowhere to pull the target.
  if (IsJailedInEnemyFort(*play.target) || camp == 0) return;
  const int distance = play.board().GetShortBlockDistance(play.target->BlockNumber, camp);
  const int reach = play.Value();
  // The sign of the distance gives the direction, and the pull never goes past the camp. With a
  // reach of 3, a distance of -5 gives -3, 5 gives 3, and 2 gives 2.
  const int pull = reach < std::abs(distance) ? (distance < 0 ? -reach : reach) : distance;
  MoveTarget(play, play.board().GetNextBlockNumber(play.target->BlockNumber, pull));
}

void UsePlayerCard_MiniPortal(const CardPlay& play) {
  if (!IsJailedInEnemyFort(play.user)) MoveUser(play, play.board().GetBlockNumberOppositeSide(play.user.BlockNumber));
}

void UsePlayerCard_MovePortal(const CardPlay& play) {
  const BlockInfo* here = play.board().FindBlock(play.user.BlockNumber);
  // Nothing happens when the user already stands on a portal or when the board does not know the
  // user's block.
  if (play.user.IsInPrison() || !here || here->Is(tables::BlockType::Portal)) return;
  MoveUser(play, PortalFrom(play.board(), *here));
}

// Lands the user one block behind the enemy. The card is listed without a target, so it looks the
// enemy up itself and does nothing when there is none.
void UsePlayerCard_ShadowMove(const CardPlay& play) {
  const Player* enemy = play.user.GetEnemyPlayer();
  if (enemy && !IsJailedInEnemyFort(play.user)) MoveUser(play, play.board().GetNextBlockNumber(enemy->BlockNumber, -1));
}

// The mirror of ShadowMove: the user lands one block ahead, counted from play.target.
void UsePlayerCard_MoveOut(const CardPlay& play) {
  if (!IsJailedInEnemyFort(play.user)) MoveUser(play, play.board().GetNextBlockNumber(play.target->BlockNumber, 1));
}

void UsePlayerCard_BrokenPortal(const CardPlay& play) {
  // Any block that GetRandomBlock returns will do; a null block becomes number 0.
  if (!IsJailedInEnemyFort(play.user)) MoveUser(play, NumberOf(play.board().GetRandomBlock()));
}

/// Breaks into the target's fort, blockades it and empties the purse.
void UsePlayerCard_BrokenJail(const CardPlay& play) {
  Player& target = *play.target;
  if (IsJailedInEnemyFort(play.user) || target.BasecampBlockId == 0) return;
  // The blockade is laid before the jump, so the user lands in a fort that is already closed.
  const BlockList unblessed = target.EnableBlockBase(play.card.statusStackValue);
  const TeleportResultPtr raid = Jump(play.user, target.BasecampBlockId);
  const int theirChange = target.AddCoin(-target.Coin);
  // The user gains the change that AddCoin reported for the target, with its sign turned. If it
  // reports -80, the user is given 80.
  const int myChange = play.user.AddCoin(-theirChange);
  play.Report<PlayerActionCardSpecialArg_BrokenJail>(raid, unblessed, theirChange, myChange);
}

void UsePlayerCard_SelfJail(const CardPlay& play) {
  const Player* enemy = play.user.GetEnemyPlayer();
  if (!enemy || IsJailedInEnemyFort(play.user)) return;
  // The user is moved with Send, the same call that takes a target to the gate in Jail, but to the
  // enemy's base camp.
  ReportTeleport<PlayerActionCardSpecialArg_SelfJail>(play, Send(play.user, enemy->BasecampBlockId));
}

void UsePlayerCard_ChaseHunt(const CardPlay& play) {
  if (IsJailedInEnemyFort(play.user)) return;
  const BlockInfo* nest = play.board().FindNearestMonsterBlock(play.user, /*priorityFront=*/true);
  // The search gets priorityFront set. If it finds no monster block, number 0 goes to the jump,
  // and a null result leaves no record.
  ReportTeleport<PlayerActionCardSpecialArg_ChaseHunt>(play, Jump(play.user, NumberOf(nest)));
}

void UsePlayerCard_ChaseAttack(const CardPlay& play) {
  if (IsJailedInEnemyFort(play.user)) return;
  const BlockInfo* block = play.board().FindNearestAttackBlock(play.user, /*priorityFront=*/true);
  ReportTeleport<PlayerActionCardSpecialArg_ChaseAttack>(play, Jump(play.user, NumberOf(block)));
}

/// Throws the target onto a portal, which turns all their dice into the card named.
void UsePlayerCard_IncompleteMove(const CardPlay& play) {
  Player& target = *play.target;
  const BlockInfo* here = play.board().FindBlock(target.BlockNumber);
  if (target.IsInPrison() || !here) return;
  // The portal is chosen from where the target stands, by the same rule as for MovePortal.
  const TeleportResultPtr teleport = Jump(target, PortalFrom(play.board(), *here));

  const tables::ActionCardData* die = play.CardNamed(play.Value());
  PlayerCardDataList removed;
  // Without a valid card to turn them into, the dice stay in the hand and AddCopies is asked for 0
  // copies.
  if (die) removed = target.cardHand.RemovePlayerCardsDicesOrSpecialAll(/*isNormalCard=*/true);
  // The record is made even when the teleport is null, because the dice may have changed
  // regardless.
  play.Report<PlayerActionCardSpecialArg_IncompleteMove>(AddCopies(target, die, Count(removed)), removed, teleport);
}

void UsePlayerCard_TimeControl(const CardPlay& play) {
  // A user in prison stops the card for both players, whereas a jailed target only misses its own
  // trip home.
  if (play.user.IsInPrison()) return;
  Player& target = *play.target;
  const TeleportResultPtr mine = Jump(play.user, play.user.BasecampBlockId);
  const TeleportResultPtr theirs = IsJailedInEnemyFort(target) ? nullptr : Send(target, target.BasecampBlockId);
  play.Report<PlayerActionCardSpecialArg_TimeControl>(mine, theirs);
}

}  // namespace

std::span<const CardEffect> MoveCards() {
  using enum tables::CardAction;
  // The functions in the Aim::None rows do not read play.target, while those in the Aim::Target
  // rows dereference it unchecked. Keep each row in step with its function.
  static constexpr CardEffect kEffects[] = {
      {Return, Aim::None, UsePlayerCard_Return},
      {Swap, Aim::Target, UsePlayerCard_Swap},
      {Jail, Aim::Target, UsePlayerCard_Jail},
      {MovedBlock, Aim::Target, UsePlayerCard_MovedBlock},
      {MiniPortal, Aim::None, UsePlayerCard_MiniPortal},
      {MovePortal, Aim::None, UsePlayerCard_MovePortal},
      {ShadowMove, Aim::None, UsePlayerCard_ShadowMove},
      {MoveOut, Aim::Target, UsePlayerCard_MoveOut},
      {BrokenPortal, Aim::None, UsePlayerCard_BrokenPortal},
      {BrokenJail, Aim::Target, UsePlayerCard_BrokenJail},
      {SelfJail, Aim::None, UsePlayerCard_SelfJail},
      {ChaseHunt, Aim::None, UsePlayerCard_ChaseHunt},
      {ChaseAttack, Aim::None, UsePlayerCard_ChaseAttack},
      {IncompleteMove, Aim::Target, UsePlayerCard_IncompleteMove},
      {TimeControl, Aim::Target, UsePlayerCard_TimeControl},
  };
  return kEffects;
}

}  // namespace orvane::rules
