#include "engine/render/material.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/lists.h"

namespace orvane {
namespace {

// What a renderer sets for itself wins over its material, and what neither sets reads as the default.
TEST(SurfaceTest, OverridesWinOverTheMaterialAndTheRestFallsBack) {
  const MaterialPtr material = Material::Lit({1, 0, 0, 1});
  material->Set(property::kGlowColor, Color{0, 0.5f, 0, 1});
  material->Set(property::kGhostOpacity, 0.5f);
  material->Set(property::kRimColor, Color{0, 0, 1, 1});
  material->Set("_Unread", 3.0f);
  Properties overrides;
  overrides.Set(property::kColor, Color{0, 1, 0, 1});
  overrides.Set(property::kRimStrength, 0.25f);
  overrides.Set(property::kHitFlash, 2.0f);

  const Surface both = Surface::Of(material.get(), overrides);
  EXPECT_EQ(both.color, (Color{0, 1, 0, 0.5f}));
  EXPECT_EQ(both.glow, (Color{0, 0.5f, 0, 1}));
  EXPECT_EQ(both.rim, (Color{0, 0, 1, 0.25f}));
  EXPECT_EQ(both.flash, 1);
  EXPECT_EQ(both.dissolve, 0);
  EXPECT_TRUE(both.lit);

  const Surface materialAlone = Surface::Of(material.get(), {});
  EXPECT_EQ(materialAlone.color, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(materialAlone.flash, 0);

  const Surface overridesAlone = Surface::Of(nullptr, overrides);
  EXPECT_EQ(overridesAlone.color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(overridesAlone.glow, kClear);
  EXPECT_FALSE(overridesAlone.lit);
  EXPECT_EQ(Surface::Of(nullptr, {}), Surface{});
}

// A renderer keeps what it read from a holder while its stamp holds, so every change of the values must change it, and
// a stamp must never stand for two different sets of values.
TEST(PropertiesTest, TheStampChangesWithTheValuesAndOnlyWithThem) {
  Properties holder;
  EXPECT_EQ(holder.stamp(), 0u);
  std::vector<uint64_t> seen{holder.stamp()};
  const auto changes = [&](std::string_view what, const std::function<void()>& change) {
    change();
    EXPECT_FALSE(Contains(seen, holder.stamp())) << what;
    seen.push_back(holder.stamp());
  };
  const auto keeps = [&](std::string_view what, const std::function<void()>& change) {
    const uint64_t before = holder.stamp();
    change();
    EXPECT_EQ(holder.stamp(), before) << what;
  };
  changes("set", [&] { holder.Set(property::kColor, kWhite); });
  keeps("set as it is", [&] { holder.Set(property::kColor, kWhite); });
  changes("set anew", [&] { holder.Set(property::kColor, Color{1, 0, 0, 1}); });
  changes("another set", [&] { holder.Set(property::kGrey, 1.0f); });
  keeps("removed while unset", [&] { holder.Remove(property::kDissolve); });
  changes("removed", [&] { holder.Remove(property::kGrey); });

  const Properties copy = holder;
  EXPECT_EQ(copy.stamp(), holder.stamp());
  Properties moved = std::move(holder);
  EXPECT_EQ(moved.stamp(), copy.stamp());
  // NOLINTNEXTLINE(bugprone-use-after-move): what is moved from must read as empty.
  EXPECT_EQ(holder.stamp(), 0u);
  EXPECT_TRUE(holder.values().empty());
  moved.Clear();
  EXPECT_EQ(moved.stamp(), 0u);
}

}  // namespace
}  // namespace orvane
