/*
 * Draws a static sample sheet of the toolkit, once, into an off-screen picture and then shows it
 * as a screen mode. For each of two instances, DrawColumn writes headings, makes a strip and an
 * image bitmap, and builds a table of controls in a temporary list. Each control is forced into
 * one look, drawn once, and destroyed, along with a message box and a tooltip. OnTarget points the
 * instance at the picture with one page and tooltips off for the duration, then restores those
 * fields. EnterGallery makes the picture; DrawGallery blits it when a redraw is due; UpdateGallery
 * handles M and Esc.
 */
#include "screens/gui/gallery/gui_gallery.h"

#include <allegro.h>

#include "ground/errors/user_messages.h"
#include "platform/display/display_state.h"
#include "platform/input/input_state.h"
#include "platform/loop/confirm_quit.h"
#include "platform/loop/process_hooks.h"
#include "platform/loop/screen_mode.h"
#include "screens/gui/gui.h"

namespace {

constexpr int kBackground = 244; // a wood colour, like the boards behind the game
constexpr int kLabel = 1;       // white
constexpr int kColumnWidth = 320;
constexpr int kLabelWidth = 78;
constexpr int kCellWidth = 48;
constexpr int kRowHeight = 28;
constexpr int kTableTop = 36;
constexpr int kIconW = 24, kIconH = 16;

enum Look { LookNormal, LookHover, LookPressed, LookDisabled, LookOn, kLookCount };
const char* const kLookNames[kLookCount] = {"normal", "hover", "pressed", "disabled", "on"};

// Three looks of a small "play" icon, normal / hover / pressed from top down.
BITMAP* MakeStrip(const GuiInstance* instance)
{
    // One 24 x 48 bitmap holds three 24 x 16 frames stacked, normal at the top, pressed at the
    // bottom.
    BITMAP* strip = create_bitmap_ex(InternalDepth, kIconW, 3 * kIconH);
    if (!strip) return nullptr;
    const int faces[3] = {instance->colours.controlsmedium, instance->colours.controlslightvery,
                          instance->colours.controlsdark};
    const int marks[3] = {100, 97, 103}; // green, lighter, darker
    for (int i = 0; i < 3; ++i) {
        const int top = i * kIconH;
        // For the pressed frame (i = 2), the triangle at (8, 3), (8, 12), (16, 7) relative to the
        // frame top moves to (9, 4), (9, 13), (17, 8).
        const int shift = i == 2 ? 1 : 0; // pressed sinks by a pixel
        rectfill(strip, 0, top, kIconW - 1, top + kIconH - 1, faces[i]);
        // Each frame is filled with its own face colour, then the triangle is drawn over it in its
        // own mark colour.
        triangle(strip, 8 + shift, top + 3 + shift, 8 + shift, top + 12 + shift, 16 + shift, top + 7 + shift,
                 marks[i]);
    }
    return strip;
}

// A picture for image buttons and pictures: a small chequered flag.
BITMAP* MakeImage(int w, int h)
{
    BITMAP* image = create_bitmap_ex(InternalDepth, w, h);
    if (!image) return nullptr;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) putpixel(image, x, y, ((x / 4 + y / 4) & 1) ? 4 : 1);
    return image;
}

void Label(BITMAP* target, const GuiInstance* instance, const char* text, int x, int y)
{
    // A background of -1 leaves the pixels behind the letters as they were, so labels sit on the
    // board colour.
    textout_ex(target, instance->font, text, x, y, kLabel, -1);
}

void ApplyLook(GuiComponent* component, Look look)
{
    // Hover and pressed are set straight on the component's flags rather than by moving the
    // pointer; disabled goes through guiDisable, so it is stippled when drawn.
    switch (look) {
    case LookHover: component->hover = true; break;
    case LookPressed:
        component->hover = true;
        component->pressed = true;
        break;
    case LookDisabled: guiDisable(component); break;
    case LookOn:
        // The on look applies only when guiAsButton gives a button; pictures in that column get
        // nothing.
        if (GuiButton* button = guiAsButton(component)) button->on = true;
        break;
    default: break;
    }
    // Passing 0 asks for a redraw without choosing a look bit; the component's own invalidate
    // handler decides what that means.
    guiInvalidate(component, 0);
}

struct Cell {
    int x, y;
};

Cell CellAt(int column, int row, int look)
{
    // x = column + 78 + look * 48, y = 36 + row * 28; for example, column 320, row 2, look 3
    // (disabled) gives x = 320 + 78 + 144 = 542 and y = 36 + 56 = 92.
    return {column + kLabelWidth + look * kCellWidth, kTableTop + row * kRowHeight};
}

