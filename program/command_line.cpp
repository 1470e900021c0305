/*
 * Answers "--help", "-h" and "--version" before the game starts, looking only at the first
 * argument. For help it builds the text from the data directories looked in beside the executable,
 * and for version it builds the version line. The answer goes to standard output and the caller
 * gets back an exit status. Any other first argument, or none at all, yields nothing, and the game
 * starts.
 */
#include "program/command_line.h"

#include <cstdio>
#include <cstring>

#include "ground/files/data_directory.h"
#include "ground/files/user_directories.h"
#include "ground/version.h"

std::string UsageText(const std::vector<std::string>& dataDirectories)
{
    std::string text = "Usage: coopla [GROUP.pmg [PASSWORD]]\n"
                       "       coopla --help | --version\n"
                       "\n"
                       "Coopla, a puzzle game: guide the chickens along the pipes to the exits, with a\n"
                       "construction set for levels of your own.\n"
                       "\n"
                       "  GROUP.pmg   a level-group file to play\n"
                       "  PASSWORD    the password of the level of that group to start with\n"
                       "  --help      show this help and leave\n"
                       "  --version   show the version and leave\n"
                       "\n"
                       "The game's data (datfiles/, levels/) is taken from the first of these that\n"
                       "holds a datfiles directory:\n";
    // Each candidate directory goes on its own indented line, in the order the vector holds them.
    for (const std::string& directory : dataDirectories) text += "  " + directory + "\n";
    text += "Settings are read from " + UserConfigDirectory() +
            "/coopla.ini when it exists,\n"
            "else from coopla.ini in the data directory.\n";
    return text;
}

std::string VersionText() { return std::string("Coopla ") + kGameVersion + "\n"; }

std::optional<int> AnswerInformationRequest(int argc, char** argv)
{
    if (argc < 2) return std::nullopt;
    std::string answer;
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)
        answer = UsageText(DataDirectoryCandidates(ExecutableDirectory()));
    else if (std::strcmp(argv[1], "--version") == 0)
        answer = VersionText();
    else
        return std::nullopt;
    // The flush is checked as well because buffered output can fail only when it is flushed, for
    // example on a closed pipe. Short-circuiting skips the flush once fputs has failed. Either
    // failure gives exit status 1.
    const bool written = std::fputs(answer.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
    return written ? 0 : 1;
}
