#pragma once

#include "client/binding/collection.h"
#include "client/binding/view_model.h"

namespace orvane::inline client {

/// Links the widget on its node to a view model: the nearest one above it, unless it is given a global one.
///
///     ui.Label(theme::kTitle).With<TextBinding>("tipTitle");
class Binding : public Component {
 public:
  /// Finds the view model and links to it. It runs by itself when the node is first active.
  void InitBinding();

  template <std::derived_from<ViewModel> T>
  void UseGlobalViewModel() {
    m_globalSource = [] { return static_cast<ViewModel*>(&T::Instance()); };
    InitBinding();
  }

  ViewModel* source() const { return m_source.Get(); }
  void SetSource(ViewModel* source);
  virtual bool isBinded() const = 0;

 private:
  virtual void OnViewModelChanged() {}
  void OnCreated() override { InitBinding(); }

  ViewModel* (*m_globalSource)() = nullptr;
  Ref<ViewModel> m_source;
};

/// A binding that follows properties. It does nothing until every one of them is found.
class DataBinding : public Binding {
 public:
  explicit DataBinding(std::string propertyName) : DataBinding(std::vector{std::move(propertyName)}) {}
  explicit DataBinding(std::vector<std::string> names);

  /// A change links the binding anew.
  CollectionBase<std::string> propertyNames;

  bool isBinded() const final;
  /// Shows the present values. Call it after changing a setting of a binding that is linked already.
  void UpdateFromSource();

 protected:
  PropertyBase& property(size_t index = 0) const { return *m_properties.at(index); }
  std::vector<BoxedValue> values() const;

  /// A property of another type is a mistake in the template, and throws.
  template <class T>
  T ValueAs(size_t index = 0) const {
    return std::get<T>(property(index).GetRawValue());
  }

  /// So does a node that lacks the widget.
  template <class Widget>
  Widget& widget() const {
    return *Ref<Widget>(Get<Widget>());
  }

 private:
  virtual void OnSourceChanged() = 0;
  /// Before the first values are shown.
  virtual void OnLinked() {}
  void OnViewModelChanged() final;

  std::vector<Ref<PropertyBase>> m_properties;
};

enum class EBindingType { SourceToTarget, TargetToSource, BothWay };

/// A binding whose widget can write back.
class TwoWayBinding : public DataBinding {
 public:
  explicit TwoWayBinding(std::string propertyName, EBindingType bindingType = EBindingType::BothWay)
      : DataBinding(std::move(propertyName)), bindingType(bindingType) {}

  EBindingType bindingType;

 protected:
  void OnTargetChanged(const BoxedValue& value);

 private:
  virtual void SetWidget() = 0;
  void OnSourceChanged() final;
  void WithoutEcho(const std::function<void()>& change);

  bool m_ignoreNotify = false;
};

}  // namespace orvane::inline client
