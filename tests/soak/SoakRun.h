#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "soak/BlockWatch.h"
#include "soak/Census.h"
#include "support/game/VersusDriver.h"

// A seeded monkey that plays for hours of game time, as a restless child would: it taps what it sees, taps anywhere,
// drags, types, presses back, puts the game away, loses the network and moves the clock. It watches the game's objects
// and heap for a rise that never ends; the screen, in real time, for a stretch in which nothing takes a touch; the
// log for an error that the mode does not expect; and at the end the chips, cash, items and medals against the
// account server or the save.
//
//   SOAK_HOURS=10 SOAK_SEED=7 [SOAK_VERBOSE=1] build-sanitize/bin/soak_tests
class SoakRun : public VersusDriver {
 public:
  NESTED_ENUM(Mode, Offline, SignedIn, Versus);

 protected:
  // Starts the game in that mode, plays until SOAK_HOURS are over, and expects nothing to be found.
  void Monkey(Mode mode);
  // The same for that many hours; what was found, a line each.
  std::vector<std::string> Play(Mode mode, double hours);

  // For the soak's own tests: called after each action with the seconds of game time played.
  std::function<void(double)> meddle;

 private:
  void Listen();
  void OnError(const std::string& text);
  void Start();
  void Relaunch();
  void ConnectToVersus();

  void Act();
  void TapAButton();
  void TapAnywhere();
  void DragAnywhere();
  void PressBackKey();
  void PutAway();
  void MoveTheClock();
  void TypeSomething();
  void LoseTheNetwork();
  void AimAStage();

  // After every action.
  void Look();
  void Account();
  void Watch(double seconds);
  void LookForATouch();
  void NoteLongestFrame(double seconds);
  void NoteMedal();
  // At the end: what the game holds against what the account server or the save holds.
  void HoldTheAccount();
  void Find(std::string fault);
  struct Button {
    Vec2 point;
    std::string path;
  };
  // What on the screen takes a touch; or the first found, when one is enough.
  static std::vector<Button> Buttons(bool isOneEnough = false);
  static std::string ScreenName();
  void Report() const;

  int Below(int count) { return static_cast<int>(m_random() % static_cast<std::uint64_t>(count)); }
  float Between(float low, float high) {
    return low + (high - low) * static_cast<float>(m_random() >> 40) / static_cast<float>(1 << 24);
  }
  Vec2 AnyPoint();

  Mode m_mode = Mode::Offline;
  std::uint64_t m_seed = 1;
  double m_hours = 0;
  bool m_isVerbose = false;  // prints the game's log and the buttons that the monkey presses
  std::mt19937_64 m_random;

  // Frames stepped with the game in hand, and those while it was put away.
  int64_t m_frames = 0;
  int64_t m_awayFrames = 0;
  int64_t m_lastFrameCount = 0;
  double m_clockMovedHours = 0;

  // The real time, frame by frame, since something last took a touch, and the longest stretch without; a frame that
  // took longer than a second counts for the real time past it. Time put away does not count.
  BlockWatch m_blocks;
  bool m_isAway = false;
  double m_lastBlockTold = 0;
  double m_longestFrame = 0;
  std::string m_longestFrameOn;
  // The longest time on one screen, which a screen that takes touches but leads nowhere stretches.
  std::string m_screenNow;
  int64_t m_screenSince = 0;
  int64_t m_longestStay = 0;
  std::string m_longestStayOn;

  int m_taps = 0;
  int m_drags = 0;
  int m_backs = 0;
  int m_awayTimes = 0;
  int m_clockMoves = 0;
  int m_networkLosses = 0;
  int m_restarts = 0;
  int m_errors = 0;
  std::map<std::string, int> m_expectedErrors;  // by the allowed text
  // The best medal that a result showed for each saga stage, in the record of the player who played it. Only a wipe
  // of the whole store, which the soak sees by its own mark going, or a record of another player replaces them.
  struct MedalsShown {
    std::int64_t pid = 0;
    std::map<int, int> best;  // by stage
  };
  std::map<bool, MedalsShown> m_medalsShown;  // for the offline choice and for the account
  int m_wipes = 0;
  int m_replacedRecords = 0;
  // Now and then a stage is played with a steady hand, at the middle of each target, so that medals are won.
  const void* m_matchSeen = nullptr;
  int m_aimedStages = 0;
  // Offline nothing is saved of the purse or the goods, so they stay as the start left them.
  std::string m_startPurse;
  std::vector<std::string> m_faults;
  int64_t m_nextCensusFrame = 0;
  std::set<std::string> m_screens;
  std::map<std::string, int> m_pressed;
  CensusTrend m_trend;
  struct Listening : Trackable {};
  Listening m_listening;
};
