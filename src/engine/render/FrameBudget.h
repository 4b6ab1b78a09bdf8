#pragma once

#include <array>
#include <chrono>
#include <vector>

// Keeps the frames that draw the world within 60 a second on a device that cannot always draw it at its best in time,
// such as a software renderer on a busy machine. While they miss the budget, the world is drawn without smoothed
// edges, and then at a smaller size stretched over the screen; the interface stays sharp. When there is room again,
// it is drawn as before. What each step saves is measured as it is taken, so that a step back is only tried when the
// frame would still fit; a step back that did not fit waits twice as long before it is tried again.
class FrameBudget {
 public:
  using Duration = std::chrono::duration<double, std::milli>;

  enum class Step { Best, Unsmoothed, Reduced, Least };

  // Milliseconds of one frame at 60 a second.
  static constexpr double kBudget = 1000.0 / 60;
  // The world's width and height at the smaller sizes, of the screen's.
  static constexpr float kReducedScale = 0.75f;
  static constexpr float kLeastScale = 0.5f;
  // Frames measured before each decision.
  static constexpr int kFramesPerLook = 20;

  // A frame that drew the world took so long, from its start to the picture in the window. `smoothable`: the quality
  // level draws smoothed edges, so that the step without them would save something.
  void Took(Duration frame, bool smoothable);

  Step Current() const { return m_step; }
  bool Smooths() const { return m_step == Step::Best; }
  float WorldScale() const;
  // The median frame of the last look, in milliseconds.
  double LastCost() const { return m_lastCost; }

 private:
  static constexpr int kSteps = 4;

  double Median();

  Step m_step = Step::Best;
  double m_lastCost = 0;
  std::vector<double> m_frames;
  // Of each step, its cost over that of the step below, as last measured; guesses until then.
  std::array<double, kSteps> m_saving{2.0, 1.6, 2.0, 1.0};
  std::array<double, kSteps> m_costBefore{};  // of the step that was left last for the one below
  bool m_isNewStep = false;                   // the first look at a step just taken down
  int m_roomyLooks = 0;                       // looks in a row that found room for the step above
  int m_patience = 3;                         // roomy looks in a row that a step back waits for
  bool m_hasSteppedUp = false;                // the last change was a step back up
  int m_settledLooks = 0;                     // since then
};
