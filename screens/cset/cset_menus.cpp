/*
 * Opens the panel's pop-up menus, each a GUI window run with the screen as its context. The object
 * and tile-type menus redraw every item's face, tooltip and on state just before running. The
 * group and block menus run as they were built. Every run blocks the pointer afterwards and
 * applies the editor's pending refresh, so whatever the chosen item changed reaches the panel.
 */
#include "screens/cset/cset_menus.h"

#include <allegro.h>

#include "screens/cset/cset_faces.h"
#include "screens/cset/cset_screen_state.h"
#include "screens/cset/model/object_groups.h"
#include "screens/cset/model/object_help.h"

namespace {

template <typename Draw> void RedrawItemFace(GuiButton* button, Draw&& draw)
{
    BITMAP* own = guiButtonGetImage(button);
    if (!own) return;
    BITMAP* face = create_bitmap_ex(8, own->w, own->h);
    if (!face) return;
    draw(face);
    guiButtonSetImage(button, face);
    destroy_bitmap(face);
}

ResultCode Run(CsetScreen& screen, CsetMenu& menu)
{
    if (!menu.window) return RESULT_OK;
    // Negative results are passed up; any other result becomes RESULT_OK.
    const ResultCode result = guiRunWindow(menu.window, &screen);
    // A press outside that closed the menu is no press on the level.
    screen.pointerBlocked = true;
    ApplyRefresh(screen);
    return result < 0 ? result : RESULT_OK;
}

} // namespace

ResultCode OpenObjectMenu(CsetScreen& screen, int group)
{
    // An out-of-range group is ignored rather than reported.
    if (group < 0 || group >= kObjectGroupCount) return RESULT_OK;
    CsetMenu& menu = screen.panel.objectMenus[static_cast<std::size_t>(group)];
    const EditorState& editor = screen.editor;
    const int chosen = ItemOfObject(group, editor.paletteObject[static_cast<std::size_t>(group)]);
    for (std::size_t item = 0; item < menu.buttons.size(); ++item) {
        GuiButton* button = menu.buttons[item];
        const ObjectIndex object = ObjectOfItem(group, static_cast<int>(item));
        // Each item is drawn and described in the current tile type where its object has it, else
        // in the type UsableType falls back to.
        const TileType type = UsableType(object, editor.currentTileType);
        RedrawItemFace(button, [&](BITMAP* face) { DrawObjectFace(face, object, type); });
        guiSetTooltipText(button, ObjectHelpText(object, type));
        if (button->on != (static_cast<int>(item) == chosen)) guiButtonSetOn(button, static_cast<int>(item) == chosen);
    }
    // Pending refresh is applied before the menu opens, so the panel behind it is current.
    ApplyRefresh(screen);
    return Run(screen, menu);
}

ResultCode OpenTileTypeMenu(CsetScreen& screen)
{
    CsetMenu& menu = screen.panel.tileTypeMenu;
    const EditorState& editor = screen.editor;
    const ObjectIndex object = editor.currentObject();
    // Only tile groups offer types; for any other group types is 0, so every type button gets a
    // plain face, no tooltip and is disabled.
    const int types = IsTileGroup(editor.currentPalette) ? static_cast<int>(ObjectTypeCount(object)) : 0;
    for (std::size_t type = 0; type < menu.buttons.size(); ++type) {
        GuiButton* button = menu.buttons[type];
        const bool valid = static_cast<int>(type) < types;
        RedrawItemFace(button, [&](BITMAP* face) {
            if (valid) DrawObjectFace(face, object, static_cast<TileType>(type));
            else clear_to_color(face, guiNormalInstance() ? guiNormalInstance()->colours.controlsmedium : 134);
        });
        guiSetTooltipText(button, valid ? ObjectHelpText(object, static_cast<TileType>(type)) : nullptr);
        if (valid) guiEnable(button);
        else guiDisable(button);
        // The current type's button is on even when it is disabled.
        if (button->on != (type == editor.currentTileType)) guiButtonSetOn(button, type == editor.currentTileType);
    }
    return Run(screen, menu);
}

ResultCode OpenGroupMenu(CsetScreen& screen) { return Run(screen, screen.panel.groupMenu); }

ResultCode OpenBlockMenu(CsetScreen& screen) { return Run(screen, screen.panel.blockMenu); }