// One row of the table: a control per look, made by make(x, y, look).
template <typename Make>
ResultCode Row(GuiComponentList* list, BITMAP* target, const GuiInstance* instance, int column, int row,
               const char* name, Make&& make)
{
    // The row name goes 4 pixels into the space left of the first cell.
    Label(target, instance, name, column + 4, CellAt(column, row, 0).y + 4);
    for (int look = 0; look < kLookCount; ++look) {
        const Cell cell = CellAt(column, row, look);
        GuiComponent* made = nullptr;
        const ResultCode result = make(cell.x, cell.y, static_cast<Look>(look), &made);
        // A failure stops the row at once; controls already appended stay in the list for the
        // caller to destroy.
        if (result < 0) return result;
        // make may return success without a control, leaving that cell empty.
        if (!made) continue;
        // The control joins the list before its look is set, so it has an owner when it is
        // invalidated.
        guiListAppend(list, made);
        ApplyLook(made, static_cast<Look>(look));
    }
    return RESULT_OK;
}

// Only the on column needs a toggle button, since the on flag is set on it; every other look uses
// a push button.
int ToggleFor(Look look) { return look == LookOn ? kGuiToggleButton : kGuiPushButton; }

ResultCode BuildTable(GuiComponentList* list, BITMAP* target, GuiInstance* instance, int column, BITMAP* strip,
                      BITMAP* image)
{
    const int text = instance->colours.dialogbodytext;
    ResultCode result = Row(list, target, instance, column, 0, "text button", [&](int x, int y, Look look, GuiComponent** out) {
        GuiButton* b = nullptr;
        const ResultCode r = guiCreateTextButton(&b, instance, 0, ToggleFor(look), guiDoNothingClick, 0, "Text", text,
                                                 -1, x, y, 4, 1);
        *out = b;
        return r;
    });
    if (result >= 0)
        result = Row(list, target, instance, column, 1, "strip button", [&](int x, int y, Look look, GuiComponent** out) {
            GuiButton* b = nullptr;
            const ResultCode r =
                guiCreateStripButtonAt(&b, instance, x, y, 1, ToggleFor(look), guiDoNothingClick, 0, strip);
            *out = b;
            return r;
        });
    if (result >= 0)
        result = Row(list, target, instance, column, 2, "image button", [&](int x, int y, Look look, GuiComponent** out) {
            GuiButton* b = nullptr;
            const ResultCode r = guiCreateImageButton(&b, instance, Rect{x, y, 40, 24}, 1, ToggleFor(look),
                                                      guiDoNothingClick, 0, image, false, 0, 0);
            *out = b;
            return r;
        });
    if (result >= 0)
        result = Row(list, target, instance, column, 3, "toggle", [&](int x, int y, Look, GuiComponent** out) {
            GuiButton* b = nullptr;
            const ResultCode r = guiCreateTextButton(&b, instance, 0, kGuiToggleButton, guiDoNothingClick, 0, "Tog",
                                                     text, -1, x, y, 4, 1);
            *out = b;
            return r;
        });
    if (result >= 0)
        result = Row(list, target, instance, column, 4, "picture", [&](int x, int y, Look look, GuiComponent** out) {
            // Pictures get no pressed or on cell, since pointer input only gives them hover.
            if (look == LookPressed || look == LookOn) return RESULT_OK;
            GuiPicture* p = nullptr;
            const ResultCode r = guiCreatePicture(&p, instance, Rect{x + 2, y + 2, 36, 20}, image, false, 0, 0);
            *out = p;
            return r;
        });
    if (result < 0) return result;

    // A radio group of three with the middle one on, the first hovered.
    Label(target, instance, "radio group", column + 4, CellAt(column, 5, 0).y + 4);
    // The three buttons share the look-0 cell of row 5, 36 pixels apart, so they spill across the
    // next columns.
    for (int i = 0; i < 3; ++i) {
        const Cell cell = CellAt(column, 5, 0);
        GuiButton* b = nullptr;
        result = guiCreateStripButtonAt(&b, instance, cell.x + i * 36, cell.y, 1, kGuiToggleButton, guiDoNothingClick,
                                        i, strip);
        if (result < 0) return result;
        guiListAppend(list, b);
        // These flags are set by hand here, not through ApplyLook, so one group shows two looks at
        // once.
        b->on = i == 1;
        b->hover = i == 0;
        guiInvalidate(b, 0);
    }
    Label(target, instance, "title bar", column + 4, CellAt(column, 6, 0).y + 4);
    GuiTitleBar* bar = nullptr;
    const Cell cell = CellAt(column, 6, 0);
    // The bar is 5 * 48 - 8 = 232 pixels wide and one font height plus 2 tall, which fits a
    // caption written at (1, 1).
    result = guiCreateTitleBar(&bar, instance, Rect{cell.x, cell.y + 3, kLookCount * kCellWidth - 8,
                                                    text_height(instance->font) + 2},
                               "Title bar");
    if (result < 0) return result;
    guiListAppend(list, bar);
    return RESULT_OK;
}

