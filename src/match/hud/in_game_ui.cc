/*
 * Puts the match HUD together and passes the match's calls on to its parts. `Build` creates and
 * wires the widgets, `Initialize` ties them to a game and gives each player a head panel, and
 * `Clear` takes down what belonged to that game. In between, calls go to `PlayerUi`, `ViewUi`,
 * `EventUi` or the card hub, and an `onEnd` travels along to the widget that finishes the work, so
 * that the match can wait for it. What is remembered here is mainly the game, whether the warning
 * music plays, who is in the shop and the open exit dialog.
 */
#include "match/hud/in_game_ui.h"

#include "client/assets/sound_manager.h"
#include "client/dialogs/message_dialog.h"
#include "client/theme/texts.h"
#include "match/avatar/game_player.h"
#include "match/board/game_block.h"
#include "match/board/map_loader.h"
#include "match/flow/game_state_manager.h"
#include "match/hud/cards/card_event.h"
#include "match/hud/cards/game_player_info_action_card_ui.h"
#include "match/hud/cards/in_game_deck_setting_ui.h"
#include "match/hud/cards/in_game_peek_card_ui.h"
#include "match/hud/cards/in_game_shop_ui.h"
#include "match/hud/cards/magic_card_select_ui.h"
#include "match/hud/cards/player_action_card_ui.h"
#include "match/hud/cards/selected_player_card_ui.h"
#include "match/hud/head/game_player_info_3d.h"
#include "match/hud/hud_style.h"
#include "match/hud/panels/buff_strip.h"
#include "match/hud/panels/game_player_info_2d.h"
#include "match/hud/widgets/bail_button_ui.h"
#include "match/scene/game_modes.h"
#include "match/scene/orvane_game.h"
#include "rules/events/card_use_data.h"
#include "rules/player/player.h"
#include "tables/match/map_table.h"

