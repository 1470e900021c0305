// Files and messages shared by the commands. Failures are reported with the
// game's own registered message for the code.
#pragma once

#include <string>

#include "ground/errors/result.h"
#include "level/pmg/pmg_file.h"

// No file the tool reads is near this size; a larger one (or an endless one
// such as /dev/zero) is refused unread.
constexpr std::size_t kMaxInputFileSize = std::size_t{64} << 20;

// The whole file as bytes, up to kMaxInputFileSize.
ResultCode ReadInputFile(const std::string& path, std::string* contents);
// Replaces the file safely, or writes standard output for "-"; every write
// and the flush are checked.
ResultCode WriteWholeFile(const std::string& path, const std::string& contents);
// Flushes and closes standard output at the end of a command: a write that
// failed there (a full disk, a closed pipe) is a failure too. Reports it and
// returns kExitFailure, else status (a failed command has reported already).
int FinishStandardOutput(int status);

// "coopla-tool: PATH: <registered message>" on standard error ("-" is named
// standard output); returns kExitFailure.
int ReportFailure(const std::string& path, ResultCode code);
// "coopla-tool: <message>" on standard error.
void ReportMessage(const std::string& message);
// A wrong command line: the message and a pointer to the help; returns kExitUsage.
int ReportUsage(const std::string& command, const std::string& message);

// Reads a .pmg file; on failure reports it and returns false.
bool LoadGroupFile(const std::string& path, PmgReadResult* result);
