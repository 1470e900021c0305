/*
 * Brings subsystems up in table order and down in reverse. upFlags records which links started, so
 * RunShutdownChain stops only those. FillPlaceholder builds the failure message by plain
 * replacement, so an error text is put in literally and never read as a format.
 */
#include "ground/startup_chain.h"

#include <cstring>

#include "ground/errors/error_registry.h"

std::string FillPlaceholder(const char* pattern, const char* value)
{
    std::string text = pattern ? pattern : "";
    const std::size_t at = text.find("%s");
    // Only the first "%s" is replaced, and a null value counts as empty. For example, "sound: %s"
    // with "no device" gives "sound: no device".
    if (at != std::string::npos) text.replace(at, 2, value ? value : "");
    return text;
}

ResultCode RunStartupChain(const SubsystemLink* links, std::size_t count, std::int32_t* upFlags,
                           const ChainOutput& output)
{
    for (std::size_t i = 0; i < count; ++i) {
        const SubsystemLink& link = links[i];
        if (link.progressText && output.showProgress) output.showProgress(link.progressText);
        const ResultCode result = link.init();
        if (result < 0) {
            // The failing link's own shutdown runs although its flag is never set. Then every
            // earlier started link goes down, and the report comes last.
            link.shutdown();
            RunShutdownChain(links, count, upFlags);
            if (output.report) output.report(FillPlaceholder(link.failureMessage, ErrorText(result)));
            return result;
        }
        upFlags[i] = -1;
    }
    return RESULT_OK;
}

void RunShutdownChain(const SubsystemLink* links, std::size_t count, const std::int32_t* upFlags)
{
    for (std::size_t i = count; i-- > 0;)
        if (upFlags[i]) links[i].shutdown();
}
