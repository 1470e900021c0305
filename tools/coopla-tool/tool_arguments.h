// The command-line parsing all commands share: options in GNU style
// ("--output FILE", "--output=FILE", "-o FILE"), "--" to end them, and
// "-h"/"--help" everywhere.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

struct OptionSpec {
    const char* name;      // long name without the dashes
    char shortName;        // 0 when there is none
    const char* valueName; // null for an option without a value
    const char* help;
};

struct ParsedArguments {
    std::vector<std::string> positional;
    std::map<std::string, std::string> options; // long name -> value ("" for flags)
    bool help = false;

    bool Has(const std::string& name) const { return options.count(name) != 0; }
    std::optional<std::string> Value(const std::string& name) const;
};

// Parses args (the words after the command name). On a mistake returns false
// with a message for the user.
bool ParseArguments(const std::vector<OptionSpec>& options, const std::vector<std::string>& args,
                    ParsedArguments* parsed, std::string* error);
