#include "modes/ruzu/ui/hero_jack_ui.h"

#include <utility>

#include "client/assets/sound_manager.h"
#include "client/net/room_info.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "engine/animation/tween.h"
#include "engine/scene/template.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "match/hud/cards/card_flourishes.h"
#include "match/hud/cards/selected_player_card_ui.h"
#include "match/hud/head/game_player_info_3d.h"
#include "match/hud/widgets/time_slider.h"
#include "match/view/followers.h"
#include "modes/jack/ui/vadoruv_player_info_3d.h"
#include "modes/jack/ui/vadoruv_player_state_ui.h"
#include "modes/jack/ui/vadoruv_skill_display_ui.h"
#include "modes/ruzu/hero_jack_player.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::modes {
namespace {

namespace Consts = VadoruvDefine::MobjackConsts;

/// Narrow enough to leave the far row's outer stats clear while our side aims close up.
constexpr float kTeamPanelWidth = 320;
constexpr float kTargetFadeSeconds = 0.5f;
constexpr float kCenterTextTweenTime = 0.5f;
constexpr float kTextFadeInSeconds = 0.2f;
constexpr float kTextFadeOutSeconds = 0.3f;
constexpr float kHitShakeSeconds = 0.4f;
constexpr float kHitSettleSeconds = 0.5f;
constexpr float kHitScale = 1.3f;
constexpr float kFaintDie = 0.5f;
constexpr Color kHitColor = {0.6862745f, 0.039215688f, 0.078431375f, 1};
/// How far the other side's played cards come down from where ours stand, and how much smaller they are.
constexpr float kEnemyCardDrop = 120;
constexpr float kEnemyCardScale = 0.75f;
/// Over our row stands the far one, so our played cards go beside our heroes' faces, in the gap to the next hero,
/// and their dice over them, beside the stats.
constexpr Vec3 kOwnCardPlace{125, -50, 0};
constexpr Vec3 kOwnDieOverCard{0, 330, 0};
/// A side's "Jack Hit!" or total stands under its panel: over the arena's edge, beside the rows, where no seat's
/// numbers, stats or head reach in any look of the camera.
constexpr float kTitleDrop = 360;
constexpr float kTitleSize = 56;
/// Over the hand, which has nothing to play while the turn's verdict shows: no band of the arena is free of heroes.
constexpr float kVerdictRise = 200;
/// Beside the round's number, over the far row's marks.
constexpr float kBonusAside = 270;
/// The hit numbers and markers stand over the seat's stats, which keep their place on the screen as the camera moves.
constexpr float kSeatMarksLift = 150;
constexpr float kSeatMarksGap = 8;
/// The marks keep this far under the top of the HUD when they stand over a far seat's card, below the tie bonus.
constexpr float kSeatMarksTopMargin = 84;

/// The top edge of what `shown` draws, in the coordinates of `space`.
std::optional<float> TopIn(const Node& space, const Node& shown) {
  const ui::Box* box = shown.Get<ui::Box>();
  if (!box) return std::nullopt;
  const std::optional<Vec2> corner = ui::ScreenToLocal(space, ui::LocalToScreen(shown, box->rect().max()));
  if (!corner) return std::nullopt;
  return corner->y;
}

/// Places one seat's marks late in the frame, once the seat's widget has followed its seat: it is enabled after that
/// widget, so its turn comes after the widget's.
class SeatMarksPlacer final : public Component {
 public:
  Action place;

 private:
  void OnLateFrame() override { place(); }
};

constexpr std::array<const char*, HeroJackUI::kResultCount> kResultKeys = {"HeroJackRoundLost", "HeroJackRoundWon",
                                                                           "HeroJackRoundDraw"};
constexpr std::array<const char*, HeroJackUI::kResultCount> kResultEmoji = {"🛡️", "⚔️", "🤝"};

}  // namespace

void HeroJackUI::Build(theme::Kit& ui) {
  BuildFrame(ui);
  for (size_t team = 0; team < kTeamCount; ++team) BuildTeam(ui, team);
  BuildCentre(ui);
  BuildSeatMarks(ui);
}

