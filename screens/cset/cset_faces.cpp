/*
 * Draws the construction set's control faces and brings the panel's buttons in line with the
 * editor after a command. ApplyRefresh reads the flags in editor.refresh and runs only the redraws
 * and syncs they ask for. It then resets the whole struct, so each request is acted on once. Faces
 * are composed by RedrawFace on a scratch bitmap the size of the button's current image and handed
 * to the button. RefreshWholePanel raises every panel flag before calling ApplyRefresh and also
 * marks each object menu's chosen item, which ApplyRefresh leaves alone.
 */
#include "screens/cset/cset_faces.h"

#include <allegro.h>

#include "ground/settings/settings.h"
#include "level/drawing/level_drawing_art.h"
#include "level/drawing/level_drawing_boards.h"
#include "level/drawing/level_drawing_cset.h"
#include "level/drawing/level_drawing_layers.h"
#include "level/model/level_corners.h"
#include "platform/display/display_state.h"
#include "platform/display/level_view.h"
#include "screens/cset/cset_screen.h"
#include "screens/cset/cset_screen_state.h"
#include "screens/cset/model/change_level.h"
#include "screens/cset/model/object_groups.h"

namespace {

// The GUI's medium control colour for an empty face, or 134 when there is no normal GUI instance.
int PlainFaceColour()
{
    const GuiInstance* instance = guiNormalInstance();
    return instance ? instance->colours.controlsmedium : 134;
}

// Composes a face of the button's size and hands it to the button.
template <typename Draw> void RedrawFace(GuiButton* button, Draw&& draw)
{
    // Buttons without a picture, or whose image can't be had, keep their face. The scratch face
    // takes the width and height of the button's image at InternalDepth and is destroyed right
    // after guiButtonSetImage.
    if (!button || !button->picture) return;
    BITMAP* own = guiButtonGetImage(button);
    if (!own) return;
    BITMAP* face = create_bitmap_ex(InternalDepth, own->w, own->h);
    if (!face) return;
    draw(face);
    guiButtonSetImage(button, face);
    destroy_bitmap(face);
}

// Calls guiButtonSetOn only when the state differs, so a button already in the right state is not
// touched; a null button is skipped.
void SetRadio(GuiButton* button, bool on)
{
    if (button && button->on != on) guiButtonSetOn(button, on);
}

// Each object-group button shows the object chosen for that group, drawn in the editor's current
// tile type; DrawObjectFace picks a type the object actually has.
void DrawPaletteFaces(CsetScreen& screen)
{
    const EditorState& editor = screen.editor;
    for (int group = 0; group < kObjectGroupCount; ++group) {
        const ObjectIndex object = editor.paletteObject[static_cast<std::size_t>(group)];
        RedrawFace(PanelButton(screen, PanelControl(kFirstObjectGroupControl + group)),
                   [&](BITMAP* face) { DrawObjectFace(face, object, editor.currentTileType); });
    }
}

void DrawLayerArea(CsetScreen& screen)
{
    EditorState& editor = screen.editor;
    // The layer area is live only with a selection whose square lies inside the level; otherwise
    // every layer face is plain and every layer button is disabled.
    const bool selected = editor.hasSelection() && editor.level().Contains(editor.selection.x, editor.selection.y);
    const LevelDrawingArt art = DrawingArt();
    for (int layer = 0; layer < kLayerCount; ++layer) {
        GuiButton* button = PanelButton(screen, PanelControl(kFirstLayerControl + layer));
        RedrawFace(button, [&](BITMAP* face) {
            clear_to_color(face, PlainFaceColour());
            if (!selected) return;
            const LevelSquare& square = editor.level().Square(editor.selection.x, editor.selection.y);
            // Each layer face shows the square's background piece with only that one layer drawn
            // on it.
            DrawBackgroundPiece(face, art, editor.selection.x, editor.selection.y, 0, 0);
            DrawLayer(face, art, square.layers[static_cast<std::size_t>(layer)], 0, 0, false);
            // The square's obstacle appears only on the face of the layer TopmostLayer names, not
            // on every layer.
            if (TopmostLayer(square) == layer && square.obstacle != kNoObstacle)
                DrawObstacle(face, art, square.obstacle, 0, 0);
        });
        if (selected) guiEnable(button);
        else guiDisable(button);
    }
    // The obstacle-and-corners button follows the same rule: a plain face and disabled without a
    // selection inside the level.
    GuiButton* corners = PanelButton(screen, kObstacleCornersControl);
    RedrawFace(corners, [&](BITMAP* face) {
        clear_to_color(face, PlainFaceColour());
        if (selected) DrawObstacleCornersFace(face, editor.level(), editor.selection.x, editor.selection.y);
    });
    if (selected) guiEnable(corners);
    else guiDisable(corners);
}

// Redraws the marker inside the picture's own bitmap: the text in settings::black on red for
// kDrasticallyChanged, green for other levels. The panel bitmap starts at kCsetPanelTop, so its
// source y is the picture's y minus that.
void DrawChangeMarker(CsetScreen& screen)
{
    auto* picture = static_cast<GuiPicture*>(screen.panel.controls[kChangeMarkerControl]);
    if (!picture || !picture->own) return;
    BITMAP* face = picture->own;
    clear_to_color(face, 0);
    const int level = screen.editor.changeLevel;
    const char* marker = ChangeMarker(level);
    // When ChangeMarker gives an empty string the face stays cleared to 0 and only the panel
    // behind shows.
    if (*marker)
        textout_ex(face, NumberFont(), marker, 0, 0, settings::black,
                   level == kDrasticallyChanged ? settings::red : settings::green);
    // The picture is masked: what the old marker left is the panel's again.
    if (DrawTarget && screen.data.panel)
        blit(screen.data.panel, DrawTarget, picture->rect.x, picture->rect.y - kCsetPanelTop, picture->rect.x,
             picture->rect.y, picture->rect.w, picture->rect.h);
    guiPictureSetBitmap(picture, nullptr);
}

// Only the group button whose index equals currentPalette is on; the eraser and random-tile
// buttons mirror their editor flags.
void SyncButtons(CsetScreen& screen)
{
    const EditorState& editor = screen.editor;
    for (int group = 0; group < kObjectGroupCount; ++group)
        SetRadio(PanelButton(screen, PanelControl(kFirstObjectGroupControl + group)), group == editor.currentPalette);
    SetRadio(PanelButton(screen, kEraserControl), editor.eraserOn);
    SetRadio(PanelButton(screen, kRandomTileControl), editor.randomTileOn);
}

// Only the button of the editor's selectedLayer is on.
void SyncLayers(CsetScreen& screen)
{
    for (int layer = 0; layer < kLayerCount; ++layer)
        SetRadio(PanelButton(screen, PanelControl(kFirstLayerControl + layer)), layer == screen.editor.selectedLayer);
}

// One button per type index; only the one equal to currentTileType is on.
void SyncTileTypeMenu(CsetScreen& screen)
{
    const auto& buttons = screen.panel.tileTypeMenu.buttons;
    for (std::size_t type = 0; type < buttons.size(); ++type)
        SetRadio(buttons[type], type == screen.editor.currentTileType);
}

} // namespace

