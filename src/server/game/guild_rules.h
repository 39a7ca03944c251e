#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/records/guild.h"
#include "server/game/operations.h"

// What the guild operations share: finding the caller's guild and standing in it, bringing the guild up to the present
// with its computer-run members, and describing it on the wire.

namespace orvane::server {

/// The caller's guild for one request, stored again by `Commit`.
struct GuildCall {
  Guild guild;
  uint64_t playerCode = 0;

  GuildMember* Find(uint64_t code);
  /// The caller; refused for one who is not a member, or only asks to be one.
  GuildMember& Me();
  /// A member other than an applicant; refused if there is none.
  GuildMember& Member(uint64_t code);
  GuildMember& Master();
  bool IsLeader();
  /// Refuses a caller who is neither the master nor a sub-master.
  void RequireLeader();
  int32_t MemberCount() const;
  bool IsFull() const;
};

/// Not one who only asks to join.
inline bool IsMember(const GuildMember& member) { return member.grade != ToUnderlying(protocol::GuildGrade::PENDING); }
inline bool HasGrade(const GuildMember& member, protocol::GuildGrade grade) {
  return member.grade == ToUnderlying(grade);
}

int32_t DayOf(DateTime time);
DateTime StartOfDay(int32_t day);

/// The guild that a player, an account or a resident, belongs to: none for one who only asks to join, or who has
/// still to be told that it is out.
std::optional<Guild> GuildOfMember(Store& store, uint64_t playerCode);

/// The caller's guild, up to date, or none. A former member who has still to be told why is found too.
std::optional<GuildCall> LoadGuildOf(Call& call);
/// Refused when the caller is in no guild.
GuildCall RequireGuildOf(Call& call);
void Commit(Call& call, const GuildCall& guild);

/// Brings a guild up to the present: the day's buff offers, the computer-run members' doings, the chat's length.
void Animate(Call& call, Guild& guild);
/// Makes a few guilds run by computers, once, so that a player alone finds some to join and every row that names a
/// resident's guild can name it. The server does it as it starts.
void FoundComputerGuilds(World& world);
/// Takes each resident that an old file holds in two guilds out of all but one. The server does it as it starts.
void KeepResidentsInOneGuild(World& world);
/// Computer players who ask to join a new guild, so that its leaders have someone to take in.
void AddComputerApplicants(Call& call, Guild& guild);

/// Adds a line that the server says, whose text is the chat-system text `key` with the parameters.
void SayInChat(Call& call, Guild& guild, const std::string& key, std::vector<std::string> parameters);
void Say(Call& call, Guild& guild, const GuildMember& speaker, const std::string& message);

/// Refuses the request, changing nothing, unless the account can pay `amount` of the item; then takes it and pushes
/// the new balance. Guild coins are taken from the guild.
void Pay(Call& call, Guild& guild, uint32_t itemId, int64_t amount, protocol::ErrorCode shortage);
bool CanPay(const Call& call, const Guild& guild, uint32_t itemId, int64_t amount);

/// Draws the mission list of the guild's level anew.
void DrawMissions(const tables::DataTable& tables, IRandomNumbers& random, Guild& guild);
/// Takes a member or an applicant out of the guild, with its slots of missions that still recruit. A person is told
/// `farewell` at its next look, unless that is `None`.
void RemoveFromGuild(Guild& guild, uint64_t playerCode, protocol::GuildState farewell);

protocol::GUILD_MEMBER MemberInfo(const GuildMember& member, const Call& call);
protocol::GUILD_INFO GuildInfo(const Guild& guild);
protocol::GUILD_MISSION MissionInfo(const GuildMission& mission);
/// What the full record and the sync share. The caller's news is told once.
void Describe(Call& call, GuildCall& guild, protocol::GuildSnapshot& snapshot);

}  // namespace orvane::server

namespace orvane::server {

/// The guild that the player info names: the one the player is in, has asked to join, or has still to hear from.
uint64_t GuildCodeOf(Call& call);

}  // namespace orvane::server
