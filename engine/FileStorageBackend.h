#pragma once

#include <filesystem>
#include <functional>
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
    // Called before each step's system call; a nonzero answer makes the call fail
    // with that OS error (an errno value), as a full disk or a failing device
    // would. For tests.
    using ErrorHook = std::function<int(Step)>;

    // Removes the unfinished new files that killed runs left in the folder. Its
    // files are reached through `calls` (null: the system's own).
    explicit FileStorageBackend(std::filesystem::path folder = defaultFolder(),
                                std::shared_ptr<SystemCalls> calls = nullptr);

    // $XDG_DATA_HOME/game77 when that is an absolute path, else
    // $HOME/.local/share/game77.
    static std::filesystem::path defaultFolder();

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path pathOf(const std::string& slot) const;
    void setFaultHook(FaultHook hook) { faultHook_ = std::move(hook); }
    void setErrorHook(ErrorHook hook) { errorHook_ = std::move(hook); }

    std::optional<std::string> read(const std::string& slot) override;
    void write(const std::string& slot, std::string_view bytes) override;
    std::string setAside(const std::string& slot) override;

private:
    bool proceed(Step step) const { return !faultHook_ || faultHook_(step); }
    int injectedError(Step step) const { return errorHook_ ? errorHook_(step) : 0; }
    void removeLeftovers() const;

    std::filesystem::path folder_;
    std::shared_ptr<SystemCalls> calls_;
    FaultHook faultHook_;
    ErrorHook errorHook_;
};

}  // namespace engine
