/*
 * Converts one point between world, screen, viewport and clip space, in perspective and
 * orthographic view, and checks that the results agree.
 */
#include "engine/render/camera.h"

#include "engine/support/app_fixture.h"

namespace orvane {
namespace {

using CameraTest = test::AppTest;

TEST_F(CameraTest, ConversionsAgreeWithOneAnotherAndWithWhatIsDrawn) {
  auto* camera = Spawn<Camera>();
  camera->node()->SetPosition({-10, 12, -10});
  camera->node()->Face(kZero3);
  const Vec3 point(2, 1, -1);
  for (const bool orthographic : {false, true}) {
    camera->orthographic = orthographic;
    // The camera faces the origin, which must therefore land in the middle of a 1280 by 720
    // screen.
    EXPECT_LT(Distance(Vec2(camera->WorldToScreen(kZero3)), {640, 360}), 0.01f);

    const Vec3 screen = camera->WorldToScreen(point);
    EXPECT_GT(screen.x, 640);
    EXPECT_LT(Distance(camera->ScreenToWorld(screen), point), 0.001f);
    const Ray ray = camera->ScreenRay(screen);
    EXPECT_LT(Distance(ray.At(Distance(ray.origin, point)), point), 0.001f);
    const Vec4 clip = camera->WorldToClip() * Vec4(point, 1);
    // Dividing by w gives -1 to 1, and halving and adding 0.5 gives the viewport's 0 to 1.
    EXPECT_LT(Distance(Vec2(clip) / clip.w / 2.0f + 0.5f, Vec2(camera->WorldToViewport(point))), 0.0001f);
  }
}

}  // namespace
}  // namespace orvane
