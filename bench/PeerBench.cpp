// The three display-list workloads of the peer comparison (tick, bubble, make),
// built on our engine as the peer harness builds them on its libraries, timed the
// same way: each repetition in a fresh process that builds the fixture, checks it,
// warms up for 1 s and times whole batches of about 1 ms for at least 1 s; the
// checks run again after timing, and a failed check fails the run. Allocations per
// operation are counted afterwards over a separate batch (this binary replaces the
// global operator new to count them).
//
//   g77_peer_bench                 the three workloads, 5 repetitions, then the scaling runs
//                                  and the floors of the object model
//   g77_peer_bench --runs N        repetitions
//   g77_peer_bench --quick         200 ms warm-up and runs (a smoke test only)
//   g77_peer_bench --no-scaling    the three workloads only
//   g77_peer_bench --scaling-only  the scaling runs only
//   g77_peer_bench --profile W     one workload in this process (for a profiler)

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/MouseEvent.h"
#include "engine/MovieClip.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "tests/engine_alloc/AllocationCount.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

struct Timing {
    double warmupMs = 1000;
    double runMs = 1000;
};

void check(bool ok, const std::string& what) {
    if (!ok)
        throw std::runtime_error("verification failed: " + what);
}

Runtime::Options benchOptions() {
    Runtime::Options o;
    o.clipsFolder.reset();
    o.soundTable.reset();
    o.frameRate = 60;
    return o;
}

struct Counter {
    long n = 0;
};

// One listener: a distinct owner whose handler counts on the shared counter.
struct Hears {
    Counter* counter;
    void on(Event&) { ++counter->n; }
};

// A. 50 playing clips of 10 frames on the stage, each holding one plain object
// that its timeline places at x = frame - 1; 2 per-frame listeners on each clip
// and 2 on each child. The operation is one tick of the loop.
struct TickFixture {
    Runtime rt{benchOptions()};
    Counter counter;
    std::vector<std::shared_ptr<MovieClip>> clips;
    std::vector<DisplayObject*> children;
    std::vector<std::unique_ptr<Hears>> hears;
    long listeners = 0;
    long ticks = 0;

    TickFixture(int clipCount, int perObject) {
        for (int i = 0; i < clipCount; ++i) {
            auto clip = std::make_shared<MovieClip>(10);
            auto child = std::make_shared<DisplayObject>();
            clip->addChild(child);
            for (int f = 1; f <= 10; ++f)
                clip->addFrameScript(f, [c = child.get(), f] { c->setX(f - 1); });
            clip->enterFirstFrame();
            rt.stage().addChild(clip);
            for (DisplayObject* o : {static_cast<DisplayObject*>(clip.get()), child.get()}) {
                for (int k = 0; k < perObject; ++k) {
                    hears.push_back(std::make_unique<Hears>(Hears{&counter}));
                    o->addEventListener(Event::ENTER_FRAME, hears.back().get(), &Hears::on);
                    ++listeners;
                }
            }
            clips.push_back(clip);
            children.push_back(child.get());
        }
    }
    void op() {
        rt.loop().tick();
        ++ticks;
    }
    void verify() const {
        check(counter.n == listeners * ticks, "tick: counter " + std::to_string(counter.n) +
                                                  " != " + std::to_string(listeners) + " x " +
                                                  std::to_string(ticks) + " ticks");
        const int want = static_cast<int>(ticks % 10) + 1;
        for (std::size_t i = 0; i < clips.size(); ++i) {
            check(children[i]->parent() == clips[i].get(), "tick: timeline child not on its clip");
            check(clips[i]->currentFrame() == want, "tick: clip on frame " +
                                                        std::to_string(clips[i]->currentFrame()) +
                                                        ", expected " + std::to_string(want));
            check(children[i]->x() == want - 1, "tick: child x " +
                                                    std::to_string(children[i]->x()) +
                                                    " on frame " + std::to_string(want));
        }
    }
};

// B. A tree of 500 objects off the stage: a chain of 6 containers (root at depth
// 0), a leaf at depth 6 under the last, 493 fillers under chain[i % 6]; one
// mouse-down listener on each ancestor. The operation makes a bubbling mouse-down
// and dispatches it at the leaf.
struct BubbleFixture {
    struct Seen {
        int depth;
        EventPhase phase;
        bool targetIsLeaf;
    };
    struct Ancestor {
        Counter* counter;
        int depth;
        BubbleFixture* fixture;
        void on(Event& e) {
            ++counter->n;
            if (fixture->recording)
                fixture->seen.push_back({depth, e.eventPhase(), e.target() == fixture->leaf.get()});
        }
    };

