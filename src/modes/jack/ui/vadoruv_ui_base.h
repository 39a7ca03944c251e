#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "client/theme/kit.h"
#include "modes/jack/jack_views.h"

namespace orvane::match {
class GameMessageInformUi;
}
namespace orvane::ui {
class Group;
}

namespace orvane::modes {

class VadoruvManagerBase;

/// The frame that the HUDs of both Jack modes share: the opening and the end, the round counter, the banner in the
/// middle, the cards of a jack hit, the victory and defeat panels, and the sign of a lost connection. It decides
/// nothing; the match manager tells it what to show.
class VadoruvUIBase : public Component, public JackHudView {
 public:
  static constexpr size_t kRewardSlotCount = 6;
  /// The pause between two seats' spawns that the opening hands on.
  static constexpr float kSpawnInterval = 0.3f;

  void Build(theme::Kit& ui) { BuildFrame(ui); }

  void SetDidezovUrazManager(VadoruvManagerBase* manager);
  /// Fades the HUD in, and then has the seats spawn.
  void StartGameAnim();
  void OnAniEventPlayerSpawn(float interval);
  void SetTurn(int32_t turnCount);

  void AddJackHitReward(int32_t index, const JackRewardCard& reward) override;
  void HideJackHitRewards() override;
  /// Fades the reward cards in, holds them and fades them out.
  Routine CorShowJackHitReward(float duration);
  void ShowMessage(const std::string& message, float firstHideTime) override;
  void ShowMessageByKey(std::string_view textKey, float firstHideTime, bool isAnim) override;
  void HideMessage() override;
  void SetActiveDisconnectImage(bool setActive) override;
  void EndGame(bool isWinLose) override;
  /// The end of the result's entrance: its buttons appear.
  void FadeResultButtons();
  void OnPressedResultButton(bool isVictoryDefeat);

  bool isResultShown(bool victory) const { return (victory ? winResult : loseResult)->activeSelf(); }
  bool isDisconnectShown() const { return disconnectObject->activeSelf(); }
  const std::string& turnTextShown() const;

 protected:
  /// The frame; a mode's HUD builds it first and its own parts over it.
  void BuildFrame(theme::Kit& ui);
  /// The mode's own start, once the frame is set.
  virtual void OnStart() {}

 private:
  void OnCreated() override;
  void BuildResult(theme::Kit& ui, bool victory);
  Routine CorIntro();
  Routine CorOutro();

  Ref<ui::Group> m_hudGroup;
  Ref<match::GameMessageInformUi> gameMessageInformUi;
  Ref<ui::Label> turnText;
  Ref<Node> winResult;
  Ref<Node> loseResult;
  Ref<ui::Group> winButtonCG;
  Ref<ui::Group> loseButtonCG;
  std::vector<Ref<theme::GameCard>> mobjackRewardCardUIs;
  Ref<ui::Group> jackHitRewradCanvasGroup;
  Ref<Node> disconnectObject;
  Ref<VadoruvManagerBase> _didezovUrazManager;
};

}  // namespace orvane::modes
