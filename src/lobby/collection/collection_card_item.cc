/*
 * Fills a reusable list cell with one card of the player's collection. Build makes the widgets
 * once, and SetItem writes a record into them, choosing the lock, the fade and the marks of a new
 * card. A tap leads through OnClick to OpenPopup, which clears the new state and shows the card's
 * details.
 */
#include "lobby/collection/collection_card_item.h"

#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "lobby/collection/collection_card_popup.h"
#include "lobby/collection/collection_looks.h"
#include "lobby/shop/shop_common.h"
#include "match/hud/cards/player_action_card_ui_minor.h"
#include "tables/color_table.h"
#include "tables/data_table.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::lobby {
namespace {

constexpr float kCardWidth = 220;
constexpr float kCostBadgeSize = 50;
// Distances inward from the top right corner, hence the minus signs where the badge is anchored.
constexpr Vec2 kCostBadgeInset{16, 64};

}  // namespace

void CollectionCardItem::Build(theme::Kit& ui) {
  ui.Root().Name("CollectionCardItem").Size(kCardWidth + 20, 340);
  ui::Item cell = ui.Stack().Fill().OnClick(this, &CollectionCardItem::OnClick);
  // Children are drawn in order, so the glow lies behind the card, and the badge, lock and new
  // marks in front of it.
  cell.Holds([&] {
    GlowEffect = ui.Panel(theme::Glowing(theme::kReadout)).Fill().Hidden();
    m_card = ui.Embed<match::PlayerActionCardUiMinor>(kCardWidth);
    // The cost sits in the picture's corner, below the name, which a long name fills to the card's edge.
    CardCostImage = ui.Panel(theme::Solid(theme::kOwnColor, theme::kFullyRound))
                        .Size(kCostBadgeSize)
                        .Anchor(ui::kTopRight, -kCostBadgeInset.x, -kCostBadgeInset.y)
                        .Holds([&] { CardCostText = ui.Label(theme::kHeading).OneLine(); });
    UnlockActive = ui.Emoji("🔒", 64).Hidden();
    NewCardLabelActive = ui.Tag(Etc("CollectionLabelTextNew"), theme::kOtherColor).Anchor(ui::kTopLeft).Hidden();
    NewCardGetEffectActive = ui.Panel(theme::Glowing(theme::Solid(kWhite.WithAlpha(0)))).Fill().Hidden();
  });
}

void CollectionCardItem::SetItem(int index) {
  const auto& cards = MyCollection().cardCollection;
  // An index outside the collection leaves the cell showing what it did before.
  if (index < 0 || index >= Count(cards)) return;
  const UserCardItem& record = *cards[static_cast<size_t>(index)];
  m_cardId = record.id;
  node()->name = "Card" + std::to_string(m_cardId);
  const tables::ActionCardData* row = Tables().actionCardDataTable().FindUICard(m_cardId);
  m_card->SetCardData(row);
  CardCostText->SetText(row ? static_cast<int64_t>(row->cardCost) : 0);
  // Both outcomes are written out here and below, since a cell may have shown another card before
  // and would otherwise keep its lock or fade.
  const bool owned = record.get;
  UnlockActive->SetActive(!owned);
  node()->GetOrAdd<ui::Group>()->SetAlpha(owned ? 1.0f : kNotOwnedAlpha);
  node()->GetOrAdd<ui::Group>()->SetGrey(owned ? 0.0f : 1.0f);
  // The row is read only when it was found; a card without one gets the colour of a card not
  // owned, and the cost 0.
  const Color badge = owned && row ? ToColor(Tables().colorTable().GetCardDeckColor(row->category)) : kNotOwnedColor;
  CardCostImage->panel->fill = badge;
  const bool isNew = MyCollection().NewCardFind(m_cardId) != nullptr;
  NewCardLabelActive->SetActive(isNew);
  NewCardGetEffectActive->SetActive(isNew);
}

void CollectionCardItem::OnClick() { AfterTap(*this, {this, &CollectionCardItem::OpenPopup}); }

void CollectionCardItem::OpenPopup() {
  // The id is 0 until SetItem has filled the cell, so there is nothing to show yet.
  if (m_cardId == 0) return;
  MyCollection().RemoveNewCard(m_cardId);
  CollectionCardPopup::DoModal(m_cardId, CollectionCardPopup::CardEquipType::None, false);
  // The cell is not filled again here, so its marks are hidden by hand to match the collection.
  NewCardLabelActive->SetActive(false);
  NewCardGetEffectActive->SetActive(false);
}

}  // namespace orvane::lobby
