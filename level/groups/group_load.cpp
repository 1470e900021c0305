/*
 * Loads a level-group file through ReadLevelGroup and then NormaliseGroup, with a progress display
 * held for the whole load. On success, the normalised group and its PMG version move into the
 * caller's LoadedGroup. A failed read that still left a partial group, unless memory ran out,
 * leads to a salvage offer. Other failures get a message chosen by error kind. Mended squares turn
 * a good read into WARN_SALVAGED with a report.
 */
#include "level/groups/group_load.h"

#include "ground/errors/error_registry.h"
#include "ground/files/file_utils.h"
#include "ground/text_format.h"
#include "level/pmg/pmg_conversion.h"
#include "level/pmg/pmg_file.h"

namespace {

struct Wording {
    const char* doing; // "loading" / "merging"
    const char* verb;  // "load" / "merge"
};

// Both forms are needed because messages say "Error %s" with the -ing form and "tried to %s" with
// the verb.
Wording WordingFor(bool merge) { return merge ? Wording{"merging", "merge"} : Wording{"loading", "load"}; }

void TellError(GroupPrompts& prompts, const std::string& title, const std::string& text)
{
    prompts.Tell({BoxInstance::Error, title, text, "Oh dear!"});
}

std::string SalvageReport(std::size_t levelsRead, std::uint32_t squaresMended, const std::string& path)
{
    std::string text = FormatText("%d levels were salvaged from level-group \"%s\".\nNote that not all the salvaged "
                                  "levels may be completely salvaged. Please check the levels.",
                                  static_cast<int>(levelsRead), path.c_str());
    // The mended-square sentence is only added when at least one square was mended.
    if (squaresMended > 0)
        text += FormatText("\n%u squares held values that are out of range and were made empty.", squaresMended);
    return text;
}

// The partly read group of a failed read, made whole if the user wants it.
ResultCode OfferSalvage(GroupPrompts& prompts, const std::string& path, bool merge, ResultCode failure,
                        PmgReadResult& read, LoadedGroup* loaded)
{
    const Wording w = WordingFor(merge);
    if (!prompts.AskOkCancel(
            BoxInstance::Error, "ERROR!",
            FormatText("Error %s level-group \"%s\" (PMG version %u):\n%s\nPress OK to attempt to salvage the parts "
                       "of the level that can be salvaged (if this fails, the existing group will be kept).\nPress "
                       "CANCEL to abort the operation and keep the existing group.",
                       w.doing, path.c_str(), static_cast<unsigned>(read.version), ErrorText(failure))))
        return RESULT_NOT_PERFORMED;
    // Counted before normalising, which gives an empty group a new level.
    const std::size_t levelsRead = LevelCount(*read.group);
    // If this fails, the partial group stays in read and is dropped with it in LoadGroup; nothing
    // reaches loaded.
    const ResultCode code = NormaliseGroup(*read.group);
    if (code < 0) {
        TellError(prompts, "ERROR!",
                  FormatText("The following error occured when attempting to salvage level-group \"%s\":\n%s\nPlease "
                             "try this again with more free memory.\nThe existing level-group has been kept.",
                             path.c_str(), ErrorText(code)));
        return RESULT_NOT_PERFORMED;
    }
    prompts.Tell({BoxInstance::Normal, "Group partially salvaged", SalvageReport(levelsRead, read.squaresMended, path),
                  "OK"});
    loaded->group = std::move(read.group);
    loaded->version = read.version;
    // A salvage returns WARN_SALVAGED even when no squares were mended.
    return WARN_SALVAGED;
}

void ExplainFailure(GroupPrompts& prompts, const std::string& path, bool merge, ResultCode failure,
                    const PmgReadResult& read)
{
    const Wording w = WordingFor(merge);
    if (failure == ERR_NO_MEMORY) {
        TellError(prompts, "ERROR!",
                  FormatText("Error: Out of memory when attempting to %s level-group \"%s\"\nPlease try this again "
                             "with more free memory.\nThe existing level-group has been kept.",
                             w.verb, path.c_str()));
    } else if (failure == ERR_PMG_FUTURE_VERSION) {
        TellError(prompts, "ERROR! File-format from the future detected!",
                  FormatText("Error %s level-group \"%s\":\n%s\nThe file you just tried to %s has PMG version %u, but "
                             "this version of Coopla only supports PMG versions up to %u. Get a more up to date "
                             "version of Coopla.",
                             w.doing, path.c_str(), ErrorText(failure), w.verb, static_cast<unsigned>(read.version),
                             static_cast<unsigned>(kPmgVersion)));
    } else if (failure == ERR_PMG_COMPRESSION) {
        TellError(prompts, "ERROR! File-format with unknown compression scheme detected!",
                  FormatText("Error %s level-group \"%s\":\n%s\nThe file you just tried to %s (which uses PMG version "
                             "%u), uses compression-scheme #%u which is not supported. Get a version of Coopla which "
                             "supports this compresson scheme (a more up to date version).",
                             w.doing, path.c_str(), ErrorText(failure), w.verb, static_cast<unsigned>(read.version),
                             static_cast<unsigned>(read.compressionScheme)));
    } else {
        TellError(prompts, "ERROR!",
                  FormatText("Error %s level-group \"%s\":\n%s", w.doing, path.c_str(), ErrorText(failure)));
    }
}

} // namespace

