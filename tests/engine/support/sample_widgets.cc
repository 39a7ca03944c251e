/*
 * Fills a canvas with sample widgets and reports through onUsed what is done with some of them.
 * Create puts the canvas and the widgets on one node; Build then lays out the parts, each anchored
 * on its own, except the profile and the options, which share a column. In the chained calls a dot
 * goes on shaping the item being built, while an arrow reaches the widget itself, for example to
 * set its value. Widgets needed after their block is built are kept in a Ref.
 */
#include "engine/support/sample_widgets.h"

#include "engine/ui/canvas.h"

namespace orvane::test {
namespace {

constexpr Color kInk = Color::Hex(0xf4f1e8);
constexpr Color kMutedInk = Color::Hex(0xa9b3d6);
constexpr Color kGold = Color::Hex(0xffd166);
constexpr Color kBlue = Color::Hex(0x4f9cf0);
constexpr Color kEdge = Color::Hex(0x39456f);
constexpr BoxShadow kDropShadow{.color = kBlack.WithAlpha(0.45f), .blur = 10, .offset = {0, -3}};

constexpr BoxStyle kPanel{
    .fill = Color::Hex(0x1d2440), .radius = 14, .borderWidth = 2, .border = kEdge, .shadow = kDropShadow};
constexpr BoxStyle kWell{.fill = Color::Hex(0x0d1120), .radius = 9};
constexpr BoxStyle kBlueFill{.fill = kBlue, .radius = 9};

constexpr ui::TextStyle kBody{.size = 16, .color = kInk, .font = {FontWeight::SemiBold}};
constexpr ui::TextStyle kSmall{.size = 13, .color = kMutedInk};
constexpr ui::TextStyle kOverBar{
    .size = 13, .color = kInk, .font = {FontWeight::SemiBold}, .effects = {.outlineWidth = 1}};
constexpr ui::FieldStyle kField{
    .panel = {.fill = kWell.fill, .radius = 9, .borderWidth = 1, .border = kEdge}, .text = kBody, .padding = {12, 9}};

// Build must run before SetItem, which writes to the labels that Build keeps. SetItem sets both
// texts in full, so nothing of an earlier item stays when a row is given another.
struct RivalRow : Component, ui::ListCell {
  void Build(ui::Builder& ui) {
    ui.Button(kWell).Height(38).Padding(10, 0).Gap(8).Holds([&] {
      name = ui.Label(kBody).TextAlign(ui::kMidLeft).OneLine().Grow();
      score = ui.Label(kBody);
    });
  }
  void SetItem(int index) override {
    constexpr const char* kRivals[] = {"🥷 Moss", "🧙‍♀️ Juniper", "🧝 Wren",
                                       "🧛 Count Vesper of the Long Night", "🦊 Тимофей"};
    // Ranks count from 1 and the names repeat after five: index 5 gives rank 6, the first name
    // again and a score of 2140 - 35 = 2105.
    name->SetText(fmt::format("{}  {}", index + 1, kRivals[index % std::ssize(kRivals)]));
    score->SetText(2140 - 7 * index);
  }

