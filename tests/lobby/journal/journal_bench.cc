// Times the journal page of an account with 300 quests and 200 mails: opening it on its quests, showing the mailbox,
// and the frames while either list scrolls from end to end. The times are the game's own work, the processor time of
// its thread, which other programs on a shared machine do not stretch.
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "core/thread_clock.h"
#include "engine/ui/recycling_list.h"
#include "lobby/journal/achievement_ui.h"
#include "lobby/shell/lobby.h"
#include "lobby/shell/lobby_ui.h"
#include "sim/bench/taught_lobby.h"

namespace orvane {
namespace {

using Clock = ThreadClock;

constexpr uint32_t kBenchSeed = 1;
constexpr int kQuests = 300;
constexpr int kMails = 200;
// The journal's quests of the content, dealt again and again under their own ids.
constexpr uint32_t kDailyIds[] = {70010001, 70010002, 70010003, 70010004, 70020001, 70020002};

double Milliseconds(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

void FillTheJournal() {
  UserQuestList& quests = UserData().questListData;
  quests.DailyQuest.clear();
  for (int i = 0; i < kQuests; ++i) {
    auto quest = std::make_shared<UserDailyQuest>();
    quest->ApplyProtocol(protocol::QUEST_INFO{kDailyIds[i % std::size(kDailyIds)], i % 3, true});
    quests.DailyQuest.push_back(quest);
  }
  UserMailList& mail = UserData().mailListData;
  mail.mailList.clear();
  for (int i = 0; i < kMails; ++i) {
    mail.mailList.push_back(std::make_shared<UserMail>(UserMail{.mailType = protocol::MailType::System,
                                                                .idIndex = 1000 + i,
                                                                .senderID = fmt::format("Sender {}", i),
                                                                .attachedItemID = 40000001,
                                                                .numAttachedItem = 10 + i,
                                                                .content = "A reward for the bench.",
                                                                .expireTimeTick = ServerNow() + 1'000'000'000'000,
                                                                .recvTimeTick = ServerNow() - i}));
  }
  mail.totalMailCount = kMails;
}

struct ScrollFigures {
  double medianMs = 0;
  double p99Ms = 0;
};

/// The processor time of what runs, less what OpenGL drew meanwhile: the game's own work.
template <typename Action>
double WorkOf(sim::TaughtLobby& bench, Action&& action) {
  const auto drawnByOpenGl = [&] { return bench.display().drawTime() - bench.display().drawListTime(); };
  const auto start = Clock::now();
  const auto drawnBefore = drawnByOpenGl();
  action();
  return Milliseconds(Clock::now() - start -
                      std::chrono::duration_cast<Clock::duration>(drawnByOpenGl() - drawnBefore));
}

/// Moves the list through every row and back, a few rows a frame, and answers the median and 99th percentile frames.
ScrollFigures ScrollFrames(sim::TaughtLobby& bench, ui::RecyclingList& list) {
  std::vector<double> frames;
  const int count = list.count();
  for (int pass = 0; pass < 2; ++pass) {
    for (int step = 0; step <= count; step += 3) {
      frames.push_back(WorkOf(bench, [&] {
        list.ScrollToIndex(pass == 0 ? step : count - step);
        bench.world().Step();
      }));
    }
  }
  std::ranges::sort(frames);
  return {.medianMs = frames[frames.size() / 2], .p99Ms = frames[frames.size() * 99 / 100]};
}

/// The action and the frame that follows it, which lays out and fills what it showed.
double TimeWithItsFrame(sim::TaughtLobby& bench, const std::function<void()>& action) {
  return WorkOf(bench, [&] {
    action();
    bench.world().Step();
  });
}

void Run() {
  sim::TaughtLobby bench(kBenchSeed, "AchievementTab");
  FillTheJournal();

  lobby::LobbyUi* menu = &lobby::Lobby::Current()->lobbyUi();
  lobby::AchievementUi* page = menu->Journal.Get();
  const double opening = TimeWithItsFrame(bench, [&] { menu->ChangePage(lobby::LobbyTapMenu::Achievement, true); });
  ui::RecyclingList* list = page->node()->FindDescendant("JournalList")->Get<ui::RecyclingList>();
  const int questRows = list->count();
  const ScrollFigures questScroll = ScrollFrames(bench, *list);
  const double mailbox = TimeWithItsFrame(bench, [&] { page->ShowMailbox(); });
  const int mailRows = list->count();
  const ScrollFigures mailScroll = ScrollFrames(bench, *list);

  fmt::print("open the journal on {} quests ({} rows)  {:8.2f} ms (under 50)\n", kQuests, questRows, opening);
  fmt::print("show {} mails ({} rows)                {:8.2f} ms (under 50)\n", kMails, mailRows, mailbox);
  fmt::print("scroll the quests, frame: median {:.2f} ms, 99th percentile {:.2f} ms\n", questScroll.medianMs,
             questScroll.p99Ms);
  fmt::print("scroll the mails, frame: median {:.2f} ms, 99th percentile {:.2f} ms\n", mailScroll.medianMs,
             mailScroll.p99Ms);
}

}  // namespace
}  // namespace orvane

int main() { orvane::Run(); }
