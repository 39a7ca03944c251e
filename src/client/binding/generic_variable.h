#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"

namespace orvane::inline client {

/// The numbers are stored.
enum class EGenericType : int32_t {
  CANTSERIALIZE,
  INT,
  FLOAT,
  STRING,
  BOOL,
  COLOR,
  VECTOR2,
  VECTOR3,
  VECTOR4,
  RECT,
  BOUNDS,
  CURVE,
  ENUM,
  OBJECT,
  CLASS,
  ARRAY,
  LIST,
};

/// The layer that a type comes from. The numbers are stored.
enum class EAssemblyType : int32_t { System, EngineAssembly, GameAssembly };

/// What tells one stored type from another.
struct GenericTypeInfo {
  EGenericType type = EGenericType::CANTSERIALIZE;
  EAssemblyType assemblyType = EAssemblyType::System;
  std::string typeName;

  bool operator==(const GenericTypeInfo&) const = default;
};

/// A type, then the type of its elements, then that of theirs.
using GenericTypeChain = std::vector<GenericTypeInfo>;

/// Something that is referred to rather than stored.
using GenericObject = std::variant<Ref<Tracked>, Sprite, MaterialPtr>;

/// A value of any storable type, as a tree. One without a type holds nothing.
struct GenericVariable {
  /// An enumerator is held as its name.
  using Payload = std::variant<std::monostate, int32_t, float, std::string, bool, Color, Vec2, Vec3, Vec4, Rect, Bounds,
                               Curve<float>, GenericObject>;

  EGenericType type() const { return typeInfo.empty() ? EGenericType::CANTSERIALIZE : typeInfo.front().type; }

  GenericTypeChain typeInfo;
  Payload value = {};
  /// The fields of a class, or the elements of an array or a list.
  std::vector<GenericVariable> parts = {};
  /// Of a field or a parameter.
  std::string name = {};
};

/// The stored form of a variable: a stream of bytes, and the tables that it points into.
struct SerializedData {
  std::string bytes;
  std::vector<std::string> strings;
  std::vector<GenericObject> objects;
  std::vector<Curve<float>> curves;
};

SerializedData Serialize(const GenericVariable& root);
/// Throws `std::out_of_range` for a stream that ends early, points outside a table or nests without reason.
GenericVariable Deserialize(const SerializedData& data);

}  // namespace orvane::inline client
