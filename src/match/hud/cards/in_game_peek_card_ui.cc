/*
 * Shows what happens to a hand's cards as short scenes on a band with nine places in a row. Each
 * scene switches the places off, fills those it needs through SetActionCardList, and builds one
 * Sequence that begins with Open and finishes in Close, directly or through FadeOutAndClose.
 * Scenes may overlap: m_running counts the open ones, and the panel hides when the last has
 * closed. Build must run before any of them.
 */
#include "match/hud/cards/in_game_peek_card_ui.h"

#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "core/lists.h"
#include "match/hud/cards/card_flourishes.h"

namespace orvane::match {
namespace {

constexpr int kPeekPlaceCount = 9;
constexpr float kPeekCardWidth = 190;
constexpr float kBandFadeSeconds = 0.5f;
constexpr float kSuddenFadeSeconds = 0.2f;

// The key is kept as a bare pointer until the sound plays, so it must outlive the sequence; string
// literals do.
Action Sounding(const char* key) {
  return {kNoOwner, [key] { PlaySFX(key); }};
}

}  // namespace

void InGamePeekCardUi::ShowPeekAnimation(const CardRows& cards, Action onEnd) {
  DisableCardUIsAll();
  const Sequence show = Open(kBandFadeSeconds);
  for (const CardUIData& place : SetActionCardList(cards, 0, false)) {
    show.Join(FlashPicture(place.effect, Sprite::Emoji("👁️"), kBandFadeSeconds));
  }
  FadeOutAndClose(show.AppendWait(2), std::move(onEnd));
}

void InGamePeekCardUi::ShowGiveChaosAnimation(const CardRows& cards, Action onEnd) {
  ShowIncompleteMoveAnimation(cards, Tables().actionCardDataTable().defaultCardData, std::move(onEnd));
}

void InGamePeekCardUi::ShowIncompleteMoveAnimation(const CardRows& cards, const CardRow* changeTargetCard,
                                                   Action onEnd) {
  DisableCardUIsAll();
  const Sequence show = Open(kBandFadeSeconds).AppendWait(0.5f);
  // The band's fade and the wait take a second together, so the first card flips at 1.0 seconds,
  // the second at 1.2 and the third at 1.4.
  Flip(show, SetActionCardList(cards, 0, false), changeTargetCard);
  FadeOutAndClose(show.AppendWait(0.5f), std::move(onEnd));
}

void InGamePeekCardUi::ShowBurnAnimation(const CardRows& cards, Action onEnd) {
  constexpr float kBurnSeconds = 2.3f;
  constexpr float kDiceBurnSeconds = 2;
  constexpr float kNameBurnSeconds = 0.8333f;
  DisableCardUIsAll();
  const Sequence show = Open(kSuddenFadeSeconds).AppendCall(Sounding("Fire")).AppendWait(kBurnSeconds);
  for (const CardUIData& place : SetActionCardList(cards, 0, false)) {
    show.Join(place.cardUI->Burn(kBurnSeconds, kDiceBurnSeconds, kNameBurnSeconds));
    // The flame waits 1.15 seconds and lasts 1.15, so it ends together with the 2.3 seconds of
    // burning.
    show.Join(FlashPicture(place.effect, Sprite::Emoji("🔥"), kBurnSeconds / 2).SetDelay(kBurnSeconds / 2));
  }
  Close(show, std::move(onEnd));
}

void InGamePeekCardUi::ShowExplodeAnimation(const CardRows& cards, bool showBack, Action onEnd) {
  Explode(cards, showBack, "💊", std::move(onEnd));
}

void InGamePeekCardUi::ShowFoxBombExplodeAnimation(const CardRows& cards, bool showBack, Action onEnd) {
  Explode(cards, showBack, "💣", std::move(onEnd));
}

void InGamePeekCardUi::Explode(const CardRows& cards, bool showBack, std::string_view emoji, Action onEnd) {
  // Opening takes 0.2 seconds of the 0.95, which leaves a fuse of 0.75.
  constexpr float kFuseSeconds = 0.95f - kSuddenFadeSeconds;
  constexpr float kBlastSeconds = 0.5f;
  DisableCardUIsAll();
  const Places places = SetActionCardList(cards, 0, showBack);
  const Sequence show = Open(kSuddenFadeSeconds).AppendWait(kFuseSeconds);
  for (const CardUIData& place : places) show.Join(FlashPicture(place.effect, Sprite::Emoji(emoji), kFuseSeconds));
  show.AppendCall({this, [places] {
                     PlaySFX("Explosion");
                     for (const CardUIData& place : places) {
                       // This hides the card alone; the effect is its neighbour in the stack, so
                       // the blast still shows in the empty place.
                       place.canvasGroup->SetAlpha(0);
                       FlashPicture(place.effect, Sprite::Emoji("💥"), kBlastSeconds);
                     }
                   }});
  Close(show, std::move(onEnd), kBlastSeconds);
}

void InGamePeekCardUi::ShowDrugAbuseAnimation(int numHandCardsBeforeRemove, int numHandCardsBeforeAdd,
                                              const CardRows& removed, const CardRows& added, Action onEnd) {
  const int held = std::max(numHandCardsBeforeRemove, 0);
  const int kept = std::max(numHandCardsBeforeAdd, 0);
  DisableCardUIsAll();
  // Transparent places for the final hand come first and the held backs go over them; the other
  // way round, the held cards would vanish. With 5 held, 2 removed, 3 kept and 1 added, places 0
  // to 4 show backs, 3 and 4 fade out, and the new card fades in at place 3.
  SetActionCardList(CardRows(kept + added.size()), 0, true, 0);
  SetActionCardList(CardRows(held), 0, true);

  const Sequence show = Open(kBandFadeSeconds);
  const int lost = std::min(Count(removed), held);
  // The fades join this wait. Without it they would run during the band's own opening and be
  // missed.
  if (lost > 0) show.AppendWait(kBandFadeSeconds);
  for (const CardUIData& place : PlacesFrom(held - lost, lost))
    show.Join(place.canvasGroup->FadeTo(0, kBandFadeSeconds));
  show.AppendWait(0.3f).AppendCall({this, [=, this] {
                                      SetActionCardList(CardRows(kept), 0, true);
                                      SetActionCardList(added, kept, false, 0);
                                    }});
  if (added.empty()) show.AppendWait(0.5f);
  Insert(show, PlacesFrom(kept, Count(added)));
  FadeOutAndClose(show, std::move(onEnd));
}

void InGamePeekCardUi::ShowDrugAbuseAnimationForAdd(int numHandCardsBeforeAdd, const CardRows& added, Action onEnd) {
  ShowDrugAbuseAnimation(numHandCardsBeforeAdd, numHandCardsBeforeAdd, {}, added, std::move(onEnd));
}

void InGamePeekCardUi::ShowEgoRunawayAnimation(const CardRows& unchanged, const CardRows& toChange,
                                               int numAddCardsToEmptySlot, const CardRow* addCardDataForChange,
                                               const CardRow* addCardDataToEmptySlot, Action onEnd) {
  DisableCardUIsAll();
  SetActionCardList(unchanged, 0, true);
  // With two unchanged cards, three to change and one empty slot, the backs take places 0 and 1,
  // the changing cards 2 to 4, and the added one 5.
  const Places changed = SetActionCardList(toChange, Count(unchanged), false);
  const CardRows fillers(std::max(numAddCardsToEmptySlot, 0), addCardDataToEmptySlot);
  const Places added = SetActionCardList(fillers, Count(unchanged) + Count(toChange), false, 0);

  const Sequence show = Open(kBandFadeSeconds);
  Flip(show, changed, addCardDataForChange);
  if (!changed.empty()) show.AppendWait(1);
  Insert(show, added);
  if (!added.empty()) show.AppendWait(1);
  if (changed.empty() && added.empty()) show.AppendWait(2);
  FadeOutAndClose(show, std::move(onEnd));
}

InGamePeekCardUi::Places InGamePeekCardUi::PlacesFrom(int first, int count) const {
  // Both ends are clamped to the nine places, so cards beyond the row are dropped: four cards from
  // place 7 get places 7 and 8. Callers loop over what comes back, not over their own count.
  const auto at = [this](int index) { return cardUIDataList.begin() + std::clamp(index, 0, kPeekPlaceCount); };
  return Places(at(first), at(first + count));
}

void InGamePeekCardUi::DisableCardUIsAll() {
  for (const CardUIData& place : cardUIDataList) place.root->SetActive(false);
}

InGamePeekCardUi::Places InGamePeekCardUi::SetActionCardList(const CardRows& cards, int first, bool showBack,
                                                             float alpha) {
  const Places places = PlacesFrom(first, Count(cards));
  for (int i = 0; i < Count(places); ++i) {
    places[i].root->SetActive(true);
    places[i].cardUI->SetCardData(cards[i], showBack);
    // An earlier scene may have burnt this card or made it transparent, so dissolve and alpha are
    // set afresh.
    places[i].cardUI->SetDissolve(0);
    places[i].canvasGroup->SetAlpha(alpha);
  }
  return places;
}

Sequence InGamePeekCardUi::Open(float fadeSeconds) {
  // Each Open needs exactly one Close, or the count stays above zero and the panel does not hide.
  ++m_running;
  SetActive(true);
  m_canvasGroup->SetAlpha(0);
  PlaySFX("CardShuffle");
  return Sequence(this).Append(m_canvasGroup->FadeTo(1, fadeSeconds));
}

void InGamePeekCardUi::Flip(const Sequence& show, const Places& places, const CardRow* target) {
  constexpr float kFlipInterval = 0.2f;
  // Read once before the loop, because each inserted flip can lengthen the sequence and would push
  // the next one back.
  const float start = show.duration();
  for (int i = 0; i < Count(places); ++i) {
    const Ref<PlayerActionCardUiMinor> card = places[i].cardUI;
    const auto swap = [=] {
      card->SetCardData(target);
      PlaySFX("CardFlip");
    };
    show.Insert(start + kFlipInterval * i, FlipCard(card, {card, swap}));
  }
}

void InGamePeekCardUi::Insert(const Sequence& show, const Places& places) {
  if (places.empty()) return;
  // The fades and sparkles below join this two-second wait; what remains after them is time to
  // read the new cards.
  show.AppendCall(Sounding("GetCard")).AppendWait(kBandFadeSeconds + 1.5f);
  for (const CardUIData& place : places) {
    show.Join(place.canvasGroup->FadeTo(1, kBandFadeSeconds));
    show.Join(FlashPicture(place.effect, Sprite::Emoji("✨"), 0.8f));
  }
}

void InGamePeekCardUi::FadeOutAndClose(const Sequence& show, Action onEnd) {
  // The band stays up for a presentation that has begun meanwhile.
  const auto fadeOut = [this] {
    if (m_running == 1) m_canvasGroup->FadeTo(0, kBandFadeSeconds);
  };
  Close(show.AppendCall({this, fadeOut}).AppendWait(kBandFadeSeconds), std::move(onEnd));
}

void InGamePeekCardUi::Close(const Sequence& show, Action onEnd, float lingerSeconds) {
  const auto hide = [this] {
    if (--m_running == 0) SetActive(false);
  };
  // The count drops after onEnd, so a scene that onEnd opens keeps the panel up: m_running goes
  // from 1 to 2 in onEnd and back to 1 in hide. The linger lets a last effect, such as the
  // half-second blast, play out without holding up the caller.
  show.AppendCall(std::move(onEnd)).AppendWait(lingerSeconds).AppendCall({this, hide});
}

void InGamePeekCardUi::Build(theme::Kit& ui) {
  m_canvasGroup = ui.Root().Fill().PassThrough().Hidden();
  CardBand(ui).Holds([&] {
    ui.Row().Centered().Gap(theme::kGap).Holds([&] {
      // PlacesFrom clamps to this same count and relies on the list having that size.
      cardUIDataList.resize(kPeekPlaceCount);
      for (CardUIData& place : cardUIDataList) {
        place.root = ui.Stack([&] {
          place.canvasGroup = ui.Embed<PlayerActionCardUiMinor>(kPeekCardWidth).Into(place.cardUI).Alpha(1);
          place.effect = FlashPlace(ui, kPeekCardWidth);
        });
      }
    });
  });
}

}  // namespace orvane::match
