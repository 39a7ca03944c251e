/*
 * Imitates phone services by turning each request into an answer that runs in a later input phase.
 * The services share one queue, PendingAnswers. Sign-in and permission answers read the public
 * fields when they run, whereas advert events are settled when Load or Show is called.
 */
#include "engine/platform/phone_services.h"

#include <utility>

#include "engine/scene/app.h"

namespace orvane::inline engine {
namespace {

/// Holds the services' answers back until the next frame.
class PendingAnswers : public LazySingleton<PendingAnswers>, public Tracked {
 public:
  PendingAnswers() {
    // The signal is emptied before it is called, so a request made from within an answer waits for
    // the next frame.
    App::Current().AddHook(FramePhase::kInput, {this, [this] { std::exchange(m_answers, {})(); }});
  }

  static void Add(Action answer) { Instance().m_answers.Add(std::move(answer)); }

 private:
  Signal<> m_answers;
};

}  // namespace

// onEnd runs after a failure too; account() is then empty.
void SignInService::SignIn(Action onEnd) {
  PendingAnswers::Add({this, [this, onEnd] {
                         m_account = availableAccount;
                         onEnd();
                       }});
}

void PermissionService::Request(const std::string& permission, Action onAnswered) {
  PendingAnswers::Add({this, [this, permission, onAnswered] {
                         if (answer == Answer::RefuseForGood) m_refusedForGood.insert(permission);
                         // A permission refused for good stays withheld here whatever the answer;
                         // OpenSettings can still clear it.
                         if (answer == Answer::Grant && MayAskAgain(permission)) withheld.erase(permission);
                         onAnswered();
                       }});
}

void PermissionService::OpenSettings() {
  PendingAnswers::Add({this, [this] {
                         if (answer == Answer::Grant) withheld.clear();
                       }});
}

void AdvertService::Initialize() { Report({Event::Initialized}); }

void AdvertService::Load() { Report({hasAdverts ? Event::Loaded : Event::LoadFailed}); }

void AdvertService::Show() {
  // Showing uses up the advert at once, so a second Show without another Load reports
  // DisplayFailed.
  if (!std::exchange(m_isLoaded, false)) return Report({Event::DisplayFailed});
  if (!isWatchedToTheEnd) return Report({Event::Displayed, Event::Hidden});
  Report({Event::Displayed, Event::Rewarded, Event::Hidden});
}

void AdvertService::Report(std::vector<Event> events) {
  PendingAnswers::Add({this, [this, events = std::move(events)] {
                         for (const Event event : events) {
                           // Set before the listeners hear of it, so that one may call Show
                           // straight from its Loaded event.
                           if (event == Event::Loaded) m_isLoaded = true;
                           onEvent(event);
                         }
                       }});
}

void NotificationService::ClearDisplayed() {
  std::erase_if(scheduled, [](const auto& entry) { return entry.second.localTime <= LocalNow(); });
}

}  // namespace orvane::inline engine
