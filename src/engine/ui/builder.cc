/*
 * Builds widget trees by adding nodes under a moving insertion point, `m_parent`. Containers go
 * through `Container`, which adds a node with a layout and then runs the caller's lambda with that
 * node as the parent, so nested calls land inside it. Composite controls are made of the same
 * public pieces and then hand their parts to the component through `SetParts` or `SetContent`. The
 * `Finish` methods do the work for the header's templates once the component exists.
 */
#include "engine/ui/builder.h"

#include "engine/ui/canvas.h"

namespace orvane::inline engine::ui {
namespace {

constexpr LayoutRules kControlRules{.flow = Flow::Row, .justify = Align::Center, .align = Align::Center};
constexpr float kPlaceholderAlpha = 0.45f;
constexpr float kComboArrowScale = 0.6f;

void FollowContent(Box& box) {
  box.SetFit(kHorizontal, true);
  box.SetFit(kVertical, true);
}

}  // namespace

Builder::Builder(Node& root) : m_root(&root), m_parent(&root) {
  // A root that already has a box or a canvas keeps its own sizing and gets no layout.
  if (root.Get<Box>() || root.Get<Canvas>()) return;
  FollowContent(Box::Of(root));
  root.Add<Layout>();
}

// The child goes under `m_parent`, not the root, so where it lands depends on which `Within` is
// running.
Node& Builder::AddNode(std::string name) {
  Node& node = *m_parent->AddChild(std::move(name));
  FollowContent(Box::Of(node));
  return node;
}

// The lambda runs before this returns, so it may capture locals by reference. Putting the outer
// parent back lets calls nest to any depth, and lets siblings added afterwards land beside
// `parent`, not in it.
void Builder::Within(Node& parent, Children children) {
  Node* outer = std::exchange(m_parent, &parent);
  children();
  m_parent = outer;
}

Item<Layout> Builder::Container(std::string name, const LayoutRules& rules, Children children) {
  return Edit(*AddNode(std::move(name)).Add<Layout>(rules)).Holds(children);
}

Item<Layout> Builder::Row(Children children) {
  return Container("Row", {.flow = Flow::Row, .align = Align::Center}, children);
}

Item<Layout> Builder::Column(Children children) { return Container("Column", {.flow = Flow::Column}, children); }

Item<Layout> Builder::Grid(Vec2 cellSize, Children children) {
  return Container("Grid", {.flow = Flow::Grid, .justify = Align::Center, .cellSize = cellSize}, children);
}

Item<Layout> Builder::Stack(Children children) { return Container("Stack", {}, children); }

Item<Layout> Builder::Panel(const BoxStyle& style, Children children) {
  return Container("Panel", {}, children).Background(style);
}

Item<Box> Builder::Area(Children children) { return Edit(Box::Of(AddNode("Area"))).Holds(children); }

Item<Label> Builder::Label(const TextStyle& style, std::string_view text) {
  // Inside the class `Label` means the method, so the component type needs its `ui::`.
  Item label = Edit(*AddNode("Label").Add<ui::Label>());
  label->SetStyle(style);
  label->SetText(text);
  return label;
}

Item<Image> Builder::Image(Sprite sprite) {
  Item image = Edit(*AddNode("Image").Add<ui::Image>());
  image->SetSprite(std::move(sprite));
  return image;
}

Item<Slider> Builder::Bar(const BoxStyle& track, const BoxStyle& fill, Children children) {
  // The container starts empty so that the fill becomes the first child and the caller's children
  // come after it.
  Item<ui::Slider> bar = Container("Bar", {}, {}).Background(track).With<ui::Slider>();
  bar->SetEnabled(false);
  bar.Holds([&] {
    bar->SetParts(Panel(fill).Name("Fill").Fill().box(), nullptr);
    children();
  });
  return bar;
}

Item<Button> Builder::Button(const BoxStyle& style, Children children) {
  return Container("Button", kControlRules, children).Background(style).With<ui::Button>();
}

Item<Button> Builder::Button(const BoxStyle& style, const TextStyle& textStyle, std::string_view caption) {
  // A text size of 40 gives `Padding(40, 20)`.
  return Button(style, [&] { Label(textStyle, caption).OneLine(); }).Padding(textStyle.size, textStyle.size / 2);
}

Item<Toggle> Builder::Toggle(Children children) {
  // The children are built only once the toggle is on the node, unlike those of `Button`, which
  // come before their component.
  return Container("Toggle", kControlRules, {}).With<ui::Toggle>().Holds(children);
}

Item<Slider> Builder::Slider(const SliderStyle& style) {
  Item<ui::Slider> slider = Area().Name("Slider").Height(style.knobSize).With<ui::Slider>();
  // Runs while the track is the parent, so the fill and then the knob become the track's children,
  // not the slider's. `SetParts` takes plain references, since the items end with the lambda.
  const auto parts = [&] {
    Box& fill = Panel(style.fill).Name("Fill").Fill().box();
    slider->SetParts(fill, &Panel(style.knob).Name("Knob").Size(style.knobSize).At(0, 0).box());
  };
  slider.Holds([&] {
    Panel(style.track, parts).Name("Track").At(0, 0).Height(style.trackHeight).FillWidth(style.knobSize / 2);
  });
  return slider.Feedback(Control::Feedback::Light);
}

Item<ComboBox> Builder::ComboBox(const FieldStyle& style) {
  Item<ui::ComboBox> combo = Row().Name("ComboBox").Background(style.panel).With<ui::ComboBox>();
  combo.Padding(style.padding);
  combo.Holds([&] {
    combo->SetParts(*Label(style.text).TextAlign(kMidLeft).OneLine().Grow(), style.panel);
    Label(style.text, "▼").TextSize(style.text.size * kComboArrowScale);
  });
  return combo.Feedback(Control::Feedback::None);
}

void Builder::FinishTextField(ui::TextField& field, const FieldStyle& style, std::string_view placeholder) {
  TextStyle text = style.text;
  // Both conditions must hold: a style that wraps but is centred in height still makes a field of
  // one line, whose text spills and is cut by the clipped area below.
  const bool wraps = text.overflow == TextOverflow::Wrap && text.align.y == kTop.y;
  if (!wraps) text.overflow = TextOverflow::Spill;
  text.align.x = 0;

  Edit(field).Name("TextField").Background(style.panel).Padding(style.padding).Feedback(Control::Feedback::None);
  const auto labels = [&] {
    ui::Label& hint =
        *Label(text, placeholder).Name("Placeholder").Fill().Tint(text.color.WithAlpha(kPlaceholderAlpha));
    field.SetParts(*Label(text).Name("Text").Fill(), hint);
  };
  // The minimum height of one line keeps the field open while both labels are empty.
  Within(*field.node(), [&] { Area(labels).MinHeight(text.size * kFontLineHeight).Clip(); });
}

void Builder::AddScrollContent(ScrollView& view, Direction axis, Box& content) {
  content.node()->name = "Content";
  view.node()->Add<Mask>();
  view.SetContent(content, axis);
}

void Builder::FinishScroll(ScrollView& view, Direction axis, Children children) {
  view.node()->name = "Scroll";
  Within(*view.node(),
         [&] { AddScrollContent(view, axis, (axis == kVertical ? Column(children) : Row(children)).box()); });
}

Item<RecyclingList> Builder::List(const TemplatePtr& cell, Direction axis) {
  Item<RecyclingList> list = Area().Name("List").With<RecyclingList>();
  Within(*list.node(), [&] { AddScrollContent(*list, axis, Area().box()); });
  // The lambda outlives this call, so it refers to the component, not to the local item, and holds
  // its own copy of the `cell` pointer.
  if (cell) list->getCell = {&*list, [&list = *list, cell](int /*index*/) { return list.TakeCell(cell); }};
  return list;
}

}  // namespace orvane::inline engine::ui
