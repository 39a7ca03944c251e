#include "engine/render/material.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace orvane
