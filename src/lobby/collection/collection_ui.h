#pragma once

#include "client/theme/kit.h"
#include "core/enum.h"
#include "lobby/shell/lobby_page.h"

namespace orvane::lobby {

namespace events {
struct CollectionrRefresh;
struct SortCollectionTab;
}  // namespace events

class CollectionUi;

/// The bar above the collection's list: what the tab holds, how much of it the player owns, and the button that steps
/// through the tab's orders and remembers the choice.
class CollectionSortData final : public Component {
 public:
  void Build(theme::Kit& ui, CollectionUi& page);
  /// Applies the stored order of the tab and draws the bar.
  void SetStartSort(int32_t tab);
  /// Draws the bar for the page's current tab.
  void SetData();
  void CollectionSort();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void CallSortData(const events::CollectionrRefresh& event);

  Ref<CollectionUi> _collectionUI;
  Ref<ui::Label> _descText;
  Ref<ui::Label> _buttonText;
  Ref<ui::Label> _countText;
  int32_t _tabType = 0;
};

/// The collection page of the lobby: the heroes, the forts or the action cards in one list under the sort bar. The
/// card tab adds the way to the deck editor and to card crafting.
class CollectionUi final : public LobbyPage {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/CollectionPage";
  static constexpr const char* kCharacterCellPath = "Prefabs/UI/Lobby/CollectionCharacterItem";
  static constexpr const char* kBaseCellPath = "Prefabs/UI/Lobby/CollectionBaseItem";
  static constexpr const char* kCardCellPath = "Prefabs/UI/Lobby/CollectionCardItem";
  /// A list of heroes or forts ends with one to five cells more than it has entries, so that its last row is full.
  static constexpr int32_t kCellsPerRow = 5;

  ORVANE_NESTED_ENUM(TabType, int32_t, Character, Base, Card);

  void Build(theme::Kit& ui);
  bool OnSelectTab(int32_t index) override { return OnSelectTab(static_cast<TabType>(index), false, true); }
  /// Always answers true.
  bool OnSelectTab(TabType tab, bool refresh, bool anchorReset);
  TabType currentTab() const { return m_currentTab; }

  void OnClickDeckSettingDialog();
  void OnClickCardCraftDialog();
  void OnClickHeroPass();
  void UpdateHeroPass();
  void UpdateHeroPassNotice();

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  // Each fills the list once: from the cell that it shows now, or from the start.
  void UpdateCharacterScroll(bool fromStart = false);
  void UpdateBaseScroll(bool fromStart = false);
  void UpdateCardScroll(bool fromStart = false);
  void ResetList(const char* cellPath, int32_t count, bool fromStart);
  void RefreshCrystalItem();
  void CollectionSortTab(const events::SortCollectionTab& event);

  TabType m_currentTab = TabType::Character;
  int32_t m_cardCraftLimitLevel = 0;
  bool m_cardCraftOpenActive = false;

  Ref<CollectionSortData> SortData;
  Ref<ui::RecyclingList> m_list;
  Ref<Node> DeckSettingIcon;
  Ref<Node> CardCraftIcon;
  Ref<ui::Label> CardCraftCost;
  Ref<ui::Image> CardCraftIconImage;
  Ref<ui::Label> CardCraftNameColor;
  Ref<Node> CardCraftOpenEffect;
  Ref<Node> CardCraftNotice;
  Ref<Node> _heroPass;
  Ref<Node> _heroPassNotice;
};

}  // namespace orvane::lobby
