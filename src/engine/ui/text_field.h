#pragma once

#include <string>

#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"

namespace orvane::inline engine::ui {

/// A text that the player edits. It has no line breaks, but wraps if its label does.
class TextField : public Control, public DragHandler, public KeyHandler {
 public:
  Signal<const std::string&> onChanged;
  /// When it loses the keyboard, for whatever reason.
  Signal<const std::string&> onEndEdit;
  /// After `onEndEdit`: Enter ended the edit, or Escape did and brought back the text from before it.
  Signal<const std::string&> onSubmit;
  Signal<> onCancel;
  /// Sees each character that is typed, pasted or set, and answers with the one to take, or 0 for none.
  Callback<char32_t(char32_t)> validator;
  /// In UTF-16 units; 0 sets no limit.
  int characterLimit = 0;

  /// `label` fills a parent that masks it; `placeholder` shows while the text is empty.
  void SetParts(Label& label, Label& placeholder);
  Label& label() const { return *m_label; }
  Label& placeholder() const { return *m_placeholder; }

  const std::string& text() const { return m_label->text(); }
  void SetText(std::string_view text, Notify notify = Notify::Yes);

  bool focused() const { return m_focused; }
  /// Takes the keyboard, with the caret at the end.
  void Focus();
  void Unfocus();

  void OnGrab(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnKey(const WindowEvent& event) override;
  void OnText(std::string_view typed) override;
  void OnFocusLost() override;

 private:
  void OnLateFrame() final;
  void OnShutOff() final { Unfocus(); }

  size_t selectionBegin() const { return std::min(m_caret, m_anchor); }
  size_t selectionEnd() const { return std::max(m_caret, m_anchor); }
  size_t StepFromCaret(bool forward) const;
  void MoveCaret(size_t position, bool extendSelection);
  void MoveCaretByKey(bool forward, bool extendSelection);
  void ReplaceSelection(std::string_view replacement, Notify notify = Notify::Yes);
  void Erase(bool forward);
  void CopySelection() const;

  size_t PositionAt(Vec2 screenPoint) const;
  Rect CaretRect(size_t position) const;
  void ShowCaret();

  std::u32string m_characters;
  std::string m_textBeforeEdit;
  /// Indexes into `m_characters`; the selection lies between them.
  size_t m_caret = 0;
  size_t m_anchor = 0;
  bool m_focused = false;
  float m_caretMovedAt = 0;
  Ref<Label> m_label;
  Ref<Label> m_placeholder;
  Ref<Image> m_caretMark;
};

}  // namespace orvane::inline engine::ui
