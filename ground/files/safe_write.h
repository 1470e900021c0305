// Writing a file so that a failure never harms the file it replaces. The
// bytes go to a temporary file in the target's directory, which is renamed
// over the target only after every write, the flush and the close worked.
// The new file keeps the permission bits of the one it replaces. A target
// that is not a regular file (a device, a pipe) is written in place.
#pragma once

#include <string>

#include "ground/errors/result.h"

class SafeFileWrite {
public:
    explicit SafeFileWrite(std::string target);
    // A write that was not committed is discarded.
    ~SafeFileWrite();
    SafeFileWrite(const SafeFileWrite&) = delete;
    SafeFileWrite& operator=(const SafeFileWrite&) = delete;

    // Creates the temporary file (empty) beside the target. Writers that open
    // files by name (packfiles, libpng) then write to temporaryPath().
    ResultCode begin();
    const std::string& temporaryPath() const { return temporary_; }
    const std::string& target() const { return target_; }

    // Makes the written temporary file durable and renames it over the
    // target. On failure the temporary file is removed and the target is
    // untouched.
    ResultCode commit();
    // Removes the temporary file; the target stays as it was.
    void discard();

private:
    std::string target_;
    std::string temporary_;
    bool direct_ = false;
};

// The whole file at once.
ResultCode WriteFileSafely(const std::string& path, const std::string& bytes);
