#pragma once

#include "client/theme/kit.h"
#include "match/fwd.h"
#include "match/hud/in_game_states_ui.h"
#include "match/hud/inform/inform_ui.h"
#include "match/hud/inform/wanted_magic_ui.h"
#include "match/hud/panels/skill_description_ui.h"
#include "match/hud/player_ui.h"
#include "rules/engine/turn_magic.h"
#include "rules/events/rule_enums.h"

namespace orvane::match {

class BailButtonUi;
class InGameShopUi;
class InGameTimeLimitUi;
class MagicCardSelectUi;

/// What interrupts a turn: the dealer's shop, a spell that was drawn, a time limit.
struct InGamePopupUi final : Component {
  void Build(theme::Kit& ui);

  Ref<MagicCardSelectUi> MagicCardUi;
  Ref<InGameShopUi> shopUi;
  Ref<InGameTimeLimitUi> TimeLimitUi;
};

/// The part of the HUD in which the match announces and asks.
class InGameEventUi final : public Component {
 public:
  Ref<SkillDescriptionUi> skillDescriptionUi;
  Ref<InGameStatesUi> StatesUi;
  Ref<PlayerTurnUi> TurnUi;
  Ref<PlayerTurnUi> OpponentTurn;
  Ref<InGamePopupUi> PopupUi;
  Ref<InformUi> InfoUi;
  Ref<BailButtonUi> bailButtonUi;
  /// Only in the Wanted mode.
  Ref<match::WantedMagicUI> WantedMagicUI;

  void Initialize(OrvaneGame* game, const CardEvent& cards);
  void InitWantedMagic(const rules::TurnMagic& magic);
  /// The banner that announces this player's turns.
  PlayerTurnUi& TurnUiOf(const GamePlayer* player) const;
  void ShowBailButton(int coins, rules::BailState bailState, Action onClickBailButton);
  void SetAlpha(float alpha) { m_canvasGroup->SetAlpha(alpha); }
  Tween TweenFadeAlpha(float alpha, float time) { return m_canvasGroup->FadeTo(alpha, time); }

  void Build(theme::Kit& ui);

 private:
  Ref<ui::Group> m_canvasGroup;
};

}  // namespace orvane::match
