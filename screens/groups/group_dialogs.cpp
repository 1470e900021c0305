/*
 * Builds and runs the password and level dialogs through GuiDialogBuilder, with fixed coordinates
 * inside a 584 by 340 frame, and derives the level dialog's texts from a level's parameters. The
 * password field's own procedure turns Enter into a close and records it in gEnterInField, which
 * RunPasswordDialog adds to Run's result. The level dialog lays out its parameter rows from one
 * table of label, position and value.
 */
#include "screens/groups/group_dialogs.h"

#include <allegro.h>
#include <algorithm>
#include <vector>

#include "ground/text_format.h"
#include "level/model/level_group.h"
#include "level/model/level_queries.h"
#include "level/tiles/tile_index.h"
#include "screens/gui/windows/gui_dialog_builder.h"

namespace {

constexpr int kDialogWidth = 584;
constexpr int kDialogHeight = 340;
// A background colour of -1 makes Allegro's text procedures draw only the glyphs, leaving what is
// behind them.
constexpr int kNoBackground = -1;

// Enter in the password field means "Play group"; the field closes the
// dialog and says so here.
bool gEnterInField = false;

int PasswordFieldProc(int msg, DIALOG* d, int c)
{
    // Allegro puts the scancode in the high byte of c, so both Enter keys are tested there; every
    // other message and key goes to the ordinary edit procedure.
    if (msg == MSG_CHAR && ((c >> 8) == KEY_ENTER || (c >> 8) == KEY_ENTER_PAD)) {
        gEnterInField = true;
        return D_CLOSE;
    }
    return d_edit_proc(msg, d, c);
}

// The two dialogs' frame, title, buttons and texts. Texts go on without a
// background: rows are 8 pixels apart and the font is taller, so a row's
// background would cut off the one above.
class DialogBuilder : public GuiDialogBuilder {
public:
    void Text(int x, int y, const std::string& text, int fg = gui_fg_color)
    {
        GuiDialogBuilder::Text(d_text_proc, x, y, text, fg, kNoBackground);
    }
    void RightText(int x, int y, const std::string& text)
    {
        GuiDialogBuilder::Text(d_rtext_proc, x, y, text, gui_fg_color, kNoBackground);
    }
    void Button(int x, int y, int w, int h, const char* caption) { Add(d_button_proc, x, y, w, h, D_EXIT, 0, caption); }
    void Frame() { Add(d_shadow_box_proc, 0, 0, kDialogWidth, kDialogHeight); }
    // 292 is half the frame's 584-pixel width, the anchor for the centred text procedure.
    void Title(const char* title) { Add(d_ctext_proc, 292, 24, 0, 0, 0, 0, title); }
    void Description(int y, const std::string& text) { Add(d_textbox_proc, 16, y, 552, 64, 0, 0, Keep(text)); }
};

std::string Number(unsigned value) { return FormatText("%u", value); }

// An absent text shows as an empty string, so no dialog item is handed a null pointer.
const char* TextOf(const std::optional<std::string>& text) { return text ? text->c_str() : ""; }

} // namespace

bool RunPasswordDialog(const LevelGroup& group, std::string* password)
{
    // Example: a remembered password of 45 characters gives a 45-character field, while a
    // 10-character one still gets 39.
    const int characters = std::max<int>(kPasswordFieldCharacters, static_cast<int>(password->size()));
    std::vector<char> field = guiEntryBuffer(characters, *password);

    DialogBuilder d;
    d.Frame();
    d.Button(80, 296, 100, 24, "Play group");
    d.Button(280, 296, 80, 24, "Cancel");
    d.Title("Choose a level in this group");
    d.Text(46, 56, TextOf(group.name), gui_mg_color);
    d.Text(46, 68, "By:");
    d.Text(78, 68, TextOf(group.author));
    d.Text(46, 88, "Number of levels in group:");
    d.Text(226, 88, Number(static_cast<unsigned>(LevelCount(group))));
    d.Description(112, TextOf(group.text));
    // The field's box first: the line above it reaches down into the box's
    // top edge and is drawn over it.
    d.Add(d_box_proc, 46, 222, 332, 12);
    const int fieldIndex = d.Add(PasswordFieldProc, 48, 224, 328, 9, 0, characters, field.data());
    d.Text(46, 202, "Enter password to choose a level in this group.");
    d.Text(46, 210, "Or leave blank to play the first level.");

    // The flag is global, so it is cleared before each run; otherwise an Enter from an earlier
    // dialog would count as "Play group".
    gEnterInField = false;
    const bool play = d.Run(fieldIndex) || gEnterInField;
    *password = field.data();
    return play;
}

