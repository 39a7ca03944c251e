/*
 * Checks that a profile names a player's guild once the player belongs to it, and not while an
 * application is still waiting. The edited tables let a fresh account found the guild.
 */
#include <gmock/gmock.h>

#include "authoring/support/edited_tables.h"
#include "protocol/operations/numbering.h"
#include "server/support/test_world.h"

namespace orvane::test {
namespace {

using namespace protocol;

constexpr uint32_t kOwlEmblem = 40600001;

// A new account can found a guild.
const tables::DataTable& FoundingTables() {
  // Static, so the tables are built once and the pointer given to the world stays valid.
  static const auto tables =
      EditedTables({{"ConstDataValue", "constEnum,constValue\nGUILD_CREATE_LEVEL,1\nGUILD_CREATE_COST,300"}});
  return *tables;
}

TEST(ProfileGuild, AProfileShowsTheGuildOfAMemberAndNoneOfAnApplicant) {
  TestWorld world{{.tables = &FoundingTables()}};
  TestPlayer& master = world.AddPlayer();
  TestPlayer& applicant = world.AddPlayer();
  const uint64_t guild =
      master.game->Ask(op::GuildCreate, {.guildName = "Night Owls", .notice = "Hello", .emblem = kOwlEmblem}).guildCode;
  // Nobody accepts this application, so it is still pending when the profile is read.
  applicant.game->Ask(op::GuildJoin, {guild});

  const SC_PLAYER_PROFILE own = applicant.game->Ask(op::GetPlayerProfile, {master.Info().playerCode});
  EXPECT_EQ(std::tuple(own.guildCode, own.guildName, own.guildEmblem, own.memberGrade),
            std::tuple(guild, "Night Owls", kOwlEmblem, GuildGrade::MASTER));
  const SC_PLAYER_PROFILE waiting = master.game->Ask(op::GetPlayerProfile, {applicant.Info().playerCode});
  // The grade tells of the application while the guild code stays 0.
  EXPECT_EQ(std::tuple(waiting.guildCode, waiting.memberGrade), std::tuple(0u, GuildGrade::PENDING));
}

}  // namespace
}  // namespace orvane::test
