/*
 * Does the color, box, interpolation and rotation arithmetic on top of glm. Functions keep nothing
 * between calls, so a caller of SmoothDamp must hold on to the velocity and pass it to the next
 * step. Directions go through Normalized, which turns a too short vector into zero, and AngleAxis
 * answers a zero axis with no turn. LookRotation and FromToRotation rely on both to stay clear of
 * NaN.
 */
#include "base/Math.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/Text.h"

namespace {

constexpr float kShortest = 1e-5f;

constexpr std::pair<std::string_view, uint32_t> kPalette[] = {
    {"ink", 0x16263F},    {"deep", 0x0C1626},   {"slate", 0x33507A}, {"paper", 0xFFF6E3},
    {"gold", 0xFFC23C},   {"coral", 0xF2543D},  {"leaf", 0x5CBB46},  {"aqua", 0x42DEEC},
    {"silver", 0xC9D4E2}, {"bronze", 0xD98A4E}, {"white", 0xFFFFFF}, {"black", 0x000000},
};

// Nine or more digits may overflow the parse, but the length checks then reject them, as they do
// empty text.
std::optional<Color> ParseHexColor(std::string_view digits) {
  if (digits.starts_with('#')) digits.remove_prefix(1);
  uint32_t bits = 0;
  if (std::from_chars(digits.begin(), digits.end(), bits, 16).ptr != digits.end()) return std::nullopt;
  if (digits.size() == 6) return Color::Rgb(bits);
  // "F2543D80" has the color F2543D and the alpha 0x80 / 255, about 0.5.
  if (digits.size() == 8) return Color::Rgb(bits >> 8, (bits & 0xFF) / 255.f);
  return std::nullopt;
}

template <class V>
V NormalizedOrZero(V vector) {
  const float length = glm::length(vector);
  return length > kShortest ? vector / length : V(0);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  const std::string_view name = Text::Trim(Text::TakeUntil(text, '/'));
  const auto* named = std::ranges::find(kPalette, name, [](const auto& entry) { return entry.first; });
  const std::optional<Color> color = named == std::end(kPalette) ? ParseHexColor(name) : Rgb(named->second);
  // TakeUntil has left in text what follows the slash: "gold/0.5" looks up "gold" and parses
  // "0.5", which also replaces an alpha given in hex digits.
  if (!color || text.empty()) return color;
  const std::optional<float> alpha = Text::TryParse<float>(text);
  return alpha ? std::optional(color->WithAlpha(*alpha)) : std::nullopt;
}

void Bounds::Add(Vec3 point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

void Bounds::Add(const Bounds& other) {
  min = glm::min(min, other.min);
  max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  // An empty box reports a zero center and size, so without this it would turn into a point at the
  // matrix's translation.
  if (IsEmpty()) return {};
  const Vec3 center = matrix * Vec4(Center(), 1);
  const Vec3 half = Size() * 0.5f;
  Vec3 reach(0);
  // Absolute values give the farthest reach along each world axis: half sizes (1, 2, 3) turned by
  // 90 degrees about z reach (2, 1, 3).
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
  return {center - reach, center + reach};
}

namespace Math {

Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }

Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Slerp(const Quat& from, const Quat& to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

// Also works downwards: from 10 to 0, the value 4 gives 0.6.
float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

int RoundToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // The clamp comes before the cast, since casting a double that int cannot hold is undefined.
  return std::isnan(value) ? 0 : int(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // A tiny negative value can round up to length itself, and a zero length gives NaN; both become
  // 0.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
  // From 350 to 10 is -340, which wraps to 20; from 10 to 350 is 340, which becomes -20.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = glm::distance(from, to);
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
  const float stiffness = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-stiffness * deltaTime);
  const Vec3 offset = from - to;
  const Vec3 drift = (velocity + offset * stiffness) * deltaTime;
  // This is the spring's exact solution, not an integration step, so a long frame stays stable.
  // With a smoothTime of 0.5, no velocity and a deltaTime of 0.25, an offset of 1 shrinks to 2 /
  // e, about 0.74.
  const Vec3 newOffset = (offset + drift) * decay;
  const bool overshoots = glm::dot(offset, newOffset) <= 0;
  velocity = overshoots ? Vec3(0) : (velocity - drift * stiffness) * decay;
  return overshoots ? to : to + newOffset;
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
  Vec3 speed(velocity, 0, 0);
  const float value = SmoothDamp(Vec3(from, 0, 0), Vec3(to, 0, 0), speed, smoothTime, deltaTime).x;
  velocity = speed.x;
  return value;
}

Vec2 Normalized(Vec2 vector) { return NormalizedOrZero(vector); }
Vec3 Normalized(Vec3 vector) { return NormalizedOrZero(vector); }

float Angle(Vec3 from, Vec3 to) {
  // Unlike acos of a dot product, this needs no unit vectors and stays precise near 0 and 180
  // degrees.
  return glm::degrees(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)));
}

Quat Euler(Vec3 angles) {
  return AngleAxis(angles.y, kUp) * AngleAxis(angles.x, kRight) * AngleAxis(angles.z, kForward);
}

// Pitch is taken from -90 to 90 before wrapping, so other angles for the same rotation can come
// back: Euler({100, 0, 0}) reads as (80, 180, 180).
Vec3 EulerAngles(const Quat& rotation) {
  const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
  const Vec3 forward = axes[2];
  const float level = std::hypot(forward.x, forward.z);
  const bool isVertical = level < 1e-4f;  // roll and yaw are then the same turn
  const Vec3 angles = glm::degrees(Vec3(
      std::atan2(-forward.y, level), isVertical ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(forward.x, forward.z),
      isVertical ? 0 : std::atan2(axes[0].y, axes[1].y)));
  // Rounding noise below zero must not read back as almost a full turn.
  const auto wrap = [](float angle) { return std::abs(angle) < 1e-4f ? 0 : Repeat(angle, 360); };
  return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

Quat AngleAxis(float angle, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3(0) ? Quat(1, 0, 0, 0) : glm::angleAxis(glm::radians(angle), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  const Vec3 x = Normalized(glm::cross(up, z));
  // The second cross product squares up the axes, so up need not be perpendicular to forward. If
  // the two are parallel, x is zero and the shortest turn is used.
  return x == Vec3(0) ? FromToRotation(kForward, z) : glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  Vec3 axis = glm::cross(from, to);
  // Opposite directions have no cross product to turn about, so any perpendicular axis serves; the
  // 0.9 test avoids a helper nearly parallel to from.
  if (glm::length(axis) <= kShortest && glm::dot(from, to) < 0) {
    axis = glm::cross(from, std::abs(from.x) < 0.9f ? kRight : kUp);
  }
  return AngleAxis(Angle(from, to), axis);
}

}  // namespace Math
