/*
 * Keeps one list of code and message pairs for the whole process. Eight built-in entries live in a
 * static array and are linked first; registered entries are allocated and appended after them.
 * Lookups walk the list from the front, and teardown cuts the list after the built-ins, so only
 * allocated entries are deleted. A compile-time table turns errno values into file error codes,
 * and the Register functions feed fixed tables of codes and texts into RegisterError.
 */
#include "ground/errors/error_registry.h"

#include <cerrno>
#include <cstdio>
#include <new>

#include "ground/dlist.h"

namespace {

// The message pointer is stored as given, so the text must outlive the entry.
struct ErrorEntry : ListNode {
    ResultCode code;
    const char* message;
    ErrorEntry(ResultCode c, const char* m) : code(c), message(m) {}
};

// FreeErrorRegistry keeps exactly this many nodes at the front of the list, so it must equal the
// length of gBuiltIn.
constexpr std::size_t kBuiltInCount = 8;

// These entries are linked into the list but never deleted, which is why they must stay ahead of
// every allocated entry.
ErrorEntry gBuiltIn[kBuiltInCount] = {
    {RESULT_OK, "No error, all went well."},
    {RESULT_NOT_PERFORMED, "The operation was not performed."},
    {ERR_GENERAL, "Something went wrong. Either there's a bug in the program or some data has become corrupt."},
    {ERR_NO_MEMORY, "Couldn't allocate the memory."},
    {ERR_POINTER_OCCUPIED, "We are attempting to use an occupied pointer to point to a new object."},
    {ERR_OVERFLOW, "Overflow (or string too long)."},
    {ERR_SANITY, "Sanity check failed."},
    {ERR_ALREADY_REGISTERED,
     "Error already exists. An attempt has been made to register an error-code that has already been "
     "registered."},
};

DList gRegistry;
// RegisterError and ErrorText initialise on first use, so the registry works without an explicit
// start-up call.
bool gInitialised = false;

ErrorEntry* FindEntry(ResultCode code)
{
    return static_cast<ErrorEntry*>(
        gRegistry.Find([code](ListNode* node) { return static_cast<ErrorEntry*>(node)->code == code; }));
}

} // namespace

void InitErrorRegistry()
{
    // A repeated initialisation first deletes the allocated entries and then relinks the
    // built-ins, so the registry is back to its eight starting codes.
    if (gInitialised) FreeErrorRegistry();
    gRegistry.Clear();
    for (ErrorEntry& entry : gBuiltIn) gRegistry.Append(&entry);
    gInitialised = true;
}

ResultCode RegisterError(ResultCode code, const char* message)
{
    if (!gInitialised) InitErrorRegistry();
    // Duplicates are refused, built-in codes included: registering a code twice keeps the first
    // text and returns ERR_ALREADY_REGISTERED.
    if (FindEntry(code)) return ERR_ALREADY_REGISTERED;
    // The nothrow form of new lets an allocation failure come back as ERR_NO_MEMORY instead of an
    // exception.
    auto* entry = new (std::nothrow) ErrorEntry(code, message);
    if (!entry) return ERR_NO_MEMORY;
    gRegistry.Append(entry);
    return RESULT_OK;
}

const char* ErrorText(ResultCode code)
{
    if (!gInitialised) InitErrorRegistry();
    if (const ErrorEntry* entry = FindEntry(code)) return entry->message;
    // The longest text this can give is 52 characters.
    static char unknown[64];
    // Example: an unregistered 0x80005007 gives "Unknown error: 80005007 (module: 5, code: 7)",
    // with the module taken from bits 12-30 and the number from bits 0-11.
    std::snprintf(unknown, sizeof unknown, "Unknown error: %08X (module: %d, code: %d)",
                  static_cast<unsigned>(code), static_cast<int>(ResultModule(code)),
                  static_cast<int>(ResultNumber(code)));
    return unknown;
}

void FreeErrorRegistry()
{
    if (!gInitialised) return;
    // The cut comes after the kBuiltInCount static entries, and the allocated tail comes back
    // null-terminated, or as nullptr when nothing was registered. gInitialised stays set and the
    // built-ins stay linked, so lookups keep working.
    ListNode* node = gRegistry.DetachFrom(kBuiltInCount);
    while (node) {
        ListNode* next = node->next;
        delete static_cast<ErrorEntry*>(node);
        node = next;
    }
}

