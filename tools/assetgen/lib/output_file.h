#pragma once

#include <filesystem>
#include <string>

namespace assetgen {

// Writes a made file whole and safely (ground/files/safe_write.h): a failed
// write leaves the file that was there. Throws, naming the file and why.
void writeOutputFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace assetgen
