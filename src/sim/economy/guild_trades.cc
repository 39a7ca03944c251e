#include <fmt/format.h>

#include <set>

#include "client/account/user_data_manager.h"
#include "client/net/game/socket_network.h"
#include "client/net/network_manager.h"
#include "protocol/records/guild.h"
#include "protocol/records/guild_activity.h"
#include "server/accounts/account.h"
#include "server/accounts/guild.h"
#include "sim/economy/trader.h"
#include "tables/built_tables.h"
#include "tables/const_data_table.h"
#include "tables/data_table.h"
#include "tables/guild/guild_mission_table.h"

// The guild's requests. Every trader makes for the same computer-run guild, which takes whoever asks, so that several
// accounts act in one guild at once: they check in, give, chat, buy mission slots and close missions, and try what only
// the leaders may do. Money that a request takes is priced by the tables; the guild's own coins are the server's.

namespace orvane::sim {
namespace {

using namespace protocol;

constexpr std::string_view kOpenGuild = "Copper Crows";
constexpr uint32_t kVictoryBuffPack = 61000101;

const tables::DataTable& GuildRules() { return tables::StarterTables(); }

int32_t ConstantOf(tables::ConstEnumType constant) {
  return GuildRules().constDataTable().FindConstValueToInt(constant);
}

UserGuild& ModelGuild() { return UserData().userGuild; }

void FindTheGuild(Trader& trader) {
  trader.Send<SC_GUILD_LIST>(
      "search for a guild", Intent::Legal,
      [](const auto& handler) { GameServer().RequestGuildSearch({std::string(kOpenGuild)}, handler); }, {},
      [](const SC_GUILD_LIST& reply) { ModelGuild().ApplyProtocol(reply); });
}

void JoinTheGuild(Trader& trader) {
  const auto& found = ModelGuild().userGuildRecommendList;
  const auto* guild = FindIf(found, [](const GUILD_INFO& each) { return each.guildName == kOpenGuild; });
  if (!guild) return FindTheGuild(trader);
  const uint64_t code = guild->guildCode;
  trader.Send<SC_GUILD_JOIN>(
      "join the guild", Intent::Either, [code](const auto& handler) { GameServer().RequestGuildJoin({code}, handler); },
      {},
      [](const SC_GUILD_JOIN& reply) {
        MyAccount().guildCode = reply.guildCode;
        ModelGuild().ChangeGuildType(reply.grade);
      });
}

// What the guild holds as a whole, as the server stores it: its coins never below nothing, a running buff once, and
// each member in a mission once, however many of them act at the same time.
void CheckTheGuild(Trader& trader, uint64_t guildCode) {
  const std::optional<server::Guild> guild = trader.StoredGuild(guildCode);
  if (!guild) return;
  if (guild->coin < 0) trader.Negative(fmt::format("the guild {} holds {} coins", guildCode, guild->coin));
  std::set<uint32_t> buffs;
  for (const server::GuildBuff& buff : guild->buffs) {
    if (!buffs.insert(buff.buffId).second) trader.Doubled(fmt::format("the guild runs buff {} twice", buff.buffId));
  }
  for (const server::GuildMission& mission : guild->missions) {
    std::set<uint64_t> holders;
    for (const server::MissionSlot& slot : mission.slots) {
      if (!holders.insert(slot.playerCode).second) {
        trader.Doubled(fmt::format("{} holds two slots of mission {}", slot.playerCode, mission.missionId));
      }
    }
  }
}

void SyncTheGuild(Trader& trader) {
  trader.Send<SC_GUILD_SYNC>(
      "look at the guild", Intent::Legal, [](const auto& handler) { GameServer().RequestGuildSync({}, handler); }, {},
      [&trader](const SC_GUILD_SYNC& reply) {
        ModelGuild().ApplyProtocol(reply);
        if (MyAccount().guildCode != 0) CheckTheGuild(trader, MyAccount().guildCode);
      });
}

void CheckIn(Trader& trader) {
  trader.Send<SC_GUILD_ATTENDANCE>("check in at the guild", Intent::Either,
                                   [](const auto& handler) { GameServer().RequestGuildAttendance(handler); });
}

// A donation costs its gold once a day; a second one, or one without the gold, is refused and costs nothing.
void Donate(Trader& trader) {
  const uint32_t itemId = static_cast<uint32_t>(ConstantOf(tables::ConstEnumType::GUILD_BUY_GUILDCOIN_ITEM_ID));
  const int64_t price = ConstantOf(tables::ConstEnumType::GUILD_BUY_GUILDCOIN_ITEM_VALUE);
  trader.Send<SC_GUILD_DONATION>(
      "give to the guild", Intent::Either, [](const auto& handler) { GameServer().RequestGuildDonation(handler); },
      {{itemId, price}}, [](const SC_GUILD_DONATION& reply) { UserData().moneyData.ApplyData(reply.coin, reply.cash); },
      [](const SC_GUILD_DONATION&) { return Holdings{}; });
}

void Chat(Trader& trader) {
  trader.Send<SC_CHAT_SYNC>(
      "say a line", Intent::Either,
      [](const auto& handler) { GameServer().RequestGuildChat({.lastTick = 1, .message = "<b>hi</b>"}, handler); }, {},
      [](const SC_CHAT_SYNC& reply) { ModelGuild().ApplyProtocol(reply); });
}

// Only the leaders buy buff packs, so a member's tap is refused however often it comes.
void BuyABuffPack(Trader& trader) {
  const bool isLeader = ModelGuild().guildType == UserGuild::MyGuildMemberType::GuildMaster ||
                        ModelGuild().guildType == UserGuild::MyGuildMemberType::GuildSubMaster;
  trader.Send<SC_GUILDSHOP_BUY_BUFFPACK>(
      "buy a buff pack", isLeader ? Intent::Either : Intent::Illegal,
      [](const auto& handler) { GameServer().RequestGuildBuffBuy({{kVictoryBuffPack}}, handler); });
}

// A slot bought for gems costs its price once, and one that is taken, or a second in the same mission, is refused.
void BuyAMissionSlot(Trader& trader) {
  const auto& missions = ModelGuild().myGuildInfoAll.GuildMission;
  if (missions.empty()) return SyncTheGuild(trader);
  const GuildMissionDataPtr mission = trader.Pick(missions);
  const std::vector<int32_t> slotIds = GuildRules().guildMissionTable().FindGuildMissionSlotList(mission->MissionId);
  const auto count = static_cast<int32_t>(std::ranges::count_if(slotIds, [](int32_t id) { return id != 0; }));
  if (count == 0) return SyncTheGuild(trader);
  const auto slot = static_cast<uint8_t>(trader.random().GetRandomNumber(0, count));
  const tables::GuildMissionSlot* row = GuildRules().guildMissionTable().FindGuildMissionSlot(slotIds[slot]);
  if (!row) return;
  const uint32_t missionId = mission->MissionId;
  trader.Send<SC_GUILD_JOIN_MISSION>(
      "buy a mission slot", Intent::Either,
      [missionId, slot](const auto& handler) {
        GameServer().RequestGuildMissionJoin({missionId, slot, true}, handler);
      },
      {{row->slotCostType, row->slotCost}},
      [](const SC_GUILD_JOIN_MISSION& reply) { ModelGuild().myGuildInfoAll.UpdateGuildMission(reply.updatedMission); },
      [](const SC_GUILD_JOIN_MISSION&) { return Holdings{}; });
}

// Whoever closes a mission is paid at once, and every other member of it at its next look, each once.
void CloseAMission(Trader& trader) {
  const auto& missions = ModelGuild().myGuildInfoAll.GuildMission;
  if (missions.empty()) return SyncTheGuild(trader);
  const uint32_t missionId = trader.Pick(missions)->MissionId;
  trader.Send<SC_GUILD_CLEAR_MISSION>(
      "close a mission", Intent::Either,
      [missionId](const auto& handler) { GameServer().RequestGuildMissionClear({missionId}, handler); }, {},
      [](const SC_GUILD_CLEAR_MISSION& reply) {
        ModelGuild().myGuildInfoAll.UpdateGuildMission(reply.updatedMission);
      });
}

}  // namespace

void AddGuildTrades(std::vector<TradeRow>& rows) {
  rows.push_back({"join the guild", 2, JoinTheGuild});
  rows.push_back({"look at the guild", 2, SyncTheGuild});
  rows.push_back({"check in at the guild", 1, CheckIn});
  rows.push_back({"give to the guild", 1, Donate});
  rows.push_back({"say a line", 1, Chat});
  rows.push_back({"buy a buff pack", 1, BuyABuffPack});
  rows.push_back({"buy a mission slot", 1, BuyAMissionSlot});
  rows.push_back({"close a mission", 1, CloseAMission});
}

}  // namespace orvane::sim
