/*
 * Builds and runs message boxes. guiRunMessageBox makes a component list of one to three closing
 * buttons with their Enter and Esc shortcuts, wraps the text into a message window and runs it as
 * a dialog. The button that closed the box gives the answer. Any failure gives kGuiLastButton, and
 * the text is printed to standard output instead. The variadic wrappers format their text with
 * Format and choose the captions, and the two-button ones go through AskTwo.
 */
#include "screens/gui/windows/gui_message_box.h"

#include <allegro.h>
#include <cstdarg>
#include <cstdio>

#include "ground/errors/user_messages.h"
#include "screens/gui/controls/gui_button.h"
#include "screens/gui/controls/gui_shortcut.h"
#include "screens/gui/gui_instance.h"
#include "screens/gui/gui_list.h"
#include "screens/gui/windows/gui_window.h"

namespace {

// Formatted text longer than 16383 bytes is cut off.
constexpr std::size_t kTextBufferSize = 16384;
constexpr int kMaxButtons = 3;

// Enter and keypad Enter press the first button, Esc the last.
ResultCode AddShortcut(GuiComponentList* list, int key, GuiComponent* target)
{
    GuiShortcut* shortcut = nullptr;
    const ResultCode result =
        guiCreateShortcut(&shortcut, list->instance, key, kGuiAnyModifiers, kGuiOnPress, target);
    if (result < 0) return result;
    guiListAppend(list, shortcut);
    return RESULT_OK;
}

ResultCode AddButton(GuiComponentList* list, const char* caption, std::intptr_t message, int x, const char* tooltip,
                     GuiButton** made)
{
    GuiInstance* instance = list->instance;
    GuiButton* button = nullptr;
    const ResultCode result =
        guiCreateTextButton(&button, instance, 0, kGuiPushButton, guiDoNothingClick, message, caption,
                            instance->colours.dialogbodytext, -1, x, 0, kGuiDialogButtonPadX, kGuiDialogButtonPadY,
                            tooltip, nullptr, kGuiClosesDialog);
    if (result < 0) return result;
    // The list holds the button, and made lets the caller place the next one and bind keys to it.
    guiListAppend(list, button);
    *made = button;
    return RESULT_OK;
}

// The buttons of a box in a row from x = 0, then its keys.
ResultCode BuildButtons(GuiComponentList* list, const char* const* captions, int count)
{
    // Only a box of three buttons has a middle answer. A box of one or two uses kTwo, so a single
    // button answers kGuiFirstButton.
    static const std::intptr_t kThree[] = {kGuiFirstButton, kGuiMiddleNo, kGuiLastButton};
    static const std::intptr_t kTwo[] = {kGuiFirstButton, kGuiLastButton};
    const std::intptr_t* messages = count == 3 ? kThree : kTwo;
    GuiButton* buttons[kMaxButtons] = {};
    int x = 0;
    for (int i = 0; i < count; ++i) {
        const ResultCode result = AddButton(list, captions[i], messages[i], x, nullptr, &buttons[i]);
        if (result < 0) return result;
        // Buttons 60 and 50 pixels wide are placed at x 0 and 70, each starting 10 pixels after
        // the one before ends.
        x += buttons[i]->rect.w + kGuiDialogButtonGap;
    }
    ResultCode result = AddShortcut(list, KEY_ENTER, buttons[0]);
    if (result >= 0) result = AddShortcut(list, KEY_ENTER_PAD, buttons[0]);
    // A box with one button gets no Esc key, so Enter is its only key.
    if (result >= 0 && count > 1) result = AddShortcut(list, KEY_ESC, buttons[count - 1]);
    return result;
}

// What a box that cannot be shown does with its text: the user still reads it.
void PrintInstead(const char* title, const char* text)
{
    PrintToStdout(std::string(title ? title : "") + "\n" + (text ? text : "") + "\n");
}

__attribute__((format(printf, 1, 0))) std::string Format(const char* format, va_list arguments)
{
    char text[kTextBufferSize];
    std::vsnprintf(text, sizeof text, format, arguments);
    return text;
}

} // namespace