ResultCode LoadGroup(GroupPrompts& prompts, const std::string& path, bool merge, LoadedGroup* loaded)
{
    // A LoadedGroup that already holds a group is refused, so a loaded group is never overwritten.
    if (!loaded || loaded->group) return ERR_SANITY;
    bool exists = false;
    ResultCode code = FileExists(path, &exists);
    if (code < 0) return code;
    // These returns come before the progress display starts, so they need no ProgressFailed.
    if (!exists) return ERR_IO_NOT_FOUND;

    const char* working = merge ? "Merging..." : "Loading...";
    ProgressShown progress(prompts, working, working);
    PmgReadResult read;
    code = ReadLevelGroup(path, &read);
    if (code < 0) {
        // ProgressFailed is called before any message box on each failure path.
        prompts.ProgressFailed();
        // Out-of-memory failures, and reads that produced no group, go to ExplainFailure instead
        // of a salvage offer.
        if (code != ERR_NO_MEMORY && read.group) return OfferSalvage(prompts, path, merge, code, read, loaded);
        ExplainFailure(prompts, path, merge, code, read);
        return RESULT_NOT_PERFORMED;
    }
    // As in OfferSalvage, the levels are counted before NormaliseGroup can add a level to an empty
    // group.
    const std::size_t levelsRead = LevelCount(*read.group);
    code = NormaliseGroup(*read.group);
    if (code < 0) {
        prompts.ProgressFailed();
        ExplainFailure(prompts, path, merge, code, read);
        return RESULT_NOT_PERFORMED;
    }
    if (read.squaresMended > 0)
        prompts.Tell({BoxInstance::Normal, "Group partially salvaged",
                      SalvageReport(levelsRead, read.squaresMended, path), "OK"});
    loaded->group = std::move(read.group);
    loaded->version = read.version;
    // A file that read cleanly but had 3 squares mended returns WARN_SALVAGED after its report;
    // with none mended it is RESULT_OK.
    return read.squaresMended > 0 ? WARN_SALVAGED : RESULT_OK;
}

void ReportLoadFailure(GroupPrompts& prompts, const std::string& path, bool merge, ResultCode code)
{
    TellError(prompts, "ERROR!",
              FormatText("Error %s level-group \"%s\":\n%s", WordingFor(merge).doing, path.c_str(), ErrorText(code)));
}

ResultCode ReadGroupQuietly(const std::string& path, PmgReadResult* read)
{
    // No boxes are shown. A failed read returns its code and leaves any partial group in *read for
    // the caller.
    const ResultCode result = ReadLevelGroup(path, read);
    if (result < 0) return result;
    return NormaliseGroup(*read->group);
}
