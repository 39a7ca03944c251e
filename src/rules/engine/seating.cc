/*
 * Turns a loadout of table ids into a seated player. SeatPlayer looks up the hero, skin and fort,
 * has MakeAccountOwnData gather levels, upgrades, equipment and deck, and passes it all to the
 * match.
 */
#include "rules/engine/seating.h"

#include "core/lists.h"
#include "rules/engine/rule_manager.h"
#include "tables/data_table.h"
#include "tables/match/action_card_data_table.h"
#include "tables/match/base_info_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/character_skin_table.h"

namespace orvane::rules {
namespace {

// Finds the card by its alias, so its id may change in the tables. The answer is 0 when there is
// no such row.
uint32_t RandomDieCardID(const tables::DataTable& tables) {
  const auto* card = FindIf(tables.actionCardDataTable().records_ActionCardData,
                            [](const tables::ActionCardData& row) { return row.nameAlias == "DiceCardRandom"; });
  return card ? card->id : 0;
}

}  // namespace

AccountOwnData MakeAccountOwnData(const tables::DataTable& tables, const SeatLoadout& loadout) {
  AccountOwnData account;
  account.characterLevel = static_cast<uint32_t>(loadout.heroLevel);
  account.characterUpgrade = tables.characterInfoTable().FindUpgradeCost(loadout.heroID, loadout.heroLevel);
  account.baseUpgrade = tables.baseInfoTable().FindUpgradeCost(loadout.fortID, loadout.fortLevel);
  // The fort's level is taken from the upgrade row, not straight from the loadout. Without a row
  // it keeps its default.
  if (account.baseUpgrade) account.baseLevel = static_cast<uint32_t>(account.baseUpgrade->slot1SkillLev);
  account.IsBaseBoost = loadout.isFortBoosted;
  account.equipCollection = loadout.equipment;

  std::vector<uint32_t> deck = loadout.deck;
  // Sorting a copy makes the listing order irrelevant: 7, 0, 3 and 3, 7, 0 both become 0, 3, 7.
  StableSort(deck);
  account.CountNumCustomDeckCardsSet(deck);
  account.AppendDeckCardData(tables.actionCardSetTable().GetBasicDeck(), /*isBasicDeckData=*/true, 0);
  // The random die's id is passed along for the zeros in the custom deck; the basic deck above
  // gets 0 instead.
  account.AppendDeckCardData(deck, /*isBasicDeckData=*/false, RandomDieCardID(tables));
  return account;
}

Player* SeatPlayer(RuleManager& game, uint32_t playerNumber, const SeatLoadout& loadout,
                   const TutorialInGameCharacterData* tutorialData) {
  const tables::DataTable& tables = game.Tables();
  const tables::CharacterSkinTable& skins = tables.characterSkinTable();
  const tables::CharacterInfo* hero = tables.characterInfoTable().FindPlayerCharacterInfo(loadout.heroID);
  const tables::CharacterSkin* skin =
      loadout.skinID != 0 ? skins.FindCharacterSkin(loadout.skinID) : skins.FindDefaultCharacterSkin(loadout.heroID);
  const tables::BaseInfo* fort = tables.baseInfoTable().FindBaseInfo(loadout.fortID);
  // All three rows are checked before the match is touched, so a refusal here leaves nobody half
  // seated.
  if (!hero || !skin || !fort) return nullptr;
  // The player number also serves as the team number, which puts differently numbered players on
  // different teams.
  return game.AppendPlayer(playerNumber, playerNumber, fort->skill1, MakeAccountOwnData(tables, loadout), *hero, *skin,
                           tutorialData);
}

}  // namespace orvane::rules
