#include "platform/loop/setup_general.h"

#include <allegro.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <unistd.h>

#include "ground/errors/error_registry.h"
#include "platform/input/input_devices.h"
#include "ground/files/data_directory.h"
#include "ground/files/loaders.h"
#include "ground/files/user_directories.h"
#include "platform/loop/process_hooks.h"
#include "ground/settings/settings.h"
#include "ground/settings/settings_location.h"
#include "ground/text_format.h"
#include "ground/errors/user_messages.h"

namespace {

constexpr const char* kSalvageText =
    "COOPLA: A 'salvage' was performed when loading this group. The resulting group does not contain all of the "
    "data from the original group, but at least the resulting group is not corrupt.";

constexpr const char* kGlobalDatafilePath = "datfiles/cpglobal.dat";

struct GeneralState {
    bool libraryUp = false;
    bool timersUp = false;
    bool closeHookUp = false;
    bool tickTimerUp = false;
    bool tenthTimerUp = false;
    DATAFILE* globalData = nullptr;
};

GeneralState gState;

// Makes the directory that holds the game's data the current directory: all
// data paths are relative to it.
ResultCode EnterDataDirectory()
{
    const std::string directory = GameDataDirectory();
    if (directory.empty()) return RESULT_OK;
    if (chdir(directory.c_str()) == 0) return RESULT_OK;
    const int saved = errno;
    PrintToStdout(FormatText("Coopla: Error!: Cannot make the data directory \"%s\" the current "
                             "directory: %s\n",
                             directory.c_str(), std::strerror(saved)));
    return ERR_GENERAL;
}

// A step of the library that failed says which and why, before the chain's
// general message.
ResultCode LibraryStepFailed(const char* step)
{
    const char* reason = allegro_error[0] ? allegro_error : std::strerror(errno);
    PrintToStdout(FormatText("Coopla: Error!: %s failed: %s\n", step, reason));
    return ERR_GENERAL;
}

// Connecting to the X server fails now and then on a busy machine (the
// server resets the connection: errno ECONNRESET, no reason from the
// library), and works a moment later: the library gets a few tries.
bool StartLibrary()
{
    constexpr int kTries = 3;
    constexpr useconds_t kPause = 200000;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        if (attempt > 0) usleep(kPause);
        if (install_allegro(SYSTEM_AUTODETECT, &errno, atexit) == 0) return true;
    }
    return false;
}

} // namespace

DATAFILE* GlobalDatafile() { return gState.globalData; }

ResultCode SetupGeneral()
{
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    register_assert_handler(AssertionHook);

    if (!StartLibrary()) return LibraryStepFailed("Starting the game library");
    gState.libraryUp = true;

    ResultCode result = EnterDataDirectory();
    if (result < 0) return result;

    result = RegisterError(WARN_SALVAGED, kSalvageText);
    if (result < 0) return result;

    // The player's own settings win over the ones in the data directory, which
    // is the current directory now.
    LoadSettings(SettingsDirectory(UserConfigDirectory(), "."));
    if (settings::compressionschemetouseforsaving > 1) settings::compressionschemetouseforsaving = 0;

    result = RegisterInputErrors();
    if (result < 0) return result;

    result = InstallKeyboard();
    if (result < 0) return result;

    if (install_timer() != 0) return LibraryStepFailed("Starting the timers");
    gState.timersUp = true;

    LOCK_FUNCTION(CloseButtonHook);
    set_close_button_callback(CloseButtonHook);
    gState.closeHookUp = true;

    LOCK_FUNCTION(TickTimerHook);
    if (install_int_ex(TickTimerHook, BPS_TO_TIMER(kTicksPerSecond)) != 0) return LibraryStepFailed("Starting the game clock");
    gState.tickTimerUp = true;

    if (settings::enablefpsmeasurement) {
        LOCK_FUNCTION(TenthTimerHook);
        if (install_int_ex(TenthTimerHook, BPS_TO_TIMER(kMeasureTicksPerSecond)) != 0)
            return LibraryStepFailed("Starting the frame-rate clock");
        gState.tenthTimerUp = true;
    }

    result = InstallPointer(settings::usevirtualpointerdevicebuttons != 0);
    if (result < 0) return result;

    set_color_conversion(COLORCONV_NONE);

    result = LoadDatafile(kGlobalDatafilePath, &gState.globalData);
    if (result < 0) return result;
    return RESULT_OK;
}

void ShutdownGeneral()
{
    if (gState.libraryUp) clear_keybuf();
    FreeDatafile(gState.globalData);
    gState.globalData = nullptr;
    RemovePointer();
    if (gState.tenthTimerUp) remove_int(TenthTimerHook);
    gState.tenthTimerUp = false;
    if (gState.tickTimerUp) remove_int(TickTimerHook);
    gState.tickTimerUp = false;
    if (gState.closeHookUp) set_close_button_callback(nullptr);
    gState.closeHookUp = false;
    if (gState.timersUp) remove_timer();
    gState.timersUp = false;
    RemoveKeyboard();
    if (gState.libraryUp) allegro_exit();
    gState.libraryUp = false;
}
