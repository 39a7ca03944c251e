/*
 * Shows the values of properties in widgets, and for sliders, toggles and text fields also writes
 * input back. The base class calls `OnSourceChanged` or `SetWidget` once all properties are found,
 * so these methods can read them without checking. The writing bindings attach their handlers in
 * `OnLinked` and pass what the widget reports to `OnTargetChanged`, which applies the direction
 * and stops echoes. Text goes through `FormatValues`, which falls back to plain joining when the
 * format does not suit.
 */
#include "client/binding/data_bindings.h"

#include <regex>

#include "client/effects/art_sprite_effect_helper.h"
#include "core/format.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"

namespace orvane::inline client {
namespace {

template <class T>
FormatArg PlainForm(const T& value) {
  if constexpr (std::constructible_from<FormatArg, T>) {
    return FormatArg(value);
  } else if constexpr (std::same_as<T, Color>) {
    return PlainForm(Vec4(value.r, value.g, value.b, value.a));
  } else if constexpr (requires { T::length(); }) {
    std::vector<std::string> numbers;
    for (int i = 0; i < T::length(); ++i) numbers.push_back(ToText(value[i]));
    return "(" + Join(numbers, ", ") + ")";
  } else {
    // A value without a readable form still gives an argument, so the places of those after it do
    // not shift.
    return "";
  }
}

bool SuitsValues(const std::string& format, size_t count) {
  // Doubled braces are matched first, so that they are not taken for stray ones. The first group
  // is the index of a place, the second a brace that belongs to nothing.
  static const std::regex place(R"(\{\{|\}\}|\{(\d+)[^{}]*\}|([{}]))");
  for (std::sregex_iterator each(format.begin(), format.end(), place); each != std::sregex_iterator(); ++each) {
    const bool isStrayBrace = (*each)[2].matched;
    // "{0} of {1}" suits two values but not one, as index 1 is then not below the count. An index
    // too long to parse is treated as out of range.
    if (isStrayBrace || ((*each)[1].matched && Parse<size_t>(each->str(1)).value_or(count) >= count)) return false;
  }
  return !format.empty();
}

std::string FormatValues(const std::string& format, std::span<const BoxedValue> values) {
  std::vector<FormatArg> arguments;
  for (const BoxedValue& value : values)
    arguments.push_back(std::visit([](auto& held) { return PlainForm(held); }, value));
  if (SuitsValues(format, arguments.size())) return FormatList(format, arguments);

  // With an empty format, the values 3 and 10 become "3 10".
  std::vector<std::string> texts;
  for (const FormatArg& argument : arguments) texts.push_back(ToText(argument));
  return Join(texts, " ");
}

/// Makes `handler` the owner's only one.
template <class... Args>
void ListenOnce(Signal<Args...>& signal, const Owner& owner, auto handler) {
  // `OnLinked` runs at every new linking, and without this the handlers would add up.
  signal.Remove(owner);
  signal.Add(owner, handler);
}

}  // namespace

bool ActiveBinding::Matches() const {
  switch (property().type()) {
    case EPropertyType::BOOL: return ValueAs<bool>();
    // Floats may differ by `epsilon`. The reference must itself hold a float, or `std::get`
    // throws; in the cases below, a reference of another type simply does not match.
    case EPropertyType::FLOAT: return std::abs(ValueAs<float>() - std::get<float>(reference)) <= epsilon;
    case EPropertyType::STRING:
    case EPropertyType::INT:
    case EPropertyType::OBJECT: return property().GetRawValue() == reference;
    default: return false;
  }
}

void ButtonInteractiveBinding::OnSourceChanged() { widget<ui::Button>().SetInteractable(IsOn()); }

void CanvasGroupAlphaBinding::OnSourceChanged() { node()->GetOrAdd<ui::Group>()->SetAlpha(ValueAs<float>()); }

void ColorBinding::OnSourceChanged() { widget<ui::Graphic>().SetColor(ValueAs<Color>()); }

void ImageBinding::OnSourceChanged() {
  widget<ui::Image>().SetSprite(ValueAs<Sprite>());
  // The new picture shows the effect's present values at once, rather than at the end of the frame.
  if (ArtSpriteEffectHelper* effect = Get<ArtSpriteEffectHelper>()) effect->Process();
}

void MaterialBinding::OnSourceChanged() { ApplyMaterial(widget<ui::Image>(), ValueAs<MaterialPtr>().get()); }

void SliderCalculationBinding::OnSourceChanged() {
  // The three properties must be 32-bit integers, given in the order of `InverseLerp`'s arguments;
  // another type throws in `ValueAs`.
  const auto at = [this](size_t index) { return static_cast<float>(ValueAs<int32_t>(index)); };
  widget<ui::Slider>().SetValue(InverseLerp(at(0), at(1), at(2)));
}

void TextBinding::OnSourceChanged() { widget<ui::Label>().SetText(FormatValues(textFormat, values())); }

void FormatTextBinding::OnSourceChanged() {
  const std::vector<BoxedValue> all = values();
  // The first property is the format and the rest are its values, so {0} stands for the second
  // property. If the first holds no string, the empty format makes the rest appear joined by
  // spaces.
  const std::string* format = std::get_if<std::string>(&all.front());
  widget<ui::Label>().SetText(FormatValues(format ? *format : "", std::span(all).subspan(1)));
}

void SliderBinding::OnLinked() {
  ListenOnce(widget<ui::Slider>().onChanged, this, [this](float value) { OnTargetChanged(value); });
}

void SliderBinding::SetWidget() { widget<ui::Slider>().SetValue(ValueAs<float>()); }

void ToggleBinding::OnLinked() {
  ListenOnce(widget<ui::Toggle>().onChanged, this, [this](bool on) { OnTargetChanged(on); });
}

void ToggleBinding::SetWidget() { widget<ui::Toggle>().SetOn(ValueAs<bool>()); }

void InputBinding::OnLinked() {
  // Both events are heard and `OnInput` picks the wanted one, so `inputEvent` can change without
  // linking anew.
  ui::TextField& field = widget<ui::TextField>();
  ListenOnce(field.onEndEdit, this, [this](const std::string& text) { OnInput(EInputEvent::OnEndEdit, text); });
  ListenOnce(field.onChanged, this, [this](const std::string& text) { OnInput(EInputEvent::OnValueChanged, text); });
}

void InputBinding::SetWidget() { widget<ui::TextField>().SetText(FormatValues(textFormat, values())); }

void InputBinding::OnInput(EInputEvent event, const std::string& text) {
  if (event != inputEvent || !isBinded()) return;
  // Text that is not a number writes nothing, and the property keeps its last value while the
  // player is still typing.
  const auto write = [this](const auto& parsed) {
    if (parsed) OnTargetChanged(*parsed);
  };
  if (property().type() == EPropertyType::INT) return write(Parse<int32_t>(text));
  if (property().type() == EPropertyType::FLOAT) return write(Parse<float>(text));
  // Properties of other types are given the text as it is.
  OnTargetChanged(text);
}

}  // namespace orvane::inline client
