#pragma once

#include <chrono>
#include <typeinfo>
#include <unordered_map>

#include "engine/render/camera.h"
#include "engine/render/gpu.h"
#include "engine/render/view.h"

namespace orvane::inline engine {

class Component;
class Light;
class Renderer;

/// Turns the scene of the current App into a picture: each camera with its post effects, then the overlay.
/// It needs a `Window` for as long as it lives.
class Graphics {
 public:
  /// Draws the scene as it is now, at the size of the `Screen`. A live frame does not wait for a large picture that is
  /// new at its size (see `TextureCache::waitsForPictures`); one that is read back does.
  void DrawFrame(bool isLive = false) { Draw(isLive, nullptr); }
  /// Draws a live frame and puts it in the window, which is `windowSize` large, to be presented. A software renderer
  /// pays for a copy of the finished picture to the window as for one more pass over the screen, so a frame of the
  /// window's size is drawn into the window's own picture, from the last pass that reads the picture on.
  void DrawInWindow(glm::ivec2 windowSize);

  /// Of the last frame that `DrawFrame` drew.
  Bitmap ReadFrame() { return m_gpu.Read(*m_frame); }
  /// Waits until the frames drawn so far are finished, as presenting one would.
  static void FinishFrames() { Gpu::Finish(); }
  /// What the window holds until it is presented.
  Bitmap ReadWindow(glm::ivec2 windowSize);

  // These concern the frame that was drawn last.
  int drawCalls() const { return m_gpu.drawCalls; }
  /// The processor time of the last frame spent on finding, sorting and batching what is drawn, without OpenGL's.
  std::chrono::duration<double> listTime() const { return m_listTime; }

 private:
  /// What a frame draws, found in one walk of the scene, each in the order of the tree.
  struct Drawables {
    std::vector<Renderer*> renderers;
    std::vector<Light*> lights;
    std::vector<Camera*> cameras;
  };
  /// What a component of one type is to drawing.
  struct Roles {
    bool renderer = false;
    bool light = false;
    bool camera = false;
  };

  const Roles& RolesOf(Component& component);
  Drawables FindDrawables();
  /// Answers whether the frame ended in the `window`, which may be null.
  bool Draw(bool isLive, Texture* window);
  /// Fills the batcher with what the camera, or where it is null the overlay, shows in a target of the given size.
  Eye BatchView(const Camera* camera, glm::ivec2 size, std::vector<Renderer*> renderers,
                std::span<Light* const> lights);
  /// Leaves the picture of the `target` in the `result`: the target itself, or another of its size where the effects
  /// grade or blur it and the vignette does not blur it.
  void ApplyPostEffects(const PostEffects& post, Texture& target, Texture& result);
  Texture& Blurred(Texture& source, float radius);
  void DrawThrough(Program program, Texture& source, Texture& target, Color color, Vec4 extra);
  Texture& Scratch(glm::ivec2 size, int index);

  Gpu m_gpu;
  TextureCache m_textures;
  Batcher m_batcher{m_textures};
  View::Lightings m_lightings;
  std::shared_ptr<Texture> m_frame = std::make_shared<Texture>(glm::ivec2(1));
  // By width, height and index.
  std::map<std::array<int, 3>, std::shared_ptr<Texture>> m_scratch;
  std::chrono::duration<double> m_listTime{0};
  uint64_t m_frames = 0;
  std::unordered_map<const std::type_info*, Roles> m_roles;
  // The last walk of the scene, kept while its tree is as it was: every renderer, light and camera on an active node,
  // whether enabled or not, and on those switched off since.
  Drawables m_walked;
  // No scene's tree has version 0.
  uint64_t m_walkedVersion = 0;
};

}  // namespace orvane::inline engine
