// Reading a whole file into memory, never more than a given size: a file
// larger than that (or an endless one such as /dev/zero) is refused with
// ERR_IO_TOO_BIG before it can exhaust memory.
#pragma once

#include <cstddef>
#include <string>

#include "ground/errors/result.h"

ResultCode ReadWholeFile(const std::string& path, std::size_t maxSize, std::string* contents);
