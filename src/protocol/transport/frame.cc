/*
 * Translates frames to and from their wire form, a four-byte length followed by a tagged body.
 * FrameEncoder and FrameDecoder mirror each other overload by overload, so a change to one layout
 * needs the same change in the other. The encoder counts size, elements and nesting as it goes and
 * EncodeFrame checks them at the end, whereas the decoder enforces its limits while reading.
 * FrameReader buffers the stream and gives the decoder one complete body at a time.
 */
#include "protocol/transport/frame.h"

#include <algorithm>
#include <bit>
#include <concepts>
#include <type_traits>
#include <utility>

#include "core/log.h"

namespace orvane::protocol {
namespace {

using FrameLength = uint32_t;
using ElementCount = uint32_t;

/// The wider unsigned integers are extension types: their body is preceded by its length.
template <class T>
concept ExtensionInteger = std::unsigned_integral<T> && sizeof(T) > 1;

/// These take no more room in memory than on the wire, so their bytes do not count as elements of a frame.
template <class T>
concept ByteString = std::same_as<T, std::string> || std::same_as<T, Bytes>;

template <class T>
using BitsOf = std::conditional_t<sizeof(T) == sizeof(uint32_t), uint32_t, uint64_t>;

/// The tag that announces alternative `index` of a value or a frame.
template <class T>
constexpr uint8_t TagOf(size_t index) {
  // The wider unsigned integers have letters for tags, and other types use their position in the
  // variant. Reordering the alternatives therefore changes the wire format.
  if (std::same_as<T, uint16_t>) return 's';
  if (std::same_as<T, uint32_t>) return 'i';
  if (std::same_as<T, uint64_t>) return 'l';
  return static_cast<uint8_t>(index);
}

/// Appends values to a frame.
class FrameEncoder {
 public:
  Bytes bytes;

  /// Whether a decoder would accept what has been put.
  bool isWithinLimits() const {
    return bytes.size() <= kMaxFrameSize && m_elements <= kMaxFrameElements && m_deepest <= kMaxNesting;
  }

  template <std::integral T>
  void PutBits(T value) {
    // The highest byte goes first: a uint16_t of 258 becomes 01 02.
    for (size_t i = sizeof(T); i-- > 0;) bytes.push_back(static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i)));
  }

  template <std::integral T>
  void Put(T value) {
    // The length byte makes a uint16_t of 258 travel as 02 01 02; signed integers and single bytes
    // go without it.
    if (ExtensionInteger<T>) PutBits(uint8_t{sizeof(T)});
    PutBits(value);
  }

  template <std::floating_point T>
  void Put(T value) {
    PutBits(std::bit_cast<BitsOf<T>>(value));
  }

  template <std::ranges::range Range>
  void Put(const Range& range) {
    // A map entry counts as one element, just as GetCount charges it on the other side.
    if (!ByteString<Range>) m_elements += range.size();
    PutBits(static_cast<ElementCount>(range.size()));
    for (const auto& element : range) Put(element);
  }

  template <class Key, class Mapped>
  void Put(const std::pair<Key, Mapped>& entry) {
    Put(entry.first);
    Put(entry.second);
  }

  template <class... Ts>
  void Put(const std::variant<Ts...>& value) {
    // The frame is itself a variant and so takes up the first level of nesting. m_deepest keeps
    // the peak after m_depth has fallen again.
    m_deepest = std::max(m_deepest, ++m_depth);
    std::visit(
        [&]<class T>(const T& held) {
          PutBits(TagOf<T>(value.index()));
          // An empty type such as KeepAlive is its tag alone.
          if constexpr (!std::is_empty_v<T>) Put(held);
        },
        value);
    --m_depth;
  }

  void Put(const Receipt& receipt) {
    Put(receipt.connection);
    Put(receipt.taken);
  }

  void Put(const Hello& hello) {
    Put(hello.application);
    Put(hello.connection);
    Put(hello.receipts);
  }

  void Put(const Packet& packet) {
    Put(packet.code);
    Put(packet.parameters);
  }

 private:
  size_t m_elements = 0;
  int m_depth = 0;
  int m_deepest = 0;
};

/// Takes values off the front of a frame, checking every size before it allocates.
class FrameDecoder {
 public:
  explicit FrameDecoder(std::span<const uint8_t> bytes) : m_rest(bytes) {}

  /// The whole frame, or nothing if one of its values is unreadable.
  std::optional<Frame> GetFrame() {
    Frame frame;
    Get(frame);
    // This check also holds for unreadable frames, because an integer of the wrong length is still
    // skipped in full.
    if (!m_rest.empty()) throw FramingError("bytes left over in a frame");
    if (m_unreadable) return std::nullopt;
    return frame;
  }

  template <std::integral T>
  T GetBits() {
    uint64_t bits = 0;
    for (const uint8_t byte : Take(sizeof(T))) bits = bits << 8 | byte;
    return static_cast<T>(bits);
  }

 private:
  std::span<const uint8_t> Take(size_t count) {
    if (count > m_rest.size()) throw FramingError("a value runs past the end of its frame");
    const auto taken = m_rest.first(count);
    m_rest = m_rest.subspan(count);
    return taken;
  }

