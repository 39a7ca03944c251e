/*
 * Drives the end of a ranking season from both sides: it moves the real server's calendar, then
 * starts the client again and reads what the player is shown. The fixture's walk polls the season
 * dialog, taps it through to its close and leaves notes in the fixture's members, so a test has to
 * walk first and check the music, sounds and rewards afterwards. The tests cover the full
 * presentation with its mails, the hall of fame with and without a finished season, and a replay.
 * UI lookups need a client entered, by Enter() or Do(), while server state is read directly.
 */
#include <gmock/gmock.h>

#include <set>

#include "client/account/ranking/hall_of_fame_manager.h"
#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "lobby/ranking/hall_of_fame_dialog.h"
#include "lobby/ranking/season_info_dialog.h"
#include "lobby/support/lobby_fixture.h"
#include "server/accounts/account.h"
#include "server/accounts/ladder.h"
#include "server/server.h"

namespace orvane::lobby {
namespace {

/// A season ends while the player is away; the next visit presents it, by the pointer against the real server.
class SeasonWalkTest : public test::LobbyTest {
 protected:
  // Null while no dialog is up, which the walks use both to wait for it and to notice that it has
  // closed. Call it with the client entered.
  static SeasonInfoDialog* Dialog() {
    const auto found = ui::Aim("SeasonInfoDialog").Candidates();
    return found.empty() ? nullptr : found.front()->Get<SeasonInfoDialog>();
  }

  // Lands one hour past the end of the season that the server's clock is in: with ten days left,
  // the clock moves ten days and one hour. The client learns nothing from this by itself, so the
  // tests launch it again afterwards.
  void EndTheSeason() {
    const DateTime now = world.server().calendar().Now();
    const server::Season season = server::SeasonAt(now);
    world.server().calendar().Advance(TimeSpan(season.end.ticks - now.ticks) + TimeSpan::FromHours(1));
  }

  // Taps each page once it may be left, and notes the pages in the order in which they came, the music of each and
  // the presentation's sounds as they start.
  std::vector<std::string> TapThroughThePages(sim::Client& client) {
    std::vector<std::string> pages;
    std::set<const SoundSource*> sounding;
    m_music.clear();
    m_sounds.clear();
    // The outcome of the wait is not reported: after 120 the pages noted so far are returned, so
    // callers check the list, and the dialog's absence where that matters.
    world.RunUntil(
        [&] {
          const auto in = client.Enter();
          SeasonInfoDialog* dialog = Dialog();
          // No dialog means two things: before the first page it has yet to open and the wait goes
          // on, after it the presentation is over.
          if (!dialog) return !pages.empty();
          // Heard on each poll, even while no page is there yet, so that a sound starting between
          // pages is not lost.
          NoteSounds(sounding);
          SeasonInfoPage* page = dialog->GetPage(dialog->pageNumber());
          if (!page) return false;
          // The same page is met on many polls; a change of trigger marks a new one. Names and
          // music are pushed together, so m_music has one entry for each page returned.
          if (pages.empty() || pages.back() != dialog->lastTrigger()) {
            pages.push_back(dialog->lastTrigger());
            m_music.push_back(SoundManager::Instance().currentMusic());
            if (pages.back() == "SeasonInfoPageReward") NoteRewards(*dialog, *page->node());
          }
          // A tap before this point would test the page's guard against early taps, not the walk.
          // After it the close button goes first, and the page itself is tapped only where there
          // is no such button.
          if (!page->CanSkipTime()) return false;
          if (ui::Driver::CanTap("SeasonInfoClose")) {
            client.hand().Tap("SeasonInfoClose");
          } else if (ui::Driver::CanTap(page->node())) {
            client.hand().Tap(page->node());
          }
          return false;
        },
        120);
    return pages;
  }

  // A sound counts when its source plays now and did not at the previous poll, so a long clip is
  // noted once. The set is replaced each time, not added to, so a source that fell silent and
  // starts again counts anew.
  void NoteSounds(std::set<const SoundSource*>& sounding) {
    static const std::set<std::string> kPresentationSounds{"SeasonBadge", "ItemChime", "Whoosh", "SeasonTitle", "Pop"};
    std::set<const SoundSource*> playing;
    for (const SoundSource* source : Scene::Current().FindAll<SoundSource>()) {
      if (!source->isPlaying() || !source->clip) continue;
      playing.insert(source);
      const std::string& name = source->clip->name();
      if (!sounding.contains(source) && kPresentationSounds.contains(name)) m_sounds.push_back(name);
    }
    sounding = std::move(playing);
  }

