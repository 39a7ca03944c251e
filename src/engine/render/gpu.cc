/*
 * Carries out clearing, drawing, copying and reading of textures as OpenGL calls. The GL objects
 * behind a texture are made on first use and kept in a map under a weak pointer to it, until Trim
 * finds the texture gone. Work on a texture goes through Bind, which brings its pending pixels and
 * copies into GL, and FramebufferOf, which calls Bind and adds what drawing into it needs. Draw
 * streams each batch through one pair of buffers and one vertex array, which the constructor
 * leaves bound. The window's picture has no such objects and stands for framebuffer 0.
 */
#include "engine/render/gpu.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/render/shaders.h"

namespace orvane::inline engine {
namespace {

// A vertex is five Vec4s at attribute locations 0 to 4, so attribute i begins i * sizeof(Vec4)
// bytes into it. The constructor's layout rests on this, and the assertion stops the build if
// Vertex gains or loses a member.
constexpr GLuint kVertexAttributes = 5;
static_assert(sizeof(Vertex) == kVertexAttributes * sizeof(Vec4));

void AttachShader(GLuint program, GLenum kind, const std::string& source) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("A shader did not compile: ") + log.data());
  }
  glAttachShader(program, shader);
  // The program holds on to an attached shader, so this only marks it, and GL frees it along with
  // the program.
  glDeleteShader(shader);
}

GLuint LinkProgram(Program kind, bool inWorld) {
  const GLuint program = glCreateProgram();
  AttachShader(program, GL_VERTEX_SHADER, VertexShaderSource(kind, inWorld));
  AttachShader(program, GL_FRAGMENT_SHADER, FragmentShaderSource(kind));
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error("A shader program did not link");
  return program;
}

// Draw asks this to decide whether a target needs a depth buffer and ApplyPass to switch the test
// on, so the two must go by the same answer.
bool TestsDepth(Pass pass) { return pass == Pass::Solid || pass == Pass::BlendBehindSolids; }

void ApplyPass(Pass pass) {
  const auto enable = [](GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); };
  enable(GL_BLEND, pass == Pass::Blend || pass == Pass::BlendBehindSolids);
  enable(GL_DEPTH_TEST, TestsDepth(pass));
  // What is blended behind solids is tested against their depth but leaves none of its own. The
  // mask governs glClear as well, so whoever clears depth has to switch it on first.
  glDepthMask(pass == Pass::Solid);
}

// On the bound texture.
void SetWrap(const Texture& texture) {
  const GLint wrap = texture.tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

GLuint CreateTexture(const Texture& texture) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, texture.size.x, texture.size.y);
  // GL's default for shrinking takes the nearest texel of a mip level, which would make a picture
  // drawn smaller look rough.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  SetWrap(texture);
  return name;
}

// Colour channels of a texture's size and no multisampling, so that what is drawn into the window's picture comes out
// as in a texture.
bool WindowIsLikeATexture() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  GLint samples = 0;
  glGetIntegerv(GL_SAMPLES, &samples);
  const auto bits = [](GLenum channel) {
    GLint size = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, channel, &size);
    return size;
  };
  // A window with 5, 6 and 5 bits for its colours fails here, and Window then returns null.
  return samples == 0 && bits(GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE) == 8 &&
         bits(GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE) == 8 && bits(GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE) == 8;
}

bool ReadsTexture(Program program) { return program != Program::Flat && program != Program::Shape; }

