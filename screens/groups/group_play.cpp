/*
 * Drives a group's play, using GroupPrompts for messages and GroupPlayScreens for everything
 * shown. PrepareGroupPlay loads and checks the group, picks the starting position from a password,
 * and only then moves the loaded group into GroupPlay. LevelStartPass is called again and again;
 * each call plays at most one level and advances the position after a win. The remembered password
 * for the group is emptied for a blank entry, set to a found level's password, and after each win
 * set to the next level's. Finish frees the group and sets finished, which every later pass sees.
 */
#include "screens/groups/group_play.h"

#include "ground/text_format.h"
#include "level/groups/group_load.h"
#include "level/model/level_completeness.h"
#include "screens/groups/group_passwords.h"

namespace {

const char* NameOf(const LevelGroup& group) { return group.name ? group.name->c_str() : kUntitled; }

void TellIncomplete(GroupPrompts& prompts, const LevelGroup& group, int groupNumber)
{
    // Number 0 is the player's own group; any other number is a standard group and gets the
    // standard-group message.
    if (groupNumber != 0) {
        prompts.Tell({BoxInstance::Error, "Incomplete standard-group",
                      FormatText("The standard-group \"%s\" contains levels that are not complete. Please make sure "
                                 "this group is complete, as it's one of the standard groups.",
                                 NameOf(group)),
                      "AAARGH!!!"});
    } else {
        prompts.Tell({BoxInstance::Error, "Incomplete group",
                      FormatText("The group \"%s\" contains levels that are not complete: Please complete your group.",
                                 NameOf(group)),
                      "Oh dear"});
    }
}

// True with the starting position, false when the player cancels.
bool ChooseStartLevel(GroupPrompts& prompts, GroupPlayScreens& screens, const LevelGroup& group, int groupNumber,
                      std::size_t* position)
{
    // This is a copy, so the remembered slot changes only once an entry is accepted below.
    std::string password = GroupPassword(groupNumber);
    for (;;) {
        if (!screens.AskPassword(group, &password)) return false;
        if (password.empty()) {
            GroupPassword(groupNumber).clear();
            // An empty group has no first level, so a blank password then plays nothing.
            if (LevelCount(group) == 0) return false;
            *position = 0;
            return true;
        }
        if (const Level* found = FindLevelByPassword(group, password)) {
            GroupPassword(groupNumber) = password;
            *position = static_cast<std::size_t>(PositionOf(group, found));
            return true;
        }
        // After this message the loop opens the dialog again with the rejected password still in
        // the field.
        prompts.Tell({BoxInstance::Error, "No such level with password",
                      "There is no level in this level-group that has this password. Try a different password, or "
                      "leave the password blank to play the first level of this group.",
                      "OK"});
    }
}

void Finish(GroupPlay& play)
{
    play.group.reset();
    play.finished = true;
}

// Asks about a pending close request; true when play is to end for it.
bool ClosingNow(GroupPlayScreens& screens, GroupPlay& play)
{
    // ConfirmClose is asked only when a close is pending.
    if (!screens.CloseRequested() || !screens.ConfirmClose()) return false;
    Finish(play);
    return true;
}

} // namespace

ResultCode PrepareGroupPlay(GroupPrompts& prompts, GroupPlayScreens& screens, const std::string& path,
                            int groupNumber, GroupPlay* play)
{
    // A GroupPlay that still holds a group is refused, so a group in play is never replaced.
    if (!play || play->group) return ERR_SANITY;
    LoadedGroup loaded;
    const ResultCode code = LoadGroup(prompts, path, false, &loaded);
    if (code < 0) {
        // The file went between choosing and loading: say so and go back.
        ReportLoadFailure(prompts, path, false, code);
        return RESULT_NOT_PERFORMED;
    }
    // Non-negative codes other than success or a salvaged load are returned as they are, without
    // play.
    if (code != RESULT_OK && code != WARN_SALVAGED) return code;
    if (!GroupIsComplete(*loaded.group)) {
        TellIncomplete(prompts, *loaded.group, groupNumber);
        return RESULT_NOT_PERFORMED;
    }
    std::size_t position = 0;
    if (!ChooseStartLevel(prompts, screens, *loaded.group, groupNumber, &position)) return RESULT_NOT_PERFORMED;
    // The group moves into play only after every check and the password have passed, so any
    // refusal leaves play untouched.
    play->group = std::move(loaded.group);
    play->groupNumber = groupNumber;
    play->position = position;
    play->finished = false;
    return RESULT_OK;
}

ResultCode LevelStartPass(GroupPlayScreens& screens, GroupPlay& play)
{
    // A pass over a finished or empty play calls Finish again, which keeps it finished and empty.
    if (play.finished || !play.group) {
        Finish(play);
        return RESULT_OK;
    }
    if (!screens.ConfirmLevel(*play.group, play.position)) {
        Finish(play);
        return RESULT_OK;
    }
    // A close requested while the level dialog was open is confirmed before the game starts.
    if (ClosingNow(screens, play)) return RESULT_OK;

    const LevelPlayed played = screens.PlayLevel(*play.group, play.position);
    // A game error returns with the group still held and finished still false.
    if (played.result < 0) return played.result;
    // Both conditions must hold: the game quit for a close, and the flag is still set. Play then
    // ends without asking again.
    if (played.closeRequested && screens.CloseRequested()) {
        Finish(play);
        return RESULT_OK;
    }
    screens.AfterLevel();
    if (played.won) {
        // The next level is looked up from the current level; when there is none, the whole group
        // has been won.
        const Level* next = NextLevel(*play.group, LevelAt(*play.group, play.position));
        if (!next) {
            const ResultCode code = screens.ShowGroupFinished(*play.group);
            if (code < 0) return code;
            Finish(play);
            return RESULT_OK;
        }
        ++play.position;
        // The next level's password, or empty when it has none, becomes the one offered next time
        // for this group.
        GroupPassword(play.groupNumber) = next->password.value_or("");
    }
    // After a loss the position stays the same, so the next pass offers the same level again.
    // Either way, a close request raised meanwhile is asked about here, and its outcome shows in
    // play.finished.
    ClosingNow(screens, play);
    return RESULT_OK;
}
