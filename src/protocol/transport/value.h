#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace orvane::protocol {

struct Value;

using Bytes = std::vector<uint8_t>;

/// The parameters of a request or an event, or the fields of a record nested in one.
using ParameterTable = std::map<uint8_t, Value>;

/// A parameter of one exact kind. The order of the alternatives gives the tags on the wire, so new ones go last.
struct Value
    : std::variant<std::monostate, bool, uint8_t, int16_t, int32_t, int64_t, uint16_t, uint32_t, uint64_t, float,
                   double, std::string, Bytes, std::vector<int32_t>, std::vector<int64_t>, std::vector<uint32_t>,
                   std::vector<std::string>, std::vector<Value>, ParameterTable, std::vector<ParameterTable>,
                   std::map<int32_t, int64_t>, std::map<std::string, std::string>> {
  using variant::variant;

  bool IsNull() const { return std::holds_alternative<std::monostate>(*this); }
};

/// A request on its way to a server, or an event on its way to a client.
struct Packet {
  uint8_t code = 0;
  ParameterTable parameters;

  bool operator==(const Packet&) const = default;
};

/// The value under `key`, or null if there is none or it is of another kind.
template <class T>
const T* Find(const ParameterTable& table, uint8_t key) {
  const auto entry = table.find(key);
  return entry == table.end() ? nullptr : std::get_if<T>(&entry->second);
}

}  // namespace orvane::protocol
