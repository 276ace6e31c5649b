/*
 * Builds and tears down one simulated device, and carries out the changes that tests and scripts
 * make to it during a run. The constructor checks options first, then resets class-wide state,
 * puts the runtime on top of an observed storage backend, writes any requested save slot and
 * finally sets up the native services. Later calls work on that runtime, on the SDK's side or on
 * the live play-games service, which is looked up anew because it exists only while the game has
 * made one. Play-games changes are also kept in options_, so a service made later starts with
 * them.
 */
#include "sim/World.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/FileStorageBackend.h"
#include "engine/InputQuote.h"
#include "engine/RandomSource.h"
#include "engine/SoundLibrary.h"
#include "engine/StorageSlot.h"
#include "engine/StorageValue.h"
#include "game/ClassWideState.h"
#include "game/PhisicConstants.h"
#include "game/game77.h"
#include "sdk/nativeextensions/ClassWideState.h"
#include "sdk/nativeextensions/gpg/events/GoogleGamesEvent.h"
#include "sdk/nativeextensions/sdk/Nuvolane.h"
#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace sim {

namespace {

using engine::InputQuote;
using engine::StorageValue;

// Matches the spelling that extensionNamed accepts, so an error names the extension as a caller
// would type it.
const char* extensionName(World::Extension extension) {
    return extension == World::Extension::Sdk ? "sdk" : "gpg";
}

// Exactly `width` decimal digits at `at`.
bool digits(std::string_view text, std::size_t at, std::size_t width, int& out) {
    // Asking for two digits at 5 in "2019-5" gives 5 + 2 = 7 > 6, so the read is refused before
    // any character is touched.
    if (at + width > text.size())
        return false;
    const char* first = text.data() + at;
    // from_chars alone would take "-5" as a full two-character match; testing each character first
    // refuses the sign.
    for (std::size_t i = 0; i < width; ++i)
        if (first[i] < '0' || first[i] > '9')
            return false;
    return std::from_chars(first, first + width, out).ptr == first + width;
}

// The month indexes the table, so it must already be 1 to 12; parseLocalTime tests that before it
// calls here.
int daysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2000 is a leap year through the 400 rule, while 2100 divides by 100 but not by 400, so its
    // February has 28 days.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

}  // namespace

// Also the default of Options::sdk: a caller who changes one SDK setting should start from this
// value to keep the assets folder.
SdkNativeSide::Settings World::defaultSdkSettings() {
    SdkNativeSide::Settings s;
    s.assetsDir = G77_ASSETS_DIR;
    return s;
}

engine::DeviceInfo World::deviceFor(Platform platform, const std::string& language) {
    switch (platform) {
        case Platform::Android:
            return engine::DeviceInfo::android(language);
        case Platform::IOS:
            return engine::DeviceInfo::ios(language);
        case Platform::Desktop:
            // Desktop shares the return after the switch, which also serves a value outside the
            // enumerators, so no path ends without a result.
            break;
    }
    return engine::DeviceInfo::desktop(language);
}

World::World() : World(Options{}) {}

