/*
 * Brings up and tears down the program's two toolkit instances, and routes user-message boxes and
 * page flips to them. guiStart creates the error instance, then the normal one, colours both,
 * fills in font, callbacks, tooltip settings and pages, and only then registers the message,
 * yes/no and page-changed handlers. guiShutdown unregisters those handlers before destroying
 * either instance. gNormal and gError are the shared state: they are nullptr while the GUI is
 * down, and the entry points that need both return early without them.
 */
#include "screens/gui/gui_core.h"

#include <allegro.h>

#include "ground/errors/error_registry.h"
#include "ground/errors/user_messages.h"
#include "ground/settings/settings.h"
#include "platform/display/display_state.h"
#include "platform/display/frame_presenter.h"
#include "platform/display/palettes.h"
#include "platform/loop/main_loop.h"
#include "screens/gui/gui_instance.h"
#include "screens/gui/windows/gui_dialog.h"
#include "screens/gui/windows/gui_message_box.h"
#include "screens/gui/windows/gui_window.h"

namespace {

GuiInstance* gNormal = nullptr;
GuiInstance* gError = nullptr;

// Reads the scheme's row of settings indices, taking one entry for each GuiColours field in field
// order.
GuiColours SchemeColours(GuiSchemeId id)
{
    const std::int32_t* c = settings::guicolourschemes[id];
    return GuiColours{c[ControlsMedium],    c[ControlsLight],     c[ControlsDark],       c[ControlsLightVery],
                      c[ControlsDarkVery],  c[DialogBodyText],    c[TitleBar],           c[TitleBarText],
                      c[TooltipBackground], c[TooltipBorder],     c[TooltipText]};
}

// Allegro's own dialogs look like the normal instance.
void ColourAllegroDialogs(const RGB* palette)
{
    const GuiColours& c = gNormal->colours;
    gui_fg_color = guiColourIndexToColour(c.dialogbodytext, palette);
    gui_bg_color = guiColourIndexToColour(c.controlsmedium, palette);
    gui_mg_color = guiColourIndexToColour(c.controlslightvery, palette);
}

GuiInstance* InstanceFor(BoxInstance which) { return which == BoxInstance::Error ? gError : gNormal; }

// The text is passed as the argument of "%s", so a percent sign in it is printed rather than read
// as a format directive.
void ShowBox(const MessageBoxRequest& request)
{
    guiMessageBox(InstanceFor(request.instance), request.button.c_str(), request.title.c_str(), request.flags, "%s",
                  request.text.c_str());
}

// Any answer other than yes, including closing the box, reports kDialogLastOrClosed.
int AskBox(const YesNoRequest& request)
{
    return guiAskYesNo(InstanceFor(request.instance), request.title.c_str(), request.flags, "%s",
                       request.text.c_str())
               ? kDialogFirstButton
               : kDialogLastOrClosed;
}

// Colours are left alone here, because guiApplyScheme sets them. Page count and index come from
// the display, so an instance filled after a flip starts on the current page.
void Fill(GuiInstance* instance)
{
    instance->font = MainFont();
    instance->runWindow = guiRunDialogMode;
    instance->showWindow = guiPagedShowWindow;
    instance->hideWindow = guiPagedHideWindow;
    instance->tooltipsEnabled = settings::enabletooltips != 0;
    instance->tooltipDelay = static_cast<int>(settings::tooltiptimetodisplay);
    guiSetPages(instance, PageCount(), CurrentPage());
    instance->target = DrawTarget;
}

void OnPageChanged(int pageIndex, BITMAP* target) { guiPageChanged(pageIndex, target); }

} // namespace

ResultCode guiStart()
{
    ResultCode result = RegisterGuiErrors();
    // An error set that is already registered is accepted, so the GUI can be started again after a
    // shutdown.
    if (result < 0 && result != ERR_ALREADY_REGISTERED) return result;
    result = guiCreateInstance(&gError);
    if (result < 0) return result;
    // If the normal instance cannot be made, the error instance is destroyed too, leaving both
    // nullptr.
    result = guiCreateInstance(&gNormal);
    if (result < 0) {
        guiDestroyInstance(gError);
        gError = nullptr;
        return result;
    }
    // This needs both instances, which is why it comes after both creations and before Fill.
    guiApplyScheme(GuiScheme::Game);
    Fill(gError);
    Fill(gNormal);
    // Every text of the toolkit needs a font.
    if (!gNormal->font) {
        // This destroys both instances. The handlers are not registered yet at this point.
        guiShutdown();
        return ERR_GUI_NOT_INITIALISED;
    }
    SetPageChangedHandler(OnPageChanged);
    SetMessageBoxHandler(ShowBox);
    SetYesNoBoxHandler(AskBox);
    return RESULT_OK;
}

void guiShutdown()
{
    // The handlers are unregistered first, so no message box or page flip reaches an instance that
    // is being destroyed. Calling guiShutdown again only deletes nullptr.
    if (gNormal) {
        SetMessageBoxHandler(nullptr);
        SetYesNoBoxHandler(nullptr);
        SetPageChangedHandler(nullptr);
    }
    guiDestroyInstance(gNormal);
    gNormal = nullptr;
    guiDestroyInstance(gError);
    gError = nullptr;
}

ResultCode InitGui() { return guiStart(); }
void ShutdownGui() { guiShutdown(); }
bool GuiIsUp() { return gNormal != nullptr; }

GuiInstance* guiNormalInstance() { return gNormal; }
GuiInstance* guiErrorInstance() { return gError; }

void guiApplyScheme(GuiScheme scheme)
{
    // Does nothing while the GUI is down. Game picks the game and error-game schemes with the
    // standard palette; Frontend picks the frontend ones with PaletteFrontFirst.
    if (!gNormal || !gError) return;
    const bool game = scheme == GuiScheme::Game;
    guiSetColours(gNormal, SchemeColours(game ? GuiSchemeGame : GuiSchemeFrontend));
    guiSetColours(gError, SchemeColours(game ? GuiSchemeErrorGame : GuiSchemeErrorFrontend));
    ColourAllegroDialogs(PaletteData(game ? PaletteStandard : PaletteFrontFirst));
}

// Unlike guiApplyScheme, this leaves Allegro's dialogs in their old colours.
void guiSetBothColours(const GuiColours& normal, const GuiColours& error)
{
    if (!gNormal || !gError) return;
    guiSetColours(gNormal, normal);
    guiSetColours(gError, error);
}

void guiPageChanged(int pageIndex, BITMAP* target)
{
    // Each instance keeps its page count; guiSetPages folds any index other than 1 to 0.
    for (GuiInstance* instance : {gError, gNormal}) {
        if (!instance) continue;
        guiSetPages(instance, instance->pageCount, pageIndex);
        instance->target = target;
    }
}
