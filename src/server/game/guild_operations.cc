/*
 * Answers guild and chat requests by editing a guild record held by value. Handlers on the
 * caller's own guild load it as a GuildCall, test the request with Require, edit the record and
 * hand it to Commit, while search and recommendation only read the list of guilds. Founding is the
 * exception: it builds a fresh record and gives it to the store's AddGuild. Joining, leaving,
 * banning and changing a grade end with TellTheOtherMembers, which describes the edited record to
 * each person in the guild other than the caller. Pointers and references to members point into
 * the record, so they must be used before a member is added or removed.
 */
#include <algorithm>

#include "core/lists.h"
#include "core/text.h"
#include "protocol/guild_texts.h"
#include "server/game/guild_rules.h"
#include "server/game/server_texts.h"
#include "tables/data_table.h"
#include "tables/guild/guild_info_table.h"
#include "tables/lobby/ranking_mode_table.h"

// Finding, founding, joining and running a guild, and its chat. Every action is checked against the caller's grade in
// the guild; a refusal changes nothing, since the guild is stored only when a handler returns.

namespace orvane::server {

using namespace protocol;

namespace {

constexpr int32_t kListedGuilds = 10;
// The reply carries its line count in a uint8_t, whose largest value is 255. With 256 lines the
// count would wrap to 0.
constexpr size_t kChatLinesPerReply = 255;

// Case is ignored, so "Wolves" is taken once "wolves" exists.
bool IsGuildNameTaken(Call& call, std::string_view name) {
  return std::ranges::any_of(call.world.store.Guilds(),
                             [&](const Guild& guild) { return EqualsIgnoreCase(guild.name, name); });
}

// Level and league are looked up separately, so they need not come from the same row: rows (10, 1)
// and (20, 2) also allow level 10 with league 2. std::cmp_equal compares by value even where the
// table column and the request differ in signedness.
void RequireGuildSettings(const Call& call, uint8_t permission, uint8_t condLevel, uint32_t condLeague) {
  const auto& choices = call.tables.guildInfoTable().records_GuildCreateInfo;
  Require(permission <= 1, "There are two join permissions.");
  Require(std::ranges::any_of(choices, [&](const auto& row) { return std::cmp_equal(row.level, condLevel); }),
          "That level is no join condition.");
  Require(std::ranges::any_of(choices, [&](const auto& row) { return std::cmp_equal(row.rank, condLeague); }),
          "That league is no join condition.");
}

void RequireGuildTexts(const Call& call, std::string_view notice, std::string_view url) {
  Require(IsGuildNoticeAllowed(notice), "The notice breaks the name rules.");
  Require(IsGuildUrlAllowed(url, call.tables.constDataTable().FindConstValue(Constant::CHECK_GUILD_URL)),
          "The link is not an allowed web address.");
}

void RequireGuildEmblem(const Call& call, const Guild& guild, uint32_t emblem) {
  const tables::GuildEmblem* row = call.tables.guildInfoTable().FindGuildEmblem(emblem);
  // An emblem missing from the table is refused even if the guild lists it. One that is in the
  // table passes if it is enabled for everyone or the guild already holds it.
  Require(row != nullptr && (row->enable || Contains(guild.emblems, emblem)), "That emblem is not the guild's.");
}

// Someone who still has to be told of a former guild may go elsewhere; the news is dropped.
void ForgetFormerGuild(Call& call) {
  std::optional<Guild> former = call.world.store.GuildOf(call.account.code);
  if (!former) return;
  // The member list holds applicants too, so a pending application to an open guild also blocks
  // founding or joining another.
  const bool isInIt = std::ranges::any_of(
      former->members, [&](const GuildMember& member) { return member.playerCode == call.account.code; });
  // Being listed in a closed guild is no obstacle. A caller who is no longer listed passes whether
  // or not the guild still runs.
  Require(!isInIt || former->isClosed, ErrorCode::GUILD_JOIN_EXIST_GUILDCODE);
  former->farewells.erase(call.account.code);
  call.world.store.SaveGuild(*former);
}

// Nickname, country, icon and score are taken from the account as they are at this moment. For an
// applicant joinedAt is the time of applying, and AcceptApplicant replaces it with the time of
// acceptance.
GuildMember NewGuildMember(const Call& call, GuildGrade grade) {
  return {.playerCode = call.account.code,
          .nickname = call.account.nickname,
          .country = call.account.country,
          .leaderId = call.account.titleIcon,
          .rankPoints = call.account.score,
          .grade = ToUnderlying(grade),
          .joinedAt = call.now.ticks,
          .lastSeen = call.now.ticks};
}

SC_GUILD_LIST GuildListOf(std::vector<Guild> guilds) {
  SC_GUILD_LIST list;
  // Cuts from the end, so callers must sort the best matches to the front first. The cap also
  // keeps searchCount within its uint8_t.
  if (Count(guilds) > kListedGuilds) guilds.resize(kListedGuilds);
  for (const Guild& guild : guilds) list.guildList.push_back(GuildInfo(guild));
  list.searchCount = static_cast<uint8_t>(list.guildList.size());
  return list;
}

SC_GUILD_LIST SearchGuilds(Call& call, const CS_GUILD_SEARCH& request) {
  Require(!request.searchName.empty() && Fits(request.searchName, kGuildSearchLimit),
          "SearchGuilds for a guild's name.");
  const std::string wanted = ToLower(request.searchName);
  std::vector<Guild> found = call.world.store.Guilds();
  std::erase_if(found, [&](const Guild& guild) { return ToLower(guild.name).find(wanted) == std::string::npos; });
  // The key is false for an exact name, and false sorts before true. Searching "wolf" among "Red
  // Wolf", "Wolf", "Wolfpack" gives "Wolf", "Red Wolf", "Wolfpack"; without this step an exact
  // match could fall behind the ten that are listed.
  StableSortBy(found, [&](const Guild& guild) { return ToLower(guild.name) != wanted; });
  return GuildListOf(std::move(found));
}

SC_GUILD_LIST RecommendGuilds(Call& call) {
  std::vector<Guild> open = call.world.store.Guilds();
  std::erase_if(open, [&](const Guild& guild) {
    // Only full members count towards the limit, so a guild of 29 members and 5 applicants with
    // room for 30 is still recommended.
    const bool isFull = std::ranges::count_if(guild.members, IsMember) >= guild.maxMembers;
    // Matches any entry of the caller, a pending application included, so a guild already applied
    // to is not offered again.
    const bool isOwn =
        std::ranges::any_of(guild.members, [&](const auto& m) { return m.playerCode == call.account.code; });
    return isFull || isOwn;
  });
  // Negating the score puts the highest first; guilds with equal scores keep the order of the
  // store.
  StableSortBy(open, [](const Guild& guild) { return -guild.missionScore; });
  return GuildListOf(std::move(open));
}

// The caller's own guild is listed with its applicants and committed afterwards, because
// describing it can use up news meant for the caller. Any other guild is described from a loaded
// record that is not stored again.
SC_GUILD_INFO_ALL DescribeGuild(Call& call, const CS_GUILD_INFO_ALL& request) {
  SC_GUILD_INFO_ALL reply;
  std::optional<GuildCall> mine = LoadGuildOf(call);
  if (mine && mine->guild.code == request.guildCode) {
    Describe(call, *mine, reply);
    for (const GuildMember& member : mine->guild.members) reply.guildmember.push_back(MemberInfo(member, call));
    Commit(call, *mine);
  } else {
    std::optional<Guild> other = call.world.store.FindGuild(request.guildCode);
    // To an outsider a disbanded guild looks the same as one that never existed.
    Require(other.has_value() && !other->isClosed, ErrorCode::GUILD_NOT_FOUND);
    GuildCall outside{std::move(*other), call.account.code};
    Describe(call, outside, reply);
    for (const GuildMember& member : outside.guild.members) {
      // Applicants are left out here: outsiders see only those who belong to the guild.
      if (IsMember(member)) reply.guildmember.push_back(MemberInfo(member, call));
    }
  }
  reply.totalListCount = static_cast<uint8_t>(reply.guildmember.size());
  return reply;
}

// Every member and applicant as they stand, with those who have gone since.
void ListMembers(const Call& call, const GuildCall& guild, SC_GUILD_SYNC& sync) {
  for (const GuildMember& member : guild.guild.members) sync.updateMember.push_back(MemberInfo(member, call));
  // The message holds signed codes while the guild holds unsigned ones, hence the cast; the bits
  // stay the same.
  for (const uint64_t gone : guild.guild.departed) sync.deleteMember.push_back(static_cast<int64_t>(gone));
}

// The other members who are in the game hear at once what the guild now holds, as a sync of their own would tell
// them, so that an open guild window or guild tab shows a join, a departure or a new grade without being reopened.
void TellTheOtherMembers(Call& call, const GuildCall& guild) {
  for (const GuildMember& member : guild.guild.members) {
    // Applicants are not told, and computer-run members have nobody to tell.
    if (!IsMember(member) || member.isComputer || member.playerCode == call.account.code) continue;
    // Described from a copy, so that what is news to that member is still told once, by a sync that it asks for.
    GuildCall theirs{guild.guild, member.playerCode};
    SC_GUILD_SYNC sync;
    Describe(call, theirs, sync);
    // Describe may have filled in the member's pending news. It is blanked here because that news
    // belongs to the sync the member asks for.
    sync.lastState = GuildState::None;
    ListMembers(call, guild, sync);
    sync.updateMemberCount = static_cast<uint8_t>(sync.updateMember.size());
    sync.deleteMemberCount = static_cast<uint8_t>(sync.deleteMember.size());
    call.Tell(member.playerCode, op::RecvGuildSync.Encode(sync));
  }
}

SC_GUILD_SYNC SyncGuild(Call& call) {
  SC_GUILD_SYNC reply;
  std::optional<GuildCall> guild = LoadGuildOf(call);
  // Without a guild the reply goes out as constructed, with empty lists, and nothing is committed.
  if (!guild) return reply;
  Describe(call, *guild, reply);
  ListMembers(call, *guild, reply);
  // A guild can still be loaded for someone who has left it or been removed. Their own code is
  // then sent as deleted, and the counts are taken only after this so that they include it.
  if (!guild->Find(call.account.code)) reply.deleteMember.push_back(static_cast<int64_t>(call.account.code));
  reply.updateMemberCount = static_cast<uint8_t>(reply.updateMember.size());
  reply.deleteMemberCount = static_cast<uint8_t>(reply.deleteMember.size());
  // A sync looks like a plain read, but news given to the caller must be recorded as told, or the
  // next sync would repeat it.
  Commit(call, *guild);
  return reply;
}

// All checks come before the gold is taken, so a refused request costs nothing.
SC_GUILD_CREATE FoundGuild(Call& call, const CS_GUILD_CREATE& request) {
  ForgetFormerGuild(call);
  Require(LevelOf(call.tables, call.account.exp) >= IntOf(call.tables, Constant::GUILD_CREATE_LEVEL),
          ErrorCode::GUILD_CREATE_SHORTAGE_LEVEL);
  Require(IsGuildNameAllowed(request.guildName), ErrorCode::GUILD_CREATE_INVALID_GUILDNAME);
  Require(!IsGuildNameTaken(call, request.guildName), ErrorCode::GUILD_CREATE_EXIST_GUILDNAME);
  RequireGuildTexts(call, request.notice, request.url);
  RequireGuildSettings(call, request.permission, request.condLevel, request.condLeague);
  const int32_t price = IntOf(call.tables, Constant::GUILD_CREATE_COST);
  // Holding exactly the price is enough and leaves 0 gold.
  Require(call.account.gold >= price, ErrorCode::GUILD_CREATE_SHORT_GOODS);

  Guild guild{.name = request.guildName,
              .notice = request.notice,
              .url = request.url,
              .permission = request.permission,
              .condLevel = request.condLevel,
              .condLeague = request.condLeague,
              .maxMembers = static_cast<uint8_t>(IntOf(call.tables, Constant::GUILD_MEMBERS_DEFAULT)),
              .coin = IntOf(call.tables, Constant::GUILD_COIN_DEFAULT)};
  // The emblem check needs a Guild to look at, so it waits until the record is built, yet still
  // precedes the payment.
  RequireGuildEmblem(call, guild, request.emblem);
  guild.emblem = request.emblem;
  guild.members.push_back(NewGuildMember(call, GuildGrade::MASTER));
  DrawMissions(call.tables, call.world.random, guild);
  AddComputerApplicants(call, guild);
  call.account.gold -= price;
  call.world.store.AddGuild(guild);
  // The code is read only after AddGuild has run, since nothing in this function sets it.
  return {guild.code, call.account.gold};
}

SC_GUILD_JOIN JoinGuild(Call& call, const CS_GUILD_JOIN& request) {
  ForgetFormerGuild(call);
  std::optional<Guild> found = call.world.store.FindGuild(request.guildCode);
  Require(found.has_value(), ErrorCode::GUILD_NOT_FOUND);
  // Unlike in DescribeGuild, a disbanded guild gets its own error here, so the player learns why
  // joining failed.
  Require(!found->isClosed, ErrorCode::GUILD_JOIN_DISBAND);
  GuildCall guild{std::move(*found), call.account.code};
  Animate(call, guild.guild);
  // This also stops applications: a full guild takes no new applicants, even though they would not
  // count as members.
  Require(!guild.IsFull(), ErrorCode::GUILD_MEMBER_FULL);
  // Both conditions are minimums that include the value itself: a condLevel of 20 admits level 20
  // and refuses 19.
  Require(LevelOf(call.tables, call.account.exp) >= guild.guild.condLevel, ErrorCode::GUILD_JOIN_FAIL);
  Require(RankOf(call.tables, call.account.score).rankId >= guild.guild.condLeague, ErrorCode::GUILD_JOIN_FAIL);

  // Permission 1 admits at once; 0, the only other value RequireGuildSettings accepts, leaves the
  // player as PENDING until a leader accepts.
  const bool isOpen = guild.guild.permission == 1;
  guild.guild.members.push_back(NewGuildMember(call, isOpen ? GuildGrade::MEMBER : GuildGrade::PENDING));
  // An applicant is not announced yet; AcceptApplicant says the same line once the application
  // succeeds.
  if (isOpen) SayInChat(call, guild.guild, "GuildChatJoin", {call.account.nickname});
  Commit(call, guild);
  TellTheOtherMembers(call, guild);
  return {guild.guild.code, isOpen ? GuildGrade::MEMBER : GuildGrade::PENDING, call.now.ticks};
}

NoFields LeaveGuild(Call& call) {
  GuildCall guild = RequireGuildOf(call);
  const GuildMember* me = guild.Find(call.account.code);
  Require(me != nullptr, ErrorCode::GUILD_OUT_FAIL);
  // A guild must keep its master, who has to hand the guild over first or, when alone, disband it.
  Require(!HasGrade(*me, GuildGrade::MASTER), ErrorCode::GUILD_LEAVE_GRADE_MASTER);
  // Comes before the removal, because me points into the member list that RemoveFromGuild changes.
  // An applicant who withdraws leaves no line in the chat.
  if (IsMember(*me)) SayInChat(call, guild.guild, "GuildChatLeave", {me->nickname});
  RemoveFromGuild(guild.guild, call.account.code, GuildState::None);
  Commit(call, guild);
  TellTheOtherMembers(call, guild);
  return {};
}

NoFields DisbandGuild(Call& call) {
  GuildCall guild = RequireGuildOf(call);
  Require(HasGrade(guild.Me(), GuildGrade::MASTER), ErrorCode::GUILD_MEMBER_ACCESS_DENIED);
  // Applicants may still be waiting at this point, so the member list can hold more than the
  // master.
  Require(guild.MemberCount() == 1, ErrorCode::GUILD_DISBAND_NOT_ALONE);
  // Each human applicant is left a rejection to be told of later. This must precede clear(), after
  // which their codes would be lost.
  for (const GuildMember& member : guild.guild.members) {
    if (!IsMember(member) && !member.isComputer)
      guild.guild.farewells[member.playerCode] = ToUnderlying(GuildState::Reject);
  }
  guild.guild.members.clear();
  // The record is marked closed and committed, so it can still carry the farewells, and JoinGuild
  // can answer that the guild was disbanded.
  guild.guild.isClosed = true;
  Commit(call, guild);
  return {};
}

SC_GUILD_BAN BanFromGuild(Call& call, const CS_GUILD_BAN& request) {
  GuildCall guild = RequireGuildOf(call);
  guild.RequireLeader();
  const GuildMember* target = guild.Find(request.targetCode);
  Require(target != nullptr, ErrorCode::GUILD_MEMBER_NOTEXIST_TARGET);
  Require(request.targetCode != call.account.code, ErrorCode::GUILD_MEMBER_INVALID_GRADE);
  // Banning an applicant amounts to turning down the application: they are told Reject instead of
  // Ban, and the chat stays silent.
  if (!IsMember(*target)) {
    RemoveFromGuild(guild.guild, request.targetCode, GuildState::Reject);
  } else {
    // The master cannot be banned by anyone, and a submaster only by the master. Plain members can
    // be banned by whoever passes RequireLeader.
    Require(!HasGrade(*target, GuildGrade::MASTER), ErrorCode::GUILD_MEMBER_ACCESS_DENIED);
    Require(!HasGrade(*target, GuildGrade::SUBMASTER) || HasGrade(guild.Me(), GuildGrade::MASTER),
            ErrorCode::GUILD_MEMBER_ACCESS_DENIED);
    // The nickname is read through target, so the line must be said before the removal.
    SayInChat(call, guild.guild, "GuildChatBan", {target->nickname});
    RemoveFromGuild(guild.guild, request.targetCode, GuildState::Ban);
  }
  Commit(call, guild);
  TellTheOtherMembers(call, guild);
  return {request.targetCode};
}

// Expects an applicant that is an entry of this guild's member list, and leaves the commit to
// ChangeGrade. Room is tested before the grade changes, since several applicants may be waiting
// for the last place.
SC_GUILD_UPDATE_MEMBER AcceptApplicant(Call& call, GuildCall& guild, GuildMember& applicant) {
  guild.RequireLeader();
  Require(!guild.IsFull(), ErrorCode::GUILD_MEMBER_ACCEPT_FULL);
  applicant.grade = ToUnderlying(GuildGrade::MEMBER);
  applicant.joinedAt = call.now.ticks;
  // Kept on the member entry until the applicant's own sync reports it.
  applicant.news = ToUnderlying(GuildState::Accept);
  SayInChat(call, guild.guild, "GuildChatJoin", {applicant.nickname});
  return {applicant.playerCode, GuildGrade::MEMBER};
}

// Both grades change together, so the guild has one master before and after. The former master
// becomes a plain member, not a submaster.
SC_GUILD_UPDATE_MEMBER HandOverGuild(Call& call, GuildCall& guild, GuildMember& from, GuildMember& to) {
  from.grade = ToUnderlying(GuildGrade::MEMBER);
  to.grade = ToUnderlying(GuildGrade::MASTER);
  // When a member takes over, the new master is the caller and learns it from the reply. Only a
  // master appointed by someone else needs the news.
  if (to.playerCode != call.account.code) to.news = ToUnderlying(GuildState::Delegate);
  SayInChat(call, guild.guild, "GuildChatMasterChange", {to.nickname});
  return {to.playerCode, GuildGrade::MASTER, from.playerCode, GuildGrade::MEMBER};
}

// A member takes over from a master who has been away too long.
SC_GUILD_UPDATE_MEMBER TakeOverGuild(Call& call, GuildCall& guild) {
  // Describe is run only for its requireChangeMaster flag, so the takeover follows the same rule
  // that the caller's sync reports.
  SC_GUILD_SYNC state;
  Describe(call, guild, state);
  Require(state.requireChangeMaster, ErrorCode::GUILD_MEMBER_ACCESS_DENIED);
  return HandOverGuild(call, guild, guild.Master(), guild.Me());
}

// Serves four requests told apart by target and grade: taking over from an absent master,
// accepting an applicant, handing the guild over, and raising or lowering a submaster. The
// references me and target stay valid because no branch adds or removes a member.
SC_GUILD_UPDATE_MEMBER ChangeGrade(Call& call, const CS_GUILD_UPDATE_MEMBER& request) {
  GuildCall guild = RequireGuildOf(call);
  GuildMember& me = guild.Me();
  SC_GUILD_UPDATE_MEMBER reply;
  // Asking for MASTER for oneself is the one change allowed on one's own entry; others end in the
  // INVALID_GRADE refusal below.
  if (request.targetCode == call.account.code && request.grade == GuildGrade::MASTER &&
      !HasGrade(me, GuildGrade::MASTER)) {
    reply = TakeOverGuild(call, guild);
  } else {
    GuildMember* target = guild.Find(request.targetCode);
    Require(target != nullptr, ErrorCode::GUILD_MEMBER_NOTEXIST_TARGET);
    Require(request.targetCode != call.account.code, ErrorCode::GUILD_MEMBER_INVALID_GRADE);
    if (!IsMember(*target)) {
      // An applicant has to become a MEMBER first; raising one straight to SUBMASTER or MASTER is
      // refused.
      Require(request.grade == GuildGrade::MEMBER, ErrorCode::GUILD_MEMBER_INVALID_GRADE);
      reply = AcceptApplicant(call, guild, *target);
    } else {
      Require(HasGrade(me, GuildGrade::MASTER), ErrorCode::GUILD_MEMBER_ACCESS_DENIED);
      // Asking for the grade already held is refused, so no news goes out for a change that did
      // not happen. PENDING is refused because a member cannot be turned back into an applicant.
      Require(!HasGrade(*target, request.grade) && request.grade != GuildGrade::PENDING,
              ErrorCode::GUILD_MEMBER_INVALID_GRADE);
      if (request.grade == GuildGrade::MASTER) {
        reply = HandOverGuild(call, guild, me, *target);
      } else {
        // A MEMBER asked to become SUBMASTER is told SubMasterIn; a SUBMASTER asked to become
        // MEMBER is told SubMasterOut.
        const bool isRaised = request.grade == GuildGrade::SUBMASTER;
        target->grade = ToUnderlying(request.grade);
        target->news = ToUnderlying(isRaised ? GuildState::SubMasterIn : GuildState::SubMasterOut);
        reply = {target->playerCode, request.grade};
      }
    }
  }
  Commit(call, guild);
  TellTheOtherMembers(call, guild);
  return reply;
}

SC_GUILD_ATTENDANCE AttendGuild(Call& call) {
  GuildCall guild = RequireGuildOf(call);
  GuildMember& me = guild.Me();
  const int32_t today = DayOf(call.now);
  // Compares day numbers, not elapsed hours: attending late on day 100 does not prevent attending
  // again early on day 101.
  Require(me.attendanceDay != today, ErrorCode::GUILD_MEMBER_CANNOT_ATTEND);
  me.attendanceDay = today;
  me.attendanceTime = call.now.ticks;
  const int32_t reward = IntOf(call.tables, Constant::GUILD_DAILYREWARD_GUILDCOIN);
  // The reward goes to the guild's coins, not to the member.
  guild.guild.coin += reward;
  Commit(call, guild);
  return {today, call.now.ticks, reward, guild.guild.coin};
}

SC_GUILD_DONATION DonateToGuild(Call& call) {
  GuildCall guild = RequireGuildOf(call);
  GuildMember& me = guild.Me();
  const int32_t today = DayOf(call.now);
  Require(me.donationDay != today, ErrorCode::GUILD_MEMBER_CANNOT_DONATE);
  const uint32_t itemId = IdOf(call.tables, Constant::GUILD_BUY_GUILDCOIN_ITEM_ID);
  const tables::ItemList* item = call.tables.iteminfoTable().FindItem(itemId);
  // The price is paid in an item and returned as guild coins, so an item that is itself a guild
  // coin would make the exchange circular.
  Require(item != nullptr && item->type != tables::ItemType::GuildCoin, "Guild coins are not bought with themselves.");
  // Pay refuses when the caller cannot afford the price. It runs before the day is marked, so a
  // failed donation does not use up the day's chance.
  Pay(call, guild.guild, itemId, IntOf(call.tables, Constant::GUILD_BUY_GUILDCOIN_ITEM_VALUE),
      ErrorCode::GUILD_MEMBER_DONATE_SHORTAGE);
  guild.guild.coin += IntOf(call.tables, Constant::GUILD_BUY_GUILDCOIN_GET_VALUE);
  me.donationDay = today;
  me.donationPoint += IntOf(call.tables, Constant::GUILD_BUY_GUILDCOIN_GET_POINT);
  Commit(call, guild);
  // Built last, so that balances, guild coins and the member's points are those after the
  // donation.
  return {false, call.account.gold, call.account.gems, guild.guild.coin, MemberInfo(me, call)};
}

SC_GUILD_UPDATE_DETAIL ChangeGuildDetail(Call& call, const CS_GUILD_UPDATE_DETAIL& request) {
  GuildCall guild = RequireGuildOf(call);
  guild.RequireLeader();
  // The guild changed is the one loaded for the caller; the code in the request only has to agree
  // with it.
  Require(request.guildCode == guild.guild.code, ErrorCode::GUILD_OPTION_ACCESS_DENIED);
  RequireGuildTexts(call, request.notice, request.url);
  RequireGuildSettings(call, request.permission, request.condLevel, request.condLeague);
  RequireGuildEmblem(call, guild.guild, request.emblem);
  // Every setting is overwritten, so the request must carry the unchanged ones too. Assignment
  // starts only after the last check, which keeps the record from being half changed.
  Guild& record = guild.guild;
  record.notice = request.notice;
  record.url = request.url;
  record.emblem = request.emblem;
  record.permission = request.permission;
  record.condLevel = request.condLevel;
  record.condLeague = request.condLeague;
  Commit(call, guild);
  return {record.code};
}

// A computer-run member speaks in the server's texts, written out in the reader's language; a person's line stands as
// it was typed, whatever it looks like.
CHAT_MESSAGE ChatLineInfo(const Call& call, const ChatLine& line) {
  const bool byComputer = call.world.population.Find(line.playerCode) != nullptr;
  CHAT_MESSAGE message{
      .tick = line.tick,
      .nickName = line.nickname,
      .playerCode = line.playerCode,
      .message = byComputer ? ServerText(call.tables.textTable(), line.message, call.account.language) : line.message,
      .type = static_cast<ChatType>(line.type)};
  for (const std::string& parameter : line.parameters) message.paramList.emplace_back(parameter);
  // Guarantees at least one parameter: a line without any carries its speaker's nickname.
  if (message.paramList.empty()) message.paramList.emplace_back(line.nickname);
  return message;
}

// A member's first request of a chat window is for everything; after that each line is sent once, the member's own
// included.
SC_CHAT_SYNC GuildChat(Call& call, const CS_CHAT_SYNC& request) {
  std::optional<GuildCall> guild = LoadGuildOf(call);
  GuildMember* me = guild ? guild->Find(call.account.code) : nullptr;
  if (!me || !IsMember(*me)) {
    // Someone outside the guild, or still an applicant, may poll and gets an empty reply, but
    // trying to speak is refused.
    Require(request.message.empty(), ErrorCode::GUILD_MEMBER_ACCESS_DENIED);
    return {};
  }
  if (!request.message.empty()) {
    const auto limit = static_cast<size_t>(IntOf(call.tables, Constant::GUILD_CHAT_MASSAGECOUNT_MAX));
    // Length is counted in UTF-16 units, so an emoji outside the basic plane counts as 2.
    Require(Utf16Length(request.message) <= limit, "The line is too long.");
    // Said before the lines are gathered, so the reply already contains it. The pointers collected
    // below also rely on the chat not changing afterwards.
    Say(call, guild->guild, *me, request.message);
  }
  // chatRead is the number of the first line not yet sent. The request's lastTick is tested only
  // for 0, which starts again from the beginning.
  const uint64_t from = request.lastTick == 0 ? 0 : me->chatRead;
  std::vector<const ChatLine*> lines;
  for (const ChatLine& line : guild->guild.chat) {
    if (line.number >= from) lines.push_back(&line);
  }
  // A first request keeps the newest lines: of 300, the first 45 are dropped and never sent by
  // later polls.
  if (request.lastTick == 0 && lines.size() > kChatLinesPerReply)
    lines.erase(lines.begin(), lines.end() - kChatLinesPerReply);
  lines.resize(std::min(lines.size(), kChatLinesPerReply));

  SC_CHAT_SYNC reply;
  for (const ChatLine* line : lines) reply.timeLine.push_back(ChatLineInfo(call, *line));
  reply.count = static_cast<uint8_t>(reply.timeLine.size());
  // With nothing to send the mark stays where it was; it must be set before Commit to be kept.
  me->chatRead = lines.empty() ? std::max(me->chatRead, from) : lines.back()->number + 1;
  Commit(call, *guild);
  return reply;
}

}  // namespace

// Returns 0 for a player without a guild. The store can still name a guild the player has left, as
// ForgetFormerGuild allows for, so a nonzero code does not prove membership.
uint64_t GuildCodeOf(Call& call) {
  const std::optional<Guild> guild = call.world.store.GuildOf(call.account.code);
  return guild ? guild->code : 0;
}

// Operations such as founding or attending, bound with OnceOn, would meet a refusal if run twice,
// because the caller is already in a guild or the day is used up. ChangeGuildDetail, bound with
// On, would write the same values again.
void Operations::AddGuild() {
  On(op::SearchGuild, SearchGuilds);
  On(op::GetGuildRecommendList, RecommendGuilds);
  On(op::GetGuildInfoAll, DescribeGuild);
  On(op::GuildSync, SyncGuild);
  OnceOn(op::GuildCreate, FoundGuild);
  OnceOn(op::GuildJoin, JoinGuild);
  OnceOn(op::GuildLeave, LeaveGuild);
  OnceOn(op::GuildDisband, DisbandGuild);
  OnceOn(op::GuildBan, BanFromGuild);
  OnceOn(op::GuildUpdateMember, ChangeGrade);
  OnceOn(op::GuildAttendance, AttendGuild);
  OnceOn(op::GuildDonation, DonateToGuild);
  On(op::GuildUpdateDetail, ChangeGuildDetail);
  On(op::ChatSync, GuildChat);
}

}  // namespace orvane::server