// Giving a buffer its data anew in each draw call made the driver free its memory and fault fresh pages in again in
// every frame, so a buffer keeps its storage from one draw call and frame to the next, and only grows.
void Reserve(GLenum kind, size_t& capacity, size_t bytes) {
  if (bytes <= capacity) return;
  // At least doubling keeps reallocations rare: with room for 1000 bytes, a need of 1200 gives
  // 2000, and a need of 5000 gives 5000. The old contents are lost, so a caller must reserve
  // before it writes anything.
  capacity = std::max(bytes, 2 * capacity);
  glBufferData(kind, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
}

// Each run goes straight from where it lies into the buffer.
void StreamVertices(const Batch& batch, size_t& capacity) {
  Reserve(GL_ARRAY_BUFFER, capacity, batch.vertexCount * sizeof(Vertex));
  GLintptr offset = 0;
  for (const Batch::Run& run : batch.runs) {
    // GL has copied the vertices by the time glBufferSubData returns, so a kept run need not
    // outlive the call. The counts of the runs must add up to no more than `vertexCount`, for
    // which the room was reserved.
    const Vertex* vertices = run.kept ? run.kept : &batch.copied[run.first];
    const auto bytes = static_cast<GLsizeiptr>(run.count * sizeof(Vertex));
    glBufferSubData(GL_ARRAY_BUFFER, offset, bytes, vertices);
    offset += bytes;
  }
}

void StreamIndices(const Batch& batch, size_t& capacity) {
  const size_t bytes = batch.indices.size() * sizeof(uint32_t);
  Reserve(GL_ELEMENT_ARRAY_BUFFER, capacity, bytes);
  // Indices of a longer batch before may remain behind these; the count that Draw passes keeps
  // them from being read.
  glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), batch.indices.data());
}

}  // namespace

Gpu::Gpu() {
  for (size_t i = 0; i < kProgramCount; ++i) {
    m_programs[i] = LinkProgram(static_cast<Program>(i), /*inWorld=*/false);
    const GLuint program = m_worldPrograms[i] = LinkProgram(static_cast<Program>(i), /*inWorld=*/true);
    // A uniform that a program does not use has the location -1, which glUniform ignores, so
    // UseEye can set them all for any program.
    m_eyeUniforms[i] = {.worldToClip = glGetUniformLocation(program, "worldToClip"),
                        .eye = glGetUniformLocation(program, "eye"),
                        .forward = glGetUniformLocation(program, "forward"),
                        .orthographic = glGetUniformLocation(program, "orthographic"),
                        .pixelSize = glGetUniformLocation(program, "pixelSize"),
                        .halfTarget = glGetUniformLocation(program, "halfTarget"),
                        .fogDensity = glGetUniformLocation(program, "fogDensity")};
  }
  glGenVertexArrays(1, &m_vertexArray);
  glBindVertexArray(m_vertexArray);
  glGenBuffers(2, m_buffers.data());
  glBindBuffer(GL_ARRAY_BUFFER, m_buffers[0]);
  // The vertex array records this binding, so the index buffer stays in place as long as the
  // vertex array is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_buffers[1]);
  for (GLuint i = 0; i < kVertexAttributes; ++i) {
    glEnableVertexAttribArray(i);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset into the bound buffer as a pointer.
    glVertexAttribPointer(i, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(i * sizeof(Vec4)));
  }
  // Colours are premultiplied by alpha: half-transparent white is 0.5 in all four channels, and
  // over black it gives 0.5.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Of two things at the same depth, the one drawn later passes the test.
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
}

Gpu::~Gpu() {
  for (const auto& [texture, storage] : m_storage) Free(storage);
  for (const GLuint program : m_programs) glDeleteProgram(program);
  for (const GLuint program : m_worldPrograms) glDeleteProgram(program);
  glDeleteBuffers(2, m_buffers.data());
  glDeleteVertexArrays(1, &m_vertexArray);
}

void Gpu::Clear(Texture& target, std::optional<Color> color) {
  glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(target));
  const Color fill = Premultiplied(color.value_or(kClear));
  glClearColor(fill.r, fill.g, fill.b, fill.a);
  // A pass other than Solid leaves the mask off, and the depth would then survive the clear.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Gpu::Draw(Texture& target, std::span<const Batch> batches, const Eye& eye) {
  // One batch that tests depth is enough to give the target a depth buffer, which it then keeps.
  const bool testsDepth = std::ranges::any_of(batches, [](const Batch& batch) { return TestsDepth(batch.state.pass); });
  glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(target, testsDepth));
  glViewport(0, 0, target.size.x, target.size.y);
  for (const Batch& batch : batches) {
    // A camera may see the very picture that it draws into, which GL leaves undefined.
    if (batch.state.texture == &target) continue;
    // A picture that a live frame did not wait for.
    if (!batch.state.texture && ReadsTexture(batch.state.program)) continue;
    // This may run the texture's pending copies in the middle of the draw, which is why CopyInto
    // puts the target's framebuffer back.
    if (batch.state.texture) Bind(*batch.state.texture);
    const auto program = static_cast<size_t>(batch.state.program);
    glUseProgram(batch.state.inWorld ? m_worldPrograms[program] : m_programs[program]);
    // Uniforms go to the program in use, so this must follow glUseProgram.
    if (batch.state.inWorld) UseEye(program, eye);
    ApplyPass(batch.state.pass);
    StreamVertices(batch, m_capacities[0]);
    StreamIndices(batch, m_capacities[1]);
    // The null is an offset of zero into the bound index buffer, and the type matches the uint32_t
    // indices that StreamIndices wrote.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT, nullptr);
    ++drawCalls;
  }
}

