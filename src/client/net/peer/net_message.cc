/*
 * Converts peer messages to and from their wire bodies. Each message lists its fields as pairs of
 * a key byte and a pointer to a member; SerializeMsg walks that list with BodyWriter, and
 * Deserialize matches incoming keys against it with BodyReader. Sharing one list keeps both
 * directions in step. Unknown keys are skipped by their wire type, and a malformed body ends in a
 * MessageDecodeError.
 */
#include "client/net/peer/net_message.h"

#include <fmt/ranges.h>
#include <protozero/types.hpp>
#include <protozero/varint.hpp>

#include "client/net/peer/messages.h"
#include "core/lists.h"

namespace orvane::inline client {
namespace {

/// Appends the fields of a message to its body.
class BodyWriter {
 public:
  // A value of 300 under key 0x08 becomes the bytes 08 AC 02.
  void Write(uint8_t key, uint32_t value) {
    bytes.push_back(key);
    Varint(value);
  }
  void Write(uint8_t key, int32_t value) {
    bytes.push_back(key);
    Signed(value);
  }
  void Write(uint8_t key, SelectCardState value) { Write(key, ToUnderlying(value)); }
  // The key is followed by the length and the bytes, whatever wire type the key claims: "hi" under
  // 0x20 is 20 02 68 69.
  void Write(uint8_t key, const std::string& text) {
    Write(key, static_cast<uint32_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
  }
  void Write(uint8_t key, const SoldCard& card) {
    // The second number follows with no key of its own, so the reader must take both in the same
    // order.
    Write(key, card.first);
    Signed(card.second);
  }
  template <class T>
  void Write(uint8_t key, const std::vector<T>& list) {
    // The key is repeated for each item: 5 and 9 under 0x18 give 18 05 18 09. An empty list writes
    // nothing.
    for (const T& item : list) Write(key, item);
  }

  std::vector<uint8_t> bytes;

 private:
  // Widening to 64 bits keeps the sign, as protocol buffers do for int32, so -1 takes ten bytes.
  void Signed(int64_t value) { Varint(static_cast<uint64_t>(value)); }
  void Varint(uint64_t value) {
    char buffer[protozero::max_varint_length];
    bytes.insert(bytes.end(), buffer, buffer + protozero::add_varint_to_buffer(buffer, value));
  }
};

/// Takes values off the front of a body, and never trusts a length in it.
class BodyReader {
 public:
  explicit BodyReader(std::span<const uint8_t> body)
      : m_next(reinterpret_cast<const char*>(body.data())), m_end(m_next + body.size()) {}

  bool atEnd() const { return m_next == m_end; }

  uint64_t Varint() {
    try {
      return protozero::decode_varint(&m_next, m_end);
    } catch (const protozero::exception&) {
      throw MessageDecodeError("A number is cut short or too long");
    }
  }

  template <class Number>
  void Read(Number& value) {
    // Keeps the low 32 bits, which restores both a negative number written in ten bytes and an
    // unsigned one above the int32 range. An enum value is not checked against its names.
    value = static_cast<Number>(static_cast<int32_t>(Varint()));
  }
  void Read(std::string& text) { text = Take(Varint()); }
  void Read(SoldCard& card) {
    Read(card.first);
    Read(card.second);
  }
  template <class T>
  void Read(std::vector<T>& list) {
    // Adds one item per occurrence of the key, the counterpart of the writer's repeated keys.
    Read(list.emplace_back());
  }

  /// Passes over a field of a newer client.
  void Skip(uint64_t key) {
    using enum protozero::pbf_wire_type;
    constexpr int kWireTypeBits = 3;
    // The low three bits hold the wire type and the rest the field number. Key 0x32, which is 50,
    // gives field 6 and type 2, so a length and that many bytes are passed over.
    if (key >> kWireTypeBits == 0) throw MessageDecodeError("Invalid field id: 0, something went wrong in the stream");

    switch (static_cast<protozero::pbf_wire_type>(key % (1 << kWireTypeBits))) {
      case varint: Varint(); break;
      case fixed64: Take(sizeof(uint64_t)); break;
      case fixed32: Take(sizeof(uint32_t)); break;
      case length_delimited: Take(Varint()); break;
      default: throw MessageDecodeError("Unknown wire type");
    }
  }