// A throw from this body skips ~World and destroys just the members already made, which is why the
// slot is written before the class-wide hooks further down are installed.
World::World(Options options) : options_(std::move(options)) {
    // Options that cannot hold stop here, before any state is touched.
    if (options_.openedLevels)
        checkOpenedLevels(*options_.openedLevels);
    for (const auto& function : options_.playGames.failing)
        PlayGamesService::checkRequestFunction(function);

    // This state belongs to the whole process: building a second World while one lives would clear
    // the first one's state, so Worlds have to follow one another.
    game::resetClassWideState();
    nativeextensions::resetClassWideState();

    engine::Runtime::Options ro;
    if (options_.clipsFolder)
        ro.clipsFolder = options_.clipsFolder;
    ro.device = deviceFor(options_.platform, options_.language);
    // Has to come after deviceFor, whose result replaces the whole device and would overwrite the
    // maker.
    if (options_.deviceMaker)
        ro.device.manufacturer = *options_.deviceMaker;
    ro.fullScreenWidth = options_.fullScreenWidth;
    ro.fullScreenHeight = options_.fullScreenHeight;
    // The runtime owns the storage, the sound mixer (shipped table) and the
    // recording link opener.
    std::shared_ptr<engine::StorageBackend> backend;
    if (options_.saveFolder) {
        backend = std::make_shared<engine::FileStorageBackend>(*options_.saveFolder);
    } else {
        backend = std::make_shared<engine::MemoryStorageBackend>();
    }
    // The runtime and backend_ share this one object, so a slot written through backend_ lands in
    // the same store that the game reads.
    backend_ = std::make_shared<ObservedStorageBackend>(std::move(backend));
    ro.storage = backend_;
    runtime_ = std::make_unique<engine::Runtime>(ro);
    // A fixed seed gives the loop the same random sequence on each run, so a script can be
    // repeated.
    runtime_->loop().setRandom(std::make_unique<engine::SeededRandom>(options_.seed));
    if (options_.localTime)
        setLocalTime(*options_.localTime);
    // Before anything reaches the runtime from outside, so a failed write leaves
    // nothing behind.
    if (options_.openedLevels)
        writeOpenedLevels(*options_.openedLevels);
    driver_ = std::make_unique<engine::HeadlessDriver>(*runtime_);

    // The SDK's platform test reads the device's maker string.
    engine::Runtime* rt = runtime_.get();
    // The callback holds a plain pointer to the runtime and must not be called once that is gone.
    // It reads the maker at each call instead of keeping a copy.
    nativeextensions::sdk::Nuvolane::setDeviceMakerSource(
        [rt] { return rt->device().manufacturer; });
    sdk_ = std::make_unique<SdkNativeSide>(options_.sdk);
    PlayGamesService::install(options_.playGames);
    gameCenter_ = std::make_unique<SimGameCenter>(options_.gameCenter);
}

World::~World() {
    // Class-wide objects (the SDK's instance and context, the game's services)
    // go before the services they reach.
    game::resetClassWideState();
    nativeextensions::resetClassWideState();
    gameCenter_.reset();
    sdk_.reset();
    driver_.reset();
    // backend_ is not reset here: as a member it is released after this body, when the runtime
    // that shares it has gone.
    runtime_.reset();
}

// --- status events --------------------------------------------------------------------

World::Extension World::extensionNamed(std::string_view name) {
    // The match is exact, so "SDK" in capitals is refused.
    if (name == "sdk")
        return Extension::Sdk;
    if (name == "gpg")
        return Extension::PlayGames;
    throw std::invalid_argument("no extension named " + InputQuote::quoted(name) + " (sdk or gpg)");
}

const std::vector<std::string>& World::statusCodes(Extension extension) {
    return extension == Extension::Sdk ? nativeextensions::sdk::constants::SDKEvents::all()
                                       : nativeextensions::gpg::events::GoogleGamesEvent::all();
}

void World::deliverStatus(Extension extension, const std::string& code,
                          std::optional<std::string> level) {
    // The code is checked before the context, so a misspelt SDK code on the desktop is reported as
    // an unknown name and not as a missing context.
    const auto& codes = statusCodes(extension);
    if (std::find(codes.begin(), codes.end(), code) == codes.end()) {
        throw std::invalid_argument(std::string("no ") + extensionName(extension) +
                                    " status is named " + InputQuote::quoted(code));
    }
    if (extension == Extension::Sdk) {
        if (!sdk_->attached())
            throw std::logic_error("the SDK has no extension context to deliver " + code +
                                   " to (none on the desktop, or not made yet)");
        sdk_->postStatus(code, std::move(level));
        return;
    }
    PlayGamesService* service = playGames();
    if (service == nullptr)
        throw std::logic_error("the play-games service has no extension context to deliver " +
                               code + " to (Android only, once the score service is made)");
    service->raise(code, std::move(level));
}