  // An element takes far more room in memory than on the wire, so a frame has a budget of them.
  size_t GetCount() {
    const size_t count = GetBits<ElementCount>();
    // Every element takes at least one byte, so a count above the bytes left cannot be honest and
    // is refused before anything is allocated. The budget covers the whole frame: two arrays of
    // 40000 elements exceed its 65536 together.
    if (count > m_rest.size() || count > m_elementsLeft) throw FramingError("too many elements");
    m_elementsLeft -= count;
    return count;
  }

  template <std::integral T>
  void Get(T& value) {
    const size_t length = ExtensionInteger<T> ? GetBits<uint8_t>() : sizeof(T);
    if (length == sizeof(T)) {
      value = GetBits<T>();
      return;
    }
    // The length byte tells how much to skip, so the values after this one can still be read. The
    // frame is given up only in GetFrame.
    Take(length);
    m_unreadable = true;
  }

  template <std::floating_point T>
  void Get(T& value) {
    value = std::bit_cast<T>(GetBits<BitsOf<T>>());
  }

  template <ByteString T>
  void Get(T& value) {
    const auto bytes = Take(GetBits<ElementCount>());
    value.assign(bytes.begin(), bytes.end());
  }

  template <class T>
    requires(!std::same_as<T, uint8_t>)
  void Get(std::vector<T>& array) {
    array.resize(GetCount());
    for (T& element : array) Get(element);
  }

  template <class Key, class Mapped>
  void Get(std::map<Key, Mapped>& map) {
    for (size_t left = GetCount(); left > 0; --left) {
      Key key{};
      Get(key);
      // The value is decoded in place, after its key has proved new.
      const auto [entry, isNew] = map.try_emplace(std::move(key));
      if (!isNew) throw FramingError("a key comes twice");
      Get(entry->second);
    }
  }

  template <class... Ts>
  void Get(std::variant<Ts...>& value) {
    if (++m_depth > kMaxNesting) throw FramingError("values are nested too deeply");
    const auto tag = GetBits<uint8_t>();
    size_t index = 0;
    // The fold below tries the alternatives in order and stops at the first match. Each attempt
    // advances index, which keeps it equal to the position that the encoder got from
    // value.index().
    const auto getIfTagged = [&]<class T>(std::type_identity<T>) {
      if (tag != TagOf<T>(index++)) return false;
      T held{};
      if constexpr (!std::is_empty_v<T>) Get(held);
      value = std::move(held);
      return true;
    };
    if (!(getIfTagged(std::type_identity<Ts>{}) || ...)) throw FramingError("unknown tag");
    --m_depth;
  }

  void Get(Receipt& receipt) {
    Get(receipt.connection);
    Get(receipt.taken);
  }

  void Get(Hello& hello) {
    Get(hello.application);
    Get(hello.connection);
    Get(hello.receipts);
  }

  void Get(Packet& packet) {
    Get(packet.code);
    Get(packet.parameters);
  }

  std::span<const uint8_t> m_rest;
  size_t m_elementsLeft = kMaxFrameElements;
  int m_depth = 0;
  bool m_unreadable = false;
};

}  // namespace

// The body is encoded first because its length must precede it. Putting it as a byte string writes
// just that four-byte length and the bytes, so a KeepAlive becomes 00 00 00 01 00. The size limit
// applies to the body without its prefix, as in Next.
std::optional<Bytes> EncodeFrame(const Frame& frame) {
  FrameEncoder body;
  body.Put(frame);
  if (!body.isWithinLimits()) return std::nullopt;

  FrameEncoder whole;
  whole.Put(body.bytes);
  return std::move(whole.bytes);
}

void FrameReader::Feed(std::span<const uint8_t> bytes) {
  // Frames already read are erased here in one go, so Next need not shift the buffer for each of
  // them.
  m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<ptrdiff_t>(std::exchange(m_consumed, 0)));
  m_buffer.insert(m_buffer.end(), bytes.begin(), bytes.end());
}

std::optional<Frame> FrameReader::Next() {
  while (m_buffer.size() - m_consumed >= sizeof(FrameLength)) {
    const auto pending = std::span(m_buffer).subspan(m_consumed);
    // Reading the length consumes nothing, so an incomplete frame stays buffered and is looked at
    // afresh after the next Feed.
    const size_t length = FrameDecoder(pending).GetBits<FrameLength>();
    // Checked before waiting for the body, or the buffer would grow for a frame that is refused
    // anyway.
    if (length > kMaxFrameSize) throw FramingError("the frame is too long");

    const auto body = pending.subspan(sizeof(FrameLength));
    if (body.size() < length) break;
    // The position moves on before decoding, so the loop continues with the following frame if
    // this one is unreadable.
    m_consumed += sizeof(FrameLength) + length;
    if (auto frame = FrameDecoder(body.first(length)).GetFrame()) return frame;
    LogWarning("Dropped a packet with an unsigned integer of the wrong length");
  }
  return std::nullopt;
}

}  // namespace orvane::protocol
