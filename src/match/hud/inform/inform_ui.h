#pragma once

#include <vector>

#include "client/theme/kit.h"
#include "match/fwd.h"
#include "match/hud/inform/descriptions.h"
#include "match/hud/inform/notices.h"

namespace orvane::match {

class CardEvent;
class DisplayDiceListToSelectUi;
class GamePlayerInfoActionCardUi;

/// The numbers that open the prison, and those that beat a monster.
class GameTipMessages final : public Component {
 public:
  Ref<DisplayDiceListToSelectUi> prisonExitUi;
  Ref<DisplayDiceListToSelectUi> monsterBattleUi;

  void ShowExitPrisonCondition(const std::vector<int>& exitNumbers, bool isBailEnabled, bool isEnableLuck);
  void ExitPrisonResult(bool success, int diceNumber, Action onEnd, Action onUiEnd);
  void HidePrisonCondition();
  void ShowMonsterBattleUi(const std::vector<int>& winNumbers, bool isEnableLuck);
  void MonsterBattleResult(bool success, int diceNumber, Action onEnd, Action onUiEnd);
  void HideMonsterInfo();
  /// Answers whether a list has taken the hover.
  bool OnPointerEnterOnPlayerCard(bool entered, const tables::ActionCardData* card);

  void Build(theme::Kit& ui);

 private:
  void Offer(DisplayDiceListToSelectUi& list, const std::vector<int>& numbers, bool isEnableLuck);
  void Withdraw(DisplayDiceListToSelectUi& list);

  Ref<DisplayDiceListToSelectUi> currentShowingUi;
};

/// All that the match explains: guidance, dice to aim for, the monster, and what is being held.
class InformUi final : public Component {
 public:
  Ref<GameTipMessages> TipMessage;
  Ref<GameMessageInformUi> Message;
  Ref<MonsterStatBarUi> MonsterStatus;
  Ref<BlockDescriptionUi> BlockDescription;
  Ref<ConditionDescUi> conditionDescUi;

  void Initialize(OrvaneGame* match, const CardEvent& cards);

  void MonsterStatusShow(const tables::CharacterInfo* monsterInfo, bool isShowTimeSlider, Action onTimeOver);
  void MonsterStatusPause() { MonsterStatus->Pause(); }
  void MonsterStatusHide(bool success) { MonsterStatus->Hide(success); }
  void MonsterBattleResult(bool success, int diceNumber, Action onEnd);
  void HideMonsterInfo() { TipMessage->HideMonsterInfo(); }

  /// The HUD turns this off while the shop or a card animation has the player's attention. Holding a block or a
  /// card describes it all the same, so nothing depends on it.
  void BlockDescriptionEnable(bool enable) { m_isBlockDescriptionEnabled = enable; }
  bool isBlockDescriptionEnabled() const { return m_isBlockDescriptionEnabled; }
  /// A card, a block or the conditions of a player are being read.
  bool IsDescribing() const;

  void Build(theme::Kit& ui);

 private:
  void OnLateFrame() override;
  void BlockPressed(GameBlock* block);

  Ref<OrvaneGame> game;
  Ref<GamePlayerInfoActionCardUi> m_ownHand;
  bool m_isBlockDescriptionEnabled = false;
};

}  // namespace orvane::match
