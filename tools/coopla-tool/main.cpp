// coopla-tool: looks into level-group files and turns them into text and back.
// Each command lives in a file of its own under commands/ and is listed in
// the command table (tool_command.cpp).
#include <allegro.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

#include "ground/errors/error_registry.h"
#include "ground/settings/settings.h"
#include "tools/coopla-tool/tool_command.h"
#include "tools/coopla-tool/tool_io.h"

namespace {

int Run(int argc, char** argv)
{
    std::vector<std::string> words(argv + 1, argv + argc);
    if (words.empty()) return ReportUsage("", "no command given");
    const std::string first = words.front();
    if (first == "-h" || first == "--help" || (first == "help" && words.size() == 1)) {
        std::fputs(ToolHelp().c_str(), stdout);
        return kExitOk;
    }
    if (first == "help") {
        const CommandSpec* command = FindCommand(words[1]);
        if (!command) return ReportUsage("", "unknown command '" + words[1] + "'");
        std::fputs(CommandHelp(*command).c_str(), stdout);
        return kExitOk;
    }
    const CommandSpec* command = FindCommand(first);
    if (!command) return ReportUsage("", "unknown command '" + first + "'");

    ParsedArguments arguments;
    std::string error;
    if (!ParseArguments(command->options, {words.begin() + 1, words.end()}, &arguments, &error))
        return ReportUsage(command->name, error);
    if (arguments.help) {
        std::fputs(CommandHelp(*command).c_str(), stdout);
        return kExitOk;
    }
    const std::size_t count = arguments.positional.size();
    if (count < command->minArguments || count > command->maxArguments)
        return ReportUsage(command->name, std::string("usage: coopla-tool ") + command->usage);
    return command->run(arguments);
}

} // namespace

int main(int argc, char** argv)
{
    // Packfiles need the library, but no window, sound or input.
    if (install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0) {
        std::fputs("coopla-tool: the Allegro library could not be started\n", stderr);
        return kExitFailure;
    }
    InitErrorRegistry();
    RegisterIoErrors();
    // New levels take their board offsets from the built-in settings.
    ResetSettingsToDefaults();
    int status = kExitFailure;
    // No command ends by an exception: what escapes one is still one line.
    try {
        status = Run(argc, argv);
    } catch (const std::bad_alloc&) {
        ReportMessage("out of memory");
    } catch (const std::exception& failure) {
        ReportMessage(failure.what());
    }
    return FinishStandardOutput(status);
}
