/*
 * Puts one guild into an event information record and applies that to the user data, making the
 * record first where the caller has none.
 */
#include "client/support/best_guild.h"

#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"

namespace orvane::test {

void NameBestGuild(protocol::GUILD_SIMPLE guild, protocol::SC_EVENT_INFO info) {
  info.lastGuildRankerList = {std::move(guild)};
  // Set by hand, since this record is applied directly and not sent through an encoding that would
  // fill in its counts.
  info.lastGuildRankerCount = 1;
  UserData().ApplyProtocol(info);
}

void NameBestGuild(protocol::GUILD_SIMPLE guild) {
  protocol::SC_EVENT_INFO info;
  info.serverTime = ServerNow();
  NameBestGuild(std::move(guild), std::move(info));
}

}  // namespace orvane::test
