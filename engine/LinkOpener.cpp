/*
 * Lets through links of a few schemes, records them and hands each to an external command run as a
 * child process. A link passes the scheme test, the record, the observer and then the spawn, so
 * one whose command fails to start still stays in the record although open() returns false. Child
 * pids are kept until the next start() or the destructor collects those that have ended; neither
 * waits for one still running.
 */
#include "engine/LinkOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/UrlScheme.h"

extern char** environ;

namespace engine {

LinkOpener::LinkOpener(std::vector<std::string> command) : command_(std::move(command)) {
    instance_.enter();
}

LinkOpener::~LinkOpener() {
    reap();
}

LinkOpener* LinkOpener::current() {
    return CurrentInstance<LinkOpener>::current();
}

LinkOpener& LinkOpener::require() {
    LinkOpener* opener = current();
    if (opener == nullptr)
        throw std::logic_error("no LinkOpener is running");
    return *opener;
}

bool LinkOpener::schemeAllowed(std::string_view url) {
    const std::string_view scheme = UrlScheme::of(url);
    static constexpr std::array<std::string_view, 4> kAllowed = {"https", "http", "market",
                                                                 "itms-apps"};
    return std::any_of(kAllowed.begin(), kAllowed.end(),
                       [&](std::string_view s) { return UrlScheme::is(scheme, s); });
}

bool LinkOpener::open(std::string_view url) {
    if (url.empty() || !schemeAllowed(url))
        return false;
    std::string link(url);
    opened_.push_back(link);
    if (observer_)
        observer_(link);
    if (command_.empty())
        return true;
    return start(link);
}

bool LinkOpener::start(const std::string& url) {
    reap();
    std::vector<char*> argv;
    for (auto& a : command_)
        argv.push_back(a.data());
    // The argument vector takes writable char pointers, so the link is copied; the copy and
    // command_ both outlast the spawn call.
    std::string arg = url;
    argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return false;
    // The opener's chatter must not mix into our own output.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // The p variant looks a bare command name up in PATH. Failure comes back as an error number,
    // not through errno.
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return false;
    children_.push_back(pid);
    return true;
}

void LinkOpener::reap() {
    // Openers hand the link on and exit; collect the ones that are done.
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        // WNOHANG gives 0 for a child still running, which stays listed; a collected pid or an
        // error (-1) drops the entry.
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

}  // namespace engine