// A placeable tile is drawn like a square: the background piece for board position 0,0, then a
// single layer holding the tile in the type UsableType allows. Anything else gets a plain face
// with its obstacle picture, if it has one, centred: a 12x12 face and an 8x8 picture put it at
// 2,2.
void DrawObjectFace(BITMAP* face, ObjectIndex object, TileType type)
{
    const LevelDrawingArt art = DrawingArt();
    if (IsPlaceableTile(object)) {
        DrawBackgroundPiece(face, art, 0, 0, 0, 0);
        DrawLayer(face, art, TileLayer{object, UsableType(object, type), 0}, 0, 0, false);
        return;
    }
    clear_to_color(face, PlainFaceColour());
    const ObstacleCode code = ObstacleOfObject(object);
    BITMAP* picture = IsObstacle(code) ? art.obstacles[code] : nullptr;
    if (picture) draw_sprite(face, picture, (face->w - picture->w) / 2, (face->h - picture->h) / 2);
}

void DrawObstacleCornersFace(BITMAP* face, Level& level, int x, int y)
{
    // A square outside the level leaves the face untouched.
    if (!level.Contains(x, y)) return;
    const LevelDrawingArt art = DrawingArt();
    const LevelSquare& square = level.Square(x, y);
    DrawBackgroundPiece(face, art, x, y, 0, 0);
    for (const TileLayer& layer : square.layers) DrawLayer(face, art, layer, 0, 0, false);
    // The corner display is drawn opaquely: it goes over the square masked.
    if (BITMAP* corners = create_bitmap_ex(InternalDepth, face->w, face->h)) {
        clear_to_color(corners, 0);
        // Corners the level lets cross are passed in so the display can shade the toggleable ones.
        DrawCornerDisplay(corners, art, square.corners, CrossingCorners(level, x, y), 0, 0);
        masked_blit(corners, face, 0, 0, 0, 0, face->w, face->h);
        destroy_bitmap(corners);
    }
    // The obstacle goes last, on top of the corners; if the scratch bitmap could not be made the
    // corners are skipped but the obstacle is still drawn.
    if (square.obstacle != kNoObstacle) DrawObstacle(face, art, square.obstacle, 0, 0);
}

void ApplyRefresh(CsetScreen& screen)
{
    EditorRefresh& r = screen.editor.refresh;
    // A title change also redraws the change marker, which sits with the title's state.
    if (r.title) {
        SetCsetWindowTitle(screen);
        DrawChangeMarker(screen);
    }
    if (r.palette || r.toggles) SyncButtons(screen);
    if (r.paletteFaces) DrawPaletteFaces(screen);
    if (r.selectedLayer) SyncLayers(screen);
    if (r.layerArea) DrawLayerArea(screen);
    if (r.tileType) SyncTileTypeMenu(screen);
    // A view jump is applied before any scroll, so a scroll in the same refresh moves from the new
    // offset.
    if (r.viewJump) SetViewOffset(r.viewX, r.viewY);
    if (r.scrollX || r.scrollY) ScrollView(r.scrollX, r.scrollY);
    // The carried picture is marked for redrawing whenever the chosen object, a toggle, the faces
    // or the tile type may have changed.
    if (r.palette || r.paletteFaces || r.toggles || r.tileType) screen.carriedDirty = true;
    // Clears every flag together with the jump target and scroll amounts, so nothing is applied
    // twice.
    r = EditorRefresh{};
}

void RefreshWholePanel(CsetScreen& screen)
{
    EditorRefresh& r = screen.editor.refresh;
    // Every panel flag is raised but not the view jump or scrolling, so the view stays where it
    // is.
    r.title = r.palette = r.toggles = r.paletteFaces = r.selectedLayer = r.layerArea = r.tileType = true;
    ApplyRefresh(screen);
    // Each group's menu shows its chosen object.
    for (int group = 0; group < kObjectGroupCount; ++group) {
        CsetMenu& menu = screen.panel.objectMenus[static_cast<std::size_t>(group)];
        // ItemOfObject gives the chosen object's place in its group's menu; only that item's
        // button is switched on.
        const int item = ItemOfObject(group, screen.editor.paletteObject[static_cast<std::size_t>(group)]);
        for (std::size_t i = 0; i < menu.buttons.size(); ++i) SetRadio(menu.buttons[i], static_cast<int>(i) == item);
    }
}
