/*
 * Carries out the group menu's level commands, each asking or telling the user through
 * EditorPrompts before it touches the group. A command that changes the level or the group's order
 * ends in AfterLevelChange, which resets the per-level state, raises the change level, empties the
 * undo buffer and asks for the title to be redrawn, so none of these commands can be undone.
 * Resizes also shift the level's start view by the squares added or cut at the top and left, and
 * clamp it to the new size. Allocation and resize failures come back as negative codes, while a
 * refusal or a broken rule is told in a box and returns RESULT_OK.
 */
#include "screens/cset/model/level_commands.h"

#include <algorithm>
#include <new>

#include "ground/errors/error_registry.h"
#include "ground/text_format.h"
#include "level/model/level_editing.h"
#include "level/model/level_resize.h"
#include "screens/cset/model/change_level.h"
#include "screens/cset/model/editor_session.h"
#include "screens/cset/model/editor_state.h"
#include "screens/cset/model/entry_number.h"
#include "screens/cset/model/level_order.h"

namespace {

// The view size in pixels that the level's start view is kept within.
constexpr int kViewWidth = 640, kViewHeight = 416;

// A level with every default, ready to go into the group.
ResultCode MakeDefaultLevel(std::unique_ptr<Level>* made)
{
    // The nothrow form of new turns a failed allocation into ERR_NO_MEMORY instead of an
    // exception.
    std::unique_ptr<Level> level(new (std::nothrow) Level);
    if (!level) return ERR_NO_MEMORY;
    // If either step fails, the half-made level is dropped, because *made is set only on success.
    if (const ResultCode code = NewLevel(*level); code < 0) return code;
    if (const ResultCode code = NormaliseLevel(*level); code < 0) return code;
    *made = std::move(level);
    return RESULT_OK;
}

// After a command that changed the level or its place in the group.
void AfterLevelChange(EditorState& state, int changeLevel)
{
    ResetLevelState(state);
    RaiseChangeLevel(state, changeLevel);
    // The undo history is emptied after every level change, so the command cannot be undone.
    EmptyUndoBuffer(state.undo);
    state.refresh.title = true;
}

std::int32_t ClampView(std::int64_t view, std::uint32_t squares, int viewSize)
{
    // A square is 32 pixels wide. The largest position puts the view's far edge on the level's
    // edge, or is 0 when the level is smaller than the view. Example: 30 squares give 960 - 640 =
    // 320, so 400 becomes 320 and -64 becomes 0.
    const std::int64_t largest = std::max<std::int64_t>(0, std::int64_t{squares} * 32 - viewSize);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(view, 0, largest));
}

void MoveStartView(Level& level, std::int64_t dx, std::int64_t dy)
{
    // The sum is formed in 64 bits, so a large or negative shift stays exact until it is clamped.
    level.startViewX = ClampView(std::int64_t{level.startViewX} + dx, level.width, kViewWidth);
    level.startViewY = ClampView(std::int64_t{level.startViewY} + dy, level.height, kViewHeight);
}

void TellResizeError(EditorPrompts& prompts, ResultCode code)
{
    prompts.Tell({BoxInstance::Error, "ERROR!", FormatText("Error resizing the level:\n%s", ErrorText(code)),
                  "Oh dear!"});
}

void TellNewSize(EditorPrompts& prompts, const Level& level)
{
    prompts.Tell({BoxInstance::Normal, "The size is...",
                  FormatText("The new size is %d, %d", static_cast<int>(level.width), static_cast<int>(level.height)),
                  "OK"});
}

void TellBorderError(EditorPrompts& prompts, const std::string& text)
{
    prompts.Tell({BoxInstance::Error, "Oh dear!", text, "Doh!"});
}

} // namespace

