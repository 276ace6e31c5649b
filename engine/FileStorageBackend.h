#pragma once

#include <filesystem>
#include <functional>

#include "engine/StorageBackend.h"

namespace engine {

// Slots as files "<folder>/<slot>.slot". A write is durable and atomic: the bytes
// go to "<slot>.slot.tmp", which is synced and renamed over the slot file, and
// the folder is synced; a crash at any point leaves either the old file or the
// new one whole.
class FileStorageBackend : public StorageBackend {
public:
    // The steps of a write, in order.
    enum class Step {
        CreateFolder,
        OpenTemporary,
        WriteTemporary,
        SyncTemporary,
        Rename,
        SyncFolder
    };
    // Called before each step; answering false stops the write there as a crash
    // would (nothing is undone) and the write throws StorageError. For tests.
    using FaultHook = std::function<bool(Step)>;

    explicit FileStorageBackend(std::filesystem::path folder = defaultFolder());

    // $XDG_DATA_HOME/game77 when that is an absolute path, else
    // $HOME/.local/share/game77.
    static std::filesystem::path defaultFolder();

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path pathOf(const std::string& slot) const;
    void setFaultHook(FaultHook hook) { faultHook_ = std::move(hook); }

    std::optional<std::string> read(const std::string& slot) override;
    void write(const std::string& slot, std::string_view bytes) override;
    std::string setAside(const std::string& slot) override;

private:
    bool proceed(Step step) const { return !faultHook_ || faultHook_(step); }

    std::filesystem::path folder_;
    FaultHook faultHook_;
};

}  // namespace engine
