/*
 * Runs the construction set as a screen mode: enter, leave, update, pre-draw and draw, all sharing
 * one CsetScreen and a file-level pointer to the active screen. Each update scrolls at the view's
 * edges, locates the pointer over the level, and when the screen is on top gives input to the
 * panel's GUI and then to the level. Refresh flags set by the panel's handlers are applied
 * afterwards. Drawing paints the level picture and then the panel, the carried object picture, the
 * status lines, the selection outline and the debug lines. Pixels under the carried picture are
 * saved per drawing page and put back in the next pre-draw on that page.
 */
#include "screens/cset/cset_screen.h"

#include <algorithm>
#include <allegro.h>

#include "ground/settings/settings.h"
#include "level/drawing/level_drawing_art.h"
#include "level/drawing/level_drawing_cset.h"
#include "level/drawing/level_picture.h"
#include "level/drawing/level_picture_view.h"
#include "platform/display/debug_text.h"
#include "platform/display/dirty_cells.h"
#include "platform/display/display_state.h"
#include "platform/display/level_view.h"
#include "platform/display/palettes.h"
#include "platform/input/input_state.h"
#include "platform/loop/debug_overlay.h"
#include "platform/loop/exit_transition.h"
#include "platform/loop/process_hooks.h"
#include "platform/loop/screen_mode.h"
#include "screens/cset/carried_object.h"
#include "screens/cset/cset_debug_lines.h"
#include "screens/cset/cset_faces.h"
#include "screens/cset/cset_leaving.h"
#include "screens/cset/cset_screen_state.h"
#include "screens/cset/model/change_level.h"
#include "screens/cset/model/editor_session.h"
#include "screens/cset/model/level_pointer.h"
#include "screens/cset/model/object_groups.h"
#include "screens/cset/status_lines.h"

