/*
 * Merges a loaded level group into the edited one, after its current level. The merge is refused
 * with a message when the combined count would exceed kMaxLevelsInGroup. Messages name each group,
 * or kUntitled when a group has no name. The loaded group is owned through unique_ptr and freed on
 * return.
 */
#include "level/groups/group_merge.h"

#include "ground/text_format.h"

namespace {

const char* NameOf(const LevelGroup& group) { return group.name ? group.name->c_str() : kUntitled; }

} // namespace

ResultCode MergeLoadedGroup(GroupPrompts& prompts, LevelGroup& group, std::unique_ptr<LevelGroup> loaded)
{
    if (!loaded) return ERR_SANITY;
    const std::size_t ours = LevelCount(group);
    const std::size_t theirs = LevelCount(*loaded);
    // A total equal to kMaxLevelsInGroup is accepted; one more level is refused.
    if (ours + theirs > kMaxLevelsInGroup) {
        prompts.Tell({BoxInstance::Error, "Oh dear!",
                      FormatText("These groups have toomany levels to merge. The maximum number of levels per group "
                                 "is %d.\nGroup \"%s\" has %d levels, and Group \"%s\" has %d levels.\nThe groups will "
                                 "not be merged",
                                 static_cast<int>(kMaxLevelsInGroup), NameOf(group), static_cast<int>(ours),
                                 NameOf(*loaded), static_cast<int>(theirs)),
                      "Oopsie"});
        return RESULT_NOT_PERFORMED;
    }
    const ResultCode code = SpliceGroupAfter(group, CurrentLevel(group), *loaded);
    // A splice failure code is passed up without a message.
    if (code < 0) return code;
    // LevelCount is read after the splice, so the box reports the new total.
    prompts.Tell({BoxInstance::Normal, "Merge succeeded",
                  FormatText("The %d levels of the merged group \"%s\" have successfully been merged into the current "
                             "group \"%s\" (which now contains %d levels) after the current level.",
                             static_cast<int>(theirs), NameOf(*loaded), NameOf(group),
                             static_cast<int>(LevelCount(group))),
                  "OK"});
    return RESULT_OK;
}