    Runtime rt{benchOptions()};
    Counter counter;
    std::vector<std::shared_ptr<Sprite>> chain;
    std::shared_ptr<DisplayObject> leaf;
    std::vector<std::unique_ptr<Ancestor>> ancestors;
    std::vector<Seen> seen;
    bool recording = false;
    long dispatches = 0;

    BubbleFixture() {
        for (int depth = 0; depth < 6; ++depth) {
            auto link = std::make_shared<Sprite>();
            if (!chain.empty())
                chain.back()->addChild(link);
            chain.push_back(link);
        }
        leaf = chain.back()->addChild(std::make_shared<DisplayObject>());
        for (int i = 0; i < 500 - 7; ++i)
            chain[static_cast<std::size_t>(i % 6)]->addChild(std::make_shared<DisplayObject>());
        for (int depth = 0; depth < 6; ++depth) {
            ancestors.push_back(std::make_unique<Ancestor>(Ancestor{&counter, depth, this}));
            chain[static_cast<std::size_t>(depth)]->addEventListener(
                MouseEvent::MOUSE_DOWN, ancestors.back().get(), &Ancestor::on);
        }
    }
    void op() {
        MouseEvent event(MouseEvent::MOUSE_DOWN, {0, 0}, {0, 0}, true, false);
        leaf->dispatchEvent(event);
        ++dispatches;
    }
    void firstDispatch() {
        recording = true;
        op();
        recording = false;
        std::string order;
        bool phasesOk = true;
        for (const auto& s : seen) {
            order += (order.empty() ? "" : ",") + std::to_string(s.depth);
            phasesOk = phasesOk && s.phase == EventPhase::Bubbling && s.targetIsLeaf;
        }
        check(order == "5,4,3,2,1,0", "bubble order " + order);
        check(phasesOk, "bubble phase/target");
    }
    void verify() const {
        check(counter.n == 6 * dispatches, "bubble: counter " + std::to_string(counter.n) +
                                               " != 6 x " + std::to_string(dispatches));
        std::size_t total = 0;
        for (const auto& c : chain)
            total += c->numChildren();
        check(total + 1 == 500, "bubble: tree of " + std::to_string(total + 1) + " objects");
    }
};

// C. A new container, 30 new plain objects named child0..child29 (names made
// before timing) added in order, each looked up by name once; the container is
// then dropped. The operation is one whole build.
struct MakeFixture {
    Runtime rt{benchOptions()};
    std::array<std::string, 30> names;
    long builds = 0;
    long matched = 0;
    std::size_t lastChildren = 0;
    bool lastMatch = false;

    MakeFixture() {
        for (std::size_t i = 0; i < names.size(); ++i)
            names[i] = "child" + std::to_string(i);
    }
    void op() {
        auto container = std::make_shared<Sprite>();
        std::array<const DisplayObject*, 30> made{};
        for (std::size_t i = 0; i < names.size(); ++i) {
            auto shape = std::make_shared<DisplayObject>();
            shape->setName(names[i]);
            made[i] = shape.get();
            container->addChild(std::move(shape));
        }
        int found = 0;
        for (std::size_t i = 0; i < names.size(); ++i)
            if (container->getChildByName(names[i]).get() == made[i])
                ++found;
        matched += found;
        lastChildren = container->numChildren();
        lastMatch = found == 30;
        ++builds;
    }
    void verify() const {
        check(lastChildren == 30 && lastMatch, "make: children/lookups wrong");
        check(matched == 30 * builds, "make: " + std::to_string(matched) + " lookups matched of " +
                                          std::to_string(30 * builds));
    }
};

struct Result {
    double nsPerOp = 0;
    double allocsPerOp = 0;
    long ops = 0;
};

