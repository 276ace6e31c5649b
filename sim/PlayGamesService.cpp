/*
 * Answers the game's native calls by name from in-memory data. A call is recorded, checked for its
 * argument kinds and looked up in one shared table, whose entry either returns a value directly or
 * runs a handler that ends in a raised status. Handlers read and change the service's own copy of
 * its configuration, so an unlocked achievement or a new score shows up in later load requests.
 * The request handlers test in a fixed order: sign-in state, simulated failure, then the request's
 * own values. Failures travel as statuses with an error payload, while malformed or unknown calls
 * throw NativeCallError.
 */
#include "sim/PlayGamesService.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/EventLoop.h"
#include "engine/InputQuote.h"
#include "sdk/nativeextensions/gpg/GPGAchievementState.h"
#include "sdk/nativeextensions/gpg/GPGAchievementType.h"
#include "sdk/nativeextensions/gpg/GPGLeaderboardCollection.h"
#include "sdk/nativeextensions/gpg/GPGScoreOrder.h"
#include "sdk/nativeextensions/gpg/GPGTimeSpan.h"
#include "sdk/nativeextensions/gpg/NuvolaneGPG.h"
#include "sim/AnswerTable.h"
#include "sim/NativeArgKinds.h"

namespace sim {

using engine::NativeArgs;
using engine::NativeCallError;
using engine::NativeValue;
using engine::json::Value;
namespace gpg = nativeextensions::gpg;

namespace {

// The service made last, not owned here. The constructor sets it and the destructor clears it.
PlayGamesService* g_live = nullptr;

// Message of the failures switched on through Config::failing or setFailing, sent with
// INTERNAL_ERROR.
constexpr const char* SIMULATED_FAILURE = "Simulated failure.";

// The index counts from 0 but the message counts from 1, so index 0 is reported as "argument 1".
// It never returns, which lets the readers below use their pointer right after the check.
[[noreturn]] void badArgument(const std::string& name, std::size_t index, const char* what) {
    throw NativeCallError(name + ": argument " + std::to_string(index + 1) + " must be " + what);
}

// Bounds check shared by the typed readers: a missing argument gives the same message as one of
// the wrong kind. The result refers into args and lives no longer than it.
const NativeValue& argAt(const std::string& name, const NativeArgs& args, std::size_t index,
                         const char* what) {
    if (index >= args.size())
        badArgument(name, index, what);
    return args[index];
}

std::string textArg(const std::string& name, const NativeArgs& args, std::size_t index) {
    const auto* s = std::get_if<std::string>(&argAt(name, args, index, "a text"));
    if (s == nullptr)
        badArgument(name, index, "a text");
    return *s;
}

// Takes the integer kind only. A real is refused even when it is whole, such as 3.0.
std::int32_t intArg(const std::string& name, const NativeArgs& args, std::size_t index) {
    const auto* i = std::get_if<std::int32_t>(&argAt(name, args, index, "an integer"));
    if (i == nullptr)
        badArgument(name, index, "an integer");
    return *i;
}

// Accepts both number kinds, because a whole value may arrive as an integer. Every 32-bit integer
// fits a double exactly, so widening loses nothing.
double numberArg(const std::string& name, const NativeArgs& args, std::size_t index) {
    const NativeValue& v = argAt(name, args, index, "a number");
    if (const auto* d = std::get_if<double>(&v))
        return *d;
    if (const auto* i = std::get_if<std::int32_t>(&v))
        return *i;
    badArgument(name, index, "a number");
}

bool boolArg(const std::string& name, const NativeArgs& args, std::size_t index) {
    const auto* b = std::get_if<bool>(&argAt(name, args, index, "a boolean"));
    if (b == nullptr)
        badArgument(name, index, "a boolean");
    return *b;
}

// Builds a JSON object from inline key and value pairs, for the payloads and for the rows of their
// lists.
Value objectWith(std::initializer_list<std::pair<const char*, Value>> members) {
    Value v = Value::object();
    for (const auto& [key, value] : members)
        v.asObject()->set(key, value);
    return v;
}

// Strict comparison: of two equal scores neither is better, which the sort in ranked needs and
// which keeps a repeated score from replacing the stored one. Any order other than
// LARGER_IS_BETTER counts as smaller is better.
bool better(const PlayGamesService::Leaderboard& board, double a, double b) {
    return board.scoreOrder == gpg::GPGScoreOrder::LARGER_IS_BETTER ? a > b : a < b;
}

// Best first; equal scores keep the one set earlier ahead.
std::vector<PlayGamesService::Entry> ranked(const PlayGamesService::Leaderboard& board) {
    // Sorts a copy, so the board keeps its entries in the order they were added.
    std::vector<PlayGamesService::Entry> entries = board.entries;
    // With larger scores better, 50 set at time 200, 70 at 300 and 50 at 100 come out as 70, 50
    // (time 100), 50 (time 200). Where score and time are both equal, the stable sort keeps the
    // board's own order.
    std::stable_sort(entries.begin(), entries.end(), [&](const auto& a, const auto& b) {
        if (a.score != b.score)
            return better(board, a.score, b.score);
        return a.timestamp < b.timestamp;
    });
    return entries;
}

}  // namespace

// The factory keeps the configuration and passes a copy to each service it makes, so progress and
// scores changed in one service do not carry over to the next.
void PlayGamesService::install(Config config) {
    engine::ExtensionContext::registerImplementation(
        gpg::NuvolaneGPG::EXTENSION_ID,
        [config = std::move(config)](engine::ExtensionContext& context, const std::string&) {
            return std::make_unique<PlayGamesService>(context, config);
        });
}

PlayGamesService* PlayGamesService::live() {
    return g_live;
}

// The sign-in state is read from config_ and not from the parameter, which has been moved from by
// then. config_ must stay declared before signedIn_ and the two records, since their initialisers
// read it too.
PlayGamesService::PlayGamesService(engine::ExtensionContext& context, Config config)
    : context_(context), config_(std::move(config)), signedIn_(config_.signedIn) {
    g_live = this;
}

PlayGamesService::~PlayGamesService() {
    // Destroying an older service must not clear the pointer to a newer one that has replaced it.
    if (g_live == this)
        g_live = nullptr;
}

std::vector<std::string> PlayGamesService::callTexts(bool withLogNative) const {
    std::vector<std::string> texts;
    for (const auto& c : calls())
        if (withLogNative || c.name != "ffiLogNative")
            texts.push_back(describe(c));
    return texts;
}

// Writes one call on one line, for example ffiSubmitScore("board", 12.0, 0, "tag").
std::string PlayGamesService::describe(const Call& call) {
    std::string s = call.name + "(";
    for (std::size_t i = 0; i < call.args.size(); ++i) {
        if (i > 0)
            s += ", ";
        const NativeValue& v = call.args[i];
        if (const auto* t = std::get_if<std::string>(&v)) {
            s += '"' + *t + '"';
        } else if (const auto* b = std::get_if<bool>(&v)) {
            s += *b ? "true" : "false";
        } else if (const auto* n = std::get_if<std::int32_t>(&v)) {
            s += std::to_string(*n);
        } else if (const auto* d = std::get_if<double>(&v)) {
            std::string r = engine::numberToString(*d);
            // A real whose text has no point, exponent, NaN or Infinity letter gets ".0", so 12 as
            // a real reads "12.0" while 12 as an integer stays "12". The two kinds can thus be
            // told apart in the text.
            if (r.find_first_of(".eNI") == std::string::npos)
                r += ".0";
            s += r;
        } else {
            // A value of none of the four kinds above is written as null.
            s += "null";
        }
    }
    return s + ")";
}

NativeValue PlayGamesService::call(const std::string& name, const NativeArgs& args) {
    // Recording comes before the checks, so a call that is then refused with an exception still
    // appears in calls().
    calls_.push_back({name, args});
    // Wrong argument kinds stop the call here, before a handler can change state or raise a
    // status.
    if (auto wrong = NativeArgKinds::playGames().mismatch(name, args))
        throw NativeCallError(*wrong);
    return dispatch(name, args);
}

NativeValue PlayGamesService::dispatch(const std::string& name, const NativeArgs& args) {
    // An empty result means that the table has no entry for the name. An entry with nothing to
    // return gives an empty NativeValue instead, which still counts as served.
    if (auto served = table().answer(*this, name, args))
        return *served;
    throw NativeCallError("unknown native function " + name);
}

// The table is built once, on first use, and shared by all services. Its entries therefore capture
// nothing and get the service as an argument.
const AnswerTable<PlayGamesService>& PlayGamesService::table() {
    using Self = PlayGamesService;
    using Name = const std::string&;
    using Args = const NativeArgs&;
    constexpr auto signIn = [](Self& s, Name, Args) {
        s.signInFlow();
        return NativeValue{};
    };
    // Four functions share this entry; the name passed on tells the handler which change is meant.
    constexpr auto changeAchievement = [](Self& s, Name name, Args args) {
        s.changeAchievement(name, args);
        return NativeValue{};
    };
    constexpr auto loadScores = [](Self& s, Name name, Args args) {
        s.loadScores(name, args);
        return NativeValue{};
    };
    static const AnswerTable<Self> table{
        {"ffiLogNative",
         [](Self& s, Name name, Args args) {
             s.nativeLog_.push_back(textArg(name, args, 0));
             return NativeValue{};
         }},
        {"ffiIsSignedIn", [](Self& s, Name, Args) { return NativeValue(s.signedIn_); }},
        {"ffiInitGPG",
         [](Self& s, Name name, Args args) {
             // Only the value 1 starts a sign-in. With any other value the call raises no status.
             std::int32_t autoSignIn = intArg(name, args, 0);
             // Read only to check its kind; the value has no effect.
             boolArg(name, args, 1);
             if (autoSignIn == 1)
                 s.signInFlow();
             return NativeValue{};
         }},
        {"ffiSignIn", signIn},
        {"ffiSignOut",
         [](Self& s, Name, Args) {
             // Signing out while already signed out raises nothing, since signOutFromService
             // itself does not check.
             if (s.signedIn_)
                 s.signOutFromService();
             return NativeValue{};
         }},
        // The player getters answer "" while signed out.
        {"ffiGetCurrentPlayerId",
         [](Self& s, Name, Args) {
             return NativeValue(s.signedIn_ ? s.config_.player.id : std::string());
         }},
        {"ffiGetCurrentPlayerName",
         [](Self& s, Name, Args) {
             return NativeValue(s.signedIn_ ? s.config_.player.name : std::string());
         }},
        {"ffiGetCurrentPlayerIconImageUrl",
         [](Self& s, Name, Args) {
             return NativeValue(s.signedIn_ ? s.config_.player.iconImageUrl : std::string());
         }},
        {"ffiGetCurrentPlayerHiResImageUrl",
         [](Self& s, Name, Args) {
             return NativeValue(s.signedIn_ ? s.config_.player.hiResImageUrl : std::string());
         }},
        {"ffiIncrementAchievement", changeAchievement},
        {"ffiSetAchievementSteps", changeAchievement},
        {"ffiRevealAchievement", changeAchievement},
        {"ffiUnlockAchievement", changeAchievement},
        {"ffiLoadAchievements",
         [](Self& s, Name name, Args args) {
             // Both arguments are checked for kind and otherwise ignored: the list comes straight
             // from the service's data.
             intArg(name, args, 0);
             boolArg(name, args, 1);
             // Being signed out takes precedence over a simulated failure, so a function set to
             // fail still reports SIGN_IN_REQUIRED until the player signs in.
             if (!s.signedIn_) {
                 s.fail("LOAD_ACHIEVEMENTS_FAILED", SIGN_IN_REQUIRED, "Not signed in.");
             } else if (s.failing(name)) {
                 s.fail("LOAD_ACHIEVEMENTS_FAILED", INTERNAL_ERROR, SIMULATED_FAILURE);
             } else {
                 Value list = Value::array();
                 // Lists the achievements in configuration order with their current steps and
                 // state, hidden ones included.
                 for (const auto& a : s.config_.achievements)
                     list.asArray()->push_back(objectWith({{"achievementId", a.id},
                                                           {"currentSteps", a.currentSteps},
                                                           {"description", a.description},
                                                           {"lastUpdated", a.lastUpdated},
                                                           {"name", a.name},
                                                           {"state", a.state},
                                                           {"totalSteps", a.totalSteps},
                                                           {"type", a.type}}));
                 s.answer("LOAD_ACHIEVEMENTS_SUCCEEDED", objectWith({{"achievements", list}}));
             }
             return NativeValue{};
         }},
        {"ffiShowAchievements",
         [](Self& s, Name, Args) {
             s.show(View::Achievements, {});
             return NativeValue{};
         }},
        {"ffiShowLeaderboard",
         [](Self& s, Name name, Args args) {
             s.show(View::Leaderboard, textArg(name, args, 0));
             return NativeValue{};
         }},
        {"ffiShowAllLeaderboards",
         [](Self& s, Name, Args) {
             s.show(View::AllLeaderboards, {});
             return NativeValue{};
         }},
        {"ffiSubmitScore",
         [](Self& s, Name, Args args) {
             s.submitScore(args);
             return NativeValue{};
         }},
        {"ffiLoadTopScores", loadScores},
        {"ffiLoadPlayerCenteredScores", loadScores},
        {"ffiLoadLeaderboardMetadata",
         [](Self& s, Name, Args args) {
             s.loadLeaderboardMetadata(args);
             return NativeValue{};
         }},
        {"ffiLoadGamesAuthToken",
         [](Self& s, Name name, Args args) {
             // The scopes must not be empty but do not affect the token, which is the configured
             // one for any scopes.
             std::string scopes = textArg(name, args, 0);
             if (!s.signedIn_) {
                 s.fail("LOAD_AUTH_TOKEN_FAILED", SIGN_IN_REQUIRED, "Not signed in.");
             } else if (s.failing(name)) {
                 s.fail("LOAD_AUTH_TOKEN_FAILED", INTERNAL_ERROR, SIMULATED_FAILURE);
             } else if (scopes.empty()) {
                 s.fail("LOAD_AUTH_TOKEN_FAILED", DEVELOPER_ERROR, "No scopes given.");
             } else {
                 s.answer("LOAD_AUTH_TOKEN_SUCCEEDED",
                          objectWith({{"token", s.config_.authToken}}));
             }
             return NativeValue{};
         }},
    };
    return table;
}

// A player who is already signed in gets SIGN_IN_SUCCEEDED again, whatever answer is configured;
// signInAnswer counts only while signed out.
void PlayGamesService::signInFlow() {
    if (signedIn_) {
        raise("SIGN_IN_SUCCEEDED", std::nullopt);
        return;
    }
    switch (config_.signInAnswer) {
        case SignInAnswer::Succeed:
            // The state changes inside the call while the status is only queued, so ffiIsSignedIn
            // can already answer true before the game hears of the success.
            signedIn_ = true;
            raise("SIGN_IN_SUCCEEDED", std::nullopt);
            break;
        case SignInAnswer::Fail:
            fail("SIGN_IN_FAILED", INTERNAL_ERROR, "Sign-in failed.");
            break;
        case SignInAnswer::Cancel:
            fail("SIGN_IN_FAILED", CANCELED, "Sign-in was cancelled.");
            break;
    }
}

// These are the names whose handlers consult failing(). A new request function needs both the test
// in its handler and an entry here, or setFailing will either reject it or have no effect.
const std::set<std::string>& PlayGamesService::requestFunctions() {
    static const std::set<std::string> names{
        "ffiIncrementAchievement",    "ffiLoadAchievements",         "ffiLoadGamesAuthToken",
        "ffiLoadLeaderboardMetadata", "ffiLoadPlayerCenteredScores", "ffiLoadTopScores",
        "ffiRevealAchievement",       "ffiSetAchievementSteps",      "ffiSubmitScore",
        "ffiUnlockAchievement",
    };
    return names;
}

void PlayGamesService::checkRequestFunction(const std::string& function) {
    if (requestFunctions().count(function) == 0)
        throw std::invalid_argument("no play-games request is named " +
                                    engine::InputQuote::quoted(function));
}

// Takes effect from the next request on; answers already raised stay as they are. Repeating the
// same setting changes nothing.
void PlayGamesService::setFailing(const std::string& function, bool failing) {
    checkRequestFunction(function);
    if (failing) {
        config_.failing.insert(function);
    } else {
        config_.failing.erase(function);
    }
}

// Raises SIGNED_OUT without looking at the previous state. Open views stay open and scores and
// achievements are kept.
void PlayGamesService::signOutFromService() {
    signedIn_ = false;
    raise("SIGNED_OUT", std::nullopt);
}

// Handles the four achievement changes. The name selects the argument layout, the status prefix
// and the change itself; a name that matches none of the three comparisons is treated as an
// unlock.
void PlayGamesService::changeAchievement(const std::string& name, const NativeArgs& args) {
    bool withSteps = name == "ffiIncrementAchievement" || name == "ffiSetAchievementSteps";
    std::string id = textArg(name, args, 0);
    std::int32_t steps = withSteps ? intArg(name, args, 1) : 0;
    // The last integer follows the steps when there are any, so it sits at index 2 or 1. Only its
    // kind is checked.
    intArg(name, args, withSteps ? 2 : 1);
    std::string base = name == "ffiIncrementAchievement"  ? "INCREMENT_ACHIEVEMENT"
                       : name == "ffiSetAchievementSteps" ? "SET_ACHIEVEMENT_STEPS"
                       : name == "ffiRevealAchievement"   ? "REVEAL_ACHIEVEMENT"
                                                          : "UNLOCK_ACHIEVEMENT";
    // Built before the first test so that failures, too, tell the game which achievement they
    // concern.
    Value about = objectWith({{"achievementId", id}});
    if (!signedIn_)
        return fail(base + "_FAILED", SIGN_IN_REQUIRED, "Not signed in.", about);
    if (failing(name))
        return fail(base + "_FAILED", INTERNAL_ERROR, SIMULATED_FAILURE, about);
    // Points into the service's own configuration, so the changes below are what later loads
    // report.
    Achievement* a = findAchievement(id);
    if (a == nullptr)
        return fail(base + "_FAILED", DEVELOPER_ERROR, "Unknown achievement.", about);
    if (withSteps) {
        if (a->type != gpg::GPGAchievementType::INCREMENTAL)
            return fail(base + "_FAILED", DEVELOPER_ERROR, "Achievement is not incremental.",
                        about);
        if (steps <= 0)
            return fail(base + "_FAILED", DEVELOPER_ERROR, "Steps must be positive.", about);
        // Steps never go down and stop at the total.
        std::int64_t wanted = name == "ffiIncrementAchievement"
                                  ? std::int64_t{a->currentSteps} + steps
                                  : std::max<std::int64_t>(a->currentSteps, steps);
        // The sum is formed in 64 bits so that a large step count cannot overflow before it is
        // capped. With 3 of 5 steps, an increment by 4 wants 7 and stores 5, while setting 2 keeps
        // 3.
        a->currentSteps = static_cast<std::int32_t>(std::min<std::int64_t>(wanted, a->totalSteps));
        // Reaching the total unlocks the achievement, even one that was still hidden. Below the
        // total the state is left alone, so progress does not reveal a hidden achievement.
        if (a->currentSteps >= a->totalSteps)
            a->state = gpg::GPGAchievementState::UNLOCKED;
        // Reports the count now stored, after the cap, not the number of steps asked for.
        about.asObject()->set("numSteps", Value(a->currentSteps));
    } else if (name == "ffiRevealAchievement") {
        // Revealing moves only a hidden achievement forward; an unlocked one keeps its state, and
        // the request still succeeds.
        if (a->state == gpg::GPGAchievementState::HIDDEN)
            a->state = gpg::GPGAchievementState::REVEALED;
    } else {
        a->state = gpg::GPGAchievementState::UNLOCKED;
        // Fills up the steps so that an incremental achievement unlocked directly does not show
        // partial progress.
        if (a->type == gpg::GPGAchievementType::INCREMENTAL)
            a->currentSteps = a->totalSteps;
    }
    // The time is renewed by every successful request, even one that left steps and state as they
    // were.
    a->lastUpdated = now();
    answer(base + "_SUCCEEDED", about);
}

// Keeps at most one new entry for the configured player, holding the best score rather than a
// history.
void PlayGamesService::submitScore(const NativeArgs& args) {
    const std::string name = "ffiSubmitScore";
    std::string id = textArg(name, args, 0);
    double score = numberArg(name, args, 1);
    intArg(name, args, 2);
    std::string tag = textArg(name, args, 3);
    Value about = objectWith({{"leaderboardId", id}});
    if (!signedIn_)
        return fail("SUBMIT_SCORE_FAILED", SIGN_IN_REQUIRED, "Not signed in.", about);
    if (failing(name))
        return fail("SUBMIT_SCORE_FAILED", INTERNAL_ERROR, SIMULATED_FAILURE, about);
    Leaderboard* board = findLeaderboard(id);
    if (board == nullptr)
        return fail("SUBMIT_SCORE_FAILED", DEVELOPER_ERROR, "Unknown leaderboard.", about);
    // The finite test is needed beside the floor test, because infinity equals its own floor. A
    // score of 2.5 fails, as its floor is 2; 12.0 passes.
    if (!std::isfinite(score) || std::floor(score) != score)
        return fail("SUBMIT_SCORE_FAILED", DEVELOPER_ERROR, "Score must be a whole number.", about);
    auto mine = std::find_if(board->entries.begin(), board->entries.end(),
                             [&](const Entry& e) { return e.playerId == config_.player.id; });
    if (mine == board->entries.end()) {
        // The first score is stored whatever its value, as there is nothing to compare it with.
        board->entries.push_back({config_.player.id, config_.player.name, score, tag, now()});
    } else if (better(*board, score, mine->score)) {
        // Score, tag and time change together, and only for a strictly better score. An equal
        // score keeps the old time and so its place among ties.
        mine->score = score;
        mine->scoreTag = tag;
        mine->timestamp = now();
    }
    // Echoes the submitted score, not the best one: with 100 stored and larger better, submitting
    // 80 succeeds and answers 80 while the board keeps 100.
    about.asObject()->set("score", Value(score));
    answer("SUBMIT_SCORE_SUCCEEDED", about);
}

// Serves both the top list and the player-centred list; they differ only in where the window of
// rows starts.
void PlayGamesService::loadScores(const std::string& name, const NativeArgs& args) {
    std::string id = textArg(name, args, 0);
    std::int32_t span = intArg(name, args, 1);
    std::int32_t collection = intArg(name, args, 2);
    std::int32_t maxResults = intArg(name, args, 3);
    // This boolean and the integer after it are checked for kind and then ignored.
    boolArg(name, args, 4);
    intArg(name, args, 5);
    Value about = objectWith({{"leaderboardId", id}});
    if (!signedIn_)
        return fail("LOAD_SCORES_FAILED", SIGN_IN_REQUIRED, "Not signed in.", about);
    if (failing(name))
        return fail("LOAD_SCORES_FAILED", INTERNAL_ERROR, SIMULATED_FAILURE, about);
    Leaderboard* board = findLeaderboard(id);
    if (board == nullptr)
        return fail("LOAD_SCORES_FAILED", DEVELOPER_ERROR, "Unknown leaderboard.", about);
    bool spanOk = span == gpg::GPGTimeSpan::ALL_TIME || span == gpg::GPGTimeSpan::DAILY ||
                  span == gpg::GPGTimeSpan::WEEKLY;
    bool collectionOk = collection == gpg::GPGLeaderboardCollection::PUBLIC ||
                        collection == gpg::GPGLeaderboardCollection::SOCIAL;
    // Refusing zero and negative counts here also keeps the conversions to an unsigned size below
    // from turning them into huge values.
    if (!spanOk || !collectionOk || maxResults <= 0)
        return fail("LOAD_SCORES_FAILED", DEVELOPER_ERROR, "Bad score request.", about);

    // Every score of the simulated session counts for every time span and collection.
    std::vector<Entry> entries = ranked(*board);
    std::size_t first = 0;
    if (name == "ffiLoadPlayerCenteredScores") {
        // A player without an entry on the board leaves the start at 0, so the centred request
        // then answers like the top one.
        auto mine = std::find_if(entries.begin(), entries.end(),
                                 [&](const Entry& e) { return e.playerId == config_.player.id; });
        if (mine != entries.end()) {
            std::size_t at = static_cast<std::size_t>(mine - entries.begin());
            std::size_t half = static_cast<std::size_t>(maxResults) / 2;
            // For index 7 and 5 results, half is 2 and the window starts at 5, giving ranks 6 to
            // 10 with the player in the middle. The comparison prevents unsigned wrap-around near
            // the top: index 1 starts at 0 instead of below it.
            first = at > half ? at - half : 0;
        }
    }
    // Near the end the window gets shorter and is not moved back: with 8 entries, a start of 5 and
    // 5 results, only indices 5 to 7 are listed.
    std::size_t last = std::min(entries.size(), first + static_cast<std::size_t>(maxResults));
    Value list = Value::array();
    for (std::size_t i = first; i < last; ++i) {
        const Entry& e = entries[i];
        // Picture addresses are known only for the configured player; rows of other players carry
        // empty texts.
        bool me = e.playerId == config_.player.id;
        // The rank is the place in the whole ranking, not in the window, and equal scores get
        // different, consecutive ranks.
        std::int32_t rank = static_cast<std::int32_t>(i + 1);
        list.asArray()->push_back(
            objectWith({{"displayRank", std::to_string(rank)},
                        {"displayScore", engine::numberToString(e.score)},
                        {"hiResImageUrl", me ? config_.player.hiResImageUrl : std::string()},
                        {"iconImageUrl", me ? config_.player.iconImageUrl : std::string()},
                        {"playerId", e.playerId},
                        {"playerName", e.playerName},
                        {"rank", rank},
                        {"score", e.score},
                        {"scoreTag", e.scoreTag},
                        {"timestamp", e.timestamp}}));
    }
    about.asObject()->set("scores", list);
    answer("LOAD_SCORES_SUCCEEDED", about);
}

// An empty id asks for all leaderboards, any other id for that one. The answer is a list in both
// cases.
void PlayGamesService::loadLeaderboardMetadata(const NativeArgs& args) {
    const std::string name = "ffiLoadLeaderboardMetadata";
    std::string id = textArg(name, args, 0);
    intArg(name, args, 1);
    boolArg(name, args, 2);
    Value about = objectWith({{"leaderboardId", id}});
    if (!signedIn_)
        return fail("LOAD_LEADERBOARD_METADATA_FAILED", SIGN_IN_REQUIRED, "Not signed in.", about);
    if (failing(name))
        return fail("LOAD_LEADERBOARD_METADATA_FAILED", INTERNAL_ERROR, SIMULATED_FAILURE, about);
    // The empty id must skip the lookup, as it means all boards. With no boards configured it
    // succeeds with an empty list.
    if (!id.empty() && findLeaderboard(id) == nullptr)
        return fail("LOAD_LEADERBOARD_METADATA_FAILED", DEVELOPER_ERROR, "Unknown leaderboard.",
                    about);
    Value list = Value::array();
    for (const auto& board : config_.leaderboards)
        if (id.empty() || board.id == id)
            list.asArray()->push_back(objectWith({{"leaderboardId", board.id},
                                                  {"name", board.name},
                                                  {"scoreOrder", board.scoreOrder}}));
    about.asObject()->set("leaderboards", list);
    answer("LOAD_LEADERBOARD_METADATA_SUCCEEDED", about);
}

// Opening raises no status; the game hears of a view only when it is dismissed.
void PlayGamesService::show(View view, const std::string& leaderboardId) {
    if (!signedIn_) {
        // Nothing to show: the view closes at once.
        openViews_[static_cast<int>(view)] = true;
        // Close ignores a view that is not open, so the flag has to be set first or the dismissal
        // status would not be raised.
        close(view);
        return;
    }
    openViews_[static_cast<int>(view)] = true;
    // Showing another leaderboard while the view is open replaces the id, and a single close still
    // ends it.
    if (view == View::Leaderboard)
        shownLeaderboard_ = leaderboardId;
}

bool PlayGamesService::isOpen(View view) const {
    return openViews_[static_cast<int>(view)];
}

// Does nothing for a closed view, so one opening gives at most one dismissal status.
void PlayGamesService::close(View view) {
    bool& open = openViews_[static_cast<int>(view)];
    if (!open)
        return;
    open = false;
    switch (view) {
        case View::Achievements:
            raise("ACHIEVEMENTS_VIEW_DISMISSED", std::nullopt);
            break;
        case View::Leaderboard:
            // Clears the id, so shownLeaderboard() is empty once the view is closed.
            shownLeaderboard_.clear();
            raise("LEADERBOARD_VIEW_DISMISSED", std::nullopt);
            break;
        case View::AllLeaderboards:
            raise("ALL_LEADERBOARDS_VIEW_DISMISSED", std::nullopt);
            break;
    }
}

// Open views are dismissed in this fixed order, which is also the order in which their statuses
// are raised.
void PlayGamesService::closeAllViews() {
    close(View::Achievements);
    close(View::Leaderboard);
    close(View::AllLeaderboards);
}

// All statuses of the service go through here. The level carries the JSON payload, or nothing for
// statuses without data.
void PlayGamesService::raise(std::string code, std::optional<std::string> level) {
    context_.raiseStatus(std::move(code), std::move(level));
}

// The payload is turned into text at once, so later changes to the data do not alter an answer
// already raised.
void PlayGamesService::answer(const std::string& code, const Value& payload) {
    raise(code, engine::json::stringify(payload));
}

// Adds the message and error id to what the caller already put in, such as the leaderboard id. The
// payload must be a JSON object; it defaults to an empty one.
void PlayGamesService::fail(const std::string& code, std::int32_t errorId,
                            const std::string& message, Value payload) {
    payload.asObject()->set("message", Value(message));
    payload.asObject()->set("errorId", Value(errorId));
    answer(code, payload);
}

// Searches in configuration order, so the first of several equal ids wins. The pointer refers into
// the service's data and ends with it.
const PlayGamesService::Achievement* PlayGamesService::achievement(const std::string& id) const {
    for (const auto& a : config_.achievements)
        if (a.id == id)
            return &a;
    return nullptr;
}

const PlayGamesService::Leaderboard* PlayGamesService::leaderboard(const std::string& id) const {
    for (const auto& b : config_.leaderboards)
        if (b.id == id)
            return &b;
    return nullptr;
}

PlayGamesService::Achievement* PlayGamesService::findAchievement(const std::string& id) {
    // Reuses the const lookup. The cast removes only the const that as_const has added, since this
    // function runs on a non-const service.
    return const_cast<Achievement*>(std::as_const(*this).achievement(id));
}

PlayGamesService::Leaderboard* PlayGamesService::findLeaderboard(const std::string& id) {
    return const_cast<Leaderboard*>(std::as_const(*this).leaderboard(id));
}

// Takes the time from the current event loop's clock. Without a loop it is 0, and equal scores
// then keep the order in which they were added.
double PlayGamesService::now() {
    auto* loop = engine::EventLoop::current();
    return loop ? static_cast<double>(loop->clock().now().epochMilliseconds()) : 0;
}

}  // namespace sim
