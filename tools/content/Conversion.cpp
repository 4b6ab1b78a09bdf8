/*
 * Makes the scratch folder when a path in it is asked for.
 */
#include "content/Conversion.h"

std::filesystem::path Conversion::Scratch(std::string_view fileName) const {
  std::filesystem::create_directories(scratchFolder);
  return scratchFolder / fileName;
}
