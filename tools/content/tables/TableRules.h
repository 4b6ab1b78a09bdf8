#pragma once

#include <string>
#include <vector>

class TableSheet;

// Checks the references between the tables, and what the game takes for granted about their rows. Takes every table,
// in the order of TableType, and gives the faults as "file:line: what".
std::vector<std::string> CheckTableRules(const std::vector<TableSheet>& sheets);
