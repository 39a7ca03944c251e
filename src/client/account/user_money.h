#pragma once

#include <cstdint>
#include <map>

#include "client/account/reward_records.h"
#include "protocol/records/account.h"
#include "protocol/records/collection.h"
#include "protocol/records/guild_activity.h"
#include "protocol/records/rewards.h"

namespace orvane::inline client {

/// Gold and gems as the server last reported them.
class UserMoney {
 public:
  int64_t gold = 0;
  int64_t gems = 0;
  /// By how much the last push changed each.
  int64_t ChangeGold = 0;
  int64_t ChangeGem = 0;

  void ApplyData(int64_t newGold, int64_t newGems);
  void ApplyProtocol(const protocol::SC_PLAYER_INFO& reply);
  void ApplyProtocol(const protocol::SC_GUILDSHOP_BUY_ITEM& reply) { ApplyData(reply.coin, reply.cash); }
  void ApplyProtocol(const protocol::SC_READ_RULEBOOK& reply) { SetTotal(reply.rewardItem, reply.totalStack); }
  void ApplyProtocol(const protocol::SC_WATCH_VIDEO& reply) { SetTotal(reply.rewardItem, reply.totalStack); }
  void ApplyProtocol(const protocol::SC_RESOURCE_INFO& push, tables::ItemType type);

  /// One particle of the lobby's fly-in has arrived. The counter shows whole amounts; a fraction waits for the next.
  void ApplyResource(ResourceEffectType type, float count);

  /// 0 for anything but gold and gems.
  int64_t GetMoneyAmount(tables::ItemType type) const;

 private:
  void SetTotal(uint32_t itemId, int64_t total);

  std::map<ResourceEffectType, float> m_resourceEffect;
};

}  // namespace orvane::inline client