void HeroJackUI::BuildTeam(theme::Kit& ui, size_t team) {
  const bool isOurs = team == 0;
  const Color color = isOurs ? theme::kOwnColor : theme::kOtherColor;
  TeamPanel& panel = m_teams.at(team);
  const Vec2 corner = isOurs ? ui::kTopLeft : ui::kTopRight;
  const float x = isOurs ? theme::kMargin : -theme::kMargin;
  ui.Panel([&] {
      ui.Localized(theme::Colored(theme::Left(theme::kHeading), color),
                   isOurs ? "HeroJackOurSide" : "HeroJackOtherSide")
          .OneLine();
      ui.Row().Gap(theme::kGap).Holds([&] {
        panel.hpText = ui.Label(theme::Colored(theme::kStrong, theme::kHealthColor)).Name("TeamHp").OneLine();
        panel.sumText = ui.Label(theme::Colored(theme::kStrong, theme::kActionColor)).Name("TeamSum").OneLine();
      });
      panel.timer = ui.Embed<match::TimeSlider>().Name("TurnTimer").Width(kTeamPanelWidth - 2 * theme::kGap);
      panel.skills = ui.Embed<VadoruvSkillDisplayUI>();
    })
      .Name(isOurs ? "OurTeam" : "OtherTeam")
      .Width(kTeamPanelWidth)
      .Anchor(corner, x, -theme::kMargin);
  const float centre = x + (isOurs ? kTeamPanelWidth : -kTeamPanelWidth) / 2;
  panel.textCanvasGroup =
      ui.Stack()
          .Width(kTeamPanelWidth)
          .Anchor(corner, centre, -kTitleDrop)
          .Pivot(ui::kCenter)
          .With<ui::Group>()
          .Holds([&] {
            panel.jackHitText = ui.Label(theme::Colored(theme::Sized(theme::kBanner, kTitleSize), theme::kActionColor))
                                    .Name("JackHitTitle")
                                    .Width(kTeamPanelWidth)
                                    .OneLine();
          });
}

void HeroJackUI::BuildCentre(theme::Kit& ui) {
  targetDiceCanvasGroup =
      ui.Row().Name("TargetDice").Centered().Gap(8).Anchor(ui::kTop, 0, -90).With<ui::Group>().Holds([&] {
        ui.Emoji("🎯", 56);
        targetNumberText = ui.Label(theme::Sized(theme::kBanner, 72)).OneLine();
      });
  for (size_t i = 0; i < kResultCount; ++i) {
    diceResultFXs.at(i) = ui.Row()
                              .Name(std::string("DiceResult") + kResultKeys.at(i))
                              .Centered()
                              .Gap(8)
                              .Anchor(ui::kBottom, 0, kVerdictRise)
                              .Background(theme::kReadout)
                              .Holds([&] {
                                ui.Emoji(kResultEmoji.at(i), 48);
                                ui.Localized(theme::Sized(theme::kBanner, 36), kResultKeys.at(i)).OneLine();
                              });
  }
  splitStageGameObject = ui.Row()
                             .Name("ExtraRound")
                             .Centered()
                             .Gap(8)
                             .Anchor(ui::kTop, kBonusAside, -theme::kMargin)
                             .Background(theme::kReadout)
                             .Holds([&] {
                               splitStageJackHit = ui.Emoji("🎯", 40);
                               ui.Emoji("🔥", 40);
                               splitStageDamageText =
                                   ui.Label(theme::Colored(theme::kStrong, theme::kActionColor)).OneLine();
                             });
}

