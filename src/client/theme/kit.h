#pragma once

#include "client/theme/parts.h"
#include "client/theme/sprites.h"
#include "client/theme/style.h"
#include "client/theme/texts.h"
#include "engine/ui/builder.h"

namespace orvane::inline client::theme {

/// The builder that every screen is written with: the engine's containers, and the game's own furniture.
/// Each piece comes with a size that suits it, which the chain can change. See docs/screens.md.
///
///     void ExampleDialog::Build(theme::Kit& ui) {
///       ui.Dialog(Etc("ExampleTitle"), [&] {
///         m_message = ui.Label(theme::kBody);
///         ui.Buttons([&] {
///           ui.Button(Etc("ButtonCancel"), theme::kQuiet).OnClick(this, &ExampleDialog::OnCancel);
///           m_ok = ui.Button(Etc("ButtonOk")).OnClick(this, &ExampleDialog::OnOk);
///         });
///       });
///     }
class Kit : public ui::Builder {
 public:
  using Builder::Builder;
  using Builder::Button;
  using Builder::ComboBox;
  using Builder::Panel;
  using Builder::Slider;
  using Builder::TextField;

  // Whole screens. These make the root fill its parent.

  /// A window in the middle, as tall as its column of children. `Width` and `Height` size it, and `LabelInto` gives its
  /// title; an empty title leaves out the head.
  ui::Item<ui::Layout> Dialog(std::string_view title, ui::Children children);
  /// The same with a button named "Close" in its corner. Its head is there even if the title is set only later.
  ui::Item<ui::Layout> Dialog(std::string_view title, Action onClose, ui::Children children);
  /// Covers the screen: a backdrop, a head with a button named "Back", and a column. `head` adds to the head's right.
  ui::Item<ui::Layout> Page(std::string_view title, Action onBack, ui::Children children, ui::Children head = {});
  /// The dark table that everything lies on. It stops the pointer.
  ui::Item<ui::Image> Backdrop();
  ui::Item<ui::Layout> Scrim();

  // Containers, with their padding and gaps.

  /// A framed column.
  ui::Item<ui::Layout> Panel(ui::Children children = {});
  /// A sunken row, such as one entry of a list.
  ui::Item<ui::Layout> Well(ui::Children children = {});
  /// A centred row, for the buttons at the foot of a dialog.
  ui::Item<ui::Layout> Buttons(ui::Children children = {});
  /// A column that scrolls and takes the room that is left; what holds it needs a height.
  ui::Item<ui::ScrollView> Scroller(ui::Children children = {});
  /// The same over any number of copies of `cell`.
  ui::Item<ui::RecyclingList> Rows(const TemplatePtr& cell = nullptr);
  ui::Item<ui::Layout> Divider();
  /// A heading with a line after it.
  ui::Item<ui::Layout> Section(std::string_view title);

  // Controls. `LabelInto` gives the caption, which may hold emoji. Every control sounds when pressed.

  ui::Item<ui::Button> Button(std::string_view caption, const ButtonStyle& style = kAction);
  /// The large button that starts a match.
  ui::Item<ui::Button> BigButton(std::string_view caption, const ButtonStyle& style = kAction);
  /// One that fits into a `Well`.
  ui::Item<ui::Button> SmallButton(std::string_view caption, const ButtonStyle& style = kQuiet);
  /// A button that shows a currency and an amount of it.
  ui::Item<theme::Amount> PriceButton(Sprite currency = {}, const ButtonStyle& style = kGain);
  ui::Item<ui::Button> IconButton(std::string_view emoji, float size = kControlHeight);
  /// A square with a picture over a caption.
  ui::Item<ui::Button> TileButton(std::string_view emoji, std::string_view caption, float size = 116);
  ui::Item<ui::Button> CloseButton();
  ui::Item<ui::Button> ArrowButton(bool pointsRight);

  /// Holds `Tab`s, of which one is on.
  ui::Item<ui::Layout> TabBar(ui::Children tabs);
  ui::Item<ui::Toggle> Tab(std::string_view caption);
  /// The same along the bottom of the screen, for `NavTab`s.
  ui::Item<ui::Layout> NavBar(ui::Children tabs);
  ui::Item<ui::Toggle> NavTab(std::string_view emoji, std::string_view caption);

  ui::Item<ui::Toggle> Checkbox(std::string_view caption);
  /// A setting's name on the left and its switch on the right.
  ui::Item<ui::Toggle> Switch(std::string_view caption);
  ui::Item<ui::Slider> Slider();
  ui::Item<ui::TextField> TextField(std::string_view placeholder = {});
  /// A text field of several lines.
  ui::Item<ui::TextField> TextArea(std::string_view placeholder = {});
  ui::Item<ui::ComboBox> ComboBox();

  // Things to see.

  /// A label of an Etc text, which follows a change of language.
  ui::Item<ui::Label> Localized(const ui::TextStyle& style, std::string key);
  /// An image of a fixed size, for a sprite that may be set later.
  ui::Item<ui::Image> Icon(float size, Sprite sprite = {}) { return Image(std::move(sprite)).Size(size); }
  /// `LabelInto` gives the text over it.
  ui::Item<ui::Slider> ProgressBar(Color color = kOwnColor, float height = 28);
  /// A word on a coloured lozenge: "New", "Lv 3".
  ui::Item<ui::Layout> Tag(std::string_view text, Color color = kRaisedColor);
  /// On the top right corner of its parent.
  ui::Item<theme::Badge> Badge();
  ui::Item<theme::Amount> Amount(Sprite icon = {}, const ui::TextStyle& style = kStrong);
  /// A balance that only shows, bare, with no box that a player would take for a button. One that opens something is
  /// given its box by whoever makes it pressable.
  ui::Item<theme::Amount> CurrencyPill(Sprite icon = {});
  ui::Item<theme::Portrait> Portrait(float size = 108, Sprite picture = {});
  ui::Item<theme::RewardCell> RewardCell(float size = 132);
  ui::Item<theme::GameCard> GameCard(float width = 172);
  /// The back of a card.
  ui::Item<ui::Layout> CardBack(float width = 172, Color color = kOtherColor);

 private:
  ui::Item<ui::Layout> DialogFrame();
  ui::Item<ui::Layout> DialogHead(std::string_view title);
  ui::Item<theme::Amount> FillAmount(ui::Item<ui::Box> holder, Sprite icon, const ui::TextStyle& style);
};

}  // namespace orvane::inline client::theme