void Gpu::UseEye(size_t program, const Eye& eye) {
  const EyeUniforms& uniforms = m_eyeUniforms[program];
  glUniformMatrix4fv(uniforms.worldToClip, 1, GL_FALSE, &eye.worldToClip[0][0]);
  glUniform3f(uniforms.eye, eye.position.x, eye.position.y, eye.position.z);
  glUniform3f(uniforms.forward, eye.forward.x, eye.forward.y, eye.forward.z);
  glUniform1i(uniforms.orthographic, eye.orthographic ? 1 : 0);
  glUniform1f(uniforms.pixelSize, eye.pixelSize);
  glUniform2f(uniforms.halfTarget, eye.targetSize.x / 2, eye.targetSize.y / 2);
  glUniform1f(uniforms.fogDensity, eye.fogDensity);
}

// A software renderer copies a picture on the processor, and first waits until everything drawn into either is done.
// Handing the pictures over instead lets the drawing go on. Each framebuffer keeps its depth.
void Gpu::Exchange(Texture& first, Texture& second) {
  if (first.size != second.size) throw std::invalid_argument("Only textures of one size exchange their pixels");
  // These calls make both textures and put their pending pixels in first; pixels uploaded after
  // the swap would land in the wrong picture. Neither texture may be the one from Window, which
  // has no storage to swap.
  FramebufferOf(first);
  FramebufferOf(second);
  Storage& firstStorage = m_storage[first.weak_from_this()];
  Storage& secondStorage = m_storage[second.weak_from_this()];
  std::swap(firstStorage.texture, secondStorage.texture);
  for (const auto& [texture, storage] : {std::pair{&first, &firstStorage}, std::pair{&second, &secondStorage}}) {
    glBindTexture(GL_TEXTURE_2D, storage->texture);
    // GL keeps the wrap mode with the texture object, which now serves the other Texture, so it is
    // set again.
    SetWrap(*texture);
    glBindFramebuffer(GL_FRAMEBUFFER, storage->framebuffer);
    // The framebuffer still points at the texture it had before the swap.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, storage->texture, 0);
  }
}

Texture* Gpu::Window(glm::ivec2 size) {
  // Found once, at the first call, and kept.
  if (!m_windowLikeTexture) m_windowLikeTexture = WindowIsLikeATexture();
  if (!*m_windowLikeTexture) return nullptr;
  // A change of size makes a new Texture, so a pointer from an earlier call is no longer valid
  // after it. No GL objects are made for it: FramebufferOf knows it by its address.
  if (!m_window || m_window->size != size) m_window = std::make_shared<Texture>(size);
  return m_window.get();
}

void Gpu::CopyToWindow(Texture& source, glm::ivec2 windowSize) { Blit(source, 0, windowSize); }

void Gpu::CopyFromWindow(Texture& target) {
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, FramebufferOf(target));
  // FramebufferOf may bind a new framebuffer for both reading and drawing, so the window is bound
  // for reading only after that call.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, target.size.x, target.size.y, 0, 0, target.size.x, target.size.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

void Gpu::Blit(Texture& source, unsigned framebuffer, glm::ivec2 size) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, FramebufferOf(source));
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  // At equal sizes the pixels are copied exactly; otherwise the picture is stretched to fit and
  // smoothed.
  glBlitFramebuffer(0, 0, source.size.x, source.size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                    size == source.size ? GL_NEAREST : GL_LINEAR);
}

Bitmap Gpu::Read(Texture& source) {
  glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(source));
  return ReadBound(source.size);
}

void Gpu::Finish() { glFinish(); }

Bitmap Gpu::ReadWindow(glm::ivec2 size) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return ReadBound(size);
}

