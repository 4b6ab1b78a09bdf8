#pragma once

#include <string_view>

// How a table takes part in inheritance. A mother's row is the child's row of the same ID, where that is loaded.
enum class eClassType { NoInheritance, InheritanceMother, InheritanceChild };

// Turns a table's text into rows and registers them with TableDataManager.
namespace StreamComposer {

// The text is cut at every ";" and nowhere else; cells that do not fill a last row are ignored, and so is a name that
// is no table. Throws TableError, and registers nothing, at a bad cell or a repeated key.
void Compose(std::string_view name, std::string_view text, eClassType type);

}  // namespace StreamComposer
