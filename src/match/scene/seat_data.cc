/*
 * Turns a room's seat into what the rules need: rows from the static tables, and account data
 * built from levels, equipment and deck. A row that cannot be found is described in problem, so
 * check that text before using the pointers. A seat with a Wanted level then has its deck
 * replaced.
 */
#include "match/scene/seat_data.h"

#include <fmt/format.h>

#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "rules/engine/seating.h"
#include "tables/events/wanted_event_table.h"
#include "tables/match/base_info_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/character_skin_table.h"

namespace orvane::match {
namespace {

/// The opponent of a Wanted hunt plays exactly the deck of its seat, and shows other cards.
void DealWantedDeck(rules::AccountOwnData& account, const PlayerInfo& seat) {
  const auto opponent = UserData().userEvent.WantedAIInfo;
  const tables::WantedEventTable* table = Tables().wantedEventTable();
  // Without an opponent, a table or a matching card group this is null, and an empty list of shown
  // cards is passed on below.
  const tables::CardInfo* cards = opponent && table ? table->GetCardInfo(opponent->cardGroupId) : nullptr;

  std::vector<uint32_t> deck;
  for (const protocol::CARD_INFO& card : seat.deckData) deck.push_back(card.itemId);
  // The account was already built with the seat's sorted deck, so both lists are emptied before
  // the Wanted deck is appended.
  account.deckCardData.clear();
  account.deckCardDataCustom.clear();
  account.AppendDeckCardData_Wanted(deck, cards ? cards->ViewCardIdList : std::vector<uint32_t>());
}

}  // namespace

// Members are initialised in the order of their declaration. FindProblem reads hero, skin, fort
// and account, so problem must stay declared after them.
SeatData::SeatData(const PlayerInfo& seat)
    : hero(Tables().characterInfoTable().FindPlayerCharacterInfo(seat.characterId)),
      skin(Tables().characterSkinTable().FindCharacterSkin(seat.characterSkinId)),
      fort(Tables().baseInfoTable().FindBaseInfo(seat.baseId)),
      account(rules::MakeAccountOwnData(Tables(), {.heroID = seat.characterId,
                                                   .heroLevel = static_cast<int>(seat.characterlevel),
                                                   .fortID = seat.baseId,
                                                   .fortLevel = static_cast<int>(seat.baselevel),
                                                   .isFortBoosted = seat.IsBaseBoost,
                                                   .equipment = seat.ExportEquipListToGradeDatas(),
                                                   .deck = seat.GetSortedDeckData()})),
      problem(FindProblem(seat)) {
  account.WantedModeLevel = seat.WantedModeLevel;
  if (seat.WantedModeLevel > 0) DealWantedDeck(account, seat);
}

// Names only the first gap: a seat lacking both its fort and its skin reports the fort. Each
// upgrade is tested after the row it belongs to, so an unknown ID is not reported as a missing
// level.
std::string SeatData::FindProblem(const PlayerInfo& seat) const {
  if (!hero) return fmt::format("> fail to find character info..id : {}", seat.characterId);
  if (!fort) return fmt::format("> fail to find base info.. id : {}", seat.baseId);
  if (!account.baseUpgrade)
    return fmt::format("> fail to find base upgrade.. id : {} baseUpgrade : {}", seat.baseId, seat.baselevel);
  if (!skin) return fmt::format("> fail to find character skin.. id : {}", seat.characterSkinId);
  if (!account.characterUpgrade)
    return fmt::format("> fail to find character upgrade.. id : {} level : {}", seat.characterId, seat.characterlevel);
  return {};
}

}  // namespace orvane::match
