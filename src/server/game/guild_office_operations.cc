/*
 * Carries out what members and leaders do in the guild's office, each handler loading a GuildCall,
 * checking the request, changing the guild record in place and storing it with Commit. A mission
 * goes from Recruit to Complete when its last slot is filled, and to Clear once its time is up and
 * it is closed; while recruiting it can be given up instead. New missions are drawn when each one
 * is cleared or given up. Mission changes and buff packs are also told to the other members after
 * the Commit, while the single-item shop answers just the buyer.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "core/lists.h"
#include "protocol/guild_texts.h"
#include "server/draws.h"
#include "server/game/guild_rules.h"
#include "server/game/inventory.h"
#include "tables/guild/guild_info_table.h"
#include "tables/guild/guild_mission_table.h"
#include "tables/lobby/shop_item_table.h"
#include "tables/match/character_skin_table.h"

// The guild's missions, its buffs and its shop. The leaders spend the guild's coins; a mission's reward is paid once
// to each of its members, when one of them or the master closes it.

namespace orvane::server {

using namespace protocol;

namespace {

using Status = GuildMissionStatus;
using Function = tables::ItemInfoTable::FunctionType;
using ShopItemType = tables::GuildInfoTable::ShopItemType;

constexpr int32_t kMembersPerPurchase = 5;
// The price row of a level must have exactly this many entries; the last one also serves every
// later renewal of the day.
constexpr size_t kRenewalPrices = 10;

bool HasStatus(const GuildMission& mission, Status status) { return mission.status == ToUnderlying(status); }

// The reference points into the guild record itself, so a change made through it is what Commit
// stores. It must not be used once the mission list has been drawn anew.
GuildMission& GuildMissionOf(GuildCall& guild, uint32_t missionId) {
  GuildMission* mission =
      FindIf(guild.guild.missions, [&](const GuildMission& each) { return each.missionId == missionId; });
  Require(mission != nullptr, ErrorCode::GUILD_MISSION_INVALID);
  return *mission;
}

// Null means that the player holds no slot there. One result is enough, since JoinMission lets a
// player into a mission once.
const MissionSlot* MissionSlotOf(const GuildMission& mission, uint64_t playerCode) {
  return FindIf(mission.slots, [&](const MissionSlot& slot) { return slot.playerCode == playerCode; });
}

// A buff whose end is exactly now has already stopped.
bool IsBuffRunning(const Call& call, const GuildBuff& buff) { return buff.endTime > call.now.ticks; }

const tables::BuffList* GuildBuffRowOf(const Call& call, uint32_t buffId) {
  return call.tables.iteminfoTable().FindBuffItem(buffId);
}

// The minutes that a full mission runs, less what the guild's running buffs take off.
int32_t MissionMinutesOf(const Call& call, const Guild& guild, const tables::GuildMissionGroup& row) {
  int32_t minutes = row.completeTime;
  for (const GuildBuff& buff : guild.buffs) {
    const tables::BuffList* buffRow = GuildBuffRowOf(call, buff.buffId);
    // A buff that has left the table or has run out is passed over, so old entries in the guild's
    // list do no harm here.
    if (!buffRow || !IsBuffRunning(call, buff)) continue;
    const auto group = static_cast<uint32_t>(row.groupId);
    // Both ends of the range count: a buff for groups 2 to 4 works on 2, 3 and 4.
    if (group < buffRow->conditionMin || group > buffRow->conditionMax) continue;
    if (buffRow->functionType == Function::GuildMissionTime) minutes -= buffRow->effectValue;
    // The percentage is taken of the full time, not of what other buffs have left, so the order of
    // buffs does not matter. A mission of 240 minutes with 30 minutes and 25 percent off runs 240
    // - 30 - 60 = 150.
    if (buffRow->functionType == Function::GuildMissionTimePercent)
      minutes -= row.completeTime * buffRow->effectValue / 100;
  }
  // Buffs add up and may exceed the full time; the mission is then over as soon as it is full.
  return std::max(minutes, 0);
}

// Missions, buffs and the guild's coin belong to the whole guild, so the other members who are online hear of each
// change at once, under the op of the answer to the one who made it. The record names that player, so that a member
// whose own request of the same kind is on its way can tell the answer from the news.
void TellTheOthers(Call& call, const Guild& guild, const Packet& news) {
  for (const GuildMember& member : guild.members) {
    if (IsMember(member) && !member.isComputer && member.playerCode != call.account.code)
      call.Tell(member.playerCode, news);
  }
}

// Whether the account has what the slot asks of a member who joins for free.
bool MeetsSlotCondition(const Call& call, const tables::GuildMissionSlot& slot) {
  // The type of the condition item decides which of the slot's other fields count. Nothing is
  // taken from the account here; gold and gems need only be there.
  const tables::ItemList* item = call.tables.iteminfoTable().FindItem(static_cast<uint32_t>(slot.conditionId));
  if (!item) return false;
  const Account& account = call.account;
  const auto id = static_cast<uint32_t>(slot.conditionId);
  switch (item->type) {
    case tables::ItemType::Gold: return account.gold >= slot.conditionCount;
    case tables::ItemType::Cash: return account.gems >= slot.conditionCount;
    case tables::ItemType::Base: {
      const auto fort = account.forts.find(id);
      // A fort entry of grade 0 does not count as owned, even when the slot asks for no grade.
      return fort != account.forts.end() && fort->second.grade > 0 && fort->second.grade >= slot.conditionGrade;
    }
    case tables::ItemType::ActionCard:
    case tables::ItemType::DiceCard: return Contains(account.cards, id);
    case tables::ItemType::Character: {
      const auto hero = account.heroes.find(id);
      // A slot that names no grade still asks for a hero of grade 1 or more.
      if (hero == account.heroes.end() || hero->second.grade < std::max(slot.conditionGrade, 1)) return false;
      if (slot.conditionSkin > 0 && !Contains(account.skins, static_cast<uint32_t>(slot.conditionSkin))) return false;
      const std::pair<int32_t, int32_t> gear[] = {{slot.conditionEquip1Id, slot.conditionEquip1Lv},
                                                  {slot.conditionEquip2Id, slot.conditionEquip2Lv},
                                                  {slot.conditionEquip3Id, slot.conditionEquip3Lv}};
      return std::ranges::all_of(gear, [&](const auto& piece) {
        // An id below 1 means that this place asks for no equipment, so a slot with three such ids
        // is met by the hero and skin alone.
        if (piece.first < 1) return true;
        const auto owned = account.equipment.find(static_cast<uint32_t>(piece.first));
        return owned != account.equipment.end() && owned->second.grade >= piece.second;
      });
    }
    default: return false;
  }
}

// The slots that the caller holds in missions that are not closed, with their condition items.
std::vector<int32_t> HeldSlotConditions(const Call& call, const Guild& guild) {
  std::vector<int32_t> conditions;
  for (const GuildMission& mission : guild.missions) {
    if (HasStatus(mission, Status::Clear)) continue;
    if (const MissionSlot* slot = MissionSlotOf(mission, call.account.code)) {
      const auto* row = call.tables.guildMissionTable().FindGuildMissionSlot(mission.missionId, slot->slot);
      // A slot whose row cannot be found is entered as 0, so that it still counts towards the
      // limit on joined missions.
      conditions.push_back(row ? row->conditionId : 0);
    }
  }
  return conditions;
}

// Every check on the slot and the player comes before the split into paid and free, so paying
// replaces the slot's condition but not the limits on joining.
SC_GUILD_JOIN_MISSION JoinMission(Call& call, const CS_GUILD_JOIN_MISSION& request) {
  GuildCall guild = RequireGuildOf(call);
  guild.Me();
  GuildMission& mission = GuildMissionOf(guild, request.missionId);
  Require(HasStatus(mission, Status::Recruit), ErrorCode::GUILD_MISSION_IMPOSSIBLE_STATUS);
  const tables::GuildMissionTable& table = call.tables.guildMissionTable();
  const std::vector<int32_t> slotIds = table.FindGuildMissionSlotList(mission.missionId);
  // The request gives a position in the mission's slot list, and an id of 0 marks a position
  // without a slot. With ids 11, 12, 0, 0 the positions 0 and 1 can be joined.
  Require(request.slot < slotIds.size() && slotIds[request.slot] != 0, ErrorCode::GUILD_MISSION_INVALID_SLOT);
  const tables::GuildMissionSlot* slot = table.FindGuildMissionSlot(slotIds[request.slot]);
  Require(slot != nullptr, ErrorCode::GUILD_MISSION_INVALID_SLOT);
  Require(!FindIf(mission.slots, [&](const MissionSlot& taken) { return taken.slot == request.slot; }),
          ErrorCode::GUILD_MISSION_CLOSED_SLOT);
  Require(MissionSlotOf(mission, call.account.code) == nullptr, ErrorCode::GUILD_MISSION_DUPLICATE_MEMBER);
  const std::vector<int32_t> held = HeldSlotConditions(call, guild.guild);
  // What is already held is counted, without the slot asked for: at a limit of 3, a player with
  // two slots may join and one with three may not.
  Require(Count(held) < IntOf(call.tables, Constant::GUILD_MISSION_JOIN_COUNT), ErrorCode::GUILD_MISSION_JOIN_LIMIT);
  // The same condition item cannot back two open missions at once, so one hero is not sent on
  // both.
  Require(!Contains(held, slot->conditionId), ErrorCode::GUILD_MISSION_INVALID_MEMBER);

  SC_GUILD_JOIN_MISSION reply{.paidJoin = request.paidJoin, .joinerCode = call.account.code};
  if (request.paidJoin) {
    Pay(call, guild.guild, slot->slotCostType, slot->slotCost, ErrorCode::GUILD_MISSION_SHORTAGE_CASH);
    reply.itemId = slot->slotCostType;
    reply.cost = slot->slotCost;
  } else {
    // A free join checks that the player has the item at this moment; it is neither spent nor
    // locked by this code.
    Require(MeetsSlotCondition(call, *slot), ErrorCode::GUILD_MISSION_INVALID_MEMBER);
  }
  mission.slots.push_back({call.account.code, request.slot});
  // Only real slots count, so with ids 11, 12, 0, 0 the second joiner fills the mission.
  const auto slotCount = std::ranges::count_if(slotIds, [](int32_t id) { return id != 0; });
  if (std::cmp_greater_equal(mission.slots.size(), slotCount)) {
    // Complete means full, not finished: the mission now runs until endTick, and ClearMission
    // refuses it before then.
    mission.status = ToUnderlying(Status::Complete);
    const tables::GuildMissionGroup* row = table.FindGuildMission(mission.missionId);
    // The end is fixed here from the buffs running at this moment; a buff bought later does not
    // shorten it. A mission without a table row gets 0 minutes and can be closed at once.
    mission.endTick = (call.now + TimeSpan::FromMinutes(row ? MissionMinutesOf(call, guild.guild, *row) : 0)).ticks;
  }
  reply.updatedMission = MissionInfo(mission);
  Commit(call, guild);
  // What the joiner paid is not the others' to hear.
  TellTheOthers(
      call, guild.guild,
      op::GuildJoinMission.reply.Encode({.updatedMission = reply.updatedMission, .joinerCode = reply.joinerCode}));
  return reply;
}

// A holder of a slot earns a draw of every round of the mission's reward lists, the special one included.
void DrawMissionRewards(Call& call, const tables::GuildMissionGroup& row, std::map<uint32_t, int32_t>& due) {
  const tables::ShopItemTable& shop = call.tables.shopItemTable();
  // Either list may be absent, shown by an id of 0 or less.
  for (const int32_t listId : {row.rewardId, row.specialRewardId}) {
    if (listId <= 0) continue;
    for (const std::string& code : shop.FindShopGachaListTableRoundList(static_cast<uint32_t>(listId))) {
      if (code.empty()) continue;
      const tables::ShopGachaTable* drawn =
          DrawByRate(call.world.random, shop.records_ShopGachaTable,
                     [&](const tables::ShopGachaTable& entry) { return entry.gachaCode == code; });
      // Draws of the same item add up, also with what is still due from earlier missions: 5 and
      // then 10 of one item make 15. A code that draws nothing adds nothing.
      if (drawn) due[drawn->itemId] += DrawBetween(call.world.random, drawn->min, drawn->max);
    }
  }
}

SC_GUILD_CLEAR_MISSION ClearMission(Call& call, const CS_GUILD_CLEAR_MISSION& request) {
  GuildCall guild = RequireGuildOf(call);
  const GuildMember& me = guild.Me();
  GuildMission& mission = GuildMissionOf(guild, request.missionId);
  // Asked before the check on Complete, so that a member who comes second hears that the reward is
  // taken and not that the mission is unfinished.
  Require(!HasStatus(mission, Status::Clear), ErrorCode::GUILD_MISSION_REWARD_RECEIVED);
  Require(HasStatus(mission, Status::Complete) && call.now.ticks >= mission.endTick,
          ErrorCode::GUILD_MISSION_NOT_COMPLETE);
  const bool isMaster = me.grade == ToUnderlying(GuildGrade::MASTER);
  // The master may close a mission without having joined it; anyone else needs a slot in it.
  Require(isMaster || MissionSlotOf(mission, call.account.code), ErrorCode::GUILD_MISSION_INVALID_MEMBER);
  const tables::GuildMissionGroup* row = call.tables.guildMissionTable().FindGuildMission(mission.missionId);
  Require(row != nullptr, ErrorCode::GUILD_MISSION_INVALID);

  // The change of status is what keeps the points and rewards below from being given twice.
  mission.status = ToUnderlying(Status::Clear);
  guild.guild.missionScore += row->pointCount;
  for (const MissionSlot& slot : mission.slots) {
    GuildMember* member = guild.Find(slot.playerCode);
    // A holder who is no longer found in the guild gets neither points nor rewards, and the
    // others' shares do not grow.
    if (!member) continue;
    // Points are not divided: a mission of 50 with four holders adds 50 to the guild and 50 to
    // each of them. Computer members earn points but no items.
    member->missionPoints += row->pointCount;
    if (!member->isComputer) DrawMissionRewards(call, *row, member->rewardsDue);
  }
  // The caller is paid at once; every other member at its next look at the guild.
  if (GuildMember* me = guild.Find(call.account.code)) {
    // The list is emptied as it is taken, so nothing in it is paid again. It may hold rewards of
    // earlier missions too, and a master without a slot receives just those.
    for (const auto& [itemId, count] : std::exchange(me->rewardsDue, {})) Grant(call, {itemId, count});
  }
  const SC_GUILD_CLEAR_MISSION reply{row->pointCount, MissionInfo(mission), call.account.code};
  Commit(call, guild);
  TellTheOthers(call, guild.guild, op::GuildClearMission.reply.Encode(reply));
  return reply;
}

// Only a recruiting mission can be given up; once its last slot is filled it has to run its time.
// Leaders alone may do it, as it costs the guild coins and score.
SC_GUILD_GIVEUP_MISSION GiveUpMission(Call& call, const CS_GUILD_GIVEUP_MISSION& request) {
  GuildCall guild = RequireGuildOf(call);
  guild.RequireLeader();
  GuildMission& mission = GuildMissionOf(guild, request.missionId);
  Require(HasStatus(mission, Status::Recruit), ErrorCode::GUILD_MISSION_IMPOSSIBLE_STATUS);
  const tables::GuildMissionGroup* row = call.tables.guildMissionTable().FindGuildMission(mission.missionId);
  Require(row != nullptr, ErrorCode::GUILD_MISSION_INVALID);
  Require(guild.guild.coin >= row->giveupCost, ErrorCode::GUILD_MISSION_SHORTAGE_POINT);
  guild.guild.coin -= row->giveupCost;
  // The score stops at 0: a guild with 30 that loses 50 is left with 0.
  guild.guild.missionScore = std::max<int64_t>(0, guild.guild.missionScore - row->giveupDecreaseGP);
  mission.status = ToUnderlying(Status::Giveup);
  const SC_GUILD_GIVEUP_MISSION reply{guild.guild.coin, guild.guild.missionScore, MissionInfo(mission),
                                      call.account.code};
  Commit(call, guild);
  TellTheOthers(call, guild.guild, op::GuildGiveupMission.reply.Encode(reply));
  return reply;
}

SC_GUILD_RESET_MISSION RenewMissions(Call& call) {
  GuildCall guild = RequireGuildOf(call);
  guild.RequireLeader();
  Guild& record = guild.guild;
  // One mission still recruiting or running blocks the renewal. An empty list passes, so a guild
  // without missions can draw its first ones this way.
  Require(std::ranges::all_of(record.missions,
                              [](const GuildMission& mission) {
                                return HasStatus(mission, Status::Clear) || HasStatus(mission, Status::Giveup);
                              }),
          ErrorCode::GUILD_MISSION_NOT_CLEAR);
  const int32_t today = DayOf(call.now);
  // The count belongs to the day of the last renewal; on a new day it starts over and the first
  // price applies again.
  if (record.renewalDay != today) record.renewals = 0;
  const std::vector<int32_t> prices = call.tables.guildMissionTable().FindGuildMissionRenewal(record.missionLevel);
  // Checked before the list is read, because the index below relies on ten entries.
  Require(prices.size() == kRenewalPrices, "The office has no renewal prices for its level.");
  // The count before this renewal is the index: the first of the day costs entry 0, the tenth
  // entry 9, and the thirteenth entry 9 again.
  const int32_t price = prices.at(std::min(static_cast<size_t>(record.renewals), kRenewalPrices - 1));
  Require(record.coin >= price, ErrorCode::GUILD_MISSION_SHORTAGE_POINT);
  record.coin -= price;
  record.renewalDay = today;
  ++record.renewals;
  // The reply is filled after this draw, so it lists the new missions.
  DrawMissions(call.tables, call.world.random, record);

  SC_GUILD_RESET_MISSION reply{.usePoint = price, .dailyResetCount = record.renewals, .leaderCode = call.account.code};
  for (const GuildMission& mission : record.missions) reply.guildMission.push_back(MissionInfo(mission));
  reply.missionCount = static_cast<uint8_t>(reply.guildMission.size());
  Commit(call, guild);
  TellTheOthers(call, record, op::GuildResetMission.reply.Encode(reply));
  return reply;
}

// The buffs that the guild's band always offers, and the day's random ones.
bool IsBuffOffered(const Call& call, const Guild& guild, const tables::GuildBuffInfo& band, uint32_t shopId) {
  // The day's offers are kept as shop ids, while the band's fixed group names buffs, so each of
  // those is turned into its shop row before the ids are compared.
  if (Contains(guild.buffOffers, shopId)) return true;
  const tables::GuildInfoTable& table = call.tables.guildInfoTable();
  return std::ranges::any_of(table.FindGuildBuffGroupList(band.fixGroup), [&](const tables::GuildBuffGroup* row) {
    const tables::GuildShop* shop = table.FindGuildBuffShop(row->buffId);
    return shop && shop->shopId == shopId;
  });
}

// Buys several buffs as one pack, all or none: each is checked and priced in the loop, and the
// guild's coins and buffs are touched only after the whole list has passed.
SC_GUILDSHOP_BUY_BUFFPACK BuyBuffPack(Call& call, const CS_GUILDSHOP_BUY_BUFFPACK& request) {
  GuildCall guild = RequireGuildOf(call);
  guild.RequireLeader();
  Guild& record = guild.guild;
  const tables::GuildInfoTable& table = call.tables.guildInfoTable();
  SC_GUILD_SYNC state;
  // The description is made for the guild's rank alone, which picks the band and with it the fixed
  // buffs and the size of a pack.
  Describe(call, guild, state);
  const tables::GuildBuffInfo* band = table.FindGuildBuffItem(state.rank);
  Require(band != nullptr, ErrorCode::GUILDSHOP_INVALID_BUFFPACK);
  Require(!request.shopIds.empty() && std::cmp_less_equal(request.shopIds.size(), band->slotCount),
          ErrorCode::GUILDSHOP_BUFFPACK_LIMIT);
  // While one pack buff runs no other can be bought, so a guild that fills two of three places
  // cannot add the third later. Single buffs do not stand in the way.
  Require(std::ranges::none_of(record.buffs,
                               [&](const GuildBuff& buff) {
                                 const tables::BuffList* row = GuildBuffRowOf(call, buff.buffId);
                                 return row && row->isBuffPack && IsBuffRunning(call, buff);
                               }),
          ErrorCode::GUILDSHOP_BUFFPACK_LIMIT);

  std::set<std::string> categories;
  int64_t price = 0;
  SC_GUILDSHOP_BUY_BUFFPACK reply{.shopIds = request.shopIds, .buyerCode = call.account.code};
  for (const uint32_t shopId : request.shopIds) {
    const tables::GuildShop* shop = table.FindGuildShop(shopId);
    Require(shop != nullptr && shop->isEnable && IsBuffOffered(call, record, *band, shopId),
            ErrorCode::GUILDSHOP_INVALID_BUFFPACK);
    const tables::BuffList* buff = GuildBuffRowOf(call, static_cast<uint32_t>(shop->value));
    Require(buff != nullptr && buff->isBuffPack, ErrorCode::GUILDSHOP_INVALID_BUFFPACK);
    // The insertion fails for a category already in the set, which also catches the same shop id
    // sent twice.
    Require(categories.insert(buff->category).second, ErrorCode::GUILDSHOP_DUPLICATE_BUFF);
    price += shop->cost;
    reply.addBuffList.push_back({buff->id, call.now.ticks, (call.now + TimeSpan::FromDays(buff->durability)).ticks});
  }
  // The sum is compared, not the single costs: buffs of 100 and 150 are refused to a guild with
  // 240 coins.
  Require(record.coin >= price, ErrorCode::GUILDSHOP_SHORTAGE_POINT);
  record.coin -= price;
  for (const BUFF_INFO& buff : reply.addBuffList) record.buffs.push_back({buff.buffId, buff.startTime, buff.endTime});
  reply.guildPoint = record.coin;
  reply.usePoint = price;
  reply.addBuffCount = static_cast<uint8_t>(reply.addBuffList.size());
  Commit(call, guild);
  TellTheOthers(call, record, op::GuildShopBuyBuffPack.reply.Encode(reply));
  return reply;
}

// Sells one thing to the guild by the row's item type. Each case makes its own checks first, then
// pays, then changes the record, so a refused purchase costs nothing.
SC_GUILDSHOP_BUY_ITEM BuyGuildShopItem(Call& call, const CS_GUILDSHOP_BUY_ITEM& request) {
  GuildCall guild = RequireGuildOf(call);
  guild.RequireLeader();
  Guild& record = guild.guild;
  const tables::GuildShop* row = call.tables.guildInfoTable().FindGuildShop(request.shopId);
  // The shop type is not the item type: rows of the buff shop are turned away here and go through
  // BuyBuffPack, while a row of another shop may still deliver a single buff.
  Require(row != nullptr && row->isEnable && row->shopType != tables::GuildInfoTable::ShopType::GuildBuff,
          "That is not sold in the guild shop.");
  SC_GUILDSHOP_BUY_ITEM reply{.shopId = request.shopId};
  int64_t price = row->cost;
  switch (row->shopItemType) {
    case ShopItemType::GuildMembers: {
      // The step depends on the present number of places, and its cost comes on top of the row's:
      // 100 for the row and 400 for the step make 500 for five more places.
      const tables::GuildMembers* step =
          call.tables.guildInfoTable().GetGuildMemberBuyMax(row->shopId, record.maxMembers);
      Require(step != nullptr, ErrorCode::GUILDSHOP_CANNOT_EXTEND);
      price += step->cost;
      Pay(call, record, row->payItem, price, ErrorCode::GUILDSHOP_SHORTAGE_POINT);
      record.maxMembers = static_cast<uint8_t>(record.maxMembers + kMembersPerPurchase);
      break;
    }
    case ShopItemType::GuildName: {
      Require(IsGuildNameAllowed(request.guildName), ErrorCode::GUILDSHOP_INVALID_GUILDNAME);
      const bool isTaken = std::ranges::any_of(call.world.store.Guilds(), [&](const Guild& other) {
        // The guild's own record is left out, so it may change just the capitals of its name;
        // otherwise names that differ only in case count as the same.
        return other.code != record.code && EqualsIgnoreCase(other.name, request.guildName);
      });
      Require(!isTaken, ErrorCode::GUILDSHOP_EXIST_GUILDNAME);
      Pay(call, record, row->payItem, price, ErrorCode::GUILDSHOP_SHORTAGE_POINT);
      record.name = request.guildName;
      break;
    }
    case ShopItemType::GuildEmblem: {
      const auto emblem = static_cast<uint32_t>(row->value);
      Require(!Contains(record.emblems, emblem), ErrorCode::GUILDSHOP_EXIST_EMBLEM);
      Pay(call, record, row->payItem, price, ErrorCode::GUILDSHOP_SHORTAGE_POINT);
      record.emblems.push_back(emblem);
      reply.addEmblem = emblem;
      break;
    }
    case ShopItemType::GuildMissionLevel: {
      const auto* next = call.tables.guildMissionTable().FindGuildMissionLevel(record.missionLevel + 1);
      Require(next != nullptr, ErrorCode::GUILDSHOP_FINAL_MISSION_LEVEL);
      // Here the price of the next level replaces the row's cost instead of adding to it.
      price = next->addCost;
      Pay(call, record, row->payItem, price, ErrorCode::GUILDSHOP_SHORTAGE_POINT);
      ++record.missionLevel;
      break;
    }
    case ShopItemType::GuildBuff: {
      const tables::BuffList* buff = GuildBuffRowOf(call, static_cast<uint32_t>(row->value));
      Require(buff != nullptr && !buff->isBuffPack, "That is no single guild buff.");
      // A single buff is refused while another single one with the same id or the same function
      // runs. Buffs of a pack are not counted, so the two kinds may run side by side.
      const bool isRunning = std::ranges::any_of(record.buffs, [&](const GuildBuff& held) {
        const tables::BuffList* heldRow = GuildBuffRowOf(call, held.buffId);
        return IsBuffRunning(call, held) && heldRow && !heldRow->isBuffPack &&
               (held.buffId == buff->id || heldRow->functionType == buff->functionType);
      });
      Require(!isRunning, ErrorCode::GUILDSHOP_DUPLICATE_BUFF);
      Pay(call, record, row->payItem, price, ErrorCode::GUILDSHOP_SHORTAGE_POINT);
      const GuildBuff bought{buff->id, call.now.ticks, (call.now + TimeSpan::FromDays(buff->durability)).ticks};
      record.buffs.push_back(bought);
      reply.addBuff = {bought.buffId, bought.startTime, bought.endTime};
      break;
    }
  }
  // Filled after the purchase, so the balances are those left. Both the player's money and the
  // guild's coins are sent, as the row decides what is paid with.
  reply.coin = call.account.gold;
  reply.cash = call.account.gems;
  reply.guildPoint = record.coin;
  reply.usePoint = price;
  reply.guildName = record.name;
  reply.maxMemberCount = record.maxMembers;
  reply.missionLevel = record.missionLevel;
  Commit(call, guild);
  return reply;
}

}  // namespace

// The first five send their reply to other members too, under the same op, so a client could take
// such news for its own answer; they are registered apart for that reason. A handler that starts
// calling TellTheOthers belongs with them.
void Operations::AddGuildOffice() {
  OnceOnWithNews(op::GuildJoinMission, JoinMission);
  OnceOnWithNews(op::GuildClearMission, ClearMission);
  OnceOnWithNews(op::GuildGiveupMission, GiveUpMission);
  OnceOnWithNews(op::GuildResetMission, RenewMissions);
  OnceOnWithNews(op::GuildShopBuyBuffPack, BuyBuffPack);
  OnceOn(op::GuildShopBuyItem, BuyGuildShopItem);
}

}  // namespace orvane::server
