#pragma once

#include <exception>

#include "base/Format.h"
#include "base/Log.h"
#include "engine/scene/Component.h"

// Runs a piece of a component's code, and logs the exception that leaves it.
template <class Call>
void Guard(const Component& component, std::string_view what, Call call) {
  try {
    call();
  } catch (const std::exception& exception) {
    Log::Exception(exception, Format("{0} of {1} on \"{2}\"", what, component.ClassName(), component.Node().name));
  }
}
