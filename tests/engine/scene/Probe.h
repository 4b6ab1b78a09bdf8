/*
 * A component that records its own hooks in a journal, from which tests read the order of events.
 * The journal and the actions are shared by the probes of a run, so entries are told apart by the
 * node's name.
 */
#pragma once

#include <map>
#include <string>
#include <utility>

#include "base/PerRun.h"
#include "engine/scene/Component.h"

// Writes its hooks into a journal, as "name.hook ", and lets a test act inside them.
class Probe : public Component {
 public:
  struct Script {
    std::string journal;
    std::map<std::string, Delegate<void(Probe&)>> actions;  // by "name.hook"
  };

  static std::string TakeJournal() { return std::exchange(PerRun<Script>().journal, {}); }
  static void On(const std::string& entry, Delegate<void(Probe&)> action) { PerRun<Script>().actions[entry] = action; }

  void Note(const std::string& what) {
    const std::string entry = Node().name + "." + what;
    PerRun<Script>().journal += entry + " ";
    // Runs after the entry is written, so an action that throws or takes the journal leaves its
    // own entry in it. An entry without an action gets an empty delegate here.
    PerRun<Script>().actions[entry](*this);
  }
  void Ping() { Note("ping"); }
  void Pong() { Note("pong"); }
  void Count(int number) { Note(std::to_string(number)); }

  OptionalRef<Probe> other;
  bool updates = false;

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { NoteFrame("update"); }
  void OnLateUpdate() override { NoteFrame("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnAppQuit() override { Note("quit"); }

  void NoteFrame(const std::string& what) {
    if (updates) Note(what);
  }

  COMPONENT(Probe, Component, other, updates);
  // Pong is left out, so SendMessage can't reach it.
  MESSAGES(Ping, Count);
};
