#pragma once

#include <cstdint>
#include <string>

#include "client/theme/kit.h"
#include "modes/jack/jack_views.h"

namespace orvane::inline engine {
class Camera;
}
namespace orvane::match {
class FollowTransform2D;
class GamePlayerInfo3D;
class TextUpDownCounter;
}  // namespace orvane::match
namespace orvane::ui {
class Group;
}

namespace orvane::modes {

class VadoruvPlayerStateUI;

/// One icon of a seat's buffs: a picture, the turns it has left, and what the description panel says of it.
class VadoruvPlayerBuffUIItem final : public Component {
 public:
  /// The buff's own icon is its picture until the rules give it another.
  void Build(theme::Kit& ui, std::string name, std::string defaultSubjectKey, std::string_view defaultIcon);
  /// A turn count of 0 or less leaves the count as it was.
  void SetData(Sprite sprite, int32_t turnCount);
  void SetActive(bool isActive);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  /// The flash of a buff that acts.
  void PlayFX();

  const Sprite& iconSprite() const;
  const std::string& turnCountShown() const;

  Ref<ui::Label> turnText;
  std::string subjectKey;
  std::string desc;
  bool isActivate = false;

 private:
  void OnCreated() override { SetActive(false); }

  Ref<ui::Image> iconImage;
};

/// A seat's buff icon (the bonus of a critical hit) and debuff icon (a monster's curse). Pressing either opens the
/// description panel of the HUD, which follows every later change while it is open.
class VadoruvPlayerBuffUI final : public Component {
 public:
  void Build(theme::Kit& ui);
  void SetActive(bool isActive) { Component::SetActive(isActive); }
  void SetDebuffIconData(const tables::BuffIconData* buffIconData, int32_t turnCount, const std::string& descText);
  void UpdateDebuffText(const std::string& turnCountText, const std::string& descText);
  void UpdateBuffUI(const std::string& descText);
  void DisableBuffIcon();
  void DisableDebuffIcon();
  void PlayDebuffFX();
  void OnPressIcon();
  void OnShowDesc() { tooltipState = 1; }
  void OnHideDesc() { tooltipState = 0; }
  bool IsDebuffActivate() const { return debuffUIItem && debuffUIItem->isActivate; }

  Ref<VadoruvPlayerBuffUIItem> buffUIItem;
  Ref<VadoruvPlayerBuffUIItem> debuffUIItem;
  Callback<void(VadoruvPlayerBuffUI&)> onShowTooltip;
  /// 1 while this seat's description is open.
  int32_t tooltipState = 0;

 private:
  void Refresh();
};

/// The Jack widgets of one seat, beside its name plate: hit points and attack, greyed when the hero falls; the buff
/// icons; the pop-ups over the head; the card that the seat plays; and at the end its damage, with the MVP's mark.
class VadoruvPlayerInfo3D final : public Component, public JackSeatView {
 public:
  static constexpr const char* kPath = "UI/Mobjack/VadoruvPlayerInfo3D";

  void Build(theme::Kit& ui);
  /// The seat widget that a name plate of `CreatePlayerInfo3D` belongs to.
  static VadoruvPlayerInfo3D* Of(const match::GamePlayerInfo3D& info3D);

  void Initialize() override;
  /// The arena's camera, through which the widget follows its seat.
  void SetFollowerCamera(Camera* camera);
  void SetFollowTarget(Node* target) override;
  void StartFixUIs(Node* headTarget) override;
  float HeadHeight() const override;
  /// The group over the name that holds the stats, the pop-ups and the played card.
  Node* headGroup() const;
  void SetHeadOffset(float up) override;
  void SetActivePlayerInfoUI(bool setActive) override;
  void SetActiveApHp(bool setActive) override;
  match::SelectedPlayerCardUi* SelectedPlayerCardUI() override { return selectedPlayerCardUi.Get(); }

  void SetHpText(int32_t hp) override;
  void SetApText(int32_t ap) override;
  void SetColorHpApGray(bool isGray) override;
  Color NameColor() const override;
  void SetNameColor(Color color) override;

  void ShowCriticalBuff(int32_t criDmgMultiplier) override;
  void HideCriticalBuff() override;
  void SetActiveBuffUI(bool isActive) override;
  void SetDebuffIconData(const tables::BuffIconData* buffIconData, int32_t turnCount, const std::string& desc) override;
  void UpdateDebuffText(const std::string& turnText, const std::string& desc) override;
  void DisableDebuffIcon() override;
  void PlayDebuffFX() override;

  void ShowMVP(int32_t damage, bool isMvp, Action onShowMvp) override;
  void ShowMVPDamage(int32_t damage);

  void ShowState_Duration(VadoruvStateType stateType, float displayDuration, const std::string& itemValue,
                          Action onEnd) override;
  void ShowState_Continuous(VadoruvStateType stateType) override;
  void ShowState_Ignore(VadoruvStateType stateType) override;
  void HideState(VadoruvStateType stateType) override;
  void ClearState() override;

  Ref<match::GamePlayerInfo3D> playerInfo3D;
  Ref<match::SelectedPlayerCardUi> selectedPlayerCardUi;
  Ref<VadoruvPlayerStateUI> vadoruvPlayerStateUI;
  Ref<VadoruvPlayerBuffUI> buffUI;
  Ref<ui::Label> hpText;
  Ref<ui::Label> apText;
  Ref<ui::Group> cv;
  Ref<Node> playerInfoTm;
  Ref<Node> ApHp;
  Ref<Node> atkDamage;
  Ref<Node> MVP;

 private:
  /// The pop-ups rise over the icons while the seat has any.
  void OnLateFrame() override;

  Ref<match::FollowTransform2D> fixedFollowTransform2D;
  Ref<match::FollowTransform2D> fixedHeadFollowowTm2D;
  Ref<match::TextUpDownCounter> mvpDamageTextCounter;
  Ref<Node> m_headAnchor;
  float m_headOffset = 0;
  Color oriHpColor = kWhite;
  Color oriApColor = kWhite;
};

}  // namespace orvane::modes