// Warms up, calibrates batches of about 1 ms in the first 20 ms, then times whole
// batches for at least runMs.
template <class Fixture>
Result timeOp(Fixture& fx, const Timing& t) {
    auto elapsedMs = [](Clock::time_point since) {
        return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
    };
    auto warm = Clock::now();
    while (elapsedMs(warm) < t.warmupMs)
        for (int i = 0; i < 16; ++i)
            fx.op();
    long calibrated = 0;
    auto cal = Clock::now();
    while (elapsedMs(cal) < 20) {
        fx.op();
        ++calibrated;
    }
    const long batch = std::max(1L, calibrated / 20);
    long ops = 0;
    auto start = Clock::now();
    double ms = 0;
    do {
        for (long i = 0; i < batch; ++i)
            fx.op();
        ops += batch;
        ms = elapsedMs(start);
    } while (ms < t.runMs);
    Result r;
    r.ops = ops;
    r.nsPerOp = ms * 1e6 / static_cast<double>(ops);
    const long counted = 1000;
    {
        test_support::AllocationCount allocations;
        for (long i = 0; i < counted; ++i)
            fx.op();
        r.allocsPerOp = static_cast<double>(allocations.value()) / counted;
    }
    return r;
}

// Brings the fixture to its checked start, checks it, times it, checks it again.
template <class Fixture, class Prepare>
Result checkedTiming(Fixture& fx, Prepare prepare, const Timing& t) {
    prepare(fx);
    fx.verify();
    Result r = timeOp(fx, t);
    fx.verify();
    return r;
}

Result runWorkload(const std::string& name, const Timing& t) {
    auto warmOps = [](auto& fx) {
        for (int i = 0; i < 25; ++i)
            fx.op();
    };
    if (name == "tick") {
        TickFixture fx(50, 2);
        return checkedTiming(fx, warmOps, t);
    }
    if (name == "bubble") {
        BubbleFixture fx;
        return checkedTiming(
            fx, [](BubbleFixture& f) { f.firstDispatch(); }, t);
    }
    if (name == "make") {
        MakeFixture fx;
        return checkedTiming(fx, warmOps, t);
    }
    throw std::invalid_argument("unknown workload " + name);
}

// One repetition in a fresh process; the result comes back through a pipe.
bool runChild(const std::string& name, const Timing& t, Result& out) {
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        int code = 0;
        Result r;
        try {
            r = runWorkload(name, t);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", name.c_str(), e.what());
            code = 1;
        }
        if (write(fds[1], &r, sizeof r) != static_cast<ssize_t>(sizeof r))
            code = 1;
        _exit(code);
    }
    close(fds[1]);
    const bool got = read(fds[0], &out, sizeof out) == static_cast<ssize_t>(sizeof out);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return got && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A short timing of an operation for the scaling runs: median of 3 runs of runMs.
template <class Op>
double quickNs(Op&& op, double runMs) {
    std::vector<double> runs;
    for (int r = 0; r < 3; ++r) {
        long ops = 0;
        auto start = Clock::now();
        double ms = 0;
        do {
            for (int i = 0; i < 8; ++i)
                op();
            ops += 8;
            ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        } while (ms < runMs);
        runs.push_back(ms * 1e6 / static_cast<double>(ops));
    }
    return median(runs);
}

