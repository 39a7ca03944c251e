#include "modes/jack/ui/vadoruv_player_info_3d.h"

#include "client/theme/texts.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "match/hud/cards/selected_player_card_ui.h"
#include "match/hud/head/game_player_info_3d.h"
#include "match/hud/widgets/counters.h"
#include "match/view/followers.h"
#include "modes/jack/ui/vadoruv_player_state_ui.h"
#include "tables/match/status_effect_table.h"

namespace orvane::modes {
namespace {

constexpr Color kGrayText{0.69803923f, 0.69803923f, 0.69803923f, 1};
constexpr float kGrayAlpha = 0.4f;
constexpr float kMvpCountSeconds = 0.5f;
constexpr float kBuffIconSize = 44;
constexpr float kFxScale = 1.5f;
/// Between the buff icons and the readout under them.
constexpr float kBuffGap = 6;
/// The MVP's count stands below the hero's feet; the stats, the pop-ups and the played card above its name.
constexpr Vec2 kStatsOffset{0, -30};
constexpr float kStatsLift = 62;
constexpr float kStatesLift = 96;
constexpr float kPlayedCardLift = 262;
constexpr float kPlayedCardScale = 0.42f;

}  // namespace

void VadoruvPlayerBuffUIItem::Build(theme::Kit& ui, std::string name, std::string defaultSubjectKey,
                                    std::string_view defaultIcon) {
  subjectKey = std::move(defaultSubjectKey);
  ui.Root().Name(std::move(name));
  ui.Stack().Holds([&] {
    iconImage = ui.Icon(kBuffIconSize, Sprite::Emoji(defaultIcon)).Background(theme::kReadout);
    turnText = ui.Label(theme::kSmall).OneLine().Anchor(ui::kBottomRight, 4, -4);
  });
}

void VadoruvPlayerBuffUIItem::SetData(Sprite sprite, int32_t turnCount) {
  iconImage->SetSprite(std::move(sprite));
  if (turnCount > 0) turnText->SetText(std::to_string(turnCount));
}

void VadoruvPlayerBuffUIItem::SetActive(bool isActive) {
  Component::SetActive(isActive);
  isActivate = isActive;
}

void VadoruvPlayerBuffUIItem::PlayFX() { theme::Flash(iconImage, kFxScale); }

const Sprite& VadoruvPlayerBuffUIItem::iconSprite() const { return iconImage->sprite(); }

const std::string& VadoruvPlayerBuffUIItem::turnCountShown() const { return turnText->text(); }

void VadoruvPlayerBuffUI::Build(theme::Kit& ui) {
  ui.Root().Name("SeatBuffs");
  ui.Row().Gap(6).OnClick(this, &VadoruvPlayerBuffUI::OnPressIcon).Holds([&] {
    buffUIItem = ui.Embed<VadoruvPlayerBuffUIItem>("BuffIcon", "JackHitBuffTitle", "🎯");
    debuffUIItem = ui.Embed<VadoruvPlayerBuffUIItem>("DebuffIcon", "", "");
  });
}

void VadoruvPlayerBuffUI::SetDebuffIconData(const tables::BuffIconData* buffIconData, int32_t turnCount,
                                            const std::string& descText) {
  if (!debuffUIItem) return;
  const Sprite icon =
      buffIconData ? SpriteOf(buffIconData->collectionAtlasName, buffIconData->collectionImageNameInAtlas) : Sprite{};
  debuffUIItem->SetData(icon, turnCount);
  debuffUIItem->desc = descText;
  debuffUIItem->subjectKey = buffIconData ? buffIconData->iconTitleTextID : "";
  debuffUIItem->Show();
  Refresh();
}

void VadoruvPlayerBuffUI::UpdateDebuffText(const std::string& turnCountText, const std::string& descText) {
  if (!debuffUIItem) return;
  debuffUIItem->turnText->SetText(turnCountText);
  debuffUIItem->desc = descText;
  Refresh();
}

void VadoruvPlayerBuffUI::UpdateBuffUI(const std::string& descText) {
  buffUIItem->desc = descText;
  buffUIItem->Show();
  buffUIItem->PlayFX();
  Refresh();
}

void VadoruvPlayerBuffUI::DisableBuffIcon() {
  buffUIItem->Hide();
  Refresh();
}

void VadoruvPlayerBuffUI::DisableDebuffIcon() {
  if (debuffUIItem) debuffUIItem->Hide();
  Refresh();
}

void VadoruvPlayerBuffUI::PlayDebuffFX() {
  if (IsDebuffActivate()) debuffUIItem->PlayFX();
}

void VadoruvPlayerBuffUI::OnPressIcon() { onShowTooltip(*this); }

// An open description follows every change of the icons.
void VadoruvPlayerBuffUI::Refresh() {
  if (tooltipState == 1) onShowTooltip(*this);
}

VadoruvPlayerInfo3D* VadoruvPlayerInfo3D::Of(const match::GamePlayerInfo3D& info3D) {
  return info3D.node()->FindAbove<VadoruvPlayerInfo3D>();
}

void VadoruvPlayerInfo3D::Build(theme::Kit& ui) {
  ui.Root().Name("SeatInfo").Fill();
  cv = ui.Root().With<ui::Group>();
  playerInfo3D = ui.Embed<match::GamePlayerInfo3D>();
  // At the feet, what the result shows once the hand has gone.
  fixedFollowTransform2D = ui.Area().At(0, 0).Size(0).With<match::FollowTransform2D>().Holds([&] {
    atkDamage = ui.Row().Centered().Gap(8).Padding(14, 4).Background(theme::kReadout).At(0, 0).Hidden().Holds([&] {
      ui.Emoji("⚔️", 40);
      mvpDamageTextCounter = ui.Label(theme::kHeading).OneLine().With<match::TextUpDownCounter>();
      MVP = ui.Tag("MVP", theme::kActionColor).Hidden();
    });
  });
  fixedFollowTransform2D->localOffset = kStatsOffset;
  // Over the name, clear of the hand: the stats, then the pop-ups, then the card that the seat plays.
  fixedHeadFollowowTm2D = ui.Area().At(0, 0).Size(0).With<match::FollowTransform2D>().Holds([&] {
    ui.Row().Centered().At(0, kStatsLift).Holds([&] {
      buffUI = ui.Embed<VadoruvPlayerBuffUI>();
      // The readout's panel belongs to the stats, so that the result, which hides them, leaves no empty pill.
      playerInfoTm = ui.Row().Centered().Holds([&] {
        ApHp = ui.Row().Gap(14).Padding(14, 4).Background(theme::kReadout).Holds([&] {
          hpText = ui.Label(theme::Colored(theme::kStrong, theme::kHealthColor)).OneLine();
          apText = ui.Label(theme::Colored(theme::kStrong, theme::kActionColor)).OneLine();
        });
      });
    });
    vadoruvPlayerStateUI = ui.Embed<VadoruvPlayerStateUI>().Anchor(ui::kCenter, 0, kStatesLift).Pivot(ui::kBottom);
    selectedPlayerCardUi = ui.Embed<match::SelectedPlayerCardUi>(false).At(0, kPlayedCardLift).Scale(kPlayedCardScale);
  });
}

void VadoruvPlayerInfo3D::Initialize() {
  buffUI->SetActive(true);
  buffUI->DisableDebuffIcon();
  buffUI->DisableBuffIcon();
  SetActivePlayerInfoUI(false);
  oriHpColor = hpText->color();
  oriApColor = apText->color();
}

void VadoruvPlayerInfo3D::SetFollowerCamera(Camera* camera) {
  fixedFollowTransform2D->ChangeWorldCam(camera);
  fixedHeadFollowowTm2D->ChangeWorldCam(camera);
}

void VadoruvPlayerInfo3D::SetFollowTarget(Node* target) {
  fixedFollowTransform2D->target = target;
  // Until the hero has stood up, the pop-ups wait over its feet.
  if (!m_headAnchor) fixedHeadFollowowTm2D->target = target;
}

// The anchor stays where the head was at this moment, however the hero moves later.
void VadoruvPlayerInfo3D::StartFixUIs(Node* headTarget) {
  if (!headTarget) return;
  Node* anchor = Node::Create("HeadAnchor", node());
  anchor->SetPosition(headTarget->position());
  m_headAnchor = anchor;
  fixedHeadFollowowTm2D->target = anchor;
}

Node* VadoruvPlayerInfo3D::headGroup() const { return fixedHeadFollowowTm2D->node(); }

float VadoruvPlayerInfo3D::HeadHeight() const {
  return fixedHeadFollowowTm2D->node()->localPosition().y - m_headOffset;
}

// The head group takes the offset at its next frame.
void VadoruvPlayerInfo3D::SetHeadOffset(float up) {
  fixedHeadFollowowTm2D->localOffset = Vec2(0, up);
  m_headOffset = up;
}

// The readout stands centred over its seat whatever icons it has: they stand over its left end, outside the centring,
// and take the middle themselves only while the readout is hidden. Beside it, they lay on the numbers of the next seat
// where the seats stand close, as the far row of Ruzu Daza does.
void VadoruvPlayerInfo3D::SetActivePlayerInfoUI(bool setActive) {
  playerInfoTm->SetActive(setActive);
  ui::Box& icons = ui::Box::Of(*buffUI->node());
  if (!setActive) {
    icons.EditHints().floating = false;
    return;
  }
  icons.AnchorAt(ui::kTopLeft, Vec2(0, kBuffGap));
  icons.SetPivot(ui::kBottomLeft);
}

// A pop-up as wide as the readout, as "Choosing...", rises over the icons; a narrow one, as "Away", stays where it
// is, beside them, and leaves the room above for the seat's hit numbers, which the far row has little of.
void VadoruvPlayerInfo3D::OnLateFrame() {
  ui::Box& states = ui::Box::Of(*vadoruvPlayerStateUI->node());
  float lift = kStatesLift;
  const bool hasIcons = buffUI->node()->active() && playerInfoTm->activeSelf() &&
                        (buffUI->buffUIItem->isActivate || buffUI->IsDebuffActivate());
  const Node& group = *headGroup();
  const std::optional<Rect> popUps = hasIcons ? vadoruvPlayerStateUI->ShownSpan(group) : std::nullopt;
  if (popUps) {
    const ui::Box& iconsBox = ui::Box::Of(*buffUI->node());
    const std::optional<Vec2> low = ui::ScreenToLocal(group, ui::LocalToScreen(*buffUI->node(), iconsBox.rect().min()));
    const std::optional<Vec2> high =
        ui::ScreenToLocal(group, ui::LocalToScreen(*buffUI->node(), iconsBox.rect().max()));
    if (low && high && popUps->x < high->x + kBuffGap && popUps->max().x > low->x - kBuffGap)
      lift = std::max(lift, high->y + kBuffGap + (states.anchoredPosition().y - popUps->y));
  }
  if (states.anchoredPosition().y != lift) states.SetAnchoredPosition({0, lift});
}

void VadoruvPlayerInfo3D::SetActiveApHp(bool setActive) { ApHp->SetActive(setActive); }

void VadoruvPlayerInfo3D::SetHpText(int32_t hp) { hpText->SetText(Etc("StatHp", hp)); }

void VadoruvPlayerInfo3D::SetApText(int32_t ap) { apText->SetText(Etc("StatAp", ap)); }

void VadoruvPlayerInfo3D::SetColorHpApGray(bool isGray) {
  hpText->SetColor(isGray ? kGrayText : oriHpColor);
  apText->SetColor(isGray ? kGrayText : oriApColor);
  cv->SetAlpha(isGray ? kGrayAlpha : 1);
}

Color VadoruvPlayerInfo3D::NameColor() const { return playerInfo3D->NameColor(); }

void VadoruvPlayerInfo3D::SetNameColor(Color color) { playerInfo3D->SetNameColor(color); }

void VadoruvPlayerInfo3D::ShowCriticalBuff(int32_t criDmgMultiplier) {
  buffUI->UpdateBuffUI(Etc("JackHitValue", std::to_string(criDmgMultiplier - 100)));
}

void VadoruvPlayerInfo3D::HideCriticalBuff() { buffUI->DisableBuffIcon(); }

void VadoruvPlayerInfo3D::SetActiveBuffUI(bool isActive) { buffUI->SetActive(isActive); }

void VadoruvPlayerInfo3D::SetDebuffIconData(const tables::BuffIconData* buffIconData, int32_t turnCount,
                                            const std::string& desc) {
  buffUI->SetDebuffIconData(buffIconData, turnCount, desc);
}

void VadoruvPlayerInfo3D::UpdateDebuffText(const std::string& turnText, const std::string& desc) {
  buffUI->UpdateDebuffText(turnText, desc);
}

void VadoruvPlayerInfo3D::DisableDebuffIcon() { buffUI->DisableDebuffIcon(); }

void VadoruvPlayerInfo3D::PlayDebuffFX() { buffUI->PlayDebuffFX(); }

void VadoruvPlayerInfo3D::ShowMVP(int32_t damage, bool isMvp, Action onShowMvp) {
  atkDamage->SetActive(true);
  mvpDamageTextCounter->StartCount(0, damage, kMvpCountSeconds, {this, [this, isMvp, onShowMvp] {
                                                                   if (!isMvp) return;
                                                                   MVP->SetActive(true);
                                                                   onShowMvp();
                                                                 }});
}

void VadoruvPlayerInfo3D::ShowMVPDamage(int32_t damage) { ShowMVP(damage, false, {}); }

void VadoruvPlayerInfo3D::ShowState_Duration(VadoruvStateType stateType, float displayDuration,
                                             const std::string& itemValue, Action onEnd) {
  vadoruvPlayerStateUI->ShowState_Duration(stateType, displayDuration, itemValue, std::move(onEnd));
}

void VadoruvPlayerInfo3D::ShowState_Continuous(VadoruvStateType stateType) {
  vadoruvPlayerStateUI->ShowState_Continuous(stateType);
}

void VadoruvPlayerInfo3D::ShowState_Ignore(VadoruvStateType stateType) {
  vadoruvPlayerStateUI->ShowState_Ignore(stateType);
}

void VadoruvPlayerInfo3D::HideState(VadoruvStateType stateType) { vadoruvPlayerStateUI->HideState(stateType); }

void VadoruvPlayerInfo3D::ClearState() { vadoruvPlayerStateUI->Clear(); }

}  // namespace orvane::modes
