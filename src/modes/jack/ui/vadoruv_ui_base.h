#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "client/theme/kit.h"
#include "modes/jack/jack_views.h"

namespace orvane::match {
class GameMessageInformUi;
class GamePlayerInfo3D;
}  // namespace orvane::match
namespace orvane::ui {
class Group;
}

namespace orvane::modes {

class VadoruvManagerBase;
class VadoruvPlayerBuffUI;
class VadoruvPlayerBuffUIItem;

/// One row of a description panel: an icon, its title and what it does.
class VadoruvBuffDescItem final : public Component {
 public:
  void Build(theme::Kit& ui, std::string name);
  /// From a seat's buff icon.
  void SetData(const VadoruvPlayerBuffUIItem& item);
  void SetData(Sprite icon, const std::string& title, const std::string& description);
  void SetActive(bool isActive);

  bool isActivate = false;
  Ref<ui::Label> nameText;
  Ref<ui::Label> descText;

 private:
  Ref<ui::Image> iconImage;
};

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
  /// A seat's widget under the HUD, with its name plate; `VadoruvPlayerInfo3D::Of` finds the rest from that.
  match::GamePlayerInfo3D* CreatePlayerInfo3D();
  /// Where the managers put the card description, above the rest of the HUD.
  Node* highOrderCanvas() const { return highOrderCanvasTm.Get(); }
  Node* seatWidgetsParent() const { return playerInfo3DParentTm.Get(); }
  /// Fades the HUD in, and then has the seats spawn.
  void StartGameAnim();
  void OnAniEventPlayerSpawn(float interval);
  void SetTurn(int32_t turnCount);

  void AddJackHitReward(int32_t index, const JackRewardCard& reward) override;
  void HideJackHitRewards() override;
  /// Fades the reward cards in, holds them and fades them out.
  Routine CorShowJackHitReward(float duration) override;
  void ShowMessage(const std::string& message, float firstHideTime) override;
  void ShowMessageByKey(std::string_view textKey, float firstHideTime, bool isAnim) override;
  void HideMessage() override;
  void SetActiveDisconnectImage(bool setActive) override;
  void EndGame(bool isWinLose) override;
  /// The end of the result's entrance: its buttons appear.
  void FadeResultButtons();
  void OnPressedResultButton(bool isVictoryDefeat);
  /// The description panel of a seat's buffs; it closes when that seat has none.
  void ShowBuffDescs(VadoruvPlayerBuffUI& buffUI);
  void HideBuffDescs();
  void HideTooltip() { HideBuffDescs(); }
  bool isBuffDescShown() const { return buffDescs->activeSelf(); }

  bool isResultShown(bool victory) const { return (victory ? winResult : loseResult)->activeSelf(); }
  bool isDisconnectShown() const { return disconnectObject->activeSelf(); }
  const std::string& turnTextShown() const;

 protected:
  /// The frame; a mode's HUD builds it first and its own parts over it.
  void BuildFrame(theme::Kit& ui);
  /// The mode's own start, once the frame is set.
  virtual void OnStart() {}
  /// The notice in the middle, which a mode may move while its camera looks elsewhere.
  Node* messageNode() const;

 private:
  void OnCreated() override;
  void BuildResult(theme::Kit& ui, bool victory);
  void BuildBuffDescs(theme::Kit& ui);
  Routine CorIntro();
  Routine CorOutro();
  Routine CorClearNamesUnder(Ref<Node> panel);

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
  Ref<Node> playerInfo3DParentTm;
  Ref<Node> highOrderCanvasTm;
  Ref<Node> buffDescs;
  Ref<Node> m_buffDescsCloseTab;
  Ref<VadoruvBuffDescItem> debuffDescItem;
  Ref<VadoruvBuffDescItem> buffDescItem;
  Ref<VadoruvPlayerBuffUI> curPlayerBuffUI;
};

}  // namespace orvane::modes
