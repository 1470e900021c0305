/*
 * Finds the per-user data and config directories from the XDG variables or the home directory, and
 * creates a directory together with its missing parents.
 */
#include "ground/files/user_directories.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ground/errors/error_registry.h"

namespace {

std::string HomeDirectory()
{
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    const passwd* entry = ::getpwuid(::getuid());
    if (entry && entry->pw_dir && *entry->pw_dir) return entry->pw_dir;
    return ".";
}

// A relative XDG path is invalid and must be ignored.
std::string BaseDirectory(const char* variable, const char* fallbackBelowHome)
{
    const char* value = std::getenv(variable);
    // Example: with XDG_DATA_HOME unset and HOME=/h, this gives /h/.local/share.
    if (value && value[0] == '/') return value;
    return HomeDirectory() + "/" + fallbackBelowHome;
}

} // namespace

std::string UserDataDirectory() { return BaseDirectory("XDG_DATA_HOME", ".local/share") + "/coopla"; }

std::string UserConfigDirectory() { return BaseDirectory("XDG_CONFIG_HOME", ".config") + "/coopla"; }

ResultCode MakeDirectories(const std::string& path)
{
    if (path.empty()) return ERR_IO_INVALID_ARGUMENT;
    std::size_t position = 0;
    while (position != std::string::npos) {
        // Each pass takes the next longer prefix that ends before a slash, then the whole path.
        // For "/a/b" that is "/a", then "/a/b".
        position = path.find('/', position + 1);
        const std::string part = path.substr(0, position);
        if (part.empty()) continue;
        errno = 0;
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            const ResultCode code = ErrnoValueToResult(errno);
            return code < 0 ? code : ERR_IO;
        }
    }
    struct stat info{};
    // EEXIST is accepted even when the entry is a file, so this final stat catches that case.
    if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return ERR_IO_NOT_DIRECTORY;
    return RESULT_OK;
}
