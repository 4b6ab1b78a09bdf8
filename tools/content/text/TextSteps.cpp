// What is shipped as it is written, after a look at its syntax.

#include "base/Csv.h"
#include "base/Files.h"
#include "base/Json.h"
#include "content/Conversion.h"
#include "content/Step.h"
#include "content/XmlSource.h"

namespace {

std::string CheckXml(const Conversion& conversion) { return XmlSource(conversion.Source()).Text(); }

// The result of Parse is dropped: it is called only so that bad syntax throws before the text is
// returned. What is returned is the text as read, so layout and key order survive.
std::string CheckJson(const Conversion& conversion) {
  std::string text = Files::Read(conversion.Source());
  Json::Parse(text);
  return text;
}

std::string CheckCsv(const Conversion& conversion) {
  std::string text = Files::Read(conversion.Source());
  Csv::Parse(text, conversion.Source().string());
  return text;
}

const Step kXml({.takes = ".xml", .makes = ".xml", .convert = CheckXml});
const Step kClip({.takes = ".clip", .makes = ".clip", .convert = CheckXml});
const Step kJson({.takes = ".json", .makes = ".json", .convert = CheckJson});
// Names no folder, unlike the step for "tables", which takes .csv too.
const Step kCsv({.takes = ".csv", .makes = ".csv", .convert = CheckCsv});
// This step and the two below give no convert, so nothing here looks at their content.
const Step kText({.takes = ".txt", .makes = ".txt"});
const Step kShader({.takes = ".glsl", .makes = ".glsl"});
const Step kFont({.takes = ".ttf", .makes = ".ttf"});

}  // namespace