LevelDialogValues LevelValues(const Level& level)
{
    const auto p = [&](LevelParameter parameter) { return level.parameters[static_cast<std::size_t>(parameter)]; };
    LevelDialogValues v;
    v.chickensAtStart = Number(p(ChickensAtStart));
    v.targetChickens = Number(p(TargetChickens));
    v.releaseDelay = Number(p(ChickenReleaseDelay));
    bool ducksEggsTap = false;
    // Any ducks' eggs tap found sets the flag; its position is not used.
    ForEachTile(level, kDucksEggsTap, [&](int, int, int) {
        ducksEggsTap = true;
        return false;
    });
    // Without such a tap the duck constipation text stays empty, so its row shows only the label.
    if (ducksEggsTap) v.duckConstipation = Number(p(DuckConstipation));
    // Seconds are shown as minutes and two-digit seconds: 185 gives "3:05".
    v.timeLimit = FormatText("%d:%02d", p(TimeLimit) / 60, p(TimeLimit) % 60);
    v.levelSpeed = Number(p(LevelSpeed));
    v.maxEggs = Number(p(MaxEggsInIncubator));
    v.hatchTime = Number(p(TimeToHatchEgg));
    v.layTime = Number(p(TimeToLayEgg));
    v.superfowlLayTime = Number(p(TimeToLayEggSuperfowl));
    return v;
}

std::string LevelOfGroupLine(const LevelGroup& group, std::size_t position)
{
    // Positions count from 0 but are shown from 1, so position 0 of a 12-level group reads "Level
    // 1 of 12".
    return FormatText("Level %u of %u in group \"%s\"", static_cast<unsigned>(position + 1),
                      static_cast<unsigned>(LevelCount(group)), TextOf(group.name));
}

bool RunLevelDialog(const LevelGroup& group, std::size_t position)
{
    const Level* level = LevelAt(group, position);
    // With no level at that position, no dialog is shown and the result is the same as going back.
    if (!level) return false;
    const LevelDialogValues v = LevelValues(*level);

    DialogBuilder d;
    d.Frame();
    d.Button(80, 296, 100, 24, "Play level");
    d.Button(230, 296, 180, 24, "Back to title-screen");
    d.Title("Play Level");
    d.Text(46, 56, TextOf(level->name));
    d.Text(46, 68, "Password:");
    d.Text(126, 68, TextOf(level->password));
    d.Text(46, 80, "By:");
    d.Text(78, 80, TextOf(level->author));
    d.Text(78, 96, LevelOfGroupLine(group, position));
    d.Description(120, TextOf(level->text));
    const struct {
        const char* label;
        int x, y;
        const std::string& value;
    } parameters[] = {
        {"Number of chickens at start:", 252, 218, v.chickensAtStart},
        {"Target number of chickens:", 252, 226, v.targetChickens},
        {"Chicken release delay:", 486, 218, v.releaseDelay},
        {"Duck constipation:", 486, 226, v.duckConstipation},
        {"Time limit:", 316, 262, v.timeLimit},
        {"Maximum number of eggs in incubator:", 252, 240, v.maxEggs},
        {"Time to hatch egg:", 252, 248, v.hatchTime},
        {"Time to lay egg:", 486, 240, v.layTime},
        {"Time to lay egg (superfowl):", 486, 248, v.superfowlLayTime},
        {"Level-speed:", 316, 204, v.levelSpeed},
    };
    // Each label is right-aligned to end at x, and its value starts 7 pixels past that point.
    for (const auto& parameter : parameters) {
        d.RightText(parameter.x, parameter.y, parameter.label);
        d.Text(parameter.x + 7, parameter.y, parameter.value);
    }
    // Item 1 is the "Play level" button, the first item added after the frame.
    return d.Run(1);
}
