/*
 * Builds the game's dialogs, pages, containers and cards by chaining calls on the engine's
 * builder. Containers run the caller's callback inside `Holds`, so that what it creates becomes
 * their child. Composite pieces put a component on their root node and then store in it the icons
 * and labels it works on, which has to happen before setters that use them are called. Cards,
 * cells and portraits take one size and derive their pictures from it.
 */
#include "client/theme/kit.h"

#include "client/theme/localize_text.h"
#include "engine/render/painter.h"

namespace orvane::inline client::theme {
namespace {

constexpr float kDialogWidth = 900;
constexpr float kDialogPadding = 42;
constexpr float kDialogGap = 28;
constexpr float kDialogMaxHeight = 1020;
constexpr float kCloseInset = 24;
/// Keeps a title clear of the close button, and still centred.
constexpr float kTitleInset = 64;
/// Beside a list, for its scroll bar.
constexpr float kScrollGutter = 14;
constexpr float kRowGap = 12;
constexpr float kCardAspect = 1.36f;

constexpr BoxStyle kDialogFrame{.fill = Color::Hex(0x252e52),
                                .fillBottom = kPanelColor,
                                .radius = 30,
                                .borderWidth = kBorder,
                                .border = Color::Hex(0x4a598f),
                                .shadow = {.color = kBlack.WithAlpha(0.55f), .blur = 36, .offset = {0, -10}}};

Sprite TableLight() {
  static const Sprite sprite = Sprite::Drawn({160, 90}, [](Painter& painter) {
    // Reaches 10 past each side of the 160 by 90 sheet, which keeps the box's own edges out of the
    // picture.
    painter.Box({-10, -10, 180, 110}, 0, kGroundColor);
    painter.SoftDisc({80, 42}, 100, kGroundLightColor);
  });
  return sprite;
}

// The weights add up to 1, so channels from 0 to 1 give a brightness from 0 to 1. Yellow (1, 1, 0)
// comes to 0.89 and gets dark ink; pure red comes to 0.3 and gets white.
Color InkOn(Color ground) {
  constexpr float kLightGround = 0.66f;
  return 0.3f * ground.r + 0.59f * ground.g + 0.11f * ground.b > kLightGround ? kInkColor : kWhite;
}

// Radius and border follow the width, so a small card keeps the look of a large one: 172 gives a
// radius of about 15.6 and a border of about 4.5.
BoxStyle CardFrame(float width, Color fill, Color edge) {
  return {.fill = fill, .radius = width / 11, .borderWidth = width / 38, .border = edge, .shadow = kDropShadow};
}

}  // namespace

ui::Item<ui::Layout> Kit::DialogFrame() {
  // The root has to span its parent, or the frame would be centred in something smaller.
  Root().Fill();
  ui::Item frame = Column().Name("Frame").Background(kDialogFrame).At(0, 0).Width(kDialogWidth);
  frame.MaxHeight(kDialogMaxHeight).Padding(kDialogPadding).Gap(kDialogGap).With<PopIn>();
  return frame;
}

ui::Item<ui::Layout> Kit::DialogHead(std::string_view title) {
  return Stack([&] { Label(kTitle, title).Name("Title"); }).Padding(kTitleInset, 0);
}

ui::Item<ui::Layout> Kit::Dialog(std::string_view title, ui::Children children) {
  return DialogFrame().Holds([&] {
    if (!title.empty()) DialogHead(title);
    children();
  });
}

ui::Item<ui::Layout> Kit::Dialog(std::string_view title, Action onClose, ui::Children children) {
  return DialogFrame().Holds([&] {
    DialogHead(title);
    children();
    CloseButton().Anchor(ui::kTopRight, -kCloseInset, -kCloseInset)->onClick.Add(onClose);
  });
}

ui::Item<ui::Layout> Kit::Page(std::string_view title, Action onBack, ui::Children children, ui::Children head) {
  Root().Fill();
  Backdrop();
  return Column().Name("Page").Fill().Padding(kMargin).Gap(kMargin).Holds([&] {
    Row().Name("Head").Gap(kMargin).Holds([&] {
      ArrowButton(false).Name("Back")->onClick.Add(onBack);
      // Growing takes up the spare width, which pushes what `head` adds to the right edge.
      Label(Left(kTitle), title).Name("Title").OneLine().Grow();
      head();
    });
    children();
  });
}

ui::Item<ui::Image> Kit::Backdrop() {
  ui::Item backdrop = Image(TableLight()).Name("Backdrop").Fill();
  // The picture is 16 by 9; it is stretched so that a screen of another shape is covered too.
  backdrop->SetKeepAspect(false);
  backdrop->blocksPointer = true;
  return backdrop;
}

ui::Item<ui::Layout> Kit::Scrim() { return Panel(kScrim).Name("Scrim").Fill(); }

ui::Item<ui::Layout> Kit::Panel(ui::Children children) {
  return Column(children).Name("Panel").Background(kPanel).Padding(kRadius).Gap(kGap);
}

ui::Item<ui::Layout> Kit::Well(ui::Children children) {
  return Row(children).Name("Well").Background(kWell).MinHeight(kControlHeight).Padding(kGap, kRowGap).Gap(kGap);
}

ui::Item<ui::Layout> Kit::Buttons(ui::Children children) {
  return Row(children).Name("Buttons").Centered().Gap(kMargin).Padding(0, kRowGap, 0, 0);
}

ui::Item<ui::ScrollView> Kit::Scroller(ui::Children children) {
  return Scroll(children).Grow().Gap(kRowGap).Padding(0, 0, kScrollGutter, 0);
}

ui::Item<ui::RecyclingList> Kit::Rows(const TemplatePtr& cell) {
  return List(cell).Grow().Gap(kRowGap).Padding(0, 0, kScrollGutter, 0);
}

ui::Item<ui::Layout> Kit::Divider() { return Panel(Solid(kEdgeColor, 0)).Name("Divider").Height(kBorder); }

ui::Item<ui::Layout> Kit::Section(std::string_view title) {
  return Row().Name("Section").Gap(kGap).Holds([&] {
    Label(Colored(kStrong, kMutedColor), title).OneLine();
    Divider().Grow();
  });
}

ui::Item<ui::Label> Kit::Localized(const ui::TextStyle& style, std::string key) {
  ui::Item label = Label(style);
  LocalizeText& text = *label.node()->Add<LocalizeText>();
  text.keyString = std::move(key);
  // The key is set after the component is added, so the text has to be read here; otherwise the
  // label could stay blank until the next change of language.
  text.RefreshText();
  return label;
}

ui::Item<ui::Slider> Kit::ProgressBar(Color color, float height) {
  const auto caption = [&] { Label(Sized(kOutlined, height * 0.72f)); };
  return Bar(Solid(kWellColor, kFullyRound), Solid(color, kFullyRound), caption).Height(height).MinWidth(height * 4);
}

ui::Item<ui::Layout> Kit::Tag(std::string_view text, Color color) {
  const ui::TextStyle style = Colored(Sized(kHeading, 21), InkOn(color));
  ui::Item tag = Panel(Solid(color, kFullyRound), [&] { Label(style, text).OneLine(); });
  // The panel's image would otherwise take presses meant for what the tag lies on.
  tag.node()->Get<ui::Image>()->blocksPointer = false;
  return tag.Name("Tag").Padding(16, 5).AlignSelf(ui::Align::Center);
}

ui::Item<Badge> Kit::Badge() {
  constexpr float kSide = 32;
  constexpr float kOverhang = 9;
  // Within Kit the bare name is this method, so the component needs its namespace. The fixed
  // height and equal least width make a short count a disc, and a longer one widens it into a
  // lozenge.
  ui::Item badge = Panel(Solid(kOtherColor, kFullyRound)).With<theme::Badge>();
  badge.Name("Badge").Anchor(ui::kTopRight, kOverhang, kOverhang).MinWidth(kSide).Height(kSide).Padding(9, 0);
  return badge.PassThrough().Holds([&] { badge->label = Label(Sized(kHeading, 20)).OneLine(); });
}

// Shared by `Amount` and `PriceButton`, which each pass their own box. Icon and gap follow the
// text: size 29 gives an icon of about 36 and a gap of about 10. The label reads "0" until the
// component is given a value.
ui::Item<Amount> Kit::FillAmount(ui::Item<ui::Box> holder, Sprite icon, const ui::TextStyle& style) {
  ui::Item amount = holder.Gap(style.size * 0.35f).With<theme::Amount>();
  return amount.Holds([&] {
    amount->icon = Icon(style.size * 1.25f, icon);
    amount->label = Label(style, "0").OneLine();
  });
}

ui::Item<Amount> Kit::Amount(Sprite icon, const ui::TextStyle& style) {
  return FillAmount(Edit(Row().Name("Amount").Centered().box()), std::move(icon), style);
}

ui::Item<Amount> Kit::CurrencyPill(Sprite icon) {
  ui::Item pill = Amount(std::move(icon), Sized(kStrong, 29));
  return pill.Name("CurrencyPill").MinWidth(225).Height(72).Padding(24, 0);
}

ui::Item<Portrait> Kit::Portrait(float size, Sprite picture) {
  ui::Item portrait = Panel(Solid(kOwnShadeColor, size / 8)).Name("Portrait").Size(size).With<theme::Portrait>();
  portrait->frame = portrait;
  return portrait.Holds([&] { portrait->picture = Image(picture).Fill(size / 12); });
}

ui::Item<RewardCell> Kit::RewardCell(float size) {
  ui::Item cell = Panel(kWell).Name("RewardCell").Size(size).With<theme::RewardCell>();
  cell->frame = cell;
  // Writes to the frame's panel, so it must follow the line that sets `frame`.
  cell->SetHighlighted(false);
  return cell.Holds([&] {
    cell->icon = Icon(size * 0.6f).At(0, size * 0.07f);
    cell->amount = Label(Sized(kOutlined, size * 0.19f)).Anchor(ui::kBottom, 0, size * 0.05f).FillWidth(kBorder * 2);
    cell->claimedMark = Emoji("✅", size * 0.42f).At(0, size * 0.07f).Hidden();
  });
}

namespace {

ui::TextStyle CardTitleStyle(float width) { return Sized(kHeading, width * 0.122f); }
ui::TextStyle CardTextStyle(float width) { return {.size = width * 0.107f, .color = kInkColor}; }

}  // namespace

// Shaping a text takes up to a tenth of a millisecond the first time, and a hand or a panel of cards shapes dozens in
// the frame that shows them. Only the faces matter to it, not the size.
void GameCard::ShapeAhead(std::string_view name, std::string_view text) {
  // Both paragraphs are dropped at once: building them is what does the shaping. They share their
  // style functions with the card, so the faces match, and a width of 1 will do.
  const ui::Paragraph title(ui::ParseMarkup(name), CardTitleStyle(1));
  const ui::Paragraph description(ui::ParseMarkup(text), CardTextStyle(1));
}

ui::Item<GameCard> Kit::GameCard(float width) {
  const BoxStyle frame = CardFrame(width, kPaperColor, kOwnColor);
  // The radius is the frame's less its border, so the two curves run parallel; the lower corners
  // are square where the band meets the paper.
  const BoxStyle band{.fill = kOwnColor, .radius = frame.radius - frame.borderWidth, .radiusBottom = 0};
  const float inset = width * 0.04f;

  ui::Item card = Column().Name("GameCard").Background(frame).With<theme::GameCard>();
  card->frame = card;
  // A little under the border, so that no paper shows between that and the band.
  card.Size(width, width * kCardAspect).Padding(frame.borderWidth * 0.8f).Gap(inset);
  return card.Holds([&] {
    card->band = Panel(band).Height(width * 0.23f).Padding(inset, 0).Holds([&] {
      card->title = Label(CardTitleStyle(width)).OneLine();
    });
    card->picture = Icon(width * 0.56f);
    Stack().Grow().Padding(inset, 0, inset, inset).Holds([&] { card->description = Label(CardTextStyle(width)); });
    // Paints both the frame and the band, so it has to wait until both are stored.
    card->SetAccent(kOwnColor);
  });
}

// Uses the frame and proportions of `GameCard`, so that a front and a back of one width cover each
// other exactly.
ui::Item<ui::Layout> Kit::CardBack(float width, Color color) {
  const auto emblem = [&] { Icon(width * 0.42f, Sprite::Sparkle()).Tint(kTextColor); };
  return Panel(CardFrame(width, color.Shaded(0.58f), color), emblem).Name("CardBack").Size(width, width * kCardAspect);
}

}  // namespace orvane::inline client::theme
