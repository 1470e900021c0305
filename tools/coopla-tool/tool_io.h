// Files and messages shared by the commands. Failures are reported with the
// game's own registered message for the code.
#pragma once

#include <string>

#include "ground/errors/result.h"
#include "level/pmg/pmg_file.h"

// The whole file as bytes.
ResultCode ReadWholeFile(const std::string& path, std::string* contents);
// Replaces the file (or writes standard output for "-").
ResultCode WriteWholeFile(const std::string& path, const std::string& contents);

// "coopla-tool: PATH: <registered message>" on standard error; returns kExitFailure.
int ReportFailure(const std::string& path, ResultCode code);
// "coopla-tool: <message>" on standard error.
void ReportMessage(const std::string& message);
// A wrong command line: the message and a pointer to the help; returns kExitUsage.
int ReportUsage(const std::string& command, const std::string& message);

// Reads a .pmg file; on failure reports it and returns false.
bool LoadGroupFile(const std::string& path, PmgReadResult* result);