 private:
  std::string_view Take(uint64_t length) {
    // The length is compared with what remains before the pointer moves, so a huge value can't
    // carry it past the end. The view returned points into the body and lasts no longer than it
    // does.
    if (length > static_cast<uint64_t>(m_end - m_next)) throw MessageDecodeError("Read past max limit");
    m_next += length;
    return {m_next - length, length};
  }

  const char* m_next;
  const char* m_end;
};

// The fold stops at the first class whose kType matches, and the result stays null if none does.
template <class... Messages>
std::shared_ptr<NetMessage> MakeOneOf(MessageType type) {
  std::shared_ptr<NetMessage> message;
  ((type == Messages::kType && (message = std::make_shared<Messages>())) || ...);
  return message;
}

}  // namespace

// The list points into this message, so it must not be used after the message is gone.
NetMessage::FieldList NetMessage::CommonFieldsAnd(const FieldList& own) {
  FieldList fields = {{0x08, &playerNumber}, {0x10, &behaviourCount}};
  AppendAll(fields, own);
  return fields;
}

// Zeros are written as well: a fresh ReadyRoomMsg gives 08 00 10 00.
std::vector<uint8_t> NetMessage::SerializeMsg() const {
  BodyWriter writer;
  // One list serves both ways, and here it is only read through.
  for (const Field& field : const_cast<NetMessage*>(this)->Fields()) {
    std::visit([&](const auto* member) { writer.Write(field.key, *member); }, field.member);
  }
  // A member of a local object is not moved on return by itself; without std::move the bytes would
  // be copied.
  return std::move(writer.bytes);
}

std::shared_ptr<NetMessage> NetMessage::Deserialize(MessageType type, std::span<const uint8_t> body) {
  // A new message class has to be added here, or its type will be answered with null on arrival.
  std::shared_ptr<NetMessage> message =
      MakeOneOf<SyncPlayerInfoMsg, ReadyRoomMsg, StartRoomMsg, ReadyGameMsg, StartGameMsg, SelectCardMsg,
                BuyDealerItemMsg, SkillUpMsg, TurnEndMsg, CardSelectBlockMsg, SelectCardMonsterMsg, MagicSelectBlockMsg,
                SelectBlockForChainHuntMsg, SelectBlockForSkillMsg, EmotionMsg, SurrenderMsg, ChattingMsg, GameOverMsg>(
          type);
  if (!message) return nullptr;

  const FieldList fields = message->Fields();
  // Fields may come in any order. One that is missing keeps its default, so an empty body is
  // valid, and a number that comes twice keeps the later value.
  for (BodyReader reader(body); !reader.atEnd();) {
    const uint64_t key = reader.Varint();
    // The whole key is compared, not just its field number. This lets the chat text through under
    // a key that claims a varint, which Skip would misread.
    if (const Field* field = FindIf(fields, [key](const Field& each) { return each.key == key; })) {
      std::visit([&](auto* member) { reader.Read(*member); }, field->member);
    } else {
      reader.Skip(key);
    }
  }
  return message;
}

std::string ReadyGameMsg::GetDescString() const {
  return fmt::format("pS:{} mI:{} rS:{} cRC:{}", playerSlot, mapID, randomSeed, curRandomCount);
}

std::string SelectCardMsg::GetDescString() const {
  return fmt::format("cI:{} cUN:{} sCS:{}", cardID, cardUniqueNumber, EnumName(selectCardState));
}

std::string SelectCardMonsterMsg::GetDescString() const {
  return fmt::format("cI:{} cUN:{}", cardID, cardUniqueNumber);
}

// Each sold card is printed as a pair, for example bII:[5,9] sII:[(7, 2)].
std::string BuyDealerItemMsg::GetDescString() const {
  return fmt::format("bII:[{}] sII:[{}]", fmt::join(buyItemIDs, ","), fmt::join(sellItemIDs, ","));
}

std::string SkillUpMsg::GetDescString() const { return fmt::format("sSN:{}", skillSlotNumber); }
// Shared by the four block messages, so the text alone doesn't tell which purpose the block was
// picked for.
std::string SelectBlockMsg::GetDescString() const { return fmt::format("tB:{}", targetBlock); }
std::string TurnEndMsg::GetDescString() const { return fmt::format("pS:{} cRC:{}", playerSlot, curRandomCount); }

}  // namespace orvane::inline client
