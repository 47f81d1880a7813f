#include "frontend/FrontendTest.h"

#include "frontend/MainSettingLayer.h"
#include "frontend/StageSelectScene.h"
#include "frontend/TitleScene.h"
#include "frontend/dormant/HoplinChat.h"

namespace quorvane {
namespace {

class DormantFrontend : public FrontendTest {
protected:
    DormantFrontend() { goToTitle(); }

    static TitleScene& title() { return *game().titleLayer; }
};

TEST_F(DormantFrontend, InvitingWaitsForTheAccountService) {
    game().loginNeeded = true;
    title().showInvite();
    settle();
    EXPECT_TRUE(sees("Kakao login needed."));
    choose("OK");

    game().loginNeeded = false;
    // While the sandglass is up, the settings button leads nowhere. The same press opens the
    // settings page at the end of the test, once the popup is closed.
    title().showMessageBox();
    EXPECT_EQ(choose("mainSettingButtonEn.png"), onTitle);
    EXPECT_TRUE(sees("sandglass.png"));

    title().onLoadGameFriendsComplete();
    title().onLoadGameFriendsErrorComplete("7", "late");
    // The percent sign shows that the message is passed on as plain text and not used as a format.
    // Of the three late callbacks, only this one leaves a message box.
    title().onFriendsErrorComplete("7", "100%s lost");
    title().closePopup();
    EXPECT_FALSE(sees("sandglass.png"));
    EXPECT_EQ(standIns().requests().messageBoxes, std::vector<std::string>{"onFriendsErrorComplete: 100%s lost"});
    EXPECT_EQ(choose("mainSettingButtonEn.png").page, PAGE_SETTING);
}

TEST_F(DormantFrontend, OnlyYesLogsOut) {
    store().setBool(saved::isLogin, true);
    choose("mainSettingButtonEn.png");
    game().settingLayer->askSignout();
    settle();
    choose("NO");
    EXPECT_TRUE(store().getBool(saved::isLogin, false));

    game().settingLayer->askLogout();
    settle();
    choose("Yes");
    EXPECT_FALSE(store().getBool(saved::isLogin, true));

    game().addCoin(5);
    game().settingLayer->onUnregisterComplete();
    EXPECT_EQ(game().getCoin(), 0);
}

TEST_F(DormantFrontend, ItemsAreSpacedInWholePoints) {
    Node first;
    Node second;
    // The half point in the width would carry over into the positions if they were not brought to
    // whole numbers.
    first.setSize({101.5f, 40});
    title().alignHorizontal({});
    title().alignHorizontal({&first, &second});
    EXPECT_EQ(first.position(), (Vec2{302, 272}));
    EXPECT_EQ(second.position(), (Vec2{655, 272}));
}

TEST_F(DormantFrontend, TheStageListTracksATouchAndStartsAfterADelay) {
    title().keyDown(DesktopKey::Return);
    settle();
    ASSERT_EQ(tapAt(windowSize().centre()), onStageList);
    StageSelectScene& list = *game().stageSelectLayer;
    const Node& button = *list.childByTag(2);
    list.TouchesBegan({{0, button.position()}});
    EXPECT_FLOAT_EQ(button.scaleX(), 1.2f);
    // The touch ends with an empty list, and the button must still return to its normal scale.
    list.TouchesEnded({});
    EXPECT_FLOAT_EQ(button.scaleX(), 1);

    list.scheduleGoStage(5, 0);
    // Read without letting time pass, so it shows that the scene does not change within the call
    // itself.
    EXPECT_EQ(place(), onStageList);
    EXPECT_EQ(settle(), inStage);
    EXPECT_EQ(game().currentTheme, 0);
}

TEST_F(DormantFrontend, TheRabbitChatRunsToItsEnd) {
    constexpr const char* lastLine = "I will be back with the horn, my lord.";
    scenes().push(HoplinChat::scene());
    step();
    choose("SKIP");
    EXPECT_TRUE(tapUntil([] { return sees(lastLine); }));
    EXPECT_TRUE(tapUntil([] { return !sees(lastLine); }));
    EXPECT_EQ(tapAt(startBand).depth, 2);
}

} // namespace
} // namespace quorvane
