#pragma once

#include "protocol/error.h"
#include "protocol/operations/message.h"
#include "protocol/records/account.h"
#include "protocol/records/arena.h"
#include "protocol/records/boss_raid.h"
#include "protocol/records/collection.h"
#include "protocol/records/event_modes.h"
#include "protocol/records/events.h"
#include "protocol/records/friends.h"
#include "protocol/records/guild.h"
#include "protocol/records/guild_activity.h"
#include "protocol/records/guild_party.h"
#include "protocol/records/items.h"
#include "protocol/records/mail.h"
#include "protocol/records/matching.h"
#include "protocol/records/party.h"
#include "protocol/records/profile.h"
#include "protocol/records/quest_report.h"
#include "protocol/records/quests.h"
#include "protocol/records/ranking.h"
#include "protocol/records/relay.h"
#include "protocol/records/rewards.h"
#include "protocol/records/shop.h"
#include "protocol/records/wallet.h"

namespace orvane::protocol {

/// Every message of the three servers, for either end to write and read:
///
///     peer.Send(op::OpenMail.reply.Encode({.mailTotalCount = 2}));
///     const std::optional<CS_OPEN_MAIL> request = op::OpenMail.request.Decode(packet);
///
/// The tables beside this header have a row for each. From the rows also come the senders of the connections, their
/// receive dispatch and the game server's listener.
///
///     ORVANE_REQUEST(name of the sender, route, request record, listener function, reply record)
///     ORVANE_PUSH(name, route, listener function, record)
namespace op {

// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are names and types, which parentheses would not leave so.
#define ORVANE_REQUEST(Name, route, Request, OnReply, Reply) extern const Operation<Request, Reply> Name;
#define ORVANE_PUSH(Name, route, OnPush, Record) extern const Message<Record> Name;
// NOLINTEND(bugprone-macro-parentheses)
#include "protocol/operations/game_operations.inc"
#include "protocol/operations/match_operations.inc"
#include "protocol/operations/relay_operations.inc"
#undef ORVANE_REQUEST
#undef ORVANE_PUSH

// The messages that have no listener function of their own to fill a row.
extern const Message<Error> ErrorReply;
extern const Message<SC_MODE_UPDATEPARTY_PVEMODE> EnterPartyNotice;
extern const Message<CS_RELAY_MESSAGE_SYNC> RelayMessageSync;
extern const Message<SC_RELAY_MESSAGE_TEST> RelayMessageTest;
extern const Message<SC_RELAY_MESSAGE_ACK> RelayMessageAck;

}  // namespace op

/// The error reply to a request.
Packet Refusal(const Packet& request, ErrorCode code);

}  // namespace orvane::protocol
