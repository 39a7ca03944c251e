#pragma once

#include <string>
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace orvane::inline engine::ui {

/// A button that shows one of several texts, and on a click opens the list of them.
class ComboBox final : public Control, public ClickHandler {
 public:
  /// With the index of the new choice.
  Signal<int> onChanged;

  /// The list is drawn on `listStyle`, in the look of `caption`.
  void SetParts(Label& caption, const BoxStyle& listStyle);

  const std::vector<std::string>& options() const { return m_options; }
  /// The first option that is added is chosen.
  void AddOption(std::string text);
  void ClearOptions();

  /// -1 and an empty text while there are no options.
  int selected() const { return m_selected; }
  const std::string& selectedText() const { return m_caption->text(); }
  /// An index that has no option is ignored.
  void Select(int index, Notify notify = Notify::Yes);

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void OnShutOff() override { CloseList(); }
  void OpenList();
  void CloseList();

  std::vector<std::string> m_options;
  int m_selected = -1;
  Ref<Label> m_caption;
  BoxStyle m_listStyle;
  Ref<Node> m_list;
};

}  // namespace orvane::inline engine::ui
