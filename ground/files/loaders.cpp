/*
 * Loads and saves datafiles and PCX pictures through Allegro, turning each failure into a
 * ResultCode and showing it to the user before returning. LoadFailureCode maps the errno left by
 * the library. Saving encodes into memory with EncodePcx, then writes the whole file with
 * WriteFileSafely.
 */
#include "ground/files/loaders.h"

#include <allegro.h>
#include <cerrno>

#include "ground/errors/error_registry.h"
#include "ground/files/memory_packfile.h"
#include "ground/files/safe_write.h"
#include "ground/text_format.h"
#include "ground/errors/user_messages.h"

namespace {

// A failed load never passes as success, even when errno says nothing.
ResultCode LoadFailureCode(int savedErrno)
{
    // ENOMEM is mapped here rather than through the registry, so it always reads as ERR_NO_MEMORY.
    if (savedErrno == ENOMEM) return ERR_NO_MEMORY;
    ResultCode code = ErrnoValueToResult(savedErrno);
    return code < 0 ? code : ERR_GENERAL;
}

void ShowLoadError(const std::string& text)
{
    ShowMessageBox({BoxInstance::Error, "Oh dear!", "ERROR!", kBoxCentre, text});
}

} // namespace

ResultCode LoadDatafile(const std::string& path, DATAFILE** datafile)
{
    if (!datafile) return ERR_SANITY;
    // Refusing an occupied pointer keeps a loaded datafile from being overwritten and lost.
    if (*datafile) return ERR_POINTER_OCCUPIED;
    // errno is cleared so a value left by an earlier call is not taken as this load's cause.
    errno = 0;
    DATAFILE* loaded = load_datafile(path.c_str());
    if (loaded) {
        *datafile = loaded;
        return RESULT_OK;
    }
    const ResultCode code = LoadFailureCode(errno);
    // When message boxes cannot be shown yet, the same text goes to standard output with the
    // program's prefix.
    if (MessageBoxesAvailable()) {
        ShowLoadError(FormatText("Unable to load the datafile \"%s\".\nThe following error occured:\n%s",
                                 path.c_str(), ErrorText(code)));
    } else {
        PrintToStdout(FormatText("Coopla: Error!: Unable to load the datafile \"%s\".\nThe following error "
                                 "occured:\n%s\n",
                                 path.c_str(), ErrorText(code)));
    }
    return code;
}

void FreeDatafile(DATAFILE* datafile)
{
    if (datafile) unload_datafile(datafile);
}

ResultCode LoadPcx(const std::string& path, BITMAP** bitmap)
{
    if (!bitmap) return ERR_SANITY;
    if (*bitmap) return ERR_POINTER_OCCUPIED;
    errno = 0;
    BITMAP* loaded = load_pcx(path.c_str(), nullptr);
    if (loaded) {
        *bitmap = loaded;
        return RESULT_OK;
    }
    const ResultCode code = LoadFailureCode(errno);
    // Unlike LoadDatafile, this shows a message box without checking MessageBoxesAvailable.
    ShowLoadError(FormatText("The PCX-file \"%s\" could not be loaded.\nThe following error occured:\n%s",
                             path.c_str(), ErrorText(code)));
    return code;
}

ResultCode EncodePcx(BITMAP* bitmap, const RGB* palette, std::string* bytes)
{
    if (!bitmap || !bytes) return ERR_SANITY;
    bytes->clear();
    PACKFILE* file = OpenStringForWriting(bytes);
    if (!file) return ERR_NO_MEMORY;
    // Both the library's result and the memory packfile's error flag must be clean, since the
    // writer drops bytes it cannot append. Either failure is reported as ERR_NO_MEMORY.
    const bool made = save_pcx_pf(file, bitmap, palette) == 0 && !pack_ferror(file);
    pack_fclose(file);
    return made ? RESULT_OK : ERR_NO_MEMORY;
}

ResultCode SavePcx(BITMAP* bitmap, const std::string& path, const RGB* palette)
{
    if (!bitmap) return ERR_SANITY;
    // The picture is made in memory and written whole, safely.
    std::string bytes;
    ResultCode code = EncodePcx(bitmap, palette, &bytes);
    // Nothing is written to disk unless encoding succeeded.
    if (code >= 0) code = WriteFileSafely(path, bytes);
    if (code >= 0) return RESULT_OK;
    ShowLoadError(FormatText("The PCX-file \"%s\" could not be saved.\nThe following error occured:\n%s",
                             path.c_str(), ErrorText(code)));
    return code;
}
