// coopla-tool verify: plays the proofs of every level of some groups, the
// replays that show each level can be won, and checks that a level that
// needs the player is not won by leaving it alone. One line per level.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ground/text_format.h"
#include "tools/coopla-tool/commands/headless_play.h"
#include "tools/coopla-tool/tool_command.h"
#include "tools/coopla-tool/tool_io.h"

namespace fs = std::filesystem;

namespace {

// Holds one proof file's replay together with its file name, which is used in messages.
struct Proof {
    std::string file; // the name, for messages
    Replay replay;
};

struct ProofRun {
    // Points into the proofs vector given to verifyLevel, which must outlive the runs.
    const Proof* proof;
    HeadlessResult result;
};

// "easy_gp:1-3,showcase:1-6": levels won by watching, per group file stem.
using Watchable = std::map<std::string, std::set<unsigned>>;

// Works like play's number parser but also refuses 0; for example, "04" parses as 4.
bool ParseLevelNumber(const std::string& text, unsigned* value)
{
    const char* end = text.data() + text.size();
    const auto [at, problem] = std::from_chars(text.data(), end, *value);
    return !text.empty() && problem == std::errc() && at == end && *value > 0;
}

// Each comma-separated item is GROUP:N or GROUP:N-M. For example, "easy_gp:1-3,showcase:6" yields
// easy_gp {1,2,3} and showcase {6}. The loop runs while start is at most the length, so an empty
// text or a trailing comma produces an empty item; that item has no colon and fails.
bool ParseWatchable(const std::string& text, Watchable* watchable)
{
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string item = text.substr(start, comma - start);
        const std::size_t colon = item.find(':');
        // A group name is required, so ":3" is refused.
        if (colon == std::string::npos || colon == 0) return false;
        const std::string range = item.substr(colon + 1);
        const std::size_t dash = range.find('-');
        unsigned first = 0, last = 0;
        if (!ParseLevelNumber(range.substr(0, dash), &first)) return false;
        last = first;
        // A reversed range such as 5-2 is refused.
        if (dash != std::string::npos && (!ParseLevelNumber(range.substr(dash + 1), &last) || last < first))
            return false;
        // Repeated items for one group merge into the same set, so "g:1-2,g:2-3" gives {1,2,3}.
        for (unsigned n = first; n <= last; ++n) (*watchable)[item.substr(0, colon)].insert(n);
        // After the last item, start becomes the length plus one, which ends the loop.
        start = comma + 1;
    }
    return true;
}

// The groups named: .pmg files as given, directories for the .pmg files in
// them in name order.
bool CollectGroups(const std::vector<std::string>& paths, std::vector<fs::path>* groups)
{
    // Fails on the first path that is neither a directory nor a regular file, and on a directory
    // with no .pmg files. Files named directly are taken whatever their extension.
    for (const std::string& path : paths) {
        std::error_code error;
        if (fs::is_directory(path, error)) {
            std::vector<fs::path> found;
            for (const fs::directory_entry& entry : fs::directory_iterator(path, error))
                if (entry.is_regular_file() && entry.path().extension() == ".pmg") found.push_back(entry.path());
            // Sorting the paths puts each directory's groups in name order.
            std::sort(found.begin(), found.end());
            // A directory that cannot be iterated also ends up here, because the error leaves the
            // iterator at its end.
            if (found.empty()) {
                ReportMessage(path + ": no level groups (.pmg) in this directory");
                return false;
            }
            groups->insert(groups->end(), found.begin(), found.end());
        } else if (fs::is_regular_file(path, error)) {
            groups->push_back(path);
        } else {
            ReportMessage(path + ": no such file or directory");
            return false;
        }
    }
    return true;
}

