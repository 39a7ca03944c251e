#include "server/game/event_mode_operations.h"

#include <algorithm>
#include <array>

#include "core/lists.h"
#include "server/accounts/ladder.h"
#include "server/draws.h"
#include "server/game/guild_party.h"
#include "server/game/inventory.h"
#include "server/game/party_rules.h"
#include "server/game/result_operations.h"
#include "server/game/room_operations.h"
#include "server/rooms/event_members.h"
#include "tables/events/event_mode_table.h"
#include "tables/match/character_skin_table.h"

// The event modes: their window, the tickets that pay for a match, the entry that clears a player for the match
// server, and the rewards, each paid once. As in ranked matches the clients compute the game, so a reward is held only
// against what the player has reported to the relay.

namespace orvane::server {

using namespace protocol;

bool EventWindow::IsOpen(DateTime now) const { return mode != GameMode::NONE && start <= now.ticks && now.ticks < end; }

EventWindow TurningEventWindow(DateTime now) {
  constexpr std::array kTurns = {GameMode::MONSTER_JACK, GameMode::HERO_JACK, GameMode::WANTED};
  constexpr int64_t kTurnTicks = kEventTurnDays * kTicksPerDay;
  const int64_t first = DateTime::FromCivil({2026, 1, 5}).ticks;
  // Floored, so that a calendar set before the first turn still finds its place in the round.
  const int64_t since = now.ticks - first;
  const int64_t turn = since / kTurnTicks - (since % kTurnTicks < 0 ? 1 : 0);
  const int64_t start = first + turn * kTurnTicks;
  const int64_t rounds = std::ssize(kTurns);
  const auto place = static_cast<size_t>((turn % rounds + rounds) % rounds);
  return {kTurns.at(place), start, start + kTurnTicks};
}

EventWindow EventWindowOf(const Call& call) {
  const EventSchedule& schedule = call.world.switches.eventMode;
  if (schedule.turns) return TurningEventWindow(call.now);
  const Season season = SeasonAt(call.now);
  return {schedule.mode, schedule.start != 0 ? schedule.start : season.start.ticks,
          schedule.end != 0 ? schedule.end : season.end.ticks};
}

const tables::Config* ConfigOf(const Call& call, GameMode mode) {
  const tables::EventModeTable* table = call.tables.eventModeTable();
  if (!table) return nullptr;
  // The Wanted rows are one for each Wanted event, and the one that runs is the table's first, as for its stages.
  if (mode != GameMode::WANTED) return table->GetConfig(EnumName(mode), 0);
  return FindIf(table->records_Config,
                [](const tables::Config& row) { return row.title == EnumName(GameMode::WANTED); });
}

int32_t& TicketStack(Call& call) { return call.account.items[ItemIdOf(call.tables, tables::ItemType::Ticket)]; }

std::vector<EventReward> DrawEventRewards(Call& call, const tables::Config& config, int32_t monsterId) {
  const tables::EventModeTable& table = *call.tables.eventModeTable();
  const auto isOffered = [&](const tables::Mobjackgacha& row) {
    return row.gachaCode == config.rewardGachaCode && (row.monsterID == 0 || std::cmp_equal(row.monsterID, monsterId));
  };
  std::vector<EventReward> rewards;
  for (const tables::Mobjackgacha& row : table.records_Mobjackgacha) {
    if (isOffered(row) && row.fixReward)
      rewards.push_back({row.itemId, DrawBetween(call.world.random, row.min, row.max)});
  }
  for (uint32_t draw = 0; draw < config.rewardCount; ++draw) {
    const auto* row = DrawByRate(call.world.random, table.records_Mobjackgacha,
                                 [&](const tables::Mobjackgacha& each) { return isOffered(each) && !each.fixReward; });
    if (row) rewards.push_back({row->itemId, DrawBetween(call.world.random, row->min, row->max)});
  }
  return rewards;
}

REWARD_ITEM RewardItemOf(const EventReward& reward) { return {reward.itemId, reward.stack, reward.stack}; }

std::vector<REWARD_ITEM> RewardItemsOf(const std::vector<EventReward>& rewards) {
  std::vector<REWARD_ITEM> items;
  for (const EventReward& reward : rewards) items.push_back(RewardItemOf(reward));
  return items;
}

namespace {

// The boss of Didezov Uraz comes every day at this hour, for ten minutes.
constexpr int64_t kBossHour = 20;
constexpr int64_t kBossLength = 10 * kTicksPerMinute;
// The wire carries ticket counts in a byte.
constexpr int32_t kMaxWireTickets = 255;

// Today's boss time, or tomorrow's once today's is over.
int64_t BossTime(DateTime now) {
  const int64_t today = now.ticks / kTicksPerDay * kTicksPerDay + kBossHour * kTicksPerHour;
  return now.ticks < today + kBossLength ? today : today + kTicksPerDay;
}

bool IsBossTime(DateTime now) {
  const int64_t start = BossTime(now);
  return start <= now.ticks && now.ticks < start + kBossLength;
}

int32_t TicketLimit(const Call& call) {
  const tables::ItemList* ticket =
      call.tables.iteminfoTable().FindItem(ItemIdOf(call.tables, tables::ItemType::Ticket));
  return static_cast<int32_t>(std::min<int64_t>(ticket ? ticket->maxStack : 0, kMaxWireTickets));
}

int32_t EntryCost(const tables::Config& config, ModeDifficulty difficulty) {
  return difficulty == ModeDifficulty::BOSS ? config.ticketPlayCostBoss : config.ticketCostCount;
}

SC_EVENTMODE_INFO EventModeInfo(Call& call) {
  // The lobby asks this whenever it is shown, and nothing else tells that a player has walked out of a match.
  ForfeitPlayedMatch(call);
  const EventWindow window = EventWindowOf(call);
  SC_EVENTMODE_INFO info{window.mode, window.start, window.end};
  if (window.mode == GameMode::MONSTER_JACK) info.specialStartTime = BossTime(call.now);
  if (window.mode == GameMode::WANTED) DescribeWanted(call, info);
  return info;
}

SC_MODE_GAIN_TICKET GainTicket(Call& call, const CS_MODE_GAIN_TICKET& request) {
  const EventWindow window = EventWindowOf(call);
  const tables::Config* config = ConfigOf(call, window.mode);
  if (!window.IsOpen(call.now) || !config) return {ModeErrorCode::NoSeason};

  int32_t gain = config->adTicketCount;
  if (!request.isFree) {
    // Gems are the only price that the tables name for tickets.
    if (call.account.gems < config->ticketPayCost) return {ModeErrorCode::InsufficientTicketCost};
    call.account.gems -= config->ticketPayCost;
    gain = config->payTicketCount;
  }
  int32_t& tickets = TicketStack(call);
  if (gain <= 0 || tickets >= TicketLimit(call)) return {ModeErrorCode::FailedGainTicket};
  tickets = std::min(tickets + gain, TicketLimit(call));
  return {ModeErrorCode::Success, static_cast<uint8_t>(tickets), static_cast<int32_t>(call.account.gold),
          static_cast<int32_t>(call.account.gems)};
}

bool OwnsSkin(const Call& call, uint32_t skinId) {
  const tables::CharacterSkin* skin = call.tables.characterSkinTable().FindCharacterSkin(skinId);
  return skin && Contains(call.account.skins, skinId) && call.account.heroes.contains(skin->characterid);
}

}  // namespace

std::optional<ModeErrorCode> EntryRefusal(Call& call, GameMode mode, ModeDifficulty difficulty, uint32_t heroSkinId) {
  if (mode != GameMode::MONSTER_JACK && mode != GameMode::HERO_JACK) return ModeErrorCode::InvalidModeType;
  const EventWindow window = EventWindowOf(call);
  const tables::Config* config = ConfigOf(call, mode);
  const bool isBoss = difficulty == ModeDifficulty::BOSS;
  if (mode != window.mode || !window.IsOpen(call.now) || !config) return ModeErrorCode::NoSeason;
  if (isBoss && (mode != GameMode::MONSTER_JACK || !IsBossTime(call.now))) return ModeErrorCode::NoSeason;
  if (difficulty != ModeDifficulty::NORMAL && !isBoss) return ModeErrorCode::InvalidModeType;
  if (!OwnsSkin(call, heroSkinId)) return ModeErrorCode::FailedToGetMemberInfo;
  if (TicketStack(call) < EntryCost(*config, difficulty)) return ModeErrorCode::NoTicket;
  return std::nullopt;
}

namespace {

// A party enters under the key that its start gave, and its members wait at the match server for each other.
SC_MODE_REQUEST_PVEMODE EnterEventMode(Call& call, const CS_MODE_REQUEST_PVEMODE& request) {
  const GuildParty* party = nullptr;
  Party* friends = nullptr;
  if (!request.partyGuid.empty()) {
    party = StartedGuildPartyOf(call, request.partyGuid);
    friends = party ? nullptr : FriendEventPartyOf(call.world, request.partyGuid, call.account.code);
    if (!party && !friends) return {ModeErrorCode::NoPartyInfo};
    if (party && party->kind != EventQueueKey{request.mode, request.difficulty})
      return {ModeErrorCode::InvalidModeType};
    if (friends && friends->mode != request.mode) return {ModeErrorCode::InvalidModeType};
  }
  if (const auto refusal = EntryRefusal(call, request.mode, request.difficulty, request.heroSkinID)) return {*refusal};

  // A new entry takes the place of one that has not yet found its room.
  auto& tickets = call.world.rooms.eventTickets;
  std::erase_if(tickets, [&](const auto& entry) { return entry.second.playerCode == call.account.code; });
  const MODE_MEMBER_GAMEDATA member = EventMemberOf(call.world, call.account, request.heroSkinID);
  EventTicket& ticket = tickets[member.playGuid] = {call.account.code, {request.mode, request.difficulty}, member};
  if (party) {
    ticket.partyKey = party->gameRoomKey;
    ticket.partySize = party->members.size();
  }
  if (friends) {
    ticket.partyKey = friends->guid;
    ticket.partySize = friends->members.size();
    NoteFriendEntered(call.world, *friends, call.account.code, member.playGuid);
  }
  call.account.openEvent = {
      .playGuid = member.playGuid, .mode = ToUnderlying(request.mode), .difficulty = ToUnderlying(request.difficulty)};
  return {ModeErrorCode::Success, call.world.match.address, call.world.match.name, member.playGuid};
}

// The tickets are taken once the room is known, so that a search given up costs nothing. The client takes them off its
// own count when the relay announces it, so no push says so.
SC_MODE_REQUEST_ENTERROOM EnterRoom(Call& call, const CS_MODE_REQUEST_ENTERROOM& request) {
  EventMatch& match = call.account.openEvent;
  Room* room = call.world.rooms.FindEventRoom(request.gameRoomKey);
  const bool isMember = room && !match.playGuid.empty() && room->FindSeat(match.playGuid);
  const bool isOtherRoom = !match.gameRoomKey.empty() && match.gameRoomKey != request.gameRoomKey;
  if (!isMember || isOtherRoom) return {ModeErrorCode::NoGameRoomInfo};

  if (!match.isCharged) {
    const tables::Config* config = ConfigOf(call, room->event->kind.mode);
    const int32_t cost = config ? EntryCost(*config, room->event->kind.difficulty) : 0;
    int32_t& tickets = TicketStack(call);
    if (tickets < cost) return {ModeErrorCode::NoTicket};
    tickets -= cost;
    match.isCharged = true;
    match.gameRoomKey = request.gameRoomKey;
  }
  return {ModeErrorCode::Success, call.world.relay.address, call.world.relay.name, room->event->seed,
          room->event->members};
}

// No rewards tell the client of a defeat.
SC_MODE_REQUEST_PVEMODE_FINISH Finish(Call& call, const CS_MODE_REQUEST_PVEMODE_FINISH& request) {
  Account& account = call.account;
  if (!request.gameRoomKey.empty() && account.lastEventPayment.gameRoomKey == request.gameRoomKey) {
    return {ModeErrorCode::AlreadyPayReward};
  }
  const EventMatch& match = account.openEvent;
  const bool isOwnMatch =
      match.isCharged && match.playGuid == request.playGuid && match.gameRoomKey == request.gameRoomKey;
  const Place place = call.world.rooms.Find(request.playGuid);
  if (!isOwnMatch || !place || !place.room->event) return {ModeErrorCode::NoGameRoomInfo};
  if (!place.seat->won) return {ModeErrorCode::NoGameOver};

  const tables::Config* config = ConfigOf(call, place.room->event->kind.mode);
  std::vector<EventReward> rewards;
  if (*place.seat->won && config) rewards = DrawEventRewards(call, *config, place.seat->monsterId);
  for (const EventReward& reward : rewards) Grant(call, RewardItemOf(reward));
  account.lastEventPayment = {request.gameRoomKey, rewards};
  account.openEvent = {};
  return {ModeErrorCode::Success, static_cast<uint8_t>(rewards.size()), RewardItemsOf(rewards)};
}

// The advert cannot be checked. Its reward is one of those that the match paid, again.
SC_MODE_REQUEST_AD_EXTRA_REWARD AdvertReward(Call& call, const CS_MODE_REQUEST_AD_EXTRA_REWARD& request) {
  EventPayment& payment = call.account.lastEventPayment;
  if (request.gameRoomKey.empty() || payment.gameRoomKey != request.gameRoomKey || payment.rewards.empty()) {
    return {ModeErrorCode::NoGameRoomInfo};
  }
  if (payment.isAdvertPaid) return {ModeErrorCode::AlreadyPayReward};

  const EventReward reward = DrawOne(call.world.random, payment.rewards);
  Grant(call, RewardItemOf(reward));
  payment.isAdvertPaid = true;
  return {ModeErrorCode::Success, RewardItemOf(reward)};
}

}  // namespace

int32_t EventTicketsOf(const Call& call) {
  const auto stack = call.account.items.find(ItemIdOf(call.tables, tables::ItemType::Ticket));
  return stack == call.account.items.end() ? 0 : stack->second;
}

// Commands of a family cannot carry the number by which a request sent again is known. The first one after an attach
// is taken for the one that the client resends, which is how a ticket purchase acts once; the entry, the room and the
// finish know for themselves what they have charged or paid.
void Operations::AddEventModes() {
  On(op::RequestEventModeInfo, EventModeInfo);
  OnceOn(op::RequestGainTicket, GainTicket);
  On(op::RequestPVEMode, EnterEventMode);
  On(op::RequestEnterRoom, EnterRoom);
  On(op::RequestPVEModeFinish, Finish);
  On(op::RequestADExtraReward, AdvertReward);
  On(op::CreateGuildPartyInPVEMode, CreateGuildParty);
  On(op::EnterGuildPartyInPVEMode, EnterGuildParty);
  On(op::LeaveGuildPartyInPVEMode, LeaveGuildParty);
  On(op::ChangeHeroSkinInParty, ChangePartyHeroSkin);
  On(op::StartGuildPartyInPVEMode, StartGuildParty);
}

}  // namespace orvane::server
