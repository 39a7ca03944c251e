#include "engine/animation/particles.h"
#include "engine/platform/display.h"
#include "engine/render/graphics.h"
#include "engine/render/lines.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/picture.h"
#include "engine/render/screen.h"
#include "engine/render/view.h"
#include "engine/support/app_fixture.h"
#include "engine/support/sample_board.h"
#include "engine/support/sample_widgets.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"

namespace orvane {
namespace {

constexpr Color kPureRed{1, 0, 0, 1};
constexpr Color kPureGreen{0, 1, 0, 1};
constexpr Color kPureBlue{0, 0, 1, 1};

/// Fills the overlay's draw list.
class Sketch : public Renderer {
 public:
  explicit Sketch(std::function<void(DrawList&)> draw) : m_draw(std::move(draw)) {}

  bool ShownBy(const Camera* camera) const override { return !camera; }
  void Draw(View& view) override {
    DrawList list = view.ScreenList();
    m_draw(list);
  }

 private:
  std::function<void(DrawList&)> m_draw;
};

/// Lays half-clear green over the whole overlay, as far away as the depth goes, where nothing solid is nearer.
class FarWash : public Renderer {
 public:
  bool ShownBy(const Camera* camera) const override { return !camera; }
  void Draw(View& view) override {
    std::array<Vertex, 4> corners{};
    const std::array<Vec2, 4> places{Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)};
    for (size_t i = 0; i < corners.size(); ++i) {
      corners[i].position = {places[i], kFar, 1};
      corners[i].color = Premultiplied(kPureGreen.WithAlpha(0.5f));
    }
    view.batcher().AddConvex({Program::Flat, Pass::BlendBehindSolids}, corners);
  }

