// Whole-file helpers for the group commands and the front end.
#pragma once

#include <string>

#include "ground/errors/result.h"

ResultCode FileExists(const std::string& path, bool* exists);
// Copies source over destination through a temporary file renamed over it,
// so a failed copy leaves an existing destination untouched; the copy gets
// the source's permissions plus write permission for the owner.
ResultCode CopyFile(const std::string& source, const std::string& destination);
// Equal ignoring case, byte by byte.
bool SameFileName(const std::string& a, const std::string& b);
