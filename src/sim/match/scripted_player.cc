#include "sim/match/scripted_player.h"

#include "engine/scene/clock.h"
#include "engine/ui/box.h"
#include "match/avatar/game_player.h"
#include "match/board/game_block.h"
#include "match/board/map_loader.h"
#include "match/hud/cards/card_usability.h"
#include "match/hud/cards/player_action_card_ui.h"
#include "match/scene/orvane_game.h"

namespace orvane::sim {
namespace {

constexpr int kBailPercent = 30;
constexpr int kBuyPercent = 70;
constexpr int kSellPercent = 20;
constexpr int kDragPercent = 20;
constexpr float kCardDragPixels = 300;
constexpr float kOpeningSeconds = 0.5f;
/// How often a card is tried although it is greyed out.
constexpr int kBlunderPercent = 20;

bool IsPlayable(const Node& card, const match::GamePlayer& seat) {
  const tables::ActionCardData* row = card.Get<match::PlayerActionCardUi>()->actionCardData();
  return match::IsAbleToUse(seat, row) == match::DisableUseCardReason::Success;
}

}  // namespace

bool ScriptedPlayer::Act(const match::OrvaneGame& game) {
  const match::GamePlayer* seat = game.GetLocalPlayer();
  if (!seat) return false;

  using enum match::PlayerBehaviourState;
  switch (seat->behaviourState()) {
    case SelectCardTurnStart: return (m_random.Chance(kBailPercent) && Tap("Bail")) || PlayCard(*seat);
    case SelectCardMonster: return PlayCard(*seat);
    case BuyDealerItem: return Shop();
    case SkillLevelUp: return Tap("SkillChoice");
    case SelectBlockForUseCard:
    case SelectBlockForMagic:
    case SelectBlockForSkill: return PickBlock(game);
    default: return false;
  }
}

bool ScriptedPlayer::PlayCard(const match::GamePlayer& seat) {
  const Ref<Node> card = AnyOf("HandCard");
  if (card && !IsPlayable(*card, seat) && !m_random.Chance(kBlunderPercent)) return false;
  if (card && m_random.Chance(kDragPercent)) {
    // A flick, because a leisurely drag would use up much of the turn at a low frame rate.
    const Vec2 start = ui::Driver::PointOn(card);
    m_hand.Press(start);
    m_hand.MoveTo(start + Vec2(0, kCardDragPixels));
    m_hand.Wait(1);
    m_hand.Release();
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
  // The layout that the search needs settled is the game's own work, which the next frame would do anyway.
  ui::SettleLayout();
  const ThreadClock::time_point start = ThreadClock::now();
  Node* found = m_random.OneOf(Filter(aim.Candidates(), [](Node* each) { return ui::Driver::CanTap(each); }));
  m_searchTime += ThreadClock::now() - start;
  return found;
}

}  // namespace orvane::sim
