/*
 * Shows one image button per level of the group, 16 to a row, each with a small overview picture
 * and the level's name as its tooltip. It is used to pick a level to edit, or the first level to
 * split off. A click sets the chosen position, and in split mode it also outlines every button
 * from there to the end. Dropping one level button on another rearranges the group through
 * RearrangeLevels and redraws the buttons that changed. Drop handlers get no user argument, so
 * they reach the running dialog through gRunning. The position is returned only when the first
 * button closed the dialog.
 */
#include "screens/cset/level_buttons_dialog.h"

#include <allegro.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ground/errors/user_messages.h"
#include "ground/settings/settings.h"
#include "level/drawing/level_overview.h"
#include "level/model/level_group.h"
#include "level/model/level_info.h"
#include "screens/cset/model/editor_state.h"
#include "screens/cset/model/level_rearranging.h"
#include "screens/cset/report_editor_error.h"
#include "screens/gui/controls/gui_button.h"
#include "screens/gui/controls/gui_shortcut.h"
#include "screens/gui/gui_core.h"
#include "screens/gui/gui_instance.h"
#include "screens/gui/gui_list.h"
#include "screens/gui/gui_text.h"
#include "screens/gui/windows/gui_dialog.h"
#include "screens/gui/windows/gui_message_box.h"
#include "screens/gui/windows/gui_window.h"

