/*
 * Encodes a bitmap and its palette as PCX bytes in memory, then writes them under kLevelImageName.
 * The target directory is made absolute first so that messages show a full path. When the write is
 * refused for permission or read-only reasons, the user data directory is created and written
 * instead. The progress box lives in an inner scope, so it is gone before the success message
 * appears.
 */
#include "level/groups/level_image.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "ground/errors/error_registry.h"
#include "ground/files/loaders.h"
#include "ground/files/safe_write.h"
#include "ground/files/user_directories.h"
#include "ground/text_format.h"

namespace {

bool DirectoryRefusesWriting(ResultCode code)
{
    // Only these three codes lead to the fallback; any other write error, or success, is returned
    // as it is.
    return code == ERR_IO_NO_PERMISSION || code == ERR_IO_READ_ONLY_FS || code == ERR_IO_NOT_PERMITTED;
}

std::string AbsoluteDirectory(const std::string& directory)
{
    // A relative directory is joined to the working directory so that the path in the messages is
    // absolute.
    if (!directory.empty() && directory[0] == '/') return directory;
    std::string cwd(256, '\0');
    // The buffer starts at 256 bytes and doubles on ERANGE (256, 512, 1024, ...); any other getcwd
    // failure gives up and keeps the directory relative.
    while (!::getcwd(cwd.data(), cwd.size())) {
        if (errno != ERANGE) return directory;
        cwd.resize(cwd.size() * 2);
    }
    // getcwd leaves a NUL-terminated string inside a larger buffer, so the size is cut back to the
    // text.
    cwd.resize(std::strlen(cwd.c_str()));
    // "." and "" yield the working directory itself, so the path has no "/." segment.
    if (directory.empty() || directory == ".") return cwd;
    return cwd + "/" + directory;
}

ResultCode WriteImage(const std::string& bytes, const std::string& directory, std::string* path)
{
    *path = AbsoluteDirectory(directory) + "/" + kLevelImageName;
    ResultCode code = WriteFileSafely(*path, bytes);
    if (!DirectoryRefusesWriting(code)) return code;
    const std::string userDirectory = UserDataDirectory();
    *path = userDirectory + "/" + kLevelImageName;
    // If the directory cannot be made, its error is returned with *path already pointing into it.
    code = MakeDirectories(userDirectory);
    return code < 0 ? code : WriteFileSafely(*path, bytes);
}

} // namespace

ResultCode SaveLevelImage(GroupPrompts& prompts, BITMAP* picture, const RGB* palette, std::string* savedAs,
                          const std::string& directory)
{
    // Null input returns ERR_SANITY without a progress box or a message.
    if (!picture || !palette) return ERR_SANITY;
    std::string path;
    {
        ProgressShown progress(prompts, "Saving...", "Saving level-image...");
        std::string bytes;
        ResultCode code = EncodePcx(picture, palette, &bytes);
        if (code >= 0) code = WriteImage(bytes, directory, &path);
        if (code < 0) {
            prompts.ProgressFailed();
            prompts.Tell({BoxInstance::Error, "ERROR!",
                          FormatText("The PCX-file \"%s\" could not be saved.\nThe following error occured:\n%s",
                                     path.empty() ? kLevelImageName : path.c_str(), ErrorText(code)),
                          "Oh dear!"});
            return code;
        }
    }
    // *savedAs is written only on success.
    if (savedAs) *savedAs = path;
    prompts.Tell({BoxInstance::Normal, "Level image successfully saved.",
                  FormatText("Level image saved as '%s'.", path.c_str()), "Press to continue!"});
    return RESULT_OK;
}