// --- remote game configuration -----------------------------------------------------------

engine::json::Value World::remoteConfigFromJson(std::string_view text) {
    std::string error;
    auto parsed = engine::json::tryParse(text, &error);
    if (!parsed)
        throw std::invalid_argument("the remote configuration is not JSON: " + error);
    // Valid JSON is not enough: "[1]" parses but is refused here, because a configuration is
    // looked up by key.
    if (!parsed->isObject())
        throw std::invalid_argument(
            "the remote configuration must be a JSON object of keys and values");
    return *parsed;
}

void World::updateRemoteConfig(const engine::json::Value& values) {
    // Stored before the event is queued, so the new values are in place when the game hears of
    // them. Without a context the values are still handed over.
    sdk_->setConfigValues(values);
    if (sdk_->attached())
        sdk_->postStatus(nativeextensions::sdk::constants::SDKEvents::CONFIG_UPDATED, std::nullopt);
}

// --- the play-games service --------------------------------------------------------------

void World::setPlayGamesSignInAnswer(PlayGamesService::SignInAnswer answer) {
    // install takes the whole configuration, so the change goes into options_ first; installing a
    // fresh one would drop the failing functions set earlier.
    options_.playGames.signInAnswer = answer;
    PlayGamesService::install(options_.playGames);
    if (PlayGamesService* service = playGames())
        service->setSignInAnswer(answer);
}

void World::setPlayGamesFailing(const std::string& function, bool failing) {
    // Comes before any change, so an unknown name leaves both the configuration and the live
    // service as they were.
    PlayGamesService::checkRequestFunction(function);
    if (failing) {
        options_.playGames.failing.insert(function);
    } else {
        // Erasing a name that is not there does nothing, so "succeed" without an earlier "fail" is
        // harmless. The last call wins: fail then succeed leaves the function answering normally.
        options_.playGames.failing.erase(function);
    }
    PlayGamesService::install(options_.playGames);
    if (PlayGamesService* service = playGames())
        service->setFailing(function, failing);
}

void World::signOutOfPlayGames() {
    PlayGamesService* service = playGames();
    if (service == nullptr)
        throw std::logic_error(
            "the play-games service is not running (Android only, once the "
            "score service is made)");
    if (!service->signedIn())
        throw std::logic_error("the player is not signed in to the play-games service");
    service->signOutFromService();
}

// --- the device's date and clock -----------------------------------------------------------

engine::LocalDateTime World::parseLocalTime(std::string_view text) {
    // Builds the exception and leaves the throw to the caller, so each refusal quotes the whole
    // text in the same words.
    const auto bad = [&](const char* why) {
        return std::invalid_argument(
            "expected a date YYYY-MM-DD, optionally with THH:MM or "
            "THH:MM:SS, got " +
            InputQuote::quoted(text) + ": " + why);
    };
    // A date alone leaves the three time fields at 0, which means midnight.
    int year = 0, month = 0, day = 0, hours = 0, minutes = 0, seconds = 0;
    // The length test stands before text[4] and text[7] because indexing a string_view is not
    // bounds-checked.
    if (!(digits(text, 0, 4, year) && text.size() >= 10 && text[4] == '-' &&
          digits(text, 5, 2, month) && text[7] == '-' && digits(text, 8, 2, day))) {
        throw bad("not in that form");
    }
    if (text.size() > 10) {
        // "2019-05-01T08:30" has 16 characters and ":15" makes it 19. Refusing other lengths keeps
        // the fixed positions below in range and rejects trailing text.
        const bool withMinutes = text.size() == 16 || text.size() == 19;
        if (!withMinutes || text[10] != 'T' || !digits(text, 11, 2, hours) || text[13] != ':' ||
            !digits(text, 14, 2, minutes)) {
            throw bad("not in that form");
        }
        if (text.size() == 19 && (text[16] != ':' || !digits(text, 17, 2, seconds)))
            throw bad("not in that form");
    }
    if (year < 1970 || year > 9999)
        throw bad("the year must be 1970 to 9999");
    if (month < 1 || month > 12)
        throw bad("no such month");
    // Relies on the month test above. 2019-02-30 fails since 30 > 28, while 2020-02-29 passes.
    if (day < 1 || day > daysInMonth(year, month))
        throw bad("no such day in that month");
    // No lower bounds are needed, as digits() accepts no minus sign. A leap second, 60, is
    // refused.
    if (hours > 23 || minutes > 59 || seconds > 59)
        throw bad("no such time of day");
    return engine::makeLocalDateTime(year, month, day, hours, minutes, seconds, 0, 0);
}

