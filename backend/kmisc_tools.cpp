/*
 * Answers system questions through SDL and the standard library and owns the default archive.
 * initPaths has to run first, since resolvePath puts basePath in front of its argument. Path and
 * name results pass through toPathBuffer into one static buffer, so each overwrites the one
 * before. A static instance exists only so that its destructor runs shutdown at process exit.
 */
#include "backend/kmisc_tools.h"

#include "backend/kwindow_sdl.h"
#include "platform/kresource_archive.h"
#include "platform/ktext_engine.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

// basePath is defined before the static instance so that it outlives it.
std::string KMiscTools::basePath;
KResourceArchiveDirect* KMiscTools::defaultArchive = nullptr;

namespace {

KMiscTools engineCleanupAtExit;

constexpr std::size_t kPathBufferSize = 1024;
char pathBuffer[kPathBufferSize];

// Linux keeps paths in UTF-8 and has no short names, so every path is used in full.
// One that does not fit is cut, at a character boundary.
const char* toPathBuffer(const std::string& text)
{
    // One byte is kept for the terminator. If a three-byte character fills bytes 1022 to 1024, the
    // cut at 1023 lands on a continuation byte and moves back to 1022, dropping the whole
    // character.
    std::size_t length = std::min(text.size(), kPathBufferSize - 1);
    if (length < text.size())
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            --length;
    text.copy(pathBuffer, length);
    pathBuffer[length] = 0;
    return pathBuffer;
}

std::string withForwardSlashes(std::string text)
{
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

// "levels/*" and "levels\*.*" name the folder "levels/".
std::string withoutWildcard(std::string folder)
{
    folder = withForwardSlashes(std::move(folder));
    const std::size_t lastPart = folder.find_last_of('/') + 1; // 0 when there is no '/'
    // Only the last part is searched, so a wildcard in an earlier folder name stays. A bare "*"
    // leaves nothing and becomes ".".
    if (folder.find_first_of("*?", lastPart) != std::string::npos)
        folder.erase(lastPart);
    return folder.empty() ? std::string(".") : folder;
}

} // namespace

KMiscTools::~KMiscTools()
{
    shutdown();
}

void KMiscTools::initPaths()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    if (char* base = SDL_GetBasePath()) {
        basePath = withForwardSlashes(base);
        SDL_free(base);
    }
    // Not made again after shutdown, because done stays true.
    defaultArchive = new KResourceArchiveDirect();
}

// SDL's base path ends in a separator, so plain joining works; null gives the base folder itself.
const char* KMiscTools::resolvePath(const char* relative)
{
    return toPathBuffer(basePath + withForwardSlashes(relative ? relative : ""));
}

const char* KMiscTools::prefsFolder(const char* organisation, const char* application)
{
    char* folder = SDL_GetPrefPath(organisation, application);
    if (!folder)
        return toPathBuffer("");
    // Copied first, because SDL's string is freed on the next line.
    toPathBuffer(folder);
    SDL_free(folder);
    return pathBuffer;
}

const char* KMiscTools::rendererName()
{
    SDL_Renderer* renderer = KWindowSDL::current ? KWindowSDL::current->getRenderer() : nullptr;
    SDL_RendererInfo info;
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        SDL_strlen(info.name) >= kPathBufferSize)
        return toPathBuffer("RendererNA");
    return toPathBuffer(info.name);
}

void KMiscTools::openURL(const char* url)
{
    if (url)
        SDL_OpenURL(url);
}

void KMiscTools::listFolder(const char* folder, FolderCallback callback, void* user)
{
    if (!folder || !callback)
        return;
    namespace fs = std::filesystem;
    std::error_code error;
    fs::directory_iterator it(withoutWildcard(folder), error);
    if (error)
        return;
    // All entries are gathered before the first callback, which allows sorting.
    std::vector<std::pair<std::string, bool>> entries;
    for (; it != fs::directory_iterator(); it.increment(error)) {
        if (error)
            break;
        // Kept apart from error, so an entry whose type cannot be read is listed as a file and
        // does not end the walk.
        std::error_code typeError;
        entries.emplace_back(it->path().filename().string(), it->is_directory(typeError));
    }
    std::sort(entries.begin(), entries.end());
    for (const auto& [name, isFolder] : entries)
        if (!callback(name.c_str(), isFolder, user))
            return;
}

void KMiscTools::shutdown()
{
    KTextEngine::shutdown();
    KResourceArchives::deleteAll();
    // Cleared after deletion, so the run at exit does not delete it twice if shutdown was called
    // earlier.
    delete defaultArchive;
    defaultArchive = nullptr;
}
