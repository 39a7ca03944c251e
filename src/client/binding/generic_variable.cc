/*
 * Writes a `GenericVariable` tree into a byte stream with side tables, and reads it back. A node
 * is laid out as its type chain, its payload and, for a class, an array or a list, a part count
 * followed by the parts. Numbers and flags go into the bytes, while strings, objects and curves go
 * into tables and leave an index behind. The reader must consume exactly what the writer put, so a
 * change of order or width on one side needs the same on the other.
 */
#include "client/binding/generic_variable.h"

#include <bit>
#include <map>
#include <stdexcept>

#include "core/enum.h"
#include "core/lists.h"

namespace orvane::inline client {
namespace {

// Bounds the recursion of `Read`, so a damaged stream cannot exhaust the stack. The root has depth
// 0, so depth 64 is still read and 65 throws.
constexpr int kDeepestNesting = 64;

// Relies on CLASS, ARRAY and LIST being the last kinds.
bool HasParts(EGenericType type) { return type >= EGenericType::CLASS; }

/// The empty payload of a type.
GenericVariable::Payload PayloadOf(EGenericType type) {
  // The alternative returned here decides what `Read` takes from the stream. Kinds with parts fall
  // to the default and hold no payload of their own.
  switch (type) {
    case EGenericType::INT: return int32_t{};
    case EGenericType::FLOAT: return float{};
    case EGenericType::STRING:
    case EGenericType::ENUM: return std::string();
    case EGenericType::BOOL: return false;
    case EGenericType::COLOR: return Color();
    case EGenericType::VECTOR2: return Vec2();
    case EGenericType::VECTOR3: return Vec3();
    case EGenericType::VECTOR4: return Vec4();
    case EGenericType::RECT: return Rect();
    case EGenericType::BOUNDS: return Bounds();
    case EGenericType::CURVE: return Curve<float>();
    case EGenericType::OBJECT: return GenericObject();
    default: return {};
  }
}

/// Shows `item` the stored items of a payload in their order, for reading and writing alike.
template <class Value, class Visit>
void ForEachItem(Value& value, Visit&& item) {
  using Plain = std::remove_const_t<Value>;
  // Recurses into each member: a Rect gives four items, and a Bounds gives those of its center and
  // then those of its extents. An empty payload matches no branch below and gives none.
  const auto all = [&](auto&... parts) { (ForEachItem(parts, item), ...); };
  if constexpr (std::same_as<Plain, Color>) {
    all(value.r, value.g, value.b, value.a);
  } else if constexpr (std::same_as<Plain, Rect>) {
    all(value.x, value.y, value.width, value.height);
  } else if constexpr (std::same_as<Plain, Bounds>) {
    all(value.center, value.extents);
  } else if constexpr (std::same_as<Plain, Vec2> || std::same_as<Plain, Vec3> || std::same_as<Plain, Vec4>) {
    for (int i = 0; i < Plain::length(); ++i) item(value[i]);
  } else if constexpr (!std::same_as<Plain, std::monostate>) {
    item(value);
  }
}

class Serializer {
 public:
  void Write(const GenericVariable& variable) {
    // A 1 goes before each link and a 0 ends the chain. A single link takes 1 + 4 + 4 + 4 bytes
    // and the end mark one more, so an `int32_t` needs 14 bytes of type and 4 of value.
    for (const GenericTypeInfo& info : variable.typeInfo) {
      Put(true);
      Put(ToUnderlying(info.type));
      Put(ToUnderlying(info.assemblyType));
      Put(info.typeName);
    }
    Put(false);
    std::visit([&](auto& value) { ForEachItem(value, [&](auto& item) { Put(item); }); }, variable.value);

    if (!HasParts(variable.type())) return;
    Put(Count(variable.parts));
    for (const GenericVariable& part : variable.parts) {
      // Elements of arrays and lists have no stored name, and neither has the root.
      if (variable.type() == EGenericType::CLASS) Put(part.name);
      Write(part);
    }
  }

  SerializedData data;

 private:
  void Put(bool value) { data.bytes.push_back(value ? 1 : 0); }
  // Keeps the exact bits, so negative zero and NaN survive.
  void Put(float value) { Put(std::bit_cast<int32_t>(value)); }
  void Put(const GenericObject& object) { PutEntry(data.objects, object); }
  void Put(const Curve<float>& curve) { PutEntry(data.curves, curve); }

