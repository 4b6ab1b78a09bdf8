#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "base/Enum.h"
#include "base/Event.h"

// The program's log. Takes lines from any thread.
namespace Log {

ENUM(Level, Info, Warning, Error, Exception);

struct Entry {
  Level level;
  std::string text;
  std::string origin;  // of an exception: the hook or sequence that it left
};

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Exception(const std::exception& exception, std::string_view origin = {});

// Lines below this level stay off standard error. Warning at first.
void SetPrintLevel(Level level);

// Raised on the main thread: at once for its own lines, in Flush for those of other threads.
Event<void(const Entry&)>& Written();
void Flush();

}  // namespace Log
