#include "engine/render/shaders.h"

#include <fmt/format.h>

namespace orvane::inline engine {
namespace {

constexpr const char* kVertexPreamble = R"(#version 300 es
layout(location = 0) in vec4 inPosition;
layout(location = 1) in vec4 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inSecond;
layout(location = 4) in vec4 inExtra;
out vec4 uv, color, second, extra;
)";

constexpr const char* kVertexShader = R"(
void main() {
  gl_Position = inPosition;
  uv = inUv;
  color = inColor;
  second = inSecond;
  extra = inExtra;
})";

// For vertices given in the world, which the camera places, so that a camera that moves sends no new vertices. A
// lifted point moves towards the eye, as far as a few pixels there measure, so that it wins the depth test against the
// surface that it lies on and stays where it is on the target. Their colours are those of clear air, and the fog is
// laid over them here, so that a fog that thickens or thins sends none either: it takes `second` towards the colour
// that second.a, extra.z and extra.w hold, and `color` towards black. A flat program shows `color` alone, which holds
// `second` too, and so takes it towards that colour instead.
//
// Faces and fringes share it. A software rasterizer runs both sides of a branch for every vertex, but a shader of their
// own for the faces of solids saved no time that could be measured.
constexpr const char* kWorldVertexShader = R"(
uniform mat4 worldToClip;
uniform vec3 eye, forward;
uniform bool orthographic;
uniform float pixelSize, fogDensity;
uniform vec2 halfTarget;
const float kSurfaceLift = {:.1f};
const float kMinDepth = 0.01;
const bool kFlat = {};

vec4 Lifted(vec3 place) {{
  float depth = dot(place - eye, forward);
  float lift = kSurfaceLift * (orthographic ? pixelSize : pixelSize * max(depth, kMinDepth));
  vec3 towardsEye = orthographic ? -forward : eye - place;
  return worldToClip * vec4(place + normalize(towardsEye) * clamp(depth / 2.0, 0.0, lift), 1.0);
}}

// How much of the fog's colour covers a point, as exp(-(density * depth)^2) of it shows through.
float FogAt(vec3 place) {{
  if (fogDensity <= 0.0) return 0.0;
  float thickness = fogDensity * dot(place - eye, forward);
  return 1.0 - exp(-thickness * thickness);
}}

void main() {{
  float fog = FogAt(inPosition.xyz);
  vec3 fogged = vec3(inSecond.a, inExtra.zw);
  uv = inUv;
  color = vec4(kFlat ? mix(inColor.rgb, fogged, fog) : inColor.rgb * (1.0 - fog), inColor.a);
  second = vec4(mix(inSecond.rgb, fogged, fog), 0.0);
  extra = vec4(inExtra.xy, 0.0, 0.0);
  // w holds the vertex's WorldPlace as a float: placed, lifted, or pushed to the left or the right of its edge.
  if (inPosition.w < {}.5) {{
    gl_Position = worldToClip * vec4(inPosition.xyz, 1.0);
    return;
  }}
  gl_Position = Lifted(inPosition.xyz);
  if (inPosition.w < {}.5) return;
  color = vec4(0.0);
  second = vec4(0.0);
  vec4 other = Lifted(inColor.xyz);
  if (gl_Position.w <= 0.0 || other.w <= 0.0) return;
  vec2 along = normalize(other.xy / other.w * halfTarget - gl_Position.xy / gl_Position.w * halfTarget);
  vec2 side = inPosition.w < {}.5 ? vec2(-along.y, along.x) : vec2(along.y, -along.x);
  gl_Position.xy += side / halfTarget * gl_Position.w;
}})";

constexpr const char* kFragmentPreamble = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec4 uv, color, second, extra;
out vec4 result;
const vec3 kBrightness = vec3(0.299, 0.587, 0.114);
)";

constexpr const char* kFlatShader = "void main() { result = color; }";

// The texture times `color`, plus `second` wherever the texture is not clear.
constexpr const char* kPictureShader = R"(
void main() {
  vec4 texel = texture(picture, uv.xy);
  result = texel * color + vec4(second.rgb * texel.a, 0.0);
})";

// A picture that is grey by extra.x and has burnt away by extra.y, in a pattern laid out by uv.zw.
constexpr const char* kEffectShader = R"(
vec2 wave(vec2 p) { return smoothstep(0.0, 1.0, abs(fract(p) * 2.0 - 1.0)); }
void main() {
  vec4 texel = texture(picture, uv.xy);
  texel.rgb = mix(texel.rgb, vec3(dot(texel.rgb, kBrightness)), extra.x);
  vec2 broad = wave(uv.zw * 1.7 + wave(uv.wz * 2.9) * 0.3);
  vec2 fine = wave(mat2(4.3, 2.9, -3.1, 4.7) * uv.zw + broad.yx * 0.5);
  float left = dot(vec4(broad, fine), vec4(0.3, 0.3, 0.2, 0.2)) + 0.12 - extra.y * 1.12;
  vec3 ember = vec3(1.0, 0.6, 0.2) * clamp(1.0 - left * 9.0, 0.0, 1.0) * color.a;
  result = (texel * color + vec4((second.rgb + ember) * texel.a, 0.0)) * clamp(left * 40.0, 0.0, 1.0);
})";

// A rounded box of `color` with a border of `second`. uv is the point from its centre, the width of the
// border and the steepness of the edge; extra is its half size and its upper and lower radius.
constexpr const char* kShapeShader = R"(
void main() {
  float radius = uv.y > 0.0 ? extra.z : extra.w;
  vec2 beyond = abs(uv.xy) - extra.xy + radius;
  float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
  vec2 cover = smoothstep(0.0, 1.0, 0.5 - vec2(outside, outside + uv.z) * uv.w);
  result = second * (cover.x - cover.y) + color * cover.y;
})";

// A Gaussian blur along extra.xy: nine steps, read as five filtered samples.
constexpr const char* kBlurShader = R"(
vec4 pair(float steps) { return texture(picture, uv.xy + extra.xy * steps) + texture(picture, uv.xy - extra.xy * steps); }
void main() { result = texture(picture, uv.xy) * 0.2270 + pair(1.3846) * 0.3162 + pair(3.2308) * 0.0703; })";

// The picture with saturation extra.x and contrast extra.y, times `color`. The picture is as large as the target, so
// each pixel reads its own texel: filtering would cost a software renderer four reads and their mixing for every
// pixel of the screen, and give the same colour.
constexpr const char* kGradeShader = R"(
void main() {
  vec4 texel = texelFetch(picture, ivec2(gl_FragCoord.xy), 0);
  vec3 saturated = mix(vec3(dot(texel.rgb, kBrightness)), texel.rgb, extra.x);
  result = vec4(mix(vec3(0.5 * texel.a), saturated, extra.y) * color.rgb, texel.a);
})";

// In the order of Program.
constexpr const char* kFragmentShaders[kProgramCount] = {kFlatShader,  kPictureShader, kEffectShader,
                                                         kShapeShader, kBlurShader,    kGradeShader};

}  // namespace

std::string VertexShaderSource(Program program, bool inWorld) {
  if (!inWorld) return std::string(kVertexPreamble) + kVertexShader;
  return kVertexPreamble + fmt::format(kWorldVertexShader, kSurfaceLift, program == Program::Flat,
                                       static_cast<int>(kPlaced), static_cast<int>(kLifted),
                                       static_cast<int>(kPushedLeft));
}

std::string FragmentShaderSource(Program program) {
  return std::string(kFragmentPreamble) + kFragmentShaders[static_cast<size_t>(program)];
}

}  // namespace orvane::inline engine