void World::setLocalTime(const engine::LocalDateTime& time) {
    // A clock of its own each time, so nothing here points at a clock that
    // someone else may have replaced on the loop.
    runtime_->loop().setClock(std::make_unique<engine::FixedClock>(time));
}

// --- the save slot ---------------------------------------------------------------------

void World::checkOpenedLevels(int n) {
    if (n < 1 || n > MAX_OPENED_LEVELS)
        throw std::invalid_argument("the open slots must be 1 to " +
                                    std::to_string(MAX_OPENED_LEVELS) + ", got " +
                                    std::to_string(n));
}

// Expects n to be checked already, as the constructor does. A usable stored slot has one entry
// replaced; anything else is rebuilt as a new slot.
void World::writeOpenedLevels(int n) {
    // Written through the storage on its own slot object, so the game opens it
    // as a later start does: read from the stored bytes.
    engine::StorageSlot slot(game::game77::SLOT_NAME, backend_);
    const StorageValue* info = slot.get("info");
    // A missing "info", another type or a list of another length all take the rebuilding branch,
    // so kept[0] below exists whenever it is written.
    if (info != nullptr && info->type() == StorageValue::Type::List &&
        info->asList().size() == game::game77::INFO_SIZE) {
        StorageValue::List kept = info->asList();
        // Replaces the count and does not merely raise it: a stored 19 becomes 3 when n is 3. The
        // other entries, "scores" and "loose" stay as stored.
        kept[0] = StorageValue(std::int32_t{n});
        slot.set("info", StorageValue(std::move(kept)));
    } else {
        // The language that a first start takes from the system.
        using P = game::PhisicConstants;
        // LANG_PRESTART leaves its answer in the class-wide LANGUAGE_GAME. The old value is put
        // back after reading it, so the game's own start does not find a language already chosen.
        const std::int32_t keep = P::LANGUAGE_GAME;
        P::LANG_PRESTART(options_.language);
        const std::int32_t language = P::LANGUAGE_GAME;
        P::LANGUAGE_GAME = keep;
        // Drops whatever an unusable slot still held, so old scores cannot mix with the new
        // "info".
        slot.clear();
        StorageValue::List fresh = game::game77::newSlotInfo();
        fresh[0] = StorageValue(std::int32_t{n});
        fresh[1] = StorageValue(language);
        slot.set("info", StorageValue(std::move(fresh)));
        // Makes a list of P::SLOTS zeros, one entry per slot; "loose" is built the same way with
        // its own length.
        slot.set("scores", StorageValue(StorageValue::List(static_cast<std::size_t>(P::SLOTS),
                                                           StorageValue(std::int32_t{0}))));
        slot.set("loose", StorageValue(StorageValue::List(static_cast<std::size_t>(P::LOSS_SLOTS),
                                                          StorageValue(std::int32_t{0}))));
    }
    std::string error;
    // Flushing here turns a failed write into an exception from the constructor, before the game
    // has started.
    if (!slot.flush(&error))
        throw std::runtime_error("the save slot could not be written: " + error);
}

}  // namespace sim
