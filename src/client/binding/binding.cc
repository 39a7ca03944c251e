/*
 * Finds the view model of a binding and carries values between its properties and a widget. A new
 * source or a changed list of names runs `OnViewModelChanged`, which links every name anew, calls
 * `OnLinked` and then shows the first values. Later changes of a property arrive through
 * `UpdateFromSource`.
 */
#include "client/binding/binding.h"

namespace orvane::inline client {

void Binding::InitBinding() {
  ViewModel* found = m_globalSource ? m_globalSource() : node()->FindAbove<ViewModel>();
  // When the search finds nothing, a source that was set by hand stays.
  SetSource(found ? found : source());
}

void Binding::SetSource(ViewModel* source) {
  m_source = source;
  OnViewModelChanged();
}

DataBinding::DataBinding(std::vector<std::string> names) : propertyNames(std::move(names)) {
  propertyNames.changed.Add(this, [this](CollectionEvent, int) { OnViewModelChanged(); });
}

bool DataBinding::isBinded() const { return !m_properties.empty() && !Contains(m_properties, nullptr); }

void DataBinding::UpdateFromSource() {
  if (isBinded()) OnSourceChanged();
}

std::vector<BoxedValue> DataBinding::values() const {
  std::vector<BoxedValue> all;
  all.reserve(m_properties.size());
  for (const Ref<PropertyBase>& each : m_properties) all.push_back(each->GetRawValue());
  return all;
}

void DataBinding::OnViewModelChanged() {
  // A property that is still in use would otherwise keep its old handler beside the new one.
  for (const Ref<PropertyBase>& old : std::exchange(m_properties, {})) {
    if (old) old->changed.Remove(this);
  }
  if (!source()) return;
  for (const std::string& name : propertyNames) {
    PropertyBase* found = source()->FindProperty(name);
    // A name that is not found leaves a null in its place, which keeps the indexes in step with
    // `propertyNames` and makes `isBinded` false.
    m_properties.emplace_back(found);
    if (found) found->changed.Add(this, [this](const BoxedValue&) { UpdateFromSource(); });
  }
  OnLinked();
  UpdateFromSource();
}

void TwoWayBinding::OnSourceChanged() {
  if (bindingType != EBindingType::TargetToSource) WithoutEcho([this] { SetWidget(); });
}

void TwoWayBinding::OnTargetChanged(const BoxedValue& value) {
  if (bindingType != EBindingType::SourceToTarget && isBinded()) WithoutEcho([&] { property().SetRawValue(value); });
}

void TwoWayBinding::WithoutEcho(const std::function<void()>& change) {
  // Setting a slider from the source makes the slider report a change; that report finds the flag
  // set and ends here instead of writing back.
  if (std::exchange(m_ignoreNotify, true)) return;
  // An exception that got past this line would leave the flag set and block both directions for
  // good.
  Guarded(change);
  m_ignoreNotify = false;
}

}  // namespace orvane::inline client
