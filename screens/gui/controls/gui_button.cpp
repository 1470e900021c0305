/*
 * Builds buttons as GUI components whose face is a picture kept in their own child list, and gives
 * the list code their handler table. Every creator goes through MakeButton, which places the face
 * 2 pixels inside the frame (4 for toggles); strip buttons also keep three looks that state
 * changes swap into the face. guiButtonRefresh works out the look from the pressed, hold, hover
 * and enabled state and hands it to guiButtonChangeState, which swaps images, sets on/off and
 * marks redraws. Activation flips a toggle, or sets a radio group by its message indices, before
 * the click handler runs.
 */
#include "screens/gui/controls/gui_button.h"

#include <allegro.h>
#include <new>

#include "platform/display/display_state.h"
#include "screens/gui/gui_instance.h"
#include "screens/gui/windows/gui_window.h"

namespace {

// These are all the flags that change or show on/off state. guiButtonChangeState refuses any of
// them for a push button, which is why guiButtonRefresh clears kGuiToggleBevel for push buttons.
constexpr std::uint32_t kToggleChanges = kGuiSetOn | kGuiSetOff | kGuiToggle | kGuiToggleBevel;

// How far the face sits in from the edges.
int FaceInset(int toggleMode) { return toggleMode == kGuiToggleButton ? 4 : 2; }

// The face lives in children, so destroying that list takes it and picture is only cleared. The
// three looks are sub-bitmaps of the caller's strip: destroy_bitmap frees those views but not the
// strip.
void DestroyButton(GuiComponent* component)
{
    auto* button = static_cast<GuiButton*>(component);
    guiListDestroy(&button->children);
    button->picture = nullptr;
    for (BITMAP** image : {&button->normalImage, &button->hoverImage, &button->pressedImage}) {
        if (*image) destroy_bitmap(*image);
        *image = nullptr;
    }
    guiFreeComponent(button);
}

// Only toggles with the same click handler share a radio group, so a push button or a toggle with
// another handler breaks the chain.
bool IsGroupMember(const GuiComponent* component, GuiClickHandler handler)
{
    const GuiButton* button = guiAsButton(const_cast<GuiComponent*>(component));
    return button && button->toggleMode == kGuiToggleButton && button->clickHandler == handler;
}

// The radio group around button: its first member and how many there are. A
// toggle whose message is no index of a group around it is a group of one.
void FindGroup(GuiButton* button, GuiButton*& first, std::intptr_t& count)
{
    first = button;
    count = 1;
    GuiComponentList* list = button->owner;
    // Without a list there are no neighbours, and a negative message is no index.
    if (!list || button->message < 0) return;
    GuiButton* walk = button;
    // Steps back one neighbour per index, and each one must carry message index-1. For message 2
    // it expects 1 and then 0, and stops on the member with 0. Any gap leaves the button a group
    // of one.
    for (std::intptr_t index = button->message; index > 0; --index) {
        GuiComponent* previous = guiListPrevious(list, walk);
        if (!previous || !IsGroupMember(previous, button->clickHandler) ||
            guiAsButton(previous)->message != index - 1)
            return;
        walk = guiAsButton(previous);
    }
    // Counts forward from the member with 0 while messages run 1, 2, and so on. With messages 0,
    // 1, 2 followed by a neighbour with message 5, the count is 3.
    std::intptr_t members = 1;
    for (GuiComponent* next = guiListNext(list, walk); next && IsGroupMember(next, button->clickHandler) &&
                                                       guiAsButton(next)->message == members;
         next = guiListNext(list, next))
        ++members;
    // The counted group must reach the clicked button's index, or the button stays a group of one.
    if (members <= button->message) return;
    first = walk;
    count = members;
}

ResultCode ActivateButton(GuiComponent* component, void* userArgument, const GuiClickInfo& click)
{
    auto* button = static_cast<GuiButton*>(component);
    if (button->toggleMode != kGuiPushButton) {
        GuiButton* first = nullptr;
        std::intptr_t count = 0;
        FindGroup(button, first, count);
        if (count == 1) {
            // A lone toggle just flips, and its bevel is redrawn only while it is shown.
            guiButtonChangeState(button, kGuiToggle | (button->shown ? std::uint32_t{kGuiToggleBevel} : 0u));
        } else {
            GuiButton* member = first;
            // Walks count list neighbours from first. The member whose message equals the clicked
            // one is set on and the rest off, so only the clicked index is on when the handler
            // runs.
            for (std::intptr_t i = 0; i < count && member; ++i) {
                const std::uint32_t change = member->message == button->message ? std::uint32_t{kGuiSetOn} : std::uint32_t{kGuiSetOff};
                guiButtonChangeState(member, change | (member->shown ? std::uint32_t{kGuiToggleBevel} : 0u));
                member = guiAsButton(guiListNext(button->owner, member));
            }
        }
    }
    // A missing handler counts as success. Errors pass back without marking the button as the
    // list's last activated, and positive results come back as RESULT_OK.
    const ResultCode result = button->clickHandler ? button->clickHandler(button, userArgument, click) : RESULT_OK;
    if (result < 0) return result;
    if (button->owner) button->owner->lastActivated = button;
    return RESULT_OK;
}

void InvalidateButton(GuiComponent* component, std::uint32_t flags)
{
    // Every invalidation goes through guiButtonRefresh, so the look is worked out again from the
    // state instead of taken from flags.
    guiButtonRefresh(static_cast<GuiButton*>(component), flags);
}

ResultCode ButtonInput(GuiComponent* component, GuiComponent** activatedOut, void* userArgument, int elapsedTicks)
{
    return guiPointerInput(component, activatedOut, userArgument, elapsedTicks);
}

void DrawButton(GuiComponent* component, std::uint32_t flags)
{
    auto* button = static_cast<GuiButton*>(component);
    const GuiInstance* instance = button->instance;
    BITMAP* target = instance->target;
    // Nothing is drawn until the instance has a target bitmap.
    if (!target) return;
    const Rect at = guiAbsoluteRect(button);
    const std::uint32_t look = flags & kGuiLooks;
    // Strip buttons carry their look in the face images, so the bevel frame is drawn only for
    // other buttons.
    if (!button->normalImage) {
        // The ring between frame and face, so that no stipple outlives the
        // disabled look.
        if (flags & kGuiDraw) {
            // For a push button the ring is 1 pixel wide, 1 pixel in. For a toggle it is 3 pixels
            // wide, partly covered later by the 2-pixel on/off bevel.
            const int inset = FaceInset(button->toggleMode);
            guiDrawBevel(target, Rect{at.x + 1, at.y + 1, at.w - 2, at.h - 2}, inset - 1, guiFlat(instance));
        }
        if (look) {
            // The outer 1-pixel frame shows the look: sunken while pressed, raised on hover, flat
            // otherwise.
            const GuiBevelColours frame = look == kGuiLookPressed ? guiSunken(instance)
                                        : look == kGuiLookHover   ? guiRaised(instance)
                                                                  : guiFlat(instance);
            guiDrawBevel(target, at, 1, frame);
        }
    }
    // Toggles get a 2-pixel bevel just inside the frame, sunken when on and raised when off. It is
    // drawn on a full draw or when only the on/off bevel changed.
    if (button->toggleMode == kGuiToggleButton && (flags & (kGuiToggleBevel | kGuiDraw)))
        guiDrawBevel(target, Rect{at.x + 1, at.y + 1, at.w - 2, at.h - 2}, 2,
                     button->on ? guiSunken(instance) : guiRaised(instance));
}

void DrawButtonChildren(GuiComponent* component) { guiListDraw(&static_cast<GuiButton*>(component)->children); }

const GuiHandlers kButtonHandlers = {DestroyButton, ActivateButton, InvalidateButton,
                                     ButtonInput,   DrawButton,     DrawButtonChildren};

// The head and the face picture; the face shows image.
ResultCode MakeButton(GuiButton** out, GuiInstance* instance, const Rect& rect, int pointerButton, int toggleMode,
                      GuiClickHandler clickHandler, std::intptr_t message, BITMAP* image, bool copy, int copyWidth,
                      int copyHeight, const char* tooltipText, GuiDropHandler dropHandler, int flags)
{
    // out must be given and must still hold nullptr, so an existing button is not overwritten.
    if (!out) return ERR_SANITY;
    if (*out) return ERR_POINTER_OCCUPIED;
    auto* button = new (std::nothrow) GuiButton{};
    if (!button) return ERR_NO_MEMORY;
    guiInitComponent(button, kGuiButton, &kButtonHandlers, instance, rect, pointerButton, tooltipText, dropHandler,
                     flags);
    // Any toggleMode other than kGuiPushButton is stored as kGuiToggleButton, so grouping and
    // insets only ever see these two values.
    button->toggleMode = toggleMode == kGuiPushButton ? kGuiPushButton : kGuiToggleButton;
    button->clickHandler = clickHandler;
    button->message = message;
    guiListInit(&button->children, instance);
    button->children.owner = button;
    const int inset = FaceInset(button->toggleMode);
    // The face rect is relative to the button. A 40x30 push button gets a 36x26 face at (2,2); a
    // toggle of the same size gets 32x22 at (4,4).
    const Rect faceRect{inset, inset, rect.w - 2 * inset, rect.h - 2 * inset};
    const ResultCode result = guiCreatePicture(&button->picture, instance, faceRect, image, copy, copyWidth,
                                               copyHeight, nullptr, nullptr, flags & kGuiMasked);
    if (result < 0) {
        delete button;
        return result;
    }
    // The face joins the child list, which DrawButtonChildren draws and DestroyButton frees.
    guiListAppend(&button->children, button->picture);
    // The first refresh sets the starting look and asks for a full draw.
    guiButtonRefresh(button, 0);
    *out = button;
    return RESULT_OK;
}

} // namespace

