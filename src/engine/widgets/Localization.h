#pragma once

#include <string>
#include <string_view>
#include <vector>

// The texts that the player reads, by term. The shipped ones are data/terms/*.csv.
namespace Localization {

// Empty for a missing term.
std::string Get(std::string_view term);
std::string Get(std::string_view term, std::string_view language);
bool Has(std::string_view term);

std::vector<std::string> Languages();
const std::string& Language();
void SetLanguage(std::string_view language);

// Adds and replaces terms from "Key,<language>,..." text. False, with nothing changed, when it is malformed.
bool ImportCsv(std::string_view csv);

}  // namespace Localization
