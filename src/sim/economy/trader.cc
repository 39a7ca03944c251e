/*
 * Judges what each simulated request did to an account by comparing the server's holdings before
 * and after it. `Begin` takes the snapshot and `End` compares: a refusal must change nothing, and
 * a balanced success must leave the old holdings less the cost plus the gains. `CheckModel` then
 * sets the client's own figures against the server's. Whatever disagrees goes through `Fail`,
 * which raises one figure of the tally and logs the request.
 */
#include "sim/economy/trader.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/account/client_data.h"
#include "client/account/user_data_manager.h"
#include "core/log.h"
#include "server/accounts/account.h"
#include "server/accounts/guild.h"
#include "tables/built_tables.h"
#include "tables/lobby/item_info_table.h"

namespace orvane::sim {
namespace {

// Gives 0 for a type that the table lacks, which is also `kDiamonds`, so `HoldingsOf` needs rows
// for both gold and cash.
uint32_t ItemIdOf(tables::ItemType type) {
  const tables::ItemList* item = tables::StarterTables().iteminfoTable().FindItem(type);
  return item ? item->id : 0;
}

// A card or a skin is owned or not, so a second one adds nothing.
bool IsOwnedOnce(uint32_t itemId) {
  const tables::ItemList* item = tables::StarterTables().iteminfoTable().FindItem(itemId);
  return item && (item->type == tables::ItemType::HeroSkin || item->type == tables::ItemType::ActionCard);
}

// Where the account model keeps a counted item; tickets are the event modes'.
int32_t ModelCountOf(uint32_t itemId) {
  const tables::ItemList* item = tables::StarterTables().iteminfoTable().FindItem(itemId);
  if (item && item->type == tables::ItemType::Ticket) return MyAccount().eventModeTicketCount;
  const UserItemPtr held = UserData().collectionData.FindItemData(itemId);
  return held ? held->itemCount : 0;
}

std::string Describe(const Holdings& holdings) {
  std::string text;
  for (const auto& [id, count] : holdings) text += fmt::format(" {}:{}", id, count);
  return text;
}

}  // namespace

Holdings HoldingsOf(const server::Account& account) {
  Holdings holdings{{ItemIdOf(tables::ItemType::Gold), account.gold},
                    {ItemIdOf(tables::ItemType::Cash), account.gems},
                    {kDiamonds, ToInt<int64_t>(account.wallet.diamonds)}};
  for (const auto& [id, count] : account.items) holdings[id] += count;
  for (const auto& [id, hero] : account.heroes) holdings[id] += hero.pieces;
  for (const auto& [id, fort] : account.forts) holdings[id] += fort.pieces;
  for (const auto& [id, piece] : account.equipment) holdings[id] += piece.pieces;
  // Only the id is stored for these, so holding one counts as 1, the value to which `Balance` caps
  // a card or a skin.
  for (const uint32_t card : account.cards) holdings[card] = 1;
  for (const uint32_t skin : account.skins) holdings[skin] = 1;
  for (const uint32_t dice : account.diceSkins) holdings[dice] = 1;
  for (const uint32_t pack : account.emoticons) holdings[pack] = 1;
  // `End` and `Balance` compare whole maps, in which an entry of 0 would differ from no entry.
  // Negative counts stay in, for `End` to report.
  std::erase_if(holdings, [](const auto& entry) { return entry.second == 0; });
  return holdings;
}

Trader::Trader(World& world, Client& client, uint32_t seed, Tally& tally, std::string runName)
    : m_world(world), m_client(client), m_random(seed), m_tally(tally), m_runName(std::move(runName)) {
  m_playerCode = m_client.Do([] { return MyAccount().playerCode; });
}

std::optional<server::Account> Trader::Stored() { return m_world.server().FindAccount(m_playerCode); }

std::optional<server::Account> Trader::StoredOf(uint64_t playerCode) {
  return m_world.server().FindAccount(playerCode);
}

std::optional<server::Guild> Trader::StoredGuild(uint64_t guildCode) { return m_world.server().FindGuild(guildCode); }

Holdings Trader::ServerHoldings() {
  const auto account = Stored();
  return account ? HoldingsOf(*account) : Holdings{};
}

int64_t Trader::Begin(std::string_view name, Intent intent, Holdings cost) {
  const double now = std::chrono::duration<double>(m_world.now()).count();
  // The snapshot has to be taken before the request leaves, so `Send` calls this first. The new
  // serial makes a late answer to an earlier request fail `IsAwaiting`, which drops it.
  m_pending = Pending{++m_serial, std::string(name), intent, ServerHoldings(), std::move(cost), now};
  return m_serial;
}

void Trader::End(SocketResultType result, bool isRefusal, const Holdings& gains, bool isBalanced) {
  if (!m_pending) return;
  const Pending pending = *std::exchange(m_pending, std::nullopt);
  m_current = pending.name;
  ++m_tally.requests;
  const Holdings after = ServerHoldings();
  for (const auto& [id, count] : after) {
    if (count < 0) Fail(&Tally::negative, fmt::format("item {} stands at {}", id, count));
  }

  if (isRefusal) {
    ++m_tally.refused;
    if (pending.intent == Intent::Legal) Fail(&Tally::errors, "a sound request was refused");
    if (after != pending.before) {
      // Something given on a request answered as refused was given twice, once without the client's knowing.
      const bool hasGiven = std::ranges::any_of(after, [&](const auto& entry) {
        // With 2 of an item before, 3 after counts as doubled, while 1 after counts under errors.
        // An id that was absent before counts as 0.
        const auto before = pending.before.find(entry.first);
        return entry.second > (before == pending.before.end() ? 0 : before->second);
      });
      Fail(hasGiven ? &Tally::doubled : &Tally::errors,
           "a refusal changed" + Describe(pending.before) + " into" + Describe(after));
    }
  } else if (result == SocketResultType::Success) {
    if (pending.intent == Intent::Illegal) Fail(&Tally::errors, "a request that breaks the rules was served");
    if (isBalanced) Balance(pending, gains, after);
  } else if (!isUnderFaults) {
    // Neither refused nor served, as when `GiveUp` ends the wait with a timeout. While faults are
    // on, such an ending is expected and not counted.
    Fail(&Tally::errors, fmt::format("it ended with {}", EnumName(result)));
  }
  CheckModel();
}

// What the purchase should have left: the holdings before it, less its price, with what its reply names.
void Trader::Balance(const Pending& pending, const Holdings& gains, const Holdings& after) {
  Holdings expected = pending.before;
  for (const auto& [id, count] : pending.cost) expected[id] -= count;
  for (const auto& [id, count] : gains) {
    expected[id] += count;
    // A skin held once and gained again would make 2, but the server's side shows 1, so the sum is
    // cut to 1.
    if (IsOwnedOnce(id)) expected[id] = std::min<int64_t>(expected[id], 1);
  }
  std::erase_if(expected, [](const auto& entry) { return entry.second == 0; });
  if (after == expected) return;

  // What the subtraction leaves is the error, id by id. Take 100 gold, a price of 30 and a gain of
  // 5 pieces: 70 gold and 3 pieces afterwards leave -2 pieces, a shortfall in a named gain, which
  // counts as lost. With 100 gold still there and all 5 pieces, +30 gold is left, which counts as
  // doubled.
  Holdings wrong = after;
  for (const auto& [id, count] : expected) wrong[id] -= count;
  std::erase_if(wrong, [](const auto& entry) { return entry.second == 0; });
  const bool isRewardMissing = std::ranges::any_of(wrong, [&](const auto& entry) {
    return entry.second < 0 && gains.contains(entry.first) && gains.at(entry.first) > 0;
  });
  Fail(isRewardMissing ? &Tally::lost : &Tally::doubled, "the holdings are off by" + Describe(wrong));
}

// A new account is taken into the tutorial rather than the lobby, so the pushes are heard here.
bool Trader::IsReady() {
  if (!m_client.IsLoggedIn()) return false;
  m_client.Do([] { ClientData::Instance().NetworkCallbackInitialize(); });
  return true;
}

// A disagreement is counted when it is found, and not again at each later check for as long as it stands.
void Trader::CheckModel() {
  const auto account = Stored();
  if (!account || !IsReady()) return;
  std::set<std::string> found;
  // The text is the key, amounts included: 90 gold against the server's 100 counts once while it
  // stands, but 80 against 100 counts again. The set is replaced at the end, so a disagreement
  // that goes away and returns counts anew.
  const auto mismatch = [&](std::string what) {
    if (!m_standingMismatches.contains(what)) Fail(&Tally::mismatches, what);
    found.insert(std::move(what));
  };
  const auto [gold, gems] = m_client.Do([] { return std::pair(UserData().moneyData.gold, UserData().moneyData.gems); });
  if (gold < 0 || gems < 0) Fail(&Tally::negative, fmt::format("the client holds {} gold and {} gems", gold, gems));
  if (gold != account->gold || gems != account->gems) {
    mismatch(fmt::format("the client holds {} gold and {} gems, the server {} and {}", gold, gems, account->gold,
                         account->gems));
  }
  std::map<uint32_t, int32_t> workplaces;
  for (const auto& [fortId, workshop] : account->workshops) {
    for (const uint32_t hero : workshop.heroes) {
      // Counted on reaching exactly 2, so a hero in three forts still gives one failure per check.
      if (++workplaces[hero] == 2) Fail(&Tally::doubled, fmt::format("hero {} works in two forts at once", hero));
    }
  }
  for (const auto& [id, count] : account->items) {
    const int32_t held = m_client.Do([id] { return ModelCountOf(id); });
    if (held != count) mismatch(fmt::format("the client holds {} of item {}, the server {}", held, id, count));
  }
  m_standingMismatches = std::move(found);
}

// Every failure that is counted is named, with what repeats it.
void Trader::Fail(int64_t Tally::* figure, const std::string& what) {
  // The caller picks the figure by a pointer to member. The request number logged is the tally's
  // running count, not `m_serial`, and `m_current` names the last request that ended.
  ++(m_tally.*figure);
  const std::string line =
      fmt::format("{}, account {}, request {} ({}): {}", m_runName, m_playerCode, m_tally.requests, m_current, what);
  if (m_tally.firstFailure.empty()) m_tally.firstFailure = line;
  LogWarning("{}", line);
}

std::vector<TradeRow> AllTrades() {
  std::vector<TradeRow> rows;
  AddShopTrades(rows);
  AddCommunityTrades(rows);
  AddFortTrades(rows);
  AddCollectionTrades(rows);
  AddGuildTrades(rows);
  AddJournalTrades(rows);
  return rows;
}

}  // namespace orvane::sim
