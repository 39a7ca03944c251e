/*
 * Opens the party waiting room and the hero list directly, without a guild or a second player, and
 * checks what they show and when they close. The tests hand in the members, the deadline and the
 * party's answer themselves, then step the world so that the dialogs can react. A Ref that turns
 * false is the sign that a dialog has closed, and counting callbacks show that it reported back
 * exactly once.
 */
#include "lobby/eventmodes/party_dialogs.h"

#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/theme/texts.h"
#include "core/event_aggregator.h"
#include "lobby/shell/lobby.h"
#include "lobby/support/lobby_fixture.h"

namespace orvane::lobby {
namespace {

using Member = PartyStandbyDialog::Member;

class PartyDialogsTest : public test::LobbyTest {
 protected:
  sim::Client& ann = Regular();
};

// UpdatePlayers takes the master's id, the player's own id and the members. With master 1, the
// list B, A fills the slots as A, B, and unused slots keep an empty nickname. The own id here is
// 3, so the right to start comes from InitHost and not from the ids; it also needs a second
// member, as the last case shows.
TEST_F(PartyDialogsTest, TheMasterTakesTheFirstSlotAndTheOthersFollowInTheirOrder) {
  constexpr uint64_t kA = 1;
  constexpr uint64_t kB = 2;
  constexpr uint64_t kC = 3;
  struct Case {
    std::vector<Member> members;
    std::vector<std::string> slots;
    bool canStart;
  };
  const std::vector<Case> cases{
      {{{kA, 0, "A"}, {kB, 0, "B"}, {kC, 0, "C"}}, {"A", "B", "C", ""}, true},
      {{{kB, 0, "B"}, {kA, 0, "A"}}, {"A", "B", "", ""}, true},
      {{{kA, 0, "A"}}, {"A", "", "", ""}, false},
  };
  for (const Case& each : cases) {
    const Ref<PartyStandbyDialog> party = PartyStandbyDialog::DoModal(nullptr);
    party->InitHost(nullptr, 0, "A");
    party->UpdatePlayers(kA, kC, each.members);
    for (size_t slot = 0; slot < each.slots.size(); ++slot) {
      EXPECT_EQ(party->slot(slot).nickname(), each.slots[slot]) << each.members.size() << " members, slot " << slot;
      EXPECT_EQ(party->slot(slot).isFilled(), !each.slots[slot].empty());
    }
    EXPECT_EQ(party->canStart(), each.canStart);
    party->Close();
    world.Step();
  }
}

// Without InitHost the room is a guest's, and SetCanStart(true) has no effect on canStart. The
// deadline lies three seconds ahead: after two nothing has been called, after four the callback
// has run once and the room is gone.
TEST_F(PartyDialogsTest, AGuestCannotStartAndTheCountdownGivesThePartyUp) {
  int left = 0;
  const Ref<PartyStandbyDialog> party = PartyStandbyDialog::DoModal({kNoOwner, [&] { ++left; }});
  party->SetCanStart(true);
  EXPECT_FALSE(party->canStart());
  party->InitTimer(ServerNow() + 3 * kTicksPerSecond);
  party->Show();
  world.Run(2);
  EXPECT_EQ(left, 0);
  world.Run(2);
  EXPECT_EQ(left, 1);
  EXPECT_FALSE(party);
}

TEST_F(PartyDialogsTest, OnlyTheOwnPortraitChangesTheHeroAndTheGuildChatMakesWayForTheRoom) {
  const Ref<PartyStandbyDialog> party = PartyStandbyDialog::DoModal(nullptr);
  party->UpdatePlayers(1, 2, {{1, 0, "A"}, {2, 0, "B"}});
  party->Show();
  world.Step();
  EXPECT_FALSE(ui::Driver::CanTap("PartySlot0/ChangeHero")) << "the master's, not ours";
  EXPECT_TRUE(ui::Driver::CanTap("PartySlot1/ChangeHero"));

  EXPECT_FALSE(ui::Driver::Shows("PartyChatBadge"));
  EventAggregator::Publish(events::GuildChatBadge{true});
  world.Step();
  EXPECT_TRUE(ui::Driver::Shows("PartyChatBadge"));
  Tap(ann, "PartyGuildChat");
  ASSERT_TRUE(ui::Driver::CanTap("GuildChatDialog/Close"));
  EXPECT_FALSE(ui::Driver::Shows("PartyChatBadge")) << "the chat has been seen";

  // Opening another room is what closes the chat here; nothing taps its Close button.
  PartyStandbyDialog::DoModal(nullptr)->Show();
  world.Step();
  EXPECT_FALSE(ui::Driver::Shows("GuildChatDialog/Close")) << "a room that opens sends the chat away";
}

TEST_F(PartyDialogsTest, TheHeroListShowsTheStrongestFirstAndClosesAfterAPick) {
  int picks = 0;
  const Ref<PartyChangeHeroDialog> list = PartyChangeHeroDialog::DoModal({kNoOwner, [&] { ++picks; }}, nullptr);
  const auto& entries = list->entries();
  ASSERT_FALSE(entries.empty());
  for (size_t index = 1; index < entries.size(); ++index) {
    EXPECT_GE(entries[index - 1].totalStatPoint, entries[index].totalStatPoint);
  }
  const tables::CharacterSkin* first = Tables().characterSkinTable().FindCharacterSkin(entries.front().skinId);
  ASSERT_TRUE(first);
  EXPECT_TRUE(ui::Driver::Shows(HeroText(first->nameAlias))) << "each picture is named";

  // The tab hides items without removing them, so items and entries still match index by index.
  list->OnClickSkillTab(2);
  for (size_t index = 0; index < entries.size(); ++index) {
    const bool heals = entries[index].skillType == tables::EventModeTable::SkillType::Heal;
    EXPECT_EQ(list->items()[index]->node()->activeSelf(), heals) << index;
  }
  EXPECT_TRUE(ui::Driver::Shows(Etc("JackHitHeroSkillTooltipHeal") + " : " + Etc("JackHitHeroSkillTooltipHealDesc")));
  // Back to the unfiltered list, since the second entry tapped below need not be a healer.
  list->OnClickSkillTab(0);

  // Cleared before the tap, because the list closes only once this flag is set; the pick itself is
  // reported and saved at once.
  Lobby::Current()->IsChangeHeroSkinInParty = false;
  Tap(ann, "Hero" + std::to_string(entries.at(1).skinId));
  EXPECT_EQ(picks, 1);
  EXPECT_EQ(MyCollection().SavedMobjackSkinId(), entries.at(1).skinId);
  EXPECT_TRUE(list->items().at(1)->IsSelected());
  world.Run(1);
  EXPECT_TRUE(list) << "it waits for the party to have taken the change";
  Lobby::Current()->IsChangeHeroSkinInParty = true;
  world.Run(0.1);
  EXPECT_FALSE(list);
}

}  // namespace
}  // namespace orvane::lobby
