#pragma once
// The app's private data folder and whole-file UTF-8 text I/O.
// Every write is atomic: a temporary file beside the target is written,
// flushed to disk and renamed over the target (and the folder is flushed
// too), so a failed or interrupted write leaves the old file as it was.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Files {
public:
    // The data folder: the "dataFolder" setting when set, otherwise the XDG
    // data folder of the game (created on first use). Always absolute (a
    // relative setting is taken from the working directory) and without a
    // trailing slash.
    static const std::string& DataFolder();
    // Tests point the data folder somewhere else (created when missing).
    static void SetDataFolder(const std::string& folder);

    // How a path is read:
    //  - a single name, with or without one leading '/' ("/vestrama.xml",
    //    "prefs.ini"), or a relative path ("logs/a.txt") is inside the data
    //    folder: data folder + "/" + name.
    //  - a path with a leading '/' and more than one component
    //    ("/home/me/x.xml", or DataFolder() + "/vestrama.xml") is absolute
    //    and used as it is.
    //  - no path may contain a ".." component: such a path resolves to ""
    //    (with a log line) and every operation on it fails.
    static std::string Resolve(std::string_view path);

    static bool Exists(std::string_view path);
    // Reads the whole file (bytes as stored); false when it cannot.
    static bool ReadText(std::string_view path, std::string& out);
    static bool WriteTextAtomic(std::string_view path, std::string_view text);

    // One file of a set written together.
    struct TextFile {
        std::string path;
        std::string_view text;
    };
    // Writes a set of files so that they change together: every temporary
    // file is written and flushed first, and only then are they renamed
    // over their targets, in the order given. A failure before the renames
    // replaces none of them. Returns -1 when the whole set was written,
    // otherwise the index of the file that could not be, with the reason
    // in `why` (also logged).
    // A kill during the renames leaves the first files new and the rest old,
    // with the temporaries of the rest still beside them:
    // RecoverTextSet finishes such a set at the next start.
    static int WriteTextSetAtomic(const std::vector<TextFile>& files, std::string* why = nullptr);
    // For the ordered targets of a set (as given to WriteTextSetAtomic):
    // finishes a set whose renames were cut short (its first temporaries
    // renamed already, the others complete beside their targets) and removes
    // the temporaries of every set that never reached its renames. Returns
    // how many files were renamed into place. Call it before anything writes
    // the targets.
    static int RecoverTextSet(const std::vector<std::string>& paths);
    // False when the file did not exist or could not be removed.
    static bool Remove(std::string_view path);
    // Copies a file (atomically) to a new path; false when it cannot.
    static bool Copy(std::string_view from, std::string_view to);

    // Removes the temporary files an interrupted WriteTextAtomic of `path`
    // left beside it ("<name>.tmp.XXXXXX"); returns how many went. Other
    // files (the sets' "<name>.tmp.set.XXXXXX" among them) are never
    // touched. Call it before anything writes `path`.
    static int RemoveStaleTemporaries(std::string_view path);

    // Test hook: makes writes fail after `bytes` bytes of the temporary file,
    // before the rename (-1 turns it off). Stays on until turned off.
    static void SetWriteFailureAfter(long bytes);
    // Test hook: every write of a file with this name (the last component
    // of its path) fails with the error number `error`, as a full disk
    // would (ENOSPC); an empty name turns it off.
    static void SetWriteFailureOf(std::string_view name, int error);
};

} // namespace eng
