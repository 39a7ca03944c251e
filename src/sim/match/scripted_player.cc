#include "sim/match/scripted_player.h"

#include "engine/scene/clock.h"
#include "match/avatar/game_player.h"
#include "match/board/game_block.h"
#include "match/board/map_loader.h"
#include "match/scene/orvane_game.h"

namespace orvane::sim {
namespace {

constexpr int kBailPercent = 30;
constexpr int kBuyPercent = 70;
constexpr int kSellPercent = 20;
constexpr int kDragPercent = 20;
constexpr float kCardDragPixels = 250;
constexpr float kOpeningSeconds = 0.5f;

}  // namespace

bool ScriptedPlayer::Act(const match::OrvaneGame& game) {
  const match::GamePlayer* seat = game.GetLocalPlayer();
  if (!seat) return false;

  using enum match::PlayerBehaviourState;
  switch (seat->behaviourState()) {
    case SelectCardTurnStart: return (m_random.Chance(kBailPercent) && Tap("Bail")) || PlayCard();
    case SelectCardMonster: return PlayCard();
    case BuyDealerItem: return Shop();
    case SkillLevelUp: return Tap("SkillChoice");
    case SelectBlockForUseCard:
    case SelectBlockForMagic:
    case SelectBlockForSkill: return PickBlock(game);
    default: return false;
  }
}

bool ScriptedPlayer::PlayCard() {
  const Ref<Node> card = AnyOf("HandCard");
  if (card && m_random.Chance(kDragPercent)) {
    m_hand.Drag(card, {0, kCardDragPixels});
    return true;
  }
  // The first tap raises the card and the second plays it.
  return card && Tap(card) && card && Tap(card);
}

bool ScriptedPlayer::Shop() {
  if (m_random.Chance(kSellPercent)) return Tap("ShopSale");
  if (m_random.Chance(kBuyPercent)) return Tap("ShopOffer") && Tap("ShopConfirm");
  return Tap("ShopLeave");
}

bool ScriptedPlayer::PickBlock(const match::OrvaneGame& game) {
  const match::GameBlock* block =
      m_random.OneOf(game.mapLoader->FindBlocksWithPredicate(&match::GameBlock::isSelectable));
  return block && Tap(block);
}

bool ScriptedPlayer::OpenAndTap(const ui::Aim& opener, const ui::Aim& inside) {
  if (!Tap(opener)) return false;
  for (const float opened = RealTime() + kOpeningSeconds; RealTime() < opened;) m_hand.Wait(1);
  return Tap(inside);
}

bool ScriptedPlayer::Tap(const ui::Aim& aim) {
  Node* target = AnyOf(aim);
  if (target) m_hand.Tap(target);
  return target != nullptr;
}

Node* ScriptedPlayer::AnyOf(const ui::Aim& aim) {
  return m_random.OneOf(Filter(aim.Candidates(), [](Node* each) { return ui::Driver::CanTap(each); }));
}

}  // namespace orvane::sim
