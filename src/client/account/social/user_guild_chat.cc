/*
 * Merges incoming guild chat lines into the list that is shown. New lines are appended, surplus
 * system lines and dead invitations are removed, and only then are date rows put in, so a new day
 * whose lines were all pruned gets no heading. GuildChatSync and m_chatDay belong together: the
 * set remembers across syncs which days were headed, and GuildChatReset empties both.
 */
#include "client/account/social/user_guild_chat.h"

#include <map>

#include "client/account/client_data.h"
#include "client/account/lobby_hooks.h"
#include "client/account/reply_lists.h"
#include "client/assets/client_tables.h"
#include "engine/scene/clock.h"
#include "tables/const_data_table.h"

namespace orvane::inline client {

namespace {

// The parameters of an invitation.
constexpr int32_t kPartyKeyParam = 0;
constexpr int32_t kPartyStateParam = 1;

}  // namespace

bool GuildChatData::IsInvitation() const {
  return chatType == protocol::ChatType::InviteDidezovUraz || chatType == protocol::ChatType::InviteBossJack;
}

std::string GuildChatData::ParamText(int32_t index) const {
  if (!HasIndex(paramList, index)) return {};
  const auto asText = [](const auto& value) -> std::string {
    if constexpr (std::is_constructible_v<FormatArg, decltype(value)>) return ToText(value);
    return {};
  };
  return std::visit(asText, static_cast<const protocol::Value::variant&>(paramList[index]));
}

void UserGuildChat::ApplyProtocol(const protocol::SC_CHAT_SYNC& reply) {
  for (const protocol::CHAT_MESSAGE& line : Counted(reply.timeLine, reply.count)) {
    // The arguments fill GuildChatData by position, so they must keep the order of its fields.
    // TimeType stays false, which tells a received line from a date row.
    GuildChatSync.push_back(std::make_shared<GuildChatData>(line.tick, line.nickName, line.playerCode, line.message,
                                                            line.type, line.paramList));
  }
  DeleteSystemMessage();
  InsertDateRows();
}

void UserGuildChat::ApplyWholeChat(const protocol::SC_CHAT_SYNC& reply) {
  GuildChatReset();
  ApplyProtocol(reply);
}

void UserGuildChat::DeleteSystemMessage() {
  const int32_t kept = Tables().constDataTable().FindConstValueToInt(tables::ConstEnumType::GUILD_SYSTEMMSG_COUNT);
  const auto systemLines =
      Filter(GuildChatSync, [](const auto& line) { return line->chatType == protocol::ChatType::System; });
  // With 23 system lines and a limit of 20, the first 3 go.
  for (const GuildChatDataPtr& oldest : Counted(systemLines, Count(systemLines) - kept))
    RemoveFirst(GuildChatSync, oldest);
  DeleteDeadInvitations();
}

void UserGuildChat::DeleteDeadInvitations() {
  std::map<std::string, std::string> partyStates;
  for (const GuildChatDataPtr& line : GuildChatSync) {
    // A later line overwrites its party's state, so the newest decides: a final "Close" also
    // removes the earlier invitations with that key.
    if (line->IsInvitation()) partyStates[line->ParamText(kPartyKeyParam)] = line->ParamText(kPartyStateParam);
  }
  const bool isInParty = LobbyHooks::Instance().IsPartyStandbyShown();
  std::erase_if(GuildChatSync, [&](const GuildChatDataPtr& line) {
    if (isInParty && line->IsInvitation()) return true;
    return !line->paramList.empty() && ValueOr(partyStates, line->ParamText(kPartyKeyParam)) == "Close";
  });
}

void UserGuildChat::InsertDateRows() {
  // With local time nine hours ahead of UTC and a ServerTime of 0, a line at 20:00 UTC falls on
  // the next day at 05:00.
  const int64_t serverToLocal = ClientData::Instance().ServerTime + (LocalNow() - UtcNow()).ticks;
  std::vector<GuildChatDataPtr> lines;
  for (const GuildChatDataPtr& line : GuildChatSync) {
    const DateTime local{line->tick + serverToLocal};
    // Date rows are passed over because their tick is already local. The insert succeeds only for
    // a day not yet in the set.
    if (!line->TimeType && m_chatDay.insert(local.Date().ticks).second) {
      GuildChatData& date = *lines.emplace_back(std::make_shared<GuildChatData>());
      date.tick = local.ticks;
      date.TimeType = true;
    }
    lines.push_back(line);
  }
  GuildChatSync = std::move(lines);
}

void UserGuildChat::GuildChatReset() {
  GuildChatSync.clear();
  // Days left in the set would keep a reloaded chat from getting their date rows.
  m_chatDay.clear();
}

}  // namespace orvane::inline client
