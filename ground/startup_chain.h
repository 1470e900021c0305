// The start-up chain: subsystems come up one after another and go down in
// reverse order. A failing link is shut down itself, then everything started
// before it, and only then is the failure reported, so that the report reaches
// standard output and not a window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "ground/errors/result.h"

struct SubsystemLink {
    const char* progressText;  // shown before the init, or nullptr
    ResultCode (*init)();
    void (*shutdown)();
    const char* failureMessage; // "%s" stands for the error's text
};

struct ChainOutput {
    void (*showProgress)(const char* text);
    void (*report)(const std::string& text);
};

// upFlags has one entry per link; a flag becomes -1 when its init succeeded.
ResultCode RunStartupChain(const SubsystemLink* links, std::size_t count, std::int32_t* upFlags,
                           const ChainOutput& output);
void RunShutdownChain(const SubsystemLink* links, std::size_t count, const std::int32_t* upFlags);

// Replaces the first "%s" of pattern by value, without printf.
std::string FillPlaceholder(const char* pattern, const char* value);
