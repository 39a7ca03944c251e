#pragma once

#include <string>

#include "client/theme/kit.h"
#include "match/fwd.h"
#include "match/hud/panels/buff_strip.h"
#include "match/hud/panels/skill_strip.h"
#include "match/hud/widgets/time_slider.h"
#include "tables/match/character_message_table.h"

namespace orvane::match {

class InGameEventUi;
class SpeechBalloonUi;

/// The panel of one side: who plays it, the hero's numbers as they have been shown so far, skills, effects and the turn
/// timer.
class GamePlayerInfo2D final : public Component {
 public:
  Ref<GamePlayerInfoSkillUi> skillUi;
  Ref<GamePlayerInfoBuffUi> buffUi;
  Ref<TimeSlider> timeSlider;

  /// Tells it where its skills and effects are described.
  void Connect(const InGameEventUi& eventUi);
  void Initialize(GamePlayer* player, OrvaneGame* game);
  /// The part of that which needs no match.
  void ShowSeat(std::string_view name, uint32_t countryCode, const rules::Player& player);
  /// Takes the numbers from the rules, without effects; with `refreshFull` the skills too.
  void RefreshInfo(bool refreshFull = false);

  // The timer.
  void OnPlayerTurn(bool isTutorial);
  void OnPlayerTurnEnd();
  void OnPlayerCard_UsePlayerCard(const tables::ActionCardData& card);
  void SetSliderDefaultTime(float time) { timeSlider->DefaultTime = time; }
  void AddTimeSliderTime(float time) { timeSlider->AddTime(time); }

  // The numbers.
  int HPValue() const { return m_HPValue; }
  int APValue() const { return m_APValue; }
  int MPValue() const { return m_MPValue; }
  int CoinValue() const { return m_CoinValue; }
  void ChangeAPText(int ap);
  void ChangeHPText(int hp);
  void ChangeMPText(int mp);
  void ChangeCoinText(int coin);
  void ChangeLevelText(uint32_t level);
  void RefreshApWithRMValue();
  void RefreshApWithResultValue(int resultValue);
  void RefreshApWithChangedValue(int changedValue);
  void RefreshAp(bool isPlusOrMinus);
  void ShowHp(int changedValue, int remainHPValue);
  void ShowHp(int remainHPValue) { ShowHp(remainHPValue - m_HPValue, remainHPValue); }
  void RefreshHp();
  void RefreshMp();
  void ShowMp(int deltaMPValue) { ChangeMPText(m_MPValue + deltaMPValue); }
  void ShowCoin(int curValue);
  void RefreshCoin();

  void ShowAppliedSkillInfo(const rules::AppliedSkillList& appliedSkills);

  // The balloon.
  /// Dropped while something else is being said.
  void ShowCharacterMessage(tables::CharacterMessageTable::MessageType messageType);
  void OnChatReceived(const std::string& chatMsg);
  void HideChatWindow();
  Routine ShowSurrenderWindow();
  /// A hint beside the hand.
  void ShowCardText(std::string_view text, float showSeconds);

  // What the local player's buttons do.
  void OnTouchEmotionButton(int index);
  void SendChattingMessage(std::string message);
  void OnClickSurrender();
  void ManualSurrender();

  void Build(theme::Kit& ui, bool isLocal);

 private:
  void BuildName(theme::Kit& ui);
  void BuildStats(theme::Kit& ui);
  void BuildSurroundings(theme::Kit& ui, bool isLocal);
  uint32_t SenderId() const;
  void PlayChange(ui::Label& label, bool isUp) const;
  void CheckApMission();

  Ref<ui::Label> NameText;
  Ref<ui::Image> flagImage;
  Ref<theme::Portrait> FaceImage;
  Ref<ui::Slider> m_hpBar;
  Ref<ui::Label> HpText;
  Ref<ui::Label> ApText;
  Ref<ui::Label> MpText;
  Ref<ui::Label> CoinText;
  Ref<ui::Label> LevelText;
  Ref<Node> MpObj;
  Ref<Node> TurnGlow;
  Ref<ui::Label> CardText;
  Ref<Node> m_cardHint;
  Ref<SpeechBalloonUi> ballonUi;
  Ref<GamePlayer> m_gamePlayer;
  Ref<OrvaneGame> m_orvaneGame;
  const rules::Player* m_player = nullptr;
  RoutineHandle m_cardTextRoutine;
  bool m_questSuccess = false;
  int m_HPValue = 0;
  int m_MPValue = 0;
  int m_APValue = 0;
  int m_CoinValue = 0;
};

}  // namespace orvane::match