// "STEM-NN.replay" and "STEM-NN-seedS.replay" name level NN's proofs.
bool ProofLevel(const std::string& stem, const std::string& file, unsigned* level)
{
    // Traced for stem easy_gp and file easy_gp-04-seed1.replay: the prefix easy_gp- matches and
    // the suffix .replay matches. The rest is 04-seed1, whose dash at position 2 starts -seed, and
    // 04 gives level 4.
    if (file.size() <= stem.size() + 1 || file.compare(0, stem.size() + 1, stem + "-") != 0) return false;
    if (file.size() < 7 || file.compare(file.size() - 7, 7, ".replay") != 0) return false;
    // Takes what lies between STEM- and .replay. The length leaves out the stem, the dash and the
    // 7 characters of the suffix.
    const std::string rest = file.substr(stem.size() + 1, file.size() - stem.size() - 8);
    const std::size_t dash = rest.find('-');
    if (dash != std::string::npos && rest.compare(dash, 5, "-seed") != 0) return false;
    const std::string number = rest.substr(0, dash);
    // At least two digits are required, so easy_gp-4.replay is not taken as a proof.
    return number.size() >= 2 && ParseLevelNumber(number, level);
}

// Keeps counts across all groups. verifyGroup is called for each group in turn, then finish once
// for the summary line and the exit status.
class Verifier {
public:
    Verifier(std::string proofsDir, Watchable watchable) : proofsDir_(std::move(proofsDir)), watchable_(std::move(watchable)) {}

    void verifyGroup(const fs::path& path);
    int finish();

private:
    // Every problem is counted either here or by incrementing problems_ directly. That count alone
    // decides the exit status.
    void fail(const std::string& message)
    {
        ReportMessage("verify: " + message);
        ++problems_;
    }
    // The proofs of each level of the group, read from the proofs directory.
    std::map<unsigned, std::vector<Proof>> readProofs(const fs::path& group, const std::string& stem);
    void verifyLevel(const std::string& stem, unsigned number, const Level& level, const std::vector<Proof>& proofs);

    std::string proofsDir_;
    Watchable watchable_;
    int problems_ = 0;
    unsigned groups_ = 0, levels_ = 0, proofsWon_ = 0, leftAlone_ = 0;
};

std::map<unsigned, std::vector<Proof>> Verifier::readProofs(const fs::path& group, const std::string& stem)
{
    // An empty proofs directory means the proofs folder beside each group.
    const fs::path dir = proofsDir_.empty() ? group.parent_path() / "proofs" : fs::path(proofsDir_);
    std::vector<fs::path> files;
    std::error_code error;
    // A missing or unreadable directory yields no files, so every level of the group then reports
    // "no proof".
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, error)) files.push_back(entry.path());
    // Sorted, so each level's proofs are read, played and counted in file name order.
    std::sort(files.begin(), files.end());
    std::map<unsigned, std::vector<Proof>> proofs;
    for (const fs::path& file : files) {
        unsigned level = 0;
        // Files that do not name a level of this stem are skipped without a message.
        if (!ProofLevel(stem, file.filename().string(), &level)) continue;
        Proof proof{file.filename().string(), {}};
        std::string text, problem;
        if (const ResultCode code = ReadInputFile(file.string(), &text); code < 0) {
            ReportFailure(file.string(), code);
            // A read failure is reported through ReportFailure and counted, without the "verify: "
            // prefix.
            ++problems_;
            continue;
        }
        if (!ReadReplay(text, &proof.replay, &problem)) {
            fail(file.string() + ": " + problem);
            continue;
        }
        proofs[level].push_back(std::move(proof));
    }
    return proofs;
}

void Verifier::verifyGroup(const fs::path& path)
{
    PmgReadResult read;
    // A group that cannot be loaded counts as one problem and adds no levels.
    if (!LoadGroupFile(path.string(), &read)) {
        ++problems_;
        return;
    }
    ++groups_;
    const std::string stem = path.stem().string();
    std::map<unsigned, std::vector<Proof>> proofs = readProofs(path, stem);
    const std::size_t count = LevelCount(*read.group);
    // proofs[n] inserts an empty list for a level that has no proofs, and verifyLevel then reports
    // that level.
    for (unsigned n = 1; n <= count; ++n) verifyLevel(stem, n, *LevelAt(*read.group, n - 1), proofs[n]);
    // A proof for a level past the end is reported once per level number, naming only the first
    // file for it.
    for (const auto& [n, list] : proofs)
        if (n > count && !list.empty())
            fail(FormatText("%s: %s is the proof of level %u, but the group has %zu levels", stem.c_str(),
                            list.front().file.c_str(), n, count));
}