bool scaling(double runMs) {
    bool ok = true;
    std::printf("\nscaling (median of 3 runs of %.0f ms)\n", runMs);
    auto tickRow = [&](int clips, int perObject) {
        TickFixture fx(clips, perObject);
        const double ns = quickNs([&] { fx.op(); }, runMs);
        try {
            fx.verify();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            ok = false;
        }
        std::printf(
            "  tick  %5d clips, %3d listeners per object (%6ld in all): %10.0f ns/tick, "
            "%6.1f ns per clip, %5.2f ns per listener\n",
            clips, perObject, fx.listeners, ns, ns / clips, ns / static_cast<double>(fx.listeners));
    };
    for (int clips : {50, 500, 5000})
        tickRow(clips, 2);
    for (int perObject : {20, 200})
        tickRow(50, perObject);

    for (int elsewhere : {0, 200, 2000, 20000}) {
        MakeFixture fx;
        std::vector<std::shared_ptr<DisplayObject>> others;
        std::vector<std::unique_ptr<Hears>> hears;
        Counter counter;
        for (int i = 0; i < elsewhere / 2; ++i) {
            others.push_back(std::make_shared<DisplayObject>());
            for (int k = 0; k < 2; ++k) {
                hears.push_back(std::make_unique<Hears>(Hears{&counter}));
                others.back()->addEventListener(Event::ENTER_FRAME, hears.back().get(), &Hears::on);
            }
        }
        const double ns = quickNs([&] { fx.op(); }, runMs);
        try {
            fx.verify();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            ok = false;
        }
        std::printf("  make  with %5d per-frame listeners alive elsewhere: %8.0f ns/build\n",
                    elsewhere, ns);
    }

    // Adding and then removing N per-frame listeners, 2 on each of N/2 objects, and
    // N on one object.
    for (bool oneObject : {false, true}) {
        for (int n : {2000, 20000}) {
            Runtime rt(benchOptions());
            Counter counter;
            std::vector<std::shared_ptr<DisplayObject>> objects;
            std::vector<std::unique_ptr<Hears>> hears;
            const int objectCount = oneObject ? 1 : n / 2;
            for (int i = 0; i < objectCount; ++i)
                objects.push_back(std::make_shared<DisplayObject>());
            for (int i = 0; i < n; ++i)
                hears.push_back(std::make_unique<Hears>(Hears{&counter}));
            // Listener i goes to object i % objectCount, in the same order both ways.
            auto eachListener = [&](auto&& step) {
                for (int i = 0; i < n; ++i)
                    step(*objects[static_cast<std::size_t>(i % objectCount)],
                         hears[static_cast<std::size_t>(i)].get());
            };
            auto start = Clock::now();
            eachListener([](DisplayObject& o, Hears* h) {
                o.addEventListener(Event::ENTER_FRAME, h, &Hears::on);
            });
            auto added = Clock::now();
            rt.loop().tick();
            const bool allRan = counter.n == n;
            auto removing = Clock::now();
            eachListener([](DisplayObject& o, Hears* h) {
                o.removeEventListener(Event::ENTER_FRAME, h, &Hears::on);
            });
            auto removed = Clock::now();
            rt.loop().tick();
            const bool noneRan = counter.n == n;
            if (!allRan || !noneRan) {
                std::fprintf(stderr, "verification failed: listeners add/remove\n");
                ok = false;
            }
            auto us = [](Clock::time_point a, Clock::time_point b) {
                return std::chrono::duration<double, std::micro>(b - a).count();
            };
            std::printf(
                "  add %5d per-frame listeners %s: %9.0f us (%5.1f ns each), remove them: "
                "%9.0f us (%5.1f ns each)\n",
                n, oneObject ? "on one object   " : "2 on each object", us(start, added),
                us(start, added) * 1000 / n, us(removing, removed),
                us(removing, removed) * 1000 / n);
        }
    }
    return ok;
}

// What B and C cost at the least with this engine's object model, doing nothing
// else: the parts every dispatch and every build must pay, whatever the engine
// does around them. They bound how far the engine can get ahead of a peer.
void floors(double runMs) {
    std::printf("\nfloors of the object model (median of 3 runs of %.0f ms)\n", runMs);
    Runtime rt{benchOptions()};
    // B: the target's keep-alive (a reference taken from its weak self and dropped),
    // the event made fresh, and the six listener calls through their records.
    auto top = std::make_shared<Sprite>();
    const double keep = quickNs(
        [&] {
            std::shared_ptr<EventDispatcher> k = top->weak_from_this().lock();
            asm volatile("" ::"r"(k.get()) : "memory");
        },
        runMs);
    const double event = quickNs(
        [&] {
            MouseEvent e(MouseEvent::MOUSE_DOWN, {0, 0}, {0, 0}, true, false);
            asm volatile("" ::"r"(&e) : "memory");
        },
        runMs);
    Counter counter;
    std::array<Hears, 6> hears{};
    std::array<detail::ListenerRecord, 6> records;
    for (std::size_t i = 0; i < records.size(); ++i) {
        hears[i].counter = &counter;
        records[i].key = ListenerKey::member(&hears[i], &Hears::on);
        records[i].thunk = &detail::memberThunk<Hears, Event>;
    }
    Event fired(MouseEvent::MOUSE_DOWN, true);
    const double calls = quickNs(
        [&] {
            for (const auto& r : records)
                r.call(fired);
            asm volatile("" ::: "memory");
        },
        runMs);
    // The three together, as a dispatch has them: the reference held over the calls.
    const double together = quickNs(
        [&] {
            std::shared_ptr<EventDispatcher> k = top->weak_from_this().lock();
            MouseEvent e(MouseEvent::MOUSE_DOWN, {0, 0}, {0, 0}, true, false);
            for (const auto& r : records)
                r.call(e);
            asm volatile("" ::"r"(k.get()), "r"(&e) : "memory");
        },
        runMs);
    std::printf(
        "  bubble: keep-alive %.1f ns, event made %.1f ns, 6 listener calls %.1f ns; "
        "the three in one %.1f ns\n",
        keep, event, calls, together);
    // C: 31 objects made and dropped (a container and 30 children), then named too.
    std::array<std::string, 30> names;
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = "child" + std::to_string(i);
    std::array<std::shared_ptr<DisplayObject>, 30> kids;
    const double made = quickNs(
        [&] {
            auto container = std::make_shared<Sprite>();
            for (auto& k : kids)
                k = std::make_shared<DisplayObject>();
            asm volatile("" ::"r"(container.get()) : "memory");
            for (auto& k : kids)
                k.reset();
        },
        runMs);
    const double named = quickNs(
        [&] {
            auto container = std::make_shared<Sprite>();
            for (std::size_t i = 0; i < kids.size(); ++i) {
                kids[i] = std::make_shared<DisplayObject>();
                kids[i]->setName(names[i]);
            }
            asm volatile("" ::"r"(container.get()) : "memory");
            for (auto& k : kids)
                k.reset();
        },
        runMs);
    std::printf("  make: 31 objects made and dropped %.0f ns; named as well %.0f ns\n", made,
                named);
    check(counter.n > 0, "floors: listener calls not made");
}

}  // namespace