Bitmap Gpu::ReadBound(glm::ivec2 size) {
  Bitmap bitmap(size.x, size.y);
  glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // GL gives the bottom row first.
  for (int top = 0, bottom = bitmap.height - 1; top < bottom; ++top, --bottom) {
    // In a picture of 5 rows, 0 trades with 4 and 1 with 3, and row 2 stays where it is.
    std::swap_ranges(&bitmap.At(0, top), &bitmap.At(0, top) + bitmap.width, &bitmap.At(0, bottom));
  }
  return bitmap;
}

void Gpu::Trim() {
  // The keys are ordered by owner, which an expired weak pointer still has, so the map stays in
  // order while textures go.
  std::erase_if(m_storage, [](const auto& entry) {
    if (entry.first.expired()) Free(entry.second);
    return entry.first.expired();
  });
}

Gpu::Storage& Gpu::Bind(Texture& texture) {
  // The texture must be owned by a shared_ptr: without one its weak pointer is empty, and all such
  // textures would share one entry. References into the map stay valid as other entries come and
  // go.
  Storage& storage = m_storage[texture.weak_from_this()];
  if (storage.texture == 0) storage.texture = CreateTexture(texture);
  glBindTexture(GL_TEXTURE_2D, storage.texture);
  // Uploaded in order, so where two overlap the later one wins.
  for (const auto& [corner, bitmap] : texture.pending) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
  }
  texture.pending.clear();
  // Copies come after the pixels, and cover them where both touch the same place.
  if (!texture.pendingCopies.empty()) CopyInto(texture);
  return storage;
}

// The framebuffers and the texture bound before stay bound, since a draw may be under way.
void Gpu::CopyInto(Texture& texture) {
  // Taken out of the texture before anything else, since FramebufferOf below calls Bind for this
  // same texture, which would otherwise start the copies again without end.
  const std::vector<Texture::Copy> copies = std::exchange(texture.pendingCopies, {});
  GLint reading = 0;
  GLint drawing = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
  const unsigned target = FramebufferOf(texture);
  for (const Texture::Copy& copy : copies) {
    // Bringing the source up to date may change both framebuffer bindings, so both are set for
    // each copy.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, FramebufferOf(*copy.from));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    // A blit takes opposite corners, the far one exclusive: a corner at (10, 20) with a size of
    // (4, 4) ends at (14, 24).
    const glm::ivec2 fromEnd = copy.fromCorner + copy.size;
    const glm::ivec2 end = copy.corner + copy.size;
    glBlitFramebuffer(copy.fromCorner.x, copy.fromCorner.y, fromEnd.x, fromEnd.y, copy.corner.x, copy.corner.y, end.x,
                      end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawing));
  // Preparing a source left that one bound, while the caller of Bind counts on this texture.
  glBindTexture(GL_TEXTURE_2D, m_storage[texture.weak_from_this()].texture);
}

// A depth buffer is as large as the picture, and most that are drawn into, the steps of a blur among them, never test
// one. It comes once one is needed, cleared as the frame's start would have left it: nothing has been tested so far.
unsigned Gpu::FramebufferOf(Texture& texture, bool withDepth) {
  // The window is answered before Bind, so it gets no entry in the map, and `withDepth` has no
  // effect on it.
  if (&texture == m_window.get()) return 0;
  Storage& storage = Bind(texture);
  if (storage.framebuffer == 0) {
    glGenFramebuffers(1, &storage.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, storage.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, storage.texture, 0);
  }
  // The framebuffer is bound here only if it was just made, so callers bind the name they get.
  if (!withDepth || storage.depth != 0) return storage.framebuffer;
  glGenRenderbuffers(1, &storage.depth);
  glBindRenderbuffer(GL_RENDERBUFFER, storage.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, texture.size.x, texture.size.y);
  // A framebuffer from an earlier call may not be bound at this point, and the depth has to be
  // attached to this one.
  glBindFramebuffer(GL_FRAMEBUFFER, storage.framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, storage.depth);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  return storage.framebuffer;
}

// GL ignores the name 0, so a texture that never got a framebuffer or a depth buffer needs no
// check.
void Gpu::Free(const Storage& storage) {
  glDeleteFramebuffers(1, &storage.framebuffer);
  glDeleteRenderbuffers(1, &storage.depth);
  glDeleteTextures(1, &storage.texture);
}

}  // namespace orvane::inline engine