ResultCode NewLevelCommand(EditorState& state, EditorPrompts& prompts)
{
    LevelGroup& group = *state.group;
    // At the limit the command explains why in a box and returns RESULT_OK, because a refusal is
    // no error.
    if (LevelCount(group) >= kMaxLevelsInGroup) {
        prompts.Tell({BoxInstance::Error, "Oh dear!",
                      FormatText("The maximium number of levels per group (%d) has been reached. No more can be added",
                                 static_cast<int>(kMaxLevelsInGroup)),
                      "Oopsie"});
        return RESULT_OK;
    }
    std::unique_ptr<Level> level;
    if (const ResultCode made = MakeDefaultLevel(&level); made < 0) return made;
    // The raw pointer is kept because the unique_ptr is moved into the group on the next line.
    Level* const added = level.get();
    // The new level goes after the current one, and it is made current only once the insert has
    // succeeded.
    if (const ResultCode inserted = InsertLevelAfter(group, CurrentLevel(group), std::move(level)); inserted < 0)
        return inserted;
    group.current = added;
    AfterLevelChange(state, kChanged);
    state.refresh.overview = true;
    return RESULT_OK;
}

ResultCode DeleteLevelCommand(EditorState& state, EditorPrompts& prompts)
{
    LevelGroup& group = *state.group;
    Level* const doomed = CurrentLevel(group);
    // If the user declines, the group is left as it was.
    if (!prompts.AskYesNo(BoxInstance::Normal, "Delete level confirmation",
                          FormatText("Delete this level: \n\"%s\"\nAre you sure?",
                                     doomed->name.value_or(kUntitled).c_str())))
        return RESULT_OK;
    // The group is never left without a level: its last level is replaced by a default level
    // instead of being removed.
    if (LevelCount(group) == 1) {
        // The replacement is whole before the last level goes.
        std::unique_ptr<Level> replacement;
        if (const ResultCode made = MakeDefaultLevel(&replacement); made < 0) return made;
        Level* const fresh = replacement.get();
        ReplaceLevel(group, doomed, std::move(replacement));
        group.current = fresh;
    } else {
        // The previous level becomes current, or the next one when the first level is deleted.
        // current is moved before the level is detached.
        Level* const previous = PreviousLevel(group, doomed);
        group.current = previous ? previous : NextLevel(group, doomed);
        DetachLevel(group, doomed);
    }
    // Delete and clear count as kDrasticallyChanged, while a new level and added borders count
    // only as kChanged.
    AfterLevelChange(state, kDrasticallyChanged);
    return RESULT_OK;
}

ResultCode ClearLevelCommand(EditorState& state, EditorPrompts& prompts)
{
    Level& level = state.level();
    if (!prompts.AskYesNo(BoxInstance::Normal, "Clear level confirmation",
                          FormatText("Clear this level:\n\"%s\"\nAre you sure?", level.name.value_or(kUntitled).c_str())))
        return RESULT_OK;
    // Empties every square of the level, from (0, 0) across its whole width and height.
    ClearRectangle(level, 0, 0, static_cast<int>(level.width), static_cast<int>(level.height));
    AfterLevelChange(state, kDrasticallyChanged);
    return RESULT_OK;
}

ResultCode SelectLevelCommand(EditorState& state, EditorPrompts& prompts)
{
    LevelGroup& group = *state.group;
    // Choosing a level needs at least two; with one, a box explains this and nothing changes.
    if (LevelCount(group) < 2) {
        prompts.Tell({BoxInstance::Error, "This group has just one level",
                      "There is only one level in this group, so there is no point in trying to chose a level.", "OK"});
        return RESULT_OK;
    }
    // The dialog can rearrange the levels, so the order and the change level are saved first for a
    // cancel.
    const RememberedOrder order = RememberLevelOrder(group, state.changeLevel, prompts);
    Level* const before = CurrentLevel(group);
    // A negative position is taken as 0, so the dialog then starts on the first level.
    std::size_t chosen = static_cast<std::size_t>(std::max(PositionOf(group, before), 0));
    // On Cancel, or when the chosen index holds no level, the saved order and change level are put
    // back.
    if (!prompts.ChooseLevel(state, LevelDialog::Select, &chosen) || !LevelAt(group, chosen)) {
        RestoreLevelOrder(group, order);
        SetChangeLevel(state, order.changeLevel);
        return RESULT_OK;
    }
    Level* const picked = LevelAt(group, chosen);
    if (picked != before) {
        RaiseChangeLevel(state, kSlightlyChanged);
        group.current = picked;
        ResetLevelState(state);
    }
    // The undo buffer is emptied whenever the change level is not kUnchanged, whether it was
    // raised here or earlier.
    if (state.changeLevel != kUnchanged) EmptyUndoBuffer(state.undo);
    state.refresh.title = true;
    return RESULT_OK;
}

