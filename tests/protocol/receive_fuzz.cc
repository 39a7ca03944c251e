#include <cstddef>
#include <cstdint>
#include <span>

#include "core/log.h"
#include "protocol/support/recording_listeners.h"
#include "protocol/support/sample_packets.h"
#include "protocol/transport/frame.h"

namespace orvane::protocol {
namespace {

void DispatchEverywhere(const Packet& event) {
  RecordingGameListener game;
  RecordingMatchListener match;
  RecordingRelayListener relay;
  GameHandler(game).OnRecv(event);
  MatchHandler(match).OnRecv(event);
  RelayHandler(relay).OnRecv(event);
}

void Receive(std::span<const uint8_t> bytes) {
  FrameReader reader;
  reader.Feed(bytes);
  try {
    while (const auto frame = reader.Next()) {
      if (const auto* event = std::get_if<Packet>(&*frame)) DispatchEverywhere(*event);
    }
  } catch (const FramingError&) {
    // The connection would close here, which is the right end for such bytes.
  }
}

std::vector<Bytes> WellFormedFrames() {
  std::vector<Bytes> frames{*EncodeFrame(PacketOfEveryKind())};
  for (const auto& events : {GameEvents(), MatchAndRelayEvents()}) {
    for (const SampleEvent& event : events) frames.push_back(*EncodeFrame(event.packet));
  }
  return frames;
}

// Random bytes seldom get past the first key of a layout, so the input also serves as a list of changes to a
// well-formed event: which event, then a two-byte position and a new value for each change.
void ReceiveDamagedEvent(std::span<const uint8_t> input) {
  static const std::vector<Bytes> frames = WellFormedFrames();
  if (input.empty()) return;

  Bytes frame = frames[input[0] % frames.size()];
  for (size_t i = 1; i + 3 <= input.size(); i += 3) frame[(input[i] << 8 | input[i + 1]) % frame.size()] = input[i + 2];
  Receive(frame);
}

}  // namespace
}  // namespace orvane::protocol

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  orvane::SetConsoleLogLevel(orvane::LogLevel::Error);
  orvane::protocol::Receive({data, size});
  orvane::protocol::ReceiveDamagedEvent({data, size});
  return 0;
}
