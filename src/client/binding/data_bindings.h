#pragma once

#include <limits>

#include "client/binding/binding.h"

namespace orvane::inline client {

/// Shows its node while a bool is true, or while another kind of property has the value `reference`.
class ActiveBinding : public DataBinding {
 public:
  explicit ActiveBinding(std::string propertyName, BoxedValue reference = {}, bool invert = false)
      : DataBinding(std::move(propertyName)), reference(std::move(reference)), invert(invert) {}

  BoxedValue reference;
  bool invert;
  /// How far a float may lie from the reference.
  float epsilon = std::numeric_limits<float>::denorm_min();

 protected:
  bool IsOn() const { return Matches() != invert; }

 private:
  bool Matches() const;
  void OnSourceChanged() override { SetActive(IsOn()); }
};

/// The same for whether a button can be used.
class ButtonInteractiveBinding final : public ActiveBinding {
 public:
  using ActiveBinding::ActiveBinding;

 private:
  void OnSourceChanged() override;
};

/// Fades its node and all below it by a float.
class CanvasGroupAlphaBinding final : public DataBinding {
 public:
  using DataBinding::DataBinding;

 private:
  void OnSourceChanged() override;
};

/// Colours an image or a label.
class ColorBinding final : public DataBinding {
 public:
  using DataBinding::DataBinding;

 private:
  void OnSourceChanged() override;
};

/// Gives an image its sprite.
class ImageBinding final : public DataBinding {
 public:
  using DataBinding::DataBinding;

 private:
  void OnSourceChanged() override;
};

/// Gives an image the effects of a material.
class MaterialBinding final : public DataBinding {
 public:
  using DataBinding::DataBinding;

 private:
  void OnSourceChanged() override;
};

/// Fills a bar from three ints.
class SliderCalculationBinding final : public DataBinding {
 public:
  SliderCalculationBinding(std::string min, std::string max, std::string current)
      : DataBinding(std::vector{std::move(min), std::move(max), std::move(current)}) {}

 private:
  void OnSourceChanged() override;
};

/// Writes one property or several into a label. A format that is empty or does not suit them gives the plain values.
class TextBinding final : public DataBinding {
 public:
  explicit TextBinding(std::string propertyName, std::string textFormat = "{0}")
      : DataBinding(std::move(propertyName)), textFormat(std::move(textFormat)) {}
  TextBinding(std::vector<std::string> names, std::string textFormat)
      : DataBinding(std::move(names)), textFormat(std::move(textFormat)) {}

  std::string textFormat;

 private:
  void OnSourceChanged() override;
};

/// The same with the first property as the format of the others.
class FormatTextBinding final : public DataBinding {
 public:
  using DataBinding::DataBinding;

 private:
  void OnSourceChanged() override;
};

/// Between a float and a slider.
class SliderBinding final : public TwoWayBinding {
 public:
  using TwoWayBinding::TwoWayBinding;

 private:
  void OnLinked() override;
  void SetWidget() override;
};

/// Between a bool and a toggle.
class ToggleBinding final : public TwoWayBinding {
 public:
  using TwoWayBinding::TwoWayBinding;

 private:
  void OnLinked() override;
  void SetWidget() override;
};

enum class EInputEvent { OnEndEdit, OnValueChanged };

/// Between a text, an int or a float and a text field. An edit that is no such number writes nothing.
class InputBinding final : public TwoWayBinding {
 public:
  using TwoWayBinding::TwoWayBinding;

  EInputEvent inputEvent = EInputEvent::OnEndEdit;
  std::string textFormat = "{0}";

 private:
  void OnLinked() override;
  void SetWidget() override;
  void OnInput(EInputEvent event, const std::string& text);
};

}  // namespace orvane::inline client
