#pragma once
// Deleting a window ends SDL, which unloads the GL and D-Bus libraries it loaded; the
// leak checker then cannot name their caches at exit and reports them. Kept loaded,
// they are named and suppressed like every other system library. The test entry
// calls this once before any test runs.
void keepSystemLibrariesLoaded();
