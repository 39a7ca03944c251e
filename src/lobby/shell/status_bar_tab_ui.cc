/*
 * Draws a bar of three toggles, captioned for the current menu page, and keeps it in step with
 * that page. A tap goes through OnSelectTab to the menu, which answers whether it switched, and
 * ChangeTabBtnsColor then marks the tab that really shows.
 */
#include "lobby/shell/status_bar_tab_ui.h"

#include <array>
#include <map>

#include "client/account/client_data.h"
#include "client/theme/localize_text.h"
#include "lobby/community/community_ui.h"
#include "lobby/shell/lobby_ui.h"
#include "lobby/shell/notice_ui.h"

namespace orvane::lobby {
namespace {

// A page without an entry here must not reach UpdateButtonTexts, whose at() throws for a missing
// key.
const std::map<LobbyTapMenu, std::array<const char*, StatusBarTabUi::kTabCount>> kTabTextKeys = {
    {LobbyTapMenu::Shop, {"MainMenuShopSpecial", "MainMenuSelectTitleSkinroom", "MainMenuShopGem"}},
    {LobbyTapMenu::Collection, {"MainMenuCollectionHero", "MainMenuCollectionBase", "MainMenuCollectionCard"}},
    {LobbyTapMenu::Rank, {"MainMenuRankSocial", "MainMenuGuild", "RecommendVideoTabTitle"}},
    {LobbyTapMenu::Achievement, {"MainMenuJournalQuest", "MainMenuJournalAchievement", "MainMenuJournalNotice"}},
};

}  // namespace

void StatusBarTabUi::Build(theme::Kit& ui, LobbyUi& menu) {
  m_menu = &menu;
  ui.Root().Name("StatusBar").Width(960);
  ui.TabBar([&] {
    for (int32_t index = 0; index < kTabCount; ++index) {
      ui::Item tab = theme::Localize(ui.Tab({}), {}).Into(tabButtons);
      tab.Holds([&] { ui.Badge().Hidden().Into(menu.noticeUi->tabBadges); });
      tab.OnChanged(this, [this, index](bool on) {
        // Ignores a toggle that goes off and the one already recorded. ChangeTabBtnsColor records
        // the index before it sets the toggle, so a change made from code does not ask the menu to
        // switch again.
        if (on && index != m_selected) OnSelectTab(index);
      });
    }
  });
}

void StatusBarTabUi::OnEnabled() {
  ClientData& client = ClientData::Instance();
  // The collection page chooses its card tab itself.
  if (client.sceneType == OpenSceneType::Collection_Card) {
    // The request is used up here, so the next time the bar is enabled it goes by the page again.
    client.sceneType = OpenSceneType::Default;
    return;
  }
  const LobbyTapMenu page = m_menu->LobbyTabMenu();
  if (page == LobbyTapMenu::Achievement) return;
  if (page != LobbyTapMenu::Rank) return ChangeTabBtnsColor(0);
  // The community page comes back on the tab it showed, as after the options: the tab drawn is that one, or else
  // the guild's, since a tab drawn over another's content would take no tap.
  const CommunityUi* community = m_menu->Community.Get();
  const CommunityUi::TabType shown = community ? community->shownTab() : CommunityUi::TabType::None;
  ChangeTabBtnsColor(shown == CommunityUi::TabType::None ? 1 : ToUnderlying(shown));
}

void StatusBarTabUi::OnSelectTab(int32_t index) {
  // On a refusal the old index is passed: with tab 0 shown and tab 2 refused, toggle 0 is set on
  // again.
  ChangeTabBtnsColor(m_menu->SelectMenuTab(index) ? index : m_selected);
}

void StatusBarTabUi::ChangeTabBtnsColor(int32_t selected) {
  m_selected = selected;
  tabButtons.at(static_cast<size_t>(selected))->SetOn(true);
}

void StatusBarTabUi::UpdateButtonTexts(LobbyTapMenu page) {
  for (size_t index = 0; index < tabButtons.size(); ++index) {
    UpdateText(tabButtons[index]->node()->FindBelow<ui::Label>(), LocalizeText::TextDataType::Etc,
               kTabTextKeys.at(page)[index]);
  }
  ChangeTabBtnsColor(0);
}

}  // namespace orvane::lobby
