#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <optional>
#include <string_view>

// Space is left-handed: +x right, +y up, +z downrange. Angles are in degrees. A default vector is zero and a default
// quaternion or matrix the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Channels from 0 to 1, not premultiplied. White by default.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Rgb(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
  }
  // "RRGGBB" or "RRGGBBAA", with or without "#"; or a name from the game's palette, such as "gold" or "ink/0.5".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  bool operator==(const Rect&) const = default;
};

// A box along the axes. Empty until it has been given a point.
struct Bounds {
  Vec3 min{kInfinity};
  Vec3 max{-kInfinity};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return IsEmpty() ? Vec3(0) : (min + max) * 0.5f; }
  Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
  void Add(Vec3 point);
  void Add(const Bounds& other);
  Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
  Vec3 origin;
  Vec3 direction;  // of length 1

  Vec3 At(float distance) const { return origin + direction * distance; }
};

namespace Math {

constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

// These keep t between 0 and 1.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Color Lerp(const Color& from, const Color& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);
float InverseLerp(float from, float to, float value);

// Halves go to the even neighbour.
int RoundToInt(double value);
// Wraps into [0, length).
float Repeat(float value, float length);
// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
// One step of a critically damped spring that arrives in about `smoothTime` and never overshoots.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
float Angle(Vec3 from, Vec3 to);

// x is pitch (positive looks down), y yaw and z roll; roll is applied first, yaw last.
Quat Euler(Vec3 angles);
// Each angle in [0, 360).
Vec3 EulerAngles(const Quat& rotation);
Quat AngleAxis(float angle, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);

}  // namespace Math
