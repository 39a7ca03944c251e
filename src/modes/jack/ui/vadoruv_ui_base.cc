/*
 * Builds the shared HUD frame and turns the match manager's calls into visible changes. BuildFrame
 * creates the parts, and OnCreated then puts them in their hidden starting state before the mode's
 * own OnStart. The opening fades the HUD in and hands over to the manager to spawn the seats; the
 * end shows one result panel, whose button leads back to the manager. Without a manager set, both
 * hand-overs do nothing. The seats share one buff description panel, and curPlayerBuffUI remembers
 * whose it was last.
 */
#include "modes/jack/ui/vadoruv_ui_base.h"

#include "client/theme/texts.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "match/hud/head/game_player_info_3d.h"
#include "match/hud/inform/notices.h"
#include "modes/jack/ui/vadoruv_player_info_3d.h"
#include "modes/jack/vadoruv_manager_base.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::modes {
namespace {

constexpr float kIntroSeconds = 0.6f;
constexpr float kOutroSeconds = 0.5f;
constexpr float kResultButtonsFade = 0.9f;
/// The reward cards fade in and out around their hold, which does not wait for the fades.
constexpr float kRewardFade = 0.5f;
constexpr float kRewardCardWidth = 150;
constexpr float kDescIconSize = 64;
constexpr float kDescWidth = 620;
/// Beneath the timer, the skills and the name of the hit combo that comes up under them.
constexpr float kDisconnectDrop = 250;

}  // namespace

void VadoruvBuffDescItem::Build(theme::Kit& ui, std::string name) {
  ui.Root().Name(std::move(name));
  ui.Row().Gap(theme::kGap).Holds([&] {
    iconImage = ui.Icon(kDescIconSize);
    ui.Column().Gap(4).Grow().Holds([&] {
      nameText = ui.Label(theme::Left(theme::kStrong));
      descText = ui.Label(theme::Left(theme::kSmall));
    });
  });
}

// The title is a text key and is looked up here; the description is passed on as it stands.
void VadoruvBuffDescItem::SetData(const VadoruvPlayerBuffUIItem& item) {
  SetData(item.iconSprite(), Etc(item.subjectKey), item.desc);
}

void VadoruvBuffDescItem::SetData(Sprite icon, const std::string& title, const std::string& description) {
  iconImage->SetSprite(std::move(icon));
  nameText->SetText(title);
  descText->SetText(description);
}

void VadoruvBuffDescItem::SetActive(bool isActive) {
  Component::SetActive(isActive);
  isActivate = isActive;
}

// The order of creation is the order of stacking, so moving a part here changes what covers it and
// what takes its presses. The high-order area comes last to lie on top.
void VadoruvUIBase::BuildFrame(theme::Kit& ui) {
  m_hudGroup = ui.Root().Name("JackHud").Fill().With<ui::Group>();
  // Beneath the seats, so that another seat's icon still takes a press while a description is open.
  m_buffDescsCloseTab = ui.Area().Name("BuffDescsCloseTab").Fill().OnClick(this, &VadoruvUIBase::HideBuffDescs);
  playerInfo3DParentTm = ui.Area().Name("SeatWidgets").Fill();
  turnText = ui.Label(theme::kHeading).Name("RoundText").OneLine().Anchor(ui::kTop, 0, -theme::kMargin);
  gameMessageInformUi = ui.Embed<match::GameMessageInformUi>().At(0, 160);
  jackHitRewradCanvasGroup = ui.Row().Gap(theme::kGap).At(0, -40).With<ui::Group>().Holds([&] {
    for (size_t slot = 0; slot < kRewardSlotCount; ++slot) {
      ui.GameCard(kRewardCardWidth).Name("JackHitReward" + std::to_string(slot)).Into(mobjackRewardCardUIs);
    }
  });
  // Beneath what a mode's HUD sets in the corner above it.
  disconnectObject = ui.Row().Gap(8).Anchor(ui::kTopRight, -theme::kMargin, -kDisconnectDrop).Hidden().Holds([&] {
    ui.Emoji("📡", 48);
    ui.Label(theme::kSmall, Etc("MsgDisconnectInfo")).OneLine();
  });
  BuildBuffDescs(ui);
  BuildResult(ui, true);
  BuildResult(ui, false);
  highOrderCanvasTm = ui.Area().Name("HighOrder").Fill();
}

void VadoruvUIBase::BuildBuffDescs(theme::Kit& ui) {
  buffDescs = ui.Panel([&] {
                  debuffDescItem = ui.Embed<VadoruvBuffDescItem>("DebuffDesc");
                  buffDescItem = ui.Embed<VadoruvBuffDescItem>("BuffDesc");
                })
                  .Name("BuffDescs")
                  .Width(kDescWidth)
                  .Anchor(ui::kMidLeft, theme::kMargin, 0);
}

