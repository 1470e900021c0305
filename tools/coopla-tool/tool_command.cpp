/*
 * Holds the table of commands and builds help text from their CommandSpecs. FindCommand searches
 * the table by name. CommandHelp lays out one command's options in aligned columns, and ToolHelp
 * lists each command with its summary.
 */
#include "tools/coopla-tool/tool_command.h"

#include <algorithm>

#include "ground/text_format.h"

const std::vector<CommandSpec>& CommandTable()
{
    // The table is built on the first call, and the pointers FindCommand returns into it stay
    // valid for the rest of the run.
    static const std::vector<CommandSpec> kCommands = {InfoCommand(), DumpCommand(), BuildCommand(), CheckCommand(),
                                                       NamesCommand(), RenderCommand(), PlayCommand(),
                                                       VerifyCommand()};
    return kCommands;
}

const CommandSpec* FindCommand(const std::string& name)
{
    for (const CommandSpec& command : CommandTable())
        if (name == command.name) return &command;
    return nullptr;
}

std::string CommandHelp(const CommandSpec& command)
{
    std::string help = std::string("Usage: coopla-tool ") + command.usage + "\n\n" + command.description;
    std::vector<std::string> forms;
    for (const OptionSpec& o : command.options) {
        std::string form = o.shortName ? FormatText("-%c, ", o.shortName) : std::string("    ");
        form += std::string("--") + o.name + (o.valueName ? std::string(" ") + o.valueName : std::string());
        forms.push_back(form);
    }
    // The help form goes last, so each index past the command's own options gets the "show this
    // help" text below.
    forms.push_back("-h, --help");
    std::size_t width = 0;
    // With the forms "-o, --output FILE" (17) and "-h, --help" (10), width is 17, and the second
    // form is padded with 7 spaces.
    for (const std::string& f : forms) width = std::max(width, f.size());
    help += "\nOptions:\n";
    for (std::size_t i = 0; i < forms.size(); ++i) {
        std::string form = forms[i];
        form.resize(width, ' ');
        const char* text = i < command.options.size() ? command.options[i].help : "show this help";
        help += "  " + form + "  " + text + "\n";
    }
    return help;
}

std::string ToolHelp()
{
    std::string help = "Usage: coopla-tool COMMAND [ARGUMENTS]\n\n"
                       "The command-line companion of Coopla: it looks into level-group files (.pmg)\n"
                       "turns them into text and back, and draws their levels.\n\nCommands:\n";
    for (const CommandSpec& command : CommandTable()) {
        std::string name = command.name;
        // Padding the name to eight columns lines up the summaries.
        name.resize(8, ' ');
        help += "  " + name + command.summary + "\n";
    }
    help += "\n'coopla-tool help COMMAND' or 'coopla-tool COMMAND --help' explains a command.\n"
            "Exit status: 0 when all went well, 1 on an error or a failed check, 2 on a\n"
            "wrong command line.\n";
    return help;
}
