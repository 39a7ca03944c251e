/*
 * Runs the lobby's collection page, where one recycling list shows the heroes, the forts or the
 * action cards under a sort bar. A tab change goes through CollectionUi::OnSelectTab, which stores
 * the tab, has the bar apply that tab's saved order and then refills the list. The bar reads the
 * tab back from the page, so the page must store it before it calls the bar. A tap on the sort
 * button runs the other way: the bar steps the order in the shared DeckSort and has the page
 * select the same tab again.
 */
#include "lobby/collection/collection_ui.h"

#include "client/account/client_data.h"
#include "client/account/user_data_manager.h"
#include "client/app/events.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/theme/localize_text.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "core/event_aggregator.h"
#include "engine/platform/preferences.h"
#include "lobby/collection/collection_events.h"
#include "lobby/collection/collection_looks.h"
#include "lobby/collection/deck_setting_dialogs.h"
#include "lobby/journal/hero_pass_dialog.h"
#include "lobby/journal/journal_events.h"
#include "lobby/shell/lobby.h"
#include "lobby/shell/notice_ui.h"
#include "lobby/shell/top_bar.h"
#include "lobby/shop/card_craft_dialog.h"
#include "tables/const_data_table.h"
#include "tables/data_table.h"
#include "tables/match/action_card_data_table.h"
#include "tables/match/base_info_table.h"
#include "tables/match/character_info_table.h"

