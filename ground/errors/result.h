// ResultCode: the 32-bit signed word that nearly every operation returns.
// Bit 31 set means failure, bits 12-30 hold the module and bits 0-11 the code
// within the module. Positive values are successes that carry a note.
#pragma once

#include <cstdint>

using ResultCode = std::int32_t;

constexpr ResultCode MakeResult(std::uint32_t word) { return static_cast<ResultCode>(word); }

constexpr std::uint32_t ResultModule(ResultCode code)
{
    return (static_cast<std::uint32_t>(code) >> 12) & 0x7FFFFu;
}
constexpr std::uint32_t ResultNumber(ResultCode code) { return static_cast<std::uint32_t>(code) & 0xFFFu; }

constexpr bool Failed(ResultCode code) { return code < 0; }

// A caller that finishes with plain success drops the note of its last call.
constexpr ResultCode WithoutNote(ResultCode code) { return code < 0 ? code : 0; }

// Module 0: built into the registry.
constexpr ResultCode RESULT_OK = 0;
constexpr ResultCode RESULT_NOT_PERFORMED = 1;
constexpr ResultCode ERR_GENERAL = MakeResult(0x80000000u);
constexpr ResultCode ERR_NO_MEMORY = MakeResult(0x80000001u);
constexpr ResultCode ERR_POINTER_OCCUPIED = MakeResult(0x80000002u);
constexpr ResultCode ERR_OVERFLOW = MakeResult(0x8000000Au);
constexpr ResultCode ERR_SANITY = MakeResult(0x8000029Au);
constexpr ResultCode ERR_ALREADY_REGISTERED = MakeResult(0x8000029Bu);

// Module 65536: the salvage note, not an error.
constexpr ResultCode WARN_SALVAGED = MakeResult(0x10000000u);

// Module 1: keyboard and pointer device.
constexpr ResultCode ERR_KEYBOARD = MakeResult(0x80001000u);
constexpr ResultCode ERR_MOUSE = MakeResult(0x80001001u);
constexpr ResultCode ERR_MOUSE_TWICE = MakeResult(0x80001002u);

// Module 2: files, including the level-group reader.
constexpr ResultCode ERR_IO = MakeResult(0x80002000u);
constexpr ResultCode ERR_IO_EOF = MakeResult(0x80002001u);
constexpr ResultCode ERR_IO_LOWLEVEL = MakeResult(0x80002002u);
constexpr ResultCode ERR_IO_EXISTS = MakeResult(0x80002004u);
constexpr ResultCode ERR_IO_NO_PERMISSION = MakeResult(0x80002005u);
constexpr ResultCode ERR_IO_BUSY = MakeResult(0x80002006u);
constexpr ResultCode ERR_IO_TOO_BIG = MakeResult(0x80002007u);
constexpr ResultCode ERR_IO_IS_DIRECTORY = MakeResult(0x80002008u);
constexpr ResultCode ERR_IO_NOT_DIRECTORY = MakeResult(0x80002009u);
constexpr ResultCode ERR_IO_PROCESS_FILES = MakeResult(0x8000200Au);
constexpr ResultCode ERR_IO_SYSTEM_FILES = MakeResult(0x8000200Bu);
constexpr ResultCode ERR_IO_LINKS = MakeResult(0x8000200Cu);
constexpr ResultCode ERR_IO_WRONG_DEVICE = MakeResult(0x8000200Du);
constexpr ResultCode ERR_IO_NO_DEVICE = MakeResult(0x8000200Eu);
constexpr ResultCode ERR_IO_NOT_FOUND = MakeResult(0x8000200Fu);
constexpr ResultCode ERR_IO_DEVICE_FULL = MakeResult(0x80002010u);
constexpr ResultCode ERR_IO_NOT_PERMITTED = MakeResult(0x80002011u);
constexpr ResultCode ERR_IO_READ_ONLY_FS = MakeResult(0x80002012u);
constexpr ResultCode ERR_IO_INVALID_ARGUMENT = MakeResult(0x80002013u);
constexpr ResultCode ERR_IO_BAD_DESCRIPTOR = MakeResult(0x80002014u);
constexpr ResultCode ERR_IO_CROSS_DEVICE = MakeResult(0x80002015u);
constexpr ResultCode ERR_IO_NAME_TOO_LONG = MakeResult(0x80002016u);
constexpr ResultCode ERR_IO_NOT_EMPTY = MakeResult(0x80002017u);
constexpr ResultCode ERR_IO_LINK_LOOP = MakeResult(0x80002018u);
constexpr ResultCode ERR_IO_QUOTA = MakeResult(0x80002019u);
constexpr ResultCode ERR_PMG_INVALID = MakeResult(0x80002101u);
constexpr ResultCode ERR_PMG_FUTURE_VERSION = MakeResult(0x80002102u);
constexpr ResultCode ERR_PMG_COMPRESSION = MakeResult(0x80002103u);
constexpr ResultCode ERR_PMG_CORRUPT = MakeResult(0x80002104u);

// Module 3: graphics and the GUI toolkit.
constexpr ResultCode ERR_GRAPHICS = MakeResult(0x80003000u);
constexpr ResultCode ERR_GUI_NOT_INITIALISED = MakeResult(0x80003001u);
constexpr ResultCode ERR_GUI_MIXED_INSTANCES = MakeResult(0x80003002u);
constexpr ResultCode ERR_GUI_BAD_BUTTON_MESSAGE = MakeResult(0x80003003u);
constexpr ResultCode ERR_GRAPHICS_MULTIPLIER = MakeResult(0x80003004u);
constexpr ResultCode ERR_GRAPHICS_DEPTH = MakeResult(0x80003005u);
