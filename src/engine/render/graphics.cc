#include "engine/render/graphics.h"

#include <ranges>

#include "core/lists.h"
#include "core/thread_clock.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/screen_grid.h"
#include "engine/render/view.h"
#include "engine/scene/scene.h"

namespace orvane::inline engine {
namespace {

constexpr size_t kMaxScratchTextures = 12;
// How often the batches give back what recent frames have not needed: about ten seconds at the frames of the game.
constexpr uint64_t kFramesBetweenBatchFits = 600;
// In heights of the picture.
constexpr float kVignetteBlurRadius = 0.012f;

}  // namespace

// Most components of a screen draw nothing, and a cast that fails walks the whole tree of classes, so whether a type
// draws is found once for each type. It is known by the address of its type_info, which is quicker to hash than the
// name; should a type have two, it is merely found twice.
const Graphics::Roles& Graphics::RolesOf(Component& component) {
  const auto [known, isNew] = m_roles.try_emplace(&typeid(component));
  if (isNew) {
    known->second = {.renderer = dynamic_cast<Renderer*>(&component) != nullptr,
                     .light = dynamic_cast<Light*>(&component) != nullptr,
                     .camera = dynamic_cast<Camera*>(&component) != nullptr};
  }
  return known->second;
}

// The tree of a lobby is large and changes in few frames, so it is walked again only once it has changed, and then past
// the subtrees that hold nothing to draw, as the widgets below a canvas. A node switched off since stays in the walk,
// so whether a component is active and enabled is looked at in each frame.
Graphics::Drawables Graphics::FindDrawables() {
  const Scene& scene = Scene::Current();
  if (m_walkedVersion != scene.treeVersion()) {
    m_walked = {};
    for (Component* component : scene.FindAllDrawn()) {
      const Roles& roles = RolesOf(*component);
      if (roles.renderer) m_walked.renderers.push_back(static_cast<Renderer*>(component));
      if (roles.light) m_walked.lights.push_back(static_cast<Light*>(component));
      if (roles.camera) m_walked.cameras.push_back(static_cast<Camera*>(component));
    }
    m_walkedVersion = scene.treeVersion();
  }
  Drawables found;
  for (Camera* camera : m_walked.cameras) {
    if (camera->active()) found.cameras.push_back(camera);
  }
  for (Renderer* renderer : m_walked.renderers) {
    if (renderer->activeAndEnabled()) found.renderers.push_back(renderer);
  }
  for (Light* light : m_walked.lights) {
    if (light->activeAndEnabled()) found.lights.push_back(light);
  }
  return found;
}

namespace {

// Those with a target come first, so that the others see this frame's picture in it.
void SortCamerasToDraw(std::vector<Camera*>& cameras) {
  std::erase_if(cameras, [](const Camera* camera) {
    return !camera->enabled() && !(camera->target && camera->renderRequested());
  });
  StableSort(cameras, [](const Camera* a, const Camera* b) {
    return std::pair(!a->target, a->depth) < std::pair(!b->target, b->depth);
  });
}

// Each renderer's distance is found once, rather than at every comparison.
void SortFarToNear(std::vector<Renderer*>& renderers, const View& view) {
  struct Placed {
    int order;
    float depth;
    Renderer* renderer;
  };
  std::vector<Placed> placed;
  placed.reserve(renderers.size());
  for (Renderer* renderer : renderers) {
    placed.push_back({renderer->sortingOrder, view.DepthOf(renderer->sortingPoint()), renderer});
  }
  StableSort(placed, [](const Placed& a, const Placed& b) {
    if (a.order != b.order) return a.order < b.order;
    return a.depth > b.depth;
  });
  std::ranges::transform(placed, renderers.begin(), &Placed::renderer);
}

float VignetteAt(Vec2 fraction) { return glm::smoothstep(0.3f, 1.0f, RadialDistance(fraction)); }

bool ReadsThePicture(const PostEffects& post) {
  return post.profile != ColorProfile{} || post.blur > 0 || post.vignetteBlur > 0;
}

// The camera of the frame whose effects read its picture last, and so can leave it in the window; none where that one
// blurs the picture under its vignette, since the vignette lays what it reads over what was read.
const Camera* LastToReadTheFrame(std::span<Camera* const> cameras) {
  const auto last = std::ranges::find_if(cameras | std::views::reverse, [](const Camera* camera) {
    return !camera->target && ReadsThePicture(camera->post);
  });
  return last == cameras.rend() || (*last)->post.vignetteBlur > 0 ? nullptr : *last;
}

// A camera has just cleared the depth, so only what it writes there is tested; the overlay tests what the cameras left.
bool NeedsDepth(std::span<const Batch> batches, bool cleared) {
  return std::ranges::any_of(batches, [&](const Batch& batch) {
    return batch.state.pass == Pass::Solid || (!cleared && batch.state.pass == Pass::BlendBehindSolids);
  });
}

}  // namespace

void Graphics::DrawInWindow(glm::ivec2 windowSize) {
  Texture* window = m_gpu.Window(windowSize);
  if (window && window->size != glm::ivec2(glm::max(Screen::Current().size, 1.0f))) window = nullptr;
  if (!Draw(/*isLive=*/true, window)) m_gpu.CopyToWindow(*m_frame, windowSize);
}

Bitmap Graphics::ReadWindow(glm::ivec2 windowSize) { return m_gpu.ReadWindow(windowSize); }

bool Graphics::Draw(bool isLive, Texture* window) {
  const ThreadClock::time_point start = ThreadClock::now();
  m_textures.waitsForPictures = !isLive;
  const glm::ivec2 size = glm::max(Screen::Current().size, 1.0f);
  if (m_frame->size != size) m_frame = std::make_shared<Texture>(size);
  if (m_scratch.size() > kMaxScratchTextures) m_scratch.clear();
  if (++m_frames % kFramesBetweenBatchFits == 0) m_batcher.FreeSpare();
  m_textures.Trim();
  m_gpu.drawCalls = 0;

  // One walk of the scene for all three, since the tree of a screen is large and most of it draws nothing.
  auto [renderers, lights, cameras] = FindDrawables();
  StableSort(renderers, [](const Renderer* a, const Renderer* b) { return a->sortingOrder < b->sortingOrder; });
  SortCamerasToDraw(cameras);
  m_listTime = ThreadClock::now() - start;

  // The picture is drawn offscreen up to the last pass that reads it, which draws into the window, and what follows is
  // drawn there too. The window has no depth, so the picture goes back offscreen for a draw that needs one. The depth
  // there is still what the camera that handed the picture over left, until a camera after it clears the depth.
  const Camera* handover = window ? LastToReadTheFrame(cameras) : nullptr;
  Texture* frame = m_frame.get();
  bool depthClearedSince = false;
  const auto offscreenIf = [&](bool needsDepth) {
    if (frame == m_frame.get() || !needsDepth) return;
    m_gpu.CopyFromWindow(*m_frame);
    if (depthClearedSince) m_gpu.Clear(*m_frame, std::nullopt);
    frame = m_frame.get();
  };
  m_gpu.Clear(*frame, kBlack);
  for (const Camera* camera : cameras) {
    Texture& target = camera->target ? *m_textures.FindWhole(camera->target).texture : *frame;
    m_gpu.Clear(target, camera->target ? camera->background.value_or(kClear) : camera->background);
    if (&target == window) depthClearedSince = true;
    const Eye eye = BatchView(camera, target.size, renderers, lights);
    if (!camera->target) offscreenIf(NeedsDepth(m_batcher.batches(), /*cleared=*/true));
    Texture& drawn = camera->target ? target : *frame;
    m_gpu.Draw(drawn, m_batcher.batches(), eye);
    ApplyPostEffects(camera->post, drawn, camera == handover ? *window : drawn);
    if (camera == handover) frame = window;
  }
  const Eye eye = BatchView(nullptr, frame->size, renderers, lights);
  offscreenIf(NeedsDepth(m_batcher.batches(), /*cleared=*/false));
  m_gpu.Draw(*frame, m_batcher.batches(), eye);
  // Last, so that a page that the texture cache dropped while this frame was drawn is not held until the next one.
  m_gpu.Trim();
  return frame == window;
}

Eye Graphics::BatchView(const Camera* camera, glm::ivec2 size, std::vector<Renderer*> renderers,
                        std::span<Light* const> lights) {
  const ThreadClock::time_point start = ThreadClock::now();
  std::erase_if(renderers, [camera](const Renderer* renderer) { return !renderer->ShownBy(camera); });
  m_batcher.Reset(size);
  View view(m_batcher, camera, lights, m_lightings);
  for (const DrawStage stage : {DrawStage::Backdrop, DrawStage::Solids, DrawStage::Edges, DrawStage::Ground}) {
    for (Renderer* renderer : renderers) renderer->DrawEarly(view, stage);
  }
  if (camera) SortFarToNear(renderers, view);
  for (Renderer* renderer : renderers) renderer->Draw(view);
  m_listTime += ThreadClock::now() - start;
  return view.eye();
}

void Graphics::ApplyPostEffects(const PostEffects& post, Texture& target, Texture& result) {
  if (post.profile != ColorProfile{}) {
    // The grade replaces every pixel that it draws into, so a target that it draws into hands what it holds over to be
    // read rather than copying it.
    Texture& graded = post.blur > 0 ? target : result;
    Texture* picture = &target;
    if (&graded == &target) {
      picture = &Scratch(target.size, 0);
      m_gpu.Exchange(target, *picture);
    }
    DrawThrough(Program::Grade, *picture, graded, post.profile.tint,
                {post.profile.saturation, post.profile.contrast, 0, 0});
  }
  if (post.blur > 0) DrawThrough(Program::Picture, Blurred(target, post.blur), result, kWhite, Vec4(0));

  Texture* soft = post.vignetteBlur > 0 ? &Blurred(target, kVignetteBlurRadius * target.size.y) : nullptr;
  m_batcher.Reset(target.size);
  if (soft) {
    AddScreenGrid(m_batcher, {Program::Picture, Pass::Blend, soft},
                  [&](Vec2 fraction) { return kWhite.WithAlpha(2 * post.vignetteBlur * VignetteAt(fraction)); });
  }
  if (post.vignette > 0) {
    AddScreenGrid(m_batcher, {Program::Flat, Pass::Blend},
                  [&](Vec2 fraction) { return kBlack.WithAlpha(post.vignette * VignetteAt(fraction)); });
  }
  m_gpu.Draw(result, m_batcher.batches());
}

// The picture is halved until the radius is within the reach of the shader's few samples.
Texture& Graphics::Blurred(Texture& source, float radius) {
  constexpr float kReach = 4;
  Texture* picture = &source;
  for (; radius > kReach && picture->size.y > 1; radius /= 2) {
    Texture& half = Scratch(glm::max(picture->size / 2, 1), 0);
    DrawThrough(Program::Picture, *picture, half, kWhite, Vec4(0));
    picture = &half;
  }
  const Vec2 step = radius / kReach / Vec2(picture->size);
  Texture& across = Scratch(picture->size, 1);
  Texture& result = Scratch(picture->size, 0);
  DrawThrough(Program::Blur, *picture, across, kWhite, {step.x, 0, 0, 0});
  DrawThrough(Program::Blur, across, result, kWhite, {0, step.y, 0, 0});
  return result;
}

void Graphics::DrawThrough(Program program, Texture& source, Texture& target, Color color, Vec4 extra) {
  m_batcher.Reset(target.size);
  AddScreenQuad(m_batcher, {program, Pass::Replace, &source}, color, extra);
  m_gpu.Draw(target, m_batcher.batches());
}

Texture& Graphics::Scratch(glm::ivec2 size, int index) {
  std::shared_ptr<Texture>& texture = m_scratch[{size.x, size.y, index}];
  if (!texture) texture = std::make_shared<Texture>(size);
  return *texture;
}

}  // namespace orvane::inline engine