void Verifier::verifyLevel(const std::string& stem, unsigned number, const Level& level,
                           const std::vector<Proof>& proofs)
{
    ++levels_;
    // kUntitled is used in both the table row and the messages when the level has no name.
    const std::string name = level.name.value_or(kUntitled);
    const std::string where = FormatText("%s level %u \"%s\"", stem.c_str(), number, name.c_str());
    if (proofs.empty()) {
        // The row is still printed, so every level of the group keeps a line in the table.
        std::printf("%-10s %3u  %-24s  no proof\n", stem.c_str(), number, name.c_str());
        fail(where + ": no proof");
        return;
    }

    std::vector<ProofRun> runs;
    std::set<std::uint64_t> seeds;
    for (const Proof& proof : proofs) {
        // A proof without a seed line runs with seed 0, and that seed joins the set used for the
        // runs without input.
        const std::uint64_t seed = proof.replay.seed.value_or(0);
        seeds.insert(seed);
        ProofRun run{&proof, {}};
        // maxTicks is passed as 0. If PlayHeadless fails, the level is abandoned and prints no
        // table row.
        if (const ResultCode code = PlayHeadless(level, proof.replay, seed, 0, &run.result); code < 0) {
            ReportFailure(where, code);
            ++problems_;
            return;
        }
        // Each proof counts on its own: a won proof adds to proofsWon_, and any other outcome is a
        // problem that names the proof.
        if (run.result.outcome == LevelOutcome::Won)
            ++proofsWon_;
        else
            fail(FormatText("%s: proof %s ended %s", where.c_str(), proof.file.c_str(),
                            OutcomeWord(run.result.outcome)));
        runs.push_back(std::move(run));
    }

    // Left alone, with every seed the proofs use, a level that needs the
    // player must not be won.
    std::string leftAlone = "-";
    const auto watch = watchable_.find(stem);
    // Levels listed for this stem in --watchable are not played without input, which leaves "-" in
    // the column.
    if (watch == watchable_.end() || watch->second.count(number) == 0) {
        // The set holds each distinct seed once, so two proofs with seed 1 give a single run
        // without input.
        for (const std::uint64_t seed : seeds) {
            HeadlessResult alone;
            if (const ResultCode code = PlayHeadless(level, Replay{}, seed, 0, &alone); code < 0) {
                ReportFailure(where, code);
                ++problems_;
                return;
            }
            ++leftAlone_;
            // The column shows the outcome of the last run without input that was played.
            leftAlone = OutcomeWord(alone.outcome);
            if (alone.outcome == LevelOutcome::Won) {
                fail(FormatText("%s: won with no input (seed %llu)", where.c_str(),
                                static_cast<unsigned long long>(seed)));
                // The first win is enough to fail the level, so later seeds are not tried.
                break;
            }
        }
    }

    // The figures of the closest run: a lost one, else the least time left.
    const ProofRun& shown = *std::min_element(runs.begin(), runs.end(), [](const ProofRun& a, const ProofRun& b) {
        const bool aWon = a.result.outcome == LevelOutcome::Won, bWon = b.result.outcome == LevelOutcome::Won;
        if (aWon != bWon) return !aWon;
        return a.result.remainingTicks < b.result.remainingTicks;
    });
    const std::uint16_t target = level.parameters[TargetChickens];
    // A signed difference between chickens out and the target: 12 out against a target of 10
    // prints 2, and 8 out prints -2.
    const long over = static_cast<long>(shown.result.chickensOut) - static_cast<long>(target);
    std::string outcome = OutcomeWord(shown.result.outcome);
    // Three proofs add " x3" to the outcome word.
    if (runs.size() > 1) outcome += FormatText(" x%zu", runs.size());
    // The column widths match the header printed by RunVerify. ACTIONS is the action count of the
    // shown proof's replay.
    std::printf("%-10s %3u  %-24s  %-7s %6u  %5s %7zu %5ld  %s\n", stem.c_str(), number, name.c_str(), outcome.c_str(),
                shown.result.ticksRun, shown.result.remainingText.c_str(), shown.proof->replay.actions.size(), over,
                leftAlone.c_str());
}

