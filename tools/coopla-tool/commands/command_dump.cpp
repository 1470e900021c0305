// coopla-tool dump: a level-group file as editable text.
#include "tools/coopla-tool/level_text/level_text_writer.h"
#include "tools/coopla-tool/tool_command.h"
#include "tools/coopla-tool/tool_io.h"

namespace {

int RunDump(const ParsedArguments& arguments)
{
    // The single positional argument names the group file to read.
    const std::string& path = arguments.positional.front();
    PmgReadResult read;
    // On a load failure the command ends at once with kExitFailure, and nothing is written.
    if (!LoadGroupFile(path, &read)) return kExitFailure;
    // Older files were never packed; only a current one has a scheme worth keeping.
    std::optional<std::uint16_t> compression;
    // For any other version the optional stays empty, so the writer gets no compression scheme to
    // record.
    if (read.version == 7) compression = read.compressionScheme;
    const std::string text = WriteLevelGroupText(*read.group, compression);
    // Without -o the output name is "-", which the help text describes as standard output.
    const std::string output = arguments.Value("output").value_or("-");
    const ResultCode code = WriteWholeFile(output, text);
    // A negative ResultCode from the write is a failure and is reported under the output name.
    if (code < 0) return ReportFailure(output, code);
    return kExitOk;
}

} // namespace

CommandSpec DumpCommand()
{
    return {"dump",
            "Write a level group as text.",
            "dump FILE.pmg [-o FILE]",
            "Writes the whole group in the level text format (docs/level-text-format.md):\n"
            "its texts, password, word and data, and every level's texts, parameters,\n"
            "start view and squares as a map with a legend. 'build' turns the text back\n"
            "into the same file, byte for byte.\n",
            {{"output", 'o', "FILE", "write the text to FILE instead of standard output"}},
            1,
            1,
            RunDump};
}
