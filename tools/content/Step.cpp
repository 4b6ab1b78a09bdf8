/*
 * Keeps a list of the steps, which add themselves when constructed, and picks one for a source by
 * its extension and top folder.
 */
#include "content/Step.h"

namespace {

std::vector<const Step*>& Steps() {
  // Created on first use, since steps in different source files are constructed in no fixed order
  // before main.
  static std::vector<const Step*> steps;
  return steps;
}

std::filesystem::path FolderInCheckout(std::string_view sourceFile) {
  // Cuts off whatever precedes the last "tools/", so /home/tools/content/Step.cpp gives
  // tools/content.
  const size_t start = sourceFile.rfind("tools/");
  return std::filesystem::path(sourceFile.substr(start == std::string_view::npos ? 0 : start)).parent_path();
}

}  // namespace

Step::Step(Rule rule, std::source_location definition)
    : rule(rule), codeFolder(FolderInCheckout(definition.file_name())) {
  Steps().push_back(this);
}

const Step* Step::For(const std::filesystem::path& file) {
  const Step* general = nullptr;
  for (const Step* step : Steps()) {
    if (file.extension() != step->rule.takes) continue;
    if (step->rule.under.empty()) general = step;
    if (*file.begin() == step->rule.under) return step;
  }
  return general;
}
