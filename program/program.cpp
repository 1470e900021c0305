/*
 * Builds start-up and shutdown around a fixed table of subsystem links. RunStartupChain and
 * RunShutdownChain walk the table, and both are given gSubsystemUp, which has one flag per link.
 * Before the chain runs, InitAll hooks the switch-in sound and the switch-out action. RunProgram
 * clears the keyboard buffer, the tick counters and the frame state. It then hands the
 * command-line group and password to the front end through gStartArguments and runs the title
 * screen until it returns.
 */
#include "program/program.h"

#include <allegro.h>
#include <iterator>

#include "audio/music/music.h"
#include "audio/sound/sound_effects.h"
#include "screens/cset/cset_link.h"
#include "screens/frontend/frontend.h"
#include "screens/game/game_link.h"
#include "simulation/sprites/sprite_data.h"
#include "screens/gui/gui_core.h"
#include "level/model/levels_link.h"
#include "level/tiles/tile_catalogue.h"
#include "platform/display/display.h"
#include "ground/errors/error_registry.h"
#include "platform/loop/main_loop.h"
#include "platform/loop/process_hooks.h"
#include "ground/settings/settings.h"
#include "platform/loop/setup_general.h"
#include "ground/startup_chain.h"
#include "ground/errors/user_messages.h"

namespace {

// IO has nothing to set up beyond registering its error texts and nothing to take down. It still
// gets its own link so that it keeps its place in the order.
ResultCode InitIo() { return RegisterIoErrors(); }
void ShutdownIo() {}

// Each link holds an optional progress text, its set-up and shutdown functions, and a failure
// format with one %s. The table order is the start-up order. SetupGeneral comes first because it
// makes the data directory current and loads the settings, and later data paths are relative to
// that directory.
const SubsystemLink kChain[] = {
    {nullptr, SetupGeneral, ShutdownGeneral, "COOPLA: Error setting up Coopla in general: %s\n"},
    {nullptr, InitGraphics, ShutdownGraphics, "COOPLA: Error setting up Coopla graphics: %s\n"},
    {"Setting up sound subsystem.", InitSound, ShutdownSound,
     "COOPLA: Error setting up Coopla sound-effects: %s\nIf this issue cannot be resolved, try again with sound "
     "disabled."},
    {"Setting up music subsystem.", InitMusic, ShutdownMusic,
     "COOPLA: Error setting up Coopla music: %s\nIf this issue cannot be resolved, try again with music "
     "disabled."},
    {"Setting up GUI subsystem.", InitGui, ShutdownGui, "COOPLA: Error setting up Coopla GUI: %s\n"},
    {"Setting up sprites.", InitSprites, ShutdownSprites, "COOPLA: Error setting up Coopla sprites: %s\n"},
    {"Setting up IO subsystem.", InitIo, ShutdownIo, "COOPLA: Error setting up Coopla IO: %s\n"},
    {"Setting up tiles subsystem.", InitTiles, ShutdownTiles, "COOPLA: Error setting up Coopla tiles: %s\n"},
    {"Setting up levels subsystem.", InitLevels, ShutdownLevels, "COOPLA: Error setting up Coopla levels: %s\n"},
    {"Setting up frontend subsystem.", InitFrontend, ShutdownFrontend,
     "COOPLA: Error setting up Coopla front-end: %s\n"},
    {"Setting up credits-screen subsystem.", InitCreditsScreen, ShutdownCreditsScreen,
     "COOPLA: Error setting up Coopla credits-screen component: %s\n"},
    {"Setting up group-finished subsystem.", InitGroupFinishedScreen, ShutdownGroupFinishedScreen,
     "COOPLA: Error setting up Coopla group-finished component: %s\n"},
    {"Setting up game subsystem.", InitGame, ShutdownGame, "COOPLA: Error setting up Coopla game: %s\n"},
    {"Setting up construction-set subsystem.", InitConstructionSet, ShutdownConstructionSet,
     "COOPLA: Error setting up Coopla construction-set: %s\n"},
};

constexpr std::size_t kChainLength = std::size(kChain);
// Has one entry per link of kChain and starts all zero.
std::int32_t gSubsystemUp[kChainLength] = {};

StartArguments gStartArguments;
// The switch-in sound is effect slot 0.
constexpr int kSwitchInSoundSlot = 0;

// The report comes after the library has been shut down: standard output.
void ReportStartupFailure(const std::string& text) { PrintToStdout(text); }

// Sounds that the platform layer's hooks ask for.
void PlaySwitchInSound() { PlaySoundAt(kSwitchInSoundSlot, 0, 0); }

} // namespace

ResultCode InitAll()
{
    // Both hooks are set before the chain runs, so they are in place from its first link on.
    SetSwitchInSoundHandler(PlaySwitchInSound);
    SetDisplaySwitchOutAction(StopAllSounds);
    const ResultCode result =
        RunStartupChain(kChain, kChainLength, gSubsystemUp, ChainOutput{ShowProgress, ReportStartupFailure});
    // Negative results are errors, and they are passed on without the "Starting" progress line.
    if (result < 0) return result;
    ShowProgress("Starting Coopla...");
    return RESULT_OK;
}

void ShutdownAll() { RunShutdownChain(kChain, kChainLength, gSubsystemUp); }

StartArguments TakeStartArguments()
{
    // A moved-from optional string still holds a value, namely the moved-from string. Resetting it
    // explicitly makes a second take come back empty.
    StartArguments taken = std::move(gStartArguments);
    gStartArguments = {};
    return taken;
}

ResultCode RunProgram(std::optional<std::string> groupPath, std::optional<std::string> password)
{
    gStartArguments = {std::move(groupPath), std::move(password)};
    clear_keybuf();
    // Zeroing the counters stops the main loop from catching up on ticks that piled up during
    // start-up.
    PendingTicks.store(0);
    TenthTicks.store(0);
    ResetFrameState();
    StartArguments start = TakeStartArguments();
    SetCommandLineGroup(std::move(start.groupPath), std::move(start.password));
    const ResultCode result = RunTitleScreen();
    StopMusic();
    // Non-negative results from the title screen all become RESULT_OK. Only errors are passed on.
    return result < 0 ? result : RESULT_OK;
}
