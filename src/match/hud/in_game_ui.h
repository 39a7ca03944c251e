#pragma once

#include <utility>
#include <vector>

#include "client/net/peer/messages.h"
#include "client/theme/kit.h"
#include "match/fwd.h"
#include "match/hud/cards/hand_changes.h"
#include "match/hud/in_game_event_ui.h"
#include "match/hud/in_game_view_ui.h"
#include "match/hud/inform/tutorial_tip_ui.h"
#include "match/hud/player_ui.h"
#include "rules/events/responses.h"

namespace orvane::inline client {
class MessageDialog;
}

namespace orvane::match {

/// The root of the match's HUD, through which the flow and the avatars reach its parts.
class InGameUi final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Ingame/InGameUi";
  using OnBuyItems = Callback<void(const std::vector<uint32_t>& buyCardIDs, const std::vector<SoldCard>& sold)>;

  Ref<InGameViewUi> ViewUi;
  Ref<InGameEventUi> EventUi;
  Ref<match::PlayerUi> PlayerUi;
  Ref<TutorialTipUi> tutorialTipUi;
  /// In the order of the seats.
  std::vector<Ref<GamePlayerInfo3D>> PlayerInfo3DList;
  Signal<> onGameExit;

  void Initialize(OrvaneGame* game);
  void Clear();
  OrvaneGame* GetOrvaneGame() const;
  CardEvent* cardHub() const { return ViewUi->GetCardEvent(); }
  GamePlayerInfo3D* FindPlayerInfoUI(const GamePlayer* player) const;
  bool IsEnableCardSelection(GamePlayer* player) const;

  // The turn.
  /// The name of the map, or else the die that says who starts.
  void ShowStartUi(Action onEnd, bool bMap);
  void ShowFirstTurnInfo(const std::vector<Ref<GamePlayer>>& players, Action onEnd);
  void DrawFirstCards();
  void ShowTurnInfo(GamePlayer* player, uint32_t currentTurnCount, bool isBailEnabled);
  /// Warns when one blow could end the match.
  void CheckEmergencyInfo(const GamePlayer* turnPlayer);
  void EnableCardAtTurnStart(GamePlayer* player) { ViewUi->PlayerTurn(player); }
  void OnPlayerTurnCanceled();
  void OnPlayerTurnEnd(GamePlayer* player) { ViewUi->PlayerTurnEnd(player); }
  void OnPlayerDie(bool isShowLocalCards);
  void OnPlayerRevival();
  /// Also changes to the result scene.
  void GameEnd(const GamePlayer* winner, const GamePlayer* localPlayer);

  // Prison.
  void ShowExitPrisonInfo(const GamePlayer* player, const std::vector<int>& prisonExitNumbers, bool isEnableBail,
                          bool isEnableLuck);
  void HidePrisonExitInfo();
  void ShowBailButton(const GamePlayer* player, rules::BailState bailState, Action onClickBailButton);
  void HideBailButton();
  void ExitPrison(const GamePlayer* player, bool successToExit, int diceNumber, Action onEnd);

  // The line of guidance, which appears after `firstHideTime`. Spectators get none.
  void ShowGameMessageWithKey(std::string_view msgKey, bool anim, float firstHideTime);
  void ShowGameMessage(std::string_view msg, bool anim, float firstHideTime);
  void ModifyGameMessage(std::string_view msg) { EventUi->InfoUi->Message->ModifyMessageText(msg); }
  void HideGameMessage() { EventUi->InfoUi->Message->HideMessage(); }
  /// Switches the description of held blocks and cards, which goes on regardless.
  void SetEnableClickable(bool enable);

  // Monsters, levels and skills.
  void ShowMonsterAttackDiceInfo(GamePlayer* player, const GameBlock* gameBlock,
                                 const rules::AttackDiceNumberInfoPtr& attackDiceNumbers, bool isEnableLuck);
  void LevelUp(GamePlayer* player, uint32_t slotNumber);
  void LevelDown(GamePlayer* player, uint32_t slotNumber);
  void ForceSelectLevelupEnhanceSlot(GamePlayer* player, uint32_t slotNumber);
  void ShowLevelupEnhanceUi(GamePlayer* player, Callback<void(uint32_t slot)> onSelectSlot);
  void ShowAppliedSkillInfo(const rules::AppliedSkillList& appliedSkills);
  void OnPlayerObtainMagicBook(const GamePlayer* player, const tables::MagicData* magic);

  // A seat's hand. A change that animates turns the descriptions off until it has been shown.
  void OnPlayerCard_AddPlayerCards(GamePlayer* player, const rules::PlayerCardDataList& datas, Action onEnd,
                                   bool isAbleToUseCardAfterAdded, CardAddStatus cardAddStatus);
  void OnPlayerCard_UsePlayerCard(GamePlayer* player, const UseCardInfo& info);
  void OnPlayerCard_RemovePlayerCards(GamePlayer* player, const RemovedCardInfo& info);
  void OnPlayerCard_RemovePlayerAllCards(GamePlayer* player, Action onEnd);
  /// Nothing changes unless each target has its new card.
  void OnPlayerCard_ChangePlayerCard(GamePlayer* player, const ChangeCardInfo& info);
  void OnPlayerCard_ChangePlayerAllCards(GamePlayer* player, const rules::PlayerCardDataList& newCardDatas,
                                         Action onEnd);
  void OnPlayerCard_ChangeStatusPlayerCard(GamePlayer* player, const ChangeStatusCardInfo& info);
  void OnPlayerCard_ResetPlayerCardsStatus(GamePlayer* player, Action onEnd);
  void OnPlayerCard_ExplodeFreezedCard(GamePlayer* player, const rules::PlayerCardDataPtr& data, Action onEnd);

  // Pop-ups.
  void ShowItemShop(const std::vector<rules::DealerSellListResponseEvent::DealerOffer>& saleItems,
                    GamePlayer* dealPlayer, int discountPercent, rules::DealCardState dealCardState,
                    rules::DealCardSourceType dealCardSrcType, uint32_t baseSkillLevel, OnBuyItems onBuyItems);
  /// Closes an open shop without an answer, as a spectator's does when the turn ends before its time runs out.
  void HideItemShop();
  void ShowSelectedMagicCard(const tables::MagicData* selectedMagicInfo, Action onEnd);
  void ShowTimeLimit(float limitTime, Action onTimeUp);
  void HideTimeLimit();
  void SetEnableDisconnectImage(bool enable) { DisconnectObject->SetActive(enable); }

  // Leaving.
  /// Asks whether to surrender. Without `onEnd`, agreeing raises `onGameExit`.
  void ShowExitDialog(Action onEnd = nullptr);
  void CloseGameExitPopup();
  /// The back key, which only leaves the shop.
  void CheckEscapeScene();
  bool isAskingToSurrender() const { return static_cast<bool>(m_gameExitPopup); }

  void Build(theme::Kit& ui);

 private:
  void InitializePlayers();
  /// Turns the descriptions off until `onEnd` is called.
  Action WhileAnimating(Action onEnd);
  void SetWantedMagicShown(bool shown);
  void ShowAfterShop(GamePlayer* dealPlayer);

  Ref<Node> DisconnectObject;
  Ref<GamePlayer> m_shopVisitor;
  Ref<OrvaneGame> m_game;
  Ref<MessageDialog> m_gameExitPopup;
  bool m_isEmergencyBGMPlaying = false;
};

}  // namespace orvane::match
