/*
 * Checks the links to sibling games and the four "more games" slots, from the configuration text
 * that fills them to the icons, tracking and store links they lead to. The slots, their bitmaps
 * and the chain position imgIndex are static state of SSYLKI that the tests read directly. Filling
 * the slots starts a chain that requests one icon at a time and moves on when its answer arrives,
 * so the icon tests have to deliver notices before they look at results. Links, native calls and
 * log lines are recorded by the opener and the simulated SDK, and compared in order.
 */
#include "game/SSYLKI.h"

#include <gtest/gtest.h>
#include <png.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>

#include <string>
#include <vector>

#include "engine/Bitmap.h"
#include "engine/LinkOpener.h"
#include "engine/LocalClock.h"
#include "tests/game/SdkFixture.h"

namespace game {
namespace {

using Links = std::vector<std::string>;
using Lines = std::vector<std::string>;

// An Android device whose SDK façade exists (so log lines reach the native log),
// with a headless link opener.
class SSYLKITest : public testing::SdkFixture {
protected:
    SSYLKITest() { nativeextensions::sdk::Nuvolane::GetInstance(); }

    // Builds one configuration element whose four members all end in n, so a mixed-up slot or
    // member shows in the value: for "3" the label is "More 3" and the iOS link ends in
    // id200000003.
    static std::string element(const std::string& n) {
        return R"({"LinkAndroid":"market://details?id=com.example.more)" + n +
               R"(","LinkiOS":"itms-apps://itunes.apple.com/app/id20000000)" + n +
               R"(","IconUrl":"https://images.example.com/more)" + n + R"(.png","Label":"More )" +
               n + R"("})";
    }
    // Joins elements 1 to count into a JSON array, with a comma before all but the first; a count
    // of 0 gives "[]".
    static std::string list(int count) {
        std::string s = "[";
        for (int i = 1; i <= count; ++i)
            s += (i > 1 ? "," : "") + element(std::to_string(i));
        return s + "]";
    }
    // Copies the labels as optional texts, so that a missing label compares equal to nullopt and a
    // copy taken earlier can show that nothing changed.
    static std::vector<SSYLKI::Text> labels() {
        std::vector<SSYLKI::Text> out;
        for (const auto& slot : SSYLKI::MoreApps)
            out.push_back(slot.MoreAppsLabel);
        return out;
    }

    engine::LinkOpener opener;
};

TEST_F(SSYLKITest, EachOpenerOpensItsGamesStorePageForThePlatform) {
    // The order has to follow the game numbers, because the recorded links are compared as one
    // sequence: 15 Android links, then 14 iOS links.
    void (*openers[])() = {
        SSYLKI::KMR_GAME_1,  SSYLKI::KMR_GAME_2,  SSYLKI::KMR_GAME_3,  SSYLKI::KMR_GAME_4,
        SSYLKI::KMR_GAME_5,  SSYLKI::KMR_GAME_6,  SSYLKI::KMR_GAME_7,  SSYLKI::KMR_GAME_8,
        SSYLKI::KMR_GAME_9,  SSYLKI::KMR_GAME_10, SSYLKI::KMR_GAME_11, SSYLKI::KMR_GAME_12,
        SSYLKI::KMR_GAME_13, SSYLKI::KMR_GAME_14, SSYLKI::KMR_GAME_15,
    };
    Links android, ios;
    for (int k = 1; k <= SSYLKI::GAMES; ++k) {
        android.push_back(SSYLKI::storeLink(k).android);
        if (k < 15)
            ios.push_back(SSYLKI::storeLink(k).iOS);
        EXPECT_EQ(std::string(SSYLKI::storeLink(k).android),
                  "market://details?id=com.example.series.game" + std::to_string(k));
    }
    for (const char* maker : {"Android", "iOS"}) {
        setMaker(maker);
        for (auto open : openers)
            open();
    }
    Links expected = android;
    expected.insert(expected.end(), ios.begin(), ios.end());  // game 15 has no iOS page
    EXPECT_EQ(opener.opened(), expected);
}

TEST_F(SSYLKITest, ADeviceThatIsNeitherPlatformOpensTheAndroidLink) {
    setMaker("Desktop");
    SSYLKI::KMR_GAME_3();
    EXPECT_EQ(opener.opened(), (Links{SSYLKI::storeLink(3).android}));
}