ResultCode AddBordersCommand(EditorState& state, EditorPrompts& prompts)
{
    Level& level = state.level();
    // The entries are top, bottom, left and right. They persist across retries, so a rejected set
    // is shown again for editing.
    std::array<std::string, 4> entries{"0", "0", "0", "0"};
    // Loops until the user cancels or a valid set is applied; each broken rule is told in a box
    // and the dialog is asked again.
    while (prompts.AskBorders(static_cast<int>(level.width), static_cast<int>(level.height), &entries)) {
        const std::int64_t top = ReadEntryNumber(entries[0]), bottom = ReadEntryNumber(entries[1]);
        const std::int64_t left = ReadEntryNumber(entries[2]), right = ReadEntryNumber(entries[3]);
        if (top < 0 || bottom < 0 || left < 0 || right < 0) {
            TellBorderError(prompts, "Do not enter negative numbers for any of the border values.\nIf you wish to "
                                     "shrink the level, use the 'Crop' feature instead.");
            continue;
        }
        // Example: a level 100 squares wide with 20 added on each side would be 140 wide. The
        // check runs against kMaxLevelSide before anything is changed.
        if (level.width + left + right > kMaxLevelSide) {
            TellBorderError(prompts, FormatText("The resulting level width will be greater than the maximum allowed "
                                                "which is %d.",
                                                static_cast<int>(kMaxLevelSide)));
            continue;
        }
        if (level.height + top + bottom > kMaxLevelSide) {
            TellBorderError(prompts, FormatText("The resulting level height will be greater than the maximum allowed "
                                                "which is %d.",
                                                static_cast<int>(kMaxLevelSide)));
            continue;
        }
        // All zeros is accepted and leaves the level as it was.
        if (top == 0 && bottom == 0 && left == 0 && right == 0) return RESULT_OK;
        const ResultCode grown = AddBorders(level, static_cast<int>(left), static_cast<int>(right),
                                            static_cast<int>(top), static_cast<int>(bottom));
        // A failed resize is told in a box and the command still returns RESULT_OK.
        if (grown < 0) {
            TellResizeError(prompts, grown);
            return RESULT_OK;
        }
        // Squares added on the left or top push the old content right and down by 32 pixels each,
        // and the start view follows. Example: 2 squares on the left move it 64 pixels right.
        MoveStartView(level, 32 * left, 32 * top);
        AfterLevelChange(state, kChanged);
        TellNewSize(prompts, level);
        return RESULT_OK;
    }
    return RESULT_OK;
}

ResultCode CropCommand(EditorState& state, EditorPrompts& prompts)
{
    Level& level = state.level();
    if (!state.hasSelection()) {
        prompts.Tell({BoxInstance::Error, "Oops...", "An area needs to be selected in order to be able to crop to the "
                                                     "selection",
                      "OK"});
        return RESULT_OK;
    }
    const SquareArea area = state.selection;
    // Each side of the selection must be at least kMinCropSide squares. When both sides are short,
    // the width is reported.
    if (area.width < kMinCropSide || area.height < kMinCropSide) {
        const std::string text =
            area.width < kMinCropSide
                ? FormatText("Cropping to a width smaller than the mimimum width of %d is currently not supported",
                             kMinCropSide)
                : FormatText("Cropping to a height smaller than the mimimum height of %d is currently not supported",
                             kMinCropSide);
        prompts.Tell({BoxInstance::Error, "Oops...", text, "OK"});
        return RESULT_OK;
    }
    // A selection covering the whole level would change nothing, so nothing is done.
    if (area.x == 0 && area.y == 0 && area.width == static_cast<int>(level.width) &&
        area.height == static_cast<int>(level.height))
        return RESULT_OK;
    const ResultCode cropped = CropLevel(level, area.x, area.y, area.width, area.height);
    if (cropped < 0) {
        TellResizeError(prompts, cropped);
        return RESULT_OK;
    }
    // The corner of the kept area becomes (0, 0), so the start view moves back by that offset.
    // Example: a selection at x = 4 moves it 128 pixels left, and it is clamped at 0.
    MoveStartView(level, -32 * std::int64_t{area.x}, -32 * std::int64_t{area.y});
    AfterLevelChange(state, kDrasticallyChanged);
    TellNewSize(prompts, level);
    return RESULT_OK;
}
