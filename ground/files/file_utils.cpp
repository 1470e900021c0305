#include "ground/files/file_utils.h"

#include <allegro.h>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

#include "ground/errors/error_registry.h"
#include "ground/files/safe_write.h"

ResultCode FileExists(const std::string& path, bool* exists)
{
    if (!exists) return ERR_SANITY;
    errno = 0;
    *exists = ::exists(path.c_str()) != 0;
    // A missing file is an answer, not an error.
    if (!*exists && errno == ENOENT) errno = 0;
    return ErrnoToResult();
}

namespace {

ResultCode FailWith(int savedErrno)
{
    ResultCode code = ErrnoValueToResult(savedErrno);
    return code < 0 ? code : ERR_IO;
}

} // namespace

ResultCode CopyFile(const std::string& source, const std::string& destination)
{
    // The copy is made beside the destination and renamed over it, so a
    // failed copy leaves an existing destination (an older backup) as it was.
    errno = 0;
    struct stat info;
    if (stat(source.c_str(), &info) != 0) return FailWith(errno);
    FILE* in = std::fopen(source.c_str(), "rb");
    if (!in) return FailWith(errno);

    SafeFileWrite write(destination);
    ResultCode code = write.begin();
    if (code < 0) {
        std::fclose(in);
        return code;
    }
    errno = 0;
    FILE* out = std::fopen(write.temporaryPath().c_str(), "wb");
    if (!out) {
        const int saved = errno;
        std::fclose(in);
        return FailWith(saved);
    }
    int saved = 0;
    char buffer[16384];
    for (std::size_t got; !saved && (got = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
        if (std::fwrite(buffer, 1, got, out) != got) saved = errno ? errno : EIO;
    if (!saved && std::ferror(in)) saved = errno ? errno : EIO;
    std::fclose(in);
    if (std::fflush(out) != 0 && !saved) saved = errno ? errno : EIO;
    if (std::fclose(out) != 0 && !saved) saved = errno ? errno : EIO;
    if (saved) return FailWith(saved);
    code = write.commit();
    if (code < 0) return code;
    // The copy takes the source's permissions, writable by its owner (a
    // device written in place keeps its own).
    struct stat copied;
    if (stat(destination.c_str(), &copied) == 0 && S_ISREG(copied.st_mode))
        chmod(destination.c_str(), (info.st_mode & 07777) | S_IWUSR);
    return RESULT_OK;
}

bool SameFileName(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (utolower(static_cast<unsigned char>(a[i])) != utolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}
