/*
 * Builds the information dialog from two layout tables: the group texts at the top, and a box
 * below holding the level's position, size and completeness. The level texts, play numbers and key
 * counts follow inside that box. RunOnce fills one buffer per field from InfoFields, runs the
 * dialog and copies every buffer back. InformationCommand calls RunOnce and stores the values, and
 * any failure it returns is reported here.
 */
#include "screens/cset/info_dialog.h"

#include <vector>

#include "ground/settings/settings.h"
#include "level/model/level_completeness.h"
#include "screens/cset/cset_screen_state.h"
#include "screens/cset/group_menu_prompts.h"
#include "screens/cset/model/level_info_edit.h"
#include "screens/cset/report_editor_error.h"
#include "screens/gui/windows/gui_dialog_builder.h"

namespace {

// x, y and width place an entry in pixels. A nonzero colour is used only by the key entries; 0
// falls back to gui_fg_color.
struct FieldPlace {
    const char* label;
    int x, y, width;
    int colour; // 0: the dialog's
};

// Indexed by InfoText. Entries before kLevelNameText are group fields above the level box, and the
// rest are drawn inside it.
const FieldPlace kTextPlaces[kInfoTextCount] = {
    {"Group Name:", 139, 32, 442, 0},       {"Group Password:", 139, 46, 442, 0},
    {"Group Authour:", 139, 60, 442, 0},    {"Group Text:", 139, 74, 442, 0},
    {"Group finished msg:", 139, 88, 442, 0}, {"Level Name:", 139, 136, 442, 0},
    {"Level Password:", 139, 150, 442, 0},  {"Level Authour:", 139, 164, 442, 0},
    {"Level Text:", 139, 178, 442, 0},      {"Level finished msg:", 139, 192, 442, 0},
};

// In the order of InfoNumber.
const FieldPlace kNumberPlaces[kInfoNumberCount] = {
    {"Number of Chickens at Start:", 265, 220, 48, 0},
    {"Target Number of Chickens:", 265, 234, 48, 0},
    {"Chicken Release Delay (ticks):", 549, 220, 48, 0},
    {"Duck constipation (ticks):", 549, 234, 48, 0},
    {"Time limit (seconds):", 427, 206, 48, 0},
    {"Maximum number of eggs in incubator:", 265, 248, 48, 0},
    {"Time to hatch egg (ticks):", 265, 262, 48, 0},
    {"Time to lay egg (ticks):", 549, 248, 48, 0},
    {"Time to lay superfowl egg (ticks):", 549, 262, 48, 0},
    {"Level-speed (ticks per second):", 224, 206, 48, 0},
    {"Tune #:", 543, 206, 48, 0},
    {"Green:", 104, 276, 48, 5},
    {"Red:", 224, 276, 48, 2},
    {"Blue:", 344, 276, 48, 6},
    {"Yellow:", 464, 276, 48, 7},
    {"Sprite pool size (default is 2048):", 357, 294, 80, 0},
};

int CompletenessColour(bool complete)
{
    return (complete ? settings::range_incubator_colour_1 : settings::range_incubator_colour_2) + 4;
}

// One run of the dialog over the entries; true for OK.
bool RunOnce(const EditorState& editor, InfoFields& fields)
{
    const LevelGroup& group = *editor.group;
    const Level& level = editor.level();
    // One buffer per field: the texts first, then the numbers. The copy-back at the end reads them
    // by that same index.
    std::vector<std::vector<char>> buffers;
    buffers.reserve(static_cast<std::size_t>(kInfoTextCount) + static_cast<std::size_t>(kInfoNumberCount));

    GuiDialogBuilder d;
    d.Add(d_shadow_box_proc, 0, 0, 614, 350);
    d.Add(d_button_proc, 120, 317, 80, 24, D_EXIT, 0, "OK");
    d.Add(d_button_proc, 324, 317, 80, 24, D_EXIT, 0, "Cancel");
    d.Text(d_text_proc, 2, 2, editor.fileName, 6);
    const bool groupComplete = GroupIsComplete(group);
    d.Text(d_rtext_proc, 610, 12, CompletenessText(groupComplete), CompletenessColour(groupComplete));
    for (int i = 0; i < kLevelNameText; ++i) {
        const FieldPlace& p = kTextPlaces[i];
        const int characters = static_cast<int>(MaxCharacters(static_cast<InfoText>(i)));
        buffers.push_back(guiEntryBuffer(characters, fields.texts[static_cast<std::size_t>(i)]));
        d.Entry(p.label, p.x, p.y, p.width, characters, buffers.back().data());
    }
    // The frame around everything that concerns the current level is added before the level's own
    // texts.
    d.Add(d_box_proc, 8, 112, 598, 198);
    d.Text(d_text_proc, 10, 116, LevelPositionText(group, level));
    const bool levelComplete = LevelIsComplete(level);
    d.Text(d_rtext_proc, 603, 116, CompletenessText(levelComplete), CompletenessColour(levelComplete));
    d.Text(d_ctext_proc, 307, 116, LevelSizeText(level), 6);
    for (int i = kLevelNameText; i < kInfoTextCount; ++i) {
        const FieldPlace& p = kTextPlaces[i];
        const int characters = static_cast<int>(MaxCharacters(static_cast<InfoText>(i)));
        buffers.push_back(guiEntryBuffer(characters, fields.texts[static_cast<std::size_t>(i)]));
        d.Entry(p.label, p.x, p.y, p.width, characters, buffers.back().data());
    }
    // The play numbers before kGreenKeysEntry use the dialog's colour. The key counts after the
    // "Keys:" label use their table colour.
    for (int i = 0; i < kGreenKeysEntry; ++i) {
        const FieldPlace& p = kNumberPlaces[i];
        const int characters = static_cast<int>(MaxCharacters(static_cast<InfoNumber>(i)));
        buffers.push_back(guiEntryBuffer(characters, fields.numbers[static_cast<std::size_t>(i)]));
        d.Entry(p.label, p.x, p.y, p.width, characters, buffers.back().data());
    }
    d.Text(d_text_proc, 10, 276, "Keys:");
    for (int i = kGreenKeysEntry; i < kInfoNumberCount; ++i) {
        const FieldPlace& p = kNumberPlaces[i];
        const int characters = static_cast<int>(MaxCharacters(static_cast<InfoNumber>(i)));
        buffers.push_back(guiEntryBuffer(characters, fields.numbers[static_cast<std::size_t>(i)]));
        d.Entry(p.label, p.x, p.y, p.width, characters, buffers.back().data(), p.colour ? p.colour : gui_fg_color);
    }
    const bool ok = d.Run(-1);
    // Every field is copied back even on Cancel; the bool return tells the caller which button was
    // used.
    for (int i = 0; i < kInfoTextCount; ++i) fields.texts[static_cast<std::size_t>(i)] = buffers[static_cast<std::size_t>(i)].data();
    for (int i = 0; i < kInfoNumberCount; ++i)
        fields.numbers[static_cast<std::size_t>(i)] = buffers[static_cast<std::size_t>(kInfoTextCount + i)].data();
    return ok;
}

} // namespace

ResultCode RunInformationDialog(CsetScreen& screen)
{
    EditorState& editor = screen.editor;
    ToolkitEditorPrompts prompts;
    const ResultCode result =
        InformationCommand(editor, prompts, [&editor](InfoFields& fields) { return RunOnce(editor, fields); });
    // Only negative results are reported, and RESULT_OK is returned in every case.
    if (result < 0) ReportEditorError(result);
    screen.pointerBlocked = true;
    return RESULT_OK;
}
