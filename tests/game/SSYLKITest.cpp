#include "game/SSYLKI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

    static std::string element(const std::string& n) {
        return R"({"LinkAndroid":"market://details?id=com.example.more)" + n +
               R"(","LinkiOS":"itms-apps://itunes.apple.com/app/id20000000)" + n +
               R"(","IconUrl":"https://images.example.com/more)" + n + R"(.png","Label":"More )" +
               n + R"("})";
    }
    static std::string list(int count) {
        std::string s = "[";
        for (int i = 1; i <= count; ++i)
            s += (i > 1 ? "," : "") + element(std::to_string(i));
        return s + "]";
    }
    static std::vector<SSYLKI::Text> labels() {
        std::vector<SSYLKI::Text> out;
        for (const auto& slot : SSYLKI::MoreApps)
            out.push_back(slot.MoreAppsLabel);
        return out;
    }

    engine::LinkOpener opener;
};

TEST_F(SSYLKITest, EachOpenerOpensItsGamesStorePageForThePlatform) {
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
    ASSERT_EQ(list.size(), 4u);
    for (int k = 1; k <= 4; ++k) {
        const auto& e = list[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(e.get("LinkAndroid")->asString(), SSYLKI::storeLink(k).android);
        EXPECT_EQ(e.get("LinkiOS")->asString(), SSYLKI::storeLink(k).iOS);
        EXPECT_EQ(e.get("IconUrl")->asString().rfind("https://", 0), 0u);
    }
}

TEST_F(SSYLKITest, FourOrMoreElementsReplaceEverySlotFromTheFirstFour) {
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
    const std::string texts[] = {list(3), "[1,2,3", "{\"a\":1}", "\"text\"", "", "null", "[]"};
    for (const auto& text : texts) {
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
    SSYLKI::openMoreAppsLink(0);
    SSYLKI::openMoreAppsLink(5);
    EXPECT_EQ(opener.opened(), (Links{"market://details?id=com.example.more3",
                                      "itms-apps://itunes.apple.com/app/id200000003"}));
}

TEST_F(SSYLKITest, OnlyTheSchemesTheGameUsesAreOpened) {
    SSYLKI::updateMoreAppsFromGameConfig(
        R"j([{"LinkAndroid":"file:///etc/passwd"},{"LinkAndroid":"javascript:alert(1)"},
            {"LinkAndroid":"https://www.example.com/a"},{"LinkAndroid":""}])j");
    for (int n = 1; n <= 4; ++n)
        SSYLKI::openMoreAppsLink(n);
    EXPECT_EQ(opener.opened(), (Links{"https://www.example.com/a"}));
}

TEST_F(SSYLKITest, TheDateSwitchIsOnAfter2019AndFromSeptemberBefore) {
    struct Day {
        int year, month, day;
        bool on;
    };
    const Day days[] = {
        {2019, 3, 15, false}, {2018, 9, 1, true}, {2019, 8, 31, false}, {2019, 12, 31, true},
        {2020, 1, 1, true},   {2031, 6, 1, true}, {2015, 1, 1, false},
    };
    for (const auto& d : days) {
        SSYLKI::resetForTests();
        loop.setClock(std::make_unique<engine::FixedClock>(
            engine::makeLocalDateTime(d.year, d.month, d.day, 12, 0, 0, 0, 0)));
        SSYLKI::KOSTRY_RIABIN();
        EXPECT_EQ(SSYLKI::ZORBULIN_BOO, d.on) << d.year << "-" << d.month << "-" << d.day;
    }
}

}  // namespace
}  // namespace game
