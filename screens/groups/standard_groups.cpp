/*
 * Maps standard group numbers 1 to 5 to fixed file names and finds that file, first in the levels
 * directory and then under its bare name. A failed existence test or a missing file is reported
 * through GroupPrompts and returns 1. A file found only outside the directory is warned about but
 * still used.
 */
#include "screens/groups/standard_groups.h"

#include "ground/errors/error_registry.h"
#include "ground/files/file_utils.h"
#include "ground/text_format.h"

namespace {

constexpr const char* kFileNames[kStandardGroupCount] = {"easy_gp.pmg", "nice_gp.pmg", "ohmy_gp.pmg",
                                                         "aargh_gp.pmg", "logic_gp.pmg"};

// 1 after the message when the test itself failed; otherwise 0 with *exists.
ResultCode Exists(GroupPrompts& prompts, const std::string& path, bool* exists)
{
    const ResultCode code = FileExists(path, exists);
    // Any non-negative code from the test counts as success, with *exists holding the answer.
    if (code >= 0) return RESULT_OK;
    prompts.Tell({BoxInstance::Error, "ERROR!",
                  FormatText("Error checking to see if the file \"%s\" actually exists:\n%s\nThis means we cannot "
                             "load it.",
                             path.c_str(), ErrorText(code)),
                  "Oh dear!"});
    return RESULT_NOT_PERFORMED;
}

} // namespace

const char* StandardGroupFileName(int groupNumber)
{
    // Numbers outside 1 to 5 have no file name, and FindStandardGroupFile turns that into
    // ERR_SANITY.
    if (groupNumber < 1 || groupNumber > kStandardGroupCount) return nullptr;
    return kFileNames[groupNumber - 1];
}

ResultCode FindStandardGroupFile(GroupPrompts& prompts, int groupNumber, std::string* path)
{
    const char* name = StandardGroupFileName(groupNumber);
    if (!name || !path) return ERR_SANITY;
    bool exists = false;
    // Example: group 2 is looked for as kLevelDirectory followed by "nice_gp.pmg", then as
    // "nice_gp.pmg" alone.
    const std::string inLevels = std::string(kLevelDirectory) + name;
    if (Exists(prompts, inLevels, &exists) != RESULT_OK) return RESULT_NOT_PERFORMED;
    if (exists) {
        *path = inLevels;
        return RESULT_OK;
    }
    if (Exists(prompts, name, &exists) != RESULT_OK) return RESULT_NOT_PERFORMED;
    if (!exists) {
        prompts.Tell({BoxInstance::Error, "AIEEEE!",
                      FormatText("The file \"%s\" does not exist, and it's one of the ones that should be there!!!",
                                 name),
                      "AAARGH!!!"});
        return RESULT_NOT_PERFORMED;
    }
    prompts.Tell({BoxInstance::Error, "A file is in the wrong place.",
                  FormatText("Warning: The file \"%s\" was found, but it wasn't in the \"levels\" directory meaning "
                             "that you didn't install Coopla properly (directories were not preserved).",
                             name),
                  "OK. I'll do it properly next time."});
    *path = name;
    return RESULT_OK;
}
