#include "match/hud/cards/player_action_card_ui_minor.h"

#include <cstdlib>

#include "core/lists.h"

namespace orvane::match {
namespace {

constexpr int kFacesOfDie = 6;
constexpr int kDiceInRow = 3;
/// As the kit darkens a back's colour for its face.
constexpr float kBackShade = 0.58f;

Color AccentOf(const tables::ActionCardData& card) {
  if (card.isDiceCard()) return theme::kOwnColor;
  if (card.isPassiveCard()) return theme::kHealthColor;
  if (card.category == tables::CardCategory::SpecialCombo) return theme::kAmberColor;
  return card.card == tables::ActionCardDataTable::CardType::Attack ? theme::kOtherColor : theme::kMagicColor;
}

/// A back is printed for its kind of card, whoever holds it: so it never wears a side's colour.
Color BackColorOf(const tables::ActionCardData* card) {
  if (!card) return theme::kEdgeColor;
  switch (card->category) {
    case tables::CardCategory::Dice: return theme::kMutedColor;
    case tables::CardCategory::SpecialNormal: return theme::kMagicColor;
    case tables::CardCategory::SpecialCombo: return theme::kAmberColor;
    case tables::CardCategory::Passive: return theme::kHealthColor;
  }
  return theme::kEdgeColor;
}

bool WalksBackwards(const tables::ActionCardData& card, int number) {
  return number < 0 || card.action == tables::CardAction::RollDiceReverse ||
         card.action == tables::CardAction::RollDiceDnR;
}

/// Red for a die that walks backwards, and gold for one that counts for more than it shows.
Sprite DieOf(const tables::ActionCardData& card, int number) {
  const int pips = std::abs(number);
  if (WalksBackwards(card, number)) return Sprite::DieFace(pips, theme::kOtherColor, kWhite);
  if (card.action != tables::CardAction::RollDice) return Sprite::DieFace(pips, theme::kActionColor, theme::kInkColor);
  return Sprite::DieFace(pips, theme::kRaisedColor, kWhite);
}

}  // namespace

void PlayerActionCardUiMinor::SetCardData(const tables::ActionCardData* card, bool showBack) {
  m_card = card;
  if (card) {
    frontObj->Set(Etc(card->nameAlias), SpriteOf(card->atlasName(), card->imageNameInAtlas), Etc(card->descAlias),
                  AccentOf(*card));
  } else {
    frontObj->Set({}, {}, {}, theme::kEdgeColor);
  }
  ShowWords(true);
  ShowDice();
  PaintBack();
  ShowBack(showBack);
}

void PlayerActionCardUiMinor::PaintBack() {
  const Color color = BackColorOf(m_card);
  BoxStyle& frame = *m_backFrame->panel;
  frame.fill = color.Shaded(kBackShade);
  frame.border = color;
  const Sprite emblem = m_card ? FindSprite(m_card->atlasName(), m_card->atlasNameCardBackImage()) : Sprite();
  m_backEmblem->SetSprite(emblem ? emblem : Sprite::Sparkle());
}

void PlayerActionCardUiMinor::SetTexts(std::string_view name, std::string_view text) {
  frontObj->title->SetText(name);
  frontObj->description->SetText(text);
  ShowWords(!text.empty());
}

// A card without words is its name over its picture, which takes the whole face under the band, rather than a
// picture over an empty box.
void PlayerActionCardUiMinor::ShowWords(bool shown) {
  frontObj->description->node()->parent()->SetActive(shown);
  frontObj->picture->box().EditHints().grow = shown ? 0 : 1;
}

// A dice card shows the faces that it can roll in the place of a picture.
void PlayerActionCardUiMinor::ShowDice() {
  const int count = m_card && m_card->isDiceCard() ? std::min(Count(m_card->listActionIntValues), kFacesOfDie) : 0;
  for (int i = 0; i < kFacesOfDie; ++i) m_dice[i]->SetActive(i < count);
  if (count == 0) return;

  frontObj->picture->SetSprite({});
  const int columns = std::min(count, kDiceInRow);
  const int rows = (count + columns - 1) / columns;
  const float step = frontObj->picture->box().width() * std::min(0.9f, 1.5f / columns);
  for (int i = 0; i < count; ++i) {
    const int column = i % columns;
    const int row = i / columns;
    m_dice[i]->SetSprite(DieOf(*m_card, m_card->listActionIntValues[i]));
    m_dice[i]->box().SetSize(Vec2(step * 0.92f));
    m_dice[i]->box().SetAnchoredPosition(Vec2(column - (columns - 1) / 2.0f, (rows - 1) / 2.0f - row) * step);
  }
}

void PlayerActionCardUiMinor::ShowBack(bool showBack) {
  frontObj->SetActive(!showBack);
  backObj->SetActive(showBack);
}

void PlayerActionCardUiMinor::SetDissolve(float amount) {
  SetDissolve(amount, amount);
  if (amount == 0) frontObj->title->SetAlpha(1);
}

void PlayerActionCardUiMinor::SetDissolve(float artAmount, float diceAmount) {
  for (ui::Graphic* graphic : node()->FindAllBelow<ui::Graphic>(Search::kAll)) graphic->SetDissolve(artAmount);
  for (const Ref<ui::Image>& die : m_dice) die->SetDissolve(diceAmount);
}

Tween PlayerActionCardUiMinor::Dissolve(float seconds) {
  return TweenBetween(this, 0.0f, 1.0f, seconds, [this](float amount) { SetDissolve(amount); }).SetEase(Ease::kLinear);
}

Tween PlayerActionCardUiMinor::Burn(float seconds, float diceSeconds, float nameSeconds) {
  // The fire has already caught when the card is shown.
  constexpr float kScorched = 0.1f;
  const auto burn = [=, this](float time) {
    const float art = kScorched + (1 - kScorched) * std::min(time / seconds, 1.0f);
    SetDissolve(art, std::min(time / diceSeconds, 1.0f));
    frontObj->title->SetAlpha(1 - std::min(time / nameSeconds, 1.0f));
  };
  burn(0);
  return TweenBetween(this, 0.0f, seconds, seconds, burn).SetEase(Ease::kLinear);
}

void PlayerActionCardUiMinor::Build(theme::Kit& ui, float width) {
  frontObj = ui.GameCard(width);
  ui.Edit(*frontObj->picture).Holds([&] {
    for (int i = 0; i < kFacesOfDie; ++i) ui.Icon(width).At(0, 0).Hidden().Into(m_dice);
  });
  backObj = ui.CardBack(width, BackColorOf(nullptr)).Hidden();
  // The back's own panel first, then its emblem.
  const std::vector<ui::Image*> back = backObj->FindAllBelow<ui::Image>(Search::kAll);
  m_backFrame = back.front();
  m_backEmblem = back.back();
}

}  // namespace orvane::match