int Verifier::finish()
{
    // Prints the summary line. The exit status is a failure when any problem was counted.
    std::printf("%u levels in %u groups: %u proofs won, %u runs without input not won, %d problem%s\n", levels_,
                groups_, proofsWon_, leftAlone_, problems_, problems_ == 1 ? "" : "s");
    // Flushes so the whole table and summary reach standard output before the command returns.
    std::fflush(stdout);
    return problems_ ? kExitFailure : kExitOk;
}

int RunVerify(const ParsedArguments& arguments)
{
    Watchable watchable;
    // Parsed before any group is read, so a malformed list is a usage error and nothing is played.
    if (const auto value = arguments.Value("watchable"))
        if (!ParseWatchable(*value, &watchable))
            return ReportUsage("verify", "--watchable is a list like easy_gp:1-3,showcase:1-6");
    std::vector<fs::path> groups;
    // A bad path stops the command before the header is printed.
    if (!CollectGroups(arguments.positional, &groups)) return kExitFailure;

    // The header is printed once, before any group, with the same widths as the rows in
    // verifyLevel.
    std::printf("%-10s %3s  %-24s  %-7s %6s  %5s %7s %5s  %s\n", "GROUP", "LVL", "NAME", "OUTCOME", "TICKS", "LEFT",
                "ACTIONS", "OVER", "NO INPUT");
    // An absent --proofs becomes the empty string, which the verifier takes as proofs beside each
    // group.
    Verifier verifier(arguments.Value("proofs").value_or(""), std::move(watchable));
    // Groups are verified in the order CollectGroups produced them.
    for (const fs::path& group : groups) verifier.verifyGroup(group);
    return verifier.finish();
}

} // namespace

CommandSpec VerifyCommand()
{
    return {"verify",
            "Play every level's proofs and check each level needs the player.",
            "verify DIR|FILE.pmg... [--proofs DIR] [--watchable GROUP:N-M,...]",
            "Finds the level groups (.pmg) in each DIR, or takes the files named, and\n"
            "plays the proofs of each of their levels headless, as play does. A proof\n"
            "is a replay (docs/replay-format.md) named after the group file and the\n"
            "level, in the proofs directory: easy_gp-04.replay proves level 4 of\n"
            "easy_gp.pmg; a level that depends on chance has one per seed,\n"
            "easy_gp-04-seed1.replay, easy_gp-04-seed2.replay, ... Every proof must\n"
            "win its level. Each level is also played with no input, with every seed\n"
            "its proofs use, and must not be won then, unless --watchable names it.\n"
            "Prints one line per level: the group, the level, its name, the outcome\n"
            "of its proofs (xN for N proofs), then for the proof with the least time\n"
            "left the simulation ticks, the time left on the clock, the actions in\n"
            "the replay and the chickens that reached an exit beyond the target, and\n"
            "last how the level ended with no input (- when not played). Every\n"
            "failure is named on standard error with its group and level: a level\n"
            "without a proof, a proof that does not win, a level won with no input,\n"
            "a proof for a level the group does not have. The exit status is 1 when\n"
            "there was any.\n",
            {{"proofs", 'p', "DIR", "where the proofs are (default: proofs beside each group)"},
             {"watchable", 'w', "LIST", "levels that may be won with no input, as GROUP:N-M,..."}},
            1,
            kAnyNumber,
            RunVerify};
}