namespace {

// Position i sits in column i % 16 and row i / 16.
constexpr int kPerRow = 16;
constexpr int kPictureWidth = 22;
constexpr int kPictureHeight = 15;
constexpr int kInfoButtonX = 300;
constexpr int kRowGap = 10;

struct ButtonLayout {
    int width, height, gap, toggleMode;
};
// In select mode the buttons are 30×23 toggles with no gap; in split mode they are 26×19 push
// buttons 3 pixels apart. Level 17 therefore lands at (30,23) for select and at (29,22) for split.
constexpr ButtonLayout kSelectButtons{30, 23, 0, kGuiToggleButton};
constexpr ButtonLayout kSplitButtons{26, 19, 3, kGuiPushButton};

constexpr const char* kSelectText =
    "Select the level to edit.\nThe level-order can also be rearranged by dragging the levels (left mouse-button "
    "exchanges, right mouse-button shuffles).";
constexpr const char* kSplitText =
    "Split level-group\nChoose the first level that will be moved to the new level-group.\nThe levels in the new "
    "group will be saved to the new file, and the existing group will only contain levels not in the new "
    "group.\nThe level-order can also be rearranged by dragging the levels (left mouse-button exchanges, right "
    "mouse-button shuffles)";

struct LevelButtons {
    EditorState* state = nullptr;
    bool split = false;
    std::vector<GuiButton*> buttons; // in group order
    // One 22×15 8-bit bitmap, made once per run and destroyed when the dialog ends.
    BITMAP* picture = nullptr;       // where a level's overview is drawn first
    GuiWindow* window = nullptr;
    // The selected level, or in split mode the first level to move to the new group.
    std::size_t chosen = 0;
    // True once an outline has been drawn, so the next mark knows it must erase it first.
    bool marked = false; // the split outline is on the face
};

// The dialog running now: drops are told only the two buttons.
LevelButtons* gRunning = nullptr;

const Level& LevelOf(const LevelButtons& d, std::size_t position) { return *LevelAt(*d.state->group, position); }

// The button shows the level now at its position, and its name as tooltip.
void ShowLevelOn(LevelButtons& d, std::size_t position)
{
    const Level& level = LevelOf(d, position);
    GuiButton* button = d.buttons[position];
    DrawOverviewMap(d.picture, level, 0, 0, kPictureWidth, kPictureHeight, settings::black);
    guiButtonSetImage(button, d.picture);
    // A level without a name shows kUntitled.
    guiSetTooltipText(button, level.name.value_or(kUntitled).c_str());
}

// Two-pixel frames just outside the buttons from the first level to split
// off to the last, yellow outside red; in the face's colour to erase them.
void DrawSplitOutline(LevelButtons& d, bool erase)
{
    // Erasing repaints both frames in controlsmedium, the face's colour, rather than restoring
    // what was under them.
    BITMAP* face = guiWindowFace(d.window);
    const int outer = erase ? d.window->instance->colours.controlsmedium : settings::yellow;
    const int inner = erase ? d.window->instance->colours.controlsmedium : settings::red;
    for (std::size_t i = d.chosen; i < d.buttons.size(); ++i) {
        const Rect r = d.buttons[i]->rect;
        // A button at (29,0) sized 26×19 gets an outer frame from (27,-2) to (56,20) and an inner
        // frame from (28,-1) to (55,19).
        rect(face, r.x - 2, r.y - 2, r.x + r.w + 1, r.y + r.h + 1, outer);
        rect(face, r.x - 1, r.y - 1, r.x + r.w, r.y + r.h, inner);
    }
}

void MarkSplitFrom(LevelButtons& d, std::size_t position)
{
    // The old outline must be erased first, or the frames from an earlier choice would stay on the
    // face.
    if (d.marked) DrawSplitOutline(d, true);
    d.chosen = position;
    DrawSplitOutline(d, false);
    d.marked = true;
    guiRedrawWindow(d.window, kGuiDraw);
}

ResultCode OnLevelButton(GuiComponent* component, void* userArgument, const GuiClickInfo&)
{
    auto* d = static_cast<LevelButtons*>(userArgument);
    const GuiButton* button = guiAsButton(component);
    if (!d || !button) return RESULT_OK;
    // message holds the button's group position, set from the loop index when the button was made.
    const auto position = static_cast<std::size_t>(button->message);
    if (d->split) MarkSplitFrom(*d, position);
    else d->chosen = position;
    return RESULT_OK;
}

ResultCode OnLevelDrop(GuiComponent* target, GuiComponent* source, const GuiClickInfo& click)
{
    LevelButtons* d = gRunning;
    const GuiButton* to = guiAsButton(target);
    const GuiButton* from = guiAsButton(source);
    // Only a level's button carries a level: the dialog's other buttons
    // dragged here are no drop.
    if (!d || !to || !from || std::find(d->buttons.begin(), d->buttons.end(), from) == d->buttons.end()) return -1;
    // Button 2 (the right button) shuffles; any other button exchanges.
    const LevelDrag drag = click.button == 2 ? LevelDrag::Shuffle : LevelDrag::Exchange;
    std::size_t first = 0, last = 0;
    // Whether the drop landed on the target's left half is passed on. Only the range first..last
    // that RearrangeLevels reports is redrawn.
    if (RearrangeLevels(*d->state, drag, static_cast<std::size_t>(from->message), static_cast<std::size_t>(to->message),
                        click.x < target->rect.w / 2, &first, &last))
        for (std::size_t i = first; i <= last; ++i) ShowLevelOn(*d, i);
    // The release that ends a drag is not a click.
    return RESULT_OK;
}

ResultCode OnLevelInfo(GuiComponent*, void* userArgument, const GuiClickInfo&)
{
    const auto* d = static_cast<const LevelButtons*>(userArgument);
    if (!d) return RESULT_OK;
    // Shows the info of the level chosen so far, not of a button that was dragged.
    ShowMessageBox({BoxInstance::Normal, kLevelInfoButton, kLevelInfoTitle, kBoxCentre,
                    LevelInfoText(LevelOf(*d, d->chosen))});
    return RESULT_OK;
}

ResultCode AddLevelButtons(LevelButtons& d, GuiComponentList* list)
{
    const ButtonLayout& layout = d.split ? kSplitButtons : kSelectButtons;
    const std::size_t count = LevelCount(*d.state->group);
    for (std::size_t i = 0; i < count; ++i) {
        const int column = static_cast<int>(i) % kPerRow, row = static_cast<int>(i) / kPerRow;
        const Rect place{column * (layout.width + layout.gap), row * (layout.height + layout.gap), layout.width,
                         layout.height};
        GuiButton* button = nullptr;
        // The loop index goes in as the button's message, and OnLevelDrop is its drop handler.
        const ResultCode made = guiCreateImageButton(&button, list->instance, place, 1, layout.toggleMode,
                                                     OnLevelButton, static_cast<std::intptr_t>(i), nullptr, true,
                                                     kPictureWidth, kPictureHeight, nullptr, OnLevelDrop);
        // Buttons made before a failure stay in the list, which RunLevelButtonsDialog destroys.
        if (made < 0) return made;
        guiListAppend(list, button);
        d.buttons.push_back(button);
        ShowLevelOn(d, i);
    }
    return RESULT_OK;
}

ResultCode AddInfoButton(GuiComponentList* list, int y)
{
    GuiInstance* instance = list->instance;
    GuiButton* info = nullptr;
    ResultCode result = guiCreateTextButton(
        &info, instance, 0, kGuiPushButton, OnLevelInfo, 0, "Level info", instance->colours.dialogbodytext, -1,
        kInfoButtonX, y, 20, 5, "Shows the info for the level currently selected in the level-select dialog.");
    if (result < 0) return result;
    guiListAppend(list, info);
    GuiShortcut* key = nullptr;
    result = guiCreateShortcut(&key, instance, KEY_I, kGuiAnyModifiers, kGuiOnPress, info);
    // The shortcut is appended only if it was made; its result is what the caller gets.
    if (result >= 0) guiListAppend(list, key);
    return result;
}

// The message window's margins are 9 pixels, less above and below when a
// large group's buttons would otherwise run off the screen.
int VerticalMargin(GuiInstance* instance, const char* text, int buttonsHeight)
{
    constexpr int kMargin = 9;
    const int lineHeight = text_height(instance->font);
    const int lines =
        static_cast<int>(guiWrapText(instance->font, text, guiScreenWidth() - 2 * (kMargin + 1)).lines.size());
    // For example, take a 480-pixel screen, 8-pixel lines, 3 wrapped lines and 300 pixels of
    // buttons. Then fixed is 10 + 24 + 2 + 300 = 336, and (480 - 336) / 3 = 48, clamped to 9. With
    // 440 pixels of buttons the result drops to the floor of 1.
    const int fixed = (lineHeight + 2) + lines * lineHeight + 2 + buttonsHeight;
    return std::clamp((guiScreenHeight() - fixed) / 3, 1, kMargin);
}

ResultCode Build(LevelButtons& d, GuiComponentList* list)
{
    ResultCode result = AddLevelButtons(d, list);
    if (result < 0) return result;
    const Rect grid = guiListBoundingBox(list);
    // The OK/Cancel row goes 10 pixels below the lowest level button.
    const int rowY = grid.y + grid.h + kRowGap;
    result = d.split ? guiAddOkCancelRow(list, 0, rowY, "Split", "Cancel", "Split the level", "Do not split the level")
                     : guiAddOkCancelRow(list, 0, rowY, "Select", "Cancel", "Select the level to work on",
                                         "Go back to the existing level");
    // The Info button appears only in select mode, on the same row at x 300.
    if (result >= 0 && !d.split) result = AddInfoButton(list, rowY);
    if (result < 0) return result;
    GuiInstance* instance = list->instance;
    const char* text = d.split ? kSplitText : kSelectText;
    return guiCreateMessageWindow(&d.window, list, text, instance, settings::black, -1, 0, 0, 9,
                                  VerticalMargin(instance, text, guiListBoundingBox(list).h),
                                  d.split ? "Split level-group" : "Select level", kGuiCentre);
}

} // namespace

