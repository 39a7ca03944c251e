/*
 * Assembles the layer in which the match announces and asks, and fills in what depends on the game
 * being played. `Build` makes the fixed widgets; `Initialize` must follow it, and adds the panel
 * of the wanted magic where the mode and a player call for one. The widgets hang under one group,
 * so a single alpha fades them together.
 */
#include "match/hud/in_game_event_ui.h"

#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "match/avatar/game_player.h"
#include "match/hud/cards/in_game_shop_ui.h"
#include "match/hud/cards/magic_card_select_ui.h"
#include "match/hud/hud_style.h"
#include "match/hud/widgets/bail_button_ui.h"
#include "match/hud/widgets/time_slider.h"
#include "match/scene/orvane_game.h"
#include "rules/player/player.h"
#include "tables/match/magic_data_table.h"

namespace orvane::match {
namespace {

/// Inside the ring, where no block can be.
constexpr float kOverDais = 130;
// The dice list begins at 300 and the button 185 above that, so it stands 485 up.
constexpr float kAboveDiceList = kDiceListHeight + 185;

}  // namespace

void InGamePopupUi::Build(theme::Kit& ui) {
  TimeLimitUi = ui.Embed<InGameTimeLimitUi>().At(0, kOverDais);
  MagicCardUi = ui.Embed<MagicCardSelectUi>();
  shopUi = ui.Embed<InGameShopUi>();
}

void InGameEventUi::Build(theme::Kit& ui) {
  m_canvasGroup = ui.Root().Alpha(1);
  StatesUi = ui.Embed<InGameStatesUi>().Fill();
  InfoUi = ui.Embed<InformUi>().Fill();
  bailButtonUi = ui.Embed<BailButtonUi>().Anchor(ui::kBottomRight, -theme::kMargin, kAboveDiceList);
  TurnUi = ui.Embed<PlayerTurnUi>(true).Fill();
  OpponentTurn = ui.Embed<PlayerTurnUi>(false).Fill();
  PopupUi = ui.Embed<InGamePopupUi>().Fill();
  skillDescriptionUi = ui.Embed<SkillDescriptionUi>().At(0, 90);
}

void InGameEventUi::Initialize(OrvaneGame* game, const CardEvent& cards) {
  InfoUi->Initialize(game, cards);
  // Outside the Wanted mode `WantedMagicUI` stays empty, so its users must test it first, as
  // `InGameUi::SetWantedMagicShown` does.
  if (UserData().userEvent.EventGameMode != protocol::GameMode::WANTED) return;
  const Ref<GamePlayer> hunted =
      FirstOrDefault(game->gamePlayers, [](const auto& seat) { return seat->player->HasTurnMagic(); });
  if (hunted) InitWantedMagic(*hunted->player->TurnMagic);
}

void InGameEventUi::InitWantedMagic(const rules::TurnMagic& magic) {
  WantedMagicUI = Instantiate<match::WantedMagicUI>(match::WantedMagicUI::kPath, this);
  // Just right of the turn counter: past the margin, its width of 216 and a gap of 12.
  WantedMagicUI->Get<ui::Box>()->AnchorAt(ui::kTopLeft, {theme::kMargin + kTurnCounterSize.x + 12, -theme::kMargin});
  const tables::MagicData* repeating = Tables().magicDataTable().FindMagic(magic.magicId);
  if (repeating && magic.repeatMagicTurn != 0) {
    WantedMagicUI->AddMagicSlotUI(magic.magicId, magic.repeatMagicTurn, match::WantedMagicUI::kRepeatSlot,
                                  repeating->FirstIntValue());
  }
  // The final slot takes its damage from `magic` itself, so unlike the repeating one it needs no
  // row in the table.
  if (magic.overMagicTurn != 0) {
    WantedMagicUI->AddMagicSlotUI(magic.overMagicId, magic.overMagicTurn, match::WantedMagicUI::kFinalSlot,
                                  magic.overMagicDamage);
  }
}

PlayerTurnUi& InGameEventUi::TurnUiOf(const GamePlayer* player) const {
  return player->isLocalPlayer ? *TurnUi : *OpponentTurn;
}

void InGameEventUi::ShowBailButton(int coins, rules::BailState bailState, Action onClickBailButton) {
  bailButtonUi->ShowBailButton(coins);
  // The button is shown whatever the state, but can be pressed only in `BailAvailable`.
  bailButtonUi->EnableInteractableBailButton(bailState == rules::BailState::BailAvailable);
  bailButtonUi->SetOnClickAction(std::move(onClickBailButton));
}

}  // namespace orvane::match