 private:
  static constexpr float kFar = 0.99f;
};

/// A screen of 100 by 100 pixels, on which a unit of the world is a pixel and the origin is the bottom left.
class DrawingTest : public test::AppTest {
 protected:
  Camera* AddCamera() {
    auto* camera = Spawn<Camera>();
    camera->orthographic = true;
    camera->halfHeight = 50;
    camera->node()->SetPosition({50, 50, -200});
    return camera;
  }
  MeshRenderer* AddBox(Vec3 center, float side, Color color) {
    Node* node = Node::Create("Box");
    node->SetPosition(center);
    return node->Add<MeshRenderer>(Mesh::Box(Vec3(side)), Material::Unlit(color));
  }
  static ui::Canvas* AddCanvas(ui::Canvas::Space space) {
    auto* canvas =
        Node::Create("Canvas", nullptr, [&](Node& root) { root.Add<ui::Canvas>()->space = space; })->Get<ui::Canvas>();
    canvas->referenceSize = {100, 100};
    return canvas;
  }
  void Draw() { picture = display.Capture(); }
  void Draw(std::function<void(DrawList&)> sketch) {
    Node* node = Node::Create("Sketch");
    node->Add<Sketch>(std::move(sketch));
    Draw();
    node->Destroy();
  }
  testing::AssertionResult Shows(int x, int y, Color expected) const {
    const Bitmap::Pixel pixel = picture.At(x, picture.height - 1 - y);
    const Vec3 seen = Vec3(pixel.r, pixel.g, pixel.b) / 255.0f;
    if (Distance(seen, {expected.r, expected.g, expected.b}) < 0.03f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it shows " << seen.x << ", " << seen.y << ", " << seen.z;
  }
  int CountRed(int from, int to) const {
    return static_cast<int>(std::ranges::count_if(picture.pixels, [=](auto p) { return p.r >= from && p.r <= to; }));
  }

  Display display{app, {.size = {100, 100}, .offscreen = true}};
  Bitmap picture;
};

TEST_F(DrawingTest, BoxHasCrispSidesRoundCornersAndABorder) {
  Draw([](DrawList& list) {
    list.DrawBox({10.3f, 10, 60, 40},
                 {.fill = kPureRed, .radius = 12, .radiusBottom = 0, .borderWidth = 2, .border = kPureGreen});
  });
  EXPECT_TRUE(Shows(9, 30, kBlack));
  EXPECT_TRUE(Shows(10, 30, kPureGreen));
  EXPECT_TRUE(Shows(12, 30, kPureRed));
  EXPECT_TRUE(Shows(11, 48, kBlack));
  EXPECT_TRUE(Shows(10, 10, kPureGreen));
}

TEST_F(DrawingTest, LargeTranslucentBoxHasNoSeams) {
  Screen::Current().size = {400, 400};
  Draw([](DrawList& list) { list.DrawBox({0, 0, 400, 400}, {.fill = kPureRed.WithAlpha(0.5f), .radius = 0.45f}); });
  EXPECT_GE(CountRed(124, 130), 400 * 400 - 4);
}

TEST_F(DrawingTest, ClipsNestAndFollowTheirTransform) {
  Draw([](DrawList& list) {
    list.PushClip({0, 0, 100, 50});
    list.SetTransform(ComposeMatrix({50, 50, 0}, AboutAxis(kForward, 45), {-1, 1, 1}));
    list.PushClip({-20, -20, 40, 40});
    list.SetTransform(Mat4(1));
    list.DrawSprite({0, 0, 100, 100}, Sprite::Square(), {.tint = kPureRed});
    list.PopClip();
    list.DrawBox({0, 0, 10, 100}, {.fill = kPureGreen});
  });
  EXPECT_TRUE(Shows(50, 25, kPureRed));
  EXPECT_TRUE(Shows(33, 33, kBlack));
  EXPECT_TRUE(Shows(50, 55, kBlack));
  EXPECT_TRUE(Shows(5, 25, kPureGreen));
  EXPECT_TRUE(Shows(5, 75, kBlack));
}

TEST_F(DrawingTest, FillModesShowTheirPart) {
  struct Case {
    FillMode mode;
    float amount;
    glm::ivec2 shown, hidden;
  };
  for (const Case& each :
       {Case{FillMode::Left, 0.3f, {20, 50}, {40, 50}}, Case{FillMode::Right, 0.3f, {80, 50}, {60, 50}},
        Case{FillMode::Bottom, 0.3f, {50, 20}, {50, 40}}, Case{FillMode::Top, 0.3f, {50, 80}, {50, 60}},
        Case{FillMode::Clockwise, 0.25f, {75, 75}, {75, 25}}, Case{FillMode::Clockwise, 0.75f, {25, 25}, {25, 75}},
        Case{FillMode::CounterClockwise, 0.25f, {25, 75}, {75, 75}}}) {
    SCOPED_TRACE(static_cast<int>(each.mode));
    Draw([&](DrawList& list) {
      list.DrawSprite({0, 0, 100, 100}, Sprite::Square(), {.fillAmount = each.amount, .fillMode = each.mode});
    });
    EXPECT_TRUE(Shows(each.shown.x, each.shown.y, kWhite));
    EXPECT_TRUE(Shows(each.hidden.x, each.hidden.y, kBlack));
    EXPECT_NEAR(CountRed(255, 255), each.amount * 10'000, 100);
  }
}

TEST_F(DrawingTest, BatchingJoinsWhatLiesApartAndKeepsTheOrderOfWhatOverlaps) {
  Draw([](DrawList& list) {
    for (float x = 0; x < 100; x += 20) {
      list.DrawBox({x, 0, 15, 15}, {.fill = kPureRed});
      list.DrawSprite({x + 2, 2, 10, 10}, Sprite::Square(), {.tint = kPureGreen});
    }
    list.DrawBox({4, 4, 4, 4}, {.fill = kPureBlue});
  });
  EXPECT_EQ(display.drawCalls(), 3);
  EXPECT_TRUE(Shows(86, 6, kPureGreen));
  EXPECT_TRUE(Shows(6, 6, kPureBlue));
}

// What a frame draws is found again only once the tree has changed, so each change of the tree must be seen.
TEST_F(DrawingTest, EachFrameDrawsTheTreeAsItIsThen) {
  const auto square = [](Color color) {
    return [color](DrawList& list) { list.DrawBox({40, 40, 20, 20}, {.fill = color}); };
  };
  Node* red = Node::Create("Red");
  auto* redSketch = red->Add<Sketch>(square(kPureRed));
  Node* holder = Node::Create("Holder");
  Node* green = Node::Create("Green", holder);
  green->Add<Sketch>(square(kPureGreen));
  Node* white = nullptr;

  const struct {
    const char* change;
    std::function<void()> make;
    Color seen;
  } kSteps[] = {
      {"as made", [] {}, kPureGreen},
      {"order", [&] { holder->MakeFirstSibling(); }, kPureRed},
      {"switched off", [&] { red->SetActive(false); }, kPureGreen},
      {"moved",
       [&] {
         green->SetParent(nullptr);
         green->MakeFirstSibling();
       },
       kPureGreen},
      {"switched on", [&] { red->SetActive(true); }, kPureRed},
      {"disabled", [&] { redSketch->SetEnabled(false); }, kPureGreen},
      {"enabled", [&] { redSketch->SetEnabled(true); }, kPureRed},
      {"added", [&] { Node::Create("Blue")->Add<Sketch>(square(kPureBlue)); }, kPureBlue},
      {"destroyed", [&] { Node::Create("Last")->Add<Sketch>(square(kWhite))->DestroyComponent(); }, kPureBlue},
      {"made switched off",
       [&] {
         white = Node::Create("White");
         white->Add<Sketch>(square(kWhite));
         white->SetActive(false);
       },
       kPureBlue},
      {"switched on, nothing else changed", [&] { white->SetActive(true); }, kWhite},
      {"freed after a draw",
       [&] {
         white->Destroy();
         Draw();
       },
       kPureBlue},
  };
  for (const auto& step : kSteps) {
    step.make();
    StepFrames();
    Draw();
    EXPECT_TRUE(Shows(50, 50, step.seen)) << step.change;
  }
}

TEST_F(DrawingTest, ACameraDrawsOnlyWhileItsNodeIsOn) {
  Camera* camera = AddCamera();
  AddBox({50, 50, 0}, 40, kPureRed);
  for (const bool on : {true, false, true}) {
    camera->SetActive(on);
    StepFrames();
    Draw();
    EXPECT_TRUE(Shows(50, 50, on ? kPureRed : kBlack)) << on;
  }
}

TEST_F(DrawingTest, PicturesSurviveTheTexturePagesFillingUp) {
  Screen::Current().size = {1100, 1100};
  Bitmap art(1100, 1100);
  for (int round = 1; round <= 6; ++round) {
    std::ranges::fill(art.pixels, Bitmap::Pixel{static_cast<uint8_t>(40 * round), 0, 0, 255});
    Draw([sprite = Sprite::FromBitmap(art)](DrawList& list) {
      list.DrawSprite({0, 0, 1100, 1100}, sprite);
      list.DrawSprite({0, 0, 20, 20}, Sprite::Disc());
    });
    EXPECT_TRUE(Shows(500, 500, Color::FromBytes(40 * round, 0, 0)));
    EXPECT_TRUE(Shows(10, 10, kWhite));
  }
}

// A frame in a window does not wait for what is new, and shows it a frame or two later as a captured one does at once.
TEST_F(DrawingTest, ALiveFrameShowsWhatIsNewOnceItIsMadeJustAsACapturedOneDoes) {
  const Sprite sprite = Sprite::Drawn({64, 64}, [](Painter& p) { p.Disc({32, 32}, 30, kPureRed); });
  const auto shaped = ShapeText("Ag");
  Node* node = Node::Create("Sketch");
  node->Add<Sketch>([&](DrawList& list) {
    list.DrawSprite({10, 10, 40, 40}, sprite);
    std::vector<PlacedGlyph> glyphs;
    for (float pen = 55; const ShapedGlyph& glyph : shaped->glyphs) {
      glyphs.push_back({.id = glyph.id, .position = {pen, 60}, .size = 20});
      pen += glyph.advance * 20;
    }
    list.DrawGlyphs(glyphs, {.outlineWidth = 1.5f});
  });
  Graphics live;
  live.DrawFrame(/*isLive=*/true);
  picture = live.ReadFrame();
  EXPECT_TRUE(Shows(30, 30, kBlack));
  EXPECT_EQ(CountRed(1, 255), 0);

  const Bitmap captured = display.Capture();
  for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
       picture.pixels != captured.pixels && std::chrono::steady_clock::now() < end;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    live.DrawFrame(/*isLive=*/true);
    picture = live.ReadFrame();
  }
  EXPECT_EQ(picture.pixels, captured.pixels);
  EXPECT_TRUE(Shows(30, 30, kPureRed));
}

// A frame in a window that fills a page drops the one drawn from longest ago, even when every page is on screen. What
// that page held stays in view rather than blank until it is made again.
TEST_F(DrawingTest, ALiveFrameKeepsShowingThePicturesOfAPageThatGoes) {
  Screen::Current().size = {1100, 1100};
  const auto solid = [](int width, int height, Color color) {
    Bitmap bitmap(width, height);
    std::ranges::fill(bitmap.pixels,
                      Bitmap::Pixel{static_cast<uint8_t>(color.r * 255), static_cast<uint8_t>(color.g * 255), 0, 255});
    return Sprite::FromBitmap(std::move(bitmap));
  };
  const Sprite small = solid(64, 64, kPureRed);
  // Each takes a page of its own, and there are more of them than pages are kept.
  std::vector<Sprite> fillers;
  Node::Create("Sketch")->Add<Sketch>([&](DrawList& list) {
    for (const Sprite& filler : fillers) list.DrawSprite({0, 0, 1100, 1000}, filler);
    list.DrawSprite({10, 1040, 40, 40}, small);
  });
  Graphics live;
  bool smallShown = false;
  int framesWithoutIt = 0;
  const auto drawUntil = [&](int x, int y, Color color) {
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
         std::chrono::steady_clock::now() < end;) {
      live.DrawFrame(/*isLive=*/true);
      picture = live.ReadFrame();
      const bool smallNow = Shows(30, 1060, kPureRed);
      smallShown |= smallNow;
      framesWithoutIt += smallShown && !smallNow ? 1 : 0;
      if (Shows(x, y, color)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  };
  ASSERT_TRUE(drawUntil(30, 1060, kPureRed));
  for (int filler = 1; filler <= 6; ++filler) {
    const Color color = Color::FromBytes(0, 40 * filler, 0);
    fillers.push_back(solid(1100, 1000, color));
    ASSERT_TRUE(drawUntil(500, 500, color)) << filler;
  }
  EXPECT_EQ(framesWithoutIt, 0);
}

// Close behind the camera a picture would be made at its largest size, and beside what it sees at its usual one, for
// nothing; one that reaches into the view is made and shown.
TEST_F(DrawingTest, APictureIsMadeOnlyWhereTheCameraCanSeeIt) {
  auto* camera = Spawn<Camera>();
  camera->node()->SetPosition({50, 50, -100});
  const auto made = std::make_shared<std::atomic<int>>(0);
  const Sprite sprite = Sprite::Drawn({64, 64}, [made](Painter& p) {
    ++*made;
    p.Box({0, 0, 64, 64}, 0, kPureRed);
  });
  Node* node = Node::Create("Picture");
  node->Add<Picture>(sprite, 20)->shadowWidth = 0;
  for (const Vec3& unseen : {Vec3(50, 40, -101), Vec3(50, 40, -99.9f), Vec3(400, 40, 0), Vec3(50, 400, 0)}) {
    node->SetPosition(unseen);
    Draw();
    EXPECT_EQ(*made, 0) << unseen.x << ", " << unseen.y << ", " << unseen.z;
    EXPECT_EQ(CountRed(200, 255), 0);
  }
  // Its left half is beyond the edge.
  node->SetPosition({-8, 40, 0});
  Draw();
  EXPECT_EQ(*made, 1);
  EXPECT_TRUE(Shows(1, 50, kPureRed));
  EXPECT_FALSE(Shows(10, 50, kPureRed));
}

TEST_F(DrawingTest, SolidsHideByDepthAndBlendedThingsFollowTheirSortingOrder) {
  AddCamera();
  AddBox({30, 50, 0}, 20, kPureRed);
  AddBox({40, 50, 50}, 20, kPureGreen);
  MeshRenderer* near = AddBox({80, 50, 0}, 20, kPureRed.WithAlpha(0.99f));
  MeshRenderer* far = AddBox({80, 50, 50}, 20, kPureBlue.WithAlpha(0.99f));
  Draw();
  EXPECT_TRUE(Shows(35, 50, kPureRed));
  EXPECT_TRUE(Shows(45, 50, kPureGreen));
  EXPECT_TRUE(Shows(80, 50, kPureRed));

  far->sortingOrder = near->sortingOrder + 1;
  Draw();
  EXPECT_TRUE(Shows(80, 50, kPureBlue));
}

// Their vertices go to the draw call from where each mesh keeps them, one after the other.
TEST_F(DrawingTest, MeshesThatShareADrawCallEachKeepTheirOwnTriangles) {
  AddCamera();
  const Color colors[] = {kPureRed, kPureGreen, kPureBlue};
  for (int i = 0; i < 3; ++i) AddBox({20 + 30 * i, 50, 0}, 20, colors[i]);
  Draw();
  // One for the faces of the three and one for their fringes.
  EXPECT_EQ(display.drawCalls(), 2);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(Shows(20 + 30 * i, 50, colors[i])) << i;
    EXPECT_TRUE(Shows(35 + 30 * i, 50, kBlack)) << i;
  }
}

TEST_F(DrawingTest, MeshEdgesAreSmoothUnlessSwitchedOff) {
  Camera* camera = AddCamera();
  AddBox({50, 50, 0}, 50, kPureRed)->node()->SetEuler({0, 0, 20});
  Draw();
  EXPECT_GT(CountRed(20, 235), 120);
  camera->smoothEdges = false;
  Draw();
  EXPECT_EQ(CountRed(20, 235), 0);
}

TEST_F(DrawingTest, MaterialsAreSharedUntilOwnedAndOverridesWin) {
  AddCamera();
  MeshRenderer* owner = AddBox({20, 50, 0}, 20, kWhite);
  MeshRenderer* sharer = AddBox({50, 50, 0}, 20, kWhite);
  MeshRenderer* overridden = AddBox({80, 50, 0}, 20, kWhite);
  owner->materials = overridden->materials = sharer->materials;
  owner->OwnMaterial().Set(property::kColor, kPureGreen);
  sharer->materials[0]->Set(property::kColor, kPureRed);
  overridden->overrides.Set(property::kHitFlash, 1);
  Draw();
  EXPECT_TRUE(Shows(20, 50, kPureGreen));
  EXPECT_TRUE(Shows(50, 50, kPureRed));
  EXPECT_TRUE(Shows(80, 50, kWhite));
}

TEST_F(DrawingTest, MasksDecideWhatCamerasAndLightsReach) {
  AddCamera()->layerMask = LayerBit(0) | LayerBit(20);
  Spawn<Light>()->layerMask = LayerBit(20);
  Atmosphere::Current().ambient = kWhite.Shaded(0.25f);
  for (const auto& [x, layer] : {std::pair{20, 0}, {50, 20}, {80, 5}}) {
    MeshRenderer* box = AddBox({x, 50, 0}, 20, kWhite);
    box->materials = {Material::Lit()};
    box->node()->layer = layer;
  }
  Draw();
  EXPECT_TRUE(Shows(20, 50, kWhite.Shaded(0.25f)));
  EXPECT_TRUE(Shows(50, 50, kWhite.Shaded(0.75f)));
  EXPECT_TRUE(Shows(80, 50, kBlack));
}

// A mesh that nothing touches is drawn again as it was, so each thing that its look depends on must be noticed.
TEST_F(DrawingTest, MeshShowsWhatChangedSinceTheFrameBefore) {
  Camera* camera = AddCamera();
  auto* sun = Spawn<Light>();
  Atmosphere::Current() = {.ambient = kWhite.Shaded(0.25f), .fogColor = kPureBlue, .fogDensity = 0.005f};
  MeshRenderer* box = AddBox({50, 50, 0}, 20, kWhite);
  box->materials = {Material::Lit()};
  Draw();
  ASSERT_TRUE(Shows(50, 50, kWhite.Shaded(0.75f)));
  // Of a face at that depth.
  const auto InFog = [](Color lit, float depth) {
    const float thickness = 0.005f * depth;
    return Mix(lit, kPureBlue, 1 - std::exp(-thickness * thickness));
  };

  const struct {
    const char* change;
    std::function<void()> make;
    int x;
    Color seen;
  } kSteps[] = {
      {"colour", [&] { box->OwnMaterial().Set(property::kColor, kPureRed); }, 50, kPureRed.Shaded(0.75f)},
      {"light", [&] { sun->intensity = 0; }, 50, kPureRed.Shaded(0.25f)},
      {"ambient", [&] { Atmosphere::Current().ambient = kWhite.Shaded(0.5f); }, 50, kPureRed.Shaded(0.5f)},
      {"place", [&] { box->node()->SetPosition({20, 50, 0}); }, 20, kPureRed.Shaded(0.5f)},
      {"camera", [&] { camera->node()->SetPosition({40, 50, -200}); }, 30, kPureRed.Shaded(0.5f)},
      {"fog", [&] { Atmosphere::Current().fog = true; }, 30, InFog(kPureRed.Shaded(0.5f), 190)},
      // Fog thins as the camera comes nearer, though the box stays where it was on the screen.
      {"camera in fog", [&] { camera->node()->SetPosition({40, 50, -100}); }, 30, InFog(kPureRed.Shaded(0.5f), 90)},
      // The sun comes back at a slant: a quarter more light instead of a half.
      {"lamp's turn",
       [&] {
         Atmosphere::Current().fog = false;
         sun->intensity = 0.5f;
         sun->node()->SetEuler({0, 60, 0});
       },
       30, kPureRed.Shaded(0.75f)},
      // The face that now looks away from the sun is left in the ambient light.
      {"turn", [&] { box->node()->SetEuler({0, 45, 0}); }, 35, kPureRed.Shaded(0.5f)},
  };
  for (const auto& step : kSteps) {
    step.make();
    Draw();
    EXPECT_TRUE(Shows(step.x, 50, step.seen)) << "after a change of " << step.change;
  }
}

// A pose that is kept while only the camera moves keeps its vertices, and must look the same as one made afresh for
// that camera: faces, bevels and fringes, whether the same faces stay in sight or others turn in, and a sheet whichever
// side of it is seen, since a fringe's outside is where its face is not. The vertex shader lays the fog over them, so a
// fog that thickens changes no vertex either, and one that changes its colour gives them new colours.
TEST_F(DrawingTest, AMeshUnderAMovingCameraLooksAsIfMadeAfresh) {
  auto* camera = Spawn<Camera>();
  Spawn<Light>();
  const struct {
    const char* name;
    std::function<MeshRenderer*()> add;
    std::vector<Vec3> eyes;
  } kShapes[] = {
      {"slab",
       [] { return Node::Create("Slab")->Add<MeshRenderer>(Mesh::Slab({2, 0.4f, 2}), Material::Lit(kPureRed)); },
       // Small steps keep the same faces in sight; the others turn new faces in, or show the slab from below.
       {{0, 2, -5},
        {0.05f, 2, -5},
        {0.1f, 2.03f, -4.9f},
        {2, 1, -4},
        {-3, 0.3f, -3},
        {-3.02f, 0.3f, -3},
        {0.1f, -1, -4},
        {0.12f, -1.02f, -4}}},
      {"sheet",
       [] {
         auto* sheet = Node::Create("Sheet")->Add<MeshRenderer>(Mesh::Quad({2, 2}), Material::Unlit(kPureRed));
         sheet->node()->SetEuler({0, 0, 15});
         return sheet;
       },
       {{1, 0.5f, -4}, {1.05f, 0.5f, -4}, {1, 0.5f, 4}, {1.05f, 0.52f, 4}}},
      {"pictured slab",
       [] {
         MaterialPtr look = Material::Lit(kPureRed);
         look->texture = Sprite::Drawn({2, 2}, [](Painter& p) { p.Box({0, 0, 2, 2}, 0, kWhite); });
         return Node::Create("Pictured")->Add<MeshRenderer>(Mesh::Slab({2, 0.4f, 2}), look);
       },
       {{0, 2, -5}, {0.05f, 2, -5}, {2, 1, -4}}},
  };
  // Each after the one before, while the camera stands still.
  const struct {
    const char* name;
    Atmosphere air;
  } kAirs[] = {
      {"clear air", {}},
      {"fog", {.fog = true, .fogColor = kPureBlue, .fogDensity = 0.1f}},
      {"thicker fog", {.fog = true, .fogColor = kPureBlue, .fogDensity = 0.2f}},
      {"green fog", {.fog = true, .fogColor = kPureGreen, .fogDensity = 0.2f}},
  };
  for (const auto& shape : kShapes) {
    MeshRenderer* kept = shape.add();
    for (const Vec3& eye : shape.eyes) {
      const float yaw = glm::degrees(std::atan2(-eye.x, -eye.z));
      const float pitch = glm::degrees(std::atan2(eye.y, std::hypot(eye.x, eye.z)));
      camera->node()->SetPosition(eye);
      camera->node()->SetEuler({pitch, yaw, 0});
      for (const auto& [air, atmosphere] : kAirs) {
        Atmosphere::Current() = atmosphere;
        Draw();
        const Bitmap seenByTheKeptPose = picture;
        ASSERT_GT(CountRed(40, 255), 500)
            << shape.name << " out of sight from " << eye.x << ", " << eye.y << ", " << eye.z;

        kept->node()->SetActive(false);
        MeshRenderer* fresh = shape.add();
        Draw();
        fresh->node()->Destroy();
        kept->node()->SetActive(true);
        EXPECT_TRUE(seenByTheKeptPose.pixels == picture.pixels)
            << shape.name << " in " << air << " from " << eye.x << ", " << eye.y << ", " << eye.z;
      }
    }
    kept->node()->Destroy();
  }
}

TEST_F(DrawingTest, LampsAndFogFadeWithDistance) {
  AddCamera();
  Atmosphere::Current().ambient = kBlack;
  auto* lamp = Spawn<Light>();
  lamp->intensity = 1;
  lamp->range = 60;
  lamp->node()->SetPosition({20, 50, -32});
  for (const int x : {20, 80}) AddBox({x, 50, 0}, 4, kWhite)->materials = {Material::Lit()};
  // A picture on a mesh goes into the fog as a colour does.
  const Sprite white = Sprite::Drawn({2, 2}, [](Painter& p) { p.Box({0, 0, 2, 2}, 0, kWhite); });
  Node::Create("Quad")
      ->Add<MeshRenderer>(Mesh::Quad({10, 10}), Material::Unlit(kWhite, white))
      ->node()
      ->SetPosition({50, 20, 0});
  // And so does a picture that faces the camera, whose colours are fogged as it is drawn.
  Node* standing = Node::Create("Picture");
  standing->Add<Picture>(white, 10)->shadowWidth = 0;
  standing->SetPosition({50, 80, 0});
  Draw();
  EXPECT_TRUE(Shows(20, 50, kGrey));
  EXPECT_TRUE(Shows(80, 50, kBlack));
  EXPECT_TRUE(Shows(50, 20, kWhite));
  EXPECT_TRUE(Shows(50, 85, kWhite));

  Atmosphere::Current() = {.ambient = kBlack, .fog = true, .fogColor = kPureBlue, .fogDensity = 1.0f / 198};
  Draw();
  EXPECT_TRUE(Shows(80, 50, kPureBlue.Shaded(1 - std::exp(-1.0f))));
  const float thickness = 200.0f / 198;
  EXPECT_TRUE(Shows(50, 20, Mix(kWhite, kPureBlue, 1 - std::exp(-thickness * thickness))));
  EXPECT_TRUE(Shows(50, 85, Mix(kWhite, kPureBlue, 1 - std::exp(-thickness * thickness))));
}

TEST_F(DrawingTest, PropertiesChangeTheLookOfAMesh) {
  AddCamera();
  MeshRenderer* box = AddBox({50, 50, 0}, 40, kPureRed);
  box->node()->SetEuler({-60, 0, 0});
  struct Case {
    std::string_view name;
    Vec4 value;
    Color top;
  };
  for (const Case& each :
       {Case{property::kGlowColor, {0, 1, 0, 1}, {1, 1, 0}}, Case{property::kRimColor, {0, 0, 1, 1}, {1, 0, 0.134f}},
        Case{property::kGhostOpacity, Vec4(0.5f), {0.5f, 0, 0}}, Case{property::kTopCut, Vec4(1), kBlack}}) {
    box->overrides.Clear();
    box->overrides.Set(each.name, each.value);
    Draw();
    EXPECT_TRUE(Shows(50, 60, each.top)) << each.name;
  }
  // The same through the material, which a renderer reads again only once it has changed.
  box->overrides.Clear();
  for (const Case& each :
       {Case{property::kGlowColor, {0, 1, 0, 1}, {1, 1, 0}}, Case{property::kGhostOpacity, Vec4(0.5f), {0.5f, 0, 0}}}) {
    box->materials[0]->Set(each.name, each.value);
    Draw();
    EXPECT_TRUE(Shows(50, 60, each.top)) << each.name;
    box->materials[0]->Remove(each.name);
    Draw();
    EXPECT_TRUE(Shows(50, 60, kPureRed)) << each.name;
  }
  const MaterialPtr grey = box->materials[0]->Copy();
  grey->Set(property::kColor, Color{0.5f, 0.5f, 0.5f, 1});
  box->materials[0] = grey;
  Draw();
  EXPECT_TRUE(Shows(50, 60, {0.5f, 0.5f, 0.5f}));
}

TEST_F(DrawingTest, ATextureIsUprightAndScrolls) {
  AddCamera();
  const Sprite corner = Sprite::Drawn({2, 2}, [](Painter& p) { p.Box({0, 0, 1, 1}, 0, kPureRed); });
  auto* quad = Node::Create("Quad")->Add<MeshRenderer>(Mesh::Quad({100, 100}), Material::Unlit(kWhite, corner));
  quad->node()->SetPosition({50, 50, 0});
  Draw();
  EXPECT_TRUE(Shows(25, 25, kPureRed));
  quad->overrides.Set(property::kTextureOffset, Vec4(7.5f, 0, 0, 0));
  Draw();
  EXPECT_TRUE(Shows(25, 25, kBlack));
  EXPECT_TRUE(Shows(75, 25, kPureRed));
}

TEST_F(DrawingTest, ATrailFollowsItsNodeAndFadesAway) {
  AddCamera();
  auto* trail = Spawn<Trail>();
  trail->width = 10;
  for (int x = 10; x <= 90; x += 10) {
    trail->node()->SetPosition({x, 50, 0});
    StepFrames();
  }
  Draw();
  EXPECT_GT(CountRed(100, 255), 400);
  StepSeconds(1);
  Draw();
  EXPECT_EQ(CountRed(1, 255), 0);
}

TEST_F(DrawingTest, TheScreenKeepsTheShapeOfTheWindowWithinItsLimits) {
  Screen::Current().maxHeight = 40;
  Screen::Current().frameCap = 50;
  for (int i = 0; i < 4; ++i) display.RunFrame();
  EXPECT_EQ(Screen::Current().size, Vec2(40, 40));
  EXPECT_GE(RealTime(), 0.039f);
}

TEST_F(DrawingTest, DissolveTakesAwayMoreAndMore) {
  AddCamera();
  MeshRenderer* box = AddBox({50, 50, 0}, 80, kPureRed);
  int before = 100 * 100;
  for (const float amount : {0.0f, 0.45f, 0.7f, 1.0f}) {
    box->overrides.Set(property::kDissolve, amount);
    Draw();
    EXPECT_LT(CountRed(1, 255), before) << amount;
    before = CountRed(1, 255);
  }
  EXPECT_EQ(before, 0);
}

TEST_F(DrawingTest, HiddenCameraDrawsIntoItsTextureOnRequest) {
  Camera* camera = AddCamera();
  camera->target = Sprite::RenderTexture({32, 32});
  camera->SetEnabled(false);
  MeshRenderer* box = AddBox({25, 75, 0}, 40, kPureRed);
  const auto show = [&](DrawList& list) { list.DrawSprite({0, 0, 100, 100}, camera->target); };
  camera->RequestRender();
  Draw(show);
  box->SetActive(false);
  StepFrames();
  Draw(show);
  EXPECT_TRUE(Shows(25, 75, kPureRed));
  EXPECT_TRUE(Shows(25, 25, kBlack));
}

TEST_F(DrawingTest, PostEffectsChangeTheCamerasPictureAndSpareTheOverlay) {
  Camera* camera = AddCamera();
  camera->background = kPureGreen;
  camera->post = {.vignette = 1, .profile = {.saturation = 0}};
  Draw([](DrawList& list) { list.DrawBox({90, 90, 10, 10}, {.fill = kPureRed}); });
  EXPECT_TRUE(Shows(50, 50, kWhite.Shaded(0.587f)));
  EXPECT_TRUE(Shows(0, 0, kBlack));
  EXPECT_TRUE(Shows(98, 98, kPureRed));

  AddBox({0, 50, 0}, 100, kPureRed);
  camera->post = {.blur = 12};
  Draw();
  EXPECT_TRUE(Shows(10, 50, kPureRed));
  EXPECT_GT(CountRed(20, 235), 10 * 100);
}

// The grade reads each pixel where it lies, and the picture that it reads changes hands from frame to frame.
TEST_F(DrawingTest, AGradeKeepsEachPixelInPlaceFromFrameToFrame) {
  Camera* camera = AddCamera();
  camera->background = kPureGreen;
  camera->post = {.profile = {.saturation = 0}};
  Node* box = AddBox({25, 75, 0}, 40, kPureRed)->node();
  const Color red = kWhite.Shaded(0.299f);
  const Color green = kWhite.Shaded(0.587f);
  for (const glm::ivec2& place : {glm::ivec2(25, 75), glm::ivec2(75, 25), glm::ivec2(25, 75)}) {
    box->SetPosition({Vec2(place), 0});
    StepFrames();
    Draw();
    EXPECT_TRUE(Shows(place.x, place.y, red)) << place.x << ", " << place.y;
    EXPECT_TRUE(Shows(100 - place.x, 100 - place.y, green)) << place.x << ", " << place.y;
    EXPECT_TRUE(Shows(place.x, 100 - place.y, green)) << place.x << ", " << place.y;
  }
}

// The most that a colour of a pixel differs by, in levels, leaving out alpha, which a window need not have.
int LargestDifference(const Bitmap& a, const Bitmap& b) {
  if (a.width != b.width || a.height != b.height) return 255;
  int largest = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    const Bitmap::Pixel p = a.pixels[i];
    const Bitmap::Pixel q = b.pixels[i];
    largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
  }
  return largest;
}

// A live frame of the window's size is drawn into the window's own picture from the last pass that reads the picture
// on, and one of another size is drawn offscreen and scaled to it; the window shows what a capture of the frame shows.
// The window's picture is stored upside down, so what is interpolated across a triangle drawn into it, the edge of a
// mesh or a gradient, may round a level away from the same in a texture.
TEST_F(DrawingTest, TheWindowShowsWhatACaptureOfTheFrameShows) {
  constexpr glm::ivec2 kWindow{100, 100};
  constexpr int kRounding = 2;
  ASSERT_NE(Gpu().Window(kWindow), nullptr) << "every frame below would be copied to the window";
  Camera* board = AddCamera();
  board->background = kPureGreen.Shaded(0.5f);
  board->layerMask = LayerBit(0);
  AddBox({30, 40, 0}, 40, kPureRed);
  AddBox({55, 55, 10}, 40, kPureBlue.WithAlpha(0.5f));
  // Drawn over the board's picture: what blends, and at times a solid, which needs a depth that the window lacks.
  Camera* front = AddCamera();
  front->depth = 1;
  front->layerMask = LayerBit(1);
  Node* over = Node::Create("Over");
  AddBox({75, 35, -10}, 20, kPureGreen.WithAlpha(0.6f))->node()->SetParent(over);
  Node* solid = AddBox({45, 30, 10}, 20, kPureRed)->node();
  solid->SetParent(over);
  over->SetLayerOfTree(1);
  over->AddChild("Sketch")->Add<Sketch>(
      [](DrawList& list) { list.DrawBox({5, 60, 50, 30}, {.fill = kWhite.WithAlpha(0.4f), .radius = 6}); });
  Graphics live;

  const struct {
    const char* name;
    PostEffects post;
  } cases[] = {
      {"none", {}},
      {"graded", {.profile = {.saturation = 1.18f, .contrast = 1.08f, .tint = {1, 0.9f, 0.8f, 1}}}},
      {"graded with a vignette", {.vignette = 0.6f, .profile = {.saturation = 0.3f}}},
      {"blurred", {.blur = 3}},
      {"graded and blurred", {.blur = 3, .profile = {.contrast = 1.3f}}},
      {"with a blurred vignette", {.vignetteBlur = 0.8f, .profile = {.saturation = 1.2f}}},
  };
  // What is drawn offscreen is copied to the window as it is, and so is what needs a depth, with all after it.
  for (const auto& [shown, exact] : {std::pair(false, true), std::pair(true, false), std::pair(true, true)}) {
    over->SetActive(shown);
    solid->SetActive(exact);
    for (const auto& [name, post] : cases) {
      board->post = post;
      StepFrames();
      Draw();
      live.DrawInWindow(kWindow);
      EXPECT_LE(LargestDifference(live.ReadWindow(kWindow), picture), exact ? 0 : kRounding)
          << name << (shown ? exact ? ", under a solid" : ", under what blends" : "");
    }
  }
  over->SetActive(true);
  solid->SetActive(false);

  // Each pixel of a window twice the size of the frame lies between the four pixels of the frame nearest to it.
  Screen::Current().size = kWindow / 2;
  board->post = cases[1].post;
  StepFrames();
  Draw();
  live.DrawInWindow(kWindow);
  const Bitmap shown = live.ReadWindow(kWindow);
  int outside = 0;
  for (int y = 0; y < kWindow.y; ++y) {
    for (int x = 0; x < kWindow.x; ++x) {
      const glm::ivec2 low = glm::clamp((glm::ivec2(x, y) - 1) / 2, 0, picture.width - 1);
      const glm::ivec2 high = glm::min(low + 1, picture.width - 1);
      const Bitmap::Pixel seen = shown.At(x, y);
      for (const auto channel : {&Bitmap::Pixel::r, &Bitmap::Pixel::g, &Bitmap::Pixel::b}) {
        const auto [least, most] =
            std::minmax({picture.At(low.x, low.y).*channel, picture.At(high.x, low.y).*channel,
                         picture.At(low.x, high.y).*channel, picture.At(high.x, high.y).*channel});
        outside += seen.*channel + 1 < least || seen.*channel > most + 1;
      }
    }
  }
  EXPECT_EQ(outside, 0);
}

// What the overlay blends behind solids is hidden by those that the last camera drew, also where that camera's grade
// has put the frame into the window: the picture comes back offscreen for it with the camera's depth.
TEST_F(DrawingTest, TheOverlayBlendsBehindTheLastCamerasSolidsInTheWindowToo) {
  constexpr glm::ivec2 kWindow{100, 100};
  ASSERT_NE(Gpu().Window(kWindow), nullptr);
  Camera* board = AddCamera();
  board->post = {.profile = {.saturation = 1.2f}};
  AddBox({50, 50, 0}, 40, kPureRed);
  Node::Create("Wash")->Add<FarWash>();
  Graphics live;
  StepFrames();
  Draw();
  ASSERT_TRUE(Shows(50, 50, kPureRed)) << "the box hides the wash";
  live.DrawInWindow(kWindow);
  EXPECT_EQ(LargestDifference(live.ReadWindow(kWindow), picture), 0);
}

TEST_F(DrawingTest, ACanvasInTheWorldStandsAmongTheSolids) {
  AddCamera();
  Node& sign = *AddCanvas(ui::Canvas::Space::World)->node();
  ui::Builder(sign).Panel({.fill = kPureRed}).Size(120, 40);
  sign.SetPosition({50, 50, 0});
  sign.SetLocalScale(0.5f);
  AddBox({30, 50, -30}, 10, kPureGreen);
  AddBox({70, 50, 30}, 10, kPureBlue);
  StepFrames();
  Draw();
  EXPECT_TRUE(Shows(30, 50, kPureGreen));
  EXPECT_TRUE(Shows(70, 50, kPureRed));
  EXPECT_TRUE(Shows(50, 65, kBlack));
}

TEST_F(DrawingTest, NestedCanvasesKeepTheOrderOfTheTreeHoweverTheCameraIsTurned) {
  ui::Canvas* canvas = AddCanvas(ui::Canvas::Space::Camera);
  canvas->camera = AddCamera();
  ui::Builder ui(*canvas->node());
  ui.Panel({.fill = kPureRed}).Size(60).At(-10, 7).With<ui::Canvas>();
  ui.Panel({.fill = kPureGreen}).Size(60).At(10, -7).With<ui::Canvas>();
  for (float angle = 0; angle < 90; angle += 7) {
    canvas->camera->node()->SetEuler({angle, 2 * angle, 0});
    StepFrames();
    Draw();
    EXPECT_TRUE(Shows(50, 50, kPureGreen)) << angle;
  }
}

TEST_F(DrawingTest, ParticlesUnderACanvasLieBetweenItsWidgetsAndInsideItsMasks) {
  AddCamera();
  ui::Builder ui(*AddCanvas(ui::Canvas::Space::Overlay)->node());
  const Ref<Node> window = ui.Panel({.fill = kPureRed}).Size(20).Clip();
  ParticleStyle cloud{.burst = 60, .lifetime = {9}, .speed = {0}, .size = {200}, .color = kPureGreen};
  window->AddChild("Cloud")->Add<ParticleSystem>(cloud);
  ui.Panel({.fill = kPureBlue}).Size(6);
  StepFrames(2);
  Draw();
  EXPECT_TRUE(Shows(50, 50, kPureBlue));
  EXPECT_TRUE(Shows(57, 50, kPureGreen));
  EXPECT_TRUE(Shows(63, 50, kBlack));
}

// A window on the lower half of the screen, and above it, hidden, a cell with a part that hangs down into the window
// and a panel whose shadow falls into it.
TEST_F(DrawingTest, AClipPassesOverOnlyWhatItHidesWhole) {
  AddCamera();
  ui::Builder ui(*AddCanvas(ui::Canvas::Space::Overlay)->node());
  const Ref<Node> window = ui.Area().Size(100, 50).At(0, -25).Clip();
  Ref<Node> hanging;
  Ref<ui::Image> shadowed;
  ui.Within(*window, [&] {
    ui.Area().Size(100, 20).At(0, 40).Holds([&] { hanging = ui.Panel({.fill = kPureRed}).Size(10, 40).At(-30, -20); });
    shadowed = ui.Panel({.fill = kPureBlue}).Size(20).At(0, 40);
  });
  StepFrames();
  Draw();
  EXPECT_TRUE(Shows(20, 40, kPureRed));
  EXPECT_TRUE(Shows(20, 60, kBlack));
  EXPECT_TRUE(Shows(50, 40, kBlack));
  EXPECT_EQ(ui::TopHit({20, 40}), hanging.Get());
  EXPECT_NE(ui::TopHit({20, 60}), hanging.Get());

  shadowed->panel->shadow = {.color = kPureGreen, .blur = 1, .offset = {0, -20}};
  Draw();
  EXPECT_TRUE(Shows(50, 40, kPureGreen));
}

TEST_F(DrawingTest, AWholeScreenTakesFewDrawCalls) {
  Screen::Current().size = {1280, 720};
  test::BuildSampleBoard();
  test::SampleWidgets::Create();
  StepSeconds(0.5);
  Draw();
  EXPECT_LT(display.drawCalls(), 100);
}

}  // namespace
}  // namespace orvane
