/*
 * Reads and replaces the extension of a path held as std::string. The extension's dot is the last
 * dot after the last '/'.
 */
#include "level/groups/group_file_names.h"

#include "ground/files/file_utils.h"

namespace {

// Where the extension's dot is, or npos; a dot in a directory name is not one.
std::size_t ExtensionDot(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos) return std::string::npos;
    // For "lv.d/group" the dot comes before the slash, so ExtensionOf gives "" and WithExtension
    // appends to the whole path.
    if (slash != std::string::npos && dot < slash) return std::string::npos;
    return dot;
}

} // namespace

std::string ExtensionOf(const std::string& path)
{
    const std::size_t dot = ExtensionDot(path);
    return dot == std::string::npos ? std::string() : path.substr(dot + 1);
}

bool HasBackupExtension(const std::string& path, const std::string& backupExtension)
{
    return SameFileName(ExtensionOf(path), backupExtension);
}

std::string WithExtension(const std::string& path, const std::string& extension)
{
    const std::size_t dot = ExtensionDot(path);
    // "group.pmg" with "bak" gives "group.bak", and "group" also gives "group.bak".
    return (dot == std::string::npos ? path : path.substr(0, dot)) + "." + extension;
}
