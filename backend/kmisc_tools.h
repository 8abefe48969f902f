#pragma once
// The engine's system tools: the program's base folder, path resolution, the user's
// preference folder, the renderer's name, the browser, folder listings and the
// engine clean-up at process exit.
#include "backend/kobject_base.h"

#include <string>

class KResourceArchiveDirect;

class KMiscTools : public KObjectBase {
public:
    // The one static instance runs shutdown() when the process exits.
    ~KMiscTools() override;

    using FolderCallback = bool (*)(const char* name, bool isFolder, void* user);

    // SDL's base folder with '/' separators; empty until initPaths or when SDL cannot tell.
    static std::string basePath;
    // The default folder archive the platform's file classes read through.
    static KResourceArchiveDirect* defaultArchive;

    // Once per process: the base folder and the default archive.
    static void initPaths();

    // The three answer a pointer into one shared 1024-byte buffer, valid until the
    // next call of any of them.
    static const char* resolvePath(const char* relative);
    static const char* prefsFolder(const char* organisation, const char* application);
    static const char* rendererName();

    static void openURL(const char* url);
    // Calls back once per entry (without "." and ".."), sorted by name, until the
    // callback answers false. A trailing wildcard part ("levels/*", "levels\*.*") is
    // ignored: the folder itself is listed.
    static void listFolder(const char* folder, FolderCallback callback, void* user);

    static void shutdown();
};