void HeroJackUI::BuildSeatMarks(theme::Kit& ui) {
  for (SeatMarks& marks : m_seats) {
    // The markers stand beside the numbers, in one row: over a far seat's pop-ups, in the close look of our aim, a
    // second row would reach the top of the screen.
    marks.place = ui.Area().At(0, 0).Size(0).Holds([&] {
      ui.Row().Centered().Gap(4).Holds([&] {
        // On a plate, as the numbers are, since a near seat's marks come over the far hero behind it.
        marks.markerPlate = ui.Stack().Padding(8, 2).Background(theme::kReadout).Hidden().Holds([&] {
          marks.markers = ui.Label(theme::Sized(theme::kStrong, 40)).Name("TargetMarkers").OneLine();
        });
        marks.hitDice = ui.Row().Centered().Gap(4).Name("HitDice").Holds([&] {
          for (size_t i = 0; i < kHitDiceSlots; ++i) {
            marks.slotBoxes.at(i) = ui.Stack().Size(44).Background(theme::kReadout).Holds([&] {
              marks.slots.at(i) = ui.Label(theme::Sized(theme::kStrong, 30)).OneLine();
            });
          }
        });
      });
    });
    marks.diePlace = ui.Area().At(0, 0).Size(0).PassThrough().With<match::FollowTransform2D>();
  }
}

// Before the first frame, once the frame has been set.
void HeroJackUI::OnStart() {
  if (Node* message = messageNode(); !message->children().empty()) {
    ui::Box::Of(*message->children().front()).EditHints().maxSize.x = kNoticeMaxWidth;
  }
  for (TeamPanel& panel : m_teams) {
    panel.timer->Hide();
    panel.timer->DefaultTime = VadoruvDefine::HerojackConsts::PLAYER_TURN_TIME;
    panel.skills->Initialize();
    panel.jackHitText->node()->SetActive(false);
    panel.textCanvasGroup->SetAlpha(0);
  }
  targetDiceCanvasGroup->SetAlpha(0);
  HideExtraRound();
  HideDiceMatchResult();
  for (SeatMarks& marks : m_seats) {
    marks.hitDice->SetActive(false);
    marks.markers->SetText("");
    marks.markerPlate->SetActive(false);
  }
}

HeroJackUI::TeamPanel* HeroJackUI::Team(int32_t team) {
  if (team < 0 || std::cmp_greater_equal(team, m_teams.size())) return nullptr;
  return &m_teams.at(static_cast<size_t>(team));
}

HeroJackUI::SeatMarks* HeroJackUI::Marks(int32_t seatIdx) {
  if (seatIdx < 0 || std::cmp_greater_equal(seatIdx, m_seats.size())) return nullptr;
  return &m_seats.at(static_cast<size_t>(seatIdx));
}

void HeroJackUI::CreatePlayerInfo3D(HeroJackPlayer& seat, const PlayerInfo& player, Camera* camera, bool isEnemy) {
  match::GamePlayerInfo3D* info3D = VadoruvUIBase::CreatePlayerInfo3D();
  VadoruvPlayerInfo3D* widget = info3D ? VadoruvPlayerInfo3D::Of(*info3D) : nullptr;
  if (!widget) return;
  info3D->Initialize(player, isEnemy);
  info3D->SetFollowerWorldCamera(camera);
  widget->SetFollowerCamera(camera);
  const tables::ColorEnum color = player.isLocalPlayer ? tables::ColorEnum::TEAM_COLOR_MINE
                                  : isEnemy            ? tables::ColorEnum::TEAM_COLOR_2
                                                       : tables::ColorEnum::TEAM_COLOR_1;
  widget->vadoruvPlayerStateUI->Initialize(ColorOf(color));
  seat.SetInfoUI(info3D, widget);
  // Over the far row the cards that the other side plays would leave the top of the screen: they come down, smaller;
  // over our row they would hide the far heroes' heads.
  Node& played = *widget->selectedPlayerCardUi->node();
  if (isEnemy) {
    played.SetLocalPosition(played.localPosition() - Vec3(0, kEnemyCardDrop, 0));
    played.SetLocalScale(played.localScale() * kEnemyCardScale);
  } else {
    played.SetLocalPosition(kOwnCardPlace);
    widget->selectedPlayerCardUi->dicePivot()->SetLocalPosition(kOwnDieOverCard);
  }
  if (SeatMarks* marks = Marks(seat.jackPlayerIdx)) {
    marks->place->SetParent(widget->headGroup());
    marks->place->SetLocalPosition(Vec3(0, kSeatMarksLift, 0));
    marks->states = widget->vadoruvPlayerStateUI;
    marks->played = widget->selectedPlayerCardUi->selectedCardObj;
    marks->diePlace->ChangeWorldCam(camera);
    marks->place->Add<SeatMarksPlacer>()->place = {this, [this, marks] { PlaceSeatMarks(*marks); }};
  }
}

