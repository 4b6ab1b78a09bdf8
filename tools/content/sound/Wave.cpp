/*
 * Holds the arithmetic on stereo samples: raw bytes in and out, filtered noise, loudness, mixing,
 * fades, limiting and loops. Most methods change the frames in place, while Shifted and the static
 * makers return a new wave. Thresholds are set relative to the present peak, so trimming works at
 * any level. Filter keeps state from frame to frame and serves both Air and Loudness.
 */
#include "content/sound/Wave.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/glm.hpp>
#include <numbers>

#include "base/SeededRandom.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kLoudnessWindow = 0.2f;
constexpr float kSilentStart = -40;  // dB below the peak
// Lower than the start's threshold, so that a fading tail is kept longer: 0.0016 of the peak
// against 0.01.
constexpr float kSilentEnd = -56;
constexpr float kDecayDepth = -54;
constexpr float kAttack = 0.0007f;
constexpr float kRelease = 0.02f;

float Magnitude(Wave::Frame frame) { return std::max(std::abs(frame.x), std::abs(frame.y)); }

// The value at `progress` (0 to 1) of a line through evenly spaced points.
float Along(std::span<const float> points, float progress) {
  // Three points and a progress of 0.75 give position 1.5, halfway between the second and third.
  // One point gives a constant; an empty span is not allowed, as size() - 1 would wrap.
  const float position = progress * static_cast<float>(points.size() - 1);
  const size_t index = std::min(static_cast<size_t>(position), points.size() - 1);
  return std::lerp(points[index], points[std::min(index + 1, points.size() - 1)], position - index);
}

// A state-variable filter, which stays stable while its frequency moves.
class Filter {
 public:
  struct Bands {
    Wave::Frame band;
    Wave::Frame high;
  };

  Filter(float hertz, float q) : m_damping(1 / q) { Tune(hertz); }

  // The tangent grows without bound towards half the sample rate, so `hertz` must stay below
  // 22050.
  void Tune(float hertz) { m_step = std::tan(kPi * hertz / Wave::kRate); }

  Bands Pass(Wave::Frame input) {
    // The high band is solved first from the two stored states, and the others follow from it.
    // Frames must come in order, and one Filter can serve only one signal.
    const Wave::Frame high = (input - (m_damping + m_step) * m_band - m_low) / (1 + m_step * (m_damping + m_step));
    const Wave::Frame band = m_step * high + m_band;
    m_band = band + m_step * high;
    m_low += 2 * m_step * band;
    return {band, high};
  }

 private:
  float m_damping;
  float m_step = 0;
  Wave::Frame m_band{0};
  Wave::Frame m_low{0};
};

}  // namespace

float FromDecibels(float decibels) { return std::pow(10.f, decibels / 20); }
// The lower bound turns silence into -120 dB instead of minus infinity.
float ToDecibels(float gain) { return 20 * std::log10(std::max(gain, 1e-6f)); }

size_t Wave::FramesIn(float seconds) { return std::lround(std::max(0.0, double{seconds} * kRate)); }

Wave Wave::FromBytes(std::string_view bytes) {
  Wave wave;
  // Bytes short of a whole frame are dropped: 20 bytes make 2 frames.
  wave.frames.resize(bytes.size() / sizeof(Frame));
  std::copy_n(bytes.data(), wave.frames.size() * sizeof(Frame), reinterpret_cast<char*>(wave.frames.data()));
  return wave;
}

Wave Wave::Air(float seconds, std::span<const float> centres, float q, unsigned seed) {
  constexpr float kWidth = 0.6f;
  SeededRandom random(seed);
  Filter first(centres.front(), q);
  Filter second(centres.front(), std::min(q, 0.7f));  // takes away the hiss that one band lets through
  Wave wave;
  wave.frames.resize(FramesIn(seconds));
  for (size_t i = 0; i < wave.frames.size(); ++i) {
    const float centre = Along(centres, static_cast<float>(i) / wave.frames.size());
    first.Tune(centre);
    second.Tune(centre);
    // `middle` goes to both ears alike and `side` with opposite signs, which makes the noise wide.
    // Drawing them in separate statements fixes their order, which one expression might not.
    const float middle = random.Range(-1.f, 1.f);
    const float side = random.Range(-kWidth, kWidth);
    wave.frames[i] = second.Pass(first.Pass({middle + side, middle - side}).band).band;
  }
  return wave;
}

std::string_view Wave::Bytes() const {
  // The view points into `frames` and holds only until they change.
  return {reinterpret_cast<const char*>(frames.data()), frames.size() * sizeof(Frame)};
}

float Wave::Peak() const {
  float peak = 0;
  for (const Frame& frame : frames) peak = std::max(peak, Magnitude(frame));
  return peak;
}

