#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The texts that the player reads, by term. The shipped ones are data/terms/*.csv.
namespace Localization {

// Empty for a missing term. A term that a language leaves blank reads as in the first language.
std::string Get(std::string_view term);
std::string Get(std::string_view term, std::string_view language);
bool Has(std::string_view term);

std::vector<std::string> Languages();
const std::string& Language();
void SetLanguage(std::string_view language);  // an unknown one changes nothing

// Adds and replaces terms from "Key,<language>,..." text. False, with nothing changed, when it is malformed.
bool ImportCsv(std::string_view csv);

// Moves whenever a term may read differently.
uint32_t Version();
// The terms that were asked for in vain since the last call.
std::set<std::string> TakeMissing();

}  // namespace Localization