ResultCode guiCreateImageButton(GuiButton** out, GuiInstance* instance, const Rect& rect, int pointerButton,
                                int toggleMode, GuiClickHandler clickHandler, std::intptr_t message, BITMAP* image,
                                bool copy, int copyWidth, int copyHeight, const char* tooltipText,
                                GuiDropHandler dropHandler, int flags)
{
    return MakeButton(out, instance, rect, pointerButton, toggleMode, clickHandler, message, image, copy, copyWidth,
                      copyHeight, tooltipText, dropHandler, flags);
}

ResultCode guiCreateStripButtonAt(GuiButton** out, GuiInstance* instance, int x, int y, int pointerButton,
                                  int toggleMode, GuiClickHandler clickHandler, std::intptr_t message, BITMAP* strip,
                                  const char* tooltipText, GuiDropHandler dropHandler, int flags)
{
    if (!out || !strip) return ERR_SANITY;
    if (*out) return ERR_POINTER_OCCUPIED;
    // Each look is a third of the strip's height, by integer division. A 32x62 strip gives three
    // 32x20 looks, and its last two rows go unused.
    const int third = strip->h / 3;
    if (third <= 0) return ERR_GRAPHICS;
    BITMAP* looks[3] = {};
    for (int i = 0; i < 3; ++i) {
        // The looks are sub-bitmaps that share the strip's pixels, so the strip must outlive the
        // button.
        looks[i] = create_sub_bitmap(strip, 0, i * third, strip->w, third);
        if (!looks[i]) {
            // When a cut fails, the looks made so far are freed before returning.
            for (BITMAP* made : looks)
                if (made) destroy_bitmap(made);
            return ERR_GRAPHICS;
        }
    }
    // The frame adds twice the inset, so 32x20 looks make a 36x24 push button or a 40x28 toggle.
    const int border = 2 * FaceInset(toggleMode == kGuiPushButton ? kGuiPushButton : kGuiToggleButton);
    // The face shows looks[0] without a copy, so guiButtonChangeState can later point it at
    // another look.
    const ResultCode result = MakeButton(out, instance, Rect{x, y, strip->w + border, third + border}, pointerButton,
                                         toggleMode, clickHandler, message, looks[0], false, 0, 0, tooltipText,
                                         dropHandler, flags);
    if (result < 0) {
        for (BITMAP* made : looks) destroy_bitmap(made);
        return result;
    }
    (*out)->normalImage = looks[0];
    (*out)->hoverImage = looks[1];
    (*out)->pressedImage = looks[2];
    return RESULT_OK;
}

