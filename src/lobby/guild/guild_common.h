#pragma once

#include <string>

#include "client/account/social/user_guild.h"
#include "client/net/response.h"
#include "core/callback.h"
#include "core/event_aggregator.h"
#include "engine/scene/component.h"
#include "protocol/guild_texts.h"

namespace orvane::inline engine::ui {
class TextField;
class Label;
}  // namespace orvane::inline engine::ui

namespace orvane::tables {
struct GuildCreateInfo;
}

namespace orvane::protocol {
struct SC_GUILD_JOIN;
struct SC_GUILD_INFO_ALL;
}  // namespace orvane::protocol

// What the guild's screens share: the player's standing, the rules of the fields that players write into, and the
// short wait that follows a tap.

namespace orvane::lobby {

/// The guild window's own view of the player's standing.
ORVANE_ENUM(GuildMemberType, int32_t, NONE, GUILDMEMBER, GUILDSUBMASTER, GUILDMASTER);

/// The player's guild as the account holds it.
UserGuildInfoAll& MyGuild();
/// The overlay that a request shows until its answer.
void ShowDataLoading();

/// Dims a button that is not ready yet. It can still be tapped, so that the tap can say what is missing.
void ShowReady(Component& button, bool ready);

/// Recolours a label's text; one that has the colour already is left as it is.
void SetTextColor(ui::Label& label, Color color);

/// The colour in which a running buff glows: one of four, by the kind of reward that it improves.
Color BuffPackIconColor(uint32_t buffId);
/// Lets the glow behind a running buff's picture take the buff's colour.
void ShowBuffGlow(Node& glow, uint32_t buffId);

/// Drops the owner's handlers of these events.
template <class... Events>
void UnsubscribeAll(const Owner& owner) {
  (EventAggregator::Unsubscribe<Events>(owner), ...);
}

/// NONE for a player outside a guild or still waiting to be taken in.
GuildMemberType MemberTypeOf(UserGuild::MyGuildMemberType type);
GuildMemberType MyMemberType();
bool IsLeader(GuildMemberType type);

/// Holds a field to the limits and, unless `anyCharacter`, to the characters that guild names allow. A character that
/// would break them is refused as it comes; a whole text that does (a paste) empties the field. `onChanged` then
/// hears the text that the field keeps.
void KeepToRules(ui::TextField& field, protocol::TextLimit limit, bool anyCharacter,
                 Callback<void(const std::string&)> onChanged = nullptr);

/// A join has been answered: takes the grade it brought, and asks for the record of the guild.
void TakeJoinReply(const protocol::SC_GUILD_JOIN& reply, const ResponseHandler<protocol::SC_GUILD_INFO_ALL>& onRecord);
/// Takes the record of the guild joined or applied to, and tells the community tab what the player has become.
void TakeJoinedGuild(const protocol::SC_GUILD_INFO_ALL& record, bool isMessageShown);
/// Asks whether to withdraw the application to the guild that the player waits for.
void AskToWithdraw(Action withdraw);

/// Which of several choice rows that match a join condition names it.
enum class ConditionRow { First, Last };
/// "Level | League" of a guild's join conditions, each named by the first or the last choice row that matches it: the
/// guild's profile reads the first, the rows of the list and the finder the last.
std::string JoinConditionText(int32_t condLevel, uint32_t condLeague, ConditionRow wins);
/// A text cut to `length` characters and "...".
std::string Shortened(const std::string& text, size_t length);

/// Last season's best guild glows, has a sparkle beside its name and wears the champion's colour wherever its card
/// shows it; any other guild's name keeps `normal`, the colour it was built with.
void MarkTopGuild(ui::Label& name, Color normal, Node& glow, Node& sparkle, const std::string& guildName,
                  uint64_t guildCode);

/// The guild mission point text of a score.
std::string MissionPointsText(int64_t points);

/// The comma-separated prefixes that a guild's link may begin with.
std::string AllowedUrlPrefixes();

/// Opens another player's link only when it is a web address with an allowed prefix; otherwise says that it cannot.
void OpenGuildLink(const std::string& url);

}  // namespace orvane::lobby
