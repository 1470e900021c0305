// The questions the command line can ask without starting the game: --help
// and --version are answered on standard output before anything starts, so
// they need no display. Every other first argument is a level-group file.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The exit status when the first argument was such a question (answered),
// else nothing: the game starts.
std::optional<int> AnswerInformationRequest(int argc, char** argv);

// The --help text, naming the directories looked in for the data.
std::string UsageText(const std::vector<std::string>& dataDirectories);
std::string VersionText();
