/*
 * Checks the object pools behind AssetManager: copies are built ahead from a table, handed out,
 * taken back, and dropped on unload. The fixture writes its own pool table, registers templates
 * that count how often they are built, and loads a single load key, so Spark is pooled and Smoke
 * is not. The tests compare node identity and the build count to tell a reused copy from a new
 * one.
 */
#include "authoring/support/edited_tables.h"
#include "client/assets/asset_manager.h"
#include "client/effects/one_shot_effects.h"
#include "client/effects/particle_player.h"
#include "client/support/screen_fixture.h"

namespace orvane::test {
namespace {

class Pools : public AppTest {
 protected:
  Pools() {
    ClientTables::Instance().LoadTablesFrom(EditedTableFiles({{"ObjectPool",
                                                               "id,preloadCount,prefabPath,usageType,loadKey\n"
                                                               "1,2,Spark,InGameCommon,fire\n"
                                                               "2,5,Smoke,InGameCommon,mist",
                                                               true}}));
    for (const char* path : {"Spark", "Smoke"}) {
      AddTemplate(path, [this](Node& root) {
        root.Add<ParticlePlayer>();
        ++built;
      });
    }
    bool loaded = false;
    // Both rows share the usage, but only the key "fire" is loaded: two Sparks are built and no
    // Smoke, so `built` starts at 2.
    AssetManager::LoadPoolTableObjectsAsync(PoolUsage::InGameCommon, "fire", {kNoOwner, [&] { loaded = true; }});
    EXPECT_TRUE(StepUntil([&] { return loaded; }));
  }

  int built = 0;
};

TEST_F(Pools, CopiesComeBackCleanAndThePoolGrowsOneAtATime) {
  // The lower-case name must find the same pool as "Spark".
  Node* first = AssetManager::CreateGameObject("spark");
  first->Get<ParticlePlayer>()->onPlayEnd = {kNoOwner, [] {}};
  AssetManager::DestroyGameObject(first);
  // Giving a copy back twice must not list it twice, or the two requests below would both receive
  // `first`.
  AssetManager::DestroyGameObject(first);
  EXPECT_FALSE(first->active());

  EXPECT_EQ(AssetManager::CreateGameObject("Spark"), first);
  EXPECT_FALSE(first->Get<ParticlePlayer>()->onPlayEnd);
  EXPECT_NE(AssetManager::CreateGameObject("Spark"), first);
  EXPECT_EQ(built, 2);
  EXPECT_TRUE(AssetManager::CreateGameObject("Spark")->active());
  EXPECT_EQ(built, 3);
}

TEST_F(Pools, AnEffectsCallbackOutlastsHidingAndMayGiveItBack) {
  ParticlePlayer& effect = *AssetManager::CreateObject<ParticlePlayer>("Spark");
  effect.particleObj = {effect.node()->Add<ParticleSystem>()};
  effect.destroyTime = 1;
  int ends = 0;
  StartParticlePlayerOnce(effect.node(), kUp, "", {kNoOwner, [&] { ++ends; }});
  // Hiding and showing again must not lose the callback, which is still due once the effect's time
  // of 1 second is over.
  effect.SetActive(false);
  effect.SetActive(true);
  StepSeconds(2);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(effect.active());

  // The copy given back last is handed out first. Its old callback must be gone, so `ends` stays
  // at 1.
  ASSERT_EQ(AssetManager::CreateGameObject("Spark"), effect.node());
  StepSeconds(2);
  EXPECT_EQ(ends, 1);
}

TEST_F(Pools, UnloadingTakesTheCopiesInUseAndSurvivesLostOnes) {
  Node* holder = Node::Create("Holder");
  AssetManager::CreateGameObject("Spark", holder);
  // The pooled copy dies with its parent, so the unload below meets an entry whose node no longer
  // exists.
  holder->Destroy();
  StepFrames();
  const Ref<Node> inUse = AssetManager::CreateGameObject("Spark");
  // Smoke was not loaded into a pool, so unloading the same usage leaves this copy alive.
  const Ref<Node> unpooled = AssetManager::CreateGameObject("Smoke");

  AssetManager::UnloadPoolTableObjects(PoolUsage::InGameCommon);
  StepFrames();
  EXPECT_FALSE(inUse);
  EXPECT_TRUE(unpooled);
}

}  // namespace
}  // namespace orvane::test
