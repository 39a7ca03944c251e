/*
 * Makes a simulated player send requests about heroes, equipment, names, decks and cosmetics, and
 * states beforehand how the server should answer. All but the look at a profile read the stored
 * account first and send nothing if there is none. They then hand the trader an intent, the
 * request, its cost, a function that applies the reply to the client and one that names the goods
 * gained. A request that should be refused is still sent, with an empty cost. AddCollectionTrades
 * makes these functions available to the caller's table.
 */
#include "client/account/user_data_manager.h"
#include "client/net/game/socket_network.h"
#include "client/net/network_manager.h"
#include "core/lists.h"
#include "core/numbers.h"
#include "protocol/records/shop.h"
#include "server/accounts/account.h"
#include "sim/economy/trader.h"
#include "tables/built_tables.h"
#include "tables/const_data_table.h"
#include "tables/lobby/item_info_table.h"
#include "tables/lobby/shop_item_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/equipment_table.h"

// The collection's requests, each priced from the tables by what the server holds before it is sent: grade-ups of
// heroes and equipment, nicknames and decks.

namespace orvane::sim {
namespace {

using namespace protocol;

constexpr int32_t kForgedRequestShare = 15;
// The name flag at which a further change costs gems; with any other value the change is taken to
// be free.
constexpr uint8_t kNicknamePaid = 2;

const tables::DataTable& HeroTables() { return tables::StarterTables(); }

// Money is counted in the same holdings as pieces and goods, under the id of its item.
uint32_t GoldItemId() { return HeroTables().iteminfoTable().FindItem(tables::ItemType::Gold)->id; }
uint32_t GemItemId() { return HeroTables().iteminfoTable().FindItem(tables::ItemType::Cash)->id; }

void ApplyUnitUpgrade(const SC_UPGRADE_UNIT& reply) {
  UserData().ApplyProtocol(reply);
  // The reply's coin replaces the gold held and is not subtracted from it, so the client takes
  // over the server's total.
  UserData().moneyData.gold = reply.coin;
}

// Heroes and equipment share this request and differ only in the item id. A raise reports no goods
// gained, for it changes a grade and adds no item.
void SendUnitUpgrade(Trader& trader, uint32_t itemId, Intent intent, Holdings cost) {
  trader.Send<SC_UPGRADE_UNIT>(
      "raise a unit", intent,
      [itemId](const auto& handler) { GameServer().RequestUpgradeUnit({.itemId = itemId}, handler); }, std::move(cost),
      ApplyUnitUpgrade, [](const SC_UPGRADE_UNIT&) { return Holdings{}; });
}

// A hero of the account, raised if its pieces and gold suffice and refused otherwise. Unlocking one brings its skin
// and deck, which are not priced here, so only heroes already unlocked are raised.
void RaiseAHero(Trader& trader) {
  const auto account = trader.Stored();
  if (!account) return;
  std::vector<uint32_t> heroes;
  for (const auto& [id, hero] : account->heroes) {
    if (hero.grade > 0) heroes.push_back(id);
  }
  if (heroes.empty()) return;
  const uint32_t heroId = trader.Pick(heroes);
  const server::Hero& hero = account->heroes.at(heroId);
  // Null when the table has no row for the next grade, so it is tested before its prices are read.
  const tables::CharacterUpgrade* next = HeroTables().characterInfoTable().FindUpgradeCost(heroId, hero.grade + 1);
  const bool affordable = next && hero.pieces >= next->usePiece && account->gold >= next->priceGold;
  Holdings cost;
  // With a price of 500 gold and 20 pieces, the cost is 500 under the gold's id and 20 under the
  // hero's own id.
  if (affordable) cost = {{GoldItemId(), next->priceGold}, {heroId, next->usePiece}};
  SendUnitUpgrade(trader, heroId, affordable ? Intent::Legal : Intent::Illegal, cost);
}

// A piece of equipment, which also takes its hero's pieces, once the hero's grade allows it.
void RaiseEquipment(Trader& trader) {
  const auto account = trader.Stored();
  if (!account || account->equipment.empty()) return;
  std::vector<uint32_t> pieces;
  for (const auto& [id, unit] : account->equipment) pieces.push_back(id);
  const uint32_t equipId = trader.Pick(pieces);
  const server::Unit& unit = account->equipment.at(equipId);
  const tables::EquipmentTable& table = HeroTables().equipmentTable();
  const tables::EquipmentInfo* row = table.FindEquipInfo(equipId);
  const tables::EquipmentUpgrade* next = table.FindEquipUpgrade(equipId, unit.grade + 1);
  // The row's equipId is the key of the hero whose pieces and grade count here. Without a row the
  // search is skipped and the end stands for no wearer.
  const auto wearer = row ? account->heroes.find(row->equipId) : account->heroes.end();
  const tables::CharacterInfo* heroRow =
      row ? HeroTables().characterInfoTable().FindPlayerCharacterInfo(row->equipId) : nullptr;
  // A limit of the unit's own goes before the default from the tables; zero or less means that it
  // has none.
  const int32_t maxGrade =
      unit.maxGrade > 0
          ? unit.maxGrade
          : HeroTables().constDataTable().FindConstValueToInt(tables::ConstEnumType::DEFAULT_EQUIPMENT_MAXGRADE);
  // The missing rows and the missing wearer are ruled out first, as the later terms read through
  // them. The limit itself can be reached but not passed: with a limit of 5, grade 4 may still
  // rise and grade 5 may not.
  const bool allowed = next && wearer != account->heroes.end() && heroRow && wearer->second.grade > 0 &&
                       wearer->second.grade >= heroRow->equipLimitLevel && unit.grade < maxGrade;
  // Two stocks of pieces must suffice, the equipment's and the hero's. Testing allowed first keeps
  // next and wearer from being read when they are missing.
  const bool affordable = allowed && unit.pieces >= next->usePiece && wearer->second.pieces >= next->heroPieceCount;
  Holdings cost;
  if (affordable) {
    cost = {{equipId, next->usePiece}};
    // Adds to the entry, so that the two amounts would be summed if both ids were the same.
    cost[row->equipId] += next->heroPieceCount;
  }
  SendUnitUpgrade(trader, equipId, affordable ? Intent::Legal : Intent::Illegal, cost);
}

// A new nickname, free once and then for gems; now and then one that breaks the rules.
void ChangeTheNickname(Trader& trader) {
  const auto account = trader.Stored();
  if (!account) return;
  const bool forged = trader.Chance(kForgedRequestShare);
  // The forged name has a comma and an exclamation mark in it; the others look like Trader42.
  const std::string name = forged ? "bad,name!" : "Trader" + std::to_string(trader.random().GetRandomNumber(10, 99));
  const bool paid = account->profile.nameFlag == kNicknamePaid;
  const int64_t price = HeroTables().constDataTable().FindConstValueToInt(tables::ConstEnumType::NICKNAME_CHANGE_COST);
  // A free change needs no gems. Once changes are paid, a price of 100 is met by exactly 100 gems
  // and refused at 99.
  const bool affordable = !paid || account->gems >= price;
  Holdings cost;
  // Only a paid change that should succeed has a cost; a free, forged or unaffordable one leaves
  // it empty.
  if (paid && affordable && !forged) cost = {{GemItemId(), price}};
  trader.Send<SC_REGISTER_NICK>(
      "change the nickname", forged || !affordable ? Intent::Illegal : Intent::Legal,
      [name](const auto& handler) { GameServer().RequestChangeNickname({name}, handler); }, cost,
      [](const SC_REGISTER_NICK& reply) {
        MyAccount().nickName = reply.nickname;
        MyAccount().NameChangeFlag = reply.nameFlag;
        // The gems are set from the reply after a free change as well.
        UserData().moneyData.gems = reply.cash;
      },
      [](const SC_REGISTER_NICK&) { return Holdings{}; });
}

// A hero's deck saved again as it is, or with a card that the account does not own.
void SaveADeck(Trader& trader) {
  const auto account = trader.Stored();
  if (!account || account->heroes.empty()) return;
  std::vector<uint32_t> heroes;
  for (const auto& [id, hero] : account->heroes) {
    // Only heroes already unlocked, with a grade above zero, have their deck saved.
    if (hero.grade > 0) heroes.push_back(id);
  }
  if (heroes.empty()) return;
  const uint32_t heroId = trader.Pick(heroes);
  std::vector<uint32_t> deck = account->heroes.at(heroId).deck;
  // A shorter deck is filled up with zeros and a longer one is cut, so the request has one entry
  // for each slot.
  deck.resize(kDeckSlotCount);
  const bool forged = trader.Chance(kForgedRequestShare);
  if (forged) deck.front() = 70'000'001;
  // The unchanged deck is not checked here against any rule, so its intent leaves both answers
  // open. The deck is copied into the reply's handler too, since the client's collection needs the
  // cards that were sent along with the answer.
  trader.Send<SC_CARD_PRESET>(
      "save a deck", forged ? Intent::Illegal : Intent::Either,
      [heroId, deck](const auto& handler) { GameServer().RequestUpdateCardPreset({heroId, deck}, handler); }, {},
      [deck](const SC_CARD_PRESET& reply) { MyCollection().ApplyProtocol(deck, reply); },
      [](const SC_CARD_PRESET&) { return Holdings{}; });
}

// Dice or emoticons for the customisation, each sold once: bought again, or without the money, they are refused.
void BuyACosmetic(Trader& trader) {
  using Section = tables::ShopItemTable::EventType;
  const auto account = trader.Stored();
  if (!account) return;
  std::vector<const tables::ShopList*> rows;
  for (const Section section : {Section::DiceSkin, Section::Emoticon}) {
    for (const tables::ShopList* row : HeroTables().shopItemTable().FindShopSortItem(section)) rows.push_back(row);
  }
  if (rows.empty()) return;
  const tables::ShopList& row = *trader.Pick(rows);
  const bool isDice = row.EventType == Section::DiceSkin;
  // Dice and emoticons are held in separate lists, so the row's section decides which one is
  // searched.
  const bool owned = Contains(isDice ? account->diceSkins : account->emoticons, row.buyItem);
  const int64_t price = ToInt<int64_t>(row.price);
  // A row that is not paid in gems is measured against the gold, whatever its pay item.
  const int64_t purse = row.payItem == GemItemId() ? account->gems : account->gold;
  const bool legal = !owned && purse >= price;
  Holdings cost;
  if (legal) cost = {{row.payItem, price}};
  // The id is copied out so that the function naming the gain can hold it by value: one piece of
  // the item bought.
  const uint32_t bought = row.buyItem;
  trader.Send<SC_SHOP_BUY_ITEM>(
      "buy dice or emoticons", legal ? Intent::Legal : Intent::Illegal,
      [shopId = row.shopId](const auto& handler) { GameServer().RequestItemBuy({.shopId = shopId}, handler); }, cost,
      [](const SC_SHOP_BUY_ITEM& reply) { UserData().moneyData.ApplyData(reply.coin, reply.cash); },
      [bought](const SC_SHOP_BUY_ITEM&) { return Holdings{{bought, 1}}; });
}

void LookAtAProfile(Trader& trader) {
  // The profile asked for is the trader's own. It has no cost, gain or change to the client to
  // pass on.
  const uint64_t code = trader.playerCode();
  trader.Send<SC_PLAYER_PROFILE>("look at a profile", Intent::Legal,
                                 [code](const auto& handler) { GameServer().RequestProfile({code}, handler); });
}

}  // namespace

void AddCollectionTrades(std::vector<TradeRow>& rows) {
  // Appended at the end, so rows that other trades have already added stay in place.
  rows.insert(rows.end(), {{"raise a hero", 3, RaiseAHero},
                           {"raise equipment", 2, RaiseEquipment},
                           {"change the nickname", 1, ChangeTheNickname},
                           {"save a deck", 2, SaveADeck},
                           {"look at a profile", 1, LookAtAProfile},
                           {"buy dice or emoticons", 1, BuyACosmetic}});
}

}  // namespace orvane::sim
