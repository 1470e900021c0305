// Start-up, the run between start-up and shutdown, and shutdown.
#pragma once

#include <optional>
#include <string>

#include "ground/errors/result.h"

ResultCode InitAll();
void ShutdownAll();
ResultCode RunProgram(std::optional<std::string> groupPath, std::optional<std::string> password);

// The command-line group and password, kept for the front end, which takes
// them once.
struct StartArguments {
    std::optional<std::string> groupPath;
    std::optional<std::string> password;
};
StartArguments TakeStartArguments();
