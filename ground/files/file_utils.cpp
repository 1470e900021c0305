#include "ground/files/file_utils.h"

#include <allegro.h>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ground/errors/error_registry.h"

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
    errno = 0;
    bool destinationExists = false;
    ResultCode code = FileExists(destination, &destinationExists);
    if (code < 0) return code;
    if (destinationExists) {
        errno = 0;
        if (delete_file(destination.c_str()) != 0) return FailWith(errno);
    }

    struct stat info;
    if (stat(source.c_str(), &info) != 0) return FailWith(errno);

    const mode_t mode = (info.st_mode & 07777) | S_IWUSR;
    int outFd = open(destination.c_str(), O_WRONLY | O_CREAT | O_TRUNC, mode);
    if (outFd < 0) return FailWith(errno);
    FILE* out = fdopen(outFd, "wb");
    if (!out) {
        int saved = errno;
        close(outFd);
        return FailWith(saved);
    }
    FILE* in = std::fopen(source.c_str(), "rb");
    if (!in) {
        int saved = errno;
        std::fclose(out);
        return FailWith(saved);
    }

    int saved = 0;
    for (int c; (c = std::getc(in)) != EOF;) {
        if (std::putc(c, out) == EOF) {
            saved = errno;
            break;
        }
    }
    if (!saved && std::ferror(in)) saved = errno ? errno : EIO;
    std::fclose(in);
    if (std::fclose(out) != 0 && !saved) saved = errno ? errno : EIO;
    std::fflush(nullptr);
    return saved ? FailWith(saved) : RESULT_OK;
}

bool SameFileName(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (utolower(static_cast<unsigned char>(a[i])) != utolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}
