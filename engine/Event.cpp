/*
 * Turns event type texts into unique, long-lived pointers, and implements the plain event's
 * copying, text form and per-dispatch reset. A lookup of a short type tries a small direct-mapped
 * cache first and falls back to the hash table; longer types go straight to the table. Interning
 * adds a text on first sight, while finding never adds one. The table and cache are shared by the
 * whole process and take no lock.
 */
#include "engine/Event.h"

#include <array>
#include <cstring>
#include <deque>
#include <vector>

#include "engine/TextHash.h"

namespace engine {

namespace detail {
namespace {

// Open addressing over the interned texts. Never destroyed: dispatchers may still
// look types up while statics are torn down.
struct TypeTable {
    std::vector<TypeKey> slots;
    std::vector<std::uint64_t> hashes;
    std::size_t count = 0;
    // A deque, because appending leaves existing strings where they are; the keys are pointers to
    // these strings.
    std::deque<std::string> texts;

    // Answers the slot holding the type, or the empty slot where it would go. The slot count must
    // be a nonzero power of two for the mask to work, and at least one slot must be empty or a
    // search for an absent type would not end.
    std::size_t probe(std::string_view type, std::uint64_t h) const {
        const std::size_t mask = slots.size() - 1;
        std::size_t i = static_cast<std::size_t>(h) & mask;
        while (slots[i] != nullptr && (hashes[i] != h || *slots[i] != type))
            i = (i + 1) & mask;
        return i;
    }
    void grow() {
        std::vector<TypeKey> old = std::move(slots);
        slots.assign(old.empty() ? 64 : old.size() * 2, nullptr);
        hashes.assign(slots.size(), 0);
        // Every text is placed again because its slot depends on the new mask; the strings stay
        // put, so keys already handed out remain valid.
        for (TypeKey k : old) {
            if (k == nullptr)
                continue;
            const std::uint64_t h = textHash(*k);
            const std::size_t i = probe(*k, h);
            slots[i] = k;
            hashes[i] = h;
        }
    }
};

TypeTable& typeTable() {
    static TypeTable* table = new TypeTable;
    return *table;
}

// Recent lookups of short types: a new event of a type in use finds its key by
// its words, without hashing the text or comparing it byte by byte. Only found
// keys are kept, and interned keys live for the run.
struct RecentTypes {
    struct Entry {
        ShortWords words;
        TypeKey key = nullptr;
    };
    std::array<Entry, 16> entries{};
    static std::size_t slot(const ShortWords& w) {
        // The shift leaves the top four bits, 0 to 15, matching the 16 entries.
        return static_cast<std::size_t>(((w.a ^ (w.b << 7) ^ w.n) * 0x9e3779b97f4a7c15ULL) >> 60);
    }
};

RecentTypes& recentTypes() {
    static RecentTypes* recent = new RecentTypes;
    return *recent;
}

TypeKey findInTable(std::string_view type) {
    const TypeTable& t = typeTable();
    if (t.slots.empty())
        return nullptr;
    return t.slots[t.probe(type, textHash(type))];
}

}  // namespace

TypeKey findType(std::string_view type) {
    ShortWords w;
    if (!shortWords(type, w))
        return findInTable(type);
    RecentTypes::Entry& e = recentTypes().entries[RecentTypes::slot(w)];
    if (e.key != nullptr && e.words == w)
        return e.key;
    const TypeKey key = findInTable(type);
    // A miss is not stored, since the type may be interned later.
    if (key != nullptr)
        e = {w, key};
    return key;
}

TypeKey internType(std::string_view type) {
    TypeTable& t = typeTable();
    // Grows before probing, as growth would make the index stale. The table stays at most half
    // full: with 64 slots, the 33rd text gives 66 > 64 and doubles it to 128.
    if ((t.count + 1) * 2 > t.slots.size())
        t.grow();
    const std::uint64_t h = textHash(type);
    const std::size_t i = t.probe(type, h);
    if (t.slots[i] == nullptr) {
        t.slots[i] = &t.texts.emplace_back(type);
        t.hashes[i] = h;
        ++t.count;
    }
    return t.slots[i];
}

}  // namespace detail

Event::Event(std::string_view type, bool bubbles, bool cancelable)
    : type_(type), bubbles_(bubbles), cancelable_(cancelable) {}

// Built from the constructor arguments rather than copied, so phase, targets and the stop and
// prevented flags start fresh.
std::unique_ptr<Event> Event::clone() const {
    auto copy = std::make_unique<Event>(type_, bubbles_, cancelable_);
    return copy;
}

std::string Event::toString() const {
    return formatToString("Event");
}

std::string Event::formatToString(std::string_view className, std::string_view extra) const {
    std::string s;
    s.reserve(64 + extra.size());
    s += '[';
    s += className;
    s += " type=\"";
    s += type_;
    s += "\" bubbles=";
    s += bubbles_ ? "true" : "false";
    s += " cancelable=";
    s += cancelable_ ? "true" : "false";
    s += " eventPhase=";
    s += std::to_string(static_cast<int>(phase_));
    if (!extra.empty()) {
        s += ' ';
        s += extra;
    }
    s += ']';
    return s;
}

// Leaves defaultPrevented_ alone; dispatchEvent clears it separately.
void Event::resetDispatchState() {
    phase_ = EventPhase::None;
    target_ = nullptr;
    currentTarget_ = nullptr;
    stopped_ = false;
    stoppedImmediate_ = false;
}

std::string quoteField(std::string_view name, const std::string* value) {
    std::string s(name);
    s += '=';
    if (value == nullptr) {
        s += "null";
    } else {
        s += '"';
        s += *value;
        s += '"';
    }
    return s;
}

std::string quoteField(std::string_view name, std::string_view value) {
    std::string v(value);
    return quoteField(name, &v);
}

}  // namespace engine