TEST_F(SSYLKITest, TheSlotsStartWithFourSiblingGames) {
    // Game numbers as storeLink takes them, counted from 1: the first slot starts with game 9.
    const int games[] = {9, 14, 4, 8};
    for (int i = 0; i < 4; ++i) {
        const auto& slot = SSYLKI::MoreApps[static_cast<std::size_t>(i)];
        EXPECT_EQ(slot.MoreAppsLinkAndroid, SSYLKI::storeLink(games[i]).android);
        EXPECT_EQ(slot.MoreAppsLinkiOS, SSYLKI::storeLink(games[i]).iOS);
        EXPECT_TRUE(slot.MoreAppsLabel.has_value());
    }
}

TEST_F(SSYLKITest, TheShippedDefaultListNamesTheFirstFourSiblingGames) {
    auto config = engine::json::parse(*sdk.defaultFile("defaultGameConfig.json"));
    const auto& list = *config.get("MoreAppsData")->asArray();
    // An assertion rather than an expectation, because the loop below indexes four entries.
    ASSERT_EQ(list.size(), 4u);
    for (int k = 1; k <= 4; ++k) {
        const auto& e = list[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(e.get("LinkAndroid")->asString(), SSYLKI::storeLink(k).android);
        EXPECT_EQ(e.get("LinkiOS")->asString(), SSYLKI::storeLink(k).iOS);
        // Searching backwards from position 0 can only match at the start, so a result of 0 means
        // that the address begins with https.
        EXPECT_EQ(e.get("IconUrl")->asString().rfind("https://", 0), 0u);
    }
}

TEST_F(SSYLKITest, FourOrMoreElementsReplaceEverySlotFromTheFirstFour) {
    // The fifth element is ignored: the last slot ends up with "More 4".
    SSYLKI::updateMoreAppsFromGameConfig(list(5));
    EXPECT_EQ(labels(), (std::vector<SSYLKI::Text>{"More 1", "More 2", "More 3", "More 4"}));
    EXPECT_EQ(SSYLKI::MoreApps[3].MoreAppsLinkAndroid, "market://details?id=com.example.more4");
    EXPECT_EQ(SSYLKI::MoreApps[3].MoreAppsLinkiOS, "itms-apps://itunes.apple.com/app/id200000004");
    EXPECT_EQ(SSYLKI::MoreApps[0].MoreAppsIconUrl, "https://images.example.com/more1.png");
    EXPECT_EQ(nativeLog().front(), "updateMoreAppsFromGameConfig 1");
    EXPECT_EQ(nativeLog()[1], "updateMoreAppsFromGameConfig 2: " + list(5));
    EXPECT_EQ(nativeLog().back(), "updateMoreAppsFromGameConfig 5");
}

TEST_F(SSYLKITest, AnythingButAnArrayOfFourChangesNothingAndLogsTheFiveSteps) {
    const auto before = labels();
    // In turn: one element too few, broken JSON, an object, a string, an empty text, a JSON null
    // and an empty array. All of them pass through the five log steps, unlike the absent value in
    // the next test.
    const std::string texts[] = {list(3), "[1,2,3", "{\"a\":1}", "\"text\"", "", "null", "[]"};
    for (const auto& text : texts) {
        // Without this the log would still hold the lines of the previous text.
        sdk.clearRecords();
        SSYLKI::updateMoreAppsFromGameConfig(text);
        EXPECT_EQ(labels(), before) << text;
        EXPECT_EQ(
            nativeLog(),
            (Lines{"updateMoreAppsFromGameConfig 1", "updateMoreAppsFromGameConfig 2: " + text,
                   "updateMoreAppsFromGameConfig 3", "updateMoreAppsFromGameConfig 4",
                   "updateMoreAppsFromGameConfig 5"}))
            << text;
    }
}

TEST_F(SSYLKITest, AMissingConfigurationValueLogsOnlyTheFirstAndLastStep) {
    SSYLKI::updateMoreAppsFromGameConfig(std::nullopt);
    EXPECT_EQ(nativeLog(),
              (Lines{"updateMoreAppsFromGameConfig 1", "updateMoreAppsFromGameConfig 5"}));
}

TEST_F(SSYLKITest, ElementsThatAreNotObjectsAndMembersThatAreNotTextCountAsMissing) {
    // The array has four elements, so the slots are replaced even though three of the elements
    // carry nothing usable. Their members become nullopt instead of keeping the start values.
    SSYLKI::updateMoreAppsFromGameConfig(
        "[7, null, " + element("3") +
        R"(, {"LinkAndroid": 5, "LinkiOS": ["x"], "IconUrl": {"u": 1}, "Label": true}])");
    EXPECT_EQ(labels(),
              (std::vector<SSYLKI::Text>{std::nullopt, std::nullopt, "More 3", std::nullopt}));
    EXPECT_EQ(SSYLKI::MoreApps[3].MoreAppsLinkAndroid, std::nullopt);
    EXPECT_EQ(SSYLKI::MoreApps[0].MoreAppsIconUrl, std::nullopt);

    // A slot without links opens nothing on either platform.
    for (const char* maker : {"Android", "iOS"}) {
        setMaker(maker);
        SSYLKI::openMoreAppsLink(1);
        SSYLKI::openMoreAppsLink(4);
    }
    EXPECT_TRUE(opener.opened().empty());
}

TEST_F(SSYLKITest, AMoreGamesButtonOpensItsSlotsPlatformLink) {
    SSYLKI::updateMoreAppsFromGameConfig(list(4));
    SSYLKI::openMoreAppsLink(3);
    setMaker("iOS");
    SSYLKI::openMoreAppsLink(3);
    // Slots are numbered 1 to 4 here, so 0 and 5 lie just outside on either side and add no link.
    SSYLKI::openMoreAppsLink(0);
    SSYLKI::openMoreAppsLink(5);
    EXPECT_EQ(opener.opened(), (Links{"market://details?id=com.example.more3",
                                      "itms-apps://itunes.apple.com/app/id200000003"}));
}

TEST_F(SSYLKITest, OnlyTheSchemesTheGameUsesAreOpened) {
    // The raw string needs its own delimiter, since alert(1) followed by a quote would end a plain
    // one.
    SSYLKI::updateMoreAppsFromGameConfig(
        R"j([{"LinkAndroid":"file:///etc/passwd"},{"LinkAndroid":"javascript:alert(1)"},
            {"LinkAndroid":"https://www.example.com/a"},{"LinkAndroid":""}])j");
    for (int n = 1; n <= 4; ++n)
        SSYLKI::openMoreAppsLink(n);
    // The file, javascript and empty addresses of slots 1, 2 and 4 leave no entry; slot 3 shows
    // that https gets through.
    EXPECT_EQ(opener.opened(), (Links{"https://www.example.com/a"}));
}