namespace {

// The level view covers the screen from y 0 to 415; the panel starts below it.
constexpr int kViewWidth = 640;
constexpr int kViewHeight = 416;
constexpr int kDebugY = 44;
constexpr int kEdgeScrollPerTick = 4;
constexpr Rect kLayerArea{250, 418, 164, 44};
constexpr int kStatusX = 212, kStatusWidth = 133;
constexpr int kSizeLineY = 462, kSquareLineY = 468, kSelectionLineY = 474, kStatusLineHeight = 6;
constexpr Rect kTestFace{596, 432, 32, 32};
// The last laid pipe's square: its outline cycles through these.
constexpr int kLastLaidColours[8] = {21, 20, 67, 66, 58, 59, 67, 68};

// Set while the construction set's mode is entered, and null after it is left, so OnLayerDrop can
// reach the screen without a user pointer.
CsetScreen* gActive = nullptr;

CsetScreen& ScreenOf(ScreenModeNode* node) { return *static_cast<CsetScreen*>(node->argument); }

bool ShiftHeld() { return KeyHeldDown(KEY_LSHIFT) || KeyHeldDown(KEY_RSHIFT); }

// The pointer's square and whether it is over the level.
void LocatePointer(CsetScreen& screen)
{
    const ViewPoint square = ViewSquareAt(PointerX(), PointerY());
    const Level& level = screen.editor.level();
    screen.pointerCol = square.x;
    screen.pointerRow = square.y;
    // A square inside the level is not enough; the pointer must also be inside the 640 by 416
    // view. On a level 30 squares wide, column 30 is already off the level, whatever the pixel
    // position.
    screen.pointerOverLevel = PointerY() <= kViewHeight - 1 && PointerX() < kViewWidth && square.x >= 0 &&
                              square.y >= 0 && square.x < static_cast<int>(level.width) &&
                              square.y < static_cast<int>(level.height);
}

// The layer button under the pointer, or null.
GuiComponent* LayerButtonUnderPointer(CsetScreen& screen)
{
    for (int layer = 0; layer < kLayerCount; ++layer) {
        GuiComponent* button = screen.panel.controls[static_cast<std::size_t>(kFirstLayerControl + layer)];
        if (button && RectContains(button->rect, PointerX(), PointerY())) return button;
    }
    return nullptr;
}

void PlaceCarriedPicture(CsetScreen& screen)
{
    CarriedPlace place;
    place.pointerX = PointerX();
    place.pointerY = PointerY();
    // A layer button takes precedence over the level, so the picture snaps to the button being
    // pointed at. If the pointer is over neither, only its position is passed.
    if (GuiComponent* button = LayerButtonUnderPointer(screen)) {
        place.overLayerButton = true;
        place.buttonX = button->rect.x;
        place.buttonY = button->rect.y;
    } else if (screen.pointerOverLevel) {
        place.overLevel = true;
        const ViewPoint corner = SnapToSquare(PointerX(), PointerY());
        place.squareX = corner.x;
        place.squareY = corner.y;
    }
    const EditorState& editor = screen.editor;
    // The eraser or random tile picture replaces the object when either is on, so PlaceCarried
    // learns this too.
    const CarriedPosition at = PlaceCarried(place, editor.currentObject(), editor.eraserOn || editor.randomTileOn);
    screen.carriedX = at.x;
    screen.carriedY = at.y;
}

void TakeLevelPointer(CsetScreen& screen)
{
    // A press that closed a menu or a box is not a press on the level.
    if (screen.pointerBlocked) {
        // Only button 0 is checked, so the block holds until that button is released and lifts on
        // the first pass without it.
        if (ButtonHeldDown(0)) return;
        screen.pointerBlocked = false;
    }
    LevelPointerPass pass;
    pass.col = screen.pointerCol;
    pass.row = screen.pointerRow;
    pass.overLevel = screen.pointerOverLevel;
    pass.overLayerArea = RectContains(kLayerArea, PointerX(), PointerY());
    pass.panelActivated = screen.panelActivated;
    pass.leftHeld = ButtonHeldDown(1) != 0;
    pass.rightPressed = ButtonPressed(2) != 0;
    pass.rightHeld = ButtonHeldDown(2) != 0;
    pass.rightReleased = ButtonReleased(2) != 0;
    pass.middlePressed = ButtonPressed(3) != 0;
    pass.fourthPressed = ButtonPressed(4) != 0;
    pass.wheelDelta = PointerWheelDelta();
    pass.shiftHeld = ShiftHeld();
    // A nonzero setting turns the wheel's direction around.
    pass.invertWheel = settings::invertmousewheelrotatedir != 0;
    HandleLevelPointer(screen.editor, pass);
}

ResultCode EnterCset(ScreenModeNode* node)
{
    CsetScreen& screen = ScreenOf(node);
    screen.node = node;
    // The active pointer is set before the model starts editing, so handlers can find the screen
    // from the start.
    gActive = &screen;
    if (const ResultCode started = StartEditing(screen.editor); started < 0) return started;
    if (const ResultCode shown = ShowCurrentLevel(screen); shown < 0) return shown;
    guiApplyScheme(GuiScheme::Game);
    guiHostEnter(&screen.panel.list);
    RefreshWholePanel(screen);
    SchedulePalette(PaletteStandard);
    screen.carriedDirty = true;
    // The press that opened the construction set is kept from being taken as a press on the level.
    screen.pointerBlocked = true;
    LocatePointer(screen);
    PlaceCarriedPicture(screen);
    MarkDirty(node);
    return RESULT_OK;
}

void LeaveCset(ScreenModeNode* node)
{
    CsetScreen& screen = ScreenOf(node);
    guiHostLeave(&screen.panel.list);
    StopEditing(screen.editor);
    DestroyLevelPicture();
    screen.pictureMade = false;
    // Saved backgrounds belong to pages drawn before leaving, so none is restored after
    // re-entering.
    for (SavedUnderCarried& saved : screen.underCarried) saved.pending = false;
    gActive = nullptr;
}

ResultCode UpdateCset(ScreenModeNode* node, int ticks)
{
    CsetScreen& screen = ScreenOf(node);
    // Negative ticks count as none. Three ticks give a step of 12 each way. EdgeScroll is called
    // once with the negative step and once with the positive one.
    const int step = kEdgeScrollPerTick * std::max(ticks, 0);
    EdgeScroll(PointerX(), PointerY(), -step, -step);
    EdgeScroll(PointerX(), PointerY(), step, step);
    LocatePointer(screen);
    const bool onTop = node == TopScreenMode();
    if (onTop) {
        GuiComponent* activated = nullptr;
        const ResultCode input = guiHostInput(&screen.panel.list, &activated, &screen, ticks);
        if (input < 0) return input;
        screen.panelActivated = activated != nullptr;
        // A control that took the input may have moved the view, so the pointer is located again.
        if (activated) LocatePointer(screen);
        if (node->finished) return RESULT_OK; // Exit was chosen
        if (CloseRequested.load()) {
            // A close request leaves only if MayLeave agrees; otherwise the request is cleared so
            // it is not asked again each frame.
            if (MayLeave(screen)) return RunExitTransition();
            CloseRequested.store(0);
        }
        // The GUI's input may have put another screen mode on top, such as a menu, so this is
        // checked again before the level gets the pointer.
        if (node == TopScreenMode()) TakeLevelPointer(screen);
        ApplyRefresh(screen);
        PlaceCarriedPicture(screen);
        // The phase runs 0 to 7 and steps once per tick; for example phase 6 plus 3 ticks gives 1.
        screen.dashPhase = (screen.dashPhase + std::max(ticks, 0)) % 8;
    }
    // The test face animates even under a menu; the second ApplyRefresh shows any refresh this or
    // other passes set.
    AdvanceTestAnimation(screen.editor.test, ticks, screen.editor.testTimings);
    ApplyRefresh(screen);
    return RESULT_OK;
}

ResultCode PreDrawCset(ScreenModeNode* node)
{
    CsetScreen& screen = ScreenOf(node);
    // Tooltips and other GUI drawing come off only when the screen is on top, matching DrawCset,
    // which draws them only then.
    if (node == TopScreenMode()) guiHostErase(&screen.panel.list);
    for (SavedUnderCarried& saved : screen.underCarried)
        if (saved.pending && saved.page == DrawTarget) {
            blit(saved.pixels, DrawTarget, 0, 0, saved.x, saved.y, saved.pixels->w, saved.pixels->h);
            saved.pending = false;
        }
    return RESULT_OK;
}

// The rectangle of squares on the screen, in view pixels.
Rect ViewRectOf(const SquareArea& area)
{
    // Squares become view pixels by scaling by kSquareSize and taking off the view's scroll
    // position.
    return Rect{area.x * kSquareSize - ViewX(), area.y * kSquareSize - ViewY(), area.width * kSquareSize,
                area.height * kSquareSize};
}

void DrawOutline(const Rect& area, int phase, const int* colours, const Rect& visible)
{
    // Dots outside the visible rectangle are skipped, so an outline on the edge of a small level
    // does not reach the black area beside it.
    for (const OutlineDot& dot : DottedOutline(area, phase))
        if (RectContains(visible, dot.x, dot.y)) putpixel(DrawTarget, dot.x, dot.y, colours[dot.colour]);
}

void DrawSelection(CsetScreen& screen, const Rect& visible)
{
    const EditorState& editor = screen.editor;
    // Stored even when there is no selection, so MarkWhatMoves next frame knows what to clear.
    screen.drawnSelection = editor.selection;
    if (!editor.hasSelection()) return;
    const int cycle[8] = {settings::red,  settings::orange, settings::yellow, settings::green,
                          settings::cyan, settings::blue,   settings::purple, settings::magenta};
    DrawOutline(ViewRectOf(editor.selection), screen.dashPhase, cycle, visible);
    const SquareArea first{editor.selection.x, editor.selection.y, 1, 1};
    const bool laid = editor.lastLaid.isSet();
    // The top-left square gets a second outline, in the last-laid colours once a pipe has been
    // laid.
    DrawOutline(ViewRectOf(first), screen.dashPhase, laid ? kLastLaidColours : cycle, visible);
    const Rect square = ViewRectOf(first);
    if (laid && IsDirection(editor.dirOfPrev) && square.y < 385)
        DrawExitMarks(DrawTarget, DirectionBit(editor.dirOfPrev), square.x, square.y, settings::yellow);
}

// The outlines and the carried picture of the last frame are taken away by
// copying the level picture over them again.
void MarkWhatMoves(CsetScreen& screen)
{
    // A negative x means no selection was drawn last frame.
    if (screen.drawnSelection.x >= 0) MarkRectCells(ViewRectOf(screen.drawnSelection));
    if (screen.editor.hasSelection()) MarkRectCells(ViewRectOf(screen.editor.selection));
    // The carried picture's cells are marked each frame, as it may move.
    MarkRectCells(Rect{screen.carriedX, screen.carriedY, kCarriedSize, kCarriedSize});
}

void DrawStatusLine(const CsetScreen& screen, int y, const StatusLine& line, int plainColour, int colour)
{
    if (screen.data.panel)
        blit(screen.data.panel, DrawTarget, kStatusX, y - kCsetPanelTop, kStatusX, y, kStatusWidth, kStatusLineHeight);
    textout_ex(DrawTarget, NumberFont(), line.text.c_str(), kStatusX, y, line.plain ? plainColour : colour, -1);
}

void DrawStatusLines(CsetScreen& screen)
{
    // Holding tab shows the numbers in hex.
    const bool hex = KeyHeldDown(KEY_TAB);
    const StatusTexts texts =
        MakeStatusTexts(screen.editor, screen.pointerOverLevel, screen.pointerCol, screen.pointerRow, hex);
    const GuiInstance* instance = guiNormalInstance();
    // Without a GUI instance, black and white stand in for the scheme's darkest and lightest
    // colours.
    const int darkVery = instance ? instance->colours.controlsdarkvery : settings::black;
    const int lightVery = instance ? instance->colours.controlslightvery : settings::white;
    DrawStatusLine(screen, kSizeLineY, texts.size, lightVery, lightVery);
    DrawStatusLine(screen, kSquareLineY, texts.square, darkVery, settings::black);
    DrawStatusLine(screen, kSelectionLineY, texts.selection, darkVery, settings::black);
}

void DrawCarriedPicture(CsetScreen& screen)
{
    if (!screen.carriedPicture || !DrawTarget) return;
    // The picture is composed again only when marked dirty, not every frame.
    if (screen.carriedDirty) {
        const EditorState& editor = screen.editor;
        ComposeCarried(screen.carriedPicture, DrawingArt(), editor.currentObject(),
                       UsableType(editor.currentObject(), editor.currentTileType), screen.data.eraser, screen.data.randomTile, editor.eraserOn,
                       editor.randomTileOn);
        screen.carriedDirty = false;
    }
    SavedUnderCarried* slot = &screen.underCarried[0];
    // The slot for this page is used, or else an unused one; if neither is found, the first slot
    // is reused.
    for (SavedUnderCarried& saved : screen.underCarried)
        if (saved.page == DrawTarget || !saved.page) {
            slot = &saved;
            break;
        }
    if (slot->pixels) {
        slot->page = DrawTarget;
        // The saved area is clamped to the screen; with carriedX at -5 the save starts at x 0.
        slot->x = std::clamp(screen.carriedX, 0, InternalWidth - kCarriedSize);
        slot->y = std::clamp(screen.carriedY, 0, InternalHeight - kCarriedSize);
        blit(DrawTarget, slot->pixels, slot->x, slot->y, 0, 0, kCarriedSize, kCarriedSize);
        slot->pending = true;
    }
    DrawCarried(DrawTarget, screen.carriedPicture, screen.carriedX, screen.carriedY, screen.translucency);
}

void DrawDebugLines(CsetScreen& screen, ScreenModeNode* node)
{
    // Debug lines appear only with tab held and this screen on top.
    if (node != TopScreenMode() || !KeyHeldDown(KEY_TAB)) return;
    DrawDebugOverlayIfWanted(node, kDebugY, true);
    CsetDebugInputs in;
    in.mouseCol = screen.pointerCol;
    in.mouseRow = screen.pointerRow;
    in.viewX = ViewX();
    in.viewY = ViewY();
    in.carriedX = screen.carriedX;
    in.carriedY = screen.carriedY;
    in.f1 = KeyHeldDown(KEY_F1);
    in.f2 = KeyHeldDown(KEY_F2);
    in.f3 = KeyHeldDown(KEY_F3);
    in.keyShifts = key_shifts;
    for (const std::string& line : CsetDebugLines(screen.editor, in)) DebugPrintf("%s", line.c_str());
    // Marks the lines' area so the level is drawn over them again when tab is released.
    MarkRectCells(Rect{0, kDebugY, kViewWidth, std::min(DebugY(), kViewHeight) - kDebugY});
}

ResultCode DrawCset(ScreenModeNode* node)
{
    CsetScreen& screen = ScreenOf(node);
    ComputeRedraw(node);
    if (!DrawTarget) return RESULT_OK;
    Level& level = screen.editor.level();
    const bool full = RedrawNow(node);
    const int levelW = static_cast<int>(level.width) * kSquareSize, levelH = static_cast<int>(level.height) * kSquareSize;
    if (full) {
        // A level smaller than the view leaves a black margin. For example, a level 500 pixels
        // wide gets columns 500 to 639 cleared.
        if (levelW < kViewWidth) rectfill(DrawTarget, levelW, 0, kViewWidth - 1, kViewHeight - 1, 0);
        if (levelH < kViewHeight) rectfill(DrawTarget, 0, levelH, kViewWidth - 1, kViewHeight - 1, 0);
        if (screen.data.panel) blit(screen.data.panel, DrawTarget, 0, 0, 0, kCsetPanelTop, 640, kCsetPanelHeight);
        // A full redraw repaints the level, the test face and the title as well as the panel's
        // art.
        RequestFullLevelRedraw();
        screen.editor.test.redraw = true;
        screen.editor.refresh.title = true;
        ApplyRefresh(screen);
    }
    if (ViewMoved()) {
        RequestFullLevelRedraw();
        ClearViewMoved();
    }
    DrawMarkedLevelSquares(level);
    MarkWhatMoves(screen);
    // The level picture is cut to the smaller of the view and the level.
    ShowLevelPicture(level, std::min(kViewWidth, levelW), std::min(kViewHeight, levelH));

    if (screen.editor.test.redraw) {
        TestAnimation& test = screen.editor.test;
        if (BITMAP* frame = screen.testFrames.Frame(CurrentStrip(test), test.frame))
            stretch_blit(frame, DrawTarget, 0, 0, frame->w, frame->h, kTestFace.x, kTestFace.y, kTestFace.w, kTestFace.h);
        test.redraw = false;
    }
    // On a full redraw the panel's art was painted over the controls, so every control must be
    // drawn again.
    if (full) guiListInvalidate(&screen.panel.list);
    guiListDraw(&screen.panel.list);
    const bool onTop = node == TopScreenMode();
    if (onTop) {
        // The carried picture and tooltips are drawn only on top. The tooltips' backgrounds are
        // saved after the carried picture, so erasing a tooltip keeps it.
        DrawCarriedPicture(screen);
        guiListSaveTooltipBackgrounds(&screen.panel.list);
        guiListDrawTooltips(&screen.panel.list);
    }
    DrawStatusLines(screen);
    // The selection is drawn last of the level marks, clipped to the part of the view the level
    // fills.
    DrawSelection(screen, Rect{0, 0, std::min(kViewWidth, levelW), std::min(kViewHeight, levelH)});
    DrawDebugLines(screen, node);
    return RESULT_OK;
}

} // namespace

