#include "engine/ui/item.h"

#include <stdexcept>

#include "engine/ui/builder.h"

namespace orvane::inline engine::ui {
namespace {

template <class Part>
Part& Required(Part* part, const Node& node, std::string_view what) {
  if (!part) throw std::logic_error(fmt::format("{} has no {}", node.path(), what));
  return *part;
}

}  // namespace

Node& ItemBase::holder() const {
  const ScrollView* scroll = node()->Get<ScrollView>();
  return scroll ? *scroll->content().node() : *node();
}

void ItemBase::AddChildren(Children children) const { m_builder->Within(holder(), children); }

LayoutRules& ItemBase::rules() const { return Required(holder().Get<Layout>(), holder(), "layout").EditRules(); }

Graphic& ItemBase::graphic() const { return Required(node()->Get<Graphic>(), *node(), "picture, panel or text"); }

Label& ItemBase::firstLabel() const { return Required(node()->FindBelow<Label>(Search::kAll), *node(), "label"); }

Control& ItemBase::control() const {
  Control* control = node()->Get<Control>();
  return control ? *control : *node()->Add<Button>();
}

void ItemBase::SetPadding(Insets padding) const {
  RecyclingList* list = node()->Get<RecyclingList>();
  (list ? list->padding : rules().padding) = padding;
}

void ItemBase::SetGap(Vec2 gap) const {
  RecyclingList* list = node()->Get<RecyclingList>();
  (list ? list->gap : rules().gap) = gap;
}

void ItemBase::SetColumns(int columns) const {
  RecyclingList* list = node()->Get<RecyclingList>();
  (list ? list->lanes : rules().columns) = columns;
}

void ItemBase::SetBackground(const BoxStyle& style) const {
  if (node()->Get<Label>()) throw std::logic_error(node()->path() + " is a label; put it into a panel instead");
  Image* image = node()->GetOrAdd<Image>();
  image->panel = style;
  image->blocksPointer = true;
}

void ItemBase::ShowWhile(bool on) const {
  Required(node()->parent()->FindAbove<Toggle>(), *node(), "toggle above it").ShowWhile(on, *node());
}

}  // namespace orvane::inline engine::ui
