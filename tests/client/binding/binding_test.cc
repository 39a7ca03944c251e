/*
 * Binds widgets to the named properties of a small view model and checks both directions: a
 * changed property shows up in the widget, and a control the player uses writes back. The view
 * model sits on the column around the widgets, or is reached as a global one where nothing
 * encloses them. Bindings refer to properties and commands by name, so the strings in the tests
 * must match those given in Shelf.
 */
#include "client/binding/command_binding.h"
#include "client/binding/data_bindings.h"
#include "client/support/screen_fixture.h"

namespace orvane {
namespace {

struct Shelf : GlobalViewModel<Shelf> {
  // The argument names listed here are what a command's parameters are matched with, as in
  // `ToVariable(3, "index")`.
  Shelf() { Expose("Pick", &Shelf::Pick, {"index"}); }

  // Notes the name of the binding that is running the command, which is available only during the
  // call.
  void Pick(int32_t index) { picks.push_back(fmt::format("{} {}", CommandBinding::current()->name, index)); }

  StringProperty title{this, "title", "x"};
  IntProperty low{this, "low", 10};
  IntProperty high{this, "high", 20};
  IntProperty count{this, "count", 15};
  BoolProperty open{this, "open"};
  ColorProperty tint{this, "tint"};
  // Has no value of its own: it reads and writes the alpha of `tint`, so setting it also updates
  // whatever is bound to "tint".
  PropertyProxy<Color, float> opacity{this, "opacity", tint, &Color::a};
  std::vector<std::string> picks;
};

class BindingTest : public test::ScreenTest {
 protected:
  void ShowBound(const std::function<void(theme::Kit&)>& build) {
    Show([&](theme::Kit& ui) { shelf = ui.Column([&] { build(ui); }).At(0, 0).With<Shelf>(); });
  }

  Ref<Shelf> shelf;
};

TEST_F(BindingTest, WidgetsFollowTheirProperties) {
  Ref<ui::Label> label;
  Ref<ui::Slider> bar;
  Ref<Node> soldOut;
  ShowBound([&](theme::Kit& ui) {
    label = ui.Label(theme::kBody).With<TextBinding>("count", "+{0}").With<ColorBinding>("tint");
    bar = ui.ProgressBar().With<SliderCalculationBinding>("low", "high", "count");
    soldOut = ui.Area().With<ActiveBinding>("count", 0);
  });
  EXPECT_EQ(label->text(), "+15");
  // (15 - 10) / (20 - 10) = 0.5. With a count of 0 the same sum gives -1, which the bar shows as
  // 0.
  EXPECT_EQ(bar->value(), 0.5f);
  EXPECT_FALSE(soldOut->active());

  shelf->count.SetValue(0);
  shelf->opacity.SetValue(0.25f);
  EXPECT_EQ(label->text(), "+0");
  EXPECT_EQ(label->color(), kWhite.WithAlpha(0.25f));
  EXPECT_EQ(bar->value(), 0);
  EXPECT_TRUE(soldOut->active());

  label->node()->Destroy();
  StepFrames();
  // The label is gone by now, and its binding must have let go of the property: this change may
  // not reach it.
  shelf->count.SetValue(1);
}

TEST_F(BindingTest, AFormatThatDoesNotSuitGivesThePlainValues) {
  Ref<TextBinding> binding;
  ShowBound([&](theme::Kit& ui) {
    binding = ui.Label(theme::kBody).With<TextBinding>(std::vector<std::string>{"count", "title"}, "");
  });
  // `{0:000}` pads 15 to three digits and doubled braces print one. An index out of range or an
  // unclosed brace falls back to the values joined by a space.
  const std::pair<const char*, const char*> cases[] = {
      {"", "15 x"}, {"{0:000}/{1}", "015/x"}, {"{{{1}}}", "{x}"}, {"{2}", "15 x"}, {"{0", "15 x"}};
  for (const auto& [format, shown] : cases) {
    binding->textFormat = format;
    binding->UpdateFromSource();
    EXPECT_EQ(binding->Get<ui::Label>()->text(), shown) << format;
  }

  // With a name that cannot be found the binding stops updating altogether, so the text keeps the
  // 15 although the count is now 3.
  binding->propertyNames.Add("unknown");
  shelf->count.SetValue(3);
  EXPECT_EQ(binding->Get<ui::Label>()->text(), "15 x");
}

TEST_F(BindingTest, ControlsWriteBackOnce) {
  Ref<ui::TextField> field;
  ShowBound([&](theme::Kit& ui) {
    ui.Checkbox("Both").With<ToggleBinding>("open");
    ui.Checkbox("Shows").With<ToggleBinding>("open", EBindingType::SourceToTarget);
    field = ui.TextField().With<InputBinding>("count");
  });
  // Even after this explicit call, one tap on "Both" must write once.
  shelf->Initialize();
  int writes = 0;
  shelf->open.changed.Add(kNoOwner, [&](const BoxedValue&) { ++writes; });
  player.Tap("Both");
  // Bound from source to target only, so the tap changes nothing in the view model and `open`
  // stays true.
  player.Tap("Shows");
  EXPECT_TRUE(shelf->open.GetValue());
  EXPECT_EQ(writes, 1);

  // "many" is not a number, so the 42 typed before it stays.
  for (const char* typed : {"42", "many"}) {
    player.Type(field, typed);
    player.Key(WindowEvent::Key::Enter);
    EXPECT_EQ(shelf->count.GetValue(), 42);
  }
  shelf->count.SetValue(7);
  EXPECT_EQ(field->text(), "7");
}

TEST_F(BindingTest, ACommandReachesAGlobalViewModelWithItsArguments) {
  Show([&](theme::Kit& ui) {
    const Ref<MouseClickBinding> command = ui.Button("Take").Name("Third").At(0, 0).With<MouseClickBinding>("Pick");
    command->paramList = {ToVariable(3, "index")};
    command->UseGlobalViewModel<Shelf>();
  });
  player.Tap("Take");
  EXPECT_EQ(Shelf::Instance().picks, std::vector<std::string>{"Third 3"});
  EXPECT_EQ(CommandBinding::current(), nullptr);
}

}  // namespace

}  // namespace orvane