// The fields are listed in ScreenMode's order; ticks are taken in UpdateCset, so the tick hook
// does nothing.
const ScreenMode kCsetScreenMode = {EnterCset, LeaveCset, TickNothing, UpdateCset, PreDrawCset, DrawCset, 0};

ResultCode RunCsetScreen(CsetScreen& screen)
{
    const ResultCode result = RunScreenMode(&kCsetScreenMode, &screen);
    // The pending ticks are reset once the screen mode returns.
    ResetPendingTicks();
    return result;
}

CsetScreen* ActiveCsetScreen() { return gActive; }

ResultCode ShowCurrentLevel(CsetScreen& screen)
{
    return ShowCurrentLevelAt(screen, screen.editor.level().startViewX, screen.editor.level().startViewY);
}

ResultCode ShowCurrentLevelAt(CsetScreen& screen, int viewX, int viewY)
{
    Level& level = screen.editor.level();
    // A failed picture leaves the view and the level's drawing as they were.
    if (const ResultCode made = CreateLevelPicture(level); made < 0) return made;
    screen.pictureMade = true;
    DrawAllLevelSquares(level);
    SetView(kViewWidth, kViewHeight, viewX, viewY);
    // Every cell is marked and a full level redraw requested, so the new picture replaces
    // everything on screen.
    MarkAllCells();
    RequestFullLevelRedraw();
    if (screen.node) MarkDirty(screen.node);
    return RESULT_OK;
}

void SetCsetWindowTitle(CsetScreen& screen) { set_window_title(EditorWindowTitle(screen.editor).c_str()); }
