#pragma once

#include <optional>
#include <utility>

#include "protocol/op_codes.h"
#include "protocol/transport/value.h"

namespace orvane::protocol {

/// What tells one message from another: its op code and, within the three families, the command in key 0.
struct Route {
  static constexpr uint8_t kCommandKey = 0;

  constexpr Route(Type op) : code(op) {}
  constexpr Route(SubProtocolType sub) : code(Type::PK_PVEMODE), command(static_cast<uint8_t>(sub)) {}
  constexpr Route(SubBossRaidProtocol sub) : code(Type::PK_BOSSRAID), command(static_cast<uint8_t>(sub)) {}
  constexpr Route(SubNFTProtocol sub) : code(Type::PK_NFT), command(static_cast<uint8_t>(sub)) {}

  static Route Of(const Packet& packet);

  /// A request is answered under its own op code, and a command by the command after it.
  constexpr Route Answer() const {
    Route answer = *this;
    if (command) answer.command = static_cast<uint8_t>(*command + 1);
    return answer;
  }

  auto operator<=>(const Route&) const = default;

  Type code;
  std::optional<uint8_t> command;
};

inline Type OpCodeOf(const Packet& packet) { return static_cast<Type>(packet.code); }

/// Whether the op code stands for a whole family of commands.
constexpr bool HasSubProtocols(Type op) {
  return op == Type::PK_PVEMODE || op == Type::PK_BOSSRAID || op == Type::PK_NFT;
}

/// A route with the record that travels on it.
template <class Record>
struct Message {
  Route route;
  void (*write)(Record& record, ParameterTable& table);
  bool (*read)(Record& record, const Packet& packet);

  /// Counts are taken from the lengths of their lists. Throws if a list is too long for the layout.
  // NOLINTNEXTLINE(performance-unnecessary-value-param): writing fills in the counts of this copy.
  Packet Encode(Record record = {}) const {
    Packet packet{static_cast<uint8_t>(route.code), {}};
    if (route.command) packet.parameters[Route::kCommandKey] = *route.command;
    write(record, packet.parameters);
    return packet;
  }

  /// Nothing if the packet is another message or is malformed.
  std::optional<Record> Decode(const Packet& packet) const {
    Record record;
    if (Route::Of(packet) != route || !read(record, packet)) return std::nullopt;
    return record;
  }
};

/// A request with its reply.
template <class Request, class Reply>
struct Operation {
  Message<Request> request;
  Message<Reply> reply;
};

}  // namespace orvane::protocol
