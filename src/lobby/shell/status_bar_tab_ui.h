#pragma once

#include <vector>

#include "client/theme/kit.h"
#include "lobby/shell/lobby_page.h"

namespace orvane::lobby {

class LobbyUi;

/// The three tabs above a page of the main menu. The battle page has none.
class StatusBarTabUi final : public Component {
 public:
  static constexpr int32_t kTabCount = 3;

  void Build(theme::Kit& ui, LobbyUi& menu);
  /// Offers the tab to the page that is shown. The bar follows only if the page switches.
  void OnSelectTab(int32_t index);
  /// Takes the captions of a page, with its first tab selected.
  void UpdateButtonTexts(LobbyTapMenu page);
  int32_t selected() const { return m_selected; }

 private:
  /// Draws the page's usual tab chosen: the guild on the community page, none on the journal, else the first.
  void OnEnabled() override;
  void ChangeTabBtnsColor(int32_t selected);

  Ref<LobbyUi> m_menu;
  int32_t m_selected = 0;
  std::vector<Ref<ui::Toggle>> tabButtons;
};

}  // namespace orvane::lobby
