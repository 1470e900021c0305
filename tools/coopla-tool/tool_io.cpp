#include "tools/coopla-tool/tool_io.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "ground/errors/error_registry.h"
#include "tools/coopla-tool/tool_command.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// A failure the system reports without an errno is still a failure.
ResultCode FileFailure()
{
    const ResultCode code = ErrnoToResult();
    return code < 0 ? code : ERR_IO;
}

} // namespace

ResultCode ReadWholeFile(const std::string& path, std::string* contents)
{
    contents->clear();
    errno = 0;
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) return FileFailure();
    char buffer[65536];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) contents->append(buffer, read);
    // A directory opens but cannot be read; errno tells.
    if (std::ferror(file.get())) return FileFailure();
    return RESULT_OK;
}

ResultCode WriteWholeFile(const std::string& path, const std::string& contents)
{
    if (path == "-") {
        std::fwrite(contents.data(), 1, contents.size(), stdout);
        return std::fflush(stdout) == 0 ? RESULT_OK : FileFailure();
    }
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return FileFailure();
    const bool written = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
    ResultCode code = written ? RESULT_OK : FileFailure();
    if (std::fclose(file) != 0 && code >= 0) code = FileFailure();
    return code;
}

int ReportFailure(const std::string& path, ResultCode code)
{
    ReportMessage(path + ": " + ErrorText(code));
    return kExitFailure;
}

void ReportMessage(const std::string& message)
{
    const std::string line = "coopla-tool: " + message + "\n";
    std::fflush(stdout);
    std::fputs(line.c_str(), stderr);
}

int ReportUsage(const std::string& command, const std::string& message)
{
    ReportMessage(message);
    const std::string hint = command.empty() ? "Try 'coopla-tool --help'.\n"
                                             : "Try 'coopla-tool " + command + " --help'.\n";
    std::fputs(hint.c_str(), stderr);
    return kExitUsage;
}

bool LoadGroupFile(const std::string& path, PmgReadResult* result)
{
    *result = PmgReadResult{};
    // The packfile layer opens a directory and only fails on reading it.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        ReportFailure(path, ERR_IO_IS_DIRECTORY);
        return false;
    }
    const ResultCode code = ReadLevelGroup(path, result);
    if (code >= 0) return true;
    ReportFailure(path, code);
    return false;
}
