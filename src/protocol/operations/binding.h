#pragma once

#include "protocol/operations/message.h"
#include "protocol/wire/record_reader.h"
#include "protocol/wire/record_writer.h"

namespace orvane::protocol {

// Ties records to routes. Only the source files that define the operations include this, so that each layout is
// compiled once.

/// The layout that a record has in all but a few messages.
inline constexpr auto kUsualLayout = [](auto& record, auto& wire) { record.Fields(wire); };

void LogMalformed(const Packet& packet, const LayoutError& error);

template <class Record, class Layout = decltype(kUsualLayout)>
constexpr Message<Record> Bind(Route route, Layout = {}) {
  const auto write = [](Record& record, ParameterTable& table) {
    RecordWriter writer(table);
    Layout{}(record, writer);
  };
  const auto read = [](Record& record, const Packet& packet) {
    try {
      RecordReader reader(packet.parameters);
      Layout{}(record, reader);
      return true;
    } catch (const LayoutError& error) {
      LogMalformed(packet, error);
      return false;
    }
  };
  return {route, write, read};
}

}  // namespace orvane::protocol
