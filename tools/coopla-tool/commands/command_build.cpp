// coopla-tool build: a .pmg file from a level group text.
#include <cstdio>

#include "tools/coopla-tool/level_text/level_text_reader.h"
#include "tools/coopla-tool/tool_command.h"
#include "tools/coopla-tool/tool_io.h"
#include "ground/text_format.h"
#include "tools/coopla-tool/commands/completeness_text.h"

namespace {

// The game saves packed unless told otherwise.
constexpr std::uint16_t kDefaultCompression = 1;

std::string DefaultOutput(const std::string& input)
{
    const std::size_t slash = input.find_last_of('/');
    const std::size_t dot = input.find_last_of('.');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return (hasExtension ? input.substr(0, dot) : input) + ".pmg";
}

// Incomplete levels may be work in progress: they are built, with a warning.
void WarnAboutIncompleteLevels(const std::string& path, const LevelGroup& group)
{
    // An empty group is still built; it only draws this warning.
    if (group.levels.empty()) ReportMessage(path + ": warning: the group has no levels");
    for (std::size_t i = 0; i < group.levels.size(); ++i) {
        const Completeness result = CheckLevelComplete(*group.levels[i]);
        if (!result.complete())
            ReportMessage(path + ": warning: " + LevelLabel(*group.levels[i], i) + ": " + IncompletenessText(result));
    }
}

// Steps run in order: check --compression, read and parse the text, write the file, then warn. A
// bad option or a bad text stops before any file is written, and the warnings come only after a
// successful write.
int RunBuild(const ParsedArguments& arguments)
{
    const std::string& input = arguments.positional.front();
    std::optional<std::uint16_t> compression;
    if (const std::optional<std::string> value = arguments.Value("compression")) {
        if (*value != "0" && *value != "1") return ReportUsage("build", "--compression is 0 (none) or 1 (packed)");
        // The comparison gives 1 only for "1"; the check above has already ruled out anything but
        // "0" and "1".
        compression = static_cast<std::uint16_t>(*value == "1");
    }
    std::string text;
    ResultCode code = ReadInputFile(input, &text);
    if (code < 0) return ReportFailure(input, code);
    LevelText parsed;
    LevelTextError error;
    if (!ReadLevelGroupText(text, &parsed, &error)) {
        ReportMessage(input + ": " + DescribeTextError(error));
        return kExitFailure;
    }
    // value_or builds the default name even when -o is given, but it only builds a string.
    const std::string output = arguments.Value("output").value_or(DefaultOutput(input));
    // The command-line option wins, then the text's own compression key, then packed.
    const std::uint16_t scheme = compression.value_or(parsed.compression.value_or(kDefaultCompression));
    code = WriteLevelGroupWithScheme(output, *parsed.group, scheme);
    if (code < 0) return ReportFailure(output, code);
    WarnAboutIncompleteLevels(input, *parsed.group);
    // Adds a plural s except for exactly one level, as in "a.pmg: 3 levels written".
    const std::string done = FormatText("%s: %zu level%s written\n", output.c_str(), parsed.group->levels.size(),
                                        parsed.group->levels.size() == 1 ? "" : "s");
    std::fputs(done.c_str(), stdout);
    return kExitOk;
}

} // namespace

// The 1 and 1 after the options, set against check's 1 and kAnyNumber, bound the positional
// arguments to exactly one. RunBuild relies on this when it takes positional.front().
CommandSpec BuildCommand()
{
    return {"build",
            "Make a .pmg file from a level group text.",
            "build FILE [-o FILE.pmg] [--compression 0|1]",
            "Reads a level group written in the level text format\n"
            "(docs/level-text-format.md) and writes it as a version-7 .pmg file, by\n"
            "default beside it with the extension .pmg. A mistake in the text stops the\n"
            "build with its line and what is wrong; incomplete levels are built with a\n"
            "warning. The compression is the option's, else the text's 'compression'\n"
            "key, else 1 (packed), as the game saves.\n",
            {{"output", 'o', "FILE.pmg", "write the group to this file"},
             {"compression", 0, "0|1", "0 writes the body unpacked, 1 packed"}},
            1,
            1,
            RunBuild};
}