int guiRunMessageBox(GuiInstance* instance, const char* const* captions, int captionCount, const char* title,
                     int flags, const char* text)
{
    // Bad arguments print the text and give the negative answer without showing anything.
    if (!instance || captionCount < 1 || captionCount > kMaxButtons) {
        PrintInstead(title, text);
        return kGuiLastButton;
    }
    GuiComponentList list;
    guiListInit(&list, instance);
    // Half a box could leave no way out, or put Esc on Yes: none at all.
    if (BuildButtons(&list, captions, captionCount) < 0) {
        guiListDestroy(&list);
        PrintInstead(title, text);
        return kGuiLastButton;
    }
    GuiWindow* window = nullptr;
    // The list goes into the message window, and the window is laid out from the text.
    ResultCode result = guiCreateMessageWindow(&window, &list, text, instance, instance->colours.dialogbodytext, -1, 0,
                                               0, kGuiMessageMargin, kGuiMessageMargin, title, flags);
    if (result < 0) {
        guiListDestroy(&list);
        PrintInstead(title, text);
        return kGuiLastButton;
    }
    result = guiRunWindow(window, nullptr);
    // A dialog that fails to run counts as cancelled, and its text is printed.
    const int answer = result < 0 ? kGuiLastButton : guiDialogResult(&list);
    if (result < 0) PrintInstead(title, text);
    // The window is destroyed before the list that its buttons belong to.
    guiDestroyComponent(window);
    guiListDestroy(&list);
    return answer;
}

void guiMessageBox(GuiInstance* instance, const char* buttonCaption, const char* title, int flags,
                   const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const std::string text = Format(format, arguments);
    va_end(arguments);
    const char* captions[] = {buttonCaption};
    guiRunMessageBox(instance, captions, 1, title, flags, text.c_str());
}

int guiAskYesNoCancel(GuiInstance* instance, const char* title, int flags, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const std::string text = Format(format, arguments);
    va_end(arguments);
    const char* captions[] = {"Yes", "No", "Cancel"};
    return guiRunMessageBox(instance, captions, 3, title, flags, text.c_str());
}

namespace {
// Takes a va_list, so every two-button wrapper formats through one path between its own va_start
// and va_end.
__attribute__((format(printf, 6, 0))) bool AskTwo(GuiInstance* instance, const char* first, const char* second,
                                                  const char* title, int flags, const char* format,
                                                  va_list arguments)
{
    const std::string text = Format(format, arguments);
    const char* captions[] = {first, second};
    // Any answer other than the first button, including the box being closed some other way, gives
    // false.
    return guiRunMessageBox(instance, captions, 2, title, flags, text.c_str()) == kGuiFirstButton;
}
} // namespace

bool guiAskTwoButtons(GuiInstance* instance, const char* firstCaption, const char* secondCaption, const char* title,
                      int flags, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const bool yes = AskTwo(instance, firstCaption, secondCaption, title, flags, format, arguments);
    va_end(arguments);
    return yes;
}

bool guiAskOkCancel(GuiInstance* instance, const char* title, int flags, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const bool yes = AskTwo(instance, "OK", "Cancel", title, flags, format, arguments);
    va_end(arguments);
    return yes;
}

bool guiAskYesNo(GuiInstance* instance, const char* title, int flags, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const bool yes = AskTwo(instance, "Yes", "No", title, flags, format, arguments);
    va_end(arguments);
    return yes;
}

bool guiAskContinueAbort(GuiInstance* instance, const char* title, int flags, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const bool yes = AskTwo(instance, "Continue", "Abort", title, flags, format, arguments);
    va_end(arguments);
    return yes;
}

ResultCode guiAddOkCancelRow(GuiComponentList* list, int x, int y, const char* okCaption, const char* cancelCaption,
                             const char* okTooltip, const char* cancelTooltip)
{
    // The list must already belong to an instance, because the buttons are created for it.
    if (!list || !list->instance) return ERR_SANITY;
    GuiButton* ok = nullptr;
    ResultCode result = AddButton(list, okCaption, kGuiFirstButton, x, okTooltip, &ok);
    if (result < 0) return result;
    // AddButton places buttons at y 0, so the row's y is set afterwards.
    ok->rect.y = y;
    GuiButton* cancel = nullptr;
    // Cancel starts 10 pixels after OK's right edge, so it follows OK's width as measured from its
    // caption.
    result = AddButton(list, cancelCaption, kGuiLastButton, ok->rect.x + ok->rect.w + kGuiDialogButtonGap,
                       cancelTooltip, &cancel);
    if (result < 0) return result;
    cancel->rect.y = y;
    // If a button or a shortcut fails, the result says so, but whatever was already added stays in
    // the list.
    result = AddShortcut(list, KEY_ENTER, ok);
    if (result >= 0) result = AddShortcut(list, KEY_ENTER_PAD, ok);
    if (result >= 0) result = AddShortcut(list, KEY_ESC, cancel);
    return result;
}
