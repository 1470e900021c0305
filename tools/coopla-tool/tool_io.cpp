/*
 * Gives the commands one way to read and write files and to report outcomes. Each failure becomes
 * one "coopla-tool: ..." line on standard error, and the report functions return the exit status
 * that the caller passes on. A path of "-" stands for standard output.
 */
#include "tools/coopla-tool/tool_io.h"

#include <cerrno>
#include <cstdio>

#include "ground/errors/error_registry.h"
#include "ground/files/safe_write.h"
#include "ground/files/whole_file.h"
#include "tools/coopla-tool/tool_command.h"

namespace {

// A failure the system reports without an errno is still a failure.
ResultCode FileFailure()
{
    const ResultCode code = ErrnoToResult();
    // Only a negative code counts as an error; any other value becomes ERR_IO.
    return code < 0 ? code : ERR_IO;
}

constexpr const char* kStandardOutput = "standard output";

} // namespace

ResultCode ReadInputFile(const std::string& path, std::string* contents)
{
    return ReadWholeFile(path, kMaxInputFileSize, contents);
}

ResultCode WriteWholeFile(const std::string& path, const std::string& contents)
{
    if (path != "-") return WriteFileSafely(path, contents);
    // Clearing errno means FileFailure sees only what this call set.
    errno = 0;
    if (std::fwrite(contents.data(), 1, contents.size(), stdout) != contents.size()) return FileFailure();
    errno = 0;
    return std::fflush(stdout) == 0 ? RESULT_OK : FileFailure();
}

int FinishStandardOutput(int status)
{
    errno = 0;
    const bool failed = std::ferror(stdout) != 0;
    const int failedErrno = errno;
    errno = 0;
    const bool closed = std::fclose(stdout) == 0;
    // A command that failed has said why already.
    if ((!failed && closed) || status != kExitOk) return status;
    // After a good close, failedErrno describes the earlier stream error; if the close failed, its
    // own errno is used.
    const ResultCode code = ErrnoValueToResult(closed ? failedErrno : errno);
    ReportMessage(std::string(kStandardOutput) + ": " + ErrorText(code < 0 ? code : ERR_IO));
    return kExitFailure;
}

int ReportFailure(const std::string& path, ResultCode code)
{
    ReportMessage((path == "-" ? std::string(kStandardOutput) : path) + ": " + ErrorText(code));
    return kExitFailure;
}

void ReportMessage(const std::string& message)
{
    const std::string line = "coopla-tool: " + message + "\n";
    // Normal output is flushed first so the message follows it when both streams go to one
    // terminal.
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
    const ResultCode code = ReadLevelGroup(path, result);
    if (code >= 0) return true;
    ReportFailure(path, code);
    return false;
}
