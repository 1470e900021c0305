/*
 * Builds and shows the about box. GatherAboutFacts reads the library's drivers, screen and desktop
 * and the settings into an AboutFacts. AboutText turns those facts into the box's lines through a
 * bounded Buffer, and ShowAboutBox puts that text in a toolkit message window. Because gathering
 * is kept apart from formatting, the text can be built from any facts without a running display.
 * When the window cannot be built, the same text goes to standard output instead.
 */
#include "screens/frontend/about_box.h"

#include <algorithm>

#include <allegro.h>
#include <allegro/internal/aintern.h>

#include "ground/settings/settings.h"
#include "ground/text_format.h"
#include "platform/display/display_state.h"
#include "ground/errors/user_messages.h"
#include "screens/gui/gui.h"

namespace {

constexpr std::size_t kAboutBufferSize = 16384;

// The room above and below the text: the toolkit's margin when the box fits
// the screen with it, less when the 33 lines of the box would not.
int VerticalMargin(GuiInstance* instance, const std::string& text, int buttonHeight)
{
    // The fixed height is the title line with two pixels over, the text lines, the button and four
    // pixels. A third of what the screen has left goes above and below. With 8-pixel lines, 33
    // lines and a 20-pixel button that is 10 + 264 + 20 + 4 = 298, so a 480-pixel screen gives
    // (480 - 298) / 3 = 60, which is then clamped to 0..kGuiMessageMargin.
    const int lineHeight = text_height(instance->font);
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    const int fixedHeight = (lineHeight + 2) + lines * lineHeight + buttonHeight + 4;
    return std::clamp((guiScreenHeight() - fixedHeight) / 3, 0, kGuiMessageMargin);
}

std::string DriverName(int id)
{
    // Reads the id's four bytes from the highest down: a printable ASCII byte stays as itself and
    // any other becomes '?'. Bytes 0x41 0x42 0x43 0x00 give "ABC?".
    if (id == 0) return "auto";
    std::string name;
    for (int i = 0; i < 4; ++i) {
        const char c = static_cast<char>((id >> (24 - 8 * i)) & 0xFF);
        name += c >= 32 && c < 127 ? c : '?';
    }
    return name;
}

const char* OnOff(bool on) { return on ? "ON" : "OFF"; }
const char* EnabledDisabled(bool on) { return on ? "Enabled" : "Disabled"; }

// A bulleted line: a space, the grave accent, a space and the text.
std::string Bullet(const std::string& text) { return " ` " + text + "\n"; }

class Buffer {
public:
    void Add(const std::string& line)
    {
        // A line that would bring the text to the size or past it is dropped whole, so the text
        // stays under 16384 characters. A later, shorter line can still go in.
        if (text_.size() + line.size() < kAboutBufferSize) text_ += line;
    }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

} // namespace

const char* zpGetOSTypeString(int osType)
{
    // Values not listed fall to the default, which names this function.
    switch (osType) {
    case 0: return "unknown, or regular MSDOS";
    case OSTYPE_BEOS: return "BeOS";
    case OSTYPE_DARWIN: return "Darwin";
    case OSTYPE_DOSEMU: return "Linux DOSEMU";
    case OSTYPE_FREEBSD: return "FreeBSD";
    case OSTYPE_IRIX: return "IRIX";
    case OSTYPE_MACOS: return "MacOS";
    case OSTYPE_MACOSX: return "MacOS X";
    case OSTYPE_NETBSD: return "NetBSD";
    case OSTYPE_OPENDOS: return "Caldera OpenDOS";
    case OSTYPE_OS2: return "OS/2";
    case OSTYPE_QNX: return "QNX";
    case OSTYPE_SUNOS: return "SunOS/Solaris";
    case OSTYPE_LINUX: return "Linux";
    case OSTYPE_UNIX: return "Unknown Unix variant";
    case OSTYPE_WIN2000: return "Windows 2000";
    case OSTYPE_WIN2003: return "Windows 2003";
    case OSTYPE_WIN95: return "Windows 95";
    case OSTYPE_WIN98: return "Windows 98";
    case OSTYPE_WARP: return "OS/2 Warp 3";
    case OSTYPE_WIN3: return "Windows 3.1 or earlier";
    case OSTYPE_WINME: return "Windows ME";
    case OSTYPE_WINNT: return "Windows NT";
    case OSTYPE_WINVISTA: return "Windows Vista (or above)";
    case OSTYPE_WINXP: return "Windows XP";
    default: return "OS type needs to be added to zpGetOSTypeString()";
    }
}

AboutFacts GatherAboutFacts()
{
    AboutFacts f;
    f.compressionScheme = settings::compressionschemetouseforsaving;
    f.osType = os_type;
    // Each driver and the screen are read only when present and are zero otherwise. With no
    // graphics driver the mode counts as windowed.
    f.driverId = gfx_driver ? gfx_driver->id : 0;
    f.gfxCapabilities = gfx_capabilities;
    f.screenWidth = screen ? SCREEN_W : 0;
    f.screenHeight = screen ? SCREEN_H : 0;
    f.screenDepth = screen ? bitmap_color_depth(screen) : 0;
    f.windowed = !gfx_driver || gfx_driver->windowed;
    // No system driver, or a failed query, leaves the desktop size at 0x0.
    if (!system_driver || get_desktop_resolution(&f.desktopWidth, &f.desktopHeight) != 0)
        f.desktopWidth = f.desktopHeight = 0;
    f.desktopDepth = system_driver ? desktop_color_depth() : 0;
    f.doubleBuffer = Presentation.doubleBuffer;
    f.pageFlip = Presentation.pageFlip;
    f.waitForRetrace = _wait_for_vsync != 0;
    f.accurateFps = settings::enablefpsmeasurement != 0;
    f.overrideDepth = static_cast<int>(settings::gfxcolourdepthtouse);
    f.overrideWithDesktop = settings::gfxoverridecolourdepthwithdesktopcolourdepth != 0;
    f.soundDriverId = digi_driver ? digi_driver->id : 0;
    f.midiDriverId = midi_driver ? midi_driver->id : 0;
    f.soundEffects = settings::enablesoundeffects != 0;
    f.music = settings::enablemusic != 0;
    f.settingsName = settings::settingsname;
    return f;
}

std::string AboutText(const AboutFacts& f)
{
    Buffer b;
    b.Add(FormatText("Coopla %s\n%s. %s\n", "0.3.0.0", "LINUX version", "Static-build"));
    b.Add(FormatText("Built using %s %s\n", "GCC", "4.5.2"));
    // Scheme 0 reads "Using no compression (scheme #0)"; any other scheme drops the "no ".
    b.Add(FormatText("PMG file version: %d (Using %scompression (scheme #%u) for saving)\n", 7,
                     f.compressionScheme == 0 ? "no " : "", static_cast<unsigned>(f.compressionScheme)));
    b.Add(FormatText("Number of level-tunes: %d\n", 5));
    b.Add(FormatText("\nAllegro version: %s %s%s\n", "4.2.3", "Unix", ""));
    b.Add(FormatText("PMASK version: %d\n", 4));
    b.Add(FormatText("\nRunning under %s\n", zpGetOSTypeString(f.osType)));
    b.Add(FormatText("\nAllegro Display-driver-ID: %s\nAllegro GFX_caps: %X\n", DriverName(f.driverId).c_str(),
                     static_cast<unsigned>(f.gfxCapabilities)));
    b.Add(FormatText("Coopla display mode: %dx%d %dbpp (%s).\n", f.screenWidth, f.screenHeight, f.screenDepth,
                     f.windowed ? "windowed" : "fullscreen"));
    b.Add(FormatText("%s display mode: %dx%d %dbpp.\n", f.windowed ? "Desktop" : "'Desktop'", f.desktopWidth,
                     f.desktopHeight, f.desktopDepth));
    b.Add(FormatText("Internal graphics: %dx%d %dbpp.\n", InternalWidth, InternalHeight, InternalDepth));
    b.Add("\n");
    b.Add(Bullet(FormatText("Double buffering: %s", OnOff(f.doubleBuffer))));
    b.Add(Bullet(FormatText("Page-flipping: %s", OnOff(f.pageFlip))));
    b.Add(Bullet(FormatText("Wait for vertical retrace: %s", OnOff(f.waitForRetrace))));
    b.Add(Bullet(FormatText("Accurate FPS measurement: %s", OnOff(f.accurateFps))));
    b.Add(Bullet(FormatText("Override display-mode bpp: %d", f.overrideDepth)));
    b.Add(Bullet(FormatText("Override display-mode bpp with desktop bpp: %s", OnOff(f.overrideWithDesktop))));
    b.Add(FormatText("\nAllegro Sound-driver-ID: %s\n", DriverName(f.soundDriverId).c_str()));
    b.Add(FormatText("Allegro MIDI-driver-ID: %s\n", DriverName(f.midiDriverId).c_str()));
    b.Add("\n");
    b.Add(Bullet(FormatText("Sound effects: %s", EnabledDisabled(f.soundEffects))));
    b.Add(Bullet(FormatText("Music: %s", EnabledDisabled(f.music))));
    b.Add("\n");
    b.Add(Bullet(FormatText("INI settings name: %s", f.settingsName.c_str())));
    b.Add("\nMore about Coopla: see the README that came with it.\n");
    return b.Text();
}

void ShowAboutBox()
{
    const std::string text = AboutText(GatherAboutFacts());
    GuiInstance* instance = guiNormalInstance();
    // Built like the toolkit's message box, with less room above and below the
    // text: its 32 lines only fit the screen that way.
    GuiComponentList list;
    guiListInit(&list, instance);
    GuiButton* cool = nullptr;
    GuiWindow* window = nullptr;
    // Each later step runs only while every earlier one returned a non-negative result. The first
    // failure therefore skips the rest and leads to the fallback below.
    ResultCode result = guiCreateTextButton(&cool, instance, 0, kGuiPushButton, guiDoNothingClick, kGuiFirstButton,
                                            "Cool", instance->colours.dialogbodytext, -1, 0, 0, kGuiDialogButtonPadX,
                                            kGuiDialogButtonPadY, nullptr, nullptr, kGuiClosesDialog);
    if (result >= 0) guiListAppend(&list, cool);
    // Both Enter keys press the same button, and the button closes the dialog.
    for (const int key : {KEY_ENTER, KEY_ENTER_PAD}) {
        GuiShortcut* shortcut = nullptr;
        if (result >= 0) result = guiCreateShortcut(&shortcut, instance, key, kGuiAnyModifiers, kGuiOnPress, cool);
        if (result >= 0) guiListAppend(&list, shortcut);
    }
    // The margin needs the button's height, so the window is made last.
    if (result >= 0)
        result = guiCreateMessageWindow(&window, &list, text.c_str(), instance, instance->colours.dialogbodytext, -1,
                                        0, 0, kGuiMessageMargin, VerticalMargin(instance, text, cool->rect.h), "About Coopla", kGuiBoxFlags);
    // Without a window, the text goes to standard output under the box's title.
    if (result >= 0) guiRunWindow(window, nullptr);
    else PrintToStdout("About Coopla\n" + text);
    // Cleanup runs on both paths.
    guiDestroyComponent(window);
    guiListDestroy(&list);
}
