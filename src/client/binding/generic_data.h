/*
 * Converts between C++ values and trees of `GenericVariable`, choosing each conversion at compile
 * time from the type. `kGenericTypeOf` maps a type to its stored kind, `CreateTypeInfo` describes
 * it, and `ToVariable` and `FromVariable` recurse through fields and elements in the two
 * directions. Reading checks the type at every level, so a mismatch costs only that branch its
 * value. `GenericData` keeps one such tree and gives it back as a C++ value only when the
 * requested type matches.
 */
#pragma once

#include <array>
#include <typeinfo>

#include "client/binding/generic_variable.h"
#include "core/enum.h"
#include "core/lists.h"

// Between real values and `GenericVariable`s. A class takes part by listing its fields, and may have two hooks:
//
//     struct Spot {
//       int32_t floor = 0;
//       void GenericFields(auto&& field) { field("floor", floor); }
//       void OnBeforeSave();
//       void OnAfterLoad();
//     };
//
// Stored fields are matched by name and type, so a class may gain and lose them; one that is not stored loads as zero.

namespace orvane::inline client {

// The fallback makes a type unstorable, and the specializations below opt types in.
template <class T>
inline constexpr EGenericType kGenericTypeOf = EGenericType::CANTSERIALIZE;

template <class T>
concept CanSerialize = kGenericTypeOf<T> != EGenericType::CANTSERIALIZE;

// Tried with an empty generic visitor, so `GenericFields` has to accept any callable that takes a
// name and a field by reference. It may be non-const.
template <class T>
concept GenericClass = requires(T& object) { object.GenericFields([](std::string_view, auto&) {}); };

// clang-format off
template <> inline constexpr auto kGenericTypeOf<int32_t> = EGenericType::INT;
template <> inline constexpr auto kGenericTypeOf<float> = EGenericType::FLOAT;
template <> inline constexpr auto kGenericTypeOf<std::string> = EGenericType::STRING;
template <> inline constexpr auto kGenericTypeOf<bool> = EGenericType::BOOL;
template <> inline constexpr auto kGenericTypeOf<Color> = EGenericType::COLOR;
template <> inline constexpr auto kGenericTypeOf<Vec2> = EGenericType::VECTOR2;
template <> inline constexpr auto kGenericTypeOf<Vec3> = EGenericType::VECTOR3;
template <> inline constexpr auto kGenericTypeOf<Vec4> = EGenericType::VECTOR4;
template <> inline constexpr auto kGenericTypeOf<Rect> = EGenericType::RECT;
template <> inline constexpr auto kGenericTypeOf<Bounds> = EGenericType::BOUNDS;
template <> inline constexpr auto kGenericTypeOf<Curve<float>> = EGenericType::CURVE;
template <> inline constexpr auto kGenericTypeOf<Sprite> = EGenericType::OBJECT;
template <> inline constexpr auto kGenericTypeOf<MaterialPtr> = EGenericType::OBJECT;
template <class T> inline constexpr auto kGenericTypeOf<Ref<T>> = EGenericType::OBJECT;
template <NamedEnum T> inline constexpr auto kGenericTypeOf<T> = EGenericType::ENUM;
template <GenericClass T> inline constexpr auto kGenericTypeOf<T> = EGenericType::CLASS;
// The element type must itself be storable, so containers nest to any depth.
template <CanSerialize T, size_t N> inline constexpr auto kGenericTypeOf<std::array<T, N>> = EGenericType::ARRAY;
template <CanSerialize T> inline constexpr auto kGenericTypeOf<std::vector<T>> = EGenericType::LIST;
// clang-format on

template <CanSerialize T>
GenericTypeChain CreateTypeInfo() {
  constexpr EGenericType kType = kGenericTypeOf<T>;
  // The range checks here and below rely on the order of `EGenericType`. Enums and classes count
  // as game types, kinds up to BOOL and from ARRAY on as system types, and the rest, such as COLOR
  // or OBJECT, as engine types.
  constexpr bool kIsOwn = kType == EGenericType::ENUM || kType == EGenericType::CLASS;
  constexpr bool kIsStandard = kType <= EGenericType::BOOL || kType >= EGenericType::ARRAY;
  constexpr EAssemblyType kHome = kIsOwn        ? EAssemblyType::GameAssembly
                                  : kIsStandard ? EAssemblyType::System
                                                : EAssemblyType::EngineAssembly;
  GenericTypeChain chain{{kType, kHome, typeid(T).name()}};
  // Only containers add further links: `std::vector<std::array<int32_t, 3>>` gives LIST, ARRAY,
  // INT. A class ends the chain, since its fields carry their own type info in `parts`.
  if constexpr (kType >= EGenericType::ARRAY) AppendAll(chain, CreateTypeInfo<typename T::value_type>());
  return chain;
}

template <CanSerialize T>
bool IsSameType(const GenericVariable& variable) {
  constexpr EGenericType kType = kGenericTypeOf<T>;
  // Below ENUM a kind stands for one C++ type, so the kind is enough. From ENUM on it covers many,
  // so the name must match too. That name comes from `typeid`, so renaming a class or an enum
  // makes its older stored values load as defaults.
  return variable.type() == kType && (kType < EGenericType::ENUM || variable.typeInfo[0].typeName == typeid(T).name());
}

// Works on its own copy of the value, so what `OnBeforeSave` changes is stored but does not reach
// the caller's object.
template <CanSerialize T>
// NOLINTNEXTLINE(performance-unnecessary-value-param): the name is moved into the variable.
GenericVariable ToVariable(T value, std::string name = {}) {
  constexpr EGenericType kType = kGenericTypeOf<T>;
  GenericVariable variable{.typeInfo = CreateTypeInfo<T>(), .name = std::move(name)};
  if constexpr (kType == EGenericType::ENUM) {
    variable.value = EnumName(value);
  } else if constexpr (kType == EGenericType::OBJECT) {
    variable.value = GenericObject(std::move(value));
  } else if constexpr (kType == EGenericType::CLASS) {
    // Runs before the fields are visited, so it can still fill those that are to be stored.
    if constexpr (requires { value.OnBeforeSave(); }) value.OnBeforeSave();
    value.GenericFields([&]<class Field>(std::string_view fieldName, Field& field) {
      // A field of an unstorable type is left out without an error, and on loading it keeps the
      // value that the class gives it.
      if constexpr (CanSerialize<Field>) variable.parts.push_back(ToVariable(field, std::string(fieldName)));
    });
  } else if constexpr (kType >= EGenericType::ARRAY) {
    for (const typename T::value_type& element : value) variable.parts.push_back(ToVariable(element));
  } else {
    variable.value = std::move(value);
  }
  return variable;
}

template <class T>
T FromObject(const GenericObject& object) {
  if constexpr (std::same_as<T, Sprite> || std::same_as<T, MaterialPtr>) {
    const T* held = std::get_if<T>(&object);
    return held ? *held : T();
  } else {
    // Every `Ref` is stored as a `Ref<Tracked>`, so the real class has to be recovered by a cast.
    // An object of another class, or none, gives an empty reference.
    const Ref<Tracked>* held = std::get_if<Ref<Tracked>>(&object);
    return held ? dynamic_cast<decltype(T().Get())>(held->Get()) : nullptr;
  }
}

/// A default value when the variable is of another type.
template <CanSerialize T>
T FromVariable(const GenericVariable& variable) {
  constexpr EGenericType kType = kGenericTypeOf<T>;
  T value{};
  if (!IsSameType<T>(variable)) return value;

  if constexpr (kType == EGenericType::ENUM) {
    // A name that the enum no longer has gives `T{}`, while renumbering the enumerators does no
    // harm.
    value = ParseEnum<T>(std::get<std::string>(variable.value)).value_or(T{});
  } else if constexpr (kType == EGenericType::OBJECT) {
    value = FromObject<T>(std::get<GenericObject>(variable.value));
  } else if constexpr (kType == EGenericType::CLASS) {
    value.GenericFields([&]<class Field>(std::string_view fieldName, Field& field) {
      const GenericVariable* stored = FindIf(variable.parts, [&](auto& part) { return part.name == fieldName; });
      // A missing field gets `Field{}` and not the initializer of the class: with `int32_t floor =
      // 3`, it loads as 0.
      if constexpr (CanSerialize<Field>) field = stored ? FromVariable<Field>(*stored) : Field{};
    });
    // Called once all fields are set, so it may rely on them together.
    if constexpr (requires { value.OnAfterLoad(); }) value.OnAfterLoad();
  } else if constexpr (kType >= EGenericType::ARRAY) {
    if constexpr (kType == EGenericType::LIST) value.resize(variable.parts.size());
    // A list has taken the stored size, but an array keeps its own. With three elements and two
    // stored parts the third stays at its default, and with five parts the last two are ignored.
    for (size_t i = 0; i < std::min(value.size(), variable.parts.size()); ++i) {
      value[i] = FromVariable<typename T::value_type>(variable.parts[i]);
    }
  } else {
    // Throws if the payload does not fit the type. `ToVariable` and `Deserialize` set the two
    // together, and code that builds a variable by hand must do the same.
    value = std::get<T>(variable.value);
  }
  return value;
}

/// Holds one value of any storable type, or none.
class GenericData {
 public:
  template <CanSerialize T>
  void SetData(T value) {
    m_var = ToVariable(std::move(value));
  }

  // Gives it a type with a default value, so that `GetData<T>` succeeds before real data is set.
  template <CanSerialize T>
  void SetDataType() {
    SetData(T{});
  }

  /// Throws `std::bad_cast` when it holds another type.
  template <CanSerialize T>
  T GetData() const {
    // An empty one throws as well, since its type matches no `T`.
    if (!IsSameType<T>(m_var)) throw std::bad_cast();
    return FromVariable<T>(m_var);
  }

  const GenericVariable& var() const { return m_var; }

  SerializedData GetSerializedData() const { return Serialize(m_var); }

  /// Throws as `Deserialize` does, and then holds nothing.
  void SetSerializedData(const SerializedData& data) {
    m_var = {};
    m_var = Deserialize(data);
  }

 private:
  GenericVariable m_var;
};

}  // namespace orvane::inline client
