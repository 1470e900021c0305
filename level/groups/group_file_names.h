// File names of level groups and their backups, whole at any length.
#pragma once

#include <string>

// The text after the last dot of the file name ("" when it has none).
std::string ExtensionOf(const std::string& path);
// Whether the path's extension is the backup extension, ignoring case.
bool HasBackupExtension(const std::string& path, const std::string& backupExtension);
// The path with its extension replaced (or added when it has none).
std::string WithExtension(const std::string& path, const std::string& extension);
