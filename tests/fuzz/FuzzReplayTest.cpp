// Replays a fuzz target's seed corpus and the inputs that once made it fail
// (fuzz/regressions/<target>/) through the target itself, in the normal and
// the sanitized builds, so that a fault found by fuzzing stays fixed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> inputsIn(const fs::path& dir) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file())
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::size_t replay(const char* folder) {
    const fs::path dir = fs::path(G77_FUZZ_DIR) / folder / G77_FUZZ_TARGET;
    std::size_t count = 0;
    for (const auto& file : inputsIn(dir)) {
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        // Shown only when the run fails: the input that was being replayed.
        std::cout << "replay " << file.string() << std::endl;
        EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                         bytes.size()),
                  0)
            << file;
        ++count;
    }
    return count;
}

TEST(FuzzReplayTest, EverySeedAndRegressionInputRunsCleanly) {
    EXPECT_GT(replay("corpus"), 0u) << "a fuzz target needs seeds of real examples";
    replay("regressions");
}

}  // namespace