namespace {

struct ErrnoMapping {
    int errnoValue;
    ResultCode code;
};

// errno values that have a code of their own; every other value is ERR_IO.
constexpr ErrnoMapping kErrnoMappings[] = {
    {EIO, ERR_IO_LOWLEVEL},         {EEXIST, ERR_IO_EXISTS},       {EACCES, ERR_IO_NO_PERMISSION},
    {EBUSY, ERR_IO_BUSY},           {EFBIG, ERR_IO_TOO_BIG},       {EISDIR, ERR_IO_IS_DIRECTORY},
    {ENOTDIR, ERR_IO_NOT_DIRECTORY}, {EMFILE, ERR_IO_PROCESS_FILES}, {ENFILE, ERR_IO_SYSTEM_FILES},
    {EMLINK, ERR_IO_LINKS},         {ENODEV, ERR_IO_WRONG_DEVICE}, {ENXIO, ERR_IO_NO_DEVICE},
    {ENOENT, ERR_IO_NOT_FOUND},     {ENOSPC, ERR_IO_DEVICE_FULL},  {EPERM, ERR_IO_NOT_PERMITTED},
    {EROFS, ERR_IO_READ_ONLY_FS},   {EINVAL, ERR_IO_INVALID_ARGUMENT}, {EBADF, ERR_IO_BAD_DESCRIPTOR},
    {EXDEV, ERR_IO_CROSS_DEVICE},   {ENAMETOOLONG, ERR_IO_NAME_TOO_LONG}, {ENOTEMPTY, ERR_IO_NOT_EMPTY},
    {ELOOP, ERR_IO_LINK_LOOP},      {EDQUOT, ERR_IO_QUOTA},
};

// Errno values from 0 up to one less than this are looked up in the table; all other values give
// ERR_IO.
constexpr int kErrnoTableSize = 123;

struct ErrnoTable {
    ResultCode codes[kErrnoTableSize];
    // Filled at compile time: slot 0 is success and every other slot starts as ERR_IO. Each
    // mapping then overwrites its own slot, and mappings whose errno falls outside the table are
    // dropped, so those values also read back as ERR_IO.
    constexpr ErrnoTable() : codes()
    {
        codes[0] = RESULT_OK;
        for (int i = 1; i < kErrnoTableSize; ++i) codes[i] = ERR_IO;
        for (const ErrnoMapping& m : kErrnoMappings)
            if (m.errnoValue > 0 && m.errnoValue < kErrnoTableSize) codes[m.errnoValue] = m.code;
    }
};

constexpr ErrnoTable kErrnoTable;

} // namespace

// Example: ENOENT gives ERR_IO_NOT_FOUND, 0 gives RESULT_OK, and a negative or unmapped value such
// as ENOMEM gives ERR_IO.
ResultCode ErrnoValueToResult(int errnoValue)
{
    if (errnoValue < 0 || errnoValue >= kErrnoTableSize) return ERR_IO;
    return kErrnoTable.codes[errnoValue];
}

// Reads errno at the moment of the call, so it must come straight after the failing library call,
// before anything else can change errno.
ResultCode ErrnoToResult() { return ErrnoValueToResult(errno); }

namespace {

struct Registration {
    ResultCode code;
    const char* message;
};

// Registers every row even after one fails, and returns the first failure, or RESULT_OK when all
// succeeded. A repeated call therefore returns ERR_ALREADY_REGISTERED and leaves the registry
// unchanged.
template <std::size_t N> ResultCode RegisterAll(const Registration (&table)[N])
{
    ResultCode first = RESULT_OK;
    for (const Registration& r : table) {
        ResultCode result = RegisterError(r.code, r.message);
        if (result < 0 && first == RESULT_OK) first = result;
    }
    return first;
}

} // namespace

// The three tables use codes distinct from each other and from the built-ins, so the Register
// functions can be called in any order.
ResultCode RegisterInputErrors()
{
    static const Registration table[] = {
        {ERR_KEYBOARD, "Could not setup the keyboard."},
        {ERR_MOUSE, "Could not setup the mouse."},
        {ERR_MOUSE_TWICE, "Attempting to setup the mouse when it has already been setup."},
    };
    return RegisterAll(table);
}

