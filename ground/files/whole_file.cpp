/*
 * Reads a file into a string under a size cap. The size is checked up front when fstat reports a
 * regular file, and again after every 64 KiB chunk, so endless sources are stopped too.
 */
#include "ground/files/whole_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>
#include <sys/stat.h>

#include "ground/errors/error_registry.h"

namespace {

struct FileCloser {
    // Deleter for unique_ptr, so every return path closes the file.
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// A failure the system reports without an errno is still a failure.
ResultCode FailWith(int savedErrno)
{
    const ResultCode code = ErrnoValueToResult(savedErrno);
    return code < 0 ? code : ERR_IO;
}

} // namespace

ResultCode ReadWholeFile(const std::string& path, std::size_t maxSize, std::string* contents)
{
    contents->clear();
    errno = 0;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) return FailWith(errno);
    struct stat info {};
    if (::fstat(::fileno(file.get()), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return ERR_IO_IS_DIRECTORY;
        if (S_ISREG(info.st_mode) && static_cast<std::uintmax_t>(info.st_size) > maxSize) return ERR_IO_TOO_BIG;
    }
    // reserve sits inside the try because a large st_size can throw bad_alloc.
    try {
        if (S_ISREG(info.st_mode)) contents->reserve(static_cast<std::size_t>(info.st_size));
        char buffer[65536];
        std::size_t read = 0;
        while ((read = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
            // Compared this way so nothing overflows. With maxSize 100, 90 bytes held and 20 more
            // read, 20 > 10 and the read is refused.
            if (read > maxSize - contents->size()) {
                contents->clear();
                return ERR_IO_TOO_BIG;
            }
            contents->append(buffer, read);
        }
    } catch (const std::bad_alloc&) {
        contents->clear();
        contents->shrink_to_fit();
        return ERR_NO_MEMORY;
    }
    // fread returning 0 means either end of file or an error; ferror tells the two apart.
    if (std::ferror(file.get())) return FailWith(errno);
    return RESULT_OK;
}
