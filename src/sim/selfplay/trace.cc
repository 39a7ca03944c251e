/*
 * Tells the answers of a match as lines of text. TraceAnswer writes turn headings, standings and
 * the winner itself and hands other answers to Describe, which finds their type by casts and
 * leaves the longer wordings to helpers. An empty string coming back means that no line is
 * written. Nothing is kept between calls: standings and block kinds are read from the game as it
 * is at that moment, so an answer has to be traced before the game moves on.
 */
#include "sim/selfplay/trace.h"

#include <fmt/format.h>

#include <ostream>

#include "rules/board/map_data_file.h"
#include "rules/effects/forts/base_skill_element.h"
#include "rules/engine/game_data.h"
#include "rules/events/block_effect_args.h"
#include "rules/events/card_use_data.h"
#include "rules/events/magic_args.h"
#include "rules/events/move_results.h"
#include "rules/events/responses.h"
#include "rules/player/player.h"
#include "tables/match/magic_data_table.h"

namespace orvane::selfplay {

using namespace rules;

namespace {

std::string Standing(const Player& player) {
  std::string text = fmt::format("P{} on {}{}: {} HP, {} AP, {} coins, level {}, {} cards", player.PlayerNumber,
                                 player.BlockNumber, player.IsInPrison() ? " in prison" : "", player.HP.Value(),
                                 player.AP.Value(), player.Coin, player.Level, player.cardHand.totalOwnCardCount());
  // Each effect brings its own leading comma, so a player without effects needs no special case.
  for (const auto& effect : player.playerStatusEffectController.statusEffectsList())
    text += ", " + EnumName(effect->data->job);
  return text;
}

std::string DescribeCard(const UsePlayerCardResponseEvent& played) {
  const CardUseData& use = *played.cardUseData;
  return fmt::format("plays {} ({}){}", EnumName(use.tableData()->action), use.usedCardID(),
                     use.isUseSuccess() ? "" : ", which fails");
}

std::string DescribeRoll(const RollDiceResponseEvent& roll) {
  // Escape data alone does not mean a failed try: when isEscapedPrison is set too, the roll is
  // told as a move.
  if (roll.escapePrisonData && !roll.isEscapedPrison)
    return fmt::format("rolls {} and stays in prison", roll.diceNumber);
  return fmt::format("rolls {} and moves {}", roll.diceNumber, roll.totalMoveCount);
}

std::string DescribeMagic(const MagicSpecialArgPtr& magic) {
  return magic ? "casts " + EnumName(magic->magicData->magic) : "";
}

std::string DescribeBlock(const BlockEffectResponseEvent& block) {
  // Prison comes first, so an answer that jails somebody says nothing of its magic or monster.
  if (const auto& jailing = block.prisonProcessBeforeBlockEffect->moveToPrisonData) {
    // Tested before the line below, which would otherwise say that a player catches himself. For
    // player 2, a jailed number of 2 gives "is caught", 1 gives "catches P1", and 0 falls through
    // to the special argument.
    if (jailing->playerNumberMoveToPrison == block.playerNumber) return "is caught";
    if (jailing->playerNumberMoveToPrison != 0) return fmt::format("catches P{}", jailing->playerNumberMoveToPrison);
  }
  if (const auto circle = As<PlayerBlockEffectSpecialArg_Magic>(block.specialArg))
    return DescribeMagic(circle->magicSpecialArg);
  const auto battle = As<PlayerBlockEffectSpecialArg_Monster>(block.specialArg);
  // A battle with a rematch monster is passed over in silence, like an answer without a battle.
  if (!battle || battle->isRematchMonster) return "";
  return battle->isMonsterBattleWin ? "beats the monster" : "loses to the monster";
}

/// Empty for an answer that is not worth a line.
std::string Describe(const EventProtocol& answer, const IGameData& game) {
  // The first cast that fits decides, even if its helper returns nothing. A type derived from
  // another one here would have to be tested before its base.
  if (const auto* played = dynamic_cast<const UsePlayerCardResponseEvent*>(&answer)) return DescribeCard(*played);
  if (const auto* roll = dynamic_cast<const RollDiceResponseEvent*>(&answer)) return DescribeRoll(*roll);
  if (const auto* block = dynamic_cast<const BlockEffectResponseEvent*>(&answer)) return DescribeBlock(*block);
  if (const auto* cast = dynamic_cast<const MagicFromCardResponseEvent*>(&answer))
    return DescribeMagic(cast->magicSpecialArg);
  if (dynamic_cast<const EscapePrisonWithBailResponseEvent*>(&answer)) return "pays bail";
  if (const auto* arrival = dynamic_cast<const MoveDoneResponseEvent*>(&answer)) {
    // The answer has only the block's number, so its kind is looked up on the board, and the
    // number must be one that the game knows.
    return fmt::format("arrives on {} ({})", arrival->blockNumber,
                       EnumName(game.FindBlock(arrival->blockNumber)->blockProp->block));
  }
  if (const auto* fort = dynamic_cast<const BaseSkillApplyResponseEvent*>(&answer))
    return "sets off the " + EnumName(fort->applyJob());
  if (const auto* level = dynamic_cast<const LevelupEnhanceResponseEvent*>(&answer))
    return fmt::format("raises skill {}", level->skillSlotNumber);
  const auto* done = dynamic_cast<const ActionDoneResponseEvent*>(&answer);
  // An action that ended without a skip gives no words, like an answer of a type not tested above.
  return done && done->turnSkipType != TurnSkipType::NoSkip ? "skips: " + EnumName(done->turnSkipType) : "";
}

}  // namespace

void TraceSeats(std::ostream& out, const IGameData& game) {
  for (const Player* player : game.players()) {
    out << fmt::format("P{} is {} with {} on map {}\n", player->PlayerNumber,
                       EnumName(player->characterInfo->careerData),
                       EnumName(player->playerBaseSkill.element().jobType()), game.mapData().mapInfo->id);
  }
}

void TraceAnswer(std::ostream& out, const EventProtocol& answer, const IGameData& game) {
  if (const auto* turn = dynamic_cast<const TurnInfoResponseEvent*>(&answer)) {
    out << fmt::format("Turn {}, P{}{}\n", turn->currentTurnCount, turn->playerNumber,
                       turn->oneMoreTurn ? " again" : "");
  } else if (dynamic_cast<const TurnFinishResponseEvent*>(&answer)) {
    for (const Player* player : game.players()) out << "    " << Standing(*player) << '\n';
  } else if (const auto* result = dynamic_cast<const GameResultResponseEvent*>(&answer)) {
    out << fmt::format("P{} wins\n", result->winPlayerNumber);
  } else if (const std::string words = Describe(answer, game); !words.empty()) {
    out << fmt::format("  P{} {}\n", answer.playerNumber, words);
  }
}

}  // namespace orvane::selfplay
