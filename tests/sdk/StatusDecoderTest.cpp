/*
 * Drives the status decoder from end to end: a test posts a code and a level on the simulated
 * native side, delivers the notice, and then looks at the events heard by the façade's listeners
 * and at the trace lines. A table of cases fixes the event class and text form for most codes, and
 * a separate check holds that table against the full list of codes. The remaining tests deal with
 * what gets logged: which lines appear and in what order, how tokens are masked or withheld, and
 * how long or unprintable input is bounded. The last ones show that a failure while one status is
 * handled ends that status alone.
 */
#include "sdk/nativeextensions/sdk/StatusDecoder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/sdk/SdkWorld.h"
#include "tests/sdk/SecretLevels.h"

namespace sdktest {
namespace {

using nativeextensions::sdk::StatusDecoder;
using nativeextensions::sdk::constants::SDKEvents;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// One status code: the level the native side sends, the class that listeners get
// (group::Class) and the text form after `[<class> type="<code>"`.
struct DecodeCase {
    const char* code;
    const char* eventClass;
    // An unset level is sent as null, which is not the same as "{}": a null level skips the params
    // line in the log.
    std::optional<std::string> level;
    // Starts with a space when it is not empty. The closing bracket is not part of it, as the test
    // appends that.
    const char* tail;
};

// Built once on the first call and shared by the coverage test and the dispatch test. A new code
// needs a row here, or a place among the codes that the coverage test adds by hand.
const std::vector<DecodeCase>& decodeCases() {
    // Many levels are chosen to show a conversion. "Banner" gives a null ad type because the match
    // is case-sensitive, the text "false" makes metRequirements true because it is not empty, and
    // an amount of 2.9 is cut to 2. Some events read a member under another name: the daily bonus
    // reward comes from "data", so the "reward" member beside it is ignored. Texts appear in
    // quotes, while numbers, booleans and JSON values appear bare.
    static const std::vector<DecodeCase> cases{
        {"INITIALIZATION_COMPLETED", "initialization::InitializationCompletedEvent", "{}", ""},
        {"GAME_VERSION_STATUS", "misc::GameVersionStatusEvent", R"({"status":"ok"})",
         R"( status="ok")"},
        {"DEEP_LINK_RECEIVED", "deeplinks::DeepLinkReceivedEvent",
         R"({"url":"nuvo://a","payload":7})", R"( url="nuvo://a" payload="7")"},
        {"REQUEST_USER_ID_CHANGE", "useridchange::RequestUserIdChangeEvent", "{}", " newUid=null"},
        {"CONFIRM_USER_ID_CHANGE", "useridchange::ConfirmUserIdChangeEvent", std::nullopt, ""},
        {"TIERED_EVENTS_AVAILABLE", "tieredevents::TieredEventsAvailableEvent", std::nullopt, ""},
        {"TIERED_EVENTS_NOT_AVAILABLE", "tieredevents::TieredEventsNotAvailableEvent", "{}", ""},
        {"TIERED_EVENT_PROGRESS_OPEN", "tieredevents::TieredEventProgressOpenEvent", "{}", ""},
        {"TIERED_EVENT_PROGRESS_CLOSED", "tieredevents::TieredEventProgressClosedEvent", "{}", ""},
        {"TIERED_EVENTS_ERROR", "tieredevents::TieredEventsErrorEvent",
         R"({"id":12,"name":"Oops"})", R"( error={"id":12,"name":"Oops","message":null})"},
        {"REWARD_TOKEN_RECEIVED", "rewards::RewardTokenReceivedEvent",
         R"({"token":"t1","rewards":[1,2],"rewardType":"gems"})",
         R"( token="t1" rewards=[1,2] rewardType="gems")"},
        {"REWARD_TOKEN_CLAIMED", "rewards::RewardTokenClaimedEvent", R"({"reward":{"a":1}})",
         R"( reward=null rewardType="null")"},
        {"REWARD_TOKEN_CLAIM_FAILED", "rewards::RewardTokenClaimFailedEvent",
         R"({"error":{"id":3},"rewardType":"coins"})",
         R"( rewardType="coins" error=[object ErrorData])"},
        {"NOTIFICATION_RECEIVED", "rewards::NotificationReceivedEvent",
         R"({"uniqueNotificationId":"n1","didLaunchApp":true})",
         R"( uniqueNotificationId="n1" notificationType="null" didLaunchApp="true" notificationData={"uniqueNotificationId":"n1","didLaunchApp":true})"},
        {"ADS_INITIALIZED", "ads::AdsInitializedEvent", "{}", ""},
        {"AD_AVAILABLE", "ads::AdAvailableEvent", R"({"type":"banner"})", R"( adType="banner")"},
        {"AD_NOT_AVAILABLE", "ads::AdNotAvailableEvent", R"({"type":"Banner"})", " adType=null"},
        {"AD_STARTED", "ads::AdStartedEvent", R"({"type":"interstitial"})",
         R"( adType="interstitial")"},
        {"AD_FINISHED", "ads::AdFinishedEvent",
         R"({"network":"admob","type":"rewardVideo","reason":"close","reward":{"coins":5}})",
         R"( network="admob" adType="rewardVideo" reason="close" reward={"coins":5})"},
        {"CONFIG_UPDATED", "configdata::ConfigUpdatedEvent", std::nullopt, ""},
        {"CONFIG_ERROR", "configdata::ConfigErrorEvent", std::nullopt,
         R"( error={"id":0,"name":null,"message":null})"},
        {"FIREBASE_REMOTE_CONFIG_UPDATED", "configdata::FirebaseRemoteConfigUpdatedEvent", "{}",
         ""},
        {"USER_DATA_AVAILABLE", "userdata::UserDataAvailableEvent", R"({"wallet":"{}"})", ""},
        {"PLAYER_DATA_EMPTY_GACHA", "userdata::PlayerDataEmptyGachaEvent", "{}", ""},
        {"USER_DATA_ERROR", "userdata::UserDataErrorEvent", R"({"id":"7","message":"down"})",
         R"( error={"id":7,"name":null,"message":"down"})"},
        {"GAME_STATE_UPDATED", "userdata::GameStateUpdatedEvent", R"({"access":"public"})",
         R"( access="public")"},
        {"OTHER_USERS_GAME_STATE_DATA_LOADED", "userdata::OtherUsersGameStateDataLoadedEvent",
         R"({"provider":"gp","data":[{"x":1}]})", R"( provider="gp" data=[{"x":1}])"},
        {"USER_DATA_MERGE_SUCCESSFUL", "userdata::UserDataMergeSuccessfulEvent", "{}", ""},
        {"USER_DATA_MERGE_FAILED", "userdata::UserDataMergeFailedEvent",
         R"({"mergeType":"remote"})", R"( mergeData=null mergeType="remote")"},
        {"USER_DATA_LOCK_ERROR", "userdata::UserDataLockErrorEvent", "{}", ""},
        {"USER_DATA_SYNC_ERROR", "userdata::UserDataSyncErrorEvent", "{}", ""},
        {"USER_DATA_HANDLE_MERGE", "userdata::UserDataHandleMergeEvent", R"({"mergeType":"local"})",
         R"( mergeType="local")"},
        {"GAME_DATA_AVAILABLE", "gamedata::GameDataAvailableEvent", R"({"items":[]})", ""},
        {"GAME_DATA_ERROR", "gamedata::GameDataErrorEvent", R"({"name":"Bad"})",
         R"( error={"id":0,"name":"Bad","message":null})"},
        {"SPLASH_SCREEN_OPEN", "splashscreen::SplashScreenOpenEvent", "{}", ""},
        {"SPLASH_SCREEN_OPEN_SHOP", "splashscreen::SplashScreenOpenShopEvent", "{}", ""},
        {"SPLASH_SCREEN_CLOSED", "splashscreen::SplashScreenClosedEvent", "{}", ""},
        {"SPLASH_SCREEN_AVAILABLE", "splashscreen::SplashScreenAvailableEvent",
         R"({"type":"shop"})", R"( splashScreenType="shop")"},
        {"SPLASH_SCREEN_NOT_AVAILABLE", "splashscreen::SplashScreenNotAvailableEvent", "{}", ""},
        {"SPLASH_SCREEN_DATA", "splashscreen::SplashScreenDataEvent", R"({"payload":"p"})",
         R"( payload="p")"},
        {"SPLASH_SCREEN_ERROR", "splashscreen::SplashScreenErrorEvent", "[1]",
         R"( error={"id":0,"name":null,"message":null})"},
        {"DAILY_BONUS_AVAILABLE", "dailybonus::DailyBonusAvailableEvent", R"({"type":"calendar"})",
         R"( dailyBonusType="calendar")"},
        {"DAILY_BONUS_OPEN", "dailybonus::DailyBonusOpenEvent", "{}", ""},
        {"DAILY_BONUS_CLOSED", "dailybonus::DailyBonusClosedEvent", "{}", ""},
        {"DAILY_BONUS_NOT_AVAILABLE", "dailybonus::DailyBonusNotAvailableEvent", "{}", ""},
        {"DAILY_BONUS_ERROR", "dailybonus::DailyBonusErrorEvent", R"({"id":2.9})",
         R"( error={"id":2,"name":null,"message":null})"},
        {"DAILY_BONUS_REWARD", "dailybonus::DailyBonusRewardEvent",
         R"({"data":"r","reward":"ignored"})", R"( reward="r")"},
        {"IMAGE_LOAD_SUCCESS", "imageloading::ImageLoadSuccessEvent",
         R"({"localPath":"/cache/a.png","imageContext":{"id":2}})",
         R"( localPath="/cache/a.png" imageContext={"imageType":null,"id":2,"imageUrl":null})"},
        {"IMAGE_LOAD_FAILED", "imageloading::ImageLoadFailedEvent",
         R"({"imageContext":{"id":3,"imageType":"Custom","imageUrl":"https://x.test/y.png"}})",
         R"( imageContext={"imageType":"Custom","id":3,"imageUrl":"https://x.test/y.png"} error={"id":0,"name":null,"message":null})"},
        {"IMAGE_PRELOADING_COMPLETED", "imageloading::ImagePreLoadingCompletedEvent", "{}", ""},
        {"SERVER_TIME_REQUEST_SUCCESS", "serverdata::ServerTimeRequestSuccessEvent",
         R"({"serverTime":"1700000000000"})", " serverTime=1700000000000"},
        {"SERVER_TIME_REQUEST_FAILED", "serverdata::ServerTimeRequestFailedEvent",
         R"({"message":"offline"})", R"( error={"id":0,"name":null,"message":"offline"})"},
        {"LOGIN_SUCCESSFUL", "sociallogin::LoginSuccessfulEvent",
         R"({"resetData":1,"socialProvider":"gp","socialId":"id9","isGuest":false})",
         R"( resetData=true socialProvider="gp" socialId="id9" isGuest=false)"},
        {"LOGIN_FAILED", "sociallogin::LoginFailedEvent", "{}",
         R"( error={"id":0,"name":null,"message":null})"},
        {"LOGOUT_SUCCESSFUL", "sociallogin::LogoutSuccessfulEvent", "{}", ""},
        {"LOGOUT_FAILED", "sociallogin::LogoutFailedEvent", "{}",
         R"( error={"id":0,"name":null,"message":null})"},
        {"AUTH_ERROR", "sociallogin::AuthErrorEvent", R"({"id":401})",
         R"( error={"id":401,"name":null,"message":null})"},
        {"REQUEST_LOGIN", "sociallogin::RequestLoginEvent", "{}", ""},
        {"LIVE_EVENT_AVAILABLE", "liveevents::LiveEventAvailableEvent", "{}", ""},
        {"LIVE_EVENT_STAGE_OPEN", "liveevents::LiveEventStageOpenEvent", "{}", ""},
        {"LIVE_EVENT_STAGE_CLOSED", "liveevents::LiveEventStageClosedEvent", "{}", ""},
        {"LIVE_EVENT_NOT_AVAILABLE", "liveevents::LiveEventNotAvailableEvent", "{}", ""},
        {"LIVE_EVENT_ERROR", "liveevents::LiveEventErrorEvent", "{}",
         R"( error={"id":0,"name":null,"message":null})"},
        {"LIVE_EVENT_USED_EXTERNAL_ITEMS", "liveevents::LiveEventUsedExternalItemsEvent",
         R"({"items":"a,b"})", R"( items="a,b")"},
        {"LIVE_EVENT_REWARD", "liveevents::LiveEventRewardEvent",
         R"({"data":"list","rewardList":"ignored"})", R"( rewardList="list")"},
        {"LIVE_EVENT_MET_REQUIREMENTS", "liveevents::LiveEventMetRequirementsEvent",
         R"({"metRequirements":"false"})", " metRequirements=true"},
        {"LIVE_EVENT_COMPLETED", "liveevents::LiveEventCompletedEvent", "{}", ""},
        {"PERMISSION_RESPONSE", "permissions::PermissionResponseEvent",
         R"({"permission":"camera","granted":true})",
         R"( permission="camera" granted=true permanentlyDenied=false)"},
        {"AGE_GATE_STATUS", "agegate::AgeGateStatusEvent", R"({"passed":false,"age":12})",
         R"( passed=false age="12" checkPrivacyPolicy=false)"},
        {"PRIVACY_POLICY_STATUS", "privacypolicy::PrivacyPolicyStatusEvent",
         R"({"accepted":false})", " accepted=false"},
        {"PACKAGES_AVAILABLE", "packages::PackagesAvailableEvent", R"({"packages":"[]"})", ""},
        {"PACKAGES_NOT_AVAILABLE", "packages::PackagesNotAvailableEvent", "{}", ""},
        {"PROMOTIONS_AVAILABLE", "promotions::PromotionsAvailableEvent", R"({"promotions":"[]"})",
         ""},
        {"PROMOTIONS_NOT_AVAILABLE", "promotions::PromotionsNotAvailableEvent", "{}", ""},
        {"PROMOTION_AMOUNT_BOUGHT", "promotions::PromotionAmountBoughtEvent",
         R"({"promotionId":"4","amountPurchased":2.9,"maxAmountReached":0})",
         " promotionId=4 amountPurchased=2 maxAmountReached=false"},
        {"APP_EVENT_RESPONSE", "debugging::AppEventResponseEvent", R"([1,"a"])",
         R"( payload=[1,"a"])"},
        {"LOCALIZATION_AVAILABLE", "localization::LocalizationAvailableEvent",
         R"({"locale":"de","isDefaultLocale":""})", R"( locale="de" isDefaultLocale=false)"},
        {"LOCALIZATION_NOT_AVAILABLE", "localization::LocalizationNotAvailableEvent", "{}", ""},
        {"LOCALIZATION_ERROR", "localization::LocalizationErrorEvent", "{}",
         R"( error={"id":0,"name":null,"message":null})"},
    };
    return cases;
}

// Codes whose event classes carry the player-data, tiered-event and merge records.
const std::set<std::string> kRecordCodes{"TIERED_EVENT_UPDATED", "PLAYER_DATA_UPDATED",
                                         "PLAYER_DATA_NEW_UNIQUE_ITEM", "USER_DATA_MERGE_CONFLICT"};

// Listens for every code from the start, so an event that should not have been dispatched shows up
// in `heard` as surely as one that should.
class StatusDecoderTest : public SdkWorld {
protected:
    void SetUp() override { listen(); }
    // Posts one status and makes a single delivery call, unlike settle(), which repeats until
    // nothing is pending. The effects can be checked as soon as this returns.
    void status(const std::string& code, std::optional<std::string> level) {
        native.postStatus(code, std::move(level));
        loop.deliverNotices();
    }
};

// Fails when the decoder's rows, the declared codes and the cases in this file drift apart.
TEST_F(StatusDecoderTest, TheTableCoversEveryCodeInDeclaredOrder) {
    std::vector<std::string> rowCodes;
    for (const auto& row : StatusDecoder::rows())
        rowCodes.emplace_back(row.code);
    // Both sides are ordered lists, so a row in the wrong place fails just as a missing or
    // repeated one does.
    EXPECT_EQ(rowCodes, SDKEvents::all());
    // Adding or removing a code means changing this number too. The 84 are made up of the 79 cases
    // above, the four record codes and the parental gate.
    EXPECT_EQ(SDKEvents::all().size(), 84u);

    std::set<std::string> covered(kRecordCodes);
    covered.insert("OPEN_PARENTAL_GATE");
    // insert() reports false in `second` when the code is already there, which catches a repeated
    // case and also one that clashes with the codes inserted by hand.
    for (const auto& c : decodeCases())
        EXPECT_TRUE(covered.insert(c.code).second) << c.code;
    // Comparing whole sets works both ways: it finds a declared code without a case and a case
    // whose code is not declared.
    EXPECT_EQ(covered, std::set<std::string>(SDKEvents::all().begin(), SDKEvents::all().end()));
}

TEST_F(StatusDecoderTest, EveryCodeDispatchesExactlyOneEventOfItsClassWithItsTextForm) {
    for (const auto& c : decodeCases()) {
        // All cases run in the same world, so the events of the previous case must go before the
        // count below means anything.
        heard.clear();
        status(c.code, c.level);
        // Stops here when nothing was heard, because the next checks read the first element.
        ASSERT_EQ(heard.size(), 1u) << c.code;
        EXPECT_EQ(heard[0].type, c.code);
        // For GAME_VERSION_STATUS this builds
        // [sdk.nativeextensions.sdk.events.misc::GameVersionStatusEvent type="GAME_VERSION_STATUS"
        // status="ok"].
        EXPECT_EQ(heard[0].text, std::string("[sdk.nativeextensions.sdk.events.") + c.eventClass +
                                     " type=\"" + c.code + "\"" + c.tail + "]");
    }
}

TEST_F(StatusDecoderTest, ParentalGateAndUnknownCodesOnlyLog) {
    // The last code is a declared one in lower case. It counts as unknown, so codes are matched
    // with regard to case.
    for (const char* code : {"OPEN_PARENTAL_GATE", "NOT_A_CODE", "config_updated"}) {
        traces.clear();
        status(code, "{}");
        EXPECT_THAT(heard, IsEmpty()) << code;
        // Both lines are still written for a code that dispatches nothing, so such a status can be
        // found in the log.
        EXPECT_THAT(logLines(), ElementsAre(std::string("onExtStatus: ") + code + " == {}",
                                            std::string("onExtStatus ") + code + " params: {}"));
    }
}

TEST_F(StatusDecoderTest, ANullLevelWritesOnlyTheFirstLine) {
    // With no level there are no params to print, so the second line is left out, yet the event is
    // dispatched all the same.
    status("CONFIG_UPDATED", std::nullopt);
    EXPECT_THAT(logLines(), ElementsAre("onExtStatus: CONFIG_UPDATED == null"));
    EXPECT_THAT(heardTypes(), ElementsAre("CONFIG_UPDATED"));
}

TEST_F(StatusDecoderTest, ALevelThatIsNotJsonIsAnEmptyPayloadAndOneMoreLine) {
    status("AD_AVAILABLE", "not json");
    const auto lines = logLines();
    // The lines follow the order of the work: the raw level, the parse error, the params after
    // falling back to an empty object, and finally the event class complaining about its missing
    // type.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "onExtStatus: AD_AVAILABLE == not json");
    EXPECT_THAT(lines[1], AllOf(::testing::StartsWith("Json parse error: "),
                                ::testing::EndsWith(" with input string: not json")));
    EXPECT_EQ(lines[2], "onExtStatus AD_AVAILABLE params: {}");
    // The type is absent from the fallback object, so it prints as "undefined". The event is still
    // dispatched, with a null ad type.
    EXPECT_EQ(lines[3], "AdAvailableEvent fired but type is unknown. Type: undefined");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_THAT(heard[0].text, HasSubstr("adType=null"));
}

TEST_F(StatusDecoderTest, AnUnknownAdTypeIsLoggedWithTheClassName) {
    status("AD_STARTED", R"({"type":"Banner"})");
    // The event class writes its complaint after the two status lines, so it is the last one. It
    // quotes the type as received, including a number such as 3 below.
    EXPECT_EQ(logLines().back(), "AdStartedEvent fired but type is unknown. Type: Banner");
    status("AD_FINISHED", R"({"type":3})");
    EXPECT_EQ(logLines().back(), "AdFinishedEvent fired but type is unknown. Type: 3");
}

TEST_F(StatusDecoderTest, TokenValuesAreMaskedInTheLogLinesOnly) {
    status("REWARD_TOKEN_RECEIVED", R"({"token":"secret-abc","rewardType":"gems"})");
    // Looks through all trace lines, not just the tagged ones, and then through the native log,
    // since a line goes to both places.
    for (const auto& line : traces)
        EXPECT_THAT(line, Not(HasSubstr("secret-abc")));
    for (const auto& line : native.nativeLog())
        EXPECT_THAT(line, Not(HasSubstr("secret-abc")));
    // Only the token's value is replaced. The key and the other members remain readable, in the
    // raw line as well as in the params line.
    EXPECT_THAT(
        logLines(),
        ElementsAre(
            R"(onExtStatus: REWARD_TOKEN_RECEIVED == {"token":"***","rewardType":"gems"})",
            R"(onExtStatus REWARD_TOKEN_RECEIVED params: {"token":"***","rewardType":"gems"})"));
    ASSERT_EQ(heard.size(), 1u);
    // Masking must not touch the payload itself: the listener gets the real token.
    EXPECT_THAT(heard[0].text, HasSubstr(R"(token="secret-abc")"));
}

TEST_F(StatusDecoderTest, NoTokenReachesALogLineWhateverShapeItsLevelHas) {
    for (const auto& level : secretLevels()) {
        // Both logs are emptied for each level, so a token that turns up is reported against the
        // level that let it through.
        traces.clear();
        native.clearRecords();
        status("REWARD_TOKEN_RECEIVED", level);
        // Without this check a level that logged nothing would pass, as the loops below would have
        // no lines to look at.
        EXPECT_FALSE(traces.empty()) << level;
        for (const auto& line : traces)
            EXPECT_THAT(line, Not(HasSubstr(kSecretMark))) << level;
        for (const auto& line : native.nativeLog())
            EXPECT_THAT(line, Not(HasSubstr(kSecretMark))) << level;
    }
}

TEST_F(StatusDecoderTest, ATruncatedLevelIsWithheldAndItsParseErrorDoesNotQuoteIt) {
    // The text stops right after a colon, so it cannot be parsed. It is 35 bytes long, the number
    // that both withheld notes give.
    status("REWARD_TOKEN_RECEIVED", R"({"token":"SECRETTOK2","rewardType":)");
    const auto lines = logLines();
    // At least three lines are needed for the checks below. More may follow from the event class,
    // and they are not examined here.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "onExtStatus: REWARD_TOKEN_RECEIVED == <withheld: 35 bytes>");
    // A text that holds a token and does not parse is replaced as a whole by its size, where a
    // well-formed one only has the token's value masked.
    EXPECT_EQ(lines[1],
              "Json parse error: parse error at line 1, column 36: syntax error while parsing "
              "value - unexpected end of input; expected '[', '{', or a literal with input "
              "string: <withheld: 35 bytes>");
    // The fallback object is what gets printed, so nothing from the broken level appears here.
    EXPECT_EQ(lines[2], "onExtStatus REWARD_TOKEN_RECEIVED params: {}");
}

TEST_F(StatusDecoderTest, ALongBrokenLevelIsQuotedBoundedAndEscaped) {
    // Six opening bytes, 100000 letters and one control byte make 100007 bytes. The string is
    // never closed and the control byte is not allowed in JSON, so the parse fails, and with no
    // token in it the text is quoted, not withheld.
    const std::string level = "{\"x\":\"" + std::string(100000, 'y') + "\x01";
    status("GAME_VERSION_STATUS", level);
    const auto lines = logLines();
    ASSERT_GE(lines.size(), 2u);
    // The quoted part is cut to a bounded length and the full size is added after it, so the line
    // stays short however long the level is.
    EXPECT_LT(lines[0].size(), 250u);
    EXPECT_THAT(lines[0], ::testing::EndsWith("... (100007 bytes)"));
    // The limit is higher than for the first line because this one holds the parser's message
    // besides the quoted input.
    EXPECT_LT(lines[1].size(), 500u);
    EXPECT_THAT(lines[1], ::testing::EndsWith("... (100007 bytes)"));
}

TEST_F(StatusDecoderTest, AHostileCodeIsQuotedBoundedAndEscaped) {
    // A raw line break would let the code pass for a second log line, and the escape byte could
    // steer a terminal. The long tail checks that a code is bounded just as a level is.
    const std::string code = "X\nfake line\x1b[2J" + std::string(100000, 'C');
    status(code, "{}");
    EXPECT_THAT(heard, IsEmpty());
    const auto lines = logLines();
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& line : lines) {
        // The failure message shows at most 300 characters of the line, as the whole of it could
        // be very long here.
        EXPECT_LT(line.size(), 250u) << line.substr(0, 300);
        EXPECT_EQ(line.find('\n'), std::string::npos);
        EXPECT_EQ(line.find('\x1b'), std::string::npos);
    }
    // The doubled backslashes stand for literal ones: the log holds a backslash and n, then \x1b,
    // as printable characters.
    EXPECT_THAT(lines[0], ::testing::StartsWith("onExtStatus: X\\nfake line\\x1b[2J"));
}

TEST_F(StatusDecoderTest, ALevelWithoutSecretsIsLoggedExactlyAsReceived) {
    status("GAME_VERSION_STATUS", R"({ "status" : "ok" })");
    // The first line repeats the level byte for byte, spaces included. The params line is written
    // anew from the parsed value and so comes out compact.
    EXPECT_EQ(logLines()[0], R"(onExtStatus: GAME_VERSION_STATUS == { "status" : "ok" })");
    EXPECT_EQ(logLines()[1], R"(onExtStatus GAME_VERSION_STATUS params: {"status":"ok"})");
}

TEST_F(StatusDecoderTest, ANullPayloadGivesEveryClassItsDefaults) {
    // The text "null" is valid JSON for a null payload, which differs from passing no level at
    // all. The classes must cope with a payload that has no members.
    status("APP_EVENT_RESPONSE", "null");
    status("USER_DATA_ERROR", "null");
    status("SERVER_TIME_REQUEST_SUCCESS", "{}");
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_THAT(heard[0].text, ::testing::EndsWith(" payload=null]"));
    EXPECT_THAT(heard[1].text,
                ::testing::EndsWith(R"( error={"id":0,"name":null,"message":null}])"));
    // The level is an empty object here, and the missing time becomes NaN instead of 0, so it
    // cannot be mistaken for a real time.
    EXPECT_THAT(heard[2].text, ::testing::EndsWith(" serverTime=NaN]"));
}

TEST_F(StatusDecoderTest, StepsWhoseHelperIsMissingSkipTheUpdateAndStillDispatch) {
    auto& sdk = Nuvolane::GetInstance();
    // Init has not been called, so there is no player data yet. The statuses below reach their
    // update steps without it and must still dispatch.
    ASSERT_EQ(sdk.PlayerData, nullptr);
    status("USER_DATA_AVAILABLE", R"({"wallet":"{}","inventory":"{}"})");
    status("PACKAGES_AVAILABLE", R"({"packages":"[]"})");
    status("PROMOTIONS_AVAILABLE", R"({"promotions":"[]"})");
    status("GAME_DATA_AVAILABLE", "{}");
    // Leaves just the lines of the merge status for the count at the end.
    traces.clear();
    status("USER_DATA_MERGE_SUCCESSFUL", "{}");
    // All five events arrive in the order they were posted, so a skipped update neither drops nor
    // delays its event.
    EXPECT_THAT(heardTypes(),
                ElementsAre("USER_DATA_AVAILABLE", "PACKAGES_AVAILABLE", "PROMOTIONS_AVAILABLE",
                            "GAME_DATA_AVAILABLE", "USER_DATA_MERGE_SUCCESSFUL"));
    // Without player data the merge writes no update line.
    EXPECT_EQ(logLines().size(), 2u);
}

TEST_F(StatusDecoderTest, TheGameDataStepLogsWhetherOrNotTheHelperExists) {
    // Init is not called in this test either, and the step's line is still the last one written.
    status("GAME_DATA_AVAILABLE", "{}");
    EXPECT_EQ(logLines().back(), "Nuvolane game data is available.");
}

TEST_F(StatusDecoderTest, PlayerDataUpdatesAreLoggedWithTheTagTwice) {
    // Init has to come first, because the merge step writes its update line only when player data
    // exists. The lines that Init causes are then dropped.
    Nuvolane::GetInstance().Init(false, false, false, 0, false);
    traces.clear();
    status("USER_DATA_MERGE_SUCCESSFUL", R"({"wallet":"{}"})");
    status("PLAYER_DATA_UPDATED", R"({"reason":"purchase"})");
    // The tag is there twice, so the checks search the raw traces. logLines() would strip the
    // first tag and the prefix would no longer match.
    const std::string prefix =
        "[NuvolaneVRTSDK] [NuvolaneVRTSDK] Player Data has been updated with data: ";
    // What follows the prefix is the whole payload of the status, not just the part that was
    // applied.
    EXPECT_THAT(traces, ::testing::Contains(prefix + R"({"wallet":"{}"})"));
    EXPECT_THAT(traces, ::testing::Contains(prefix + R"({"reason":"purchase"})"));
}

TEST_F(StatusDecoderTest, AListenerThatThrowsEndsOnlyThatStatus) {
    auto& sdk = Nuvolane::GetInstance();
    std::vector<std::string> order;
    // Both keys use the address of `order` and differ by their number, so the two listeners count
    // as separate ones. They are added after the fixture's own listener, which has already
    // recorded the event when this one throws.
    sdk.addListener("CONFIG_UPDATED", engine::ListenerKey::tagged(&order, 1),
                    [&](engine::Event&) { throw std::runtime_error("listener broke"); });
    sdk.addListener("CONFIG_UPDATED", engine::ListenerKey::tagged(&order, 2),
                    [&](engine::Event&) { order.push_back("after"); });
    traces.clear();
    status("CONFIG_UPDATED", std::nullopt);
    // The second listener never runs: the exception ends the dispatch, not just the listener that
    // threw it.
    EXPECT_THAT(order, IsEmpty());
    // The exception is caught while the status is handled and becomes a line with its message. It
    // does not reach the event loop's caller, which here is the test.
    EXPECT_THAT(logLines(), ElementsAre("onExtStatus: CONFIG_UPDATED == null",
                                        "onExtStatus CONFIG_UPDATED failed: listener broke"));
    heard.clear();
    // The next status is handled as usual, so the failure leaves nothing behind that blocks later
    // ones.
    status("GAME_VERSION_STATUS", R"({"status":"ok"})");
    EXPECT_THAT(heardTypes(), ElementsAre("GAME_VERSION_STATUS"));
}

TEST_F(StatusDecoderTest, AListenerThatThrowsSomethingElseEndsOnlyThatStatusToo) {
    auto& sdk = Nuvolane::GetInstance();
    // The number 9 keeps this key apart from the fixture's listeners, which use the same address
    // with 1. An int carries no message to print, so the line can only say "unknown error".
    sdk.addListener("ADS_INITIALIZED", engine::ListenerKey::tagged(this, 9),
                    [](engine::Event&) { throw 42; });
    traces.clear();
    status("ADS_INITIALIZED", std::nullopt);
    EXPECT_EQ(logLines().back(), "onExtStatus ADS_INITIALIZED failed: unknown error");
}

TEST_F(StatusDecoderTest, ALogLineThatCannotReachTheNativeLogStillEndsOneStatusOnly) {
    // From here on the native log call fails, so the very first line of the status already throws.
    // That is before the dispatch, which is why no event is heard.
    native.failOn("ffiLogNative", "native log gone");
    status("CONFIG_UPDATED", std::nullopt);
    EXPECT_THAT(heard, IsEmpty());
    // Reporting the failure needs a log line as well, and that would meet the same fault. Exactly
    // one such line shows that the report is not itself reported again.
    EXPECT_EQ(
        std::count_if(traces.begin(), traces.end(),
                      [](const std::string& t) { return t.find("failed:") != std::string::npos; }),
        1);
    // The trace still receives the line although the native log cannot. The raw trace starts with
    // the tag, hence the search for a part of it.
    EXPECT_THAT(traces.back(), HasSubstr("onExtStatus CONFIG_UPDATED failed: native log gone"));
}

}  // namespace
}  // namespace sdktest
