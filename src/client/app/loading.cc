/*
 * Shuts out input while the game waits, using a root that covers the screen, a spinner, a curtain
 * and load-screen dialogs. Show chooses among them and tells the caller how long to hold back its
 * change; Hide takes them down, the root only after the curtain's delay. The flag didTransite
 * remembers whether the curtain is down, while uiBlock and the root's state together decide
 * whether the pointer works.
 */
#include "client/app/loading.h"

#include "client/app/loading_views.h"
#include "client/app/main_controller.h"
#include "client/dialogs/dialog_manager.h"
#include "client/widgets/ui_root.h"
#include "engine/render/screen.h"

namespace orvane::inline client {
namespace {

/// The curtain is down for this long before a change, and as long after it.
constexpr float kTransitionDelay = 1.5f;
constexpr int kOverEverything = 10'000;

/// Makes a nearly square screen show the overlay smaller.
class LoadingCanvas final : public Component {
  void OnFrame() override {
    constexpr float kWideRatio = 1.7f;
    // A reference height of 1400 in place of 1080 shrinks the overlay to about 77 percent. A 16:9
    // screen, at 1.78, counts as wide; a 4:3 one, at 1.33, does not.
    Get<ui::Canvas>()->referenceSize = {0, Screen::Current().aspect() >= kWideRatio ? 1080 : 1400};
  }
};

template <class LoadScreen>
void OpenOnce(Ref<LoadScreen>& screen, std::string_view path) {
  // A screen still open from an earlier call is closed first, so the reference never loses track
  // of one that is showing.
  if (screen) screen->Close();
  screen = DialogManager::CreateDialog<LoadScreen>(path);
  if (!screen) return;
  screen->SetData();
  screen->Show(Blur::No);
}

template <class LoadScreen>
void CloseAndForget(Ref<LoadScreen>& screen) {
  // The member is emptied before Close runs, so whatever Close sets off already finds it null, and
  // a second call does nothing.
  if (const Ref<LoadScreen> open = std::exchange(screen, nullptr)) open->Close();
}

}  // namespace

void Loading::OnCreated() {
  Node::Create("LoadingUI", this, [this](Node& root) {
    root.Add<ui::Canvas>()->sortingOrder = kOverEverything;
    root.Add<LoadingCanvas>();
    theme::Kit ui(root);
    Build(ui);
  });
}

void Loading::Build(theme::Kit& ui) {
  transitionUI = ui.Embed<LoadingCurtain>().Name("Curtain").Hidden();
  // The root covers the screen and takes every press, also while a curtain leaves the pointer switched on.
  uiRoot = ui.Area().Fill().Hidden().Background({.fill = kClear}).Holds([&] {
    loadingNetwork = ui.Embed<LoadingNetwork>().Name("Spinner").Hidden();
  });
}

float Loading::Show(LoadingType loadingType, bool transitionImage) {
  LoadEnd = false;
  // Nothing is left to do when the curtain is already as asked, so an overlay in place is not
  // disturbed. LoadEnd has been cleared even so.
  if (loadingType == LoadingType::None && transitionImage == didTransite) return 0;

  // An earlier Hide may still be waiting in HideUIs, which would otherwise switch off the root
  // that is about to be shown.
  StopRoutines();
  MainController::Instance().BackSpaceCheck(false);
  const bool hasLoadScreen = OpenLoadScreen(loadingType);
  // A load screen stands in for the root. Since isShown follows the root, it answers false
  // meanwhile.
  uiRoot->SetActive(!hasLoadScreen);
  if (loadingType == LoadingType::Data) loadingNetwork->SetActive(true);
  // A load screen replaces a lowered curtain, which therefore lifts without delay.
  if (hasLoadScreen && std::exchange(didTransite, false)) transitionUI->Lift(0);
  if (hasLoadScreen || !transitionImage) {
    UpdateEventSystemByUIBLock();
    return 0;
  }

  // The curtain and the root cover everything, so the pointer is left as it was.
  if (!std::exchange(didTransite, true)) transitionUI->Drop();
  // The whole delay is answered even if the curtain was down before, as when Show(Data, true)
  // follows Show(None, true).
  return kTransitionDelay;
}

bool Loading::OpenLoadScreen(LoadingType loadingType) {
  switch (loadingType) {
    case LoadingType::Match: MatchDataSet(); return true;
    case LoadingType::DidezovUraz: OpenOnce(m_eventModeLoadUI, EventModeLoadScreen::kDidezovUrazPath); return true;
    case LoadingType::HeroJack: OpenOnce(m_eventModeLoadUI, EventModeLoadScreen::kHeroJackPath); return true;
    default: return false;
  }
}

// The load screens of the match and the event modes close at once, while the root stays until the
// curtain's delay is over. The raid's load screen is not touched; HideEtcModeLoadingUIs closes
// that one.
float Loading::Hide() {
  StopRoutines();
  NetworkLoadingHide();
  HideEventModeLoading();

  const bool hadCurtain = std::exchange(didTransite, false);
  if (hadCurtain) transitionUI->Lift(kTransitionDelay);
  const float delay = hadCurtain ? kTransitionDelay : 0;
  StartRoutine(HideUIs(delay));
  return delay;
}

Routine Loading::HideUIs(float time) {
  co_await Seconds(time);
  // The root must go first, because UpdateEventSystemByUIBLock reads its state to decide about the
  // pointer.
  uiRoot->SetActive(false);
  MainController::Instance().BackSpaceCheck(true);
  UpdateEventSystemByUIBLock();
}

bool Loading::isShown() const { return uiRoot->activeSelf(); }

void Loading::SetUiBlock(bool blocked) {
  uiBlock = blocked;
  UpdateEventSystemByUIBLock();
}

void Loading::UpdateEventSystemByUIBLock() const { UIRoot::UpdateEventSystem(!uiBlock && !isShown()); }

void Loading::NetworkLoadingHide() {
  CloseAndForget(m_matchLoadData);
  loadingNetwork->SetActive(false);
}

void Loading::MatchDataSet() { OpenOnce(m_matchLoadData, MatchLoadScreen::kPath); }

void Loading::MatchLoadDataAllPlayer(bool complete) {
  // Recorded even when no match screen is open to show it.
  LoadEnd = complete;
  if (m_matchLoadData) m_matchLoadData->SetMatchLoadingAll(complete);
}

void Loading::MatchLoadDataOnePlayer(bool isLocalPlayer, bool isComplete) {
  if (m_matchLoadData) m_matchLoadData->SetMatchLoadingOnePlayer(isLocalPlayer, isComplete);
}

void Loading::SetCompleteLoadPlayer(int32_t playerId) {
  if (m_eventModeLoadUI) m_eventModeLoadUI->SetCompleteLoadPlayer(playerId);
}

bool Loading::GetCompleteLoadPlayer(int32_t playerId) const {
  return m_eventModeLoadUI && m_eventModeLoadUI->GetCompleteLoadPlayer(playerId);
}

void Loading::HideEventModeLoading() { CloseAndForget(m_eventModeLoadUI); }

void Loading::ShowGuildBossRaidLoadUI() { OpenOnce(guildBossRaidLoadUI, RaidLoadScreen::kPath); }

void Loading::SetReadyGuildBossRaidLoadUI() {
  if (guildBossRaidLoadUI) guildBossRaidLoadUI->SetReady();
}

void Loading::HideEtcModeLoadingUIs() { CloseAndForget(guildBossRaidLoadUI); }

}  // namespace orvane::inline client
