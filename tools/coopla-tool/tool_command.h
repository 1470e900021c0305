// What every coopla-tool command declares: its name, its help and its
// options, and the function that runs it. The command table lists them.
#pragma once

#include <string>
#include <vector>

#include "tools/coopla-tool/tool_arguments.h"

// Exit statuses shared by all commands.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1; // an error, or a check that found a problem
constexpr int kExitUsage = 2;   // the command line was wrong

struct CommandSpec {
    const char* name;
    const char* summary;     // one line for the command list
    const char* usage;       // "info FILE.pmg"
    const char* description; // the rest of the command's help
    std::vector<OptionSpec> options;
    std::size_t minArguments;
    std::size_t maxArguments; // kAnyNumber for no limit
    int (*run)(const ParsedArguments& arguments);
};

constexpr std::size_t kAnyNumber = static_cast<std::size_t>(-1);

// One per command file.
CommandSpec InfoCommand();
CommandSpec DumpCommand();
CommandSpec BuildCommand();
CommandSpec CheckCommand();
CommandSpec NamesCommand();
CommandSpec RenderCommand();
CommandSpec PlayCommand();
CommandSpec VerifyCommand();

// Every command, in the order the help lists them.
const std::vector<CommandSpec>& CommandTable();
const CommandSpec* FindCommand(const std::string& name);
// The help of one command: usage, description and options.
std::string CommandHelp(const CommandSpec& command);
// The general help: usage and the command list.
std::string ToolHelp();
