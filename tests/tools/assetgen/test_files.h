/*
 * Helpers for tests that write files. ScratchFile gives each test a temporary path built from the
 * suite name, the test name and a suffix, and clears that path both when it is made and when it is
 * destroyed. fileBytes reads a whole file so that outputs can be compared byte for byte.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// A scratch path (file or directory) unique to the running test, removed afterwards.
class ScratchFile {
public:
    // Slashes are replaced so that the name stays a single path component. Parameterised tests
    // have names such as "Suite/Case0", which would otherwise point into a subdirectory.
    explicit ScratchFile(const std::string& suffix)
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name() + "-" + suffix;
        for (char& c : name)
            if (c == '/') c = '_';
        path_ = std::filesystem::temp_directory_path() / ("coopla-assetgen-" + name);
        // This removes anything left at the path by an earlier run, so the test starts from
        // nothing.
        std::filesystem::remove_all(path_);
    }
    ~ScratchFile() { std::filesystem::remove_all(path_); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// If the file cannot be opened, the stream reads nothing and the result is an empty vector.
inline std::vector<char> fileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
