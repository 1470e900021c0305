// coopla-tool info: what a level-group file holds, at a glance.
#include <cstdio>

#include "tools/coopla-tool/level_text/level_text_strings.h"
#include "tools/coopla-tool/tool_command.h"
#include "tools/coopla-tool/tool_io.h"
#include "ground/text_format.h"
#include "tools/coopla-tool/commands/completeness_text.h"

namespace {

// Appends one line: two spaces, then the name padded with spaces to 15 characters, then the value.
// For example, "version" becomes "version" plus 8 spaces. A name longer than 15 characters would
// be cut, because resize truncates.
void Field(std::string& out, const char* name, const std::string& value)
{
    std::string label = name;
    label.resize(15, ' ');
    out += "  " + label + value + "\n";
}

// An absent text is quoted as the empty string, so an absent text and an empty one print alike.
std::string Quoted(const std::optional<std::string>& text) { return QuoteText(text.value_or("")); }

int RunInfo(const ParsedArguments& arguments)
{
    const std::string& path = arguments.positional.front();
    PmgReadResult read;
    if (!LoadGroupFile(path, &read)) return kExitFailure;
    const LevelGroup& group = *read.group;

    std::string out = path + "\n";
    Field(out, "version", FormatText("%u", read.version));
    // Only scheme 1 is labelled "(packed)". Every other value prints with "(none)", for example "0
    // (none)".
    Field(out, "compression",
          FormatText("%u ", read.compressionScheme) + (read.compressionScheme == 1 ? "(packed)" : "(none)"));
    Field(out, "levels", FormatText("%zu", group.levels.size()));
    Field(out, "group word", FormatText("%u", group.groupWord));
    Field(out, "name", Quoted(group.name));
    Field(out, "author", Quoted(group.author));
    Field(out, "password", Quoted(group.password));
    Field(out, "text", Quoted(group.text));
    Field(out, "finished", Quoted(group.finishedMessage));
    Field(out, "group data", FormatText("%zu bytes", group.data.size()));
    // PositionOf gives a negative value when there is no current level. Otherwise it is 0-based
    // and printed from 1, so position 0 shows as 1.
    const int current = PositionOf(group, CurrentLevel(group));
    Field(out, "current level", current < 0 ? std::string("none") : FormatText("%d", current + 1));
    out += "\n  level  size     completeness  name\n";
    for (std::size_t i = 0; i < group.levels.size(); ++i) {
        const Level& level = *group.levels[i];
        const Completeness result = CheckLevelComplete(level);
        // The size column is padded to 8 characters, for example "20x15" plus three spaces, so the
        // completeness column lines up.
        std::string size = FormatText("%ux%u", level.width, level.height);
        size.resize(8, ' ');
        out += FormatText("  %5zu  ", i + 1) + size + " " + (result.complete() ? "complete    " : "INCOMPLETE  ") +
               "  " + Quoted(level.name) + "\n";
        // The reason goes on its own line, indented under the table row of that level.
        if (!result.complete()) out += "         " + IncompletenessText(result) + "\n";
    }
    // The whole report is built in memory first and written with a single call.
    std::fputs(out.c_str(), stdout);
    return kExitOk;
}

} // namespace

CommandSpec InfoCommand()
{
    return {"info",
            "Show a level group's header, texts and levels.",
            "info FILE.pmg",
            "Prints the file's format version and compression, the group's word, texts\n"
            "and data size, and for each level its number, size, completeness and name.\n"
            "An incomplete level is followed by the reason, as 'check' gives it.\n",
            {},
            1,
            1,
            RunInfo};
}