void HeroJackUI::OnLateFrame() { PlaceNoticeInCorner(); }

// A seat's pop-ups grow upwards from over its stats; its hit numbers and markers stay above them, so that "Away" or
// a blow's damage is never hidden under the numbers that say how to hit the seat. They rise only as far as these
// reach: in the close look of our aim the far row's marks have little room under the top of the screen.
// Once the hit numbers have gone the blows are coming, and a far seat's shield comes up as its card under the
// markers, which stay until the blow lands: from then on the markers stand over the card's place whether it shows or
// not, so that they do not jump up as it comes and down as it goes. They rise as the hit numbers go and the camera
// draws back from our aim, no further than the top of the screen allows on the way.
void HeroJackUI::PlaceSeatMarks(SeatMarks& marks) {
  if (!marks.states || marks.place->children().empty()) return;
  ui::SettleLayout();
  Node& head = *marks.place->parent();
  Node& row = *marks.place->children().front();
  const Rect rowRect = ui::Box::Of(row).rect();
  const float rowBottom = row.localPosition().y + rowRect.min().y;
  float lift = kSeatMarksLift;
  if (const std::optional<float> popUpsTop = marks.states->ShownTop(head))
    lift = std::max(lift, *popUpsTop + kSeatMarksGap - rowBottom);
  Node& hud = *node();
  const Vec2 roofInHud(0, ui::Box::Of(hud).size().y * 0.5f - kSeatMarksTopMargin);
  const std::optional<Vec2> roof = ui::ScreenToLocal(head, ui::LocalToScreen(hud, roofInHud));
  const float rowTop = row.localPosition().y + rowRect.max().y;
  const Node* card = marks.played.Get();
  if (card && !marks.hitDice->activeSelf()) {
    const std::optional<float> cardTop = TopIn(head, *card);
    if (cardTop && roof) lift = std::max(lift, std::min(*cardTop + kSeatMarksGap - rowBottom, roof->y - rowTop));
  }
  // Over a seat with buff icons the pop-ups stand higher, and under the top of the screen there is room for so much.
  if (roof) lift = std::min(lift, std::max(kSeatMarksLift, roof->y - rowTop));
  marks.place->SetLocalPosition(Vec3(0, lift, 0));
}

// The notice grows from the corner with its text, whose size the layout settles first.
void HeroJackUI::PlaceNoticeInCorner() {
  Node* message = messageNode();
  if (!message->activeSelf() || message->children().empty()) return;
  ui::SettleLayout();
  const ui::Box* pill = message->children().front()->Get<ui::Box>();
  if (!pill) return;
  const Vec2 corner = ui::Box::Of(*node()).size() * -0.5f;
  message->SetLocalPosition(Vec3(corner + kNoticeCorner + pill->size() * 0.5f, 0));
}

void HeroJackUI::SetTimerActions(Action onTimeOver, Action onTimeOverEnemy, Action onWarning) {
  m_teams.at(0).timer->SetTimeOverAction(std::move(onTimeOver));
  m_teams.at(1).timer->SetTimeOverAction(std::move(onTimeOverEnemy));
  onWarningTimeAction = std::move(onWarning);
}

void HeroJackUI::ShowTurnTimer(int32_t team, bool isPassWarning) {
  for (size_t t = 0; t < kTeamCount; ++t) {
    if (team < 0 || std::cmp_equal(team, t)) m_teams.at(t).timer->Show(0.0f);
  }
  if (team < 0 || (team == 0 && !isPassWarning)) StartRoutine(CorCheckWarningTime());
}

