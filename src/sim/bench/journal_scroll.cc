#include "sim/bench/journal_scroll.h"

#include <fmt/core.h>

#include <stdexcept>

#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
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
  FillTheJournal();
  lobby.client().hand().Tap("AchievementTab");
  if (!lobby.world().RunUntil([] { return ui::Driver::CanTap("JournalList"); })) {
    throw std::runtime_error("No journal page");
  }
  JournalScrollFigures figures{.quests = {.entries = kQuests}, .mails = {.entries = kMails}};
  lobby.world().Run(1);
  figures.quests.work = ScrollToEnd(lobby);

  lobby::Lobby::Current()->lobbyUi().Journal->ShowMailbox();
  lobby.world().Run(1);
  figures.mails.work = ScrollToEnd(lobby);
  return figures;
}

}  // namespace orvane::sim
