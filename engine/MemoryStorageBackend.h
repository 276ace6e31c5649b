#pragma once

#include <map>
#include <string>

#include "engine/StorageBackend.h"

namespace engine {

// Slots kept in memory, for tests: the stored bytes can be looked at and
// planted, and writes can be made to fail like a full disk.
class MemoryStorageBackend : public StorageBackend {
public:
    std::optional<std::string> read(const std::string& slot) override;
    void write(const std::string& slot, std::string_view bytes) override;
    std::string setAside(const std::string& slot) override;

    // Stored bytes by name (slots and the copies set aside).
    std::map<std::string, std::string>& files() { return files_; }
    void setFailWrites(bool fail) { failWrites_ = fail; }
    std::size_t writeCount() const { return writes_; }

private:
    std::map<std::string, std::string> files_;
    bool failWrites_ = false;
    std::size_t writes_ = 0;
};

}  // namespace engine