void HeroJackUI::PauseTurnTimer(int32_t team) {
  for (size_t t = 0; t < kTeamCount; ++t) {
    match::TimeSlider& timer = *m_teams.at(t).timer;
    // Only a running timer has anything to go on with; a second pause keeps what the first has kept.
    if ((team < 0 || std::cmp_equal(team, t)) && timer.isPlaying()) timer.Stay(false);
  }
  if (team <= 0) isCheckingWarningTime = false;
}

void HeroJackUI::ResumeTurnTimer(bool isPassWarning) {
  bool isOursResumed = false;
  for (size_t t = 0; t < kTeamCount; ++t) {
    match::TimeSlider& timer = *m_teams.at(t).timer;
    if (!timer.activeSelf() || !timer.IsStay()) continue;
    timer.Show(0.0f);
    isOursResumed = isOursResumed || t == 0;
  }
  if (isOursResumed && !isPassWarning && !isCheckingWarningTime) StartRoutine(CorCheckWarningTime());
}

void HeroJackUI::HideTurnTimer(int32_t team) {
  for (size_t t = 0; t < kTeamCount; ++t) {
    if (team < 0 || std::cmp_equal(team, t)) m_teams.at(t).timer->Hide();
  }
  if (team <= 0) isCheckingWarningTime = false;
}

Routine HeroJackUI::CorCheckWarningTime() {
  isCheckingWarningTime = true;
  const match::TimeSlider& ours = *m_teams.at(0).timer;
  // A paused timer has no time left to speak of.
  while (!ours.isPlaying() || ours.currentRemainTime() > Consts::WARNING_TIME) {
    if (!isCheckingWarningTime) co_return;
    co_await NextFrame();
  }
  onWarningTimeAction();
  isCheckingWarningTime = false;
}

void HeroJackUI::ShowMobjackDiceUI(int32_t targetNumber) { StartRoutine(CorShowTarget(targetNumber)); }

Routine HeroJackUI::CorShowTarget(int32_t targetNumber) {
  targetNumberText->SetText(std::to_string(targetNumber));
  targetDiceCanvasGroup->SetAlpha(1);
  co_await Seconds(kCenterTextTweenTime);
  theme::Flash(targetDiceCanvasGroup, 1.2f);
}

void HeroJackUI::FadeOutTargetDice() { targetDiceCanvasGroup->FadeTo(0, kTargetFadeSeconds); }

void HeroJackUI::SetExtraDamage(int32_t extraDamage) {
  splitStageDamageText->SetText(Etc("HeroJackExtraDamage", extraDamage + 100));
}

void HeroJackUI::ShowExtraRound(bool isJackHit) {
  splitStageJackHit->SetActive(isJackHit);
  splitStageGameObject->SetActive(true);
}

void HeroJackUI::HideExtraRound() {
  splitStageGameObject->SetActive(false);
  splitStageJackHit->SetActive(false);
}

void HeroJackUI::ShowDiceMatchResult(int32_t result) {
  if (result < 0 || std::cmp_greater_equal(result, diceResultFXs.size())) return;
  // Off and on again, so that it plays from its start even while it still shows.
  Node* shown = diceResultFXs.at(static_cast<size_t>(result)).Get();
  shown->SetActive(false);
  shown->SetActive(true);
  theme::Flash(shown, 1.2f);
}

void HeroJackUI::HideDiceMatchResult() {
  for (const Ref<Node>& result : diceResultFXs) result->SetActive(false);
}

void HeroJackUI::SetTeamJackSumText(int32_t team, int32_t sum) {
  if (TeamPanel* panel = Team(team)) panel->sumText->SetText("🎲 " + std::to_string(sum));
}

void HeroJackUI::SetTeamHpText(int32_t team, int32_t hp) {
  TeamPanel* panel = Team(team);
  if (!panel) return;
  const std::string text = "❤️ " + std::to_string(hp);
  const bool isChanged = !panel->hpText->text().empty() && panel->hpText->text() != text;
  panel->hpText->SetText(text);
  if (isChanged) StartRoutine(CorTeamHpHit(static_cast<size_t>(team)));
}

