#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/render/batcher.h"

namespace orvane::inline engine {

/// Everything that speaks OpenGL. It needs a current context for as long as it lives.
class Gpu {
 public:
  Gpu();
  ~Gpu();
  Gpu(const Gpu&) = delete;
  Gpu& operator=(const Gpu&) = delete;

  /// Clears the depth of the target, and its colour if one is given.
  void Clear(Texture& target, std::optional<Color> color);
  /// `eye` places what lies in the world.
  void Draw(Texture& target, std::span<const Batch> batches, const Eye& eye = {});
  /// Gives each of two textures of one size the pixels of the other, without copying them.
  void Exchange(Texture& first, Texture& second);
  /// Stands for the picture of the window, which is `size` large, wherever a texture is cleared, drawn into or read; it
  /// is never drawn from, and has no depth. Null where what is drawn into it would not come out as in a texture.
  Texture* Window(glm::ivec2 size);
  void CopyToWindow(Texture& source, glm::ivec2 windowSize);
  /// Of a window of the target's size.
  void CopyFromWindow(Texture& target);
  Bitmap Read(Texture& source);
  /// Waits until everything asked of OpenGL so far is done.
  static void Finish();
  Bitmap ReadWindow(glm::ivec2 size);
  /// Frees what belonged to textures that are gone.
  void Trim();

  int drawCalls = 0;

 private:
  // The names of the GL objects behind a Texture. The framebuffer is made once it is drawn into, the depth once what is
  // drawn into it is tested by depth.
  struct Storage {
    unsigned texture = 0;
    unsigned framebuffer = 0;
    unsigned depth = 0;
  };

  // Binds the texture, with its pending pixels in it.
  Storage& Bind(Texture& texture);
  void CopyInto(Texture& texture);
  unsigned FramebufferOf(Texture& texture, bool withDepth = false);
  void Blit(Texture& source, unsigned framebuffer, glm::ivec2 size);
  static Bitmap ReadBound(glm::ivec2 size);
  static void Free(const Storage& storage);

  // Where a program for the world takes its camera.
  struct EyeUniforms {
    int worldToClip = -1;
    int eye = -1;
    int forward = -1;
    int orthographic = -1;
    int pixelSize = -1;
    int halfTarget = -1;
    int fogDensity = -1;
  };

  void UseEye(size_t program, const Eye& eye);

  std::array<unsigned, kProgramCount> m_programs{};
  std::array<unsigned, kProgramCount> m_worldPrograms{};
  std::array<EyeUniforms, kProgramCount> m_eyeUniforms{};
  unsigned m_vertexArray = 0;
  // The vertices' and the indices', and the bytes that each holds.
  std::array<unsigned, 2> m_buffers{};
  std::array<size_t, 2> m_capacities{};
  std::map<std::weak_ptr<Texture>, Storage, std::owner_less<>> m_storage;
  std::optional<bool> m_windowLikeTexture;
  std::shared_ptr<Texture> m_window;
};

}  // namespace orvane::inline engine
