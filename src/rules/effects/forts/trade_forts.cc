/*
 * Builds the forts where an owner can trade cards on arrival. Both pass the visitor's choice to
 * Trade, which leaves pricing, room and payment to BuyCardFromShop and copies the finished deal
 * into a report. They differ in their terms, in the source they name for the deal, and in what
 * happens when the owner merely passes.
 */
#include <algorithm>

#include "core/lists.h"
#include "rules/effects/forts/fort_kinds.h"
#include "rules/effects/shared_rules.h"
#include "rules/engine/game_data.h"
#include "rules/events/move_results.h"
#include "rules/player/player.h"
#include "tables/data_table.h"

namespace orvane::rules {
namespace {

/// A fort at which its owner may buy and sell cards on arrival.
class TradeFort : public BaseSkillElement {
 protected:
  explicit TradeFort(PlayerType target) : BaseSkillElement(PlayerType::Owner, target) {}

  // ShopTerms() is dereferenced unchecked, so each subclass that calls this must answer terms. A
  // null deal, from an empty choice or one the owner cannot pay for, gives an empty report and
  // changes nothing.
  BaseSkillJobArgPtr Trade(const BaseSkillApplyArg& choice, DealCardSourceType source) const {
    const auto report = Report<BaseSkillJobArg_Shop>();
    const ShopDealItemDataPtr deal =
        BuyCardFromShop(*owner, choice.buyCardIDs, choice.sellCardDatas, ShopTerms()->discountPercent, source);
    if (!deal) return report;
    report->buyCardDatas = deal->cardsToBuy;
    report->sellCardDatas = deal->cardsToSell;
    report->bonusCardUseData = deal->bonusCardUseData;
    report->addCoin = deal->addCoin;
    return report;
  }
};

/// Sells cards at a discount.
class BaseSkillElement_Shop : public TradeFort {
 public:
  BaseSkillElement_Shop() : TradeFort(PlayerType::Owner) {}

 private:
  enum Value { kSlots, kDiscount };

  std::optional<FortShopTerms> ShopTerms() const override {
    return FortShopTerms{SkillValue(Condition::ArriveBase, kSlots), SkillValue(Condition::ArriveBase, kDiscount)};
  }

  BaseSkillJobArgPtr OnVisit(Condition visit, Player&, const BaseSkillApplyArg& deal) override {
    // The source matters for selling: PlanDeal pays double the sell price for BaseSkill and the
    // single price for other sources, the dice factory's included.
    return visit == Condition::ArriveBase ? Trade(deal, DealCardSourceType::BaseSkill) : nullptr;
  }
};

/// Sells dice; when its owner passes, it grinds the enemy's special cards into plain dice.
class BaseSkillElement_DiceFactory : public TradeFort {
 public:
  BaseSkillElement_DiceFactory() : TradeFort(PlayerType::Enemy) {}

 private:
  std::optional<FortShopTerms> ShopTerms() const override {
    return FortShopTerms{SkillValue(Condition::ArriveBase, 0), FixedValue(Condition::ArriveBase, 0)};
  }

  BaseSkillJobArgPtr OnVisit(Condition visit, Player& target, const BaseSkillApplyArg& deal) override {
    // The target here is the enemy, whose hand is used only on a pass. On arrival Trade works on
    // the owner instead.
    return visit == Condition::ArriveBase ? Trade(deal, DealCardSourceType::BaseSkillDiceFactory)
                                          : Grind(target.cardHand);
  }

  BaseSkillJobArgPtr Grind(PlayerActionCardHand& hand) const {
    const auto report = Report<BaseSkillJobArg_DiceFactory_PassBase>();
    report->countCardsBeforeApply = hand.totalOwnCardCount();
    // Noted before any card is removed, because the count of dice below depends on what the hand
    // held at the start.
    report->hasSpecialCards = hand.specialCardCount() > 0;
    const int ground = std::min(hand.specialCardCount(), SkillValue(Condition::PassBase, 0));
    for (int i = 0; i < ground; ++i) AppendIfAny(report->removedCards, hand.RemovePlayerCardRandom(false));

    const tables::ActionCardData* die = game().Tables().actionCardDataTable().defaultCardData;
    if (!die) return report;
    // Each card really removed is paid back with one die: three special cards and a value of 2
    // lose two cards and gain two dice. A hand that had no special cards loses nothing and gains
    // one die if there is room.
    const int dice = report->hasSpecialCards ? Count(report->removedCards) : (hand.CanAddPlayerCard() ? 1 : 0);
    for (int i = 0; i < dice; ++i) AppendIfAny(report->addedCards, hand.AddPlayerCard(*die));
    return report;
  }

  // Nulls are dropped, so the lists hold only cards that really left or entered the hand, and
  // their size can be used as a count.
  static void AppendIfAny(PlayerCardDataList& cards, PlayerCardDataPtr card) {
    if (card) cards.push_back(std::move(card));
  }
};

}  // namespace

std::unique_ptr<BaseSkillElement> CreateTradeFort(tables::FortJob job) {
  using enum tables::FortJob;
  switch (job) {
    case Shop: return std::make_unique<BaseSkillElement_Shop>();
    case DiceFactory: return std::make_unique<BaseSkillElement_DiceFactory>();
    default: return nullptr;
  }
}

}  // namespace orvane::rules
