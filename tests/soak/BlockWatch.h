#pragma once

#include <string>

// The real time for which nothing on the screen took a touch. It is told the real time of every frame and looks at the
// screen every quarter of a second of it, so that a long action of the monkey (a tunnel of half a minute, a finger held
// down) is judged by what the screen showed throughout, not by what it shows at the action's end.
class BlockWatch {
 public:
  static constexpr double kLookEvery = 0.25;

  // Adds a frame's real time; whether a look at the screen is due.
  bool Add(double seconds) {
    m_sinceOpen += seconds;
    m_sinceLook += seconds;
    return m_sinceLook >= kLookEvery;
  }

  // What a look at the screen found: something that takes a touch, or not, on the screen named.
  void Saw(bool isOpen, const std::string& screen) {
    m_sinceLook = 0;
    if (isOpen) {
      m_sinceOpen = 0;
    } else if (m_sinceOpen > m_longest) {
      m_longest = m_sinceOpen;
      m_longestOn = screen;
    }
  }

  double SinceOpen() const { return m_sinceOpen; }
  double Longest() const { return m_longest; }
  const std::string& LongestOn() const { return m_longestOn; }

 private:
  double m_sinceOpen = 0;
  double m_sinceLook = 0;
  double m_longest = 0;
  std::string m_longestOn;
};
