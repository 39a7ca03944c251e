#include <cstdlib>

#include "client/net/peer/net_message.h"

using namespace orvane;

/// The first byte picks the type. Whatever decodes must come back the same from its own bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<MessageType> types = EnumValues<MessageType>();
  if (size == 0) return 0;
  const MessageType type = types[data[0] % types.size()];

  NetMessagePtr message;
  try {
    message = NetMessage::Deserialize(type, {data + 1, size - 1});
  } catch (const MessageDecodeError&) {
    return 0;
  }
  if (!message) return 0;

  message->GetDescString();
  const std::vector<uint8_t> body = message->SerializeMsg();
  if (NetMessage::Deserialize(type, body)->SerializeMsg() != body) std::abort();
  return 0;
}
