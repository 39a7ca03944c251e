#include "match/hud/inform/inform_ui.h"

#include "match/avatar/game_player.h"
#include "match/board/game_block.h"
#include "match/board/map_loader.h"
#include "match/hud/cards/card_event.h"
#include "match/hud/cards/display_dice_list_to_select_ui.h"
#include "match/hud/cards/game_player_info_action_card_ui.h"
#include "match/hud/cards/in_game_peek_card_ui.h"
#include "match/hud/cards/player_action_card_ui.h"
#include "match/hud/hud_style.h"
#include "match/hud/in_game_ui.h"
#include "match/hud/player_ui.h"
#include "match/hud/widgets/time_slider.h"
#include "match/scene/orvane_game.h"
#include "tables/match/character_info_table.h"
#include "tables/match/map_table.h"

namespace orvane::match {

namespace {

/// Over the middle of the board, between the turn banner and the near base: no hero stands on the square in the ring,
/// while the near base, where the player's own hero starts and often stands, lies just over the hand.
constexpr float kMessageRise = 60;
/// Between the top of the band of cards shown from a hand and the cards.
constexpr float kCaptionRise = 210;

}  // namespace

void GameTipMessages::Build(theme::Kit& ui) {
  using enum DisplayDiceListToSelectUi::Purpose;
  prisonExitUi = ui.Embed<DisplayDiceListToSelectUi>(kPrison);
  monsterBattleUi = ui.Embed<DisplayDiceListToSelectUi>(kMonster);
}

void GameTipMessages::Offer(DisplayDiceListToSelectUi& list, const std::vector<int>& numbers, bool isEnableLuck) {
  list.Hide();
  list.EnableLuckObject(isEnableLuck);
  list.ShowDiceList(numbers);
  currentShowingUi = list;
}

void GameTipMessages::Withdraw(DisplayDiceListToSelectUi& list) {
  list.Hide();
  if (currentShowingUi == &list) currentShowingUi = nullptr;
}

void GameTipMessages::ShowExitPrisonCondition(const std::vector<int>& exitNumbers, bool isBailEnabled,
                                              bool isEnableLuck) {
  Offer(*prisonExitUi, exitNumbers, isEnableLuck);
  if (isBailEnabled) prisonExitUi->ShowDiceEffectObject();
}

void GameTipMessages::ExitPrisonResult(bool success, int diceNumber, Action onEnd, Action onUiEnd) {
  currentShowingUi = nullptr;
  prisonExitUi->SelectDice(success, diceNumber, std::move(onEnd), std::move(onUiEnd));
}

void GameTipMessages::HidePrisonCondition() { Withdraw(*prisonExitUi); }

void GameTipMessages::ShowMonsterBattleUi(const std::vector<int>& winNumbers, bool isEnableLuck) {
  Offer(*monsterBattleUi, winNumbers, isEnableLuck);
}

void GameTipMessages::MonsterBattleResult(bool success, int diceNumber, Action onEnd, Action onUiEnd) {
  currentShowingUi = nullptr;
  // A fight that needed no list still has a monster to put away.
  if (!monsterBattleUi->active()) onUiEnd();
  monsterBattleUi->SelectDice(success, diceNumber, std::move(onEnd), {this, [this, onUiEnd] {
                                                                        onUiEnd();
                                                                        HideMonsterInfo();
                                                                      }});
}

void GameTipMessages::HideMonsterInfo() { Withdraw(*monsterBattleUi); }

bool GameTipMessages::OnPointerEnterOnPlayerCard(bool entered, const tables::ActionCardData* card) {
  return currentShowingUi && currentShowingUi->ShowDiceSelection(entered, card);
}

void InformUi::Build(theme::Kit& ui) {
  ui.Column()
      .Anchor(ui::kBottomRight, -theme::kMargin, kDiceListHeight)
      .AlignItems(ui::Align::End)
      .Gap(12)
      .PassThrough()
      .Holds([&] {
        MonsterStatus = ui.Embed<MonsterStatBarUi>();
        TipMessage = ui.Embed<GameTipMessages>();
      });
  Message = ui.Embed<GameMessageInformUi>().At(0, kMessageRise);
  BlockDescription = ui.Embed<BlockDescriptionUi>().Anchor(ui::kMidLeft, theme::kMargin, 0);
  conditionDescUi = ui.Embed<ConditionDescUi>().At(0, 0);
}

void InformUi::Initialize(OrvaneGame* match, const CardEvent& cards) {
  game = match;
  MonsterStatus->timeSlider->DefaultTime = game->GetTimingData(IngameTime::INGAME_MONSTER_BATTLE_TIME);
  game->mapLoader->onBlockPressed = {this, &InformUi::BlockPressed};
  game->mapLoader->onBlockReleased = {this, [this](GameBlock*) { BlockDescription->Hide(); }};
  for (const Ref<GamePlayer>& seat : game->gamePlayers) {
    if (seat->isLocalPlayer) m_ownHand = &cards.HandOf(seat.Get());
    for (const Ref<PlayerActionCardUi>& card : cards.HandOf(seat.Get()).CardUis) {
      card->onPress.Add(this, [this](const tables::ActionCardData* row) { BlockDescription->OnPress(*row); });
      card->onRelease.Add(this, [this](const tables::ActionCardData*) { BlockDescription->Hide(); });
    }
  }
}

// A card of one's own is read where it lies, whether or not it has more to say than its face shows.
bool InformUi::IsDescribing() const {
  return BlockDescription->IsShowing() || conditionDescUi->activeSelf() || (m_ownHand && m_ownHand->isCardHeld());
}

// The line that says what to do lies where a raised card comes up, and the player has done what it says. Shown with a
// row of cards from a hand, the line is about them, and stands over them.
void InformUi::OnLateFrame() {
  if (m_ownHand) Message->StandAside(m_ownHand->hasRaisedCard());
  const bool isCaption = game && game->gameUi && game->gameUi->PlayerUi && game->gameUi->PlayerUi->peekCardUi &&
                         game->gameUi->PlayerUi->peekCardUi->activeSelf();
  ui::Box::Of(*Message->node()).SetAnchoredPosition({0, isCaption ? kCaptionRise : kMessageRise});
}

void InformUi::BlockPressed(GameBlock* block) {
  BlockDescription->OnPress(*block->BlockInfo(), *game->mapLoader->mapInfo());
}

void InformUi::MonsterStatusShow(const tables::CharacterInfo* monsterInfo, bool isShowTimeSlider, Action onTimeOver) {
  MonsterStatus->Show(*monsterInfo, game->mapLoader->mapInfo()->FindMapSpecificDataWithID(monsterInfo->id));
  if (isShowTimeSlider) MonsterStatus->timeSlider->Show(0, std::move(onTimeOver), nullptr, game->isTutorialGame());
}

void InformUi::MonsterBattleResult(bool success, int diceNumber, Action onEnd) {
  MonsterStatusPause();
  TipMessage->MonsterBattleResult(success, diceNumber, std::move(onEnd),
                                  {this, [this, success] { MonsterStatusHide(success); }});
}

}  // namespace orvane::match
