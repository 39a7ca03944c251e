/*
 * Follows a text from its markup to the screen and back through typing. Markup becomes runs, the
 * runs are set into lines of characters for a given box, and labels and fields show the result.
 * The layout tests go through SetIn and need no nodes, while the label and field tests build nodes
 * with the fixture's ui and act on them through player. Line starts are checked as byte offsets
 * into the source string, so the expected numbers for Japanese and Thai count UTF-8 bytes.
 */
#include "engine/support/ui_fixture.h"

namespace orvane::inline engine::ui {
namespace {

using UiText = test::UiTest;
using Key = WindowEvent::Key;

// Sets the text at size 20 in a box with its corner at the origin. The widths and heights in the
// tests are chosen against that size, so a change to it moves the expected breaks.
TextLayout SetIn(std::string_view text, Vec2 size, TextOverflow overflow = TextOverflow::Wrap) {
  return Paragraph(ParseMarkup(text), {.size = 20, .overflow = overflow}).Set({0, 0, size.x, size.y}, kWhite);
}

TEST_F(UiText, TagsNestAndWhatIsNoTagIsShown) {
  // The runs are a, b, c and d. The c inherits the colour around it and adds its own size, b has
  // no size yet, and d has lost the colour again. The last two hex digits are alpha: 80 is 128.
  const std::vector<TextRun> runs = ParseMarkup("a<color=#ff000080>b<size=40>c</size></color>d");
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[2].color, Color::FromBytes(255, 0, 0, 128));
  EXPECT_EQ(runs[2].size, 40);
  EXPECT_FALSE(runs[1].size || runs[3].color);