namespace orvane::lobby {
namespace {

using TabType = CollectionUi::TabType;

/// Below the top bar and the tabs of the status bar.
constexpr float kTopInset = TopBar::kHeight + 110;
constexpr Color kCardCraftOpenColor = theme::kTextColor;

/// What the sort bar shows of one tab.
struct TabCounts {
  // Text key of the tab's guide line. Null means that there is none, and SetData then clears the
  // label.
  const char* guideKey;
  // The player's share, counted by the collection; the total beside it is the number of entries in
  // the matching table view.
  int32_t owned;
  int32_t total;
};

TabCounts CountsOf(TabType tab) {
  const UserCollection& collection = MyCollection();
  switch (tab) {
    case TabType::Character:
      return {"CollectionLabelTextHeroUiGuideText", collection.GetCountUnlockedCharacter(),
              Count(Tables().characterInfoTable().characterInfoView)};
    case TabType::Base:
      return {"CollectionLabelTextBaseUiGuideText", collection.GetCountUnlockedBase(),
              Count(Tables().baseInfoTable().baseInfoView)};
    case TabType::Card:
      return {"CollectionLabelTextCardUiGuideText", collection.GetCountUnlockedCard(),
              Count(Tables().actionCardDataTable().actionCardInfoView)};
  }
  // Reached only by a number outside the enum, which a cast from int32_t can produce.
  return {nullptr, 0, 0};
}

// The character key also serves any number that is no tab, just as SetStartSort and SetData fall
// back to the character order.
std::string_view PreferenceKeyOf(TabType tab) {
  switch (tab) {
    case TabType::Base: return UserSortUtil::kBaseSortKey;
    case TabType::Card: return UserSortUtil::kCardSortKey;
    case TabType::Character: break;
  }
  return UserSortUtil::kCharSortKey;
}

// The cast keeps only the low 8 bits of the stored number, so 257 would be read as 1. Orders have
// to stay within 0 to 255.
uint8_t StoredSortNumber(TabType tab) { return static_cast<uint8_t>(Prefs().GetInt(PreferenceKeyOf(tab))); }

// True for any of the three collection markers. It only reads the marker and leaves it set.
bool ReturnsFromCollectionScene() {
  const OpenSceneType marker = ClientData::Instance().sceneType;
  return marker == OpenSceneType::Collection_Card || marker == OpenSceneType::Collection_Char ||
         marker == OpenSceneType::Collection_Base;
}

}  // namespace

void CollectionSortData::Build(theme::Kit& ui, CollectionUi& page) {
  // SetData and CollectionSort reach the page through this reference, so Build has to run before
  // either of them.
  _collectionUI = &page;
  ui.Root().Name("CollectionSortBar");
  ui.Row().Gap(theme::kGap).Padding(theme::kGap, 10).Background(theme::kReadout).Holds([&] {
    _descText = ui.Label(theme::Left(theme::kBody)).Grow();
    _countText = ui.Label(theme::kStrong).Name("CollectionCount").OneLine();
    ui.Button(theme::kQuiet.box,
              [&] {
                ui.Label(theme::kQuiet.text, "⇅");
                _buttonText = ui.Label(theme::kQuiet.text).OneLine();
              })
        .Name("CollectionSort")
        .Height(70)
        .Gap(10)
        .Padding(24, 0)
        .OnClick(this, &CollectionSortData::CollectionSort);
  });
}

// The event type follows from the handler's parameter here, while OnDisabled has to name it.
// Changing the handler's event means changing both.
void CollectionSortData::OnEnabled() { EventAggregator::Subscribe(this, &CollectionSortData::CallSortData); }

void CollectionSortData::OnDisabled() { EventAggregator::Unsubscribe<events::CollectionrRefresh>(this); }

// Works on the tab it is given, but ends in SetData, which asks the page for its current tab. The
// two agree only if the page has stored the new tab before this call.
void CollectionSortData::SetStartSort(int32_t tab) {
  UserSortUtil& sort = MyCollection().DeckSort;
  const auto type = static_cast<TabType>(tab);
  const uint8_t number = StoredSortNumber(type);
  if (type == TabType::Card) {
    _buttonText->SetText(sort.CardSortStart(number));
  } else if (type == TabType::Base) {
    _buttonText->SetText(sort.BaseSortStart(number));
  } else {
    _buttonText->SetText(sort.CharSortStart(number));
  }
  // Writes the button's text once more, this time from the order that DeckSort now holds, and
  // brings the guide text and the counts up to date.
  SetData();
}

void CollectionSortData::SetData() {
  const TabType tab = _collectionUI->currentTab();
  const UserSortUtil& sort = MyCollection().DeckSort;
  const TabCounts counts = CountsOf(tab);
  _descText->SetText(counts.guideKey ? Etc(counts.guideKey) : "");
  const SortData order = tab == TabType::Card   ? sort.cardSortType
                         : tab == TabType::Base ? sort.baseSortType
                                                : sort.charSortType;
  _buttonText->SetText(SortText(order));
  _countText->SetText(Format("{0} / {1}", counts.owned, counts.total));
  // Remembers which tab the bar was last drawn for; the next tap on the sort button steps that
  // tab's order.
  _tabType = ToUnderlying(tab);
}

// Moves the tab's order one step on. The page then comes back through SetStartSort, which applies
// the order found in the preferences, so the step has to be stored there by the time OnSelectTab
// runs.
void CollectionSortData::CollectionSort() {
  UserSortUtil& sort = MyCollection().DeckSort;
  const auto tab = static_cast<TabType>(_tabType);
  if (tab == TabType::Card) {
    _buttonText->SetText(sort.CardSortUtil());
  } else if (tab == TabType::Base) {
    _buttonText->SetText(sort.FortSortUtil());
  } else {
    _buttonText->SetText(sort.CharSortUtil());
  }
  // The tab is the one already shown, so refresh must be true or OnSelectTab would return at once.
  // The last argument keeps the list at its scroll position.
  _collectionUI->OnSelectTab(tab, true, false);
}

void CollectionSortData::CallSortData(const events::CollectionrRefresh& event) {
  using Type = events::CollectionrRefresh::Type;
  if (event.type == Type::Char) {
    EventAggregator::Publish(events::SortCollectionTab{0});
    MyCollection().DeckSort.CharSortStart(StoredSortNumber(TabType::Character));
  } else if (event.type == Type::Base) {
    EventAggregator::Publish(events::SortCollectionTab{1});
    MyCollection().DeckSort.BaseSortStart(StoredSortNumber(TabType::Base));
  } else {
    // Any type other than Char or Base lands here. It applies the stored card order and publishes
    // no SortCollectionTab, whose handler knows only 0 and 1.
    MyCollection().DeckSort.CardSortStart(StoredSortNumber(TabType::Card));
  }
}

void CollectionUi::Build(theme::Kit& ui) {
  ui.Root().Name("CollectionPage").Fill();
  ui.Column().Gap(theme::kGap).Fill({theme::kMargin, kTopInset, theme::kMargin, 0}).Holds([&] {
    ui.Row().Gap(theme::kGap).Holds([&] {
      // Hands the page itself to the bar's Build, which keeps it for the calls back.
      SortData = ui.Embed<CollectionSortData>(*this).Grow();
      DeckSettingIcon = ui.Button(Etc("MainMenuCollectionCardDeckButton"), theme::kInfo)
                            .Name("DeckSetting")
                            .OnClick(this, &CollectionUi::OnClickDeckSettingDialog);
      ui::Item craft = ui.Button(theme::kQuiet.box,
                                 [&] {
                                   CardCraftIconImage = ui.Emoji("🔮", 44);
                                   CardCraftNameColor = ui.Localized(theme::kQuiet.text, "CardCraftTitle").OneLine();
                                   ui.Icon(34, SpriteOf("Daily", "DailyItemCrystal"));
                                   CardCraftCost = ui.Label(theme::kQuiet.text).OneLine();
                                 })
                           .Name("CardCraft")
                           .Height(theme::kControlHeight)
                           .Gap(10)
                           .Padding(24, 0)
                           .OnClick(this, &CollectionUi::OnClickCardCraftDialog);
      // The sparkle and the badge are added in a second step as children of the button, so that
      // they lie on it and hide with it when CardCraftIcon is switched off.
      craft.Holds([&] {
        CardCraftOpenEffect = ui.Emoji("✨", 34).Anchor(ui::kTopLeft, 4, -4);
        CardCraftNotice = ui.Badge().Hidden();
      });
      CardCraftIcon = craft;
      ui::Item heroPass = theme::Localize(ui.Button({}, theme::kInfo), "HeroPassTitle")
                              .Name("HeroPass")
                              .OnClick(this, &CollectionUi::OnClickHeroPass);
      heroPass.Holds([&] { _heroPassNotice = ui.Badge().Hidden(); });
      _heroPass = heroPass;
    });
    m_list = ui.Rows().Name("CollectionList").Grow();
    // Must equal the number that UpdateCharacterScroll and UpdateBaseScroll round by, or their
    // last row would not come out full.
    m_list->lanes = kCellsPerRow;
    m_list->gap = {theme::kGap, theme::kGap};
  });
}

void CollectionUi::OnCreated() {
  m_cardCraftLimitLevel =
      Tables().constDataTable().FindConstValueToInt(tables::ConstEnumType::CARD_CRAFT_ACCOUNT_LEVEL_LIMIT);
}

void CollectionUi::OnEnabled() {
  if (Lobby* lobby = Lobby::Current()) lobby->NoticeUIInit();
  if (ReturnsFromCollectionScene()) return;
  m_currentTab = TabType::Character;
  // The refresh flag is needed because the line above has already made this the current tab;
  // without it OnSelectTab would return before filling anything.
  OnSelectTab(TabType::Character, true, true);
  EventAggregator::Subscribe(this, &CollectionUi::CollectionSortTab);
  EventAggregator::Subscribe<::orvane::events::CrystalRefresh>(this, [this](const ::orvane::events::CrystalRefresh&) {
    // The other tabs hide the crafting button, and selecting the card tab refreshes it anyway.
    if (m_currentTab == TabType::Card) RefreshCrystalItem();
  });
  EventAggregator::Subscribe<events::HeroPassSelectDialogClose>(this, [this](const events::HeroPassSelectDialogClose&) {
    UpdateHeroPassNotice();
    // Refills from the first cell now shown, so the player keeps their place in the list after
    // closing the dialog.
    if (m_currentTab == TabType::Character) UpdateCharacterScroll();
  });
  // Selecting the character tab does not run RefreshCrystalItem, so the flag that
  // OnClickCardCraftDialog tests is set here as well.
  m_cardCraftOpenActive = MyAccount().level >= m_cardCraftLimitLevel;
}

void CollectionUi::OnDisabled() {
  EventAggregator::Unsubscribe<events::SortCollectionTab>(this);
  EventAggregator::Unsubscribe<::orvane::events::CrystalRefresh>(this);
  EventAggregator::Unsubscribe<events::HeroPassSelectDialogClose>(this);
}

// The overload for a tab's index passes refresh as false and anchorReset as true: tapping the tab
// already shown does nothing, and a new tab starts at its top.
bool CollectionUi::OnSelectTab(TabType tab, bool refresh, bool anchorReset) {
  if (tab == m_currentTab && !refresh) return true;
  m_currentTab = tab;
  SortData->SetStartSort(ToUnderlying(tab));
  // Both card buttons are hidden first and only the card case shows them again, so a further tab
  // needs no hiding of its own.
  DeckSettingIcon->SetActive(false);
  CardCraftIcon->SetActive(false);
  switch (tab) {
    case TabType::Card:
      DeckSettingIcon->SetActive(true);
      CardCraftIcon->SetActive(true);
      RefreshCrystalItem();
      UpdateCardScroll(anchorReset);
      break;
    case TabType::Base: UpdateBaseScroll(anchorReset); break;
    case TabType::Character: UpdateCharacterScroll(anchorReset); break;
  }
  UpdateHeroPass();
  return true;
}

void CollectionUi::UpdateHeroPass() {
  _heroPass->SetActive(m_currentTab == TabType::Character);
  UpdateHeroPassNotice();
}

void CollectionUi::UpdateHeroPassNotice() {
  // Without a current lobby the badge keeps its last state.
  if (Lobby::Current()) _heroPassNotice->SetActive(MyCollection().CheckHeroPassReward());
}

void CollectionUi::OnClickHeroPass() { HeroPassSelectDialog::DoModal(); }

// Points the one list at another cell template and refills it. The position is read before the
// count changes. The callback holds the template itself, so cells taken during later scrolling
// still come from the right one.
void CollectionUi::ResetList(const char* cellPath, int32_t count, bool fromStart) {
  const TemplatePtr cell = FindTemplate(cellPath);
  const int first = fromStart ? 0 : m_list->firstIndex();
  m_list->getCell = {this, [this, cell](int /*index*/) { return m_list->TakeCell(cell); }};
  m_list->SetCount(count);
  m_list->Refill(first);
}

void CollectionUi::UpdateCharacterScroll(bool fromStart) {
  const int32_t heroes = Count(Tables().characterInfoTable().characterInfoView);
  // Integer division rounds down to full rows and one more row is added: 12 heroes give 12 / 5 * 5
  // + 5 = 15 cells, and 10 heroes also give 15. Cells past the last hero therefore have to cope
  // with an index that has no entry.
  ResetList(kCharacterCellPath, heroes / kCellsPerRow * kCellsPerRow + kCellsPerRow, fromStart);
}

void CollectionUi::UpdateBaseScroll(bool fromStart) {
  const int32_t forts = Count(Tables().baseInfoTable().baseInfoView);
  ResetList(kBaseCellPath, forts / kCellsPerRow * kCellsPerRow + kCellsPerRow, fromStart);
}

void CollectionUi::UpdateCardScroll(bool fromStart) {
  // Cards get exactly one cell each, with no padding of the last row.
  ResetList(kCardCellPath, Count(Tables().actionCardDataTable().actionCardInfoView), fromStart);
}

void CollectionUi::CollectionSortTab(const events::SortCollectionTab& event) {
  // The numbers are those of TabType, 0 for Character and 1 for Base. Other values are ignored.
  if (event.type == 1) UpdateBaseScroll();
  if (event.type == 0) UpdateCharacterScroll();
}

void CollectionUi::RefreshCrystalItem() {
  const bool open = MyAccount().level >= m_cardCraftLimitLevel;
  // Keeps the tap handler in step with the colours drawn below. The limit is inclusive: a player
  // exactly at the limit level may craft.
  m_cardCraftOpenActive = open;
  CardCraftCost->SetText(MyCollection().GetCraftCrystalCount());
  CardCraftIconImage->SetColor(open ? kWhite : kCardCraftLockColor);
  CardCraftNameColor->SetColor(open ? kCardCraftOpenColor : kCardCraftLockColor);
  CardCraftOpenEffect->SetActive(open);
  // Unlike the hero pass badge, this one is hidden when there is no current lobby.
  CardCraftNotice->SetActive(Lobby::Current() && NoticeUi::NoticeCardCraft());
}

void CollectionUi::OnClickCardCraftDialog() {
  // Goes by the flag from the last refresh and does not read the account level again.
  if (!m_cardCraftOpenActive) {
    MessageDialog::DoModal(Etc("CardCraftEnterErrorPopup"), "");
    return;
  }
  CardCraftDialog::DoModal();
}

void CollectionUi::OnClickDeckSettingDialog() { CollectionCardSettingCharacterListDialog::DoModal(); }

}  // namespace orvane::lobby
