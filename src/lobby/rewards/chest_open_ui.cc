/*
 * Reveals the rewards of an opened chest as cards in centred rows. ChestOpenUI copies the rewards
 * from ClientData, lays out one card for each, and walks over them twice: SetItem turns a card up,
 * then AmountView counts up its amount and LegendEffectView adds the legendary glow. SetItem has
 * to come first, as it stores what the other two show. Skipping does not leave out a step; it sets
 * a flag that shortens each pause and that BoxOpenScene also reads.
 */
#include "lobby/rewards/chest_open_ui.h"

#include "client/account/account_texts.h"
#include "client/account/client_data.h"
#include "client/app/scene_manager.h"
#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "engine/animation/tween.h"
#include "engine/scene/clock.h"
#include "lobby/rewards/flourishes.h"
#include "lobby/rewards/item_looks.h"
#include "tables/lobby/gacha_box_table.h"

namespace orvane::lobby {
namespace {

constexpr int32_t kCommonFind = 0;
constexpr int32_t kLegendaryFind = 2;

// Translates an item's type into the kind by which the effect table is searched. Types without a
// case of their own share Kind::None.
tables::GachaBoxTable::gachaEffectType RevealKindOf(tables::ItemType type) {
  using Kind = tables::GachaBoxTable::gachaEffectType;
  switch (type) {
    using enum tables::ItemType;
    case Base: return Kind::Base;
    case Gold: return Kind::Gold;
    case Cash: return Kind::Cash;
    case EquipItem: return Kind::EquipItem;
    case Character: return Kind::Character;
    case KeySaver: return Kind::KeySaver;
    case Ticket: return Kind::Ticket;
    case CraftCrystal: return Kind::CraftCrystal;
    default: return Kind::None;
  }
}

}  // namespace

void BoxItemUi::Build(theme::Kit& ui) {
  ui.Root().Size(kSize.x, kSize.y);
  Effect3Active = AddHalo(ui, 560).Hidden();
  ui::Item card = ui.Panel(theme::kPanel).Fill().Hidden().Into(ImageParent);
  card.With<theme::PopIn>().Holds([&] {
    BackGroundImage = ui.Image(Sprite::SoftDot()).At(0, 44).Size(210);
    MainImage = ui.Icon(136).At(0, 44);
    ItemNameText = ui.Label(theme::Sized(theme::kStrong, 25)).At(0, -56).Size(kSize.x - 24, 36).OneLine();
    ItemAmountText =
        ui.Label(theme::Colored(theme::kTitle, theme::kActionColor)).At(0, -104).Size(kSize.x - 24, 52).OneLine();
    UpgradeActive = ui.Tag(Etc("ChestUpgradeReady"), theme::kHealthColor).Anchor(ui::kTop, 0, 16).Hidden();
  });
  Effect1Active = AddSparks(ui, 130, kWhite);
  Effect2Active = AddSparks(ui, 240);
}

void BoxItemUi::SetItem(const RewardItem& reward) {
  const tables::ItemList* item = Tables().iteminfoTable().FindItem(reward.itemId);
  // The panel stays hidden, and with it the amount and the upgrade tag that AmountView sets later.
  if (!item) return;
  m_amount = reward.stack;
  m_upgradeActive = HasPiecesToUpgrade(*item);
  MainImage->SetSprite(ItemPicture(*item));
  ItemNameText->SetText(ItemNameReturn(item->id));
  BackGroundImage->SetColor(ItemColor(*item).WithAlpha(0.5f));
  ImageParent->panel = theme::Edged(theme::kPanel, ItemColor(*item));
  ImageParent->SetActive(true);
  PlaySFX("CardFlip");

  const tables::GachaEffect* effect = Tables().gachaBoxTable().FindGachaEffect(RevealKindOf(item->type), reward.stack);
  // Without a row for this kind and amount the card is still shown, but has no sparks and does not
  // count as legendary.
  if (!effect) return;
  m_legendEffect = effect->effectGrade == kLegendaryFind;
  // A legendary find gets the same sparks as a rare one here; its halo waits for LegendEffectView
  // in the second pass.
  Replay(effect->effectGrade == kCommonFind ? Effect1Active : Effect2Active);
}

void BoxItemUi::AmountView() {
  UpgradeActive->SetActive(m_upgradeActive);
  TweenBetween(this, 0.0f, 1, 1, [this](float share) {
    // The share runs from 0 to 1 within a second, so an amount of 250 reads x125 halfway. The
    // product is taken in double because a float cannot hold every whole number above 16,777,216,
    // and a large amount could end on a wrong figure.
    ItemAmountText->SetText("x" + std::to_string(ToInt(static_cast<double>(share) * m_amount)));
  }).SetEase(Ease::kLinear);
}

bool BoxItemUi::LegendEffectView() {
  if (!m_legendEffect) return false;
  Effect3Active->SetActive(true);
  ImageParent->panel = theme::Glowing(theme::kPanel);
  PlaySFX("LevelUp");
  return true;
}

void ChestOpenUI::Build(theme::Kit& ui) {
  constexpr float kInset = 2 * theme::kMargin;
  ui.Root().Fill();
  uiRoot = ui.Column().At(0, 160).Gap(theme::kMargin + 6);
  // Shares its corner with the button below, which is why that one starts hidden and Reveal swaps
  // the two at its end.
  m_skipButton = ui.Button(Etc("ChestSkip"), theme::kQuiet)
                     .Name("Skip")
                     .Anchor(ui::kBottomRight, -kInset, kInset)
                     .OnClick(this, &ChestOpenUI::SkipChestOpenScene);
  nextButton = ui.Button(Etc("ChestCollect"))
                   .Name("Next")
                   .Anchor(ui::kBottomRight, -kInset, kInset)
                   .Hidden()
                   .OnClick(this, [] { OrvaneSceneManager::Instance().ChangeToPrevScene(); })
                   .With<theme::PopIn>();
}

void ChestOpenUI::BoxItemData() {
  // Both the scene and the skip button come through here, and the flag lets the first of them
  // start the reveal. A second routine would lay out the cards again.
  if (!std::exchange(m_started, true)) StartRoutine(Reveal());
}

void ChestOpenUI::SkipChestOpenScene() {
  // Set before the reveal starts, so that its pauses are short from the first card on. If the
  // reveal is already running, the pause in progress ends early.
  m_skipData = true;
  BoxItemData();
}

Routine ChestOpenUI::Reveal() {
  constexpr float kBeat = 0.2f;
  constexpr float kLegendaryBeat = 0.8f;
  // A copy, so that the routine does not depend on boxData staying unchanged across its pauses.
  // Cards and rewards share their indexes.
  const std::vector<RewardItem> rewards = ClientData::Instance().boxData.rewardItem;
  const std::vector<Ref<BoxItemUi>> cards = LayOutCards(static_cast<int>(rewards.size()));

  for (size_t index = 0; index < cards.size(); ++index) {
    cards[index]->SetItem(rewards[index]);
    co_await Pause(kBeat);
  }
  for (const Ref<BoxItemUi>& card : cards) {
    card->AmountView();
    co_await Pause(card->LegendEffectView() ? kLegendaryBeat : kBeat);
  }
  m_skipButton->SetActive(false);
  nextButton->SetActive(true);
}

// Spreads the cards evenly instead of filling the first row: 8 cards make 2 rows of 4, not 7 and
// 1. From three rows on the block shrinks, so 15 cards make 3 rows of 5 at two thirds of the size.
// With no cards, rows is still 1, which avoids a division by zero, and the loop does not run.
std::vector<Ref<BoxItemUi>> ChestOpenUI::LayOutCards(int count) {
  constexpr int kMostInRow = 7;
  const int rows = std::max((count + kMostInRow - 1) / kMostInRow, 1);
  const int perRow = (count + rows - 1) / rows;
  if (rows > 2) uiRoot->SetLocalScale(2.0f / static_cast<float>(rows));

  std::vector<Ref<BoxItemUi>> cards;
  theme::Kit ui(*uiRoot);
  for (int first = 0; first < count; first += perRow) {
    ui.Row().Centered().Gap(theme::kMargin).Holds([&] {
      for (int card = first; card < std::min(first + perRow, count); ++card)
        ui.Copy<BoxItemUi>(BoxItemUi::kPath).Into(cards);
    });
  }
  return cards;
}

Routine ChestOpenUI::Pause(float seconds) {
  // Taken before the frame is awaited, so that this frame counts towards the pause.
  const float end = GameTime() + seconds;
  co_await NextFrame();
  co_await Until([&] { return m_skipData || GameTime() >= end; });
}

}  // namespace orvane::lobby