bool RunLevelButtonsDialog(EditorState& state, LevelDialog dialog, std::size_t* chosen)
{
    GuiInstance* instance = guiNormalInstance();
    LevelButtons d;
    d.state = &state;
    d.split = dialog == LevelDialog::Split;
    // The starting choice is clamped to the last level; 20 with 12 levels gives 11.
    d.chosen = std::min(*chosen, LevelCount(*state.group) - 1);
    GuiComponentList list;
    guiListInit(&list, instance);
    d.picture = create_bitmap_ex(8, kPictureWidth, kPictureHeight);
    ResultCode result = d.picture ? Build(d, &list) : ERR_NO_MEMORY;
    bool ok = false;
    if (result >= 0) {
        // Split mode shows the outline from the starting level; select mode turns that level's
        // toggle on.
        if (d.split) MarkSplitFrom(d, d.chosen);
        else guiButtonSetOn(d.buttons[d.chosen], true);
        // gRunning is set only while the window runs, so OnLevelDrop finds this dialog and nothing
        // stale.
        gRunning = &d;
        result = guiRunWindow(d.window, &d);
        gRunning = nullptr;
        // Confirmed only if the window ran without error and its first button (Select or Split)
        // closed it.
        ok = result >= 0 && guiDialogResult(&list) == kGuiFirstButton;
    }
    // Cleanup runs on every path, including when building the dialog failed.
    guiDestroyComponent(d.window);
    guiListDestroy(&list);
    if (d.picture) destroy_bitmap(d.picture);
    // Errors are reported here; the caller only sees false.
    if (result < 0) ReportEditorError(result);
    if (ok) *chosen = d.chosen;
    return ok;
}