// The group is filled in while the panel's content is built and is read after that, hence the
// capture by reference. The button's handler outlives this call, so it copies victory instead.
void VadoruvUIBase::BuildResult(theme::Kit& ui, bool victory) {
  Ref<ui::Group> buttons;
  ui::Item panel = ui.Panel([&] {
    ui.Emoji(victory ? "🏆" : "💀", 160);
    ui.Label(theme::kTitle, Etc(victory ? "EventModeResultWin" : "EventModeResultLose")).OneLine();
    buttons = ui.Buttons([&] {
                  ui.Button(Etc(victory ? "EventModeResultRewards" : "EventModeResultLobby"))
                      .Name(victory ? "ResultRewards" : "ResultLobby")
                      .OnClick(this, [this, victory] { OnPressedResultButton(victory); });
                }).With<ui::Group>();
  });
  panel.Name(victory ? "WinResult" : "LoseResult").Width(700).At(0, 0).Hidden();
  (victory ? winResult : loseResult) = panel;
  (victory ? winButtonCG : loseButtonCG) = buttons;
}

// Before the first frame.
void VadoruvUIBase::OnCreated() {
  gameMessageInformUi->HideMessage();
  HideJackHitRewards();
  HideBuffDescs();
  winResult->SetActive(false);
  loseResult->SetActive(false);
  jackHitRewradCanvasGroup->SetAlpha(0);
  // Comes last, so that a mode's changes are not undone by the resets above.
  OnStart();
}

void VadoruvUIBase::SetDidezovUrazManager(VadoruvManagerBase* manager) { _didezovUrazManager = manager; }

match::GamePlayerInfo3D* VadoruvUIBase::CreatePlayerInfo3D() {
  Node* seat = Instantiate(VadoruvPlayerInfo3D::kPath, playerInfo3DParentTm);
  if (!seat) return nullptr;
  // Later seats go beneath earlier ones: seats made as 0, 1, 2 end up in the order 2, 1, 0.
  seat->MakeFirstSibling();
  const auto* widget = seat->Get<VadoruvPlayerInfo3D>();
  if (!widget) return nullptr;
  widget->buffUI->onShowTooltip = {this, [this](VadoruvPlayerBuffUI& buffUI) { ShowBuffDescs(buffUI); }};
  return widget->playerInfo3D.Get();
}

void VadoruvUIBase::StartGameAnim() { StartRoutine(CorIntro()); }

Routine VadoruvUIBase::CorIntro() {
  // Waits for the whole fade of 0.6 seconds, so that the seats start to spawn in a HUD that is
  // fully visible.
  co_await m_hudGroup->FadeTo(1, kIntroSeconds).From(0);
  OnAniEventPlayerSpawn(kSpawnInterval);
}

void VadoruvUIBase::OnAniEventPlayerSpawn(float interval) {
  if (!_didezovUrazManager) return;
  VadoruvManagerBase& manager = *_didezovUrazManager;
  // The routine is started on the manager rather than on this HUD, so StopRoutines here is not
  // what ends it.
  manager.StartRoutine(manager.StartPlayerSpawn(interval));
}

void VadoruvUIBase::SetTurn(int32_t turnCount) { turnText->SetText(Etc("JackRoundText", turnCount)); }

const std::string& VadoruvUIBase::turnTextShown() const { return turnText->text(); }

void VadoruvUIBase::AddJackHitReward(int32_t index, const JackRewardCard& reward) {
  // With six slots, indexes 0 to 5 pass, while -1 and 6 are ignored. std::cmp_greater_equal
  // compares the signed index with the unsigned size without converting its sign.
  if (index < 0 || std::cmp_greater_equal(index, mobjackRewardCardUIs.size())) return;
  theme::GameCard& card = *mobjackRewardCardUIs.at(static_cast<size_t>(index));
  const Sprite picture = reward.card ? SpriteOf("Card", reward.card->imageNameInAtlas) : Sprite{};
  // A named back sprite wins over the card's own picture; with neither, the sprite is empty.
  const Sprite back = reward.backSprite.empty() ? picture : SpriteOf("Card", reward.backSprite);
  card.Set(reward.caption, back, "", theme::kActionColor);
  // The card is active now but stays unseen until CorShowJackHitReward raises the alpha of the
  // group around it.
  card.node()->SetActive(true);
}

void VadoruvUIBase::HideJackHitRewards() {
  for (const Ref<theme::GameCard>& card : mobjackRewardCardUIs) card->node()->SetActive(false);
}

// For a duration of 2, the cards fade in from 0 to 0.5 seconds and out from 2 to 2.5; the routine
// itself ends at 2, with the last fade still running.
Routine VadoruvUIBase::CorShowJackHitReward(float duration) {
  jackHitRewradCanvasGroup->FadeTo(1, kRewardFade).From(0);
  co_await Seconds(duration);
  jackHitRewradCanvasGroup->FadeTo(0, kRewardFade);
}

