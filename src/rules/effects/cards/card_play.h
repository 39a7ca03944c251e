#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <utility>

#include "rules/board/map_data_file.h"
#include "rules/engine/rule_manager.h"
#include "rules/events/responses.h"
#include "rules/player/player.h"
#include "tables/data_table.h"
#include "tables/match/action_card_data_table.h"
#include "tables/match/block_property_table.h"

namespace orvane::rules {

/// One card being played: what its effect works with, and the response into which it writes what it did.
struct CardPlay {
  UsePlayerCardResponseEvent& response;
  const tables::ActionCardData& card;
  Player& user;
  /// Never null for an effect that is registered with `Aim::Target`.
  Player* target;
  RuleManager& game;

  MapDataFile& board() const { return game.mapData(); }
  const tables::ActionCardDataTable& cards() const { return game.Tables().actionCardDataTable(); }

  /// An entry of the card's first or second list of values; 0 when the list is too short.
  int Value(int index = 0) const { return card.GetMultipleValue(index); }
  int Value2(int index = 0) const { return card.GetMultipleValue2(index); }

  /// The card whose id one of those values is; null when there is none.
  const tables::ActionCardData* CardNamed(int id) const { return cards().FindCard(static_cast<uint32_t>(id)); }
  /// The block type whose category id one of those values is.
  tables::BlockType KindNamed(int categoryID) const {
    return game.Tables().blockPropertyTable().FindBlockTypeWithCaregoryID(static_cast<uint32_t>(categoryID));
  }
  /// Whether the first list holds the category of this block.
  bool NamesKindOf(const BlockInfo& block) const {
    return std::ranges::any_of(card.listActionIntValues, [&](int id) { return block.Is(KindNamed(id)); });
  }

  /// Tells the view what the card did to its target. Pass only finished results: arguments have no fixed order.
  template <class Record, class... Fields>
  void Report(Fields&&... fields) const {
    response.specialArg = std::make_shared<Record>(&user, target, std::forward<Fields>(fields)...);
  }
  /// The same for a card that acts on its user or on the board.
  template <class Record, class... Fields>
  void ReportOnUser(Fields&&... fields) const {
    response.specialArg = std::make_shared<Record>(&user, &user, std::forward<Fields>(fields)...);
  }
  /// For a record that several cards share, and that therefore names the action.
  template <class Record, class... Fields>
  void ReportShared(Player* cardTarget, Fields&&... fields) const {
    response.specialArg = std::make_shared<Record>(card.action, &user, cardTarget, std::forward<Fields>(fields)...);
  }
};

/// Whether a card does nothing unless it is aimed at a player.
enum class Aim { None, Target };

/// One line of the registry.
struct CardEffect {
  tables::CardAction action{};
  Aim aim = Aim::None;
  void (*apply)(const CardPlay&) = nullptr;
  /// Runs instead when the card fails its own roll.
  void (*applyFailed)(const CardPlay&) = nullptr;
};

std::span<const CardEffect> AttackCards();
std::span<const CardEffect> DamageCards();
std::span<const CardEffect> StatCards();
std::span<const CardEffect> DiceCards();
std::span<const CardEffect> HandCards();
std::span<const CardEffect> ExchangeCards();
std::span<const CardEffect> StatusCards();
std::span<const CardEffect> TrapCards();
std::span<const CardEffect> BoardCards();
std::span<const CardEffect> MoveCards();

}  // namespace orvane::rules