  /// The pictures that the reward page shows, and the ones that the finished season's two tiers give it: each picture
  /// once, the league's before the arena's.
  void NoteRewards(const SeasonInfoDialog& dialog, const Node& page) {
    // A failed ASSERT below leaves only this method; the walk goes on with the lists as they
    // stand, and the test is already marked as failed.
    m_shownRewards.clear();
    m_rewardAmounts = 0;
    for (const ui::Image* picture : page.FindAllBelow<ui::Image>()) {
      if (picture->node()->name == "RewardPicture" && picture->node()->active())
        m_shownRewards.push_back(picture->sprite());
    }
    for (const ui::Label* count : page.FindAllBelow<ui::Label>()) {
      if (count->node()->name == "RewardCount" && count->node()->active()) ++m_rewardAmounts;
    }
    const auto& previous = *dialog.PrevData();
    const tables::SeasonEventTable& awards = Tables().seasonEventTable();
    m_seasonRewards.clear();
    std::set<int32_t> pictures;
    for (const tables::ArenaAward* tier : {awards.FindMyLeagueAward(previous.AwardID, previous.RankPoint),
                                           awards.FindMyArenaAward(previous.AwardID, previous.Rank)}) {
      ASSERT_NE(tier, nullptr);
      for (int32_t slot = 0; slot < RankRewardItem::kRewardSlots; ++slot) {
        const tables::ArenaAward::RewardData reward = tier->GetRewardData(slot);
        // The empty slot is ruled out first, so its icon never enters the set. With league icons 3
        // and 5 and arena icons 5 and 7, the list becomes 3, 5, 7.
        if (reward.ItemID == 0 || !pictures.insert(reward.IconID).second) continue;
        const tables::RewardIcon* icon = awards.GetRewardIcon(reward.IconID);
        ASSERT_NE(icon, nullptr);
        m_seasonRewards.push_back(SpriteOf(icon->rewardAtlasName, icon->rewardImageName));
      }
    }
  }

