#pragma once

#include "engine/scene/template.h"
#include "engine/ui/combo_box.h"
#include "engine/ui/item.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"

namespace orvane::inline engine::ui {

struct SliderStyle {
  BoxStyle track;
  BoxStyle fill;
  BoxStyle knob;
  float trackHeight = 16;
  float knobSize = 44;
};

/// The look of a text field or a combo box.
struct FieldStyle {
  BoxStyle panel;
  TextStyle text;
  Insets padding{22, 14};
};

/// Builds a tree of widgets. Each call adds a child to the container whose lambda is running, and gives an `Item` to
/// size, place and wire it:
///
///     void Greeting::Build(ui::Builder& ui) {
///       ui.Column().Width(600).Padding(24).Gap(20).Background(kPanel).Holds([&] {
///         m_message = ui.Label(kBody);
///         ui.Row().Gap(12).Holds([&] {
///           ui.Button(kQuiet, kBody, "Later").Grow().OnClick(this, &Greeting::OnLater);
///           m_ok = ui.Button(kLoud, kBody, "Play").Grow().OnClick(this, &Greeting::OnPlay);
///         });
///       });
///     }
///     AddTemplate("Dialogs/Greeting", ui::BuildAs<Greeting>);
///
/// A container that needs no settings takes its children directly: `ui.Row([&] { ... })`.
class Builder {
 public:
  /// A root without a box or a canvas becomes a `Stack`, as large as its children; for a whole screen say
  /// `Root().Fill()`.
  explicit Builder(Node& root);

  Item<Box> Root() { return Edit(Box::Of(*m_root)); }
  /// The container whose children are being built.
  Item<Box> Current() { return Edit(Box::Of(*m_parent)); }
  /// The item for a component that exists.
  template <class T>
  Item<T> Edit(T& component) {
    return Item<T>(*this, component);
  }

  // Containers. They draw nothing unless given a `Background`.

  /// Left to right from the left, each centred in height.
  Item<Layout> Row(Children children = {});
  /// Top to bottom from the top, each stretched in width unless it has a width.
  Item<Layout> Column(Children children = {});
  Item<Layout> Grid(Vec2 cellSize, Children children = {});
  /// One over the other, each stretched unless it has a size, and else centred.
  Item<Layout> Stack(Children children = {});
  /// A stack with a background.
  Item<Layout> Panel(const BoxStyle& style, Children children = {});
  /// No layout, and no size until it is given one: for children that code places.
  Item<Box> Area(Children children = {});
  /// Pushes its neighbours in a row or column apart.
  Item<Box> Spacer() { return Area().Grow(); }
  Item<Box> Space(float length) { return Area().Size(length); }

  // Things to see.

  Item<ui::Label> Label(const TextStyle& style, std::string_view text = {});
  Item<ui::Image> Image(Sprite sprite = {});
  Item<ui::Image> Emoji(std::string_view emoji, float size) { return Image(Sprite::Emoji(emoji)).Size(size); }
  /// A progress bar, with `children` stacked over it. Give it a height.
  Item<ui::Slider> Bar(const BoxStyle& track, const BoxStyle& fill, Children children = {});

  // Controls.

  /// The children lie in a centred row.
  Item<ui::Button> Button(const BoxStyle& style, Children children = {});
  Item<ui::Button> Button(const BoxStyle& style, const TextStyle& textStyle, std::string_view caption);
  /// The same; mark children `WhenOn` or `WhenOff`. For a choice of one, add `With<ui::ToggleSet>()` to a container.
  Item<ui::Toggle> Toggle(Children children = {});
  Item<ui::Slider> Slider(const SliderStyle& style);
  Item<ui::ComboBox> ComboBox(const FieldStyle& style);
  /// One line, or several if the style's text wraps and is aligned to the top.
  template <std::derived_from<ui::TextField> T = ui::TextField>
  Item<T> TextField(const FieldStyle& style, std::string_view placeholder = {}) {
    Item<T> field = Stack().With<T>();
    FinishTextField(*field, style, placeholder);
    return field;
  }

  // Scrolling. These have no size of their own: give them one, or let them `Grow`.

  /// The children lie in a column, or in a row for `kHorizontal`.
  template <std::derived_from<ScrollView> T = ScrollView>
  Item<T> Scroll(Children children = {}, Direction axis = kVertical) {
    Item<T> view = Area().With<T>();
    FinishScroll(*view, axis, children);
    return view;
  }
  /// A recycling list of copies of `cell`. Without one, set its `getCell`.
  Item<RecyclingList> List(const TemplatePtr& cell = nullptr, Direction axis = kVertical);

  // Other components.

  /// A child with the component `T`, built by `T::Build`, which gets `args` after its builder.
  template <class T, class... Args>
  Item<T> Embed(Args&&... args);
  /// A copy of a template, by path or by pointer.
  template <class T = Box, class Source>
  Item<T> Copy(const Source& source) {
    return Edit(*Ref<T>(Instantiate<T>(source, m_parent)));
  }
  /// Builds more children into a node that exists.
  void Within(Node& parent, Children children);

 private:
  Node& AddNode(std::string name);
  Item<Layout> Container(std::string name, const LayoutRules& rules, Children children);
  void FinishTextField(ui::TextField& field, const FieldStyle& style, std::string_view placeholder);
  void FinishScroll(ScrollView& view, Direction axis, Children children);
  void AddScrollContent(ScrollView& view, Direction axis, Box& content);

  Node* m_root;
  Node* m_parent;
};

template <class T, class Kit, class... Parameters>
Kit BuilderOf(void (T::*build)(Kit&, Parameters...));

/// Adds a `T` to `root` and calls its `Build` with the kind of builder that it takes.
template <class T, class... Args>
void BuildAs(Node& root, Args... args) {
  decltype(BuilderOf(&T::Build)) builder(root);
  root.Add<T>()->Build(builder, args...);
}

template <class T, class... Args>
Item<T> Builder::Embed(Args&&... args) {
  Node* child = Node::Create("Part", m_parent, [&](Node& root) { BuildAs<T, Args&...>(root, args...); });
  return Edit(*child->Get<T>());
}

}  // namespace orvane::inline engine::ui