void VadoruvUIBase::ShowMessage(const std::string& message, float firstHideTime) {
  gameMessageInformUi->ShowMessage(message, true, firstHideTime);
}

void VadoruvUIBase::ShowMessageByKey(std::string_view textKey, float firstHideTime, bool isAnim) {
  gameMessageInformUi->ShowMessage(Etc(textKey), isAnim, firstHideTime);
}

void VadoruvUIBase::HideMessage() { gameMessageInformUi->HideMessage(); }

Node* VadoruvUIBase::messageNode() const { return gameMessageInformUi->node(); }

void VadoruvUIBase::SetActiveDisconnectImage(bool setActive) {
  // Repeated calls with the same state change nothing.
  if (disconnectObject->activeSelf() != setActive) disconnectObject->SetActive(setActive);
}

void VadoruvUIBase::EndGame(bool isWinLose) {
  // Both button groups are cleared because FadeResultButtons raises both, whichever panel shows.
  // This happens before the panel appears, so its button does not flash up early. The panel must
  // in turn be active before CorClearNamesUnder starts, since that loop ends as soon as it finds
  // it inactive.
  winButtonCG->SetAlpha(0);
  loseButtonCG->SetAlpha(0);
  (isWinLose ? winResult : loseResult)->SetActive(true);
  HideBuffDescs();
  StartRoutine(CorOutro());
  StartRoutine(CorClearNamesUnder(isWinLose ? winResult : loseResult));
}

// A name that the result's panel cuts in part reads as another, and one that it covers whole it hides anyway: each
// goes as the panel comes over it. The seats' counts at their feet stay beside their heroes.
Routine VadoruvUIBase::CorClearNamesUnder(Ref<Node> panel) {
  const auto onScreen = [](const Node& node) {
    const ui::Box* box = node.Get<ui::Box>();
    if (!box) return Rect{};
    const Vec2 a = ui::LocalToScreen(node, box->rect().min());
    const Vec2 b = ui::LocalToScreen(node, box->rect().max());
    return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
  };
  // Checks again on each frame, because the panel and the plates may move against each other.
  // Plates are switched off here and not back on.
  while (panel && panel->active()) {
    const Rect covered = onScreen(*panel);
    for (const match::GamePlayerInfo3D* head : playerInfo3DParentTm->FindAllBelow<match::GamePlayerInfo3D>()) {
      Node* plate = head->namePlate();
      if (plate && plate->active() && covered.Overlaps(onScreen(*plate))) plate->SetActive(false);
    }
    co_await NextFrame();
  }
}

// The result comes in, and its buttons after it.
Routine VadoruvUIBase::CorOutro() {
  // The buttons are fully visible about 0.5 + 0.9 = 1.4 seconds after EndGame.
  co_await Seconds(kOutroSeconds);
  FadeResultButtons();
}

void VadoruvUIBase::FadeResultButtons() {
  winButtonCG->FadeTo(1, kResultButtonsFade);
  loseButtonCG->FadeTo(1, kResultButtonsFade);
}

void VadoruvUIBase::OnPressedResultButton(bool isVictoryDefeat) {
  if (!_didezovUrazManager) return;
  if (isVictoryDefeat) return _didezovUrazManager->PopupReward();
  _didezovUrazManager->OnEndResultChangeScene();
}

// Fills a row only if the seat has that effect, and hides the other. A seat with neither closes
// the panel, even if another seat had opened it.
void VadoruvUIBase::ShowBuffDescs(VadoruvPlayerBuffUI& buffUI) {
  const bool showsDebuff = buffUI.IsDebuffActivate();
  if (showsDebuff) debuffDescItem->SetData(*buffUI.debuffUIItem);
  debuffDescItem->SetActive(showsDebuff);
  const bool showsBuff = buffUI.buffUIItem->isActivate;
  if (showsBuff) buffDescItem->SetData(*buffUI.buffUIItem);
  buffDescItem->SetActive(showsBuff);
  // The previous seat is reset before the new one is marked. If both are the same seat, its state
  // goes to 0 and then to 1; the other way round it would end at 0 with the panel open.
  if (curPlayerBuffUI) curPlayerBuffUI->tooltipState = 0;
  if (!showsDebuff && !showsBuff) {
    buffDescs->SetActive(false);
    m_buffDescsCloseTab->SetActive(false);
    buffUI.tooltipState = 0;
    return;
  }
  buffDescs->SetActive(true);
  m_buffDescsCloseTab->SetActive(true);
  curPlayerBuffUI = &buffUI;
  buffUI.tooltipState = 1;
}

// Also runs from OnCreated, before a seat has been shown, hence the check. curPlayerBuffUI keeps
// its seat afterwards, and resetting that seat again does no harm.
void VadoruvUIBase::HideBuffDescs() {
  buffDescs->SetActive(false);
  m_buffDescsCloseTab->SetActive(false);
  if (curPlayerBuffUI) curPlayerBuffUI->tooltipState = 0;
}

}  // namespace orvane::modes
