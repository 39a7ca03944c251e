/*
 * Tracks gold and gems, and feeds the lobby's animated counters. Server totals overwrite the
 * balances, and a resource push also records the difference. The fly-in particles take another
 * path: they gather fractions for each resource and pass on whole units. For gold and gems those
 * units reach just the display, while experience is also added to the account record.
 */
#include "client/account/user_money.h"

#include "client/account/lobby_hooks.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "client/theme/texts.h"
#include "tables/lobby/player_info_table.h"

namespace orvane::inline client {

namespace {

/// Moves the lobby's bar. The level itself follows the server's push, so here it only shows early.
void ShowGainedExp() {
  const LobbyHooks& lobby = LobbyHooks::Instance();
  const int32_t nextLevel = MyAccount().level + 1;
  const tables::PlayerLevel* next = Tables().playerInfoTable().FindPlayerInfo(nextLevel);
  // With no next level the bar shows full. The test for 0 also protects the division below.
  if (!next || next->exp == 0) return lobby.ShowExpBar(1);

  // `totalExp` is the total at which the next level is reached and `exp` the part that this level
  // needs. With 500 and 100, a player at 450 has (100 + 450 - 500) / 100 = 0.5 of the bar.
  const float fill = static_cast<float>(next->exp + MyAccount().exp - next->totalExp) / static_cast<float>(next->exp);
  if (fill < 1) return lobby.ShowExpBar(fill);
  // The level is reached: the bar starts empty again and the label moves on, but the account's
  // level is not written here.
  lobby.ShowExpBar(0);
  lobby.ShowLevelText(nextLevel == UserAccount::maxLevel() ? Etc("CollectionLabelTextMax") : ToText(nextLevel));
}

}  // namespace

void UserMoney::ApplyData(int64_t newGold, int64_t newGems) {
  gold = newGold;
  gems = newGems;
}

void UserMoney::ApplyProtocol(const protocol::SC_PLAYER_INFO& reply) {
  ApplyData(reply.coin, reply.cash);
  ServerTimeRefresh(reply.serverTime);
}

void UserMoney::ApplyProtocol(const protocol::SC_RESOURCE_INFO& push, tables::ItemType type) {
  const int64_t total = push.updatedResource.point;
  if (type == tables::ItemType::Ticket) MyAccount().eventModeTicketCount = static_cast<int32_t>(total);
  // `std::exchange` stores the new total and returns the old one, so going from 100 to 130 gems
  // records a change of 30.
  if (type == tables::ItemType::Cash) ChangeGem = total - std::exchange(gems, total);
  if (type == tables::ItemType::Gold) ChangeGold = total - std::exchange(gold, total);
}

// Unknown items and those that are neither gems nor gold are ignored. The change fields stay
// untouched.
void UserMoney::SetTotal(uint32_t itemId, int64_t total) {
  const tables::ItemList* item = Tables().iteminfoTable().FindItem(itemId);
  if (!item) return;
  if (item->type == tables::ItemType::Cash) gems = total;
  if (item->type == tables::ItemType::Gold) gold = total;
}

void UserMoney::ApplyResource(ResourceEffectType type, float count) {
  // The first particle of a type creates its entry at 0. Three particles of 0.4 add up to 1.2: the
  // first two return early, the third passes on 1 and leaves about 0.2.
  float& waiting = m_resourceEffect[type];
  waiting += count;
  if (waiting < 1) return;
  const int32_t whole = ToInt(waiting);
  waiting -= static_cast<float>(whole);

  if (type == ResourceEffectType::Exp) {
    MyAccount().exp += whole;
    ShowGainedExp();
  } else if (type == ResourceEffectType::Gold || type == ResourceEffectType::Gem) {
    // `gold` and `gems` are not raised here, since they already follow the server's totals.
    LobbyHooks::Instance().AddShownMoney(type, whole);
  }
}

int64_t UserMoney::GetMoneyAmount(tables::ItemType type) const {
  if (type == tables::ItemType::Cash) return gems;
  return type == tables::ItemType::Gold ? gold : 0;
}

}  // namespace orvane::inline client
