/*
 * Builds the widgets of the monster fight's HUD and plays their timed effects. Build creates the
 * widgets and OnStart puts them in their resting state, hidden or blank; the setters and routines
 * that follow use them without creating more, apart from the seats' widgets. A turn shows its
 * target through CorShowTarget, and CorShowJack later plays the dice and their result and fades
 * that target out. The turn timer runs beside this, with a routine that polls it each frame and
 * gives the warning once, stopped through a shared flag.
 */
#include "modes/uraz/ui/didezov_uraz_ui.h"

#include "client/assets/sound_manager.h"
#include "client/net/room_info.h"
#include "client/theme/texts.h"
#include "engine/animation/tween.h"
#include "engine/scene/template.h"
#include "engine/ui/widget.h"
#include "match/board/damage_font.h"
#include "match/hud/cards/card_flourishes.h"
#include "match/hud/head/game_player_info_3d.h"
#include "match/hud/head/game_player_state_ui.h"
#include "match/hud/widgets/time_slider.h"
#include "match/view/followers.h"
#include "modes/jack/ui/vadoruv_player_info_3d.h"
#include "modes/jack/ui/vadoruv_player_state_ui.h"
#include "modes/jack/ui/vadoruv_skill_display_ui.h"
#include "modes/jack/vadoruv_define.h"
#include "modes/jack/vadoruv_player.h"

