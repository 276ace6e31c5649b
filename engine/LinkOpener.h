#pragma once

#include <sys/types.h>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CurrentInstance.h"

namespace engine {

// The system's link opener. Only links of the schemes that the app uses (https,
// http, market, itms-apps; in any letter case) are passed on; an empty link opens
// nothing. A link is passed on as one argument appended to the configured
// command, which is started directly (no shell), with its output discarded.
// Without a command (headless runs) a link is only recorded. Constructing one
// makes it current; destroying it restores the newest one still alive.
class LinkOpener {
public:
    using Observer = std::function<void(const std::string& url)>;

    // An empty command records only; e.g. {"xdg-open"} opens in the desktop.
    explicit LinkOpener(std::vector<std::string> command = {});
    ~LinkOpener();
    LinkOpener(const LinkOpener&) = delete;
    LinkOpener& operator=(const LinkOpener&) = delete;

    static LinkOpener* current();
    // current(), or a logic_error when there is none.
    static LinkOpener& require();

    // True when the link was passed on (recorded, and the command started when
    // there is one).
    bool open(std::string_view url);
    static bool schemeAllowed(std::string_view url);

    // Every link passed on, in order.
    const std::vector<std::string>& opened() const { return opened_; }
    // Told of every link passed on, before the command starts.
    void setObserver(Observer observer) { observer_ = std::move(observer); }
    const std::vector<std::string>& command() const { return command_; }

private:
    bool start(const std::string& url);
    void reap();

    CurrentInstance<LinkOpener> instance_{this};
    std::vector<std::string> command_;
    std::vector<std::string> opened_;
    std::vector<pid_t> children_;
    Observer observer_;
};

}  // namespace engine
