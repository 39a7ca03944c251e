#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "protocol/records/guild_activity.h"

namespace orvane::inline client {

/// One line of the guild chat.
struct GuildChatData {
  int64_t tick = 0;  // Local time for a date row.
  std::string nickName;
  uint64_t playerCode = 0;
  std::string message;
  protocol::ChatType chatType = protocol::ChatType::System;
  std::vector<protocol::Value> paramList;
  bool TimeType = false;  // A date row, which the client has inserted.

  bool IsInvitation() const;
  /// Empty when there is no such parameter.
  std::string ParamText(int32_t index) const;
};
using GuildChatDataPtr = std::shared_ptr<GuildChatData>;

/// The lines of the guild chat, as the chat window shows them.
class UserGuildChat {
 public:
  std::vector<GuildChatDataPtr> GuildChatSync;

  /// Appends the lines, prunes, and heads each new day with its date.
  void ApplyProtocol(const protocol::SC_CHAT_SYNC& reply);
  /// The answer to a request for the whole chat holds every line there is, so it takes the place of the lines held:
  /// a second such answer, or one that comes after the chat was emptied and asked for anew, adds no line twice.
  void ApplyWholeChat(const protocol::SC_CHAT_SYNC& reply);
  /// Prunes the oldest system lines and the invitations that can no longer be followed.
  void DeleteSystemMessage();
  void GuildChatReset();

 private:
  void DeleteDeadInvitations();
  void InsertDateRows();

  std::set<int64_t> m_chatDay;  // The starts of the days that have a date row.
};

}  // namespace orvane::inline client
