// coopla-tool play: runs one level of a group to its end, headless, with the
// game's own level logic, optionally fed with a replay of the player's
// actions, and prints how it ended.
#include <charconv>
#include <cstdio>
#include <string>

#include "tools/coopla-tool/commands/headless_play.h"
#include "tools/coopla-tool/tool_command.h"
#include "tools/coopla-tool/tool_io.h"
#include "ground/text_format.h"

namespace {

// Succeeds only when the whole text is one number that fits T. For example, "12" gives 12, while
// "", "12x", " 12", "+12" and a value too large for T all fail; the last fails because from_chars
// reports it out of range.
template <typename T>
bool ParseNumber(const std::string& text, T* value)
{
    const char* end = text.data() + text.size();
    const auto [at, problem] = std::from_chars(text.data(), end, *value);
    return !text.empty() && problem == std::errc() && at == end;
}

// These are the words --expect accepts. They are later compared with OutcomeWord of the run, so
// they must match its spelling.
bool KnownOutcome(const std::string& word)
{
    return word == "won" || word == "failed" || word == "timeout" || word == "quit" || word == "running";
}

// Joins the kCounterCount counters of one side with commas and no spaces, for example 3,0,1. Only
// the first counter has no leading comma.
std::string CounterList(const StatusCounters& counters, CounterSide side)
{
    std::string out;
    for (int i = 0; i < kCounterCount; ++i)
        out += FormatText(i ? ",%u" : "%u", counterGet(counters, side, i));
    return out;
}

// "OUTCOME ticks=T time=M:SS remaining=R chickens=... ducks=..."
std::string FinalLine(const HeadlessResult& run)
{
    return FormatText("%s ticks=%u time=%s remaining=%u chickens=%s ducks=%s\n", OutcomeWord(run.outcome),
                      run.ticksRun, run.remainingText.c_str(), run.remainingTicks,
                      CounterList(run.counters, ChickenSide).c_str(), CounterList(run.counters, DuckSide).c_str());
}

int RunPlay(const ParsedArguments& arguments)
{
    const std::string& path = arguments.positional.front();
    unsigned levelNumber = 0;
    // A missing --level becomes the empty string, which fails to parse, so the option is required.
    // A value of 0 is refused because levels count from 1.
    if (!ParseNumber(arguments.Value("level").value_or(""), &levelNumber) || levelNumber == 0)
        return ReportUsage("play", "--level is a level number from 1");
    std::optional<std::uint64_t> seed;
    if (const auto value = arguments.Value("seed")) {
        std::uint64_t parsed = 0;
        if (!ParseNumber(*value, &parsed)) return ReportUsage("play", "--seed is a number");
        seed = parsed;
    }
    // maxTicks stays 0 when --max-ticks is absent. Since --max-ticks 0 is refused, a 0 passed to
    // PlayHeadless only ever means the option was not given.
    std::uint32_t maxTicks = 0;
    if (const auto value = arguments.Value("max-ticks"))
        if (!ParseNumber(*value, &maxTicks) || maxTicks == 0)
            return ReportUsage("play", "--max-ticks is a number from 1");
    const std::string expect = arguments.Value("expect").value_or("");
    // The expected word is checked before any file is read, so a misspelt outcome fails at once as
    // a usage error.
    if (!expect.empty() && !KnownOutcome(expect))
        return ReportUsage("play", "--expect is one of won, failed, timeout, quit, running");

    Replay replay;
    // Without --inputs the replay stays default-constructed, with no actions and no seed.
    if (const auto inputs = arguments.Value("inputs")) {
        std::string text;
        if (const ResultCode code = ReadInputFile(*inputs, &text); code < 0) return ReportFailure(*inputs, code);
        std::string error;
        // A replay that does not parse is reported with the input file's name in front and ends
        // the command.
        if (!ReadReplay(text, &replay, &error)) {
            ReportMessage(*inputs + ": " + error);
            return kExitFailure;
        }
    }

    PmgReadResult read;
    if (!LoadGroupFile(path, &read)) return kExitFailure;
    // Levels are 0-based in the group, hence levelNumber - 1. LevelAt gives null past the end, for
    // example for level 9 of an 8-level group.
    const Level* level = LevelAt(*read.group, levelNumber - 1);
    if (!level) {
        ReportMessage(FormatText("%s: there is no level %u (the group has %zu)", path.c_str(), levelNumber,
                                 read.group->levels.size()));
        return kExitFailure;
    }

    HeadlessResult run;
    // The seed is --seed if given, else the replay's seed line, else 0. For example, a replay with
    // seed 5 run with --seed 2 uses 2.
    if (const ResultCode code = PlayHeadless(*level, replay, seed.value_or(replay.seed.value_or(0)), maxTicks, &run);
        code < 0)
        return ReportFailure(FormatText("%s: level %u", path.c_str(), levelNumber), code);

    // The result line is printed before the --expect comparison, so it still appears when the
    // outcome does not match.
    std::fputs(FinalLine(run).c_str(), stdout);
    // With --expect, any other outcome than the expected one turns the exit status into a failure.
    if (!expect.empty() && expect != OutcomeWord(run.outcome)) {
        ReportMessage("expected " + expect + ", the level ended " + OutcomeWord(run.outcome));
        return kExitFailure;
    }
    return kExitOk;
}

} // namespace

CommandSpec PlayCommand()
{
    return {"play",
            "Play a level to its end, headless, and print the outcome.",
            "play FILE.pmg --level N [--seed S] [--inputs FILE] [--max-ticks T] [--expect OUTCOME]",
            "Runs level N of the group with the game's own level logic at the level's\n"
            "speed, without a window, sound or music, and prints one line:\n"
            "  OUTCOME ticks=T time=M:SS remaining=R chickens=C0,...,C12 ducks=D0,...,D12\n"
            "OUTCOME is won, failed, timeout or quit (running when --max-ticks stopped\n"
            "it first), T the simulation ticks run, R the remaining time in ticks, and\n"
            "the counters are the status counters of each side. The same level, seed\n"
            "and inputs always give the same line. --inputs reads a replay of the\n"
            "player's actions (docs/replay-format.md); its seed line is used unless\n"
            "--seed is given (default 0).\n",
            {{"level", 'l', "N", "the level to play, from 1"},
             {"seed", 's', "S", "the random seed"},
             {"inputs", 'i', "FILE", "a replay of the player's actions"},
             {"max-ticks", 0, "T", "stop after T simulation ticks"},
             {"expect", 0, "OUTCOME", "exit with a failure unless the level ends so"}},
            1,
            1,
            RunPlay};
}
