#include "modes/jack/ui/vadoruv_ui_base.h"

#include "engine/ui/widget.h"
#include "match/hud/inform/notices.h"
#include "modes/jack/vadoruv_manager_base.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::modes {
namespace {

constexpr float kIntroSeconds = 0.6f;
constexpr float kOutroSeconds = 0.5f;
constexpr float kResultButtonsFade = 0.9f;
constexpr float kRewardFade = 0.25f;
constexpr float kRewardCardWidth = 150;

}  // namespace

void VadoruvUIBase::BuildFrame(theme::Kit& ui) {
  m_hudGroup = ui.Root().Name("JackHud").Fill().With<ui::Group>();
  turnText = ui.Label(theme::kHeading).Name("RoundText").OneLine().Anchor(ui::kTop, 0, -theme::kMargin);
  gameMessageInformUi = ui.Embed<match::GameMessageInformUi>().At(0, 160);
  jackHitRewradCanvasGroup = ui.Row().Gap(theme::kGap).At(0, -40).With<ui::Group>().Holds([&] {
    for (size_t slot = 0; slot < kRewardSlotCount; ++slot) {
      ui.GameCard(kRewardCardWidth).Name("JackHitReward" + std::to_string(slot)).Into(mobjackRewardCardUIs);
    }
  });
  disconnectObject = ui.Row().Gap(8).Anchor(ui::kTopRight, -theme::kMargin, -theme::kMargin).Hidden().Holds([&] {
    ui.Emoji("📡", 48);
    ui.Label(theme::kSmall, Etc("MsgDisconnectInfo")).OneLine();
  });
  BuildResult(ui, true);
  BuildResult(ui, false);
}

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
  winResult->SetActive(false);
  loseResult->SetActive(false);
  jackHitRewradCanvasGroup->SetAlpha(0);
  OnStart();
}

void VadoruvUIBase::SetDidezovUrazManager(VadoruvManagerBase* manager) { _didezovUrazManager = manager; }

void VadoruvUIBase::StartGameAnim() { StartRoutine(CorIntro()); }

Routine VadoruvUIBase::CorIntro() {
  co_await m_hudGroup->FadeTo(1, kIntroSeconds).From(0);
  OnAniEventPlayerSpawn(kSpawnInterval);
}

void VadoruvUIBase::OnAniEventPlayerSpawn(float interval) {
  if (!_didezovUrazManager) return;
  VadoruvManagerBase& manager = *_didezovUrazManager;
  manager.StartRoutine(manager.StartPlayerSpawn(interval));
}

void VadoruvUIBase::SetTurn(int32_t turnCount) { turnText->SetText("ROUND " + std::to_string(turnCount)); }

const std::string& VadoruvUIBase::turnTextShown() const { return turnText->text(); }

void VadoruvUIBase::AddJackHitReward(int32_t index, const JackRewardCard& reward) {
  if (index < 0 || std::cmp_greater_equal(index, mobjackRewardCardUIs.size())) return;
  theme::GameCard& card = *mobjackRewardCardUIs.at(static_cast<size_t>(index));
  const Sprite picture = reward.card ? SpriteOf("Card", reward.card->imageNameInAtlas) : Sprite{};
  const Sprite back = reward.backSprite.empty() ? picture : SpriteOf("Card", reward.backSprite);
  card.Set(reward.caption, back, "", theme::kActionColor);
  card.node()->SetActive(true);
}

void VadoruvUIBase::HideJackHitRewards() {
  for (const Ref<theme::GameCard>& card : mobjackRewardCardUIs) card->node()->SetActive(false);
}

Routine VadoruvUIBase::CorShowJackHitReward(float duration) {
  co_await jackHitRewradCanvasGroup->FadeTo(1, kRewardFade).From(0);
  co_await Seconds(duration);
  co_await jackHitRewradCanvasGroup->FadeTo(0, kRewardFade);
}

void VadoruvUIBase::ShowMessage(const std::string& message, float firstHideTime) {
  gameMessageInformUi->ShowMessage(message, true, firstHideTime);
}

void VadoruvUIBase::ShowMessageByKey(std::string_view textKey, float firstHideTime, bool isAnim) {
  gameMessageInformUi->ShowMessage(Etc(textKey), isAnim, firstHideTime);
}

void VadoruvUIBase::HideMessage() { gameMessageInformUi->HideMessage(); }

void VadoruvUIBase::SetActiveDisconnectImage(bool setActive) {
  if (disconnectObject->activeSelf() != setActive) disconnectObject->SetActive(setActive);
}

void VadoruvUIBase::EndGame(bool isWinLose) {
  winButtonCG->SetAlpha(0);
  loseButtonCG->SetAlpha(0);
  (isWinLose ? winResult : loseResult)->SetActive(true);
  StartRoutine(CorOutro());
}

// The result comes in, and its buttons after it.
Routine VadoruvUIBase::CorOutro() {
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

}  // namespace orvane::modes
