#pragma once

#include <vector>

#include "base/PerRun.h"

// The enabled components of one class, oldest first, for the system that serves them. They join in OnEnable and leave
// in OnDisable.
template <class T>
class Roster {
 public:
  static void Join(T& member) { PerRun<Roster>().m_members.push_back(&member); }
  static void Leave(T& member) { std::erase(PerRun<Roster>().m_members, &member); }

  // Walk a copy if the walk can reach game code. A destroyed member stays readable, and not IsAlive, for the frame.
  static const std::vector<T*>& Members() { return PerRun<Roster>().m_members; }

 private:
  std::vector<T*> m_members;
};