  Ref<ui::Label> name;
  Ref<ui::Label> score;
};

// Hands the image out through picture, because the returned item is the button. The lambda refers
// to the parameters by reference, so it has to run before this returns.
ui::Item<ui::Button> Chest(ui::Builder& ui, std::string_view caption, Ref<ui::Image>& picture) {
  return ui
      .Button(kPanel,
              [&] {
                picture = ui.Emoji("🎁", 52);
                ui.Label(kSmall, caption);
              })
      .Vertical()
      .Gap(6);
}

}  // namespace

// Get finds the component that BuildAs has put on the node. The caller gets a reference to it,
// which is good only as long as that node lives.
SampleWidgets& SampleWidgets::Create() {
  const Node* root = Node::Create("SampleWidgets", nullptr, [](Node& node) {
    node.Add<ui::Canvas>()->referenceSize = {1280, 720};
    ui::BuildAs<SampleWidgets>(node);
  });
  return *root->Get<SampleWidgets>();
}

void SampleWidgets::Build(ui::Builder& ui) {
  ui.Column().Anchor(ui::kTopLeft, 20, -16).Width(270).Gap(14).Holds([&] {
    BuildProfile(ui);
    BuildOptions(ui);
  });
  BuildRivals(ui);
  BuildChests(ui);
  BuildBattleButton(ui);
  BuildTabs(ui);
}

void SampleWidgets::BuildProfile(ui::Builder& ui) {
  ui.Row().Background(kPanel).Padding(10, 8).Gap(12).Holds([&] {
    ui.Panel({.fill = Color::Hex(0x27496d), .radius = 9}, [&] { ui.Emoji("🧙‍♀️", 40); }).Size(48);
    ui.Column().Grow().Gap(6).Holds([&] {
      ui.Label(kBody, "Guest 4821 <size=14><color=#a9b3d6>Lv 4</color></size>").TextAlign(ui::kMidLeft);
      // The bar's value and the text over it are set separately and must be changed together: 55 /
      // 100 is 0.55.
      ui.Bar(kWell, kBlueFill, [&] { ui.Label(kOverBar, "55 / 100"); }).Height(16)->SetValue(0.55f);
    });
    ui.Panel({.fill = Color::Hex(0xef5d6c), .radius = 10}).Size(20).Anchor(ui::kTopRight, 6, 6);
  });
}

void SampleWidgets::BuildOptions(ui::Builder& ui) {
  ui.Column().Background(kPanel).Padding(14).Gap(10).Holds([&] {
    ui.Label(kSmall, "Roll the dice, take the <color=#ffd166>treasure</color> and keep clear of the wolves 🐺.");
    // The joined text is a temporary and onUsed passes a string_view, so a listener that wants to
    // keep it must copy it.
    ui.TextField(kField, "Your name")->onSubmit.Add(this, [this](const std::string& text) { onUsed("typed " + text); });

    const Ref<ui::ComboBox> maps = ui.ComboBox(kField);
    for (const char* map : {"Meadow", "Harbour", "Frozen Pass"}) maps->AddOption(map);

    // A radius of half the knob's size of 22 makes it a circle.
    const BoxStyle knob{.fill = kInk, .radius = 11, .shadow = kDropShadow};
    ui.Slider({.track = kWell, .fill = kBlueFill, .knob = knob, .trackHeight = 8, .knobSize = 22})->SetValue(0.7f);
    const Ref<ui::Toggle> music = ui.Toggle([&] {
      ui.Label(kBody, "Music").TextAlign(ui::kMidLeft).Grow();
      ui.Panel(kField.panel, [&] { ui.Label(kBody, "✓").Tint(kGold).WhenOn(); }).Size(26);
    });
    music->SetOn(true);
  });
}

void SampleWidgets::BuildRivals(ui::Builder& ui) {
  Ref<ui::RecyclingList> list;
  ui.Column()
      .Background(kPanel)
      .Anchor(ui::kTopRight, -20, -16)
      .Size(250, 290)
      .Padding(14, 12, 6, 12)
      .Gap(10)
      .Holds([&] {
        ui.Label(kBody, "Rivals");
        list = ui.List(MakeTemplate("Rival", ui::BuildAs<RivalRow>)).Grow().Gap(8).Padding(0, 0, 10, 0);
      });
  list->SetCount(200);
  // Captures list by value, as the local variable ends with this method. A release is reported
  // only if the list is then away from its top, so a press on an unscrolled list stays silent.
  list->pointerAction = {this, [this, list](bool up) {
                           if (up && list->offset() > 0) onUsed("scrolled");
                         }};
}

void SampleWidgets::BuildChests(ui::Builder& ui) {
  ui.Grid({96, 104}).Anchor(ui::kBottomLeft, 20, 96).Gap(10).Holds([&] {
    BoxStyle ready = kPanel;
    ready.border = kGold;
    ready.glow = {.color = kGold.WithAlpha(0.6f), .blur = 12};
    Ref<ui::Image> picture;
    Chest(ui, "Open!", picture).Background(ready);
    Chest(ui, "Fading", picture);
    // Here picture holds the image of the chest just made. This has to stay before the next call
    // of Chest, which overwrites it.
    picture->SetDissolve(0.45f);
    Chest(ui, "Locked", picture).Interactable(false);
  });
}

void SampleWidgets::BuildBattleButton(ui::Builder& ui) {
  const BoxStyle gold{.fill = kGold,
                      .fillBottom = Color::Hex(0xf0a22e),
                      .radius = 14,
                      .shadow = {.color = Color::Hex(0xb06d12), .offset = {0, -5}}};
  ui.Button(gold, {.size = 38, .color = Color::Hex(0x3a2600), .font = {FontWeight::ExtraBold}}, "⚔️ Battle")
      .Anchor(ui::kBottomRight, -20, 100)
      .Size(270, 96)
      .OnClick(this, [this] { onUsed("clicked"); });
}

void SampleWidgets::BuildTabs(ui::Builder& ui) {
  constexpr std::pair<const char*, const char*> kTabs[] = {
      {"🛒", "Shop"}, {"🃏", "Collection"}, {"⚔️", "Battle"}, {"👥", "Community"}, {"📜", "Journal"}};
  std::vector<Ref<ui::Toggle>> tabs;
  ui.Row()
      .Background({.fill = Color::Hex(0x10152a)})
      .Anchor(ui::kBottom)
      .FillWidth()
      .Centered()
      .With<ui::ToggleSet>()
      .Holds([&] {
        for (const auto& [icon, caption] : kTabs) {
          // Five tabs of 180 take up 900 of the canvas's 1280, and Centered puts them in the
          // middle.
          ui.Toggle().Vertical().Size(180, 76).Gap(2).Into(tabs).Holds([&] {
            ui.Panel({.fill = Color::Hex(0x2f3c6e)},
                     [&] { ui.Panel({.fill = kGold}).Anchor(ui::kTop).FillWidth().Height(3); })
                .Fill()
                .WhenOn();
            ui.Emoji(icon, 36);
            ui.Label(kBody, caption).TextSize(14);
          });
        }
      });
  // Index 2 is "Battle" in the order of kTabs, so a tab put in before it would shift the choice.
  // This has to come after Holds, which fills the vector.
  tabs[2]->SetOn(true);
}

}  // namespace orvane::test
