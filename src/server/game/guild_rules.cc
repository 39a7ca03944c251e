/*
 * Keeps a guild's record current and holds the rules that guild requests share: membership,
 * payment, missions, buff offers, chat and the description sent to clients. No timer runs here:
 * LoadGuildOf copies the caller's guild from the store, and Animate works out what has fallen due
 * since the last look. Later changes are made to that copy and last only once Commit stores it.
 * FoundComputerGuilds and KeepResidentsInOneGuild go over the whole store instead and do their own
 * saving. Members and applicants share one list, so code that means members must ask IsMember.
 */
#include "server/game/guild_rules.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <set>

#include "core/lists.h"
#include "server/accounts/ladder.h"
#include "server/draws.h"
#include "server/game/inventory.h"
#include "server/population/population.h"
#include "tables/guild/guild_info_table.h"
#include "tables/guild/guild_mission_table.h"
#include "tables/lobby/player_info_table.h"
#include "tables/lobby/ranking_mode_table.h"

namespace orvane::server {

using namespace protocol;

namespace {

// Applied by TrimChat after the age limit, so a busy guild loses lines sooner than the table's
// number of days.
constexpr int32_t kChatLinesKept = 500;
constexpr int32_t kDepartedKept = 100;
constexpr int32_t kRecentlyActiveMinutes = 10;

// The guilds that are there from the start, run by computers, and what their members say when they check in.
constexpr std::array kComputerGuildNames{"Lantern Wardens", "Copper Crows", "Tidewatch", "Hollow Oak"};
// Paired by index with the names above. The sum, 14 + 9 + 18 + 5 = 46, also marks off the
// residents who found these guilds: AddComputerApplicants draws from index 46 on. Changing a size
// moves that border, but guilds already stored keep the members they have.
constexpr std::array kComputerGuildSizes{14, 9, 18, 5};
// Keys of the server's texts, which each member reads in the language of its own client.
constexpr std::array kComputerGreetings{"GuildGreetingMorning", "GuildGreetingCheckedIn", "GuildGreetingMission",
                                        "GuildGreetingGoodLuck"};
// The number of draws, not of applicants: a draw that hits someone already taken is skipped and
// not repeated.
constexpr int32_t kComputerApplicants = 3;
// Fixes the emblems and missions of the founded guilds. A new seed has no effect on a store that
// already holds a guild with a computer master.
constexpr uint32_t kComputerGuildsSeed = 4177;
constexpr TimeSpan kComputerAnswerDelay = TimeSpan::FromMinutes(1);

// A computer's doings on a day follow from its code and the day, so that they come out the same however often the
// guild is looked at.
uint32_t LotOf(uint64_t code, int32_t day) {
  // The cast keeps the low 32 bits before the remainder is taken, so a lot lies between 0 and 999.
  // Code 1 on day 1 gives 2654435761 ^ 40503 = 2654463878, hence lot 878.
  return static_cast<uint32_t>((code * 2654435761U) ^ (static_cast<uint64_t>(day) * 40503U)) % 1000U;
}

// The computer-run members are residents of the server's population, each in at most one guild: the guilds that are
// there from the start take the first of them, and applicants to new guilds come from the rest.
GuildMember ComputerMember(World& world, DateTime now, const Resident& resident, GuildGrade grade) {
  // The points are those of the moment of this call: the score of the current season and the
  // resident's wins so far. For a PENDING grade, joinedAt is the time of the application, from
  // which AcceptApplicants counts its delay.
  return {.playerCode = resident.code,
          .nickname = resident.nickname,
          .country = resident.country,
          .leaderId = resident.titleIcon,
          .rankPoints = world.population.ScoreIn(resident, SeasonAt(now).number, now),
          .missionPoints = resident.wins,
          .grade = ToUnderlying(grade),
          .joinedAt = now.ticks,
          .isComputer = true};
}

// How firmly a member stands in its guild: a master, a sub-master, a member, then one who only asks to join.
int32_t StandingOf(const GuildMember& member) {
  // KeepResidentsInOneGuild compares these numbers, so their order is what matters. Any grade not
  // named here ranks with the applicants.
  switch (static_cast<GuildGrade>(member.grade)) {
    case GuildGrade::MASTER: return 3;
    case GuildGrade::SUBMASTER: return 2;
    case GuildGrade::MEMBER: return 1;
    default: return 0;
  }
}

// A computer master answers an application a minute after it came, at the guild's next look.
void AcceptApplicants(Call& call, Guild& guild) {
  for (GuildMember& member : guild.members) {
    // Until an application is accepted, joinedAt holds the time it was made; acceptance below
    // overwrites it with the time of joining.
    if (IsMember(member) || call.now - DateTime{member.joinedAt} < kComputerAnswerDelay) continue;
    // Counted anew for each applicant, since every acceptance in this loop takes a place. Those
    // left when the guild is full stay in the list and are looked at again next time.
    if (std::ranges::count_if(guild.members, IsMember) >= guild.maxMembers) return;
    member.grade = ToUnderlying(GuildGrade::MEMBER);
    member.joinedAt = call.now.ticks;
    // Kept until Describe hands it to the member as lastState and clears it.
    member.news = ToUnderlying(GuildState::Accept);
    SayInChat(call, guild, "GuildChatJoin", {member.nickname});
  }
}

// Computers check in, give to the guild and take mission slots once a day, at an hour of their own.
void LiveTheDay(Call& call, Guild& guild) {
  // The hour comes from the lot, and the check-in happens at the first look at or after it. Lot 30
  // gives hour 6 (30 % 24), a donation (30 % 3 == 0) and a greeting (30 % 5 == 0), namely the one
  // at index 2 (30 % 4). If nobody looks at the guild between that hour and midnight, the day
  // passes without a check-in.
  const int32_t today = DayOf(call.now);
  const int32_t hour = call.now.TimeOfDay().Hours();
  const int32_t coinForAttendance = IntOf(call.tables, Constant::GUILD_DAILYREWARD_GUILDCOIN);
  const int32_t coinForDonation = IntOf(call.tables, Constant::GUILD_BUY_GUILDCOIN_GET_VALUE);
  for (size_t index = 0; index < guild.members.size(); ++index) {
    GuildMember& member = guild.members[index];
    // attendanceDay is what makes this once a day: without the test, every look after the hour
    // would add the coins again.
    if (!member.isComputer || !IsMember(member) || member.attendanceDay == today) continue;
    const uint32_t lot = LotOf(member.playerCode, today);
    if (std::cmp_greater(lot % 24, hour)) continue;
    member.attendanceDay = today;
    member.attendanceTime = call.now.ticks;
    guild.coin += coinForAttendance;
    if (lot % 3 == 0) {
      member.donationDay = today;
      member.donationPoint += coinForDonation;
      guild.coin += coinForDonation;
    }
    if (lot % 5 == 0) Say(call, guild, member, kComputerGreetings.at(lot % kComputerGreetings.size()));
  }
}

// A computer member takes a slot of each recruiting mission, leaving the last one for a person.
void FillMissionSlots(Call& call, Guild& guild) {
  // Computers are taken in the order of the member list, so the earlier ones get the slots when
  // there are not enough for all.
  std::vector<uint64_t> computers;
  for (const GuildMember& member : guild.members) {
    if (member.isComputer && IsMember(member)) computers.push_back(member.playerCode);
  }
  for (GuildMission& mission : guild.missions) {
    // Once a mission has left the recruiting state its slots are no longer touched here.
    if (mission.status != ToUnderlying(GuildMissionStatus::Recruit)) continue;
    const std::vector<int32_t> slotIds = call.tables.guildMissionTable().FindGuildMissionSlotList(mission.missionId);
    // A zero in the table's list stands for no slot, so the length of the list is not the number
    // of places.
    const auto slotCount = static_cast<int32_t>(std::ranges::count_if(slotIds, [](int32_t id) { return id != 0; }));
    for (const uint64_t computer : computers) {
      // Slots taken by people count too. With four slots, computers stop once three are taken,
      // whoever holds them; with one slot, no computer goes in.
      if (Count(mission.slots) + 1 >= slotCount) break;
      if (FindIf(mission.slots, [&](const MissionSlot& slot) { return slot.playerCode == computer; })) continue;
      // Takes the lowest free number. Slots given up by RemoveFromGuild leave gaps, so the number
      // of taken slots would not do as the next one.
      for (uint8_t slot = 0; std::cmp_less(slot, slotCount); ++slot) {
        if (FindIf(mission.slots, [&](const MissionSlot& taken) { return taken.slot == slot; })) continue;
        mission.slots.push_back({computer, slot});
        break;
      }
    }
  }
}

// Equal scores share a rank: scores of 50, 40, 40 and 30 give ranks 1, 2, 2 and 4. The guild's own
// entry in the store is passed over because the copy in hand may already have a newer score.
int32_t RankAmong(Call& call, const Guild& guild) {
  int32_t rank = 1;
  for (const Guild& other : call.world.store.Guilds()) {
    if (other.code != guild.code && other.missionScore > guild.missionScore) ++rank;
  }
  return rank;
}

// Draws the day's offers at the first look of the day, from the group that belongs to the guild's
// present rank. A later change of rank has no effect on them until the next day.
void RenewBuffOffers(Call& call, Guild& guild) {
  const int32_t today = DayOf(call.now);
  if (guild.buffOffersDay == today) return;
  // Stamped before the table is consulted, so a guild whose rank has no row stays without offers
  // for the day instead of trying again at each look.
  guild.buffOffersDay = today;
  guild.buffOffers.clear();
  const tables::GuildInfoTable& table = call.tables.guildInfoTable();
  const tables::GuildBuffInfo* band = table.FindGuildBuffItem(RankAmong(call, guild));
  if (!band) return;
  std::vector<uint32_t> candidates;
  for (const tables::GuildBuffGroup* row : table.FindGuildBuffGroupList(band->randomGroup)) {
    if (const tables::GuildShop* shop = table.FindGuildBuffShop(row->buffId)) candidates.push_back(shop->shopId);
  }
  // Each pick leaves the candidates, so one entry is not offered twice. When the table asks for
  // more than there are, all of them are offered.
  while (!candidates.empty() && Count(guild.buffOffers) < band->randomCount) {
    const auto pick = static_cast<size_t>(DrawBetween(call.world.random, 0, Count(candidates) - 1));
    guild.buffOffers.push_back(candidates[pick]);
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
  }
}

// Lines are appended as they are said, so the front of the list is the oldest: with 503 lines left
// after the age limit, the first three go.
void TrimChat(Call& call, Guild& guild) {
  const int32_t keptDays = IntOf(call.tables, Constant::GUILD_CHAT_MASSAGESAVE_DAY);
  const int64_t oldest = (call.now - TimeSpan::FromDays(keptDays)).ticks;
  std::erase_if(guild.chat, [&](const ChatLine& line) { return line.tick < oldest; });
  if (Count(guild.chat) > kChatLinesKept) {
    guild.chat.erase(guild.chat.begin(), guild.chat.end() - kChatLinesKept);
  }
}

// For people other than the caller, presence is inferred from lastSeen, which LoadGuildOf sets
// when they load their guild. They therefore go on showing as logged on for ten minutes after
// their last such request.
PlayerStatus StatusOf(const Call& call, const GuildMember& member) {
  if (member.playerCode == call.account.code) return PlayerStatus::Logon;
  if (const Resident* resident = call.world.population.Find(member.playerCode)) {
    return call.world.population.StatusAt(*resident, call.now);
  }
  const bool isRecent = call.now - DateTime{member.lastSeen} < TimeSpan::FromMinutes(kRecentlyActiveMinutes);
  return isRecent ? PlayerStatus::Logon : PlayerStatus::Logoff;
}

}  // namespace

// Finds applicants as well as members, and gives null for a stranger. The pointer leads into
// guild.members, so adding or removing a member makes it invalid.
GuildMember* GuildCall::Find(uint64_t code) {
  return FindIf(guild.members, [&](const GuildMember& member) { return member.playerCode == code; });
}

// The caller's own entry, refused to an applicant as well as to an outsider. The reference is
// subject to the same limit as the pointer from Find.
GuildMember& GuildCall::Me() {
  GuildMember* me = Find(playerCode);
  Require(me != nullptr && IsMember(*me), ErrorCode::GUILD_MEMBER_ACCESS_DENIED);
  return *me;
}

// Like Me, but for the person a request is aimed at, hence the other error code; an applicant is
// reported as not existing.
GuildMember& GuildCall::Member(uint64_t code) {
  GuildMember* member = Find(code);
  Require(member != nullptr && IsMember(*member), ErrorCode::GUILD_MEMBER_NOTEXIST_TARGET);
  return *member;
}

// Relies on the guild having a master at all times. Code that removes or demotes one must name the
// successor in the same change.
GuildMember& GuildCall::Master() {
  GuildMember* master =
      FindIf(guild.members, [](const GuildMember& member) { return HasGrade(member, GuildGrade::MASTER); });
  Require(master != nullptr, "The guild has no master.");
  return *master;
}

// Goes through Me, so a caller who is not a member gets the error and not a plain false.
bool GuildCall::IsLeader() {
  const GuildMember& me = Me();
  return HasGrade(me, GuildGrade::MASTER) || HasGrade(me, GuildGrade::SUBMASTER);
}

void GuildCall::RequireLeader() { Require(IsLeader(), ErrorCode::GUILD_MEMBER_ACCESS_DENIED); }

// Applicants are left out, so guild.members may be longer than maxMembers without the guild being
// full.
int32_t GuildCall::MemberCount() const { return static_cast<int32_t>(std::ranges::count_if(guild.members, IsMember)); }

bool GuildCall::IsFull() const { return MemberCount() >= guild.maxMembers; }

// Whole days since tick zero. Attendance, donations, buff offers and mission renewals are compared
// by this number, so they all turn over at the same midnight.
int32_t DayOf(DateTime time) { return static_cast<int32_t>(time.ticks / kTicksPerDay); }

// The inverse of DayOf for the first tick of a day. The day is widened first because the product
// does not fit in 32 bits.
DateTime StartOfDay(int32_t day) { return {int64_t{day} * kTicksPerDay}; }

// The index also keeps applicants, and those who were let go until they hear of it.
std::optional<Guild> GuildOfMember(Store& store, uint64_t playerCode) {
  // Reads the record as stored, without Animate, so nothing that has fallen due since the last
  // look is in it.
  std::optional<Guild> guild = store.GuildOf(playerCode);
  if (!guild) return std::nullopt;
  const auto member = std::ranges::find(guild->members, playerCode, &GuildMember::playerCode);
  if (member == guild->members.end() || !IsMember(*member)) return std::nullopt;
  return guild;
}

// Gives nothing when the store knows no guild for the caller. Otherwise the result may still be
// one the caller has merely applied to, or one that has closed, so check before acting on it.
// Whatever the caller goes on to do, the result has to be committed, because loading already
// changes the record.
std::optional<GuildCall> LoadGuildOf(Call& call) {
  std::optional<Guild> guild = call.world.store.GuildOf(call.account.code);
  if (!guild) return std::nullopt;
  GuildCall loaded{std::move(*guild), call.account.code};
  // A closed guild is handed over as it was, with no check-ins and no rewards paid, so that
  // Describe can still tell the caller of it.
  if (loaded.guild.isClosed) return loaded;
  Animate(call, loaded.guild);
  if (GuildMember* me = loaded.Find(call.account.code)) {
    // StatusOf judges presence by this, and Describe judges by it whether a master has been away
    // too long.
    me->lastSeen = call.now.ticks;
    // The dues are emptied as they are read, but in this copy alone, while Grant pays the caller
    // at once. Without a Commit the stored guild would still owe them, and the next load would pay
    // again.
    for (const auto& [itemId, count] : std::exchange(me->rewardsDue, {})) Grant(call, {itemId, count});
  }
  return loaded;
}

// For requests that make no sense without an open guild. When it fails nothing has been granted
// yet, since LoadGuildOf returns before the rewards in both of the cases refused here.
GuildCall RequireGuildOf(Call& call) {
  std::optional<GuildCall> guild = LoadGuildOf(call);
  Require(guild.has_value() && !guild->guild.isClosed, ErrorCode::GUILD_NOT_FOUND);
  return std::move(*guild);
}

// Stores the whole record, not single changes. Work on one copy per call: a second copy, loaded
// and saved in between, would be overwritten by this one.
void Commit(Call& call, const GuildCall& guild) { call.world.store.SaveGuild(guild.guild); }

// The order matters: applicants come in first, so that a computer just accepted can check in and
// take a mission slot in the same look, and the chat is trimmed last, after the lines these steps
// add. Where the master is a person, applicants are left waiting.
void Animate(Call& call, Guild& guild) {
  RenewBuffOffers(call, guild);
  std::erase_if(guild.buffs, [&](const GuildBuff& buff) { return buff.endTime <= call.now.ticks; });
  const GuildMember* master =
      FindIf(guild.members, [](const GuildMember& member) { return HasGrade(member, GuildGrade::MASTER); });
  if (master && master->isComputer) AcceptApplicants(call, guild);
  LiveTheDay(call, guild);
  FillMissionSlots(call, guild);
  TrimChat(call, guild);
}

void FoundComputerGuilds(World& world) {
  // One guild with a computer master is enough to count as founded, so running this again adds
  // nothing.
  const std::vector<Guild> guilds = world.store.Guilds();
  const bool hasComputerGuild = std::ranges::any_of(guilds, [](const Guild& guild) {
    return std::ranges::any_of(guild.members, [](const GuildMember& member) {
      return member.isComputer && HasGrade(member, GuildGrade::MASTER);
    });
  });
  if (hasComputerGuild) return;

  const DateTime now = world.calendar.Now();
  // Their own draws, as the residents have, so that founding them leaves the server's draws as they were.
  SeededRandom random(kComputerGuildsSeed);
  const tables::GuildInfoTable& table = world.tables.guildInfoTable();
  const std::vector<Resident>& residents = world.population.residents();
  // Runs on across the guilds, so that no resident is in two: the first takes residents 0 to 13,
  // the second 14 to 22, the third 23 to 40 and the last 41 to 45. The population must hold at
  // least these 46, or at() throws.
  size_t next = 0;
  for (size_t index = 0; index < kComputerGuildNames.size(); ++index) {
    Guild guild;
    guild.name = kComputerGuildNames.at(index);
    if (const auto* emblem = table.GetRandomGuildEmblem(random)) guild.emblem = emblem->id;
    guild.notice = "";
    guild.permission = index % 2 == 0 ? 0 : 1;
    guild.maxMembers = static_cast<uint8_t>(IntOf(world.tables, Constant::GUILD_MEMBERS_DEFAULT));
    guild.coin = IntOf(world.tables, Constant::GUILD_COIN_DEFAULT);
    for (int32_t member = 0; member < kComputerGuildSizes.at(index); ++member) {
      const GuildGrade grade = member == 0   ? GuildGrade::MASTER
                               : member == 1 ? GuildGrade::SUBMASTER
                                             : GuildGrade::MEMBER;
      guild.members.push_back(ComputerMember(world, now, residents.at(next++), grade));
    }
    // Starts the guild with the sum of its founders' wins, so that it has a place in the ranking
    // from the outset.
    for (const GuildMember& member : guild.members) guild.missionScore += member.missionPoints;
    DrawMissions(world.tables, random, guild);
    world.store.AddGuild(guild);
  }
}

// Computer applicants were once drawn without a look at the other guilds, so a file of that time may hold a resident
// in two: the index names one and a ranking row the other. It stays in the guild where it stands highest, since an
// application is only a request and a grade was given by that guild's leaders, and among equals in the one it has been
// in longest, then the older guild. A master stays where it is, for its guild cannot do without it.
void KeepResidentsInOneGuild(World& world) {
  std::vector<Guild> guilds = world.store.Guilds();
  // Holds copies of the members, so the removals below, which shift the guilds' own lists, leave
  // these places intact.
  std::map<uint64_t, std::vector<std::pair<size_t, GuildMember>>> placesOf;
  for (size_t index = 0; index < guilds.size(); ++index) {
    for (const GuildMember& member : guilds[index].members) {
      if (member.isComputer) placesOf[member.playerCode].emplace_back(index, member);
    }
  }
  std::set<size_t> changed;
  for (const auto& [code, places] : placesOf) {
    if (places.size() < 2) continue;
    // The comparison puts the better place first. A member since tick 90 beats an applicant since
    // tick 5, as standing 1 is above 0; time decides between equal standings alone. On a full tie
    // min_element keeps the first, which is the guild earlier in the store's list.
    const auto kept = std::ranges::min_element(places, [](const auto& a, const auto& b) {
      const int32_t standingA = StandingOf(a.second);
      const int32_t standingB = StandingOf(b.second);
      return standingA != standingB ? standingA > standingB : a.second.joinedAt < b.second.joinedAt;
    });
    for (const auto& [index, member] : places) {
      // A resident who is master of one guild and a member of another loses the membership, since
      // a master has the highest standing. One who is master of both stays in both.
      if (index == kept->first || HasGrade(member, GuildGrade::MASTER)) continue;
      RemoveFromGuild(guilds[index], code, GuildState::None);
      changed.insert(index);
    }
    changed.insert(kept->first);  // which the index may not name yet
  }
  // Saved after all removals, so a guild that lost several residents is written once with all of
  // them gone.
  for (const size_t index : changed) world.store.SaveGuild(guilds[index]);
}

// Adds up to three applicants to the guild in hand and leaves the saving to the caller.
void AddComputerApplicants(Call& call, Guild& guild) {
  const std::vector<Resident>& residents = call.world.population.residents();
  const size_t founders =
      static_cast<size_t>(std::accumulate(kComputerGuildSizes.begin(), kComputerGuildSizes.end(), 0));
  // The population must be larger than the founders' 46. With 200 residents, 154 are free and the
  // pick falls between 46 and 199.
  const size_t free = residents.size() - founders;
  for (int32_t count = 0; count < kComputerApplicants; ++count) {
    const size_t pick =
        founders + static_cast<size_t>(DrawBetween(call.world.random, 0, static_cast<int32_t>(free) - 1));
    const uint64_t code = residents.at(pick).code;
    // Also catches a resident drawn earlier in this loop, whom the store does not know as an
    // applicant yet.
    if (FindIf(guild.members, [&](const GuildMember& member) { return member.playerCode == code; })) continue;
    if (call.world.store.GuildOf(code)) continue;  // a member or an applicant of another guild
    guild.members.push_back(ComputerMember(call.world, call.now, residents.at(pick), GuildGrade::PENDING));
  }
}

// Takes out a member or an applicant, and does nothing for a code that is not in the list. The
// grade is not looked at, so whether a master may go is for the caller to settle, as is saving the
// guild.
void RemoveFromGuild(Guild& guild, uint64_t playerCode, GuildState farewell) {
  const GuildMember* member =
      FindIf(guild.members, [&](const GuildMember& each) { return each.playerCode == playerCode; });
  if (!member) return;
  // Describe tells the person of this at the next look, when there is no member entry left to
  // carry the news. Computers have nobody to tell.
  if (!member->isComputer && farewell != GuildState::None) guild.farewells[playerCode] = ToUnderlying(farewell);
  // The raid points of the season go on counting for its places after the raider has gone.
  if (guild.raidSeason != 0 && member->raidPoints > 0) {
    guild.formerRaiders.push_back({playerCode, member->raidPoints});
  }
  // From here on `member` points at a removed entry, which is why its raid points are copied
  // above.
  std::erase_if(guild.members, [&](const GuildMember& each) { return each.playerCode == playerCode; });
  for (GuildMission& mission : guild.missions) {
    // Frees the place for someone else while the mission still recruits; in any other state the
    // slot stays under the name of the one who left.
    if (mission.status != ToUnderlying(GuildMissionStatus::Recruit)) continue;
    std::erase_if(mission.slots, [&](const MissionSlot& slot) { return slot.playerCode == playerCode; });
  }
  guild.departed.push_back(playerCode);
  if (Count(guild.departed) > kDepartedKept) guild.departed.erase(guild.departed.begin());
}

// The message is the key of a text, and the parameters are what goes into it. Line numbers come
// from nextLine and go on rising when TrimChat removes lines, so a number is not an index into the
// chat.
void SayInChat(Call& call, Guild& guild, const std::string& key, std::vector<std::string> parameters) {
  guild.chat.push_back({.number = guild.nextLine++,
                        .tick = call.now.ticks,
                        .message = key,
                        .type = ToUnderlying(ChatType::System),
                        .parameters = std::move(parameters)});
}

// The line carries the speaker's code and nickname itself, so it can still be shown after the
// speaker has left the guild.
void Say(Call& call, Guild& guild, const GuildMember& speaker, const std::string& message) {
  guild.chat.push_back({.number = guild.nextLine++,
                        .tick = call.now.ticks,
                        .playerCode = speaker.playerCode,
                        .nickname = speaker.nickname,
                        .message = message,
                        .type = ToUnderlying(ChatType::Normal)});
}

// False for an unknown item and for any item that is not gold, cash or guild coin. A negative
// amount is refused because Pay would turn it into a gain.
bool CanPay(const Call& call, const Guild& guild, uint32_t itemId, int64_t amount) {
  const tables::ItemList* item = call.tables.iteminfoTable().FindItem(itemId);
  if (!item || amount < 0) return false;
  switch (item->type) {
    case tables::ItemType::Gold: return call.account.gold >= amount;
    case tables::ItemType::Cash: return call.account.gems >= amount;
    case tables::ItemType::GuildCoin: return guild.coin >= amount;
    default: return false;
  }
}

// CanPay has vouched for the item before it is looked up again, so the lookup cannot give null and
// the default branch can only be guild coin. Gold and cash leave the account and the client is
// sent the new balance; guild coin leaves the copy in hand and is not announced here.
void Pay(Call& call, Guild& guild, uint32_t itemId, int64_t amount, ErrorCode shortage) {
  Require(CanPay(call, guild, itemId, amount), shortage);
  switch (call.tables.iteminfoTable().FindItem(itemId)->type) {
    case tables::ItemType::Gold:
      call.account.gold -= amount;
      return call.Send(op::ResourceInfo.Encode({{itemId, call.account.gold}}));
    case tables::ItemType::Cash:
      call.account.gems -= amount;
      return call.Send(op::ResourceInfo.Encode({{itemId, call.account.gems}}));
    default: guild.coin -= amount;
  }
}

// Replaces the guild's missions with a new draw. The random source is passed in so that
// FoundComputerGuilds can use its seeded one.
void DrawMissions(const tables::DataTable& tables, IRandomNumbers& random, Guild& guild) {
  const tables::GuildMissionTable& table = tables.guildMissionTable();
  // Cleared before the level is looked up, so a level missing from the table leaves the guild with
  // no missions and not with the old ones.
  guild.missions.clear();
  const tables::GuildMissionLevel* level = table.FindGuildMissionLevel(guild.missionLevel);
  if (!level) return;
  std::vector<uint32_t> candidates;
  for (const tables::GuildMissionGroup& mission : table.records_GuildMissionGroup) {
    if (mission.groupId == level->missionGroup) candidates.push_back(mission.missionId);
  }
  const int32_t count = DrawBetween(random, level->countMin, level->countMax);
  // The count is a wish: if 5 is drawn and the group has 4 missions, the guild gets those 4, each
  // once.
  while (!candidates.empty() && Count(guild.missions) < count) {
    const auto pick = static_cast<size_t>(DrawBetween(random, 0, Count(candidates) - 1));
    guild.missions.push_back({.missionId = candidates[pick]});
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
  }
}

GUILD_MEMBER MemberInfo(const GuildMember& member, const Call& call) {
  // An applicant is shown with the rank points a leader can judge by, a member with the mission
  // points. Note also that attendance passes on the day number of the last check-in, while
  // donation only says whether it was today.
  const bool isApplicant = !IsMember(member);
  return {.nickname = member.nickname,
          .playerCode = member.playerCode,
          .country = member.country,
          .leaderId = member.leaderId,
          .score = isApplicant ? member.rankPoints : member.missionPoints,
          .connStat = StatusOf(call, member),
          .grade = static_cast<GuildGrade>(member.grade),
          .attendance = member.attendanceDay,
          .attendanceTime = member.attendanceTime,
          .donation = member.donationDay == DayOf(call.now),
          .donationPoint = member.donationPoint};
}

// The short form of a guild, taken from the record alone; its memberCount leaves out the
// applicants.
GUILD_INFO GuildInfo(const Guild& guild) {
  return {.guildCode = guild.code,
          .guildName = guild.name,
          .emblem = guild.emblem,
          .memberCount = static_cast<uint8_t>(std::ranges::count_if(guild.members, IsMember)),
          .maxCount = guild.maxMembers,
          .joinPermission = guild.permission,
          .condLevel = guild.condLevel,
          .condLeague = guild.condLeague,
          .notice = guild.notice,
          .missionScore = guild.missionScore};
}

GUILD_MISSION MissionInfo(const GuildMission& mission) {
  GUILD_MISSION info{.missionId = mission.missionId,
                     .status = static_cast<GuildMissionStatus>(mission.status),
                     .endTick = mission.endTick,
                     .memberCount = static_cast<uint8_t>(mission.slots.size())};
  for (const MissionSlot& slot : mission.slots) info.members.push_back({slot.playerCode, slot.slot});
  return info;
}

// Reads the guild into the snapshot, but also uses up the caller's farewell or news, so the guild
// must be committed afterwards or the same news is told again.
void Describe(Call& call, GuildCall& guild, GuildSnapshot& snapshot) {
  const Guild& record = guild.guild;
  const int32_t today = DayOf(call.now);
  snapshot.dailySeason = today;
  snapshot.dailyResetTime = StartOfDay(today + 1).ticks;
  snapshot.guildCode = record.code;
  snapshot.guildName = record.name;
  snapshot.emblem = record.emblem;
  snapshot.missionLevel = record.missionLevel;
  // The count belongs to renewalDay. On a later day it is shown as 0 while the record keeps the
  // old figure.
  snapshot.missionReset = record.renewalDay == today ? record.renewals : 0;
  snapshot.permission = record.permission;
  snapshot.condLevel = record.condLevel;
  snapshot.condLeague = record.condLeague;
  snapshot.notice = record.notice;
  snapshot.url = record.url;
  snapshot.point = record.coin;
  snapshot.missionScore = record.missionScore;
  snapshot.maxMemberCount = record.maxMembers;
  snapshot.memberCount = static_cast<uint8_t>(guild.MemberCount());
  // The lists are appended to, so the snapshot has to come in with empty ones; each count is taken
  // after its list is filled.
  for (const uint32_t emblem : record.emblems) snapshot.emblemList.push_back(static_cast<int32_t>(emblem));
  snapshot.emblemCount = static_cast<uint8_t>(snapshot.emblemList.size());
  for (const GuildMission& mission : record.missions) snapshot.guildMission.push_back(MissionInfo(mission));
  snapshot.missionCount = static_cast<uint8_t>(snapshot.guildMission.size());
  for (const GuildBuff& buff : record.buffs) snapshot.buffList.push_back({buff.buffId, buff.startTime, buff.endTime});
  snapshot.buffCount = static_cast<uint8_t>(snapshot.buffList.size());
  snapshot.buffShopList = record.buffOffers;
  snapshot.buffShopCount = static_cast<uint8_t>(snapshot.buffShopList.size());
  if (record.isClosed) {
    snapshot.lastState = GuildState::Disband;
  } else {
    snapshot.rank = RankAmong(call, record);
    const GuildMember* master =
        FindIf(record.members, [](const GuildMember& member) { return HasGrade(member, GuildGrade::MASTER); });
    snapshot.masterCode = master ? master->playerCode : 0;
  }

  // What happened to the caller is told once.
  if (const auto farewell = guild.guild.farewells.find(guild.playerCode); farewell != guild.guild.farewells.end()) {
    // A farewell goes first. Someone who was let go and has applied again hears of that now, and
    // the news in the new entry waits for the next description.
    snapshot.lastState = static_cast<GuildState>(farewell->second);
    guild.guild.farewells.erase(farewell);
  } else if (GuildMember* me = guild.Find(guild.playerCode)) {
    snapshot.lastState = static_cast<GuildState>(std::exchange(me->news, 0));
    snapshot.canDonate = IsMember(*me) && me->donationDay != today;
    // Zero in the table switches this off. With 7, a member is asked to see to a new master once
    // the present one has been away for more than seven full days; a computer master is never
    // replaced this way, and the master is not asked about themselves.
    const int32_t masterAwayDays = IntOf(call.tables, Constant::GUILD_MASTERCHANGE_DATE);
    const GuildMember* master =
        FindIf(record.members, [](const GuildMember& member) { return HasGrade(member, GuildGrade::MASTER); });
    snapshot.requireChangeMaster = master && !master->isComputer && master != me && masterAwayDays > 0 &&
                                   IsMember(*me) &&
                                   call.now - DateTime{master->lastSeen} > TimeSpan::FromDays(masterAwayDays);
  }
}

}  // namespace orvane::server
