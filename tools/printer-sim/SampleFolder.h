// The folder a sample printer is written into (SamplePrinter.h), made so that
// nothing of the user's is touched, whatever the path's levels are: "." and
// ".." levels and links are followed as the system follows them, the missing
// levels are made one by one, and each level made is remembered by its
// identity (device and inode), not by its name. The folder the path names,
// followed to the real folder, is then this run's new folder or an empty one
// (one that holds nothing but levels this run made on the way to it, "y" of
// "T/y/.."); any other is refused. The folder is held open from the check on,
// and every file is made in it through that hold, exclusively, and
// remembered by the identity of what was written: a level of the path that
// changes meanwhile (a link pointed elsewhere, a folder renamed) sends no
// file elsewhere, and a take-back removes only what this run made. Of two
// runs on one new folder only the one that makes its last level has it as
// its own; the other finds the folder there, refused when it holds a file,
// and as the files are made exclusively, the second of two runs on one empty
// folder stops at its first file.
#pragma once

#include "common/FileBytes.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

// How a file is made in the folder open at the descriptor folder: as a new
// file, whole (WriteNewFileBytesAt), held receiving a descriptor of the file
// written, which keeps its identity its own while it is open.
using TSampleFileWriter = std::function<TWriteResult(int folder, const std::string& name,
                                                     const std::vector<uint8_t>& bytes, std::error_code* error,
                                                     int* held)>;

class TSampleFolder {
public:
    // A path as the messages show it.
    using TShow = std::function<std::string(const std::filesystem::path&)>;

    TSampleFolder() = default;
    ~TSampleFolder();
    TSampleFolder(const TSampleFolder&) = delete;
    TSampleFolder& operator=(const TSampleFolder&) = delete;

    // Makes the folder's missing levels and opens the folder: true when it is
    // one this made or an empty one; else false with the refusal in error
    // (the paths as show shows them), the levels made taken back.
    bool Make(const std::filesystem::path& folder, const TShow& show, std::string& error);

    // The folder, as the system resolved the path to it when it was opened.
    std::filesystem::path Resolved() const;

    // Makes the file name in the folder through write and remembers it by the
    // identity of what was written, held open until this goes; false with the
    // system's reason.
    bool Write(const std::string& name, const std::vector<uint8_t>& bytes, const TSampleFileWriter& write,
               std::error_code& reason);

    // After the last file: the levels made that the folder is not in
    // ("x" of "x/../new") are taken back.
    void Finish();

    // After a failure: the files written and the levels made are taken back,
    // deepest first; a level that holds anything else stays, and so does a
    // folder that was there before.
    void TakeBack();

private:
    struct TEntry {
        int Parent = -1;  // the folder it is in, one of opened_
        std::string Name;
        dev_t Device = 0;
        ino_t Inode = 0;
    };
    // Opens the level name of the folder at as a path, kept open until this goes; -1 with errno.
    int Open(int at, const char* name);
    // Whether the entry is one of the levels this made.
    bool IsMadeLevel(const struct stat& entry) const;
    // Removes the entry when its name still holds it (a level only when it is empty).
    static void Remove(const TEntry& entry, bool level);

    std::vector<int> opened_;  // the levels and the files written, held open
    int folder_ = -1;
    std::filesystem::path given_;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    std::vector<TEntry> levels_;  // the levels this made, in the order made
    std::vector<TEntry> files_;
};