ResultCode RegisterGuiErrors()
{
    static const Registration table[] = {
        {ERR_GUI_NOT_INITIALISED, "ZPGUI: A required component of ZPGUI was not initialised."},
        {ERR_GUI_MIXED_INSTANCES,
         "ZPGUI: Attempting to mix components from one ZPGUI instance with components from another ZPGUI "
         "instance."},
        {ERR_GUI_BAD_BUTTON_MESSAGE, "ZPGUI: Bad button-message."},
    };
    return RegisterAll(table);
}

// Covers every code that ErrnoValueToResult can return apart from RESULT_OK, so once this has run,
// ErrorText finds a registered text for every errno translation.
ResultCode RegisterIoErrors()
{
    static const Registration table[] = {
        {ERR_IO, "Something went wrong with the IO."},
        {ERR_IO_EOF, "End of file."},
        {ERR_IO_LOWLEVEL,
         "A low-level IO failure occured (eg. damaged media, damaged FAT, hardware not working, etc.)."},
        {ERR_IO_EXISTS, "File already exists."},
        {ERR_IO_NO_PERMISSION,
         "No Permission (permission denied). Perhaps you attempted to write to a read-only file, read a file "
         "without permission to read, write to a locked file, remove a non-empty directory, or open a "
         "directory as if it were a file, etc."},
        {ERR_IO_BUSY, "Device is currently busy."},
        {ERR_IO_TOO_BIG, "File is too big."},
        {ERR_IO_IS_DIRECTORY, "It's a directory - you cannot do that with a directory."},
        {ERR_IO_NOT_DIRECTORY, "It's not a directory - you cannot do that with a non-directory."},
        {ERR_IO_PROCESS_FILES, "Toomany open files in this process. Try closing some files."},
        {ERR_IO_SYSTEM_FILES,
         "Toomany open files in the entire system. Try closing some files in other applications, or closing "
         "some other applications."},
        {ERR_IO_LINKS, "Toomany links."},
        {ERR_IO_WRONG_DEVICE,
         "The wrong type of device was given to a function that expects a particular sort of device (eg. an "
         "invalid operation for the type of drive)."},
        {ERR_IO_NO_DEVICE,
         "No such device or address. An operation attempted to reference a device (not a disk drive) that "
         "is invalid, non-existent or it's device file not correctly installed, or access a disk drive that "
         "exists but is empty."},
        {ERR_IO_NOT_FOUND, "The file or directory specified does not exist (no such entity)."},
        {ERR_IO_DEVICE_FULL,
         "No more space on the device (device full). Use another device, or (re)move any unwanted files."},
        {ERR_IO_NOT_PERMITTED, "Operation not permitted (or access to a resource was denied)."},
        {ERR_IO_READ_ONLY_FS, "Attempting to write to a read-only filesystem."},
        {ERR_IO_INVALID_ARGUMENT,
         "Invalid argument to an IO related function. Perhaps the drive-identifier was invalid, or \".\" or "
         "\"..\" was used as one of the arguments instead of a path, or the path contained an illegal "
         "character, etc."},
        {ERR_IO_BAD_DESCRIPTOR,
         "Bad file descriptor. eg. IO on a descriptor that has been closed or reading from a descriptor open "
         "only for writing (or vice versa)."},
        {ERR_IO_CROSS_DEVICE, "An attempt to make an improper link across file systems was detected."},
        {ERR_IO_NAME_TOO_LONG, "Name to long. This could be the result of a filename/path being too long."},
        {ERR_IO_NOT_EMPTY,
         "Directory not empty, where an empty directory was expected. Typically, this error occurs when you "
         "are trying to delete a directory."},
        {ERR_IO_LINK_LOOP,
         "Too many levels of symbolic links. Usually means encountered link loop (link1 -> link2, link2 -> "
         "link1)."},
        {ERR_IO_QUOTA, "You have exceeded your disk-quota. Please reduce your disk-usage and try again."},
        {ERR_PMG_INVALID, "File is not a valid .PMG file."},
        {ERR_PMG_FUTURE_VERSION,
         "Attempting to read in future version of PMG file-format. This file was designed for a future "
         "version of Coopla. Update Coopla!"},
        {ERR_PMG_COMPRESSION,
         "Attempting to read in a PMG file that uses an un-supported compression-scheme. Get hold of a "
         "version of Coopla that supports this compression scheme!"},
        {ERR_PMG_CORRUPT, "The file you are reading has corrupt data!"},
    };
    return RegisterAll(table);
}
