/*
 * Holds the GLSL bodies of the mesh drawing and of the full-screen passes; GlProgram puts the
 * version line, the precision and the variant's defines before them. Both mesh stages need the
 * same defines, or their inputs and outputs no longer match. The mesh's vertex stage sways, lights
 * and hazes, then multiplies colour by alpha; uCover scales only the alpha written, so at 0 a
 * surface adds its light without hiding what is behind. The full-screen vertex stage hands vUv to
 * the streak and copy stages.
 */
#pragma once

#include <string_view>

// Every shader writes premultiplied colour, so one blend function serves both glass and glow. Light and haze are
// worked out for each vertex: the models are faceted anyway, and a software renderer pays dearly for each pixel.
namespace ShaderSources {

// Variants: LIT, TEXTURED, MIRROR, SKY, SOFT_CLIP.
inline constexpr std::string_view kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aFinish;  // glow, gloss, sway, haze

uniform mat4 uWorld, uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec3 uEye, uToSun;
uniform vec4 uSunLight, uSkyLight, uGroundLight, uHaze, uColor, uTiling;
uniform vec2 uHazeRange;  // start, 1 / depth
uniform float uTime, uTwoSided, uCover;

out vec4 vColor;
#ifdef TEXTURED
out vec2 vUv;
out vec3 vAdded;
#endif
#ifdef MIRROR
out vec3 vScreen;
#endif
#ifdef SOFT_CLIP
uniform vec4 uClip;  // min, max
uniform vec2 uSoftness;
out vec4 vInside;
#endif

void main() {
  vec3 world = (uWorld * vec4(aPosition, 1.0)).xyz;
  vec4 color = aColor * uColor;
  vec3 added = vec3(0.0);

#ifdef LIT
  world.x += aFinish.z * 0.4 * sin(uTime * 1.7 + world.x * 0.21 + world.z * 0.13);
  vec3 toEye = uEye - world;
  float range = length(toEye);
  toEye /= range;
  vec3 normal = normalize(uNormalMatrix * aNormal);
  if (uTwoSided * dot(normal, toEye) < 0.0) normal = -normal;

  vec3 light = mix(uGroundLight.rgb, uSkyLight.rgb, normal.y * 0.5 + 0.5) +
               uSunLight.rgb * max(dot(normal, uToSun), 0.0);
  color.rgb *= mix(light, vec3(1.0), aFinish.x);

  float shine = max(dot(normal, normalize(uToSun + toEye)), 0.0);
  shine *= shine; shine *= shine; shine *= shine; shine *= shine;
  added = uSunLight.rgb * shine * aFinish.y;

  float haze = uHaze.a * aFinish.w * (1.0 - exp2(min(uHazeRange.x - range, 0.0) * uHazeRange.y));
  color.rgb *= 1.0 - haze;
  added = mix(added, uHaze.rgb, haze);
#endif

#ifdef TEXTURED
  vUv = aUv * uTiling.xy + uTiling.zw;
  vAdded = added * color.a;
#else
  color.rgb += added;
#endif
  vColor = vec4(color.rgb, uCover) * color.a;

  gl_Position = uViewProjection * vec4(world, 1.0);
#ifdef SKY
  gl_Position.z = gl_Position.w * 0.999999;
#endif
#ifdef MIRROR
  vScreen = vec3((gl_Position.xy + gl_Position.w) * 0.5, gl_Position.w);
#endif
#ifdef SOFT_CLIP
  vInside = vec4(world.xy - uClip.xy, uClip.zw - world.xy) / uSoftness.xyxy;
#endif
}
)";

// Highlight and haze arrive in vAdded, apart from vColor, so that the texture's colour does not
// stain them; they are still scaled by its alpha to stay premultiplied. The mirror divides by w
// here, for each pixel, as a quotient taken at the vertices would not interpolate correctly. Soft
// clipping takes the nearest of the four edges: half a softness inside gives 0.5, and all four
// channels fade together.
inline constexpr std::string_view kMeshFragment = R"(
in vec4 vColor;
#ifdef TEXTURED
in vec2 vUv;
in vec3 vAdded;
uniform sampler2D uTexture;
#endif
#ifdef MIRROR
in vec3 vScreen;
uniform sampler2D uReflection;
uniform float uReflectivity, uTime;
#endif
#ifdef SOFT_CLIP
in vec4 vInside;
#endif
out vec4 oColor;

void main() {
  oColor = vColor;
#ifdef TEXTURED
  vec4 texel = texture(uTexture, vUv);
  oColor *= texel;
#ifdef LIT
  oColor.rgb += vAdded * texel.a;
#endif
#endif
#ifdef MIRROR
  vec2 at = vScreen.xy / vScreen.z;
  at.x += 0.003 * sin(at.y * 260.0 + uTime * 2.0);
  oColor.rgb = mix(oColor.rgb, texture(uReflection, at).rgb * oColor.a, uReflectivity);
#endif
#ifdef SOFT_CLIP
  vec2 inside = min(vInside.xy, vInside.zw);
  oColor *= clamp(min(inside.x, inside.y), 0.0, 1.0);
#endif
}
)";

// Needs no vertex buffer: draw four vertices as a triangle strip. Vertices 0 to 3 get vUv (0,0),
// (1,0), (0,1) and (1,1); vertex 2, for one, lands at (-1, 1), the top left.
inline constexpr std::string_view kFullScreenVertex = R"(
out vec2 vUv;

void main() {
  vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Streaks the picture away from its centre, which stays sharp.
inline constexpr std::string_view kStreakFragment = R"(
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 oColor;

void main() {
  vec2 outward = vUv - 0.5;
  oColor = vec4(0.0);
  for (int tap = 0; tap < 6; ++tap) oColor += texture(uTexture, vUv - outward * 0.011 * float(tap));
  oColor *= smoothstep(0.02, 0.16, dot(outward, outward)) / 6.0;
}
)";

// Alpha is copied along with the colour, so a premultiplied picture stays premultiplied.
inline constexpr std::string_view kCopyFragment = R"(
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 oColor;

void main() { oColor = texture(uTexture, vUv); }
)";

}  // namespace ShaderSources
