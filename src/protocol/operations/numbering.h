#pragma once

#include <cstdint>
#include <optional>

#include "protocol/transport/value.h"

namespace orvane::protocol {

/// A number that rides in a fixed key of many kinds of packet, beside the fields of their records.
template <class Number, class Wire, uint8_t kKey>
struct PacketNumber {
  static std::optional<Number> Of(const Packet& packet) {
    const Wire* number = Find<Wire>(packet.parameters, kKey);
    return number ? std::optional(static_cast<Number>(*number)) : std::nullopt;
  }

  static void Set(Packet& packet, Number number) { packet.parameters[kKey] = static_cast<Wire>(number); }
};

/// Lets the game server recognise a request that is sent again. Only ops that it has listed carry one.
using CacheId = PacketNumber<uint8_t, uint8_t, 0>;

/// Counts the relayed events that the relay sends to one client, from 1 and without gaps.
using SequenceNumber = PacketNumber<uint32_t, int32_t, 0>;

/// Counts the messages that a client gives to the relay, which acknowledges them by it.
using SendNumber = PacketNumber<uint32_t, int32_t, 255>;

/// Where a relayed message names the slot of its sender, by which the other clients judge what it may decide.
inline constexpr uint8_t kRelaySenderKey = 2;

}  // namespace orvane::protocol