TEST_F(SSYLKITest, TheDateSwitchIsOnAfter2019AndFromSeptemberBefore) {
    struct Day {
        int year, month, day;
        bool on;
    };
    // The rows sit on both sides of the two bounds: 31 August 2019 is off and 31 December on, and
    // January 2020 is on although its month is before September. September 2018 shows that the
    // month also counts in earlier years.
    const Day days[] = {
        {2019, 3, 15, false}, {2018, 9, 1, true}, {2019, 8, 31, false}, {2019, 12, 31, true},
        {2020, 1, 1, true},   {2031, 6, 1, true}, {2015, 1, 1, false},
    };
    for (const auto& d : days) {
        // The switch is static, so a value set for one day could otherwise carry over to the next.
        // The clock has to be in place before the call that reads the date.
        SSYLKI::resetForTests();
        loop.setClock(std::make_unique<engine::FixedClock>(
            engine::makeLocalDateTime(d.year, d.month, d.day, 12, 0, 0, 0, 0)));
        SSYLKI::KOSTRY_RIABIN();
        EXPECT_EQ(SSYLKI::ZORBULIN_BOO, d.on) << d.year << "-" << d.month << "-" << d.day;
    }
}

namespace fs = std::filesystem;

// The icon chain against the simulated picture service: icons 1 to 4 of list()
// are served from a temporary folder, each a picture of its own size.
class SSYLKIIconsTest : public SSYLKITest {
protected:
    SSYLKIIconsTest() {
        // mkdtemp overwrites the six X characters in this string, so it must be writable, and the
        // folder name is read from it only after the call.
        std::string pattern = (fs::temp_directory_path() / "g77-icons-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("no temporary folder");
        dir = pattern;
        fs::create_directories(dir / "images.example.com");
        // Picture n is n pixels wide, so the width of a slot's icon tells which picture landed
        // there.
        for (int n = 1; n <= 4; ++n)
            serve(n, static_cast<std::uint32_t>(n), 3);
        sdk.pictures().setServedFolder(dir);
        // The listeners go on before a test starts the chain; it moves on through the answers they
        // receive.
        SSYLKI::attachListeners();
    }
    ~SSYLKIIconsTest() override { fs::remove_all(dir); }

    // Writes a plain RGBA picture, 4 bytes per pixel, replacing an earlier one of the same number.
    // The row stride of 0 lets libpng work it out from the width, and a result of 0 means that the
    // write failed.
    void serve(int n, std::uint32_t width, std::uint32_t height) {
        std::vector<png_byte> px(width * height * 4, 200);
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = width;
        image.height = height;
        image.format = PNG_FORMAT_RGBA;
        auto path = dir / "images.example.com" / ("more" + std::to_string(n) + ".png");
        ASSERT_NE(png_image_write_to_file(&image, path.c_str(), 0, px.data(), 0, nullptr), 0);
    }
    void unserve(int n) {
        fs::remove(dir / "images.example.com" / ("more" + std::to_string(n) + ".png"));
    }
    // Delivering one answer can request the next icon and so queue another notice, hence the loop
    // until none is left. The cap ends a chain that would never settle.
    void settleAll() {
        for (int i = 0; i < 100 && loop.pendingNotices() > 0; ++i)
            loop.deliverNotices();
    }
    std::vector<std::int32_t> requestedIds() const {
        std::vector<std::int32_t> ids;
        // The second argument of an image request is its id, the slot number counted from 1; other
        // native calls are passed over.
        for (const auto& c : sdk.calls())
            if (c.name == "ffiRequestImage")
                ids.push_back(std::get<std::int32_t>(c.args[1]));
        return ids;
    }
    // The picture width of each slot's icon, 0 for none.
    static std::vector<std::uint32_t> iconWidths() {
        std::vector<std::uint32_t> out;
        // A missing icon and an icon without pixels both count as 0, which no served picture can
        // have as its width.
        for (const auto& icon : SSYLKI::MoreAppsBitmap)
            out.push_back(icon && icon->bitmapData() ? icon->bitmapData()->width() : 0);
        return out;
    }

    fs::path dir;
};

TEST_F(SSYLKIIconsTest, EveryIconLoadsInTurnAndIsShownAt128CentredOnItsHolder) {
    SSYLKI::updateMoreAppsFromGameConfig(list(4));
    settleAll();
    EXPECT_EQ(requestedIds(), (std::vector<std::int32_t>{1, 2, 3, 4}));
    const auto& first = sdk.calls()[0];
    EXPECT_EQ(first.args, (engine::NativeArgs{std::string("https://images.example.com/more1.png"),
                                              std::int32_t{1}, std::string("Custom")}));
    EXPECT_EQ(iconWidths(), (std::vector<std::uint32_t>{1, 2, 3, 4}));
    for (const auto& icon : SSYLKI::MoreAppsBitmap) {
        ASSERT_NE(icon, nullptr);
        // A picture 1 wide and 3 high is stretched to the full square, and half of 128 to the left
        // and up puts its centre on the holder's origin.
        EXPECT_EQ(icon->width(), 128);
        EXPECT_EQ(icon->height(), 128);
        EXPECT_EQ(icon->x(), -64);
        EXPECT_EQ(icon->y(), -64);
    }
    // One past the last slot: the chain is finished.
    EXPECT_EQ(SSYLKI::imgIndex, 5);
    const auto log = nativeLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "onVRTImageLoadEvent VRT_IMAGE_LOAD_SUCCESS: 4"),
              log.end());
    EXPECT_EQ(log.back(), "loadImages: 5");
}

