/*
 * Builds packets for tests from the same operation tables that the connections use. The tables are
 * included in the middle of an initializer list, where the two macros turn each row into one
 * braced element, so a new row becomes a new sample without an edit here. The function names come
 * out spelt as the recording listeners note them, which lets a test compare the two.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "protocol/operations/operations.h"

namespace orvane::protocol {

/// A well-formed event for each row of the three tables, with the listener function that it belongs to.
struct SampleEvent {
  std::string listenerFunction;
  Packet packet;
};

// A request row contributes its encoded reply, not the request, since the reply is what reaches a
// listener. The trailing comma makes each row a list element.
#define ORVANE_REQUEST(Name, route, Request, OnReply, Reply) {#OnReply, op::Name.reply.Encode()},
#define ORVANE_PUSH(Name, route, OnPush, Record) {#OnPush, op::Name.Encode()},

inline std::vector<SampleEvent> GameEvents() {
  return {
#include "protocol/operations/game_operations.inc"
  };
}

inline std::vector<SampleEvent> MatchAndRelayEvents() {
  return {
#include "protocol/operations/match_operations.inc"
#include "protocol/operations/relay_operations.inc"
  };
}

#undef ORVANE_REQUEST
#undef ORVANE_PUSH

/// A packet that holds a value of every kind.
inline Packet PacketOfEveryKind() {
  const ParameterTable inner{{1, "inner"}};
  // Several values sit where a wrong type would show: 200 does not fit a signed byte, 1 << 63
  // would turn negative as a signed number, and 1 << 40 does not fit 32 bits. The fractions 1.5
  // and -2.25 are exact in binary, so a decoded packet can be compared with ==.
  const std::vector<Value> values{Value(),
                                  true,
                                  uint8_t{200},
                                  int16_t{-2},
                                  int32_t{-3},
                                  int64_t{-4},
                                  uint16_t{65535},
                                  uint32_t{4294967295},
                                  uint64_t{1} << 63,
                                  1.5f,
                                  -2.25,
                                  "text",
                                  Bytes{1, 2},
                                  std::vector<int32_t>{-1, 1},
                                  std::vector<int64_t>{int64_t{1} << 40},
                                  std::vector<uint32_t>{7, 8},
                                  std::vector<std::string>{"a", ""},
                                  inner,
                                  std::vector<ParameterTable>{inner, {}},
                                  std::map<int32_t, int64_t>{{1, 2}},
                                  std::map<std::string, std::string>{{"k", "v"}}};
  return {16, {{255, values}}};
}

}  // namespace orvane::protocol
