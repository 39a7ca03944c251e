/*
 * Gives two guild views the same required level and league, drawn from an edited sheet where two
 * rows match both values, and compares the condition text each view shows. As the matching rows
 * differ only in their names, the text reveals which row a view picked.
 */
#include <gmock/gmock.h>

#include "authoring/support/edited_tables.h"
#include "client/support/screen_fixture.h"
#include "client/theme/texts.h"
#include "engine/ui/label.h"
#include "lobby/guild/guild_finder.h"
#include "lobby/guild/guild_profile_dialog.h"
#include "lobby/guild/guild_templates.h"
#include "protocol/records/guild.h"

namespace orvane::lobby {
namespace {

// This and kLeague must equal the level and rank columns of the sheet's last two rows, or the
// lookups no longer meet the duplicates.
constexpr uint8_t kLevel = 5;
constexpr uint32_t kLeague = 8;

/// Choice rows in which two name the same level and two the same league, each pair with different names.
class GuildJoinConditionTest : public test::ScreenTest {
 protected:
  // Row order matters: Level5 with Gold comes before Level10 with Silver, and swapping them would
  // reverse both expectations.
  GuildJoinConditionTest()
      : ScreenTest(test::EditedTableFiles({{"GuildCreateInfo",
                                            "level,levelName,rank,rankName,permission,permissionName\n"
                                            "0,GuildCondLevelAny,0,GuildCondLeagueAny,0,GuildPermissionAsk\n"
                                            "5,GuildCondLevel5,8,GuildCondLeagueGold,1,GuildPermissionOpen\n"
                                            "5,GuildCondLevel10,8,GuildCondLeagueSilver,1,GuildPermissionOpen"}})) {
    RegisterGuild();
  }

  static std::string TextOf(const std::string& name) {
    const std::vector<Node*> found = ui::Aim(name).Candidates();
    // Throwing here reports the missing name; front() on an empty vector would be undefined
    // behaviour.
    if (found.empty()) throw std::runtime_error("nothing named " + name);
    return found.front()->Get<ui::Label>()->text();
  }
};

// The profile names a condition by its first matching row; the finder's card, like the recommended list, by its last.
TEST_F(GuildJoinConditionTest, TheProfileReadsTheFirstMatchingRowAndTheFinderTheLast) {
  protocol::SC_GUILD_INFO_ALL guild{};
  guild.guildCode = 7;
  guild.guildName = "Night Owls";
  guild.condLevel = kLevel;
  guild.condLeague = kLeague;
  guild.maxMemberCount = 20;
  GuildProfileDialog* profile = GuildProfileDialog::DoModal(guild.guildCode);
  // The reply is handed straight to the dialog, carrying the code 7 it was opened with.
  profile->OnProfile({.result = SocketResultType::Success, .reply = guild});
  StepFrames(3);
  EXPECT_EQ(TextOf("ProfileJoinCondition"), Etc("GuildCondLevel5") + " | " + Etc("GuildCondLeagueGold"));

  Node& screen = Show([](theme::Kit&) {});
  GuildFindItem& card = *Instantiate<GuildFindItem>(GuildFindItem::kPath, &screen);
  card.SetItem({.searchCount = 1,
                .guildList = {{.guildCode = 8, .guildName = "Larks", .condLevel = kLevel, .condLeague = kLeague}}});
  StepFrames(3);
  // Level 5 and league 8 again, yet the expected names come from the third row, not the second.
  EXPECT_EQ(TextOf("GuildJoinCondition"), Etc("GuildCondLevel10") + " | " + Etc("GuildCondLeagueSilver"));
}

}  // namespace
}  // namespace orvane::lobby
