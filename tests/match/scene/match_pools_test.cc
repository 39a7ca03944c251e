/*
 * Compares the pooled copies found in a match's scene with the rows of the object pool table: a
 * common row must have a copy, and a hero's row must have one exactly when that hero has a seat.
 */
#include "client/app/main_controller.h"
#include "client/assets/client_tables.h"
#include "client/assets/object_pooling.h"
#include "core/lists.h"
#include "engine/scene/scene.h"
#include "match/avatar/avatar_fixture.h"
#include "tables/object_pool_table.h"

namespace orvane::match {
namespace {

using MatchPools = test::AvatarTest;

TEST_F(MatchPools, AMatchMakesCopiesOfTheCommonEffectsAndOnlyOfThoseOfTheHeroesAtTheTable) {
  std::vector<std::string> heroesAtTheTable;
  for (const PlayerInfoPtr& seat : MainController::Instance().roomInfo.Players) {
    heroesAtTheTable.push_back(std::to_string(seat->characterId));
  }
  const std::vector<ObjectPoolType*> copies = Scene::Current().FindAll<ObjectPoolType>(Search::kAll);
  const auto isPooled = [&](const std::string& path) {
    // A copy is recognised by the template it was made from, not by its name.
    const TemplatePtr source = FindTemplate(path);
    return std::ranges::any_of(copies, [&](const ObjectPoolType* copy) { return copy->node()->source() == source; });
  };

  using Usage = tables::ObjectPoolTable::UsageType;
  int heroRows = 0;
  for (const tables::ObjectPool& row : Tables().objectPoolTable().records_ObjectPool) {
    SCOPED_TRACE(row.prefabPath);
    if (row.usageType == Usage::InGameCommon) EXPECT_TRUE(isPooled(row.prefabPath));
    if (row.usageType != Usage::Character) continue;
    ++heroRows;
    // This checks both directions: with heroes 3 and 5 seated, the row with load key "3" must be
    // pooled and the one with "4" must not.
    EXPECT_EQ(isPooled(row.prefabPath), Contains(heroesAtTheTable, row.loadKey));
  }
  // Without a hero row, the loop would have checked nothing about heroes.
  EXPECT_GT(heroRows, 0);
}

}  // namespace
}  // namespace orvane::match
