// coopla-tool check: whether every level of some groups can be played.
#include <cstdio>

#include "level/pmg/pmg_bytes.h"
#include "tools/coopla-tool/level_text/level_text_reader.h"
#include "tools/coopla-tool/tool_command.h"
#include "tools/coopla-tool/tool_io.h"
#include "ground/text_format.h"
#include "tools/coopla-tool/commands/completeness_text.h"

namespace {

bool IsText(const std::string& path)
{
    return path.size() > 4 && path.compare(path.size() - 4, 4, ".txt") == 0;
}

// A level group text, read the way 'build' reads it.
std::unique_ptr<LevelGroup> LoadText(const std::string& path)
{
    std::string text;
    const ResultCode code = ReadInputFile(path, &text);
    // Every failure is reported here and answered with null, which RunCheck counts as a failed
    // file.
    if (code < 0) {
        ReportFailure(path, code);
        return nullptr;
    }
    LevelText parsed;
    LevelTextError error;
    if (!ReadLevelGroupText(text, &parsed, &error)) {
        ReportMessage(path + ": " + DescribeTextError(error));
        return nullptr;
    }
    // What 'build' could not write does not pass either.
    std::string bytes;
    // The group is encoded with scheme 0, unpacked, into a buffer that is then thrown away. This
    // only tests whether writing would fail.
    if (const ResultCode written = EncodeLevelGroup(*parsed.group, 0, &bytes); written < 0) {
        ReportFailure(path, written);
        return nullptr;
    }
    return std::move(parsed.group);
}

std::unique_ptr<LevelGroup> Load(const std::string& path)
{
    // Any path not ending in .txt goes to the .pmg loader.
    if (IsText(path)) return LoadText(path);
    PmgReadResult read;
    if (!LoadGroupFile(path, &read)) return nullptr;
    return std::move(read.group);
}

// True when every level is complete.
bool CheckGroup(const std::string& path, const LevelGroup& group)
{
    // All lines are collected into one string and printed with a single fputs, so a group's report
    // appears together.
    std::string out;
    std::size_t incomplete = 0;
    for (std::size_t i = 0; i < group.levels.size(); ++i) {
        const Completeness result = CheckLevelComplete(*group.levels[i]);
        if (result.complete()) continue;
        ++incomplete;
        out += path + ": " + LevelLabel(*group.levels[i], i) + ": " + IncompletenessText(result) + "\n";
    }
    const std::size_t count = group.levels.size();
    // An empty group gets the EmptyGroup rule's text and counts as failing, since the return value
    // needs at least one level.
    if (count == 0) {
        Completeness empty;
        empty.rule = CompletenessRule::EmptyGroup;
        out += path + ": " + IncompletenessText(empty) + "\n";
    } else if (incomplete == 0) {
        // The wording differs for a single level: "x.pmg: the level is complete" against "x.pmg:
        // all levels are complete".
        out += FormatText("%s: %s complete\n", path.c_str(), count == 1 ? "the level is" : "all levels are");
    } else {
        // For example, "x.pmg: 2 of 5 levels incomplete".
        out += FormatText("%s: %zu of %zu levels incomplete\n", path.c_str(), incomplete, count);
    }
    std::fputs(out.c_str(), stdout);
    return count > 0 && incomplete == 0;
}

// Every file is checked even after one fails, so one run reports on all of them. The status is
// failure if any file could not be loaded, had an incomplete level, or had no levels.
int RunCheck(const ParsedArguments& arguments)
{
    bool allGood = true;
    for (const std::string& path : arguments.positional) {
        const std::unique_ptr<LevelGroup> group = Load(path);
        if (!group || !CheckGroup(path, *group)) allGood = false;
    }
    return allGood ? kExitOk : kExitFailure;
}

} // namespace

// 1 and kAnyNumber let one or more files follow the command.
CommandSpec CheckCommand()
{
    return {"check",
            "Tell whether every level of level groups can be played.",
            "check FILE.pmg...",
            "Tests every level of each group for completeness, as the game does before\n"
            "it plays a group: every opening answered by its neighbour, no opening off\n"
            "the level, a chickens tap and an exit, and spacewarps in pairs. Each\n"
            "incomplete level is named with the square and the rule that fails. Files\n"
            "ending in .txt are read as level group texts, the others as .pmg files.\n"
            "The exit status is 1 when a level is incomplete or a file cannot be read.\n",
            {},
            1,
            kAnyNumber,
            RunCheck};
}