  const Ref<Label> label = ui.Label({});
  // Each of these must come back unchanged: an unknown name, loose angle brackets, a closing tag
  // with nothing open, malformed colours, a size that is refused, a tag cut off and an empty one.
  for (const char* text :
       {"<b>x</b>", "1 < 2 > 0", "</color>", "<color=#12>x", "<color=#>", "<size=99999>x", "<size=", "<>"}) {
    label->SetText(text);
    EXPECT_EQ(label->ShownText(), text);
  }
  label->SetText("<color=White>Lv.2</color>");
  EXPECT_EQ(label->ShownText(), "Lv.2");
  // The first bracket is plain text because a second one follows it, and the second opens a real
  // tag, so only the tag disappears.
  label->SetText("<<color=red>x");
  EXPECT_EQ(label->ShownText(), "<x");
  // Takes effect on the text already set, with no further SetText.
  label->SetLiteral(true);
  EXPECT_EQ(label->ShownText(), "<<color=red>x");
}

TEST_F(UiText, LinesBreakAtSpacesAndLineBreaks) {
  const TextLayout layout = SetIn("one two three\nfour", {90, 200});
  ASSERT_EQ(layout.lines.size(), 3u);
  // Offset 8 is the t of "three": the space at 7 stays on the line before. The line break at 13
  // starts no line either, so "four" begins at 14.
  EXPECT_EQ(layout.characters[layout.lines[1].firstCharacter].offset, 8u);
  EXPECT_EQ(layout.characters[layout.lines[2].firstCharacter].offset, 14u);
  // The y axis runs upwards, so the next line's top is this one's top less its height, with no gap
  // between them.
  EXPECT_FLOAT_EQ(layout.lines[0].top - layout.lines[0].height, layout.lines[1].top);
}

TEST_F(UiText, ChineseJapaneseAndThaiBreakOnlyWhereTheirRulesAllow) {
  using enum CharacterClass;
  struct Case {
    CharacterClass before, after;
    BreakBefore expected;
  };
  // The order of a pair matters: an ideograph may be followed by a break before a Latin letter or
  // digit, but not the other way round, which is what keeps a number with the counter behind it.
  for (const Case& each :
       {Case{Ideograph, Ideograph, BreakBefore::Allowed}, Case{Ideograph, Other, BreakBefore::Allowed},
        Case{Other, Ideograph, BreakBefore::Never}, Case{Ideograph, Closing, BreakBefore::Never},
        Case{Opening, Ideograph, BreakBefore::Never}, Case{Closing, Ideograph, BreakBefore::Allowed},
        Case{Other, Other, BreakBefore::Never}, Case{Space, Other, BreakBefore::Allowed},
        Case{Thai, Thai, BreakBefore::IfNeeded}, Case{Thai, ThaiFollower, BreakBefore::Never},
        Case{ThaiFollower, ThaiLeadingVowel, BreakBefore::IfNeeded},
        Case{ThaiLeadingVowel, Thai, BreakBefore::Never}}) {
    EXPECT_EQ(BreakBetween(each.before, each.after), each.expected) << int(each.before) << " " << int(each.after);
  }

  // A number and its counter stay together, and closing punctuation, a Latin one too, never starts a line.
  for (const std::string japanese : {"カードを12枚引く。", "カード(12枚)を引く!"}) {
    // At size 20 these widths hold only a few characters, and stepping through them moves the
    // break across the number and the punctuation.
    for (const float width : {40.f, 50.f, 60.f, 70.f}) {
      const TextLayout layout = SetIn(japanese, {width, 400});
      EXPECT_GT(layout.lines.size(), 1u) << width;
      for (const TextLayout::Line& line : layout.lines) {
        const std::string_view start = std::string_view(japanese).substr(layout.characters[line.firstCharacter].offset);
        // A line that starts with "2" would mean that 12 was split after its 1.
        for (const char* closing : {"2", "枚", "。", ")", "!"}) EXPECT_FALSE(start.starts_with(closing)) << start;
      }
    }
  }

  // Thai breaks at a space where one fits, else between clusters, never before a vowel sign or tone mark.
  const std::string thai = "ได้รับเหรียญเพิ่มขึ้น";
  const TextLayout layout = SetIn(thai, {60, 400});
  EXPECT_GT(layout.lines.size(), 1u);
  for (const TextLayout::Line& line : layout.lines) {
    const std::string_view start = std::string_view(thai).substr(layout.characters[line.firstCharacter].offset);
    for (const char* mark : {"้", "ั", "ี", "ิ", "ึ"}) EXPECT_FALSE(start.starts_with(mark)) << start;
  }
  const TextLayout spaced = SetIn("ได้รับ เหรียญ", {80, 400});
  ASSERT_EQ(spaced.lines.size(), 2u);
  // Six Thai characters of three bytes each and one space make 19 bytes, so the second line starts
  // right after the space.
  EXPECT_EQ(spaced.characters[spaced.lines[1].firstCharacter].offset, std::string_view("ได้รับ ").size());
}

TEST_F(UiText, TextShrinksBeforeItSplitsAWordOrIsCutShort) {
  // The word is too wide for 110 at full size and has no place to break, so the scale drops
  // instead, and nothing is lost.
  const TextLayout word = SetIn("Achievements", {110, 200});
  EXPECT_EQ(word.lines.size(), 1u);
  EXPECT_LT(word.scale, 1);
  EXPECT_FALSE(word.truncated);

  for (const TextOverflow overflow : {TextOverflow::Wrap, TextOverflow::Shrink}) {
    const TextLayout cut = SetIn("Far too many words for so small a place as this", {80, 22}, overflow);
    EXPECT_TRUE(cut.truncated);
    // The tenth above 80 allows for rounding; the last character kept must still end inside the
    // box.
    EXPECT_LE(cut.characters.back().x + cut.characters.back().width, 80.1f);
  }
  EXPECT_EQ(SetIn("Far too many words", {10, 10}, TextOverflow::Spill).scale, 1);
  // The bytes ff and fe never occur in valid UTF-8, and the box has no area. Even so the layout
  // must finish and give one line.
  EXPECT_EQ(SetIn("\xff\xfe no room", {0, 0}).lines.size(), 1u);
}

TEST_F(UiText, AFieldFiltersAndLimitsWhatIsTypedPastedOrSet) {
  const Ref<TextField> field = ui.TextField({}).Width(300);
  field->characterLimit = 5;
  // Returning U'\0' drops the character; any other result is what goes into the field.
  field->validator = {kNoOwner, [](char32_t c) { return c == U'!' ? U'\0' : c; }};

  player.Type(field, "a!b\n");
  EXPECT_EQ(field->text(), "ab");
  // The limit does not count an emoji as one, or both would fit. Counted in UTF-16 units, "ab" and
  // one emoji make 4 and a second would make 6, so it is left out whole, not halved.
  player.Key(Key::Paste, false, "!😀😀");
  EXPECT_EQ(field->text(), "ab😀");
  // The filter runs before the limit: dropping the "!" first leaves 1234567, cut to 12345. The
  // other order would give only 1234.
  field->SetText("1!234567");
  EXPECT_EQ(field->text(), "12345");
}

TEST_F(UiText, AFieldEditsAtTheCaret) {
  const Ref<TextField> field = ui.TextField({}).Width(300);
  std::string copied;
  Input::Current().onCopy.Add(kNoOwner, [&](std::string_view text) { copied = text; });

  player.Type(field, "héllo👍🏽");
  // The thumb and its skin tone are two code points but one step for Backspace, which leaves
  // "héllo" with the caret at its end.
  player.Key(Key::Backspace);
  // With true the caret extends the selection as it moves, so two steps select "lo" for the cut.
  player.Key(Key::Left, true);
  player.Key(Key::Left, true);
  player.Key(Key::Cut);
  EXPECT_EQ(copied, "lo");

  const Label& label = field->label();
  // The tap lands on the left edge of the third character, the "l" after "é", so the caret goes
  // between them. The index counts characters, not bytes, as "é" takes two bytes.
  player.TapAt(LocalToScreen(*label.node(), {label.layout().characters[2].x, 0}));
  player.Text("-");
  EXPECT_EQ(field->text(), "hé-l");
}

TEST_F(UiText, EveryWayOutOfAFieldEndsTheEditOnce) {
  const Ref<TextField> field = ui.TextField({}).Width(300);
  std::string events;
  field->onEndEdit.Add(kNoOwner, [&](const std::string& text) { events += "end:" + text + " "; });
  field->onSubmit.Add(kNoOwner, [&](const std::string&) { events += "submit "; });
  field->onCancel.Add(kNoOwner, [&] { events += "cancel "; });
  Input::Current().onBack.Add(kNoOwner, [&] { events += "back "; });

  player.Type(field, "a");
  player.Key(Key::Enter);
  // Typing into the field again replaces its text. Back then restores the "a" from before the
  // edit, so the end event reports "a" and comes ahead of cancel.
  player.Type(field, "b");
  player.Back();
  // With no edit left to cancel, the second Back reaches the general onBack listener.
  player.Back();
  player.Type(field, "c");
  player.TapAt({5, 5});
  player.Type(field, "d");
  // Destroying the field during an edit still ends it with the text typed so far. The "e" that
  // follows finds no field and adds no event.
  field->node()->Destroy();
  player.Text("e");
  EXPECT_EQ(events, "end:a submit end:a cancel back end:c end:d ");
}

}  // namespace
}  // namespace orvane::inline engine::ui
