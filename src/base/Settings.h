#pragma once

#include <string>
#include <string_view>

// What differs between installations: endpoints, keys, passwords and ids. Every key is declared, with a comment, in
// data/settings.ini. The user's settings.ini in Paths::Config() overrides that file, and RAVELIN_<KEY> in the
// environment overrides both. Safe from any thread.
namespace Settings {

// A key that the shipped file does not declare is logged as an error and reads as empty.
std::string Get(std::string_view key);

// Overrides every other source until the end of this run. For tests and command-line options.
void Set(std::string_view key, std::string value);

}  // namespace Settings
