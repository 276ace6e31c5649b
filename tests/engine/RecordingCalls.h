#pragma once

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/SystemCalls.h"

namespace engine::test_support {

// System calls that pass to the system and record each as "<kind> <name>": the
// file's name, "tmp" for the new file of a slot's write, "." for a folder. A test
// makes them misbehave as a device or a signal would: fail (an errno), take at
// most `chunk` bytes per read or write, be interrupted (EINTR) on every other
// read, write or lock, or run `before` ahead of a call (to kill the process there, or to
// change the file under the caller's feet).
class RecordingCalls : public SystemCalls {
public:
    std::vector<std::string> calls;
    // A call ("fsync .") or a kind ("read") to the errno it fails with, for the
    // first `times` calls that match.
    std::map<std::string, int> failing;
    int times = 1 << 30;
    std::size_t chunk = SIZE_MAX;
    bool interrupting = false;
    std::function<void(const std::string& call)> before;
    std::set<int> openDescriptors;

    int stat(const char* path, struct ::stat* st) override {
        return run("stat " + name(path), [&] { return SystemCalls::stat(path, st); });
    }
    int lstat(const char* path, struct ::stat* st) override {
        return run("lstat " + name(path), [&] { return SystemCalls::lstat(path, st); });
    }
    int fstat(int fd, struct ::stat* st) override {
        return run("fstat " + names_[fd], [&] { return SystemCalls::fstat(fd, st); });
    }
    int mkdir(const char* path, mode_t mode) override {
        return run("mkdir " + name(path), [&] { return SystemCalls::mkdir(path, mode); });
    }
    int listFolder(const char* path, std::vector<std::string>& names) override {
        return run("list " + name(path), [&] { return SystemCalls::listFolder(path, names); });
    }
    int open(const char* path, int flags) override {
        const std::string file = name(path);
        return opened(file, run("open " + file, [&] { return SystemCalls::open(path, flags); }));
    }
    int makeTemporary(char* pattern, int flags) override {
        return opened(
            "tmp", run("create tmp", [&] { return SystemCalls::makeTemporary(pattern, flags); }));
    }
    int flock(int fd, int operation) override {
        return interruptible("flock " + names_[fd],
                             [&] { return SystemCalls::flock(fd, operation); });
    }
    ssize_t read(int fd, void* buf, std::size_t n) override {
        return interruptible("read " + names_[fd],
                             [&] { return SystemCalls::read(fd, buf, cut(n)); });
    }
    ssize_t write(int fd, const void* buf, std::size_t n) override {
        return interruptible("write " + names_[fd],
                             [&] { return SystemCalls::write(fd, buf, cut(n)); });
    }
    int fsync(int fd) override {
        return run("fsync " + names_[fd], [&] { return SystemCalls::fsync(fd); });
    }
    int rename(const char* from, const char* to) override {
        return run("rename " + name(from) + " " + name(to),
                   [&] { return SystemCalls::rename(from, to); });
    }
    int unlink(const char* path) override {
        return run("unlink " + name(path), [&] { return SystemCalls::unlink(path); });
    }
    int close(int fd) override {
        openDescriptors.erase(fd);
        return run("close " + names_[fd], [&] { return SystemCalls::close(fd); });
    }

    std::size_t count(const std::string& call) const {
        std::size_t n = 0;
        for (const auto& c : calls)
            n += c == call || c.substr(0, c.find(' ')) == call;
        return n;
    }

private:
    static std::string name(const std::string& path) {
        if (std::filesystem::is_directory(path))
            return ".";
        const std::string file = std::filesystem::path(path).filename().string();
        return file.find(".slot.tmp-") != std::string::npos ? "tmp" : file;
    }
    template <typename Call>
    auto run(const std::string& call, Call&& system) -> decltype(system()) {
        calls.push_back(call);
        if (before)
            before(call);
        if (const int err = injected(call); err != 0) {
            errno = err;
            return -1;
        }
        return system();
    }
    template <typename Call>
    auto interruptible(const std::string& call, Call&& system) -> decltype(system()) {
        if (interrupting && (interrupted_ = !interrupted_)) {
            calls.push_back(call);
            errno = EINTR;
            return -1;
        }
        return run(call, system);
    }
    std::size_t cut(std::size_t n) const { return n < chunk ? n : chunk; }
    int opened(const std::string& file, int fd) {
        if (fd >= 0) {
            names_[fd] = file;
            openDescriptors.insert(fd);
        }
        return fd;
    }
    int injected(const std::string& call) {
        auto it = failing.find(call);
        if (it == failing.end())
            it = failing.find(call.substr(0, call.find(' ')));
        if (it == failing.end() || times <= 0)
            return 0;
        --times;
        return it->second;
    }

    std::map<int, std::string> names_;
    bool interrupted_ = false;
};

}  // namespace engine::test_support
