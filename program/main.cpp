// Coopla's entry point.
#include <optional>
#include <string>

#include <allegro.h>

#include "ground/errors/error_registry.h"
#include "ground/files/file_utils.h"
#include "program/command_line.h"
#include "program/debug_play.h"
#include "program/program.h"
#include "screens/frontend/group_finished_screen.h"
#include "screens/game/play_level.h"
#include "screens/gui/gallery/gui_gallery.h"
#include "ground/text_format.h"
#include "ground/errors/user_messages.h"

namespace {

// When the check itself fails or the file is absent, this shows an error box and yields nothing.
// The program then starts with no group rather than stopping.
std::optional<std::string> CheckedGroupPath(const char* argument)
{
    const std::string path = argument;
    bool exists = false;
    const ResultCode result = FileExists(path, &exists);
    if (result < 0) {
        ShowMessageBox({BoxInstance::Error, "Oh dear!", "ERROR!", kBoxCentre,
                        FormatText("Error checking to see if the file \"%s\" actually exists:\n%s\nThis means we "
                                   "cannot load it.",
                                   path.c_str(), ErrorText(result))});
        return std::nullopt;
    }
    if (!exists) {
        ShowMessageBox({BoxInstance::Error, "Oopsie", "Level group file does not exist!", kBoxCentreRememberModal,
                        FormatText("The level-file \"%s\" specified on the command-line does not exist:",
                                   path.c_str())});
        return std::nullopt;
    }
    return path;
}

} // namespace

int main(int argc, char** argv)
{
    // Help and version are answered before the error registry or any subsystem exists, so they
    // need no display.
    if (const std::optional<int> status = AnswerInformationRequest(argc, argv)) return *status;
    // A debug start: "--play GROUP.pmg LEVEL" plays that level of the group and leaves.
    const std::optional<DebugPlay> debugPlay = ReadDebugPlay(argc, argv);
    // The registry comes up before InitAll so that failures can be turned into text. It is freed
    // on every way out of main, after anything that calls ErrorText.
    InitErrorRegistry();
    if (InitAll() != 0) {
        FreeErrorRegistry();
        return -1;
    }

    // A debug start: "--finished GROUP.pmg" shows that group's finished screen and leaves.
    const bool finishedScreenOnly = argc == 3 && std::string(argv[1]) == "--finished";
    // Another: "--gui-gallery" shows every control of the GUI toolkit.
    const bool galleryOnly = argc == 2 && std::string(argv[1]) == kGuiGalleryArgument;
    std::optional<std::string> groupPath;
    std::optional<std::string> password;
    // Only a normal start treats argv[1] as a group file. For example, "coopla --finished x.pmg"
    // has argc 3, so the file check is skipped.
    if (argc >= 2 && !finishedScreenOnly && !galleryOnly && !debugPlay) groupPath = CheckedGroupPath(argv[1]);
    // The password is taken even when the group check failed. The gallery never gets one, since it
    // requires argc 2.
    if (argc >= 3 && !finishedScreenOnly && !debugPlay) password = argv[2];

    // A debug play needs argc 4, and the finished screen needs argc 3, and the gallery needs argc
    // 2, so at most one of the three flags is set. When none is, the normal program runs.
    const ResultCode result = debugPlay            ? RunPlayLevelForFile(debugPlay->path, debugPlay->level)
                              : finishedScreenOnly ? RunGroupFinishedScreenForFile(argv[2])
                              : galleryOnly        ? RunGuiGallery()
                                                   : RunProgram(std::move(groupPath), std::move(password));
    // ShutdownAll runs before the farewell line is printed. The registry is freed last.
    if (result == 0) {
        ShutdownAll();
        PrintToStdout("You've just left Coopla\nBye bye...\n");
        FreeErrorRegistry();
        return 0;
    }
    // The box is shown while the display is still up. After ShutdownAll the same error text is
    // printed again to standard output. That still works because the registry is only freed
    // afterwards.
    ShowMessageBox({BoxInstance::Error, "AAARGH!!!", "AIEEEE!", kBoxCentreRememberModal,
                    FormatText("The following error was not handled:\n%s", ErrorText(result))});
    ShutdownAll();
    PrintToStdout(FormatText("\nUnhandled error in Coopla:\n %s\n\n", ErrorText(result)));
    FreeErrorRegistry();
    return -1;
}
END_OF_MAIN()