// A message box and a tooltip as they are shown, drawn in place.
ResultCode DrawBoxAndTooltip(GuiInstance* instance, int column, int y, const char* title,
                             const char* text)
{
    // A list of its own holds the box's buttons; it is destroyed on every path out of this
    // function.
    GuiComponentList buttons;
    guiListInit(&buttons, instance);
    const char* const captions[] = {"Yes", "No", "Cancel"};
    int x = 0;
    for (std::intptr_t i = 0; i < 3; ++i) {
        GuiButton* b = nullptr;
        const ResultCode r = guiCreateTextButton(&b, instance, 0, kGuiPushButton, guiDoNothingClick, i, captions[i],
                                                 instance->colours.dialogbodytext, -1, x, 0, kGuiDialogButtonPadX,
                                                 kGuiDialogButtonPadY);
        if (r < 0) {
            guiListDestroy(&buttons);
            return r;
        }
        guiListAppend(&buttons, b);
        // Each button starts where the previous one ended plus the dialog gap, so the row fits the
        // captions' widths.
        x += b->rect.w + kGuiDialogButtonGap;
        // The first button is marked hovered after it is created.
        if (i == 0) b->hover = true;
    }
    GuiWindow* box = nullptr;
    ResultCode result = guiCreateMessageWindow(&box, &buttons, text, instance, instance->colours.dialogbodytext, -1,
                                               column + 8, y, kGuiMessageMargin, kGuiMessageMargin, title, 0);
    // The buttons are shown only once the box exists; the box is drawn at once and then destroyed,
    // so only its pixels remain in the picture.
    if (result >= 0) {
        guiListSetShown(&buttons, true);
        guiRedrawWindow(box, kGuiDraw);
        guiDrawComponent(box);
        GuiWindow* tooltip = nullptr;
        const Rect r = guiWindowRect(box);
        result = guiCreateTooltipWindow(&tooltip, "A tooltip: kept on the screen, over everything else.", instance,
                                        column + 8, r.y + r.h + 12, 0);
        if (result >= 0) {
            guiRedrawWindow(tooltip, kGuiDraw);
            guiDrawComponent(tooltip);
            // The tooltip is destroyed right after it is drawn, like the box after it.
            guiDestroyComponent(tooltip);
        }
        guiDestroyComponent(box);
    }
    guiListDestroy(&buttons);
    return result;
}

ResultCode DrawColumn(BITMAP* target, GuiInstance* instance, int column, const char* heading)
{
    Label(target, instance, heading, column + 4, 4);
    for (int look = 0; look < kLookCount; ++look) {
        const Cell cell = CellAt(column, 0, look);
        // Look names sit above the table top, one font height plus 4 pixels up.
        Label(target, instance, kLookNames[look], cell.x, kTableTop - text_height(instance->font) - 4);
    }
    BITMAP* strip = MakeStrip(instance);
    BITMAP* image = MakeImage(36, 20);
    // Both bitmaps are needed; whichever one was made is freed before the error is returned.
    if (!strip || !image) {
        if (strip) destroy_bitmap(strip);
        if (image) destroy_bitmap(image);
        return ERR_NO_MEMORY;
    }
    GuiComponentList list;
    guiListInit(&list, instance);
    ResultCode result = BuildTable(&list, target, instance, column, strip, image);
    if (result >= 0) {
        guiListSetShown(&list, true);
        guiListDraw(&list);
        // The box starts at y = 36 + 7 * 28 + 8 = 240, below the seven table rows.
        result = DrawBoxAndTooltip(instance, column, kTableTop + 7 * kRowHeight + 8, "A message box",
                                   "Save the changes to this level first?");
    }
    // The list goes first; the bitmaps, which its controls were given, are freed only after it.
    guiListDestroy(&list);
    destroy_bitmap(strip);
    destroy_bitmap(image);
    return result;
}

