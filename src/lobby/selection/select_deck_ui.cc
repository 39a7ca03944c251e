/*
 * Shows one hero's deck as a fixed row of card slots and opens the deck editor on a click. Build
 * makes the slots, so it has to run before DeckSetting, which remembers the hero and fills them.
 * DeckSetting is called by the selection screen and, while the strip is enabled, by the refresh
 * event.
 */
#include "lobby/selection/select_deck_ui.h"

#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "client/theme/texts.h"
#include "core/event_aggregator.h"
#include "core/lists.h"
#include "lobby/collection/collection_events.h"
#include "lobby/collection/deck_setting_dialogs.h"
#include "match/hud/cards/player_action_card_ui_minor.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::lobby {

void SelectDeckUi::Build(theme::Kit& ui) {
  constexpr Vec2 kSlotSize{150, 204};
  m_slots.resize(kDeckSlotCount);
  ui.Panel().Name("SelectDeck").Gap(12).OnClick(this, &SelectDeckUi::OnClick).Holds([&] {
    ui.Section(Etc("SelectUiDeck"));
    ui.Row().Gap(12).Holds([&] {
      for (Slot& slot : m_slots) {
        ui.Panel(theme::kWell).Size(kSlotSize.x, kSlotSize.y).Holds([&] {
          slot.face = ui.Embed<match::PlayerActionCardUiMinor>(kSlotSize.x);
          slot.rental = ui.Tag(Etc("SelectUiRental"), theme::kAmberColor).Anchor(ui::kBottom, 0, -12);
        });
      }
    });
  });
}

void SelectDeckUi::OnEnabled() {
  // A deck saved in the editor shows at once.
  EventAggregator::Subscribe<events::CardCharacterListItemRefresh>(
      this, [this](const events::CardCharacterListItemRefresh& event) { DeckSetting(event.charId); });
}

void SelectDeckUi::OnDisabled() { EventAggregator::Unsubscribe<events::CardCharacterListItemRefresh>(this); }

void SelectDeckUi::OnClick() const {
  // An unset match type counts as false, so the strip ignores clicks until MatchType has been
  // called.
  if (!m_matchSceneType || m_matchSceneType == MatchSceneType::FriendMatch) return;
  const UserCharacterItemPtr hero = MyCollection().FindCharacterItemWithID(m_heroId);
  if (hero && hero->grade > 0) CollectionCardDeckSettingDialog::DoModal(m_heroId);
}

void SelectDeckUi::DeckSetting(uint32_t heroId) {
  // Kept even if the collection lacks the hero, so that OnClick looks up the same hero that the
  // strip shows.
  m_heroId = heroId;
  const UserCharacterItemPtr hero = MyCollection().FindCharacterItemWithID(heroId);
  // Goes through the whole row, passing card id 0 for a missing hero, so that no card of the
  // previous hero is left standing.
  for (int32_t index = 0; index < Count(m_slots); ++index)
    m_slots[index].Show(hero ? ValueAt(hero->cardArray, index) : 0);
}

// The rental tag needs a collection record whose get is false. A card without a record shows its
// face with no tag.
void SelectDeckUi::Slot::Show(uint32_t cardId) const {
  const tables::ActionCardData* card = Tables().actionCardDataTable().FindCard(cardId);
  const UserCardItemPtr record = MyCollection().FindCardItem(cardId);
  face->SetActive(card != nullptr);
  face->SetCardData(card);
  rental->SetActive(record && !record->get);
}

}  // namespace orvane::lobby