  void Put(int32_t value) {
    // Lowest byte first on any machine: 258 becomes 2, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) data.bytes.push_back(static_cast<char>(value >> shift));
  }

  void Put(const std::string& text) {
    // Equal texts share one entry, which keeps repeated type and field names short: "a", "b", "a"
    // gives the indexes 0, 1, 0. The count is taken before the text is appended, so it is the
    // index of a new one.
    const auto [entry, isNew] = m_textIndexes.try_emplace(text, Count(data.strings));
    if (isNew) data.strings.push_back(text);
    Put(entry->second);
  }

  template <class T>
  void PutEntry(std::vector<T>& table, const T& entry) {
    // Objects and curves are not compared, so each use gets its own entry.
    Put(Count(table));
    table.push_back(entry);
  }

  std::map<std::string, int32_t> m_textIndexes;
};

class Deserializer {
 public:
  explicit Deserializer(const SerializedData& data) : m_data(data) {}

  GenericVariable Read(int depth) {
    if (depth > kDeepestNesting) throw std::out_of_range("A stored value nests too deeply");
    GenericVariable variable{.typeInfo = ReadTypeChain()};
    // The kind comes unchecked from the stream, so an empty chain or a number outside INT to LIST
    // ends here with an empty variable, before anything depends on it.
    if (variable.type() < EGenericType::INT || variable.type() > EGenericType::LIST) return {};
    // Has to come before the visit, which picks the `Get` overloads by the alternative that is
    // set.
    variable.value = PayloadOf(variable.type());
    std::visit([&](auto& value) { ForEachItem(value, [&](auto& item) { Get(item); }); }, variable.value);

    // The count is never used to reserve, so one that lies only runs into the end of the stream.
    for (int32_t left = HasParts(variable.type()) ? Next<int32_t>() : 0; left > 0; --left) {
      // The name precedes its part in the stream, so it is read first and attached afterwards. A
      // negative count gives no parts.
      std::string name = variable.type() == EGenericType::CLASS ? Next<std::string>() : "";
      variable.parts.push_back(Read(depth + 1));
      variable.parts.back().name = std::move(name);
    }
    return variable;
  }

 private:
  GenericTypeChain ReadTypeChain() {
    GenericTypeChain chain;
    while (Next<bool>()) {
      GenericTypeInfo& info = chain.emplace_back();
      info.type = static_cast<EGenericType>(Next<int32_t>());
      info.assemblyType = static_cast<EAssemblyType>(Next<int32_t>());
      Get(info.typeName);
    }
    return chain;
  }

  template <class T>
  T Next() {
    T value{};
    Get(value);
    return value;
  }

  // `at` throws past the end, which is how a stream that is cut short shows. The cast keeps a high
  // byte from being sign-extended: 0xFF gives 255.
  uint32_t NextByte() { return static_cast<uint8_t>(m_data.bytes.at(m_position++)); }
  // A negative index becomes a huge one, -1 giving 4294967295, so the `at` of the table rejects it
  // too.
  size_t NextIndex() { return static_cast<uint32_t>(Next<int32_t>()); }

  void Get(bool& value) { value = NextByte() != 0; }
  void Get(float& value) { value = std::bit_cast<float>(Next<int32_t>()); }
  void Get(std::string& text) { text = m_data.strings.at(NextIndex()); }
  void Get(GenericObject& object) { object = m_data.objects.at(NextIndex()); }
  void Get(Curve<float>& curve) { curve = m_data.curves.at(NextIndex()); }

  void Get(int32_t& value) {
    uint32_t bits = 0;
    // Collected unsigned, so that shifting a byte into the top bits is well defined.
    for (int shift = 0; shift < 32; shift += 8) bits |= NextByte() << shift;
    value = static_cast<int32_t>(bits);
  }

  // Not a copy, so the data must outlive the reader.
  const SerializedData& m_data;
  size_t m_position = 0;
};

}  // namespace

// A root without a type leaves the bytes empty, which `Deserialize` turns back into an empty
// variable.
SerializedData Serialize(const GenericVariable& root) {
  Serializer serializer;
  if (root.type() != EGenericType::CANTSERIALIZE) serializer.Write(root);
  // A member of a local is not moved implicitly, so without `std::move` all tables would be
  // copied.
  return std::move(serializer.data);
}

GenericVariable Deserialize(const SerializedData& data) {
  return data.bytes.empty() ? GenericVariable() : Deserializer(data).Read(0);
}

}  // namespace orvane::inline client
