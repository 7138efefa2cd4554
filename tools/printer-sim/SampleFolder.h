// The folder a sample printer is written into (SamplePrinter.h), made so that
// nothing of the user's is touched, whatever the path's levels are: "." and
// ".." levels and links are followed as the system follows them, the missing
// levels are made one by one, and each level made is remembered by its
// identity (device and inode), not by its name. The folder the path names,
// followed to the real folder, is then this run's new folder or an empty one;
// any other is refused. Of two runs on one new folder only the one that
// makes its last level has it as its own; the other finds the folder there,
// refused when it holds a file, and as the files are made exclusively, the
// second of two runs on one empty folder stops at its first file.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

class TSampleFolder {
public:
    TSampleFolder() = default;
    ~TSampleFolder();
    TSampleFolder(const TSampleFolder&) = delete;
    TSampleFolder& operator=(const TSampleFolder&) = delete;

    // Makes the folder's missing levels and opens the folder: true when it is
    // one this made or an empty one; else false with the refusal in error
    // (the folder as shown), the levels made taken back.
    bool Make(const std::filesystem::path& folder, const std::string& shown, std::string& error);

    // Remembers a file that was written into the folder, by its identity.
    void Written(const std::string& name);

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
    // Removes the entry when its name still holds it (a level only when it is empty).
    static void Remove(const TEntry& entry, bool level);

    std::vector<int> opened_;
    int folder_ = -1;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    std::vector<TEntry> levels_;  // the levels this made, in the order made
    std::vector<TEntry> files_;
};