namespace orvane::modes {
namespace {

namespace Consts = VadoruvDefine::MobjackConsts;
using match::GamePlayerStateUi;

// Indexed by skill, like the icons, turn texts and description rows; the icon and its row share
// the same picture.
constexpr std::array<const char*, DidezovUrazUI::kMonsterSkillCount> kMonsterSkillEmoji = {"👹", "📈", "💚"};
constexpr float kSkillIconSize = 64;
constexpr float kTimerWidth = 420;
constexpr float kDescWidth = 700;
constexpr float kFxSize = 320;
/// The centre texts: the pause before they come, how long they take to come, and how big they grow.
constexpr float kTextDelay = 0.2f;
constexpr float kTextDuration = 0.3f;
constexpr float kTextEndScale = 1.2f;
constexpr float centerTweenDuration_JackHit = 1.0f;
constexpr float textCGFadeInTime = 0.2f;
constexpr float textCGFadeOutTime = 0.3f;
// 0.2 + 0.3 = 0.5 s, which CorShowTarget also waits before it flashes the target.
constexpr float centerTextTweenTime = kTextDelay + kTextDuration;
constexpr float kTargetFadeSeconds = 0.5f;
constexpr float kFxSeconds = 0.8f;
constexpr Vec2 kMonsterStateOffset{0, 220};
/// From the top of the screen to the top of the notice, which stands just under the target number: in the middle of
/// the arena it lay on the dice that the near seats play beside their cards.
constexpr float kNoticeDrop = 190;

}  // namespace

void DidezovUrazUI::Build(theme::Kit& ui) {
  BuildFrame(ui);
  BuildMonster(ui);
  BuildTarget(ui);
  BuildCentre(ui);
  m_timeSlider = ui.Embed<match::TimeSlider>()
                     .Name("TurnTimer")
                     .Width(kTimerWidth)
                     .Anchor(ui::kTopRight, -theme::kMargin, -theme::kMargin);
  // Shares the timer's corner and stands 90 lower, so that the two do not overlap.
  vadoruvSkillDisplayUI =
      ui.Embed<VadoruvSkillDisplayUI>().Anchor(ui::kTopRight, -theme::kMargin, -theme::kMargin - 90);
  // Covers the whole screen, so it must let clicks through to the widgets it lies over.
  monsterUniqueSkillEdgeFX = ui.Panel(theme::Edged(theme::Solid(kClear, 0), theme::kOtherColor, 18))
                                 .Name("UniqueSkillEdge")
                                 .Fill()
                                 .PassThrough()
                                 .Hidden();
}

void DidezovUrazUI::BuildMonster(theme::Kit& ui) {
  ui.Panel([&] {
      monsterNameText = ui.Label(theme::Left(theme::kHeading)).Name("MonsterName").OneLine();
      ui.Row().Gap(theme::kGap).Holds([&] {
        monsterHpText = ui.Label(theme::Colored(theme::kStrong, theme::kHealthColor)).OneLine();
        monsterApText = ui.Label(theme::Colored(theme::kStrong, theme::kActionColor)).OneLine();
      });
      ui.Row().Gap(8).OnClick(this, [this] { SetActiveMonsterSkillDesc(true); }).Holds([&] {
        for (size_t i = 0; i < kMonsterSkillCount; ++i) {
          monsterSkillIcons.at(i) = ui.Stack().Name("MonsterSkill" + std::to_string(i)).Holds([&] {
            ui.Icon(kSkillIconSize, Sprite::Emoji(kMonsterSkillEmoji.at(i))).Background(theme::kReadout);
            monsterSkillTurnTexts.at(i) = ui.Label(theme::kStrong).OneLine().Anchor(ui::kBottomRight, 6, -6);
          });
        }
      });
    })
      .Name("MonsterPanel")
      .Width(340)
      .Anchor(ui::kTopLeft, theme::kMargin, -theme::kMargin);
  // Fills the screen and is switched on and off together with the descriptions, so that a click on
  // it closes them.
  monsterSkillCloseTab =
      ui.Area().Name("MonsterSkillCloseTab").Fill().OnClick(this, [this] { SetActiveMonsterSkillDesc(false); });
  monsterSkillDesc = ui.Panel([&] {
                         for (size_t i = 0; i < kMonsterSkillCount; ++i) {
                           monsterSkillDescItems.at(i) =
                               ui.Embed<VadoruvBuffDescItem>("MonsterSkillDesc" + std::to_string(i));
                         }
                       })
                         .Name("MonsterSkillDescs")
                         .Width(kDescWidth)
                         .Anchor(ui::kTopLeft, theme::kMargin, -260);
  // An area without size that follows the monster. The state display and the damage numbers are
  // its children, so moving this one node carries them all.
  monsterStateFollow = ui.Area().At(0, 0).Size(0).With<match::FollowTransform2D>().Holds(
      [&] { monsterStateUI = ui.Embed<GamePlayerStateUi>(); });
  monsterStateFollow->localOffset = kMonsterStateOffset;
  for (Ref<match::DamageFontUI>& font : damageFontUIs) {
    font = Instantiate<match::DamageFontUI>(match::DamageFontUI::kPath, monsterStateFollow->node());
  }
}

void DidezovUrazUI::BuildTarget(theme::Kit& ui) {
  targetDiceCanvasGroup =
      ui.Row().Name("TargetDice").Centered().Gap(theme::kGap).Anchor(ui::kTop, 0, -90).With<ui::Group>().Holds([&] {
        for (size_t i = 0; i < upDownBundles.size(); ++i) {
          // Place 0 is the upward target and place 1 the downward one. CorShowTarget,
          // isTargetShown and targetShown choose by the same rule.
          const bool isOver = i == 0;
          upDownBundles.at(i) = ui.Row().Centered().Gap(8).Name(isOver ? "TargetOver" : "TargetUnder").Holds([&] {
            ui.Emoji(isOver ? "⬆️" : "⬇️", 56);
            targetNumberTexts.at(i) = ui.Label(theme::Sized(theme::kBanner, 72)).OneLine();
          });
        }
      });
}

void DidezovUrazUI::BuildCentre(theme::Kit& ui) {
  playPointText = ui.Label(theme::Sized(theme::kBanner, 120)).Name("PlayPoint").OneLine().At(0, 80);
  // The group holds only the hit title, so fading or scaling it leaves the dice total alone,
  // although both stand at the same place.
  textCanvasGroup = ui.Stack().At(0, 80).With<ui::Group>().Holds([&] {
    jackHitText =
        ui.Label(theme::Colored(theme::Sized(theme::kBanner, 110), theme::kActionColor)).Name("JackHitTitle").OneLine();
  });
  failAnimation = ui.Emoji("❌", 200).Name("JackMiss").At(0, 80);
  playerDiceFX = match::FlashPlace(ui, kFxSize).At(0, 80);
}

// Before the first frame, once the frame has been set.
void DidezovUrazUI::OnStart() {
  ui::Box& notice = ui::Box::Of(*messageNode());
  notice.AnchorAt(ui::kTop, {0, -kNoticeDrop});
  // With the pivot at its top edge as well, the notice keeps its distance from the top of the
  // screen whatever its height.
  notice.SetPivot(ui::kTop);
  m_timeSlider->Hide();
  m_timeSlider->DefaultTime = Consts::PLAYER_TURN_TIME;
  for (const Ref<Node>& bundle : upDownBundles) bundle->SetActive(false);
  for (const Ref<match::DamageFontUI>& font : damageFontUIs) {
    if (font) font->InitTweens();
  }
  InitCenterTweenTexts();
  // The target is hidden by its alpha, while the bundles inside are switched by SetActive. Both
  // must be on for it to be seen, and CorShowTarget sets both.
  targetDiceCanvasGroup->SetAlpha(0);
  failAnimation->SetActive(false);
  SetActiveMonsterSkillDesc(false);
  for (const Ref<ui::Label>& text : monsterSkillTurnTexts) {
    if (text) text->SetText("");
  }
  vadoruvSkillDisplayUI->Initialize();
}

void DidezovUrazUI::InitMonsterStateUI(Node* anchor, Camera* camera) {
  monsterStateFollow->target = anchor;
  monsterStateFollow->ChangeWorldCam(camera);
}

void DidezovUrazUI::CreatePlayerInfo3D(VadOruvPlayer& seat, const PlayerInfo& player, Camera* camera) {
  // Qualified, because the overload declared in this class hides the base's one without
  // parameters.
  match::GamePlayerInfo3D* info3D = VadoruvUIBase::CreatePlayerInfo3D();
  VadoruvPlayerInfo3D* widget = info3D ? VadoruvPlayerInfo3D::Of(*info3D) : nullptr;
  // Without the widget the seat is given no info display at all.
  if (!widget) return;
  info3D->Initialize(player, false);
  // The board's display and the seat widget each follow a node of their own, so both need the
  // camera.
  info3D->SetFollowerWorldCamera(camera);
  widget->SetFollowerCamera(camera);
  widget->vadoruvPlayerStateUI->Initialize(
      ColorOf(player.isLocalPlayer ? tables::ColorEnum::TEAM_COLOR_MINE : tables::ColorEnum::TEAM_COLOR_1));
  seat.SetInfoUI(info3D, widget);
}

Node* DidezovUrazUI::PlayerInfo3DParent() { return seatWidgetsParent(); }

void DidezovUrazUI::SetTimerActions(Action onTimeOver, Action onWarning) {
  m_timeSlider->SetTimeOverAction(std::move(onTimeOver));
  // The slider reports only the end of the time; the warning is kept here for CorCheckWarningTime
  // to call.
  onWarningTimeAction = std::move(onWarning);
}

void DidezovUrazUI::SetMonsterName(const std::string& text) { monsterNameText->SetText(text); }

void DidezovUrazUI::SetMonsterHpText(int32_t hp) { monsterHpText->SetText(Etc("StatHp", hp)); }

void DidezovUrazUI::SetMonsterApText(int32_t ap) { monsterApText->SetText(Etc("StatAp", ap)); }

void DidezovUrazUI::AddMonsterHp(int32_t addHp, Action onEnd) {
  // Shows the change over the monster only. The total in the panel is written by SetMonsterHpText.
  monsterStateUI->ShowStateUi(GamePlayerStateUi::StateType::Health, GamePlayerStateUi::ShowNumberType::PlusOrMinus,
                              addHp, monsterStateTime, {}, std::move(onEnd));
}

void DidezovUrazUI::AddMonsterAp(int32_t addAp, Action onEnd) {
  monsterStateUI->ShowStateUi(GamePlayerStateUi::StateType::Attack, GamePlayerStateUi::ShowNumberType::PlusOrMinus,
                              addAp, monsterStateTime, {}, std::move(onEnd));
}

void DidezovUrazUI::ShowMonsterDamageFont(int32_t index, int32_t damage, int32_t sizeIdx) {
  // Both tests are needed: std::cmp_greater_equal compares true values, so -1 is not >= 4 and
  // would get past the second one. With four fonts, 0 to 3 pass.
  if (index < 0 || std::cmp_greater_equal(index, damageFontUIs.size())) return;
  match::DamageFontUI* font = damageFontUIs.at(static_cast<size_t>(index)).Get();
  // A font whose template could not be instantiated is left empty, and its number is then simply
  // not shown.
  if (!font) return;
  font->InitSize(sizeIdx);
  font->ShowInRange(damage);
}

void DidezovUrazUI::ShowTurnTimer() {
  m_timeSlider->Show(0.0f);
  StartRoutine(CorCheckWarningTime());
}

void DidezovUrazUI::PauseTurnTimer() {
  m_timeSlider->Stay(false);
  // The warning routine sees this at its next check and ends without warning; ResumeTurnTimer
  // starts a new one if it is still due.
  isCheckingWarningTime = false;
}

void DidezovUrazUI::ResumeTurnTimer() {
  // Acts only on a timer that was paused; one that is running or was not held is left as it is.
  if (m_timeSlider->isPlaying() || !m_timeSlider->IsStay()) return;
  m_timeSlider->Restart();
  // The warning has been given already once so little time is left.
  if (m_timeSlider->currentRemainTime() > Consts::WARNING_TIME) StartRoutine(CorCheckWarningTime());
}

void DidezovUrazUI::HideTurnTimer() {
  m_timeSlider->Hide();
  isCheckingWarningTime = false;
}

// Waits frame by frame until the timer is running with WARNING_TIME or less remaining, then calls
// the warning once. Clearing the flag during the wait ends it silently.
Routine DidezovUrazUI::CorCheckWarningTime() {
  isCheckingWarningTime = true;
  // A paused timer has no time left to speak of.
  while (!m_timeSlider->isPlaying() || m_timeSlider->currentRemainTime() > Consts::WARNING_TIME) {
    if (!isCheckingWarningTime) co_return;
    co_await NextFrame();
  }
  onWarningTimeAction();
  isCheckingWarningTime = false;
}

void DidezovUrazUI::ShowMobjackDiceUI(int32_t targetNumber, bool isUpDown) {
  StartRoutine(CorShowTarget(targetNumber, isUpDown));
}

// Only the chosen bundle gets the new number; the other is switched off and keeps its old text.
// The target stays up after the flash until CorShowJack fades it.
Routine DidezovUrazUI::CorShowTarget(int32_t targetNumber, bool isUpDown) {
  const size_t shown = isUpDown ? 0 : 1;
  targetNumberTexts.at(shown)->SetText(std::to_string(targetNumber));
  upDownBundles.at(0)->SetActive(isUpDown);
  upDownBundles.at(1)->SetActive(!isUpDown);
  targetDiceCanvasGroup->SetAlpha(1);
  co_await Seconds(centerTextTweenTime);
  theme::Flash(targetDiceCanvasGroup, 1.2f);
}

bool DidezovUrazUI::isTargetShown(bool isUpDown) const {
  // The fade leaves the bundle active and only lowers the alpha, so both must be asked. A target
  // still fading counts as shown.
  return upDownBundles.at(isUpDown ? 0 : 1)->activeSelf() && targetDiceCanvasGroup->alpha() > 0;
}

// Gives the text of that side even while it is hidden, so it may be an earlier turn's number;
// isTargetShown tells whether it is current.
const std::string& DidezovUrazUI::targetShown(bool isUpDown) const {
  return targetNumberTexts.at(isUpDown ? 0 : 1)->text();
}

void DidezovUrazUI::SetJackHitText(const std::string& text) { jackHitText->SetText(text); }

void DidezovUrazUI::InitCenterTweenTexts() {
  playPointText->node()->SetActive(false);
  jackHitText->node()->SetActive(false);
}

// Runs in order: dice burst, result text, result burst, pause, fading of the target. A success
// takes about 0.8 + 1 = 1.8 s, as the dice outlast the text's start; a hit takes about 0.2 + 1.0 +
// 1 = 2.2 s. The target's last fade and the miss mark run on after the routine has ended.
Routine DidezovUrazUI::CorShowJack(int32_t jackResult, int32_t totalPlayerDice) {
  // Kept so that it can be awaited below, while the text comes in at the same time.
  const Sequence playerDice = match::FlashPicture(playerDiceFX, Sprite::Emoji("🎲"), kFxSeconds);
  PlaySFX("DiceRoll");
  const bool isJackHit = jackResult == Consts::JACK_HIT || jackResult == Consts::JACK_POT;
  const char* effect = "✨";
  if (isJackHit) {
    effect = "🎯";
    jackHitText->node()->SetActive(true);
  } else if (jackResult == Consts::JACK_SUCCESS || jackResult == Consts::JACK_FAILED) {
    effect = jackResult == Consts::JACK_SUCCESS ? "✨" : "💨";
    playPointText->SetText(std::to_string(totalPlayerDice));
    playPointText->node()->SetActive(true);
  } else {
    // A result other than the four above ends here, before any text is shown and before the target
    // fades.
    co_return;
  }
  // Returns at once for a dice total, whose 0.5 s tween then runs alongside the 0.8 s of dice; for
  // a hit it lasts until the title begins to fade.
  co_await CorTextTween(isJackHit);
  co_await playerDice;
  // The burst of the result goes on through the pause after it.
  match::FlashPicture(playerDiceFX, Sprite::Emoji(effect), kFxSeconds);
  // Long enough for the hit title's 0.3 s fade to finish before InitCenterTweenTexts switches the
  // text off.
  co_await Seconds(targetDiceDelay);
  targetDiceCanvasGroup->FadeTo(0, kTargetFadeSeconds);
  if (jackResult == Consts::JACK_FAILED) {
    failAnimation->SetActive(true);
    ShakePosition(failAnimation, kFxSeconds, {.strength = {24, 0, 0}, .vibrato = 20});
    // The mark goes with its shake, or it would stand over the next turn's target.
    CallAfter(kFxSeconds, {this, [this] { failAnimation->SetActive(false); }});
  }
  InitCenterTweenTexts();
}

// A dice total only has its tween started, growing from 0.4 to full size. A hit is held on screen,
// and the routine returns as its fade-out begins.
Routine DidezovUrazUI::CorTextTween(bool isJackHit) {
  if (!isJackHit) {
    ScaleTo(playPointText, 1, kTextDuration).From(0.4f).SetDelay(kTextDelay).SetEase(Ease::kOutBack);
    co_return;
  }
  co_await Seconds(kTextDelay);
  textCanvasGroup->FadeTo(1, textCGFadeInTime).From(0.0f);
  // Lasts 1.0 + 0.3 = 1.3 s, so the title is still growing while it fades.
  ScaleTo(textCanvasGroup, kTextEndScale, centerTweenDuration_JackHit + textCGFadeOutTime).From(1.0f);
  co_await Seconds(centerTweenDuration_JackHit);
  textCanvasGroup->FadeTo(0, textCGFadeOutTime);
}

bool DidezovUrazUI::isMissShown() const { return failAnimation->activeSelf(); }

// The panel and the area that closes it go together; leaving the area on alone would keep it
// catching clicks over the screen.
void DidezovUrazUI::SetActiveMonsterSkillDesc(bool isActive) {
  monsterSkillDesc->SetActive(isActive);
  monsterSkillCloseTab->SetActive(isActive);
}

bool DidezovUrazUI::isMonsterSkillDescShown() const { return monsterSkillDesc->activeSelf(); }

void DidezovUrazUI::OnExecuteMonsterSkill(int32_t index) {
  if (index < 0 || std::cmp_greater_equal(index, monsterSkillIcons.size())) return;
  theme::Flash(monsterSkillIcons.at(static_cast<size_t>(index)), 1.4f);
}

void DidezovUrazUI::SetTurnText(int32_t index, const std::string& turnCountText) {
  if (index < 0 || std::cmp_greater_equal(index, monsterSkillTurnTexts.size())) return;
  monsterSkillTurnTexts.at(static_cast<size_t>(index))->SetText(turnCountText);
}

void DidezovUrazUI::SetActiveMonsterSkillIcon(int32_t index, bool isActive) {
  if (index < 0 || std::cmp_greater_equal(index, monsterSkillIcons.size())) return;
  monsterSkillIcons.at(static_cast<size_t>(index))->SetActive(isActive);
}

void DidezovUrazUI::SetMonsterSkillDesc(int32_t index, const std::string& title, const std::string& desc) {
  if (index < 0 || std::cmp_greater_equal(index, monsterSkillDescItems.size())) return;
  VadoruvBuffDescItem& row = *monsterSkillDescItems.at(static_cast<size_t>(index));
  row.SetData(Sprite::Emoji(kMonsterSkillEmoji.at(static_cast<size_t>(index))), title, desc);
  // Switches on the row only; it is seen once the panel around it is opened.
  row.SetActive(true);
}

void DidezovUrazUI::HideMonsterSkillDesc(int32_t index) {
  if (index < 0 || std::cmp_greater_equal(index, monsterSkillDescItems.size())) return;
  monsterSkillDescItems.at(static_cast<size_t>(index))->SetActive(false);
}

void DidezovUrazUI::SetActiveUniqueSkillEdge(bool isActive) { monsterUniqueSkillEdgeFX->SetActive(isActive); }

// Closes the three kinds of explanation: the monster's skills, the party's skills and the tooltip
// of the base class.
void DidezovUrazUI::HideTooltips() {
  SetActiveMonsterSkillDesc(false);
  vadoruvSkillDisplayUI->SetActiveSkillTooltip(false);
  HideTooltip();
}

void DidezovUrazUI::SetSkillActive(SkillType skillType, bool isActive) {
  vadoruvSkillDisplayUI->SetSkillActive(skillType, isActive);
}

void DidezovUrazUI::CastSkillIcon(int32_t index) {
  // Checked before the cast, so that only numbers below kKindCount become a SkillType.
  if (index < 0 || std::cmp_greater_equal(index, VadoruvSkillDisplayUI::kKindCount)) return;
  vadoruvSkillDisplayUI->CastSkillIcon(static_cast<SkillType>(index));
}

void DidezovUrazUI::ShowJackHitSubject(const std::string& text) {
  // This text belongs to the skill display and is not the centre title that SetJackHitText writes.
  // No method of this class switches the subject off again.
  vadoruvSkillDisplayUI->jackHitText->SetText(text);
  vadoruvSkillDisplayUI->jackHitSubject->SetActive(true);
  theme::Flash(vadoruvSkillDisplayUI->jackHitSubject);
}

void DidezovUrazUI::SetSkillTooltip(SkillType skillType, const std::string& text) {
  vadoruvSkillDisplayUI->SetSkillTooltipText(skillType, text);
}

}  // namespace orvane::modes