ResultCode guiCreateTextButton(GuiButton** out, GuiInstance* instance, int pointerButton, int toggleMode,
                               GuiClickHandler clickHandler, std::intptr_t message, const char* text, int textColour,
                               int textBackground, int x, int y, int padX, int padY, const char* tooltipText,
                               GuiDropHandler dropHandler, int flags)
{
    if (!out || !text) return ERR_SANITY;
    if (*out) return ERR_POINTER_OCCUPIED;
    // The font measures and draws the face, so a text button needs an instance that already has
    // one.
    if (!instance->font) return ERR_GUI_NOT_INITIALISED;
    // The face is the text plus padding plus a 1-pixel bevel on each side: 50-pixel text with padX
    // 3 gives a 58-pixel face.
    const int faceW = text_length(instance->font, text) + 2 * (padX + 1);
    const int faceH = text_height(instance->font) + 2 * (padY + 1);
    BITMAP* face = create_bitmap_ex(InternalDepth, faceW, faceH);
    if (!face) return ERR_NO_MEMORY;
    clear_to_color(face, instance->colours.controlsmedium);
    guiDrawBevel(face, Rect{0, 0, faceW, faceH}, 1, guiRaised(instance));
    textout_ex(face, instance->font, text, padX + 1, padY + 1, textColour, textBackground);
    const int border = 2 * FaceInset(toggleMode == kGuiPushButton ? kGuiPushButton : kGuiToggleButton);
    // copy is true, so the picture keeps its own copy and the temporary face is freed whatever the
    // result.
    const ResultCode result = MakeButton(out, instance, Rect{x, y, faceW + border, faceH + border}, pointerButton,
                                         toggleMode, clickHandler, message, face, true, faceW, faceH, tooltipText,
                                         dropHandler, flags);
    destroy_bitmap(face);
    return result;
}

