#pragma once

#include <string>
#include <variant>
#include <vector>

#include "core/signal.h"
#include "engine/render/material.h"

namespace orvane::inline client {

class ViewModel;

enum class EPropertyType {
  UNKNOWN,
  STRING,
  INT,
  FLOAT,
  BOOL,
  COLOR,
  VECTOR2,
  VECTOR3,
  VECTOR4,
  SPRITE,
  MATERIAL,
  OBJECT
};

/// The value of any property. Its alternatives are in the order of `EPropertyType`.
using BoxedValue = std::variant<std::monostate, std::string, int32_t, float, bool, Color, Vec2, Vec3, Vec4, Sprite,
                                MaterialPtr, Ref<Tracked>>;

/// A value of a view model that bindings find by its name and follow.
class PropertyBase : public Tracked {
 public:
  PropertyBase(const PropertyBase&) = delete;
  PropertyBase& operator=(const PropertyBase&) = delete;

  /// After every write, even of the same value.
  Signal<const BoxedValue&> changed;

  EPropertyType type() const { return static_cast<EPropertyType>(GetRawValue().index()); }
  virtual BoxedValue GetRawValue() const = 0;
  /// Throws `std::bad_variant_access` for a value of another type.
  virtual void SetRawValue(const BoxedValue& value) = 0;

 protected:
  PropertyBase(ViewModel* owner, std::string name);
};

/// A property of a known type, wherever its value is kept.
template <class T>
class IPropertyAccessor : public PropertyBase {
 public:
  using PropertyBase::PropertyBase;

  virtual T GetValue() const = 0;

  void SetValue(const T& value) {
    Store(value);
    changed(BoxedValue(value));
  }

  BoxedValue GetRawValue() const final { return GetValue(); }
  void SetRawValue(const BoxedValue& value) final { SetValue(std::get<T>(value)); }

 private:
  virtual void Store(const T& value) = 0;
};

/// A member of a view model: `StringProperty title{this, "title"};`.
template <class T>
class Property final : public IPropertyAccessor<T> {
 public:
  Property(ViewModel* owner, std::string name, T value = {})
      : IPropertyAccessor<T>(owner, std::move(name)), m_value(std::move(value)) {}

  T GetValue() const override { return m_value; }

 private:
  void Store(const T& value) override { m_value = value; }

  T m_value;
};

using StringProperty = Property<std::string>;
using IntProperty = Property<int32_t>;
using FloatProperty = Property<float>;
using BoolProperty = Property<bool>;
using ColorProperty = Property<Color>;
using Vector2Property = Property<Vec2>;
using Vector3Property = Property<Vec3>;
using Vector4Property = Property<Vec4>;
using SpriteProperty = Property<Sprite>;
using MaterialProperty = Property<MaterialPtr>;
using ObjectProperty = Property<Ref<Tracked>>;

/// One member of another property's value: `PropertyProxy<Color, float> opacity{this, "opacity", tint, &Color::a};`.
/// Writing it notifies the whole one first; writing the whole one does not notify it.
template <class Whole, class T>
class PropertyProxy final : public IPropertyAccessor<T> {
 public:
  PropertyProxy(ViewModel* owner, std::string name, IPropertyAccessor<Whole>& whole, T Whole::* member)
      : IPropertyAccessor<T>(owner, std::move(name)), m_whole(whole), m_member(member) {}

  T GetValue() const override { return m_whole.GetValue().*m_member; }

 private:
  void Store(const T& value) override {
    Whole whole = m_whole.GetValue();
    whole.*m_member = value;
    m_whole.SetValue(whole);
  }

  IPropertyAccessor<Whole>& m_whole;
  T Whole::* m_member;
};

}  // namespace orvane::inline client