TEST_F(SSYLKIIconsTest, AFailedIconKeepsItsSlotsPreviousIconAndTheChainGoesOn) {
    unserve(2);
    SSYLKI::updateMoreAppsFromGameConfig(list(4));
    settleAll();
    EXPECT_EQ(iconWidths(), (std::vector<std::uint32_t>{1, 0, 3, 4}));

    // The second run swaps the roles: picture 2 is now there, 7 wide, and picture 3 is gone. Slot
    // 3 must still hold this very object, not merely an icon of the same width.
    const auto third = SSYLKI::MoreAppsBitmap[2];
    serve(2, 7, 7);
    unserve(3);
    // A cached copy of picture 3 could otherwise stand in for the removed file, and its failure
    // would not happen.
    sdk.pictures().clearCache();
    SSYLKI::updateMoreAppsFromGameConfig(list(4));
    settleAll();
    EXPECT_EQ(iconWidths(), (std::vector<std::uint32_t>{1, 7, 3, 4}));
    EXPECT_EQ(SSYLKI::MoreAppsBitmap[2], third);
    EXPECT_EQ(SSYLKI::imgIndex, 5);
}

TEST_F(SSYLKIIconsTest, ASlotWithoutAnIconAddressIsSkipped) {
    SSYLKI::updateMoreAppsFromGameConfig(R"([{"IconUrl":"https://images.example.com/more1.png"},
        {"Label":"no icon"}, {"IconUrl":""}, {"IconUrl":"https://images.example.com/more4.png"}])");
    settleAll();
    // The ids stay the slot numbers, 1 and 4, rather than a running count, and the position still
    // passes the skipped slots to end at 5.
    EXPECT_EQ(requestedIds(), (std::vector<std::int32_t>{1, 4}));
    EXPECT_EQ(iconWidths(), (std::vector<std::uint32_t>{1, 0, 0, 4}));
    EXPECT_EQ(SSYLKI::imgIndex, 5);
}

