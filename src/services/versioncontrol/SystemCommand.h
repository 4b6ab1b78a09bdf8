#pragma once

#include <string>

// Asks Subversion about a working copy, for tools that prepare content. Every call blocks until the client exits.
namespace SystemCommand {

// What "svn status" prints.
std::string CheckSvnStatusNormal(const std::string& fullPath);
// The revision of the last change, or -1.
int GetSvnRevision(const std::string& fullPath);
// A revision of 0 or less is the newest.
bool UpdateSvnRevision(const std::string& fullPath, int revision);

}  // namespace SystemCommand
