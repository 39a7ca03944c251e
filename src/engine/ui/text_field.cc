/*
 * Turns keys, typed text and pointer positions into edits of a string of code points, with the
 * selection lying between a caret and an anchor. Edits of the text meet in ReplaceSelection, which
 * filters what comes in, hands the UTF-8 form to the label and reports the change. The label's
 * layout speaks in byte offsets, so PositionAt and CaretRect convert between those and code point
 * indexes. SetParts has to come first, because the rest works through the label.
 */
#include "engine/ui/text_field.h"

#include "core/text.h"
#include "engine/ui/canvas.h"

namespace orvane::inline engine::ui {
namespace {

constexpr float kCaretWidth = 2.5f;
constexpr float kBlinkSeconds = 0.53f;
constexpr float kSelectionAlpha = 0.3f;
constexpr char32_t kZeroWidthJoiner = 0x200d;

bool IsControlCharacter(char32_t c) { return c < 0x20 || (c >= 0x7f && c < 0xa0); }

// A code point above U+FFFF takes two units in UTF-16, so "a😀" counts as 3.
size_t Utf16Units(std::u32string_view text) {
  return text.size() + static_cast<size_t>(std::ranges::count_if(text, [](char32_t c) { return c > 0xffff; }));
}

/// Accents, variation selectors, skin tones and joined emoji make one picture with what comes before them.
bool ContinuesCharacter(std::u32string_view text, size_t position) {
  // Both ends of the text count as boundaries, which is also what stops the loop in StepFromCaret.
  if (position == 0 || position >= text.size()) return false;
  const char32_t c = text[position];
  return (c >= 0x300 && c <= 0x36f) || (c >= 0xfe00 && c <= 0xfe0f) || (c >= 0x1f3fb && c <= 0x1f3ff) ||
         c == kZeroWidthJoiner || text[position - 1] == kZeroWidthJoiner;
}

// A line stores just where it begins, so it ends where the next one begins, and the last takes
// what remains.
std::span<const TextLayout::Character> CharactersOfLine(const TextLayout& layout, size_t line) {
  const auto begin = layout.characters.begin();
  const bool isLast = line + 1 == layout.lines.size();
  return {begin + layout.lines[line].firstCharacter,
          isLast ? layout.characters.end() : begin + layout.lines[line + 1].firstCharacter};
}

}  // namespace

void TextField::SetParts(Label& label, Label& placeholder) {
  m_label = &label;
  m_placeholder = &placeholder;
  label.SetLiteral(true);
  // As a child of the label, the mark slides along with the text and is placed in the label's own
  // coordinates.
  m_caretMark = label.node()->AddChild("Caret")->Add<Image>();
  m_caretMark->panel.emplace();
  m_caretMark->SetActive(false);
}

void TextField::SetText(std::string_view text, Notify notify) {
  if (text == this->text()) return;
  // Selecting everything first sends the new text through the same validator and limit as typing.
  m_anchor = 0;
  m_caret = m_characters.size();
  ReplaceSelection(text, notify);
}

// Builds the new text from what precedes the selection, the characters that pass, and what follows
// it. With a limit of 5 and "bc" selected in "abcd", two units are kept, so pasting "xyzw" takes
// three characters and gives "axyzd".
void TextField::ReplaceSelection(std::string_view replacement, Notify notify) {
  const std::u32string incoming = ToUtf32(replacement);
  std::u32string head = m_characters.substr(0, selectionBegin());
  const std::u32string tail = m_characters.substr(selectionEnd());
  size_t units = Utf16Units(head) + Utf16Units(tail);
  for (char32_t character : incoming) {
    if (validator) character = validator(character);
    // Tested after the validator, so that its answer of 0 is dropped here together with tabs and
    // line breaks.
    if (IsControlCharacter(character)) continue;
    units += Utf16Units({&character, 1});
    if (characterLimit > 0 && units > static_cast<size_t>(characterLimit)) break;
    head += character;
  }
  // The selection collapses even when the text turns out the same. `head` now ends with the
  // accepted input, so the caret lands behind it.
  MoveCaret(head.size(), false);
  if (head + tail == m_characters) return;

  m_characters = head + tail;
  const std::string changed = ToUtf8(m_characters);
  m_label->SetText(changed);
  m_placeholder->SetActive(changed.empty());
  // Comes last, so that a listener finds the text, caret and placeholder already up to date.
  if (notify == Notify::Yes) onChanged(changed);
}

void TextField::Focus() {
  // The exchange stands last, so a field that may not take the keyboard is not marked as focused.
  // One that already has it keeps its caret and the text that Escape restores.
  if (!activeAndEnabled() || !usable() || std::exchange(m_focused, true)) return;
  m_textBeforeEdit = text();
  MoveCaret(m_characters.size(), false);
  Input::Current().SetFocus(this);
}

void TextField::Unfocus() {
  if (m_focused) Input::Current().SetFocus(nullptr);
}

// The flag is cleared before the signal, so a listener can focus the field again. It receives a
// copy, which stays the same if it sets the text.
void TextField::OnFocusLost() {
  m_focused = false;
  m_caretMark->SetActive(false);
  m_label->box().SetAnchoredPosition(Vec2(0));
  onEndEdit(std::string(text()));
}

void TextField::OnGrab(const PointerEvent& event) {
  Focus();
  // Focus puts the caret at the end, so the pointer's position has to be applied after it.
  if (m_focused) MoveCaret(PositionAt(event.position), false);
}

void TextField::OnDrag(const PointerEvent& event) {
  if (m_focused) MoveCaret(PositionAt(event.position), true);
}

void TextField::OnText(std::string_view typed) {
  if (usable()) ReplaceSelection(typed);
}

void TextField::OnKey(const WindowEvent& event) {
  if (!usable()) return Unfocus();
  using enum WindowEvent::Key;
  switch (event.key) {
    case Left: MoveCaretByKey(false, event.shift); break;
    case Right: MoveCaretByKey(true, event.shift); break;
    case Home: MoveCaret(0, event.shift); break;
    case End: MoveCaret(m_characters.size(), event.shift); break;
    case Backspace: Erase(false); break;
    case Delete: Erase(true); break;
    case Paste: ReplaceSelection(event.text); break;
    case Copy: CopySelection(); break;
    case Tab: Unfocus(); break;
    case Cut:
      CopySelection();
      ReplaceSelection("");
      break;
    case SelectAll:
      m_anchor = 0;
      MoveCaret(m_characters.size(), true);
      break;
    case Enter:
      Unfocus();
      onSubmit(std::string(text()));
      break;
    // The old text returns before the focus goes, so `onEndEdit` already reports the restored
    // text.
    case Escape:
      SetText(m_textBeforeEdit);
      Unfocus();
      onCancel();
      break;
  }
}

// Steps over a whole picture at once: behind "e" and a combining accent, a step back goes from 2
// to 0 and not to 1.
size_t TextField::StepFromCaret(bool forward) const {
  size_t position = m_caret;
  if (position == (forward ? m_characters.size() : 0)) return position;
  do {
    position = forward ? position + 1 : position - 1;
  } while (ContinuesCharacter(m_characters, position));
  return position;
}

void TextField::MoveCaret(size_t position, bool extendSelection) {
  m_caret = position;
  if (!extendSelection) m_anchor = position;
  // Restarts the blinking, so the caret shows right after each move.
  m_caretMovedAt = RealTime();
}

void TextField::MoveCaretByKey(bool forward, bool extendSelection) {
  if (extendSelection || m_caret == m_anchor) return MoveCaret(StepFromCaret(forward), extendSelection);
  // Without Shift, an arrow key only collapses a selection to its side in that direction, with no
  // further step.
  MoveCaret(forward ? selectionEnd() : selectionBegin(), false);
}

void TextField::Erase(bool forward) {
  // With nothing selected, the neighbouring character becomes the selection that is then removed.
  // At the end of the text the caret stays put and nothing changes.
  if (m_caret == m_anchor) m_caret = StepFromCaret(forward);
  ReplaceSelection("");
}

void TextField::CopySelection() const {
  if (m_caret == m_anchor) return;
  Input::Current().onCopy(ToUtf8(m_characters.substr(selectionBegin(), selectionEnd() - selectionBegin())));
}

// Finds the line by height, then the first character whose middle lies right of the point: one at
// x 20 with width 10 takes the caret before it up to 25, and behind it from there on. In "né x"
// the space has byte offset 3, which converts back to index 2.
size_t TextField::PositionAt(Vec2 screenPoint) const {
  const Vec2 point = ScreenToLocal(*m_label->node(), screenPoint).value_or(Vec2(0));
  const TextLayout& layout = m_label->layout();
  size_t line = 0;
  while (line + 1 < layout.lines.size() && point.y < layout.lines[line + 1].top) ++line;

  const auto characters = CharactersOfLine(layout, line);
  const auto next =
      std::ranges::find_if(characters, [&](const auto& each) { return point.x < each.x + each.width / 2; });
  const size_t index = static_cast<size_t>(layout.lines[line].firstCharacter + (next - characters.begin()));
  if (index == layout.characters.size()) return m_characters.size();
  return ToUtf32(text().substr(0, layout.characters[index].offset)).size();
}

Rect TextField::CaretRect(size_t position) const {
  const size_t offset = ToUtf8(m_characters.substr(0, position)).size();
  const TextLayout& layout = m_label->layout();
  const Rect& area = m_label->box().rect();
  // Text without characters leaves the caret where the alignment would start it.
  Rect caret{area.x + area.width * m_label->style().align.x, 0, kCaretWidth, 0};
  for (size_t line = 0; line < layout.lines.size(); ++line) {
    caret.height = layout.lines[line].height;
    caret.y = layout.lines[line].top - caret.height;
    for (const TextLayout::Character& character : CharactersOfLine(layout, line)) {
      caret.x = character.x;
      // Offsets are compared with "at or after", since the shaper may give several code points one
      // character.
      if (character.offset >= offset) return caret;
      caret.x += character.width;
    }
  }
  return caret;
}

void TextField::ShowCaret() {
  Box& labelBox = m_label->box();
  const Rect& area = labelBox.rect();
  const Rect caret = CaretRect(m_caret);

  // A line longer than the field slides just far enough to keep the caret in view.
  const float furthest = area.max().x - CaretRect(m_characters.size()).max().x;
  // In an area from 0 to 100, a text whose end caret reaches 152.5 may slide to -52.5 and no
  // further, so shortened text moves back instead of leaving a gap. The 0 below keeps short text
  // from moving right.
  float slide = std::max(labelBox.anchoredPosition().x, furthest);
  slide = std::min({std::max(slide, area.x - caret.x), area.max().x - caret.max().x, 0.0f});
  labelBox.SetAnchoredPosition({slide, 0});

  const Rect anchor = CaretRect(m_anchor);
  Rect mark = Rect::FromCorners(glm::min(caret.min(), anchor.min()), glm::max(caret.max(), anchor.max()));
  // A selection across lines is marked as one block over the full width of all the lines it
  // touches.
  if (caret.y != anchor.y) mark = {area.x, mark.y, area.width, mark.height};
  const bool selecting = m_caret != m_anchor;
  m_caretMark->box().Place(mark);
  m_caretMark->SetColor(m_label->color().WithAlpha(selecting ? kSelectionAlpha : 1));
  // A selection stays lit, while a lone caret shows for the first half of each blink period.
  m_caretMark->SetActive(selecting || Wrap(RealTime() - m_caretMovedAt, 2 * kBlinkSeconds) < kBlinkSeconds);
}

void TextField::OnLateFrame() {
  if (m_focused) ShowCaret();
}

}  // namespace orvane::inline engine::ui
