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
  void DrawFrame(bool isLive = false);

  // These concern the frame that was drawn last.
  void CopyToWindow(glm::ivec2 windowSize) { m_gpu.CopyToWindow(*m_frame, windowSize); }
  Bitmap ReadFrame() { return m_gpu.Read(*m_frame); }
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
  Texture& TargetOf(const Camera& camera);
  void DrawView(const Camera* camera, Texture& target, std::vector<Renderer*> renderers,
                std::span<Light* const> lights);
  void ApplyPostEffects(const PostEffects& post, Texture& target);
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