Routine HeroJackUI::CorTeamHpHit(size_t team) {
  ui::Label& text = *m_teams.at(team).hpText;
  const Color color = text.style().color;
  text.node()->SetLocalScale(kHitScale);
  text.SetColor(kHitColor);
  co_await ShakePosition(text.node(), kHitShakeSeconds, {.strength = {15, 0, 0}, .vibrato = 20, .randomness = 0});
  co_await ScaleTo(text.node(), 1, kHitSettleSeconds).SetEase(Ease::kInExpo);
  text.SetColor(color);
}

void HeroJackUI::SetJackHitText(int32_t team, const std::string& text) {
  if (TeamPanel* panel = Team(team)) panel->jackHitText->SetText(text);
}

void HeroJackUI::InitCenterTweenTexts(int32_t team) {
  if (TeamPanel* panel = Team(team)) panel->jackHitText->node()->SetActive(false);
}

Routine HeroJackUI::CorShowTeamJack(int32_t team, int32_t result, int32_t total) {
  TeamPanel* panel = Team(team);
  if (!panel) co_return;
  if (result == Consts::JACK_FAILED || result == Consts::JACK_SUCCESS) {
    panel->jackHitText->SetText("🎲 " + std::to_string(total));
  } else if (result != Consts::JACK_HIT && result != Consts::JACK_POT) {
    co_return;
  }
  PlaySFX("DiceRoll");
  panel->jackHitText->node()->SetActive(true);
  co_await panel->textCanvasGroup->FadeTo(1, kTextFadeInSeconds);
}

void HeroJackUI::DoTextTweens() {
  for (const TeamPanel& panel : m_teams) {
    ScaleTo(panel.textCanvasGroup, 1, kCenterTextTweenTime).From(0.4f).SetEase(Ease::kOutBack);
  }
}

void HeroJackUI::HideDiceNumber(int32_t team) {
  if (TeamPanel* panel = Team(team)) panel->textCanvasGroup->FadeTo(0, kTextFadeOutSeconds);
}

void HeroJackUI::InitSkillActive(int32_t team, SkillType skillType, bool isActive) {
  if (TeamPanel* panel = Team(team)) panel->skills->InitSkillActive(skillType, isActive);
}

void HeroJackUI::SetSkillActive(int32_t team, SkillType skillType, bool isActive) {
  if (TeamPanel* panel = Team(team)) panel->skills->SetSkillActive(skillType, isActive);
}

void HeroJackUI::CastSkillIcon(int32_t team, SkillType skillType) {
  if (TeamPanel* panel = Team(team)) panel->skills->CastSkillIcon(skillType);
}

void HeroJackUI::ShowJackHitSubject(int32_t team, const std::string& text) {
  TeamPanel* panel = Team(team);
  if (!panel) return;
  panel->skills->jackHitText->SetText(text);
  panel->skills->jackHitSubject->SetActive(true);
  theme::Flash(panel->skills->jackHitSubject);
}

void HeroJackUI::SetSkillTooltip(int32_t team, SkillType skillType, const std::string& text) {
  if (TeamPanel* panel = Team(team)) panel->skills->SetSkillTooltipText(skillType, text);
}

void HeroJackUI::HideTooltips() {
  for (const TeamPanel& panel : m_teams) panel.skills->SetActiveSkillTooltip(false);
  HideTooltip();
}

void HeroJackUI::ShowHitDice(int32_t seatIdx, const std::vector<int32_t>& numbers) {
  SeatMarks* marks = Marks(seatIdx);
  if (!marks) return;
  marks->hitDice->SetActive(true);
  marks->numbers.fill(0);
  for (size_t i = 0; i < marks->slots.size(); ++i) {
    ui::Label& slot = *marks->slots.at(i);
    const bool isShown = i < numbers.size();
    marks->slotBoxes.at(i)->SetActive(isShown);
    if (!isShown) continue;
    marks->numbers.at(i) = numbers.at(i);
    slot.SetText(std::to_string(numbers.at(i)));
    slot.SetAlpha(1);
    slot.SetColor(theme::kTextColor);
  }
}

void HeroJackUI::HideHitDice(int32_t seatIdx) {
  if (SeatMarks* marks = Marks(seatIdx)) marks->hitDice->SetActive(false);
}