void guiButtonSetImage(GuiButton* button, BITMAP* bitmap) { guiPictureSetBitmap(button->picture, bitmap); }

BITMAP* guiButtonGetImage(const GuiButton* button) { return guiPictureGetBitmap(button->picture); }

int guiButtonState(const GuiButton* button)
{
    // A hovered toggle that is on gives 0x12, and a push button never reports 0x10.
    return (button->hover ? 2 : 0) | (button->toggleMode == kGuiToggleButton && button->on ? 0x10 : 0);
}

bool guiButtonIsOn(const GuiButton* button) { return button->on; }

void guiButtonSetOn(GuiButton* button, bool on)
{
    // Push buttons are ignored here instead of getting the error guiButtonChangeState would
    // return.
    if (button->toggleMode == kGuiPushButton) return;
    guiButtonChangeState(button, (on ? std::uint32_t{kGuiSetOn} : std::uint32_t{kGuiSetOff}) |
                                     (button->shown ? std::uint32_t{kGuiToggleBevel} : 0u));
}

ResultCode guiButtonChangeState(GuiButton* button, std::uint32_t flags)
{
    // A refused push button is left wholly unchanged.
    if ((flags & kToggleChanges) && button->toggleMode == kGuiPushButton) return ERR_GUI_BAD_BUTTON_MESSAGE;
    if (button->normalImage) {
        // Only strip buttons swap face images, with pressed taking priority over hover and hover
        // over normal.
        if (flags & kGuiLookPressed)
            guiPictureSetBitmap(button->picture, button->pressedImage);
        else if (flags & kGuiLookHover)
            guiPictureSetBitmap(button->picture, button->hoverImage);
        else if (flags & kGuiLookNormal)
            guiPictureSetBitmap(button->picture, button->normalImage);
    }
    // kGuiToggle turns into SetOn or SetOff depending on the current state. If both end up set,
    // SetOff wins because it is applied last.
    if (flags & kGuiToggle) flags |= button->on ? kGuiSetOff : kGuiSetOn;
    if (flags & kGuiSetOn) button->on = true;
    if (flags & kGuiSetOff) button->on = false;
    if (flags & kGuiToggleBevel) button->redrawFlags |= kGuiToggleBevel;
    // The on/off bits are kept away from guiSetState, while the look and redraw bits pass through.
    guiSetState(button, flags & ~(kGuiSetOn | kGuiSetOff | kGuiToggle));
    // A full draw also invalidates the face, so it is redrawn along with the frame.
    if (flags & kGuiDraw) guiListInvalidate(&button->children);
    return RESULT_OK;
}

void guiButtonRefresh(GuiButton* button, std::uint32_t flags)
{
    std::uint32_t look = kGuiLookNormal;
    // The look is pressed when the pointer presses the button or a shortcut holds it through
    // holdCount. A disabled button always shows normal.
    if ((button->pressed || button->holdCount > 0) && button->enabled)
        look = kGuiLookPressed;
    else if (button->hover && button->enabled)
        look = kGuiLookHover;
    // The caller's look and on/off bits are replaced, so a refresh never changes whether a toggle
    // is on, and it always asks for a full draw.
    flags = (flags & ~(kGuiLooks | kGuiSetOn | kGuiSetOff | kGuiToggle)) | look | kGuiDraw;
    // Push buttons must lose kGuiToggleBevel, or guiButtonChangeState would refuse the refresh.
    if (button->toggleMode == kGuiToggleButton)
        flags |= kGuiToggleBevel;
    else
        flags &= ~kGuiToggleBevel;
    guiButtonChangeState(button, flags);
}

ResultCode guiDoNothingClick(GuiComponent*, void*, const GuiClickInfo&) { return RESULT_OK; }

ResultCode guiOpenWindowClick(GuiComponent* component, void* userArgument, const GuiClickInfo&)
{
    GuiButton* button = guiAsButton(component);
    if (!button) return ERR_SANITY;
    // Here the message holds the window pointer, and a zero message is refused.
    auto* window = reinterpret_cast<GuiWindow*>(button->message);
    if (!window) return ERR_SANITY;
    return guiRunWindow(window, userArgument);
}

GuiButton* guiAsButton(GuiComponent* component)
{
    // A null component also gives nullptr.
    return component && component->kind == kGuiButton ? static_cast<GuiButton*>(component) : nullptr;
}
