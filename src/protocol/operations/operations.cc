/*
 * Defines the messages that the header declares, by expanding the same tables into pairs of route
 * and layout functions. The few messages without a row follow by hand.
 */
#include "protocol/operations/operations.h"

#include "protocol/operations/binding.h"

namespace orvane::protocol {
namespace {

// The layout is chosen by the address of the operation, so one record type can be laid out
// differently in two operations. The specialisations must stand before the table rows that use
// them.
template <auto* kOperation>
constexpr auto kRequestLayout = kUsualLayout;

template <auto* kOperation>
constexpr auto kReplyLayout = kUsualLayout;

// The two records that have a second layout.
template <>
constexpr auto kRequestLayout<&op::RejectParty> = [](auto& record, auto& wire) { record.RejectionFields(wire); };

template <>
constexpr auto kReplyLayout<&op::InviteParty> = [](auto& record, auto& wire) { record.InvitationFields(wire); };

}  // namespace

// The reply's route is derived from the request's: the same op code, or for a family the next
// command, so command 10 is answered by 11. A push keeps its route as given.
#define ORVANE_REQUEST(Name, route, Request, OnReply, Reply)                                          \
  constinit const Operation<Request, Reply> op::Name{Bind<Request>(route, kRequestLayout<&op::Name>), \
                                                     Bind<Reply>(Route(route).Answer(), kReplyLayout<&op::Name>)};
#define ORVANE_PUSH(Name, route, OnPush, Record) constinit const Message<Record> op::Name = Bind<Record>(route);
#include "protocol/operations/game_operations.inc"
#include "protocol/operations/match_operations.inc"
#include "protocol/operations/relay_operations.inc"
#undef ORVANE_REQUEST
#undef ORVANE_PUSH

constinit const Message<Error> op::ErrorReply = Bind<Error>(Type::PK_ERR_MESSAGE);
constinit const Message<SC_MODE_UPDATEPARTY_PVEMODE> op::EnterPartyNotice =
    Bind<SC_MODE_UPDATEPARTY_PVEMODE>(SubProtocolType::REQUEST_ENTERPARTY_NOTICE);
constinit const Message<CS_RELAY_MESSAGE_SYNC> op::RelayMessageSync =
    Bind<CS_RELAY_MESSAGE_SYNC>(Type::PK_RELAY_MESSAGE_SYNC);
constinit const Message<SC_RELAY_MESSAGE_TEST> op::RelayMessageTest =
    Bind<SC_RELAY_MESSAGE_TEST>(Type::PK_RELAY_MESSAGE_TEST);
constinit const Message<SC_RELAY_MESSAGE_ACK> op::RelayMessageAck =
    Bind<SC_RELAY_MESSAGE_ACK>(Type::PK_RELAY_MESSAGE_ACK);

// Carries back the op code without a family's command. The message text is written only for
// `DEBUG_MESSAGE`, and is empty then.
Packet Refusal(const Packet& request, ErrorCode code) {
  return op::ErrorReply.Encode({.code = code, .request = OpCodeOf(request)});
}

}  // namespace orvane::protocol
