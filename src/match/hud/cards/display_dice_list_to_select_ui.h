#pragma once

#include <vector>

#include "client/theme/kit.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::match {

/// The numbers that win a roll, and then how the roll went. It starts hidden; whoever embeds it places it:
///
///     prisonExitUi = ui.Embed<DisplayDiceListToSelectUi>(DisplayDiceListToSelectUi::Purpose::kPrison);
class DisplayDiceListToSelectUi final : public Component {
 public:
  enum class Purpose { kPrison, kMonster };

  void ShowDiceList(const std::vector<int>& numbers);
  void EnableLuckObject(bool on) { luckImageObject->SetActive(on); }
  /// Says that bail is another way out.
  void ShowDiceEffectObject() { diceEffectObj->SetActive(true); }
  /// Dims the numbers that the card under the pointer cannot roll, and answers whether it has.
  bool ShowDiceSelection(bool entered, const tables::ActionCardData* card, bool allowNegativeDiceNumber = true);
  /// The match may go on at `onEnd`, and the panel go at `onUiHide`, unless it shows a new list by then.
  void SelectDice(bool success, int diceNumber, Action onEnd, Action onUiHide);
  void Hide();

  void Build(theme::Kit& ui, Purpose purpose);

 private:
  void ShowStatus(std::string_view moment, Color color);

  Purpose m_purpose = Purpose::kPrison;
  std::vector<Ref<ui::Image>> diceImages;
  Ref<ui::Label> statusUi;
  Ref<Node> diceEffectObj;
  Ref<Node> luckImageObject;
  Tween m_resultStay;
};

}  // namespace orvane::match
