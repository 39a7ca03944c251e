/*
 * Shows a player the account's collection and lets it be changed: heroes, forts, equipment, skins,
 * emoticons, dice skins, cards and decks. UnitList sends it whole, the select handlers and
 * SaveDeck store a choice on one hero, and Upgrade passes a request to the handler for its kind of
 * unit. An entry in the hero or fort map is not yet ownership, as it may stand at grade 0;
 * Unlocked holds the choices to a grade above that. The arena handlers come in through
 * ChooseLineUp, which checks and stores the line-up before a match.
 */
#include "server/game/collection_operations.h"

#include <algorithm>
#include <utility>

#include "core/lists.h"
#include "server/accounts/new_account.h"
#include "server/game/fort_operations.h"
#include "server/game/inventory.h"
#include "tables/match/action_card_data_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/character_skin_table.h"
#include "tables/match/equipment_table.h"

namespace orvane::server {

using namespace protocol;

namespace {

// The ids are unsigned in the account and signed on the wire; the range constructor converts them
// one by one.
std::vector<int32_t> WireIds(const std::vector<uint32_t>& ids) { return {ids.begin(), ids.end()}; }

SC_UNIT_LIST UnitList(Call& call) {
  const Account& account = call.account;
  SC_UNIT_LIST list{.slotCount = ChestSlotCount(call.tables),
                    .deckCost = static_cast<uint8_t>(IntOf(call.tables, Constant::CARD_COST_MAX)),
                    .unlockSlot = account.chests.unlockSlot,
                    .unlockTime = account.chests.unlockTime,
                    .serverTime = call.now.ticks,
                    .skinList = WireIds(account.skins),
                    .emoticonList = WireIds(account.emoticons),
                    .diceSkinList = WireIds(account.diceSkins)};
  for (const auto& [slot, chestId] : account.chests.bySlot) list.boxList.push_back({chestId, slot});
  // Heroes at grade 0 are listed too, so the client can show the pieces gathered before the
  // unlock.
  for (const auto& [id, hero] : account.heroes) {
    list.chrList.push_back(HeroInfo(id, hero));
    list.cardPresetList.push_back({id, hero.deck});
  }
  for (const auto& [id, fort] : account.forts) {
    list.blockList.push_back(FortInfo(id, fort));
    list.craftList.push_back(WorkshopInfo(account, id));
  }
  for (const auto& [id, unit] : account.equipment) list.equipList.push_back(EquipmentInfo(call.tables, id, unit));
  // A card is either owned or not, so its count is 1; CraftCard turns a second copy into crystals.
  for (const uint32_t card : account.cards) list.cardList.push_back({card, 1});
  for (const auto& [id, stack] : account.items) list.extraItemList.push_back({id, stack});
  return list;
}

// The result refers to the entry inside the map, so callers write straight to the account. Unlike
// the map's operator[], find adds no entry for an unknown id.
template <class Owned>
Owned& Unlocked(std::map<uint32_t, Owned>& units, uint32_t id) {
  const auto unit = units.find(id);
  Require(unit != units.end() && unit->second.grade > 0, "The account has no such hero or fort.");
  return unit->second;
}

SC_SKIN_SELECT SelectSkin(Call& call, const CS_SKIN_SELECT& request) {
  const auto* skin = call.tables.characterSkinTable().FindCharacterSkin(request.skinId);
  // Owning the skin is not enough: it must also belong to the hero named, or one hero could wear
  // another's.
  Require(skin && skin->characterid == request.chrId && Contains(call.account.skins, request.skinId),
          ErrorCode::SKIN_SELECT_MISSING);
  Unlocked(call.account.heroes, request.chrId).skinId = request.skinId;
  return {request.chrId, request.skinId};
}

SC_EMOTICON_SELECT SelectEmoticon(Call& call, const CS_EMOTICON_SELECT& request) {
  // An emoticon is not tied to a hero, so any owned one fits any unlocked hero. SelectDice follows
  // the same rule.
  Require(Contains(call.account.emoticons, request.emoticonId), ErrorCode::EMOTICON_SELECT_MISSING);
  Unlocked(call.account.heroes, request.chrId).emoticonId = request.emoticonId;
  return {request.chrId, request.emoticonId};
}

SC_DICESKIN_SELECT SelectDice(Call& call, const CS_DICESKIN_SELECT& request) {
  Require(Contains(call.account.diceSkins, request.diceSkinId), ErrorCode::SKIN_SELECT_MISSING);
  Unlocked(call.account.heroes, request.chrId).diceSkinId = request.diceSkinId;
  return {request.chrId, request.diceSkinId};
}

SC_CARD_PRESET SaveDeck(Call& call, const CS_CARD_PRESET& request) {
  Require(request.cardset.size() == kDeckSize, "A deck has five places.");
  uint32_t cost = 0;
  for (const uint32_t id : request.cardset) {
    // An id of 0 is an empty place: it costs nothing and may repeat. The deck 7, 0, 9, 0, 0 with
    // cards costing 3 and 4 comes to 7, and passes if the limit is 7 or more.
    if (id == 0) continue;
    const auto* card = call.tables.actionCardDataTable().FindUICard(id);
    Require(card && Contains(call.account.cards, id), "The account has no such card.");
    Require(std::ranges::count(request.cardset, id) == 1, "A deck holds each card once.");
    cost += card->cardCost;
  }
  // The cost is unsigned and the limit signed; cmp_less_equal compares their true values, where a
  // plain <= would turn a negative limit into a huge one.
  Require(std::cmp_less_equal(cost, IntOf(call.tables, Constant::CARD_COST_MAX)),
          ErrorCode::REG_MATCH_OVERFLOW_DECKCOST);
  // The deck is stored just as sent, empty places included, so the order of the cards is kept.
  Unlocked(call.account.heroes, request.chrId).deck = request.cardset;
  return {request.chrId};
}

// A hero's grade-up takes the next grade's pieces and gold; the first one unlocks it with its skin and deck. The
// client's discount claim is refused, as no sale runs.
SC_UPGRADE_UNIT UpgradeHero(Call& call, const CS_TARGET_ITEM& request) {
  Require(!request.checkEvent, ErrorCode::DISCOUNT_EVENT_INACTIVE);
  const tables::CharacterInfoTable& heroes = call.tables.characterInfoTable();
  Require(heroes.FindPlayerCharacterView(request.itemId), "There is no such hero.");
  Account& account = call.account;
  // A hero that the account has no entry for gets one here, so the checks below need no separate
  // case for it.
  Hero& hero = account.heroes[request.itemId];
  // The price is in the row of the grade to be reached: a hero at grade 3 pays by row 4. No such
  // row means that it has its last grade.
  const tables::CharacterUpgrade* next = heroes.FindUpgradeCost(request.itemId, hero.grade + 1);
  Require(next != nullptr, ErrorCode::UPGRADE_UNIT_FINALITY);
  Require(hero.pieces >= next->usePiece, ErrorCode::UPGRADE_UNIT_SHORT_PIECE);
  Require(account.gold >= next->priceGold, ErrorCode::UPGRADE_UNIT_SHORT_GOLD);
  hero.pieces -= next->usePiece;
  account.gold -= next->priceGold;
  ++hero.grade;
  // The reply is built after this call, so it shows the hero as UnlockHero leaves it.
  if (hero.grade == 1) UnlockHero(account, call.tables, request.itemId);
  return {.coin = account.gold, .updatedUnit = HeroInfo(request.itemId, account.heroes.at(request.itemId))};
}

// A piece of equipment takes its own pieces and its hero's pieces, once the hero's grade allows it: the price that its
// button shows, and what the screen checks. No gold, as the screen never asks for it. The hero's new count of pieces
// is pushed before the reply.
SC_UPGRADE_UNIT UpgradeEquipment(Call& call, const CS_TARGET_ITEM& request) {
  Require(!request.checkEvent, ErrorCode::DISCOUNT_EVENT_INACTIVE);
  const tables::EquipmentTable& table = call.tables.equipmentTable();
  // The row is used without a null check because Upgrade comes here only after finding it under
  // the same id. A new caller must do likewise.
  const tables::EquipmentInfo& row = *table.FindEquipInfo(request.itemId);
  Account& account = call.account;
  // The row's equipId is the id of the hero who wears the piece, not of the piece itself.
  const auto wearer = account.heroes.find(row.equipId);
  const tables::CharacterInfo* heroRow = call.tables.characterInfoTable().FindPlayerCharacterInfo(row.equipId);
  Require(wearer != account.heroes.end() && heroRow && wearer->second.grade > 0, "The hero is not unlocked.");
  Hero& hero = wearer->second;
  Require(hero.grade >= heroRow->equipLimitLevel, "The hero's grade does not allow equipment yet.");
  Unit& equipment = account.equipment[request.itemId];
  const tables::EquipmentUpgrade* next = table.FindEquipUpgrade(request.itemId, equipment.grade + 1);
  Require(next != nullptr, ErrorCode::UPGRADE_UNIT_FINALITY);
  // Besides the table's last row, each piece has a limit of its own, which BreakLimit raises. A
  // piece at grade 5 with a limit of 5 stops here even if the table has a row for 6.
  Require(equipment.grade < EquipmentInfo(call.tables, request.itemId, equipment).maxGrade,
          ErrorCode::UPGRADE_UNIT_FINALITY);
  // Both counts are checked before either is reduced, so a shortage of one kind does not use up
  // the other.
  Require(equipment.pieces >= next->usePiece && hero.pieces >= next->heroPieceCount,
          ErrorCode::UPGRADE_UNIT_SHORT_PIECE);
  equipment.pieces -= next->usePiece;
  hero.pieces -= next->heroPieceCount;
  ++equipment.grade;
  // The reply has room for one unit, and that is the equipment, so the hero has to travel
  // separately.
  call.Send(op::UnitInfo.Encode({HeroInfo(row.equipId, hero)}));
  return {.coin = account.gold, .updatedUnit = {request.itemId, equipment.grade, equipment.pieces}};
}

// One request raises a hero, a piece of equipment or a fort, by the kind of the id.
SC_UPGRADE_UNIT Upgrade(Call& call, const CS_TARGET_ITEM& request) {
  if (call.tables.equipmentTable().FindEquipInfo(request.itemId)) return UpgradeEquipment(call, request);
  if (call.tables.characterInfoTable().FindPlayerCharacterView(request.itemId)) return UpgradeHero(call, request);
  // Any id that is neither equipment nor a hero ends up here, so it is left to UpgradeFort to deal
  // with unknown ones.
  return UpgradeFort(call, request);
}

}  // namespace

void ChooseLineUp(Call& call, uint32_t heroId, uint32_t skinId, uint32_t fortId) {
  // Called only for its check. The fort comes first and SelectSkin checks hero and skin before it
  // stores anything, so a refusal leaves the whole line-up as it was.
  Unlocked(call.account.forts, fortId);
  SelectSkin(call, {heroId, skinId});
  call.account.heroId = heroId;
  call.account.fortId = fortId;
}

void Operations::AddCollection() {
  On(op::GetUnitList, UnitList);
  On(op::SelectSkin, SelectSkin);
  On(op::SelectEmoticon, SelectEmoticon);
  On(op::SelectDiceSkin, SelectDice);
  On(op::UpdateCardPreset, SaveDeck);
  // Upgrades spend pieces and gold, so a request sent again must not act twice. The choices above
  // only store a value, and repeating one gives the same state.
  OnceOn(op::UpgradeUnit, Upgrade);
}

}  // namespace orvane::server
