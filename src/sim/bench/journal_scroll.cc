#include "sim/bench/journal_scroll.h"

#include <fmt/core.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "core/thread_clock.h"
#include "core/tracked.h"
#include "engine/ui/recycling_list.h"
#include "lobby/journal/achievement_ui.h"
#include "lobby/shell/lobby.h"
#include "lobby/shell/lobby_ui.h"
#include "sim/bench/taught_lobby.h"

namespace orvane::sim {
namespace {

constexpr int kQuests = 300;
constexpr int kMails = 200;
/// The journal's quests of the content, dealt again and again under their own ids.
constexpr uint32_t kDailyIds[] = {70010001, 70010002, 70010003, 70010004, 70020001, 70020002};
constexpr int kMostJournalNotches = 2000;
constexpr int64_t kFarFuture = 1'000'000'000'000;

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
                                                                .expireTimeTick = ServerNow() + kFarFuture,
                                                                .recvTimeTick = ServerNow() - i}));
  }
  mail.totalMailCount = kMails;
}

double Ms(std::chrono::nanoseconds span) { return std::chrono::duration<double, std::milli>(span).count(); }

/// Adds up the game's work in each frame for as long as it lives.
class WorkCounter {
 public:
  explicit WorkCounter(TaughtLobby& lobby) {
    lobby.world().onStep.Add(&m_owner, [this, &lobby] { m_ms += Ms(lobby.frameWork()); });
  }
  double ms() const { return m_ms; }

 private:
  double m_ms = 0;
  const Tracked m_owner;
};

/// The journal's list once it holds at least `rows` rows and has drawn the first.
bool ShowsRows(int rows) {
  Node* list = ui::Driver::Find("JournalList");
  const ui::RecyclingList* rowList = list ? list->Get<ui::RecyclingList>() : nullptr;
  return rowList && rowList->count() >= rows && rowList->CellAt(0) != nullptr;
}

void RunUntilShown(World& world, int rows, const char* what) {
  if (!world.RunUntil([rows] { return ShowsRows(rows); })) throw std::runtime_error(std::string("No ") + what);
}

FrameSpread ScrollToEnd(TaughtLobby& lobby) {
  World& world = lobby.world();
  const Ref<ui::RecyclingList> list = ui::Driver::Find("JournalList")->Get<ui::RecyclingList>();
  MatchTally tally;
  // Counts the frames of this list only: its handler goes with it.
  const Tracked counting;
  world.onStep.Add(&counting, [&] { tally.CountFrame(world.options().stepSeconds, lobby.frameWork()); });
  for (int notch = 0; notch < kMostJournalNotches && list && list->offset() < list->maxOffset(); ++notch) {
    lobby.client().hand().Wheel("JournalList", -1);
  }
  if (!list || list->offset() < list->maxOffset()) throw std::runtime_error("The journal never scrolled to its end");
  return tally.FrameSpreadMs();
}

}  // namespace

JournalScrollFigures MeasureJournalScroll(uint32_t seed) {
  TaughtLobby lobby(seed, "AchievementTab");
  World& world = lobby.world();
  FillTheJournal();
  JournalScrollFigures figures{.quests = {.entries = kQuests}, .mails = {.entries = kMails}};
  {
    const WorkCounter work(lobby);
    lobby.client().hand().Tap("AchievementTab");
    RunUntilShown(world, kQuests, "journal of quests");
    figures.openMs = work.ms();
  }
  world.Run(1);
  figures.quests.work = ScrollToEnd(lobby);

  {
    // The mail tab would fetch the server's own mailbox in place of this one, so the page is shown it directly; the
    // call runs between frames, and its own work is added to theirs.
    const WorkCounter work(lobby);
    const ThreadClock::time_point start = ThreadClock::now();
    lobby::Lobby::Current()->lobbyUi().Journal->ShowMailbox();
    const double call = Ms(ThreadClock::now() - start);
    // The mailbox's last row is its footer.
    RunUntilShown(world, kMails + 1, "mailbox");
    figures.mailboxMs = call + work.ms();
  }
  world.Run(1);
  figures.mails.work = ScrollToEnd(lobby);
  return figures;
}

}  // namespace orvane::sim