TEST_F(SSYLKIIconsTest, ADownloadWithoutALocalPathCountsAsAFailure) {
    // Only slot 4 needs an address, as the chain is picked up at slot 3 and its next step is the
    // single request expected below.
    SSYLKI::MoreApps[3].MoreAppsIconUrl = "https://images.example.com/more4.png";
    for (const char* payload : {R"({"imageContext":{"id":3,"imageType":"Custom"}})",
                                R"({"localPath":"","imageContext":{"id":3}})"}) {
        sdk.clearRecords();
        // Makes slot 3 the current one, so the posted success, with its path absent or empty, is
        // taken as the answer for that slot and moves the chain to 4.
        SSYLKI::imgIndex = 3;
        sdk.postStatus("IMAGE_LOAD_SUCCESS", payload);
        loop.deliverNotices();
        EXPECT_EQ(SSYLKI::imgIndex, 4) << payload;
        EXPECT_EQ(requestedIds(), (std::vector<std::int32_t>{4})) << payload;
        settleAll();
        EXPECT_EQ(iconWidths(), (std::vector<std::uint32_t>{0, 0, 0, 4}));
    }
}

TEST_F(SSYLKIIconsTest, AnUpdateInTheMiddleOfTheChainStartsItAgainFromSlotOne) {
    SSYLKI::updateMoreAppsFromGameConfig(list(4));
    loop.deliverNotices();  // slot 1's download answers; its picture load is under way
    ASSERT_EQ(SSYLKI::imgIndex, 1);
    SSYLKI::updateMoreAppsFromGameConfig(list(4));
    EXPECT_EQ(SSYLKI::imgIndex, 1);
    // Both requests are for slot 1: the second update does not wait for the first chain to end.
    EXPECT_EQ(requestedIds(), (std::vector<std::int32_t>{1, 1}));
    // The answer still pending from the first chain counts for the new chain's
    // current slot and moves the count on, so the chain ends one step early.
    settleAll();
    EXPECT_EQ(requestedIds(), (std::vector<std::int32_t>{1, 1, 2, 3, 4}));
    EXPECT_EQ(SSYLKI::imgIndex, 6);
    // Answers go to the current slot, not to the one they were requested for. Picture 1 arrives
    // twice and fills slots 1 and 2, pictures 2 and 3 move into slots 3 and 4, and picture 4 finds
    // no slot left. Five answers move the position from 1 to 6.
    EXPECT_EQ(iconWidths(), (std::vector<std::uint32_t>{1, 1, 2, 3}));
}

TEST_F(SSYLKITest, AMoreGamesButtonTracksItsLabelBeforeOpeningItsLink) {
    SSYLKI::updateMoreAppsFromGameConfig(list(4));
    std::size_t trackedAtOpen = 0;
    // The observer notes how many events are tracked when the link opens: 1 means that tracking
    // came first, 0 would mean that the link did.
    opener.setObserver([&](const std::string&) { trackedAtOpen = sdk.analytics().size(); });
    SSYLKI::openMoreAppsLink(3);
    ASSERT_EQ(sdk.analytics().size(), 1u);
    EXPECT_EQ(trackedAtOpen, 1u);
    EXPECT_EQ(sdk.analytics().entries()[0].line(),
              R"(milestoneAchieved {"name":"ClickedMoreAppsWidget More 3"})");
    EXPECT_EQ(opener.opened(), (Links{"market://details?id=com.example.more3"}));
}

TEST_F(SSYLKITest, WithoutTheSdkAMoreGamesButtonStillOpensItsLink) {
    // On this device nothing is tracked, but slot 1 still opens the Android link of its starting
    // game, number 9.
    setMaker("Desktop");
    SSYLKI::openMoreAppsLink(1);
    EXPECT_TRUE(sdk.analytics().entries().empty());
    EXPECT_EQ(opener.opened(), (Links{SSYLKI::storeLink(9).android}));
}

}  // namespace
}  // namespace game
