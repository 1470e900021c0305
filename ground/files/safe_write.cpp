/*
 * Replaces a file through a temporary beside it. begin() creates the empty temporary with mkstemp,
 * the caller writes it by name, and commit() sets its mode, syncs it, renames it over the target
 * and syncs the directory. Until the rename, any failure or the destructor unlinks the temporary,
 * so the target is replaced only by the rename. A target that exists and is neither a regular file
 * nor a directory uses direct mode: temporaryPath() is the target itself and nothing is renamed or
 * unlinked.
 */
#include "ground/files/safe_write.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "ground/errors/error_registry.h"

namespace {

// Any non-negative mapping of the errno becomes ERR_IO, so a failed call is never returned as
// success.
ResultCode FailWith(int savedErrno)
{
    const ResultCode code = ErrnoValueToResult(savedErrno);
    return code < 0 ? code : ERR_IO;
}

// Examples: "a/b/c" gives "a/b", "/c" gives "/", and "c" gives ".".
std::string DirectoryOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Flushes the directory entry of the rename too; a filesystem that cannot
// sync a directory is not an error.
void SyncDirectory(const std::string& directory)
{
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

SafeFileWrite::SafeFileWrite(std::string target) : target_(std::move(target)) {}

SafeFileWrite::~SafeFileWrite() { discard(); }

ResultCode SafeFileWrite::begin()
{
    // Unlinks a temporary left by an earlier begin() that was never committed.
    discard();
    direct_ = false;
    // A device, a pipe or a terminal is written in place: there is no file to
    // keep, and renaming over it would replace the device itself.
    struct stat existing{};
    if (::stat(target_.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        if (S_ISDIR(existing.st_mode)) return ERR_IO_IS_DIRECTORY;
        direct_ = true;
        temporary_ = target_;
        return RESULT_OK;
    }
    // mkstemp rewrites the six X in place and needs a writable buffer, hence the vector copy. The
    // descriptor is closed at once because writers open the file by name.
    std::string pattern = target_ + ".tmp-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    errno = 0;
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return FailWith(errno);
    ::close(fd);
    temporary_ = name.data();
    return RESULT_OK;
}

ResultCode SafeFileWrite::commit()
{
    if (temporary_.empty()) return ERR_SANITY;
    if (direct_) {
        temporary_.clear();
        return RESULT_OK;
    }
    // The writer has closed the file: sync it through a descriptor of our own.
    errno = 0;
    const int fd = ::open(temporary_.c_str(), O_RDONLY);
    if (fd < 0) {
        const int saved = errno;
        discard();
        return FailWith(saved);
    }
    struct stat old{};
    // With no target to copy from, the mode is 0666 less the umask, which is read by setting it
    // and restoring it. A umask of 022 gives 0644.
    mode_t mode = 0666 & ~[] { const mode_t m = ::umask(0); ::umask(m); return m; }();
    if (::stat(target_.c_str(), &old) == 0) mode = old.st_mode & 07777;
    if (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) {
        const int saved = errno;
        ::close(fd);
        discard();
        return FailWith(saved);
    }
    if (::close(fd) != 0 || ::rename(temporary_.c_str(), target_.c_str()) != 0) {
        const int saved = errno;
        discard();
        return FailWith(saved);
    }
    // Cleared before the directory sync so the destructor cannot unlink what is now the target.
    temporary_.clear();
    SyncDirectory(DirectoryOf(target_));
    return RESULT_OK;
}

void SafeFileWrite::discard()
{
    if (temporary_.empty()) return;
    if (!direct_) ::unlink(temporary_.c_str());
    temporary_.clear();
}

ResultCode WriteFileSafely(const std::string& path, const std::string& bytes)
{
    SafeFileWrite write(path);
    ResultCode code = write.begin();
    if (code < 0) return code;
    errno = 0;
    std::FILE* file = std::fopen(write.temporaryPath().c_str(), "wb");
    // Returning here leaves the destructor to unlink the empty temporary.
    if (!file) return FailWith(errno);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // errno is saved after each step because the next call may overwrite it. The failing step that
    // comes first is reported, or EIO if it left no errno.
    const int writeErrno = errno;
    const bool flushed = std::fflush(file) == 0;
    const int flushErrno = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written || !flushed || !closed) {
        const int saved = !written ? writeErrno : !flushed ? flushErrno : errno;
        return FailWith(saved != 0 ? saved : EIO);
    }
    return write.commit();
}
