/*
 * Lets the player pick a hero and edit that hero's deck of action cards. The picker opens the
 * editor for an unlocked hero, and the editor works on its own copy of the deck, in which id 0
 * marks an empty slot. Equipping, removing or recommending cards ends in RedrawDeck, which draws
 * the slots, works out the cost and publishes the deck so that the list's cells can update their
 * markers. Saving checks the deck, fills and sorts it, sends it to the server and takes the reply
 * into the account. The card list being filtered and sorted lives in the shared UserCollection,
 * not in the dialog.
 */
#include "lobby/collection/deck_setting_dialogs.h"

#include <algorithm>

#include "client/account/user_data_manager.h"
#include "client/app/events.h"
#include "client/app/loading.h"
#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/network_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "core/event_aggregator.h"
#include "core/lists.h"
#include "engine/platform/preferences.h"
#include "lobby/collection/collection_events.h"
#include "lobby/collection/collection_looks.h"
#include "lobby/shop/shop_common.h"
#include "match/hud/cards/player_action_card_ui_minor.h"
#include "tables/color_table.h"
#include "tables/data_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/character_skin_table.h"

namespace orvane::lobby {
namespace {

using CardEquipType = CollectionCardPopup::CardEquipType;
using tables::CardCategory;

constexpr Color kGrayColor{0.5f, 0.5f, 0.5f, 1};
constexpr Color kCardDeckNullColor = theme::kEdgeColor;
constexpr Color kOverLimitColor{1, 0, 0, 1};
// Each deck slot is 24 wider than this, which leaves room for its coloured edge.
constexpr float kSlotCardWidth = 150;
constexpr int kListLanes = 5;
// A cell of the list: its card stands at the top, so that the "In deck" or "Too dear" tag below it leaves the card's
// text readable.
constexpr Vec2 kListCellSize{200, 300};
constexpr float kListCardWidth = 170;
constexpr float kListTagInset = 12;
constexpr float kListCostBadgeSize = 44;
// Distances from the cell's right and top edges. Build negates both, because the anchor's offsets
// point right and up.
constexpr Vec2 kListCostBadgeInset{19, 40};

// Id 0 is refused first, since it would otherwise match any empty slot.
bool InDeck(const CardDeck& deck, uint32_t cardId) { return cardId != 0 && Contains(deck, cardId); }

bool HasEmptySlot(const CardDeck& deck) { return Contains(deck, 0u); }

bool IsEmpty(const CardDeck& deck) {
  return std::ranges::all_of(deck, [](uint32_t id) { return id == 0; });
}

// Null when the table has no such card; callers test for that before they read the row.
const tables::ActionCardData* CardRow(uint32_t cardId) { return Tables().actionCardDataTable().FindCard(cardId); }

Color CategoryColor(CardCategory category) { return ToColor(Tables().colorTable().GetCardDeckColor(category)); }

// Starts with every slot at 0 and copies only as many ids as both arrays have. A hero without a
// record gets an empty deck, and a shorter stored array leaves the remaining slots empty.
CardDeck StoredDeckOf(uint32_t heroId) {
  CardDeck deck{};
  const UserCharacterItemPtr hero = MyCollection().FindCharacterItemWithID(heroId);
  if (!hero) return deck;
  for (size_t slot = 0; slot < deck.size() && slot < hero->cardArray.size(); ++slot) deck[slot] = hero->cardArray[slot];
  return deck;
}

}  // namespace

// The hero picker.

void CollectionCardSettingCharacterItem::Build(theme::Kit& ui) {
  // The same size as the grid's cells in the list dialog; change the two together.
  ui.Root().Name("CollectionCardSettingCharacterItem").Size(280, 340);
  ui.Panel(theme::kPanel).Fill().OnClick(this, &CollectionCardSettingCharacterItem::OnClickCharItem).Holds([&] {
    ui.Column().Fill({12, 12, 12, 12}).Gap(6).AlignItems(ui::Align::Center).Holds([&] {
      CharImage = ui.Image().Size(190);
      CharText = ui.Label(theme::kHeading).OneLine();
      DeckCostActive =
          ui.Panel(theme::kWell).Padding(16, 4).Holds([&] { DeckCost = ui.Label(theme::kStrong).OneLine(); });
      NoDeck = ui.Localized(theme::kSmall, "UiCardDeckNoDeck").OneLine().Hidden();
    });
    DeckSettingActive = ui.Emoji("🃏", 44).Anchor(ui::kTopRight, -8, -8);
    LockActive = ui.Emoji("🔒", 60).Anchor(ui::kTopLeft, 8, -8).Hidden();
    Notice = ui.Badge().Hidden();
  });
}

void CollectionCardSettingCharacterItem::SetData(uint32_t heroId) {
  m_charId = heroId;
  node()->name = "DeckHero" + std::to_string(heroId);
  DataSet();
}

void CollectionCardSettingCharacterItem::DataSet() {
  const tables::CharacterInfo* hero = Tables().characterInfoTable().FindPlayerCharacterInfo(m_charId);
  // A hero without a table row leaves the cell as it was.
  if (!hero) return;
  const UserCharacterItemPtr record = MyCollection().FindCharacterItemWithID(m_charId);
  CharImage->SetSprite(HeroPicture(*hero, record.get()));
  CharText->SetText(HeroText(hero->nameAlias));
  // A record alone does not make the hero owned: one with grade 0 still counts as locked.
  m_unlock = record && record->grade > 0;
  DeckCost->SetText(DeckCostString());
  CharImage->SetGrey(m_unlock ? 0.0f : 1.0f);
  DeckSettingActive->SetActive(m_unlock);
  LockActive->SetActive(!m_unlock);
}

// Besides returning the text, this switches the cost panel, the "no deck" label and the badge, so
// DataSet relies on it for more than the string. Without a record it returns early and leaves
// those three as they were.
std::string CollectionCardSettingCharacterItem::DeckCostString() {
  const UserCharacterItemPtr record = MyCollection().FindCharacterItemWithID(m_charId);
  if (!record) return "";
  const bool hasCards = std::ranges::any_of(record->cardArray, [](uint32_t id) { return id != 0; });
  DeckCostActive->SetActive(hasCards);
  NoDeck->SetActive(!hasCards);
  // Asks for attention only where the player can act: the hero is owned and has no cards yet.
  Notice->SetActive(!hasCards && record->grade > 0);
  const client::DeckCost cost = MyCollection().CalcCardDeckCost(record->cardArray);
  return Format("{0} / {1}", cost.totalCost, cost.MaxDeckCost);
}

void CollectionCardSettingCharacterItem::OnClickCharItem() {
  AfterTap(*this, {this, &CollectionCardSettingCharacterItem::OpenEditor});
}

// Goes by the lock state from the last DataSet, the same one that the cell shows.
void CollectionCardSettingCharacterItem::OpenEditor() const {
  if (!m_unlock) {
    MessageDialog::DoModal(Etc("UiCardDeckHeroSelectNotHero"), "");
    return;
  }
  CollectionCardDeckSettingDialog::DoModal(m_charId);
}

// The cells are made before the dialog is shown, so it never appears empty while heroes exist.
CollectionCardSettingCharacterListDialog* CollectionCardSettingCharacterListDialog::DoModal() {
  auto& dialog = Create<CollectionCardSettingCharacterListDialog>();
  dialog.SetData();
  dialog.Show();
  return &dialog;
}

void CollectionCardSettingCharacterListDialog::Build(theme::Kit& ui) {
  ui.Dialog(Etc("UiCardDeckHeroSelectTitle"), {this, &CollectionCardSettingCharacterListDialog::Close}, [&] {
      ui.Scroller([&] { m_content = ui.Grid({280, 340}).Columns(5).Gap(theme::kGap); }).Name("DeckHeroes").Grow();
    }).Size(1600, 900);
}

void CollectionCardSettingCharacterListDialog::SetData() {
  // Adds cells without removing earlier ones, so a second call on the same dialog would list each
  // hero twice. DoModal calls it once for each dialog it creates.
  for (const tables::CharacterInfo* hero : Tables().characterInfoTable().characterInfoView) {
    auto* item = Instantiate<CollectionCardSettingCharacterItem>(CollectionCardSettingCharacterItem::kPath, m_content);
    item->SetData(hero->id);
    item->SetActive(true);
    m_itemList.emplace_back(item);
  }
}

void CollectionCardSettingCharacterListDialog::OnEnabled() {
  EventAggregator::Subscribe(this, &CollectionCardSettingCharacterListDialog::OnRefresh);
}

void CollectionCardSettingCharacterListDialog::OnDisabled() {
  EventAggregator::Unsubscribe<events::CardCharacterListItemRefresh>(this);
}

// The editor publishes this after a successful save. Only the cell of that hero is refreshed,
// which keeps the picker's cost line in step with the saved deck.
void CollectionCardSettingCharacterListDialog::OnRefresh(const events::CardCharacterListItemRefresh& event) {
  for (const Ref<CollectionCardSettingCharacterItem>& item : m_itemList) {
    if (item && item->charId() == event.charId) item->RefreshData();
  }
}

// The cells of the editor's list.

void CardDeckSettingItem::Build(theme::Kit& ui) {
  ui.Root().Name("CardDeckSettingItem").Size(kListCellSize.x, kListCellSize.y);
  ui.Stack().Fill().OnClick(this, &CardDeckSettingItem::OnClick).Holds([&] {
    GlowEffect = ui.Panel(theme::Glowing(theme::kReadout)).Fill().Hidden();
    m_card = ui.Embed<match::PlayerActionCardUiMinor>(kListCardWidth).Anchor(ui::kTop);
    // Below the name, in the picture's corner, as in the collection.
    CardCostImage = ui.Panel(theme::Solid(theme::kOwnColor, theme::kFullyRound))
                        .Size(kListCostBadgeSize)
                        .Anchor(ui::kTopRight, -kListCostBadgeInset.x, -kListCostBadgeInset.y)
                        .Holds([&] { CardCost = ui.Label(theme::kHeading).OneLine(); });
    UnlockActive = ui.Emoji("🔒", 56).Hidden();
    EquipActive = ui.Tag(Etc("UiCardDeckInDeck"), theme::kHealthColor).Anchor(ui::kBottom, 0, kListTagInset).Hidden();
    // Shares its place at the bottom with the "In deck" tag; CardEquipDataSetting shows at most
    // one of them. The label is kept because the same tag also announces a full deck.
    CostOverActive = ui.Tag(Etc("UiCardDeckCostOver"), theme::kOtherColor)
                         .Anchor(ui::kBottom, 0, kListTagInset)
                         .LabelInto(m_costOverText)
                         .Hidden();
    _recommend = ui.Emoji("👍", 40).Anchor(ui::kTopLeft, 2, -2).Hidden();
  });
}

void CardDeckSettingItem::OnEnabled() {
  EventAggregator::Subscribe<events::CardDeckDataSend>(this, [this](const events::CardDeckDataSend& event) {
    // The smaller of the two sizes bounds the copy, so neither array is overrun when their lengths
    // differ.
    std::ranges::copy_n(event.cardDeckArray.begin(), std::min(event.cardDeckArray.size(), m_cardDataArray.size()),
                        m_cardDataArray.begin());
    // Only the markers depend on the deck, so the card's picture and cost need no redraw.
    CardEquipDataSetting();
  });
  // A craft may have made the card owned.
  EventAggregator::Subscribe<::orvane::events::CardCraftDisableRefresh>(
      this, [this](const ::orvane::events::CardCraftDisableRefresh&) {
        // A cell that has not been filled yet has no record, and SetDeckList reads through the
        // record without a test.
        if (m_userCardItem) SetDeckList(m_cardDataArray, m_userCardItem, m_isRecommend);
      });
}

void CardDeckSettingItem::OnDisabled() {
  EventAggregator::Unsubscribe<events::CardDeckDataSend>(this);
  EventAggregator::Unsubscribe<::orvane::events::CardCraftDisableRefresh>(this);
  GlowEffect->SetActive(false);
}

// The record must not be null. It brings the card's id and whether the player owns it; the deck is
// copied, so the cell can update its markers later without asking the dialog.
void CardDeckSettingItem::SetDeckList(const CardDeck& deck, std::shared_ptr<UserCardItem> record, bool isRecommend) {
  m_cardDataArray = deck;
  m_userCardItem = std::move(record);
  m_isRecommend = isRecommend;
  m_cardId = m_userCardItem->id;
  node()->name = "DeckCard" + std::to_string(m_cardId);
  m_cardData = CardRow(m_cardId);
  m_getCard = m_userCardItem->get;
  // Reads the id, the table row and the owned flag, so those have to be set above it.
  CardEquipDataSetting();
  m_card->SetCardData(m_cardData);
  CardCost->SetText(m_cardData ? static_cast<int64_t>(m_cardData->cardCost) : 0);
  _recommend->SetActive(isRecommend);
  node()->GetOrAdd<ui::Group>()->SetGrey(m_getCard ? 0.0f : 1.0f);
  node()->GetOrAdd<ui::Group>()->SetColor(m_getCard ? kWhite : kGrayColor);
  // The badge takes its category's colour only for an owned card that has a table row, and is grey
  // otherwise.
  CardCostImage->panel->fill = m_getCard && m_cardData ? CategoryColor(m_cardData->category) : kGrayColor;
}

// Settles what a tap on the card may do, with the first match deciding: already in the deck, no
// free slot, too dear, or free to equip. The result goes to the popup in m_cardEquip, and the tags
// show the same state.
void CardDeckSettingItem::CardEquipDataSetting() {
  EquipActive->SetActive(false);
  CostOverActive->SetActive(false);
  UnlockActive->SetActive(!m_getCard);
  // Tested before the full deck, so that a card can still be taken out when no slot is free. The
  // lock is hidden here even for a card the player does not own.
  if (InDeck(m_cardDataArray, m_cardId)) {
    m_cardEquip = CardEquipType::Cancel;
    EquipActive->SetActive(true);
    UnlockActive->SetActive(false);
    return;
  }
  if (!HasEmptySlot(m_cardDataArray)) {
    // A full deck refuses every card alike, whatever it costs, and the marker says so.
    m_cardEquip = CardEquipType::SlotOver;
    m_costOverText->SetText(Etc("MainMenuCollectionCardDeckCardInfoButtonFull"));
    // Cards not owned show the lock and no tag, though m_cardEquip is set for them all the same.
    CostOverActive->SetActive(m_getCard);
    return;
  }
  m_cardEquip = CardEquipType::Equip;
  // The card's own addition to the limit counts only once it is in the deck.
  const DeckCost cost = MyCollection().CalcCardDeckCost(m_cardDataArray);
  const int32_t own = m_cardData ? static_cast<int32_t>(m_cardData->cardCost) : 0;
  // Reaching the limit exactly is allowed: with 18 of 20 spent, a card of cost 2 fits and one of
  // cost 3 is too dear.
  if (cost.totalCost + own > cost.MaxDeckCost) {
    m_cardEquip = CardEquipType::CostOver;
    m_costOverText->SetText(Etc("UiCardDeckCostOver"));
    CostOverActive->SetActive(m_getCard);
  }
}

void CardDeckSettingItem::OnClick() { AfterTap(*this, {this, &CardDeckSettingItem::OpenPopup}); }

// The state is read when the popup opens, so it reflects the last deck the cell received.
void CardDeckSettingItem::OpenPopup() const { CollectionCardPopup::DoModal(m_cardId, m_cardEquip, true); }

// The editor.

tables::CardCategory CollectionCardDeckSettingDialog::CardTypeReturn(int32_t type) {
  switch (static_cast<cardType>(type)) {
    case cardType::SpecialNormal: return CardCategory::SpecialNormal;
    case cardType::Passive: return CardCategory::Passive;
    case cardType::SpecialCombo: return CardCategory::SpecialCombo;
    case cardType::Dice: break;
  }
  return CardCategory::Dice;
}

CollectionCardDeckSettingDialog* CollectionCardDeckSettingDialog::DoModal(uint32_t heroId) {
  auto& dialog = Create<CollectionCardDeckSettingDialog>();
  dialog.SetData(heroId);
  dialog.Show();
  return &dialog;
}

void CollectionCardDeckSettingDialog::Build(theme::Kit& ui) {
  // In the order of the cardType numbers, because the loop below uses one index for the picture,
  // the button's name and the category it switches.
  constexpr const char* kFilterEmoji[] = {"🎲", "⚡", "🛡️", "🔗"};
  ui.Dialog({}, {this, &CollectionCardDeckSettingDialog::OnClickCloseDialog}, [&] {
      ui.Row().Gap(theme::kGap).Holds([&] {
        ui.Image().Size(130).Into(BackCharImages);
        CardDeckDialogName = ui.Label(theme::Left(theme::kTitle)).OneLine();
        ui.Spacer();
        ui.Column().Gap(6).Width(420).Holds([&] {
          CardCostText = ui.Label(theme::kHeading).Name("DeckCost").OneLine();
          ui.Stack([&] {
            CardCostSlider = ui.ProgressBar(theme::kActionColor, 30);
            SliderEffect = ui.Emoji("✨", 34).Anchor(ui::kMidRight).Hidden();
          });
        });
      });
      ui.Row().Gap(theme::kGap).Justify(ui::Align::Center).Holds([&] {
        for (size_t slot = 0; slot < CardDeckSettingList.size(); ++slot) {
          SlotWidgets& widgets = CardDeckSettingList[slot];
          ui.Stack()
              .Size(kSlotCardWidth + 24, 230)
              .Name("DeckSlot" + std::to_string(slot))
              .OnClick(this, [this, slot] { OnClickCardDeckSettingImageButton(static_cast<int32_t>(slot)); })
              .Holds([&] {
                widgets.edge = ui.Panel(theme::Edged(theme::kWell, kCardDeckNullColor, 6)).Fill();
                widgets.card = ui.Embed<match::PlayerActionCardUiMinor>(kSlotCardWidth);
                widgets.rental = ui.Tag(Etc("CardRentalMark"), theme::kAmberColor).Anchor(ui::kBottom, 0, 6).Hidden();
                widgets.inEffect = ui.Emoji("✨", 70).Hidden();
                widgets.outEffect = ui.Emoji("💨", 70).Hidden();
              });
        }
      });
      ui.Row().Gap(theme::kGap).Holds([&] {
        for (int32_t type = 0; type < 4; ++type) {
          ui.IconButton(kFilterEmoji[type], 70)
              .Name("Filter" + std::string(EnumName(static_cast<cardType>(type))))
              .Into(CardIconActiveList)
              .OnClick(this, [this, type] { OnClickCardCategory(type); });
        }
        CardListCountText = ui.Label(theme::kStrong).OneLine();
        ui.Spacer();
        ui.Button(theme::kQuiet.box,
                  [&] {
                    ui.Label(theme::kQuiet.text, "⇅");
                    CardSortText = ui.Label(theme::kQuiet.text).OneLine();
                  })
            .Name("DeckSort")
            .Height(70)
            .Gap(10)
            .Padding(24, 0)
            .OnClick(this, &CollectionCardDeckSettingDialog::OnClickSortButton);
        ui.Button(Etc("UiCardDeckRecommend"), theme::kInfo)
            .Name("Recommend")
            .OnClick(this, &CollectionCardDeckSettingDialog::OnClickRecommendDeck)
            .Holds([&] { _recommendGlow = ui.Emoji("✨", 36).Anchor(ui::kTopRight).Hidden(); });
        // Stays hidden until CardDeckCost finds a deck that can be saved.
        CardSaveButtonListActive = ui.Row().Hidden().Holds([&] {
          ui.Button(Etc("UiCardDeckSave"))
              .Name("SaveDeck")
              .OnClick(this, &CollectionCardDeckSettingDialog::OnClickSaveButton);
        });
        CardSaveButtonSave = ui.Tag(Etc("UiCardDeckSaved"), theme::kHealthColor).Hidden();
      });
      m_list = ui.Rows().Name("DeckCards").Grow();
      m_list->lanes = kListLanes;
      m_list->gap = {theme::kGap, theme::kGap};
    }).Size(1700, 1000);
}

void CollectionCardDeckSettingDialog::OnCreated() {
  m_list->getCell = {this, [this](int index) { return CreateCardItem(index); }};
  UserCollection& collection = MyCollection();
  for (const tables::ActionCardData* card : Tables().actionCardDataTable().GetRandomCardDefaultList()) {
    const UserCardItemPtr record = collection.FindCardItem(card->id);
    // Only owned cards enter the list, so AutoCardSetting can take from it without testing
    // ownership again.
    if (record && record->get) m_defaultCardList.push_back(card);
  }
  // Starts from the whole collection each time an editor is created, so categories removed in an
  // earlier editor come back. The filters and the sort change this list and leave cardCollection
  // alone.
  collection.cardCollectionDeckSettingList = collection.cardCollection;
  // Marks only the categories that occur in the list. One without any cards gets no entry and
  // starts as switched off.
  for (const UserCardItemPtr& card : collection.cardCollectionDeckSettingList) m_cardListType[card->category] = true;
}

void CollectionCardDeckSettingDialog::OnEnabled() {
  EventAggregator::Subscribe(this, &CollectionCardDeckSettingDialog::EquipCardDataSet);
}

void CollectionCardDeckSettingDialog::OnDisabled() {
  EventAggregator::Unsubscribe<events::CardDeckSettingEequip>(this);
}

void CollectionCardDeckSettingDialog::SetData(uint32_t heroId) {
  _characterID = heroId;
  const UserCharacterItemPtr record = MyCollection().FindCharacterItemWithID(heroId);
  const tables::CharacterInfo* hero = Tables().characterInfoTable().FindPlayerCharacterInfo(heroId);
  if (hero) {
    for (const Ref<ui::Image>& image : BackCharImages) image->SetSprite(HeroPicture(*hero, record.get()));
    CardDeckDialogName->SetText(HeroText(hero->nameAlias));
  }
  // Cleared first so that a repeated call replaces the recommended rows instead of adding to them.
  _recommendCards.clear();
  for (const tables::CardAutoSet* row : Tables().actionCardDataTable().GetRecommendCards(heroId)) {
    _recommendCards.push_back(row);
  }
  ReadStoredDeck();
  RedrawDeck();
  CardSaveButtonListActive->SetActive(false);
  _canSave = false;
  CardListCountText->SetText(Format("{0} / {1}", MyCollection().GetCountUnlockedCard(),
                                    Count(Tables().actionCardDataTable().actionCardInfoView)));
  // Applies the stored order to the list before UpdateCardScroll at the end fills the cells from
  // it.
  CardSortText->SetText(MyCollection().DeckSort.CardDeckSortStart(Prefs().GetInt(UserSortUtil::kCardDeckSortKey)));
  CardIconActive();
  UpdateCardScroll();
}

// Sets the working copy and the saved copy to the same deck, which makes the editor count as
// unedited. The account must already hold the new deck when this runs after a save.
void CollectionCardDeckSettingDialog::ReadStoredDeck() {
  m_cardDeckData = StoredDeckOf(_characterID);
  m_saveCardDeckData = m_cardDeckData;
}

// Has to follow a change to m_cardDeckData; otherwise the slots, the cost, the save button and the
// list's markers would still show the old deck.
void CollectionCardDeckSettingDialog::RedrawDeck() {
  CardDeckImageSetting();
  CardDeckCost();
  _recommendGlow->SetActive(IsEmpty(m_cardDeckData));
}

void CollectionCardDeckSettingDialog::CardDeckImageSetting() {
  for (size_t slot = 0; slot < CardDeckSettingList.size(); ++slot) {
    const SlotWidgets& widgets = CardDeckSettingList[slot];
    // Both an empty slot and an id without a table row end as null and are drawn as empty.
    const tables::ActionCardData* card = m_cardDeckData[slot] != 0 ? CardRow(m_cardDeckData[slot]) : nullptr;
    widgets.card->SetActive(card != nullptr);
    widgets.rental->SetActive(false);
    if (!card) {
      widgets.edge->panel->border = kCardDeckNullColor;
      continue;
    }
    widgets.card->SetCardData(card);
    const Color color = CategoryColor(card->category);
    widgets.edge->panel->border = color;
    const UserCardItemPtr record = MyCollection().FindCardItem(card->id);
    // Marks a card that has a record but is not owned. These are the cards whose value
    // OnClickSaveButton adds up.
    widgets.rental->SetActive(record && !record->get);
  }
}

// Draws the cost and also decides whether the deck can be saved, so it has to run after each
// change even where the cost stays the same.
void CollectionCardDeckSettingDialog::CardDeckCost() {
  const DeckCost cost = MyCollection().CalcCardDeckCost(m_cardDeckData);
  CardCostText->SetText(Format("{0} / {1}", cost.totalCost, cost.MaxDeckCost));
  CardCostText->SetColor(cost.totalCost > cost.MaxDeckCost ? kOverLimitColor : kWhite);
  // The bar takes a share of the limit: 15 of 20 gives 0.75. A limit of 0 gives 0 instead of a
  // division by zero, and a deck over its limit passes a value above 1.
  CardCostSlider->SetValue(
      cost.MaxDeckCost > 0 ? static_cast<float>(cost.totalCost) / static_cast<float>(cost.MaxDeckCost) : 0.0f);
  SliderEffect->SetActive(false);
  // An emptied deck cannot be saved, even though emptying it is an edit.
  _canSave = IsEdited() && !IsEmpty(m_cardDeckData);
  CardSaveButtonListActive->SetActive(_canSave);
  if (_canSave && cost.totalCost > 0) {
    SliderEffect->SetActive(true);
    theme::Flash(SliderEffect);
  }
  // The cells in the list copy this deck and work out their markers again, which spares a refill
  // of the list.
  EventAggregator::Publish(events::CardDeckDataSend{{m_cardDeckData.begin(), m_cardDeckData.end()}});
}

void CollectionCardDeckSettingDialog::CardIconActive() {
  // The position in CardIconActiveList serves as the type number, which holds because Build adds
  // the buttons in that order.
  for (int32_t type = 0; type < Count(CardIconActiveList); ++type) {
    const bool shown = ValueOr(m_cardListType, CardTypeReturn(type));
    CardIconActiveList[static_cast<size_t>(type)]->node()->GetOrAdd<ui::Group>()->SetColor(shown ? kWhite : kGrayColor);
  }
}

void CollectionCardDeckSettingDialog::UpdateCardScroll() {
  m_list->SetCount(Count(MyCollection().cardCollectionDeckSettingList));
  // Keeps the place in the list while the number of cards changes with the filters.
  m_list->Refill(m_list->firstIndex());
}

Node* CollectionCardDeckSettingDialog::CreateCardItem(int index) {
  Node* cell = m_list->TakeCell(FindTemplate(CardDeckSettingItem::kPath));
  const auto& cards = MyCollection().cardCollectionDeckSettingList;
  // An index outside the list still needs a cell, so it gets one that is not filled.
  if (index < 0 || index >= Count(cards)) return cell;
  const UserCardItemPtr& record = cards[static_cast<size_t>(index)];
  // Searches all recommended rows for each cell that is filled. Only the card's id counts here,
  // not the row's position.
  const bool recommended =
      std::ranges::any_of(_recommendCards, [&](const tables::CardAutoSet* row) { return row->cardId == record->id; });
  cell->Get<CardDeckSettingItem>()->SetDeckList(m_cardDeckData, record, recommended);
  return cell;
}

void CollectionCardDeckSettingDialog::EquipCardDataSet(const events::CardDeckSettingEequip& event) {
  // Equipping looks for the first empty slot, and removing looks for the card itself. In a deck
  // that begins 5, 0, 7, equipping 9 gives 5, 9, 7, and removing 7 after that gives 5, 9, 0.
  const uint32_t wanted = event.equip ? 0 : event.cardId;
  const auto slot = std::ranges::find(m_cardDeckData, wanted);
  // A request to remove card 0 is dropped, because it would match an empty slot. A full deck has
  // no slot to find and stays unchanged.
  if (slot != m_cardDeckData.end() && (event.equip || event.cardId != 0)) {
    *slot = event.equip ? event.cardId : 0;
    SlotInOutEffect(event.equip, static_cast<size_t>(slot - m_cardDeckData.begin()));
  }
  PlaySFX(event.equip ? CardEquipStringKey : CardUnEquipStringKey);
  RedrawDeck();
}

void CollectionCardDeckSettingDialog::SlotInOutEffect(bool isEquip, size_t slot) {
  if (slot >= CardDeckSettingList.size()) return;
  const SlotWidgets& widgets = CardDeckSettingList[slot];
  // Both effects go off first, so that switching one on is a real change even when it is still on
  // from the last time.
  widgets.inEffect->SetActive(false);
  widgets.outEffect->SetActive(false);
  (isEquip ? widgets.inEffect : widgets.outEffect)->SetActive(true);
}

void CollectionCardDeckSettingDialog::OnClickCardDeckSettingImageButton(int32_t slot) {
  // The comparison function takes the signed slot and the unsigned size by their values, without a
  // conversion that could change the result.
  if (slot < 0 || std::cmp_greater_equal(slot, m_cardDeckData.size())) return;
  uint32_t& card = m_cardDeckData[static_cast<size_t>(slot)];
  // A tap on an empty slot does nothing, not even a sound.
  if (card == 0) return;
  card = 0;
  SlotInOutEffect(false, static_cast<size_t>(slot));
  PlaySFX(CardUnEquipStringKey);
  RedrawDeck();
}

void CollectionCardDeckSettingDialog::OnClickCardCategory(int32_t type) {
  const CardCategory category = CardTypeReturn(type);
  // A category without an entry is created here as false, so its first tap switches it on.
  bool& shown = m_cardListType[category];
  shown = !shown;
  if (shown) {
    MyCollection().CardDeckListAddCategory(category);
  } else {
    MyCollection().CardDeckListRemoveCategory(category);
  }
  CardIconActive();
  // Sorts the list again now that cards have come or gone. The sort button passes false instead
  // and writes the result on its label, which stays untouched here.
  MyCollection().DeckSort.CardDeckSortUtil(true);
  UpdateCardScroll();
}

void CollectionCardDeckSettingDialog::OnClickSortButton() {
  CardSortText->SetText(MyCollection().DeckSort.CardDeckSortUtil(false));
  UpdateCardScroll();
}

// Replaces the whole deck. Recommended cards go in first, in the order of their rows, then
// AutoCardSetting fills what is left, and the result is sorted. Without any recommended rows the
// deck is kept as it is.
void CollectionCardDeckSettingDialog::OnClickRecommendDeck() {
  if (_recommendCards.empty()) return;
  m_cardDeckData.fill(0);
  bool placed = false;
  for (const tables::CardAutoSet* row : _recommendCards) {
    const auto empty = std::ranges::find(m_cardDeckData, 0u);
    if (empty == m_cardDeckData.end()) break;
    const tables::ActionCardData* card = CardRow(row->cardId);
    const UserCardItemPtr record = MyCollection().FindCardItem(row->cardId);
    // Skips a card that is already placed, has no table row or is not owned, so this never puts in
    // a rented card.
    if (InDeck(m_cardDeckData, row->cardId) || !card || !record || !record->get) continue;
    // Worked out again for each row, because cards already placed use up cost and can raise the
    // limit.
    const DeckCost cost = MyCollection().CalcCardDeckCost(m_cardDeckData);
    // With 3 left, a card of cost 4 is skipped but a later one of cost 2 can still go in, hence
    // continue and not break. The comparison is by value, so a remainder below zero counts as less
    // than any cost instead of wrapping to a huge number.
    if (std::cmp_less(cost.MaxDeckCost - cost.totalCost, card->cardCost)) continue;
    *empty = card->id;
    SlotInOutEffect(true, static_cast<size_t>(empty - m_cardDeckData.begin()));
    placed = true;
  }
  if (placed) PlaySFX(CardEquipStringKey);
  AutoCardSetting();
  CardDeckSort();
  RedrawDeck();
}

// Fills the empty slots from the owned default cards, taking the first one that is not in the deck
// yet. With two slots free and only one such card, one slot stays at 0. Each pass fills one slot
// or ends the loop, so the deck's size is enough passes.
bool CollectionCardDeckSettingDialog::AutoCardSetting() {
  bool placed = false;
  for (size_t placement = 0; placement < m_cardDeckData.size(); ++placement) {
    const auto empty = std::ranges::find(m_cardDeckData, 0u);
    if (empty == m_cardDeckData.end()) break;
    const auto card = std::ranges::find_if(
        m_defaultCardList, [&](const tables::ActionCardData* row) { return !InDeck(m_cardDeckData, row->id); });
    if (card == m_defaultCardList.end()) break;
    *empty = (*card)->id;
    SlotInOutEffect(true, static_cast<size_t>(empty - m_cardDeckData.begin()));
    placed = true;
  }
  if (placed) PlaySFX(CardEquipStringKey);
  return placed;
}

void CollectionCardDeckSettingDialog::CardDeckSort() {
  // The dearest first, ties by id; empty slots go last.
  std::vector<uint32_t> cards;
  for (const uint32_t id : m_cardDeckData) {
    // Leaving out the zeros here is what moves the empty slots to the end, since the sorted ids
    // are written back from the front.
    if (id != 0) cards.push_back(id);
  }
  StableSortBy(cards, [](uint32_t id) {
    const tables::ActionCardData* card = CardRow(id);
    // The cost is made signed before it is negated, so that a dearer card gets a smaller key.
    // Cards 11, 12 and 10 with costs 3, 5 and 3 come out as 12, 10, 11. An id without a table row
    // counts as cost 0.
    return std::pair(-static_cast<int64_t>(card ? card->cardCost : 0), id);
  });
  m_cardDeckData.fill(0);
  std::ranges::copy(cards, m_cardDeckData.begin());
}

// Three checks stand before the request: cards reported as unplayable, the cost limit, and rented
// cards. The first two end the save with a message, while the last only asks the player to
// confirm.
void CollectionCardDeckSettingDialog::OnClickSaveButton() {
  if (!_canSave) return;
  const std::vector<uint32_t> unplayable = UserDataManager::CardDeckSetting(m_cardDeckData);
  if (!unplayable.empty()) {
    std::string names;
    for (const uint32_t id : unplayable) {
      const tables::ActionCardData* card = CardRow(id);
      // An id without a table row is listed by its number, so that it still shows up in the
      // message.
      names += (names.empty() ? "" : " / ") + (card ? Etc(card->nameAlias) : std::to_string(id));
    }
    MessageDialog::DoModal(Etc("PopupDescBattleCardFalse") + "\n" + names, "");
    return;
  }
  const DeckCost cost = MyCollection().CalcCardDeckCost(m_cardDeckData);
  // The editor lets a deck over its limit be attempted, since _canSave does not look at the cost;
  // this is where it is stopped.
  if (cost.totalCost > cost.MaxDeckCost) {
    MessageDialog::DoModal(Etc("PopupCardDeckSaveFail"), "");
    return;
  }
  int32_t rental = 0;
  for (const uint32_t id : m_cardDeckData) {
    const tables::ActionCardData* card = id != 0 ? CardRow(id) : nullptr;
    const UserCardItemPtr record = card ? MyCollection().FindCardItem(id) : nullptr;
    // Adds up the value of the cards that are not owned: two of them worth 30 and 50 put 80 into
    // the warning.
    if (card && record && !record->get) rental += card->value;
  }
  // With nothing to pay attention to, the save goes ahead without a question.
  if (rental < 1) return DoSaveDeck();
  MessageDialog::DoModal(Etc("CardRentalSaveWarningPopup", rental), "", BtnType::Ok,
                         {this, &CollectionCardDeckSettingDialog::DoSaveDeck});
}

// Fills and sorts the working copy itself, so what is sent is also what the slots show while the
// request runs.
void CollectionCardDeckSettingDialog::DoSaveDeck() {
  AutoCardSetting();
  CardDeckSort();
  CardDeckImageSetting();
  // Shown before the request goes out; the reply hides it on success and on failure alike.
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestUpdateCardPreset({_characterID, {m_cardDeckData.begin(), m_cardDeckData.end()}},
                                       {this, &CollectionCardDeckSettingDialog::OnUpdateCardPreset});
}

void CollectionCardDeckSettingDialog::OnUpdateCardPreset(const Response<protocol::SC_CARD_PRESET>& response) {
  Loading::Instance().Hide();
  // A refused save keeps the working copy, so the player can change it or try again.
  if (!response.ok()) return;
  // Comes before the test for an active dialog, so that the account takes the saved deck even if
  // the editor has gone in the meantime.
  MyCollection().ApplyProtocol({m_cardDeckData.begin(), m_cardDeckData.end()}, response.reply);
  if (!active()) return;
  // Switched off and on again so that the "saved" tag appears anew on a second save.
  CardSaveButtonSave->SetActive(false);
  CardSaveButtonSave->SetActive(true);
  // Takes the deck back from the account that has just been updated, so that the editor no longer
  // counts as edited.
  ReadStoredDeck();
  PlaySFX(CardDeckSaveKey);
  RedrawDeck();
  CardSaveButtonListActive->SetActive(false);
  _canSave = false;
  UpdateCardScroll();
  // Sent last, when the account already holds the new deck that the picker's cell reads.
  EventAggregator::Publish(events::CardCharacterListItemRefresh{response.reply.chrId});
}

// An unedited deck closes at once. Otherwise the player is asked first, and OK closes the editor
// without saving.
void CollectionCardDeckSettingDialog::OnClickCloseDialog() {
  if (!IsEdited()) return Close();
  MessageDialog::DoModal(Etc("MainMenuCollectionCardDeckSavePopup"), "", BtnType::OkCancel,
                         {this, &CollectionCardDeckSettingDialog::Close});
}

// Returns true only when it has put up the question itself; false leaves the back key to the
// caller.
bool CollectionCardDeckSettingDialog::BackKeyAction() {
  if (!IsEdited()) return false;
  OnClickCloseDialog();
  return true;
}

}  // namespace orvane::lobby
