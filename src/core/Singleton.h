#pragma once

#include "base/PerRun.h"
#include "base/Ref.h"

// A plain manager, made on first use and kept until the program ends.
template <class T>
class Singleton : public Trackable {
 public:
  Singleton(const Singleton&) = delete;

  static T& Instance() { return PerRun<T>(); }
  static T* Instance_noneCreate() { return FindPerRun<T>(); }

 protected:
  Singleton() = default;
};
