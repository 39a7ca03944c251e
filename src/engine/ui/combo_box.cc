/*
 * Keeps a list of texts and the index of the chosen one, and mirrors that choice in the caption.
 * The open list is a child node built anew by each `OpenList`, and a set `m_list` marks it as
 * open. Picking an option, clicking beside the list, clearing the options and being disabled all
 * go through `CloseList`. `SetParts` has to come before the first option, whose text goes straight
 * into the caption.
 */
#include "engine/ui/combo_box.h"

#include "core/lists.h"
#include "engine/render/screen.h"
#include "engine/ui/builder.h"
#include "engine/ui/canvas.h"

namespace orvane::inline engine::ui {
namespace {

constexpr int kOptionsInView = 6;
constexpr int kOptionListOrder = 30000;
constexpr float kOptionListMargin = 6;
constexpr float kOptionIndent = 18;
constexpr float kChosenOptionLight = 0.14f;
/// Covers the screen from wherever the box is, so that a click anywhere else closes the list.
constexpr float kBackdropSize = 20000;

}  // namespace

void ComboBox::SetParts(Label& caption, const BoxStyle& listStyle) {
  m_caption = &caption;
  m_listStyle = listStyle;
}

void ComboBox::AddOption(std::string text) {
  m_options.push_back(std::move(text));
  if (m_selected < 0) Select(0, Notify::No);
}

void ComboBox::ClearOptions() {
  CloseList();
  m_options.clear();
  m_selected = -1;
  m_caption->SetText("");
}

void ComboBox::Select(int index, Notify notify) {
  // The index is stored before `onChanged` runs, so handlers find the new choice in place.
  // Choosing the current option again signals nothing.
  if (!HasIndex(m_options, index) || std::exchange(m_selected, index) == index) return;
  m_caption->SetText(m_options[static_cast<size_t>(index)]);
  if (notify == Notify::Yes) onChanged(index);
}

void ComboBox::OnPointerClick(const PointerEvent& /*event*/) {
  if (usable() && !m_list && !m_options.empty()) OpenList();
}

void ComboBox::OpenList() {
  m_list = node()->AddChild("Options");
  m_list->Add<Canvas>()->sortingOrder = kOptionListOrder;
  Builder ui(*m_list);
  ui.Root().Fill();
  // Added before the panel, so that the panel lies over it and gets the clicks on the options.
  ui.Area().At(0, 0).Size(kBackdropSize).Feedback(Feedback::None).OnClick(this, &ComboBox::CloseList);

  const float rowHeight = box().height();
  const auto rows = [&] {
    for (int index = 0; index < Count(m_options); ++index) {
      const BoxStyle look{.fill = Mix(m_listStyle.fill, kWhite, index == m_selected ? kChosenOptionLight : 0),
                          .radius = m_listStyle.radius};
      ui.Button(look, [&] { ui.Label(m_caption->style(), m_options[static_cast<size_t>(index)]).Grow(); })
          .Height(rowHeight)
          .Padding(kOptionIndent, 0)
          .OnClick(this, [this, index] {
            // Closed first, so that a handler of `onChanged` finds no list open.
            CloseList();
            Select(index);
          });
    }
  };

  const bool opensUp = LocalToScreen(*node()).y < Screen::Current().size.y / 2;
  // Ten rows of 40 give a height of 6 * 40 + 2 * 6 = 252, and the rest is scrolled to.
  ui.Panel(m_listStyle, [&] { ui.Scroll(rows); })
      .Padding(kOptionListMargin)
      .Size(box().width(),
            rowHeight * static_cast<float>(std::min(Count(m_options), kOptionsInView)) + 2 * kOptionListMargin)
      .Anchor(opensUp ? kTop : kBottom, 0, opensUp ? kOptionListMargin : -kOptionListMargin)
      .Pivot(opensUp ? kBottom : kTop);
}

void ComboBox::CloseList() {
  if (const Ref<Node> list = std::exchange(m_list, nullptr)) list->Destroy();
}

}  // namespace orvane::inline engine::ui