int main(int argc, char** argv) {
    Timing timing;
    int runs = 5;
    bool core = true;
    bool scale = true;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--quick") {
            timing = {200, 200};
        } else if (a == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--no-scaling") {
            scale = false;
        } else if (a == "--scaling-only") {
            core = false;
        } else if (a == "--profile" && i + 1 < argc) {
            // One workload in this process, for a profiler: 3 s of warm-up and timing.
            const std::string w = argv[++i];
            Result r = runWorkload(w, {1000, 2000});
            std::printf("%s %.1f ns/op\n", w.c_str(), r.nsPerOp);
            return 0;
        } else {
            std::fprintf(stderr, "unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    bool ok = true;
    if (core) {
        const std::vector<std::string> workloads = {"tick", "bubble", "make"};
        std::vector<std::vector<Result>> results(workloads.size());
        std::printf(
            "timing: %d repetitions, each a fresh process: %.0f ms warm-up, then one timed "
            "run of >= %.0f ms\n",
            runs, timing.warmupMs, timing.runMs);
        // Repetitions interleaved across the workloads, as the peer harness does.
        for (int r = 0; r < runs; ++r) {
            for (std::size_t w = 0; w < workloads.size(); ++w) {
                Result res;
                if (!runChild(workloads[w], timing, res)) {
                    std::fprintf(stderr, "%s: repetition %d failed\n", workloads[w].c_str(), r + 1);
                    ok = false;
                    continue;
                }
                results[w].push_back(res);
            }
        }
        const char* units[] = {"ns/tick", "ns/dispatch", "ns/build"};
        for (std::size_t w = 0; w < workloads.size(); ++w) {
            const auto& rs = results[w];
            if (rs.empty())
                continue;
            std::vector<double> ns;
            std::vector<double> allocs;
            std::string opsText;
            for (const auto& x : rs) {
                ns.push_back(x.nsPerOp);
                allocs.push_back(x.allocsPerOp);
                opsText += (opsText.empty() ? "" : "/") + std::to_string(x.ops);
            }
            std::printf(
                "ours     %-7s median %9.1f %-12s min %9.1f  max %9.1f  allocations/op "
                "%.2f  (ops per run: %s)\n",
                workloads[w].c_str(), median(ns), units[w], *std::min_element(ns.begin(), ns.end()),
                *std::max_element(ns.begin(), ns.end()), median(allocs), opsText.c_str());
        }
    }
    if (scale) {
        ok = scaling(timing.runMs / 4) && ok;
        floors(timing.runMs / 4);
    }
    std::printf("%s\n", ok ? "every run verified" : "VERIFICATION FAILED");
    return ok ? 0 : 1;
}
