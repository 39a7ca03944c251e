/*
 * Shows five dice side by side, one for each kind of roll that an action card can ask for, each in
 * a different skin slot.
 */
#include "client/assets/client_tables.h"
#include "core/lists.h"
#include "match/avatar/cards/dice_for_card.h"
#include "sim/screens/screen_list.h"
#include "tables/lobby/dice_table.h"

namespace orvane::sim {
namespace {

void ThrowDice(Stage& stage) {
  using enum tables::CardAction;
  const std::vector<uint32_t> skins = Tables().diceTable().GetSkinIDs();
  std::vector<Ref<match::DiceForCard>> dice;
  stage.Show([&](theme::Kit& ui) {
    ui.Backdrop();
    // Centres the row on the third die: the offsets run -520, -260, 0, 260 and 520.
    for (int i = 0; i < 5; ++i)
      ui.Copy<match::DiceForCard>(match::DiceForCard::kPath).At((i - 2) * 260.0f, 0).Into(dice);
  });

  int number = 0;
  for (const tables::CardAction action : {RollDice, RollDicePlus, RollDiceDouble, RollDiceTriple, RollDiceReverse}) {
    const auto* card = FindIf(Tables().actionCardDataTable().records_ActionCardData,
                              [&](const auto& each) { return each.action == action; });
    match::DiceForCard& die = *dice[number];
    die.InitDice(ValueAt(skins, number));
    die.Show(true);
    // The number is raised only here, after it has served as index: the first die uses skin 0 and
    // shows 1.
    die.SetDiceInfo(card, ++number, match::UseCardSituation::SelectedInTurnStart);
  }
  stage.Wait(2);
}

}  // namespace

ScreenList DiceScreens() { return {{"dice", ThrowDice}}; }

}  // namespace orvane::sim
