#pragma once

#include <vector>

#include "client/theme/kit.h"
#include "match/fwd.h"
#include "match/hud/inform/descriptions.h"

namespace orvane::tables {
struct CharacterInfo;
struct MapSpecificData;
}  // namespace orvane::tables

namespace orvane::match {

class DisplayDiceListToSelectUi;
class TimeSlider;

/// A line of guidance in the middle of the screen.
class GameMessageInformUi final : public Component {
 public:
  /// It fades in after `firstHideTime`. With `anim` it then pulses until it is hidden, and else goes by itself.
  void ShowMessage(std::string_view text, bool anim, float firstHideTime);
  void ModifyMessageText(std::string_view text) { textUi->SetText(text); }
  void HideMessage();

  void Build(theme::Kit& ui);

 private:
  Routine CorShow(bool anim, float firstHideTime);

  Ref<ui::Label> textUi;
  Ref<ui::Group> canvasGroup;
  Tween fadingSeq;
};

/// The monster that is being fought, and the time left to pick a card against it.
class MonsterStatBarUi final : public Component {
 public:
  Ref<TimeSlider> timeSlider;

  /// The map's value, if it has one, is the monster's strength.
  void Show(const tables::CharacterInfo& monsterInfo, const tables::MapSpecificData* mapSpecificData);
  void Pause();
  /// After a lost fight it first says so.
  void Hide(bool success);

  void Build(theme::Kit& ui);

 private:
  Ref<theme::Portrait> monsterIconUi;
  Ref<ui::Label> monsterNameUi;
  Ref<ui::Label> monsterApUi;
  Ref<Node> MissText;
};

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

  void Initialize(OrvaneGame* match);

  void MonsterStatusShow(const tables::CharacterInfo* monsterInfo, bool isShowTimeSlider, Action onTimeOver);
  void MonsterStatusPause() { MonsterStatus->Pause(); }
  void MonsterStatusHide(bool success) { MonsterStatus->Hide(success); }
  void MonsterBattleResult(bool success, int diceNumber, Action onEnd);
  void HideMonsterInfo() { TipMessage->HideMonsterInfo(); }

  void Build(theme::Kit& ui);

 private:
  void CardPressed(const tables::ActionCardData* card);
  void BlockPressed(GameBlock* block);

  Ref<OrvaneGame> game;
};

}  // namespace orvane::match