float Wave::Loudness() const {
  // Close to the K-weighting of broadcast meters: no rumble, and 4 dB more of the treble.
  Filter rumble(50, 0.5f);
  Filter treble(1500, 0.5f);
  const size_t window = FramesIn(kLoudnessWindow);
  std::vector<float> powers(frames.size());
  double sum = 0;
  double loudest = 0;
  for (size_t i = 0; i < frames.size(); ++i) {
    const Frame body = rumble.Pass(frames[i]).high;
    const Filter::Bands top = treble.Pass(body);
    // Far above 1500 Hz this weighs the signal by about 1.58, which is 4 dB.
    const Frame weighted = body + 0.58f * (top.high + top.band);
    powers[i] = glm::dot(weighted, weighted) / 2;
    // A running sum over 8820 frames: the newest power enters and the one leaving the window goes.
    // Dividing by the full window makes a shorter sound measure quieter, a steady 0.1 s one by
    // about 3 dB.
    sum += powers[i] - (i >= window ? powers[i - window] : 0);
    loudest = std::max(loudest, sum);
  }
  return ToDecibels(static_cast<float>(std::sqrt(loudest / window)));
}

Wave Wave::Shifted(float semitones) const {
  if (semitones == 0) return *this;
  const double speed = std::exp2(semitones / 12.0);
  Wave wave;
  // Pitch and length change together: 12 semitones up doubles the speed and halves the length. The
  // bound keeps `index + 1` inside the frames.
  for (double position = 0; position + 1 < frames.size(); position += speed) {
    const size_t index = static_cast<size_t>(position);
    wave.frames.push_back(glm::mix(frames[index], frames[index + 1], static_cast<float>(position - index)));
  }
  return wave;
}

void Wave::Add(const Wave& other, float at, float gain, float pan) {
  const size_t start = FramesIn(at);
  // Panning only turns the far side down: 0.5 gives left 0.5 and right 1.
  const Frame gains = gain * Frame(std::min(1 - pan, 1.f), std::min(1 + pan, 1.f));
  frames.resize(std::max(frames.size(), start + other.frames.size()), Frame(0));
  for (size_t i = 0; i < other.frames.size(); ++i) frames[start + i] += other.frames[i] * gains;
}

void Wave::Scale(float gain) {
  for (Frame& frame : frames) frame *= gain;
}

void Wave::Normalise(float peak) {
  if (const float present = Peak(); present > 0) Scale(peak / present);
}

void Wave::Shape(std::span<const float> gains) {
  if (gains.empty()) return;
  for (size_t i = 0; i < frames.size(); ++i) frames[i] *= Along(gains, static_cast<float>(i) / frames.size());
}

void Wave::Decay() {
  for (size_t i = 0; i < frames.size(); ++i) {
    // The attack takes about 31 frames, starting from zero to avoid a click. Halfway through, the
    // gain is down by 27 dB.
    frames[i] *= std::min(i / (kAttack * kRate), 1.f) * FromDecibels(kDecayDepth * i / frames.size());
  }
}

void Wave::Limit(float ceiling) {
  const float knee = 0.6f * ceiling;
  const auto round = [&](float sample) {
    const float excess = std::abs(sample) - knee;
    // Samples up to the knee stay as they are. With a ceiling of 0.75 the knee is 0.45, and a
    // sample of 1 becomes about 0.735.
    return excess <= 0 ? sample : std::copysign(knee + (ceiling - knee) * std::tanh(excess / (ceiling - knee)), sample);
  };
  for (Frame& frame : frames) frame = {round(frame.x), round(frame.y)};
}

void Wave::TrimStart() {
  const float floor = Peak() * FromDecibels(kSilentStart);
  // A silent wave has no frame above the floor, so it loses all of them.
  frames.erase(frames.begin(), std::ranges::find_if(frames, [&](Frame frame) { return Magnitude(frame) > floor; }));
}

void Wave::TrimEnd() {
  const float floor = Peak() * FromDecibels(kSilentEnd);
  while (!frames.empty() && Magnitude(frames.back()) <= floor) frames.pop_back();
  // The fade lasts 882 frames or a quarter of a shorter wave, and takes the last frame to zero.
  const size_t release = std::min(FramesIn(kRelease), frames.size() / 4);
  for (size_t i = 0; i < release; ++i) frames[frames.size() - 1 - i] *= static_cast<float>(i) / release;
}

void Wave::Wrap(float seconds) {
  // At least one frame, or the remainder below would divide by zero. With a length of 100, frame
  // 250 lands on frame 50; a shorter wave is filled up with silence.
  const size_t length = std::max<size_t>(FramesIn(seconds), 1);
  for (size_t i = length; i < frames.size(); ++i) frames[i % length] += frames[i];
  frames.resize(length, Frame(0));
}