  std::vector<Sprite> m_shownRewards;
  std::vector<Sprite> m_seasonRewards;
  int m_rewardAmounts = 0;
  std::vector<std::string> m_music;
  std::vector<std::string> m_sounds;
};

TEST_F(SeasonWalkTest, TheNextVisitPresentsTheFinishedSeasonAndItsRewardsComeOnce) {
  sim::Client& ann = Regular();
  const uint64_t code = ann.Do([] { return MyAccount().playerCode; });
  // Taken before the season ends, as the base against which the reward mails are counted.
  const size_t mailBefore = world.server().FindAccount(code)->journal.mail.size();
  EndTheSeason();
  ann.Launch();
  AwaitScene(SceneType::Lobby);
  // The new month's attendance comes first.
  ASSERT_TRUE(world.RunUntil([&] {
    // The client is entered for one poll at a time, and the attendance sheet is tapped whenever it
    // is in the way.
    const auto in = ann.Enter();
    if (ui::Driver::CanTap("Sheet")) ann.hand().Tap("Sheet");
    return Dialog() != nullptr;
  }));

  EXPECT_THAT(TapThroughThePages(ann),
              testing::ElementsAre("SeasonInfoPageResult", "SeasonInfoPageReward", "SeasonInfoPageReset",
                                   "SeasonInfoPageTitle", "SeasonInfoPageDetail"));
  // The presentation's music plays over its pages, each page sounds as it comes in, and the lobby's music returns.
  EXPECT_THAT(m_music, testing::Each(testing::Eq("bgm_season")));
  EXPECT_THAT(m_sounds, testing::ElementsAre("SeasonBadge", "ItemChime", "Whoosh", "SeasonTitle", "Pop"));
  EXPECT_EQ(ann.Do([] { return SoundManager::Instance().currentMusic(); }), "bgm_lobby");
  const auto account = world.server().FindAccount(code);
  ASSERT_EQ(account->ladder.results.size(), 1u);
  EXPECT_TRUE(account->ladder.results[0].isPaid);
  const size_t mailPaid = account->journal.mail.size();
  EXPECT_GT(mailPaid, mailBefore);
  // The reward page showed each picture of the two tiers once, and no amount: a picture may stand for both tiers'
  // rewards, which the mails pay apart.
  ASSERT_FALSE(m_seasonRewards.empty());
  EXPECT_EQ(m_shownRewards, m_seasonRewards);
  EXPECT_EQ(m_rewardAmounts, 0);

  // Another visit presents nothing and pays nothing.
  ann.Launch();
  AwaitScene(SceneType::Lobby);
  // Time for a second presentation or payment to turn up, without which the two checks below would
  // prove little.
  world.Run(3);
  EXPECT_FALSE(ann.Do([] { return Dialog() != nullptr; }));
  EXPECT_EQ(world.server().FindAccount(code)->journal.mail.size(), mailPaid);
}

TEST_F(SeasonWalkTest, TheHallOfFameShowsTheFinishedSeasonAndTheListSwitchesSeasons) {
  sim::Client& ann = Regular();
  // Two seasons go by, so that the list has two.
  EndTheSeason();
  // The server runs between the two jumps, so that it meets each season's end separately.
  world.Run(1);
  EndTheSeason();
  ann.Launch();
  AwaitScene(SceneType::Lobby);
  const auto in = ann.Enter();
  const int32_t finished = UserData().userEvent.SeasonNumber - 1;
  // The test later picks the season before this one, so there must be one: with season 3 running,
  // finished is 2 and the other is 1.
  ASSERT_GT(finished, 1);
  // Past the attendance and the presentation, to the ranking window.
  ASSERT_TRUE(world.RunUntil(
      [&] {
        if (ui::Driver::CanTap("Sheet")) ann.hand().Tap("Sheet");
        if (SeasonInfoDialog* dialog = Dialog();
            dialog && dialog->GetPage(dialog->pageNumber()) && dialog->GetPage(dialog->pageNumber())->CanSkipTime()) {
          ui::Driver::CanTap("SeasonInfoClose") ? ann.hand().Tap("SeasonInfoClose")
                                                : ann.hand().Tap(dialog->GetPage(dialog->pageNumber())->node());
        }
        // A closed dialog is not enough, since the sheet may still cover the lobby; the ranking
        // button must be within reach.
        return !Dialog() && ui::Driver::CanTap("Ranking");
      },
      120));

  Tap(ann, "Ranking");
  Tap(ann, "HallOfFame");
  ASSERT_TRUE(Sees(Etc("SeasonJUpdateStatusSeason", finished)));
  ASSERT_TRUE(world.RunUntil([] { return ui::Driver::Shows("HallOfFamePlayerProfile"); }));
  EXPECT_TRUE(ui::Driver::Shows("HallOfFameChampion"));

  Tap(ann, "SeasonSelect");
  Tap(ann, "Season" + std::to_string(finished - 1));
  ASSERT_TRUE(world.RunUntil([&] {
    const auto hall = ui::Aim("HallofFameDialog").Candidates();
    // The former season's profile may still be on show, so the selection is checked in the same
    // poll as the profile.
    return !hall.empty() && hall.front()->Get<HallOfFameDialog>()->selectedSeason() == finished - 1 &&
           ui::Driver::Shows("HallOfFamePlayerProfile");
  }));
  // The season already shown closes the list and changes nothing.
  Tap(ann, "SeasonSelect");
  Tap(ann, "Season" + std::to_string(finished - 1));
  world.Run(1);
  EXPECT_FALSE(ui::Driver::Shows("SeasonList"));
  EXPECT_TRUE(ui::Driver::Shows("HallOfFamePlayerProfile"));
}

TEST_F(SeasonWalkTest, BeforeAnySeasonHasEndedTheHallOfFameSaysSoAndAsksForNothing) {
  sim::Client& ann = Regular();
  struct Replies : Tracked {
    int count = 0;
  } replies;
  ann.Do([&] {
    ASSERT_EQ(HallOfFameManager::Instance().LastSeason, 0);
    // Added before the window opens, so that a reply to its very first request would be counted.
    HallOfFameManager::Instance().receiveCallback.Add(&replies, [&replies] { ++replies.count; });
  });
  Tap(ann, "Ranking");
  Tap(ann, "HallOfFame");
  world.Run(2);
  const auto in = ann.Enter();
  EXPECT_TRUE(ui::Driver::Shows("HallOfFameNoSeason"));
  EXPECT_FALSE(ui::Driver::Shows("HallOfFamePlayerProfile"));
  EXPECT_EQ(replies.count, 0);
}

TEST_F(SeasonWalkTest, AReplayShowsTheTitleOnlyAndOneTapClosesIt) {
  sim::Client& ann = Regular();
  const auto in = ann.Enter();
  SeasonInfoDialog::DoModal({UserData().userEvent.SeasonNumber, 0}, std::nullopt, nullptr);
  // Read from the running client, not written out as a name, so the check holds whichever music
  // was playing.
  const std::string music = SoundManager::Instance().currentMusic();
  EXPECT_THAT(TapThroughThePages(ann), testing::ElementsAre("SeasonInfoPageTitle"));
  // Tells a dialog that closed from a walk that ran out of time on the title page, as both return
  // the same list.
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_THAT(m_music, testing::ElementsAre(music)) << "a replay leaves the lobby's music alone";
}

}  // namespace
}  // namespace orvane::lobby
