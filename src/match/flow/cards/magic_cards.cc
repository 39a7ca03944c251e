/*
 * Plays a card that draws a random magic. The draw names the magic, its table row picks the board
 * effect, and the player's choice of target then goes to the rules as a request. The routine
 * sleeps until that request is answered and presents what the magic did.
 */
#include "client/assets/client_tables.h"
#include "core/lists.h"
#include "core/parse.h"
#include "match/flow/cards/card_presentation.h"
#include "match/flow/event_processor_util.h"
#include "match/flow/orvane_game_logic.h"
#include "tables/match/magic_data_table.h"

namespace orvane::match {
namespace {

constexpr size_t kMagicLevels = 3;

}  // namespace

std::string EffectOfRandomMagic(const tables::ActionCardData& card, const tables::MagicData& magic) {
  if (card.action == tables::CardAction::RandomMagicWithLevel) return card.firstEffectPrefab;
  std::vector<std::string> byLevel;
  ParseStringToPrimitiveValues(card.firstEffectPrefab, byLevel);
  // Levels count from 1 and the list from 0, so level 2 takes byLevel[1]. A level outside 1 to 3,
  // or a list of fewer than three names, gives an empty name.
  const bool hasLevel = magic.level >= 1 && magic.level <= kMagicLevels;
  return hasLevel && byLevel.size() >= kMagicLevels ? byLevel[magic.level - 1] : "";
}

Routine CardPresentation::ShowRandomMagic(const rules::PlayerActionCardSpecialArg_RandomMagic& draw) {
  const tables::MagicData* magic = Tables().magicDataTable().FindMagic(draw.magicID);
  if (!magic) co_return;
  co_await BoardEffect(m_user, EffectOfRandomMagic(m_card, *magic));
  co_await Completion([&](Action done) { m_game.ShowSelectedMagicInfoEffect(&m_user, draw.magicID, done); });

  const Reply<std::shared_ptr<rules::MagicFromCardResponseEvent>> answer;
  // Captures its own copy of answer, which must share its state with the one awaited below.
  const auto cast = [this, answer](uint32_t magicID, uint32_t targetPlayerNumber, uint32_t targetBlockNumber) {
    m_game.gameLogic->RequestMagicFromCard(m_user.PlayerNumber(), magicID, targetPlayerNumber, targetBlockNumber,
                                           answer.Receiver(), answer.Refuser<rules::InvalidRuleEventPtr>());
  };
  m_game.ProcessMagicWithData(&m_user, magic, {this, cast});
  co_await answer;
  // The answer may be null, and then the card ends without a magic effect.
  if (*answer)
    co_await Completion([&](Action done) { ProcessMagicBookEffect((*answer)->magicSpecialArg, &m_game, done); });
}

}  // namespace orvane::match
