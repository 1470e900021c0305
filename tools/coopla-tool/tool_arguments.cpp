/*
 * Splits the words after a command name into positional arguments and options, checking each
 * option against the command's OptionSpec list and stopping at the first mistake. Options are
 * stored under their long name whichever form was typed, so callers ask ParsedArguments by long
 * name only.
 */
#include "tools/coopla-tool/tool_arguments.h"

#include "ground/text_format.h"

namespace {

const OptionSpec* FindLong(const std::vector<OptionSpec>& options, const std::string& name)
{
    for (const OptionSpec& o : options)
        if (name == o.name) return &o;
    return nullptr;
}

const OptionSpec* FindShort(const std::vector<OptionSpec>& options, char name)
{
    for (const OptionSpec& o : options)
        if (o.shortName && o.shortName == name) return &o;
    return nullptr;
}

} // namespace

std::optional<std::string> ParsedArguments::Value(const std::string& name) const
{
    const auto found = options.find(name);
    // An option that was given but takes no value yields an empty string, not nullopt.
    if (found == options.end()) return std::nullopt;
    return found->second;
}

bool ParseArguments(const std::vector<OptionSpec>& options, const std::vector<std::string>& args,
                    ParsedArguments* parsed, std::string* error)
{
    *parsed = ParsedArguments{};
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" counts as positional, and so does every word after "--", so "-" can name
        // standard output.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            parsed->positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // Help is caught before any option lookup, so it works for every command, and parsing goes
        // on so that later mistakes are still reported.
        if (arg == "-h" || arg == "--help") {
            parsed->help = true;
            continue;
        }
        const OptionSpec* option = nullptr;
        std::optional<std::string> inlineValue;
        if (arg[1] == '-') {
            const std::size_t equals = arg.find('=');
            // For "--output=a.txt", equals is 8, so the name is "output" and the inline value is
            // "a.txt"; without "=", the rest of the word is the name.
            const std::string name = arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
            if (equals != std::string::npos) inlineValue = arg.substr(equals + 1);
            option = FindLong(options, name);
        } else {
            // A short option must stand alone: "-oFILE" finds nothing and is reported as unknown.
            option = arg.size() == 2 ? FindShort(options, arg[1]) : nullptr;
        }
        if (!option) {
            *error = FormatText("unknown option '%s'", arg.c_str());
            return false;
        }
        std::string value;
        if (option->valueName) {
            if (inlineValue) value = *inlineValue;
            else if (i + 1 < args.size()) value = args[++i];
            else {
                *error = FormatText("option --%s needs a value (%s)", option->name, option->valueName);
                return false;
            }
        } else if (inlineValue) {
            *error = FormatText("option --%s takes no value", option->name);
            return false;
        }
        // Both forms map to the long name, so "-o a --output b" fails here.
        if (parsed->options.count(option->name)) {
            *error = FormatText("option --%s is given twice", option->name);
            return false;
        }
        parsed->options.emplace(option->name, value);
    }
    return true;
}