namespace orvane::match {

namespace {

constexpr float kBattleHintDelay = 2;
constexpr float kShopFadeOutTime = 0.5f;
constexpr float kShopFadeInTime = 0.7f;

// Equality is enough: an AP of 5 fells a hero with 5 HP, but not one with 6.
bool CanFell(const GamePlayer& attacker, const GamePlayer& defender) {
  return attacker.player->AP.Value() >= defender.player->HP.Value();
}

// Null entries are dropped, so the result can be shorter than `cards`, and its indices need not
// match. The unique number goes along with the id to tell two copies of the same card apart.
std::vector<SoldCard> AsSoldCards(const rules::PlayerCardDataList& cards) {
  std::vector<SoldCard> sold;
  for (const rules::PlayerCardDataPtr& card : cards) {
    if (card) sold.emplace_back(card->id(), card->uniqueNumber);
  }
  return sold;
}

}  // namespace

void InGameUi::Build(theme::Kit& ui) {
  ui.Root().Fill();
  // The height of the turn counter with one margin above it and half a margin below.
  constexpr float kBelowTurnCounter = 1.5f * theme::kMargin + kTurnCounterSize.y;
  // First, so that the history hides nothing that is shown over a hero on the left corner.
  const Ref<GameHistoryUi> history = ui.Embed<GameHistoryUi>().Anchor(ui::kTopLeft, theme::kMargin, -kBelowTurnCounter);
  PlayerUi = ui.Embed<match::PlayerUi>().Fill();
  ViewUi = ui.Embed<InGameViewUi>().Fill();
  // Built ahead for its place in the drawing order, the history is handed to `ViewUi`, through
  // which the rest of the code reaches it.
  ViewUi->gameHistoryUi = history;
  // `PlayerUi` refers to these two, but they are built under the root after `ViewUi`, and so lie
  // over it.
  PlayerUi->deckSettingUi = ui.Embed<InGameDeckSettingUi>();
  PlayerUi->peekCardUi = ui.Embed<InGamePeekCardUi>();
  EventUi = ui.Embed<InGameEventUi>().Fill();
  tutorialTipUi = ui.Embed<TutorialTipUi>().Anchor(ui::kTopLeft, theme::kMargin, -kBelowTurnCounter);
  // At the top, clear of the loading dots that a reconnection brings up in the middle at the same time.
  DisconnectObject = ui.Row()
                         .Background(theme::Edged(theme::kPanel, theme::kOtherColor))
                         .Anchor(ui::kTop, 0, -kBelowTurnCounter)
                         .Padding(theme::kMargin)
                         .Gap(theme::kGap)
                         .Hidden()
                         .Holds([&] {
                           ui.Emoji("📡", 64).With<theme::Pulse>();
                           ui.Localized(theme::kHeading, "InGameDisconnected");
                         });

  // `Connect` takes the event layer by reference, so this has to wait until `EventUi` is built.
  PlayerUi->BluePlayerInfo2D->Connect(*EventUi);
  PlayerUi->RedPlayerInfo2D->Connect(*EventUi);
  // The blue panel is the local player's, as `InitializePlayers` assigns it, so the corner buttons
  // act for that player.
  ViewUi->optionUi->onEmotionBtnPressed = {PlayerUi->BluePlayerInfo2D, &GamePlayerInfo2D::OnTouchEmotionButton};
  ViewUi->optionUi->onSurrenderPressed = {PlayerUi->BluePlayerInfo2D, &GamePlayerInfo2D::OnClickSurrender};
}

void InGameUi::Initialize(OrvaneGame* game) {
  // Set before the rest, as `InitializePlayers` reads its players from here.
  m_game = game;
  m_isEmergencyBGMPlaying = false;
  ViewUi->Initialize(game);
  EventUi->Initialize(game, *cardHub());
  InitializePlayers();
}

// Gives each player a head panel, tells that panel which nodes to stay clear of, and only then
// links it with the player and its side panel. The card hub and the parts of the HUD must be ready
// by now, since their nodes are collected here.
void InGameUi::InitializePlayers() {
  for (const Ref<GamePlayer>& player : m_game->gamePlayers) {
    auto* head = Instantiate<GamePlayerInfo3D>(GamePlayerInfo3D::kPath, PlayerUi->headPanels);
    // Siblings are drawn in order, so a new head goes beneath those that already hang here.
    head->node()->MakeFirstSibling();
    head->SetActive(false);
    // The icons of what affects a player stand outside its panel, towards the middle of the screen.
    for (GamePlayerInfo2D* panel : {PlayerUi->BluePlayerInfo2D.Get(), PlayerUi->RedPlayerInfo2D.Get()}) {
      head->KeepClearOf(panel->node());
      for (const Ref<GamePlayerInfoBuffSlotUi>& icon : panel->buffUi->icons()) head->KeepClearOf(icon->node());
    }
    // Nor does a name or a bubble cover the log, a tip of the tutorial, the line that says what to do, the skills or
    // the buttons in the corner.
    for (Node* panel : {ViewUi->gameHistoryUi->shownPanel(), tutorialTipUi->node(), EventUi->InfoUi->Message->node(),
                        EventUi->skillDescriptionUi->node(), ViewUi->optionUi->node()})
      head->KeepClearOf(panel);
    // The backs of the opponent's cards stand beside the opponent's panel. Only those that show are in the way, so that
    // a label beside a short row stays by its hero rather than going round the room that a full hand would take.
    for (const Ref<GamePlayer>& seat : m_game->gamePlayers) {
      // A card just played stands beside the board to be read, and a name half under it reads as another.
      if (SelectedPlayerCardUi* played = cardHub()->FindSelectedPlayerCardUI(seat.Get()))
        head->KeepClearOf(played->selectedCardObj.Get());
      // The two kinds of hand are avoided in different ways: an opponent's through the backs of
      // the cards, the local player's through the cards themselves.
      GamePlayerInfoActionCardUi& hand = cardHub()->HandOf(seat.Get());
      if (!seat->isLocalPlayer) {
        for (const Ref<Node>& back : hand.backs()) head->KeepClearOf(back.Get());
        continue;
      }
      // Nor does "Choosing a skill" lie on the player's own cards, which stand under the hero at the board's edge.
      for (const Ref<PlayerActionCardUi>& card : hand.CardUis) head->KeepClearOf(card->node());
    }
    // Of two heroes on one block, the later one's panel makes way, so that neither moves back and forth.
    for (const Ref<GamePlayerInfo3D>& earlier : PlayerInfo3DList) head->KeepClearOf(earlier->followingPart());
    // Added after the loop above, so that a head is never told to keep clear of itself.
    PlayerInfo3DList.emplace_back(head);
    player->InitializeUIInfo((player->isLocalPlayer ? PlayerUi->BluePlayerInfo2D : PlayerUi->RedPlayerInfo2D).Get(),
                             head);
    ViewUi->PlayerInit(player.Get());
  }
}

// Closes the dialog and drops the exit handlers first, so that neither can call into the match
// while the rest goes.
void InGameUi::Clear() {
  CloseGameExitPopup();
  ViewUi->Clear();
  onGameExit.Clear();
  m_isEmergencyBGMPlaying = false;
  // Merely hidden, they would complete their popups into a match that is being taken apart.
  PlayerUi->headPanels->DestroyChildren();
}

OrvaneGame* InGameUi::GetOrvaneGame() const { return m_game.Get(); }

// Null for a player who has no head panel. Empty references in the list are passed over.
GamePlayerInfo3D* InGameUi::FindPlayerInfoUI(const GamePlayer* player) const {
  return FirstOrDefault(PlayerInfo3DList, [&](const auto& head) { return head && head->gamePlayer == player; }).Get();
}

// Both are needed: the player's hand has to be on show, and the hub has to be taking a choice.
bool InGameUi::IsEnableCardSelection(GamePlayer* player) const {
  return ViewUi->HandOf(player).active() && cardHub()->IsEnablePlayerCardSelection();
}

// The turn.

void InGameUi::ShowStartUi(Action onEnd, bool bMap) {
  GameStart& opening = *EventUi->StatesUi->GameStartUi;
  if (bMap) return opening.ShowMapAnimation(m_game->mapLoader->mapInfo()->nameAlias, std::move(onEnd));
  // Without a current player, the die shows the opponent as the one who starts.
  opening.ShowDiceAnimation(m_game->CurrentTurnPlayer && m_game->CurrentTurnPlayer->isLocalPlayer, std::move(onEnd));
}

void InGameUi::ShowFirstTurnInfo(const std::vector<Ref<GamePlayer>>& players, Action onEnd) {
  SetEnableClickable(true);
  for (const Ref<GamePlayer>& player : players) {
    // The player whose turn it is keeps the look of an active turn; the others are set to that of
    // a turn that is over.
    if (player != m_game->CurrentTurnPlayer) ViewUi->PlayerTurnEnd(player.Get());
  }
  SetWantedMagicShown(true);
  onEnd();
}

void InGameUi::SetWantedMagicShown(bool shown) {
  // The panel exists only where the Wanted mode has created it, so in other matches this does
  // nothing.
  if (!EventUi->WantedMagicUI) return;
  if (shown) return EventUi->WantedMagicUI->Show();
  EventUi->WantedMagicUI->Hide();
}

void InGameUi::DrawFirstCards() { cardHub()->RefreshPlayerCards(); }

void InGameUi::ShowTurnInfo(GamePlayer* player, uint32_t currentTurnCount, bool isBailEnabled) {
  PlayerUi->OnPlayerTurn(player, currentTurnCount);
  // While bail is on offer, the turn begins without the voice and the banner. The counter above
  // and the check for danger below still run.
  if (!isBailEnabled) {
    if (player->isLocalPlayer) player->soundInfo.CharacterSound(PlayerCharacterSoundType::MyTurn);
    EventUi->TurnUiOf(player).Show();
  }
  CheckEmergencyInfo(player);
}

// Tests the turn's player against each other player in both directions, as either may strike next.
// The music reacts when anyone could fall, the red glow only when the local player could. If the
// local hero has an AP of 6 against 5 HP, and the opponent 3 against 10, the music warns but the
// glow stays off.
void InGameUi::CheckEmergencyInfo(const GamePlayer* turnPlayer) {
  bool isAnyoneInReach = false;
  bool isLocalInReach = false;
  const auto check = [&](const GamePlayer& attacker, const GamePlayer& defender) {
    if (!CanFell(attacker, defender)) return;
    isAnyoneInReach = true;
    isLocalInReach |= defender.isLocalPlayer;
  };
  for (const Ref<GamePlayer>& other : m_game->gamePlayers) {
    if (other == turnPlayer) continue;
    check(*other, *turnPlayer);
    check(*turnPlayer, *other);
  }

  // Stores the new state and compares it with the old one, so the music changes only when danger
  // begins or ends. If it lasts for several turns, the track is not started again each time.
  if (std::exchange(m_isEmergencyBGMPlaying, isAnyoneInReach) != isAnyoneInReach) {
    SoundManager::Instance().PlayBGM(isAnyoneInReach ? SceneType::InGame_Warning : SceneType::InGame, 0,
                                     !isAnyoneInReach);
  }
  if (isLocalInReach) return EventUi->StatesUi->ShowEmergencyUi();
  EventUi->StatesUi->HideEmergencyUi();
}

void InGameUi::OnPlayerTurnCanceled() {
  GamePlayerInfoActionCardUi& hand = ViewUi->HandOf(m_game->CurrentTurnPlayer.Get());
  // A hand that is not on show has no selection to break off, but the prison hints are taken down
  // in either case.
  if (hand.active()) {
    cardHub()->DisablePlayerCardSelection();
    hand.TimeOverCardSelect();
  }
  HidePrisonExitInfo();
}

// The layers are made transparent rather than inactive, so that `OnPlayerRevival` can bring them
// back by restoring the alpha.
void InGameUi::OnPlayerDie(bool isShowLocalCards) {
  PlayerUi->SetAttackEffectAlpha(0);
  EventUi->SetAlpha(0);
  ViewUi->PlayerDie(isShowLocalCards);
}

void InGameUi::OnPlayerRevival() {
  PlayerUi->SetAttackEffectAlpha(1);
  EventUi->SetAlpha(1);
  ViewUi->PlayerRevival();
}

void InGameUi::GameEnd(const GamePlayer* winner, const GamePlayer* localPlayer) {
  // A hero's death may have left this layer at alpha 0, and the outcome is shown inside it, so it
  // would not be seen.
  EventUi->SetAlpha(1);
  EventUi->StatesUi->GameEnd(winner, localPlayer);
  ViewUi->gameHistoryUi->GameEnd(winner);
}

// Prison.

void InGameUi::ShowExitPrisonInfo(const GamePlayer* player, const std::vector<int>& prisonExitNumbers,
                                  bool isEnableBail, bool isEnableLuck) {
  // The call may come for a player who is already free, and then nothing is shown.
  if (player->IsInPrison())
    EventUi->InfoUi->TipMessage->ShowExitPrisonCondition(prisonExitNumbers, isEnableBail, isEnableLuck);
}

void InGameUi::HidePrisonExitInfo() {
  EventUi->InfoUi->TipMessage->HidePrisonCondition();
  // The tip and the button belong together: a button left behind would offer bail for a turn that
  // has moved on.
  HideBailButton();
}

void InGameUi::ShowBailButton(const GamePlayer* player, rules::BailState bailState, Action onClickBailButton) {
  if (player->IsInPrison()) EventUi->ShowBailButton(player->player->Coin, bailState, std::move(onClickBailButton));
}

void InGameUi::HideBailButton() { EventUi->bailButtonUi->HideBailButton(); }

// The history gets its entry at once, while the tip plays the result. It receives two callbacks,
// one to let the match go on and one to clear the prison hints.
void InGameUi::ExitPrison(const GamePlayer* player, bool successToExit, int diceNumber, Action onEnd) {
  ViewUi->gameHistoryUi->ExitPrison(player, successToExit);
  EventUi->InfoUi->TipMessage->ExitPrisonResult(successToExit, diceNumber, std::move(onEnd),
                                                {this, &InGameUi::HidePrisonExitInfo});
}

// Guidance.

void InGameUi::ShowGameMessageWithKey(std::string_view msgKey, bool anim, float firstHideTime) {
  ShowGameMessage(Etc(msgKey), anim, firstHideTime);
}

void InGameUi::ShowGameMessage(std::string_view msg, bool anim, float firstHideTime) {
  // These lines tell a player what to do, so a spectator, who has nothing to decide, gets none.
  if (!IsSpectator()) EventUi->InfoUi->Message->ShowMessage(msg, anim, firstHideTime);
}

void InGameUi::SetEnableClickable(bool enable) { EventUi->InfoUi->BlockDescriptionEnable(enable); }

// Monsters, levels and skills.

void InGameUi::ShowMonsterAttackDiceInfo(GamePlayer* player, const GameBlock* gameBlock,
                                         const rules::AttackDiceNumberInfoPtr& attackDiceNumbers, bool isEnableLuck) {
  // The hand offers only the cards that fight monsters, whatever the board can show.
  player->IsBattleWithMonster = true;
  if (!gameBlock || !gameBlock->decoBlock || !attackDiceNumbers) return;
  if (player->isLocalPlayer) ShowGameMessageWithKey("InfoDiceBattle", true, kBattleHintDelay);
  EventUi->InfoUi->TipMessage->ShowMonsterBattleUi(attackDiceNumbers->winDiceNumbers, isEnableLuck);
  player->PlayerInfo3D->ShowPlayerSelecting(SelectType::Card);
}

void InGameUi::LevelUp(GamePlayer* player, uint32_t slotNumber) { player->PlayerInfo2D->skillUi->LevelUp(slotNumber); }

void InGameUi::LevelDown(GamePlayer* player, uint32_t slotNumber) {
  player->PlayerInfo2D->skillUi->LevelDown(slotNumber);
}

void InGameUi::ForceSelectLevelupEnhanceSlot(GamePlayer* player, uint32_t slotNumber) {
  // The description would otherwise stay open over a choice that has been made for the player.
  if (player->isLocalPlayer) EventUi->skillDescriptionUi->Hide();
  player->PlayerInfo2D->skillUi->RequestSkillLevelup(slotNumber);
}

void InGameUi::ShowLevelupEnhanceUi(GamePlayer* player, Callback<void(uint32_t)> onSelectSlot) {
  player->PlayerInfo2D->skillUi->ShowLevelupEnhanceUi({player, [player, onSelectSlot](uint32_t slot) {
                                                         // The label goes before the choice is passed on, so
                                                         // that one shown by `onSelectSlot` is not hidden
                                                         // again.
                                                         player->PlayerInfo3D->HidePlayerSelecting();
                                                         onSelectSlot(slot);
                                                       }});
}

void InGameUi::ShowAppliedSkillInfo(const rules::AppliedSkillList& appliedSkills) {
  if (appliedSkills.empty()) return;
  // A skill can change the numbers of either side, and each strip picks out those that its hero has cast.
  for (const Ref<GamePlayer>& player : m_game->gamePlayers) player->PlayerInfo2D->ShowAppliedSkillInfo(appliedSkills);
}

void InGameUi::OnPlayerObtainMagicBook(const GamePlayer* player, const tables::MagicData* magic) {
  ViewUi->gameHistoryUi->UseMagic(player, magic);
}

// Hands.

Action InGameUi::WhileAnimating(Action onEnd) {
  SetEnableClickable(false);
  return {this, [this, onEnd = std::move(onEnd)] {
            SetEnableClickable(true);
            onEnd();
          }};
}

void InGameUi::OnPlayerCard_AddPlayerCards(GamePlayer* player, const rules::PlayerCardDataList& datas, Action onEnd,
                                           bool isAbleToUseCardAfterAdded, CardAddStatus cardAddStatus) {
  ViewUi->HandOf(player).PlayerCardsAdded(datas, isAbleToUseCardAfterAdded, cardAddStatus,
                                          WhileAnimating(std::move(onEnd)));
}

void InGameUi::OnPlayerCard_UsePlayerCard(GamePlayer* player, const UseCardInfo& info) {
  // A use without card data leaves no line in the history, but the hub below is told of it all the
  // same.
  if (const tables::ActionCardData* card = info.cardUseData ? info.cardUseData->tableData() : nullptr)
    ViewUi->gameHistoryUi->UseCard(player, card);
  cardHub()->PlayerCardsUsed(player, info);
}

void InGameUi::OnPlayerCard_RemovePlayerCards(GamePlayer* player, const RemovedCardInfo& info) {
  // There is nothing to animate, yet the match still waits for `onEnd`, so it is called directly.
  if (info.removedCardDatas.empty()) return info.onEnd();
  ViewUi->HandOf(player).PlayerCardsRemoved(info.removedCardDatas, info.reason, WhileAnimating(info.onEnd));
}

void InGameUi::OnPlayerCard_RemovePlayerAllCards(GamePlayer* player, Action onEnd) {
  ViewUi->HandOf(player).PlayerAllCardsRemoved(WhileAnimating(std::move(onEnd)));
}

void InGameUi::OnPlayerCard_ChangePlayerCard(GamePlayer* player, const ChangeCardInfo& info) {
  // Old and new cards are matched up, so the lists must be equally long. With two targets and one
  // new card, nothing is changed and the call ends at once.
  if (info.targetCardDatas.empty() || info.targetCardDatas.size() != info.newCardDatas.size()) return info.onEnd();
  ViewUi->HandOf(player).PlayerCardChanged(info.targetCardDatas, info.newCardDatas, WhileAnimating(info.onEnd));
}

void InGameUi::OnPlayerCard_ChangePlayerAllCards(GamePlayer* player, const rules::PlayerCardDataList& newCardDatas,
                                                 Action onEnd) {
  ViewUi->HandOf(player).PlayerAllCardsChanged(newCardDatas, WhileAnimating(std::move(onEnd)));
}

void InGameUi::OnPlayerCard_ChangeStatusPlayerCard(GamePlayer* player, const ChangeStatusCardInfo& info) {
  // As with removal, an empty list completes immediately and never blocks the clicks.
  if (info.changeStatusCardDatas.empty()) return info.onEnd();
  ViewUi->HandOf(player).PlayerCardsStatusChanged(info.changeStatusCardDatas, info.cardStatus,
                                                  WhileAnimating(info.onEnd));
}

void InGameUi::OnPlayerCard_ResetPlayerCardsStatus(GamePlayer* player, Action onEnd) {
  ViewUi->HandOf(player).PlayerCardsStatusReseted(WhileAnimating(std::move(onEnd)));
}

void InGameUi::OnPlayerCard_ExplodeFreezedCard(GamePlayer* player, const rules::PlayerCardDataPtr& data, Action onEnd) {
  // Passes `onEnd` on as it is: unlike the changes above, this one does not block the clicks.
  ViewUi->HandOf(player).PlayerCardExplodeFreezedCard(data, std::move(onEnd));
}

// Pop-ups.

void InGameUi::ShowItemShop(const std::vector<rules::DealerSellListResponseEvent::DealerOffer>& saleItems,
                            GamePlayer* dealPlayer, int discountPercent, rules::DealCardState dealCardState,
                            rules::DealCardSourceType dealCardSrcType, uint32_t baseSkillLevel, OnBuyItems onBuyItems) {
  // From here to the fade of the panels, the HUD is cleared for the visit. `ShowAfterShop` has to
  // undo each lasting step, so a new one here needs its counterpart there.
  SetEnableClickable(false);
  dealPlayer->PlayerInfo3D->ShowPlayerSelecting(SelectType::Shop);
  dealPlayer->PlayerInfo3D->HideEmotionForce();
  if (dealPlayer->isLocalPlayer) PlayerUi->HideWithFadeOut(kShopFadeOutTime);
  SetWantedMagicShown(false);
  EventUi->skillDescriptionUi->Hide();

  // Remembered so that `HideItemShop` can restore the HUD when the shop is taken away without an
  // answer.
  m_shopVisitor = dealPlayer;
  // The HUD is restored before the purchase is reported, so that what `onBuyItems` sets off meets
  // panels that are already coming back.
  const auto onClosed = [=, this](const std::vector<uint32_t>& bought, const rules::PlayerCardDataList& sold) {
    ShowAfterShop(dealPlayer);
    onBuyItems(bought, AsSoldCards(sold));
  };
  EventUi->PopupUi->shopUi->Show(saleItems, dealPlayer, discountPercent, dealCardState, dealCardSrcType, baseSkillLevel,
                                 {this, onClosed});
}

void InGameUi::HideItemShop() {
  InGameShopUi& shop = *EventUi->PopupUi->shopUi;
  // A shop that is not open has changed nothing, so there is nothing to restore.
  if (!shop.activeSelf()) return;
  shop.Hide();
  // The panels faded out for the visit, and nobody answers it now who would bring them back.
  if (GamePlayer* visitor = m_shopVisitor.Get()) ShowAfterShop(visitor);
}

void InGameUi::ShowAfterShop(GamePlayer* dealPlayer) {
  // Marks the visit as over, so that a later `HideItemShop` does not restore the HUD a second
  // time.
  m_shopVisitor = nullptr;
  // Only a local visitor had the panels faded out, so only that visitor fades them in again.
  if (dealPlayer->isLocalPlayer) PlayerUi->ShowWithFadeIn(kShopFadeInTime);
  dealPlayer->PlayerInfo3D->HidePlayerSelecting();
  SetEnableClickable(true);
  SetWantedMagicShown(true);
}

void InGameUi::ShowSelectedMagicCard(const tables::MagicData* selectedMagicInfo, Action onEnd) {
  EventUi->PopupUi->MagicCardUi->ShowCard(selectedMagicInfo, std::move(onEnd));
}

void InGameUi::ShowTimeLimit(float limitTime, Action onTimeUp) {
  EventUi->PopupUi->TimeLimitUi->Show(limitTime, std::move(onTimeUp));
}

void InGameUi::HideTimeLimit() { EventUi->PopupUi->TimeLimitUi->Hide(); }

// Leaving.

void InGameUi::ShowExitDialog(Action onEnd) {
  // One dialog at a time: a second request is dropped together with its `onEnd`.
  if (m_gameExitPopup) return;
  // The default looks up `onGameExit` when it is run, not now, so handlers added while the dialog
  // is open are called too.
  if (!onEnd) onEnd = {this, [this] { onGameExit(); }};
  m_gameExitPopup = MessageDialog::DoModal(Etc("popupSurrender"), "", BtnType::OkCancel, std::move(onEnd));
}

void InGameUi::CloseGameExitPopup() {
  // The member is emptied before the dialog closes, so a call that comes back here during the
  // closing finds nothing left to do.
  if (const Ref<MessageDialog> popup = std::exchange(m_gameExitPopup, nullptr)) popup->CloseOnly();
}

// Does nothing before the match has properly begun or after its end. In the states between, an
// open shop is answered with a refusal rather than just hidden.
void InGameUi::CheckEscapeScene() {
  using enum GameStateType;
  if (!m_game || Contains(std::array{None, Init, SelectFirstPlayer, End}, m_game->gameStateManager->currentStateType()))
    return;
  if (EventUi->PopupUi->shopUi->active()) EventUi->PopupUi->shopUi->DecideNotToBuy();
}

}  // namespace orvane::match
