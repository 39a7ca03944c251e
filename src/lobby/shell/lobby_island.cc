/*
 * Draws a slab of ground with a fort, a tree and a hero on it, and keeps the hero gently moving.
 * Build must run first, since it creates the two images that Refresh fills and OnFrame scales. In
 * Build each shadow is added before its figure, so that it lies beneath.
 */
#include "lobby/shell/lobby_island.h"

#include <cmath>

#include "client/assets/client_tables.h"
#include "client/theme/sprites.h"
#include "engine/render/painter.h"
#include "lobby/selection/choices.h"
#include "tables/match/base_info_table.h"
#include "tables/match/character_skin_table.h"

namespace orvane::lobby {
namespace {

constexpr Vec2 kIslandPanelSize{720, 400};

/// A slab of meadow seen from one corner, with the shadows of what stands on it.
void PaintIsland(Painter& painter) {
  constexpr Color kGrass = Color::Hex(0x41805c);
  // Y grows upwards. The corners keep 4 units from the panel's edges: 4 and 716 of 720 across, 396
  // of 400 at the top, and 48 - 44 = 4 at the foot of the south corner.
  constexpr Vec2 kWest{4, 222}, kNorth{360, 396}, kEast{716, 222}, kSouth{360, 48}, kDepth{0, -44};
  painter.Shape({kWest, kSouth, kSouth + kDepth, kWest + kDepth}, kGrass.Shaded(0.64f));
  painter.Shape({kSouth, kEast, kEast + kDepth, kSouth + kDepth}, kGrass.Shaded(0.46f));
  painter.Shape({kWest, kNorth, kEast, kSouth}, kGrass);
  painter.Line(kWest, kSouth, 3, kGrass.Shaded(1.2f));
  painter.Line(kSouth, kEast, 3, kGrass.Shaded(1.2f));
}

Sprite IslandSprite() {
  // Made on the first call and shared by later ones.
  static const Sprite sprite = Sprite::Drawn(kIslandPanelSize, PaintIsland);
  return sprite;
}

void AddOval(theme::Kit& ui, Vec2 center, Vec2 size, Color color) {
  // The disc is round, so it must be allowed to lose its proportions to become an oval.
  ui.Image(Sprite::Disc()).Size(size.x, size.y).At(center.x, center.y).Tint(color)->SetKeepAspect(false);
}

/// A picture whose feet are at `spot`.
ui::Item<ui::Image> AddFigure(theme::Kit& ui, Vec2 spot, float size) {
  return ui.Icon(size).At(spot.x, spot.y).Pivot(ui::kBottom);
}

}  // namespace

void LobbyIsland::Build(theme::Kit& ui) {
  constexpr Color kShadow = kBlack.WithAlpha(0.25f);
  ui.Root().Name("Island").Size(kIslandPanelSize.x, kIslandPanelSize.y).PassThrough();
  ui.Image(IslandSprite()).Fill();
  AddOval(ui, {-160, 40}, {180, 60}, kShadow);
  m_fort = AddFigure(ui, {-160, 28}, 190);
  AddOval(ui, {205, 36}, {90, 34}, kShadow);
  AddFigure(ui, {205, 32}, 120)->SetSprite(Sprite::Emoji("🌲"));
  AddOval(ui, {24, -32}, {246, 118}, kShadow);
  // A patch of the own side's colour to stand on, with no bright rim that would make it look like a button.
  AddOval(ui, {24, -24}, {240, 112}, theme::kOwnShadeColor);
  AddOval(ui, {24, -24}, {232, 105}, theme::kOwnColor);
  m_hero = AddFigure(ui, {24, -36}, 240);
}

void LobbyIsland::Refresh() {
  // A skin or fort missing from its table leaves the picture as it was.
  if (const tables::CharacterSkin* skin = Tables().characterSkinTable().FindCharacterSkin(PreselectedSkin())) {
    m_hero->SetSprite(SpriteOf(skin->atlasName, skin->portraitNameInAtlas));
  }
  if (const tables::BaseInfo* fort = Tables().baseInfoTable().FindBaseInfo(PreselectedFort())) {
    m_fort->SetSprite(SpriteOf(fort->atlasName, fort->portraitNameInAtlas));
  }
}

void LobbyIsland::OnFrame() {
  constexpr float kBreathDepth = 0.018f;
  constexpr float kBreathPace = 2.2f;
  // The sine swings between -1 and 1, one breath taking about 2.9 seconds (2π / 2.2). At its peak
  // the hero is 1.018 times as tall and 0.991 times as wide. The pivot at the bottom keeps the
  // feet in place.
  const float breath = kBreathDepth * std::sin(GameTime() * kBreathPace);
  m_hero->node()->SetLocalScale({1 - breath / 2, 1 + breath, 1});
}

}  // namespace orvane::lobby
