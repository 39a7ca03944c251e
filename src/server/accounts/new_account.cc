/*
 * Builds the account that a new player starts with. `NewAccount` fills in the defaults, then
 * `GiveStartingUnits` adds heroes, forts and cards, and `GiveFreeTickets` the tickets. Heroes go
 * through `UnlockHero`, which also works on an account that already has the hero. The result
 * exists only in memory and gets its code when the store adds it.
 */
#include "server/accounts/new_account.h"

#include <algorithm>

#include "core/lists.h"
#include "server/accounts/catalog.h"
#include "server/draws.h"
#include "tables/events/event_mode_table.h"
#include "tables/lobby/player_info_table.h"
#include "tables/match/action_card_data_table.h"
#include "tables/match/base_info_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/equipment_table.h"

namespace orvane::server {
namespace {

constexpr int64_t kStartingGold = 500;
constexpr int64_t kStartingGems = 50;
// At exactly this score the client suggests a training match before a ranked one.
constexpr int32_t kNewcomerScore = 1;

// A newcomer can try an event mode before paying for it.
void GiveFreeTickets(Account& account, const tables::DataTable& tables) {
  // The event table and the mode's configuration may both be absent, and then the account gets no
  // tickets.
  const tables::EventModeTable* modes = tables.eventModeTable();
  const tables::Config* config = modes ? modes->GetConfig("MONSTER_JACK", 0) : nullptr;
  if (config && config->freeTicketCount > 0) {
    account.items[ItemIdOf(tables, tables::ItemType::Ticket)] = config->freeTicketCount;
  }
}

// The rest of the heroes, forts and cards are earned through chests, the shop, crafting and the markets.
void GiveStartingUnits(Account& account, const tables::DataTable& tables) {
  UnlockHero(account, tables, account.heroId);
  account.forts[account.fortId] = {.grade = 1};
  // The kind of a unit is found by asking the hero, fort and card tables in turn, and the first
  // that knows the id decides. An id that none of them knows is skipped.
  for (const tables::StartingUnit& unit : tables.playerInfoTable().records_StartingUnit) {
    if (tables.characterInfoTable().FindPlayerCharacterInfo(unit.itemId)) {
      UnlockHero(account, tables, unit.itemId);
    } else if (tables.baseInfoTable().FindBaseInfo(unit.itemId)) {
      account.forts[unit.itemId] = {.grade = 1};
    } else if (tables.actionCardDataTable().FindCard(unit.itemId) && !Contains(account.cards, unit.itemId)) {
      // A hero unlocked before may have brought this card in its deck, hence the check for a
      // duplicate.
      account.cards.push_back(unit.itemId);
    }
  }
}

}  // namespace

void UnlockHero(Account& account, const tables::DataTable& tables, uint32_t heroId) {
  Hero& hero = account.heroes[heroId];
  // Grade 0 becomes 1 and grade 3 stays 3, so unlocking a hero again costs it nothing here.
  hero.grade = std::max<uint8_t>(hero.grade, 1);
  // Skin and deck are set to the defaults on every call, while an emoticon or dice skin already
  // chosen is kept.
  hero.skinId = DefaultSkinOf(tables, heroId);
  // `front` needs a list that is not empty, here and for the dice skins.
  if (hero.emoticonId == 0) hero.emoticonId = account.emoticons.front();
  if (hero.diceSkinId == 0) hero.diceSkinId = account.diceSkins.front();
  hero.deck = StartingDeckOf(tables, heroId);
  if (!Contains(account.skins, hero.skinId)) account.skins.push_back(hero.skinId);
  for (const uint32_t card : hero.deck) {
    // A 0 is an empty place in the deck and must not become an owned card.
    if (card != 0 && !Contains(account.cards, card)) account.cards.push_back(card);
  }
  // `try_emplace` leaves an existing entry as it is, where an assignment would reset it.
  for (const auto* equipment : tables.equipmentTable().GetEquipmentInfos(heroId))
    account.equipment.try_emplace(equipment->id);
}

Account NewAccount(const tables::DataTable& tables, IRandomNumbers& random, uint32_t country) {
  // A country that the tables lack is stored as 0. The emoticon and the dice skin have to be in
  // their lists before the units are given, because `UnlockHero` takes the first of each.
  Account account{.nickname = DrawNickname(random),
                  .country = tables.playerInfoTable().FindCountryInfo(country) ? country : 0,
                  .titleIcon = IdOf(tables, Constant::PHOTO_DEFAULT),
                  .gold = kStartingGold,
                  .gems = kStartingGems,
                  .heroId = IdOf(tables, Constant::DEFAULT_HERO_ID),
                  .fortId = IdOf(tables, Constant::DEFAULT_BASE_ID),
                  .emoticons = {IdOf(tables, Constant::DEFAULT_EMOTICON_ID)},
                  .diceSkins = {IdOf(tables, Constant::DEFAULT_DICESKIN_ID)},
                  .score = kNewcomerScore};
  GiveStartingUnits(account, tables);
  GiveFreeTickets(account, tables);
  return account;
}

}  // namespace orvane::server
