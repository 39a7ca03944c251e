/*
 * Checks what remains usable once an object goes away: references read as null, callbacks return a
 * default, and handlers can be removed or dropped. Screen is the tracked owner, noting what
 * reaches it in `seen`, while its shared `memory` shows through a weak pointer when the object is
 * really freed. The last two tests enter an AppSlots scope, since a per-app value throws outside
 * one.
 */
#include <gmock/gmock.h>

#include "core/event_aggregator.h"
#include "core/ref.h"
#include "support/logged_problems.h"

namespace orvane {
namespace {

using testing::ElementsAre;

struct Ping {
  int value;
};

struct Screen : Tracked {
  void OnPing(const Ping& ping) { seen.push_back(ping.value); }

  std::vector<int> seen;
  std::shared_ptr<int> memory = std::make_shared<int>();
  Action onClose;
};

static_assert(!std::is_constructible_v<Action, void (*)()>, "a stored callback must name its owner");

TEST(Ref, TurnsFalseAndThrowsOnceItsTargetIsGone) {
  auto screen = std::make_unique<Screen>();
  const Ref<Screen> ref = screen.get();
  const Ref<Tracked> base = ref;
  EXPECT_EQ(base.As<Screen>(), ref);

  // The copy has a life of its own: references to the original die with it, while the copy can
  // still be referred to.
  Screen copy = *screen;
  screen.reset();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(base);
  EXPECT_EQ(ref, nullptr);
  EXPECT_THROW(ref->seen.clear(), DeadReference);
  EXPECT_TRUE(Ref<Screen>(copy));
}

TEST(Callback, FallsSilentWithItsOwner) {
  Screen screen;
  const Callback<int()> answer = {&screen, [] { return 7; }};
  EXPECT_EQ(answer(), 7);
  screen.Expire();
  EXPECT_EQ(answer(), 0);
  EXPECT_EQ(Callback<int()>(Ref<Screen>(), [] { return 7; })(), 0);
}

TEST(Callback, MayDestroyItsHolderWhileItRuns) {
  auto screen = std::make_unique<Screen>();
  std::string result;
  // The lambda destroys the Screen that stores it and then reads its own capture, so the call must
  // keep the callable alive until it returns. The 64 characters are too long for a string's
  // in-place storage.
  screen->onClose = {screen.get(), [&, text = std::string(64, 'x')] {
                       screen.reset();
                       result = text;
                     }};
  screen->onClose();
  EXPECT_EQ(result, std::string(64, 'x'));
}

TEST(Callback, PinnedKeepsTheMemoryOfADisposedOwnerAndRuns) {
  auto screen = std::make_unique<Screen>();
  const Ref<Screen> ref = screen.get();
  const std::weak_ptr<int> memory = screen->memory;
  // Pinning has to come before Dispose. The pinned callback then reads the empty `seen` and
  // returns 0 + 1, and clearing it releases the memory.
  auto reply = Callback<size_t()>(ref, [self = screen.get()] { return self->seen.size() + 1; }).Pinned();

  Dispose(std::move(screen));
  EXPECT_FALSE(ref);
  EXPECT_EQ(reply(), 1u);
  reply = nullptr;
  EXPECT_TRUE(memory.expired());
}

TEST(Callback, PinnedDoesNotRunOnAnOwnerThatWasDeletedOutright) {
  auto screen = std::make_unique<Screen>();
  const auto reply = Callback<bool()>(screen.get(), [] { return true; }).Pinned();
  screen.reset();
  EXPECT_FALSE(reply());
}

TEST(Signal, GoesOnPastAHandlerThatThrowsOrRemovesOthers) {
  const test::LoggedProblems problems;
  Screen first, second;
  Signal<int> signal;
  signal.Add(&first, [&](int) {
    // The handler removes itself during the call and then throws. `second` must still get the 1,
    // and the 2 reaches it alone, so just one problem is logged.
    signal.Remove(&first);
    throw std::runtime_error("broken handler");
  });
  signal.Add(&second, [&](int value) { second.seen.push_back(value); });

  signal(1);
  signal(2);
  EXPECT_THAT(second.seen, ElementsAre(1, 2));
  EXPECT_THAT(problems.Lines(), ElementsAre("broken handler"));
}

TEST(EventAggregator, SubscribesOnceAndForgetsAllWhenDropped) {
  AppSlots slots;
  const AppSlots::Scope scope(slots);
  Screen screen, other;
  EventAggregator::Subscribe(&screen, &Screen::OnPing);
  EventAggregator::Subscribe<Ping>(&other, [&](const Ping&) { screen.seen.push_back(0); });
  // Subscribing again does not double the handler: Ping 1 leaves 0 from `other` and a single 1.
  EventAggregator::Subscribe(&screen, &Screen::OnPing);
  EventAggregator::Publish(Ping{1});
  EventAggregator::Unsubscribe<Ping>(&other);
  EventAggregator::Publish(Ping{2});
  EventAggregator::ForceDestroy();
  EventAggregator::Publish(Ping{3});
  EXPECT_THAT(screen.seen, ElementsAre(0, 1, 2));
}

TEST(PerApp, KeepsAValueForEachApp) {
  static PerApp<int> counter;
  EXPECT_THROW(*counter, std::logic_error);

  AppSlots first, second;
  const AppSlots::Scope inFirst(first);
  *counter = 5;
  {
    const AppSlots::Scope inSecond(second);
    EXPECT_EQ(*counter, 0);
  }
  EXPECT_EQ(*counter, 5);
}

}  // namespace
}  // namespace orvane
