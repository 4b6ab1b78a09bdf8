#pragma once

#include <string_view>

// Opens the address in the player's browser. For one that is not set, a box says that the page is not available.
void OpenPage(std::string_view url);
