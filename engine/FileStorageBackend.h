#pragma once

#include <filesystem>
#include <memory>

#include "engine/StorageBackend.h"
#include "engine/SystemCalls.h"

namespace engine {

// Slots as files "<folder>/<slot>.slot". A write is durable and atomic: the bytes
// go to a new file "<slot>.slot.tmp-XXXXXX" made for this write alone (never an
// existing file or a link), which is synced and renamed over the slot file, and
// the folder is synced; a crash at any point leaves either the old file or the
// new one whole. The new file is locked until it is renamed, so that a backend
// starting meanwhile (another runner on the same folder) tells it from the
// leftover of a killed run, which it removes.
class FileStorageBackend : public StorageBackend {
public:
    // Removes the unfinished new files that killed runs left in the folder. Every
    // system call on its files goes through `calls` (null: the system's own).
    explicit FileStorageBackend(std::filesystem::path folder = defaultFolder(),
                                std::shared_ptr<SystemCalls> calls = nullptr);

    // $XDG_DATA_HOME/game77 when that is an absolute path, else
    // $HOME/.local/share/game77.
    static std::filesystem::path defaultFolder();

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path pathOf(const std::string& slot) const;

    std::optional<std::string> read(const std::string& slot) override;
    void write(const std::string& slot, std::string_view bytes) override;
    std::string setAside(const std::string& slot) override;

private:
    // 0 once `folder` is a folder (made with its parents as needed), else the errno.
    int makeFolder(const std::filesystem::path& folder) const;
    void removeLeftovers() const;

    std::filesystem::path folder_;
    std::shared_ptr<SystemCalls> calls_;
};

}  // namespace engine
