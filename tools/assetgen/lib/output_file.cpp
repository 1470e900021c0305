/*
 * Writes a file with WriteFileSafely. On a negative result code, it registers the I/O error texts
 * and throws the path with the error's text.
 */
#include "tools/assetgen/lib/output_file.h"

#include <stdexcept>

#include "ground/errors/error_registry.h"
#include "ground/files/safe_write.h"

namespace assetgen {

void writeOutputFile(const std::filesystem::path& path, const std::string& bytes)
{
    const ResultCode code = WriteFileSafely(path.string(), bytes);
    if (code < 0) {
        RegisterIoErrors();
        throw std::runtime_error(path.string() + ": " + ErrorText(code));
    }
}

}  // namespace assetgen
