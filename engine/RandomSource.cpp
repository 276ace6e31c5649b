#include "engine/RandomSource.h"

#include <algorithm>
#include <cmath>

namespace engine {

double SeededRandom::next() {
    // 53 random bits: uniform on [0, 1) without ever reaching 1.
    return static_cast<double>(gen_() >> 11) * 0x1.0p-53;
}

double ScriptedRandom::next() {
    if (values_.empty())
        return 0.0;
    double v = values_[std::min(at_, values_.size() - 1)];
    if (at_ < values_.size())
        ++at_;
    // Keep the [0, 1) contract whatever a script says.
    if (!(v >= 0.0))
        v = 0.0;
    if (v >= 1.0)
        v = std::nextafter(1.0, 0.0);
    return v;
}

}  // namespace engine