void HeroJackUI::SetHighlightDice(int32_t seatIdx, const tables::ActionCardData& card) {
  SeatMarks* marks = Marks(seatIdx);
  if (!marks) return;
  for (size_t i = 0; i < marks->slots.size(); ++i) {
    const int32_t number = marks->numbers.at(i);
    if (number == 0) continue;
    marks->slots.at(i)->SetAlpha(card.HasDiceNumber(number, true) ? 1 : kFaintDie);
  }
}

void HeroJackUI::SetSelectDice(int32_t seatIdx, int32_t number) {
  SeatMarks* marks = Marks(seatIdx);
  if (!marks) return;
  for (size_t i = 0; i < marks->slots.size(); ++i) {
    if (marks->numbers.at(i) != number) continue;
    // The number rolled lights up; only the first slot that shows it.
    marks->slots.at(i)->SetColor(theme::kActionColor);
    theme::Flash(marks->slots.at(i));
    return;
  }
}

void HeroJackUI::SetTargetSelect(int32_t seatIdx, Vec3 /*position*/) {
  SeatMarks* marks = Marks(seatIdx);
  if (!marks) return;
  PlaySFX("ApReady");
  ++marks->markerCount;
  ShowMarkers(*marks);
}

void HeroJackUI::PlaceDieInScene(int32_t seatIdx, Node& diePivot, Node& scenePlace, Vec3 rotationDegrees, float scale) {
  SeatMarks* marks = Marks(seatIdx);
  if (!marks) return;
  marks->diePlace->target = &scenePlace;
  diePivot.SetParent(marks->diePlace->node());
  diePivot.SetLocalPosition(kZero3);
  diePivot.SetLocalRotation(FromEuler(rotationDegrees));
  diePivot.SetLocalScale(scale);
}

void HeroJackUI::HideTargets(int32_t seatIdx) {
  SeatMarks* marks = Marks(seatIdx);
  if (!marks || marks->markerCount < 1) return;
  --marks->markerCount;
  ShowMarkers(*marks);
}

void HeroJackUI::InitTargets() {
  for (SeatMarks& marks : m_seats) {
    marks.markerCount = 0;
    ShowMarkers(marks);
  }
}

void HeroJackUI::ShowMarkers(SeatMarks& marks) {
  // One marker for each attacker that aims at the seat, side by side.
  std::string text;
  for (int32_t i = 0; i < marks.markerCount; ++i) text += "🎯";
  marks.markers->SetText(text);
  marks.markerPlate->SetActive(!text.empty());
}

const std::string& HeroJackUI::targetShown() const { return targetNumberText->text(); }

bool HeroJackUI::isTargetShown() const { return targetDiceCanvasGroup->alpha() > 0; }

const std::string& HeroJackUI::teamHpShown(int32_t team) const {
  return m_teams.at(static_cast<size_t>(team)).hpText->text();
}

const std::string& HeroJackUI::teamSumShown(int32_t team) const {
  return m_teams.at(static_cast<size_t>(team)).sumText->text();
}

bool HeroJackUI::isResultShown(int32_t result) const {
  return diceResultFXs.at(static_cast<size_t>(result))->activeSelf();
}

bool HeroJackUI::isExtraRoundShown() const { return splitStageGameObject->activeSelf(); }

const std::string& HeroJackUI::extraDamageShown() const { return splitStageDamageText->text(); }

std::vector<int32_t> HeroJackUI::hitDiceShown(int32_t seatIdx) const {
  std::vector<int32_t> shown;
  const SeatMarks& marks = m_seats.at(static_cast<size_t>(seatIdx));
  if (!marks.hitDice->activeSelf()) return shown;
  for (size_t i = 0; i < marks.slots.size(); ++i) {
    if (marks.slotBoxes.at(i)->activeSelf()) shown.push_back(marks.numbers.at(i));
  }
  return shown;
}

int32_t HeroJackUI::targetMarkersShown(int32_t seatIdx) const {
  return m_seats.at(static_cast<size_t>(seatIdx)).markerCount;
}

}  // namespace orvane::modes
