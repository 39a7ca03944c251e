/*
 * Looks up one id and some text keys to show that a reference valid in one table is refused by the
 * others.
 */
#include "client/assets/table_checks.h"

#include "client/support/screen_fixture.h"
#include "support/logged_problems.h"

namespace orvane::test {
namespace {

using TableChecks = ScreenTest;

TEST_F(TableChecks, AReferenceHoldsOnlyInItsOwnTable) {
  constexpr uint32_t kHero = 10100001;
  const ICheckTableExtension check;
  EXPECT_TRUE(check.CheckCharacterId(kHero));
  EXPECT_FALSE(check.CheckMonsterId(kHero));
  EXPECT_FALSE(check.CheckActionCardId(kHero));
  EXPECT_TRUE(check.CheckText("ButtonInfoConfirm"));
  EXPECT_FALSE(check.CheckText("NoSuchText"));

  const LoggedProblems problems;
  // The pieces are joined without a separator and logged behind the name of the extension.
  ILogExtension().LogError({"no ", "card"});
  EXPECT_TRUE(problems.Mention("ILogExtension> no card"));
}

}  // namespace
}  // namespace orvane::test