// Draws with instance onto target, one page, then puts the instance back.
template <typename Draw> ResultCode OnTarget(GuiInstance* instance, BITMAP* target, Draw&& draw)
{
    // The whole instance is copied, but only the four fields changed here are put back; anything
    // else draw changes stays changed.
    const GuiInstance saved = *instance;
    instance->target = target;
    // With one page, guiDrawComponent draws each component once and keeps no previous flags for a
    // second page.
    instance->pageCount = 1;
    instance->pageIndex = 0;
    // With tooltips off, no tooltip countdown can open a window while the sheet is drawn.
    instance->tooltipsEnabled = false;
    const ResultCode result = draw();
    instance->target = saved.target;
    instance->pageCount = saved.pageCount;
    instance->pageIndex = saved.pageIndex;
    instance->tooltipsEnabled = saved.tooltipsEnabled;
    return result;
}

} // namespace

ResultCode guiDrawGallery(BITMAP* target, GuiInstance* normal, GuiInstance* error)
{
    // Both fonts are required because every label is written with the instance's font.
    if (!target || !normal || !error || !normal->font || !error->font) return ERR_SANITY;
    clear_to_color(target, kBackground);
    // The dividing line sits at x = 319, the last pixel of the first column; the second column
    // starts at x = 320.
    vline(target, kColumnWidth - 1, 0, target->h - 1, 4);
    ResultCode result =
        OnTarget(normal, target, [&] { return DrawColumn(target, normal, 0, "Normal instance (game scheme)"); });
    // If the first column fails, the second is not drawn.
    if (result < 0) return result;
    return OnTarget(error, target,
                    [&] { return DrawColumn(target, error, kColumnWidth, "Error instance (game scheme)"); });
}

namespace {

struct GalleryScreen {
    BITMAP* picture = nullptr;
};

ResultCode EnterGallery(ScreenModeNode* node)
{
    // The argument is the GalleryScreen that RunGuiGallery passed to RunScreenMode.
    auto* screen = static_cast<GalleryScreen*>(node->argument);
    // The game scheme is applied before drawing, so both columns use its colours.
    guiApplyScheme(GuiScheme::Game);
    screen->picture = create_bitmap_ex(InternalDepth, InternalWidth, InternalHeight);
    // On failure the picture stays null, and RunGuiGallery frees nothing.
    if (!screen->picture) return ERR_NO_MEMORY;
    const ResultCode result = guiDrawGallery(screen->picture, guiNormalInstance(), guiErrorInstance());
    // A drawing failure keeps the bitmap; RunGuiGallery frees it once the mode has finished.
    if (result < 0) return result;
    MarkDirty(node);
    return RESULT_OK;
}

ResultCode UpdateGallery(ScreenModeNode* node, int)
{
    // Keys are read only while this mode is on top, so a box or dialog above it takes them
    // instead.
    if (node != TopScreenMode()) return RESULT_OK;
    if (KeyPressed(KEY_M)) {
        guiMessageBox(guiNormalInstance(), "OK", "A message box", kGuiBoxFlags, "%s",
                      "Message boxes stand in the middle of the screen; Enter closes them.");
        return RESULT_OK;
    }
    if (KeyPressed(KEY_ESC) || CloseRequested.load()) {
        // Leaving only on the first button; otherwise the close request is cleared so the question
        // is not asked again on the next update.
        if (ConfirmQuit() == kDialogFirstButton)
            node->finished = -1;
        else
            CloseRequested.store(0);
    }
    return RESULT_OK;
}

ResultCode DrawGallery(ScreenModeNode* node)
{
    auto* screen = static_cast<GalleryScreen*>(node->argument);
    ComputeRedraw(node);
    // The fixed picture is blitted only when a redraw is due and there is a draw target.
    if (RedrawNow(node) && DrawTarget) blit(screen->picture, DrawTarget, 0, 0, 0, 0, InternalWidth, InternalHeight);
    return RESULT_OK;
}

const ScreenMode kGalleryMode = {EnterGallery, LeaveNothing, TickNothing, UpdateGallery, nullptr, DrawGallery, 0};

} // namespace

ResultCode RunGuiGallery()
{
    // The gallery needs the GUI already set up, because EnterGallery takes both instances from it.
    if (!GuiIsUp()) return ERR_GUI_NOT_INITIALISED;
    GalleryScreen screen;
    const ResultCode result = RunScreenMode(&kGalleryMode, &screen);
    // The picture is freed here whatever the result, including after a failed EnterGallery.
    if (screen.picture) destroy_bitmap(screen.picture);
    return result;
}
