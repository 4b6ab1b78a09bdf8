#pragma once

#include <memory>

#include "base/PerRun.h"

// The outside service of this kind: whatever has been plugged in, or else its local stand-in, which each interface
// makes in MakeStandIn. A service always answers, on a later frame, on the main thread.
template <class Service>
Service& Outside() {
  auto& service = PerRun<std::shared_ptr<Service>>();
  if (!service) service = Service::MakeStandIn();
  return *service;
}

template <class Service>
void PlugOutside(std::shared_ptr<Service> service) {
  PerRun<std::shared_ptr<Service>>() = std::move(service);
}
