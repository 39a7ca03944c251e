/*
 * Presents a deck on a band across the screen: five cards turn face up one after another, stay to
 * be read, then shrink and fade on their way to a pile at one side's corner. Build has to run
 * first, as the other methods index the five views it makes, and BindActionCardIDs gives them
 * their faces before StartAnimation. The caller's onEnd passes through both stages and runs when
 * the last flight is over.
 */
#include "match/hud/cards/in_game_deck_setting_ui.h"

#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "core/lists.h"
#include "match/hud/cards/card_flourishes.h"
#include "match/hud/hud_style.h"

namespace orvane::match {
namespace {

constexpr int kDeckCardCount = 5;
constexpr float kDeckCardWidth = 220;
constexpr float kDealInterval = 0.06f;
constexpr float kDeckReadingSeconds = 0.8f;
constexpr float kFlightInterval = 1 / 15.0f;
constexpr float kFlightSeconds = 17 / 30.0f;
/// When, in its flight, a card begins to turn, and when it reaches the pile.
constexpr float kTurnMoment = 7 / 30.0f;
// The last 4/30 of a second of the flight, from here to 17/30, is the card's fade at the pile.
constexpr float kArrivalMoment = 13 / 30.0f;

Vec2 DeckCardPlace(int place) {
  // Places 0 to 4 become -2 to 2, so place 2 sits in the middle and place 0 two card widths and
  // two margins to its left.
  const int fromMiddle = place - kDeckCardCount / 2;
  return {static_cast<float>(fromMiddle) * (kDeckCardWidth + theme::kMargin), 5};
}

}  // namespace

void InGameDeckSettingUi::BindActionCardIDs(std::vector<uint32_t> cardIDs) {
  // An empty list leaves the faces as they are. Otherwise the resize also cuts a longer list to
  // five, and a view whose id the table does not know keeps its former face.
  if (cardIDs.empty()) return;
  const tables::ActionCardDataTable& table = Tables().actionCardDataTable();
  const auto* filler =
      FindIf(table.records_ActionCardData, [](auto& row) { return row.nameAlias == "DiceCardRandom"; });
  cardIDs.resize(kDeckCardCount, filler ? filler->id : 0);
  for (int i = 0; i < kDeckCardCount; ++i) {
    if (const auto* card = table.FindCard(cardIDs[i])) deckSettingCardUIs[i]->SetCardData(card);
  }
}

void InGameDeckSettingUi::StartAnimation(Action onEnd, DeckSettingPlayer deckSettingPlayer) {
  const bool isEnemy = deckSettingPlayer == DeckSettingPlayer::Enemy;
  m_title->SetText(Etc(isEnemy ? "DeckRevealEnemy" : "DeckRevealOwn"));
  m_title->SetColor(SideColor(!isEnemy));
  SetActive(true);
  m_band->FadeTo(1, 0.2f).From(0.0f);

  const Sequence reveal(this);
  for (int i = 0; i < kDeckCardCount; ++i) reveal.Insert(kDealInterval * i, Reveal(*deckSettingCardUIs[i], i));
  reveal.AppendWait(kDeckReadingSeconds).AppendCall({this, [=, this] { OnAnimCardShowingComplete(isEnemy, onEnd); }});
}

Sequence InGameDeckSettingUi::Reveal(PlayerActionCardUiMinor& card, int place) {
  // The views are used again for each deck, so this undoes the last flight, which left them at the
  // pile, turned by 60 degrees, at 0.3 of their size and transparent.
  ui::Box::Of(*card.node()).SetAnchoredPosition(DeckCardPlace(place));
  card.node()->SetLocalEuler(kZero3);
  card.node()->SetLocalScale(1);
  card.Get<ui::Group>()->SetAlpha(0);
  card.ShowBack(true);
  const auto turnUp = [&card] {
    card.ShowBack(false);
    PlaySFX("CardFlip");
  };
  return Sequence(this).Append(card.Get<ui::Group>()->FadeTo(1, 0.3f)).Append(FlipCard(&card, {&card, turnUp}));
}

void InGameDeckSettingUi::OnAnimCardShowingComplete(bool isEnemy, Action onEnd) {
  const Sequence flight = Sequence(this).Append(m_band->FadeTo(0, 0.3f));
  // The card that is nearest to the pile goes last.
  for (int i = 0; i < kDeckCardCount; ++i) {
    // Insert counts from the start of the sequence, so the flights overlap the band's fade. For
    // the own side, i = 0 sends card 4 and i = 4 sends card 0; for the enemy the order is 0 to 4.
    flight.Insert(kFlightInterval * i, FlyToPile(*deckSettingCardUIs[isEnemy ? i : kDeckCardCount - 1 - i], isEnemy));
  }
  // Each card that reaches the player's own pile lights it up.
  for (int i = 0; i < kDeckCardCount && !isEnemy; ++i) {
    flight.Insert(kFlightInterval * i + kArrivalMoment, FlashPicture(m_insertBurst, Sprite::Emoji("✨"), 0.4f));
  }
  // The panel hides before onEnd runs; if onEnd started the next deck, hiding afterwards would
  // take that one down.
  flight.AppendCall({this, [this] { SetActive(false); }}).AppendCall(std::move(onEnd));
}

Sequence InGameDeckSettingUi::FlyToPile(PlayerActionCardUiMinor& card, bool isEnemy) {
  const Vec3 start = card.node()->localPosition();
  const Vec3 pile = (isEnemy ? enemyDeckTransform : myDeckTransform)->localPosition();
  const float side = isEnemy ? -1 : 1;
  const std::vector<Vec3> path = {start + Vec3(10, 10, 0) * side, pile + Vec3(-10, 5, 0) * side, pile};
  return Sequence(this)
      .AppendCall({this, [] { PlaySFX("CardSlide"); }})
      .Join(MoveAlong(&card, path, kFlightSeconds, Space::kLocal).SetEase(Ease::kInOutSine))
      .Join(ScaleTo(&card, 0.3f, kFlightSeconds).SetEase(Ease::kInOutSine))
      .Insert(kTurnMoment, RotateLocalTo(&card, {0, 0, 60}, kFlightSeconds - kTurnMoment).SetEase(Ease::kInOutSine))
      .Insert(kArrivalMoment, card.Get<ui::Group>()->FadeTo(0, kFlightSeconds - kArrivalMoment));
}

void InGameDeckSettingUi::Build(theme::Kit& ui) {
  ui.Root().Fill().PassThrough().Hidden();
  m_band = CardBand(ui).Holds([&] { m_title = ui.Label(theme::kTitle).Anchor(ui::kTop, 0, -theme::kGap); });
  for (int i = 0; i < kDeckCardCount; ++i) {
    ui.Embed<PlayerActionCardUiMinor>(kDeckCardWidth).At(0, 0).Alpha(1).Into(deckSettingCardUIs);
  }
  // Each deck goes into its player's panel.
  const Vec2 inset = Vec2(theme::kMargin) + kSeatPanelSize / 2.0f;
  myDeckTransform =
      ui.Area([&] { m_insertBurst = FlashPlace(ui, 180); }).Size(0).Anchor(ui::kBottomLeft, inset.x, inset.y);
  enemyDeckTransform = ui.Area().Size(0).Anchor(ui::kTopRight, -inset.x, -inset.y);
}

}  // namespace orvane::match
