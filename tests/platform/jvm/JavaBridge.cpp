// The bridge against a real Java machine. A process can start only one, ever, so this is a program of its own.

#include "platform/JavaHost.h"
#include "support/CoreTest.h"

#include <algorithm>
#include <thread>

namespace quorvane {
namespace {

using Bridge = NativeInterface::NativeInterface;

// Results in the order they came in. It lives outside the fixture because complete is a plain
// function and can carry no state. Nothing clears it between tests, so a completion that ran in an
// earlier test would show up in the later comparison.
std::vector<int> completions;

void complete(int result) {
    completions.push_back(result);
}

// One machine serves the whole suite: it is started before the first test and destroyed after the
// last, and the static members below hold it in between.
class JavaBridgeTest : public CoreTest {
protected:
    static void SetUpTestSuite() {
        // The options point into these strings, so the vector has to stay alive and unchanged
        // until the machine is created. -Xcheck:jni makes the machine check the bridge's JNI
        // calls, and -Xint keeps it to interpreting.
        std::vector<std::string> texts{"-Xcheck:jni", "-Xint", "-Djava.class.path=" HOST_CLASSES,
                                       "-Dquorvane.library=" GAME_LIBRARY};
        std::vector<JavaVMOption> options(texts.size());
        std::ranges::transform(texts, options.begin(), [](auto& text) { return JavaVMOption{text.data(), nullptr}; });
        JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
        ASSERT_EQ(JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
        // This is a local reference. It stays valid across the tests because this thread was
        // attached by creating the machine and never returns into Java, which is when such
        // references are released.
        activity = env->FindClass("org/quorvane/GameActivity");
        ASSERT_TRUE(activity);
        inJava("load");
    }

    static void TearDownTestSuite() {
        // Still null if the machine could not be created.
        if (machine) {
            machine->DestroyJavaVM();
        }
    }

    // Runs a static Java method without arguments or result. An exception has to be noticed here,
    // since most JNI calls are not allowed while one is pending.
    static void inJava(const char* method) {
        env->CallStaticVoidMethod(activity, env->GetStaticMethodID(activity, method, "()V"));
        ASSERT_FALSE(env->ExceptionCheck()) << method;
    }

    /// What the host was asked since the last look.
    static std::string calls() {
        // The log comes as bytes and not as a Java string, because JNI's own string functions use
        // a modified UTF-8 that writes an emoji as two surrogates of three bytes each. Plain bytes
        // can be compared with the literals in this file.
        jobject result = env->CallStaticObjectMethod(activity, env->GetStaticMethodID(activity, "takeCalls", "()[B"));
        EXPECT_FALSE(env->ExceptionCheck());
        auto* bytes = static_cast<jbyteArray>(result);
        std::string text(env->GetArrayLength(bytes), ' ');
        env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(text.data()));
        // Local references made on this thread are not released by a return into Java, so they
        // would pile up with every call.
        env->DeleteLocalRef(result);
        return text;
    }

    // Throws away what an earlier test or the loading asked for, so that each test starts with an
    // empty log.
    void SetUp() override { calls(); }

    static inline JavaVM* machine = nullptr;
    // Belongs to the thread that created the machine; JNI does not allow its use on another one.
    static inline JNIEnv* env = nullptr;
    static inline jclass activity = nullptr;
};

TEST_F(JavaBridgeTest, EveryCallArrivesWithItsArguments) {
    // Pairs a call with the line the host should log for it. Korean text and emoji have to arrive
    // whole, and the stray byte \xff has to arrive as the replacement character. The last case
    // calls from a thread that Java has never seen.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {Bridge::showUnityAdsVideo, "showUnityAdsVideo"},
        {Bridge::showAppLovinAdsVideo, "showAppLovinAdsVideo"},
        {Bridge::showAdpopcornOfferwall, "showAdpopcornOfferwall"},
        {Bridge::showTapjoyOfferwall, "showTapjoyOfferwall"},
        {Bridge::showCross, "showCross"},
        {Bridge::showAds, "showAds"},
        {Bridge::showTopAds, "showTopAds"},
        {Bridge::showChartboost, "showChartboost"},
        {Bridge::showChartboostMoreApps, "showChartboostMoreApps"},
        {Bridge::showAdColonyVideo, "showAdColonyVideo"},
        {Bridge::addAdColonyRewards, "addAdColonyRewards"},
        {Bridge::destroyAds, "destroyAds"},
        {Bridge::showRectAds, "showRectAds"},
        {Bridge::destroyRectAds, "destroyRectAds"},
        {Bridge::loginPlayService, "loginPlayService"},
        {Bridge::logoutPlayService, "logoutPlayService"},
        {Bridge::saveGame, "saveGame"},
        {Bridge::loadGame, "loadGame"},
        {Bridge::startAudioInput, "startAudioInput"},
        {Bridge::stopAudioInput, "stopAudioInput"},
        {[] { EXPECT_TRUE(Bridge::init(complete)); }, "init"},
        {[] { Bridge::loadSKUItems(complete); }, "loadSKUItems"},
        {[] { Bridge::purchase("gems", -7, complete); }, "purchase gems -7"},
        {[] { Bridge::requestPaymentTStore("gems", complete); }, "requestPaymentTStore gems"},
        {[] { Bridge::setIntForSavedGame("CCnt", -120); }, "setIntForSavedGame CCnt -120"},
        {[] { Bridge::setStringForSavedGame("이름", "피모 🐉"); }, "setStringForSavedGame 이름 피모 🐉"},
        {[] { Bridge::sharePhoto("a.png", "bad \xff"); }, "sharePhoto a.png bad �"},
        {[] { Bridge::shareLink("link", ""); }, "shareLink link "},
        {[] { Bridge::openUrl("page"); }, "openUrl page"},
        {[] { EXPECT_STREQ(Bridge::getSkuDescription("열 개"), "보석 💎 열 개"); }, "getSkuDescription 열 개"},
        {[] { EXPECT_STREQ(Bridge::getSkuTitle("gems"), "title of gems"); }, "getSkuTitle gems"},
        {[] { EXPECT_STREQ(Bridge::getSkuPrice("gems"), "₩1,100"); }, "getSkuPrice gems"},
        {[] { EXPECT_STREQ(Bridge::getSkuType("gems"), "inapp"); }, "getSkuType gems"},
        {[] { Bridge::getSkuDetails("gems"); }, "getSkuDetails gems"},
        {[] { std::thread(Bridge::saveGame).join(); }, "saveGame"},
    };
    for (const auto& [call, expected] : cases) {
        call();
        // Reading the log also empties it, so a call that arrived twice or late would spoil this
        // comparison or the next one.
        EXPECT_EQ(calls(), expected);
    }
}

TEST_F(JavaBridgeTest, AHostThatCannotAnswerLeavesNothingBehind) {
    // The pointer is kept through four more queries and compared at the end, so a returned text
    // has to outlive later calls to the bridge.
    const char* title = Bridge::getSkuTitle("gems");
    Bridge::getSkuPrice("gems");
    EXPECT_STREQ(Bridge::getSkuPrice("unknown"), "");
    // An exception thrown by the host turns into an empty text, and none is left pending for the
    // next JNI call to trip over.
    EXPECT_STREQ(Bridge::getSkuDetails("throws"), "");
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_STREQ(title, "title of gems");
    calls();

    // Neither a name the host lacks nor init under this signature may reach it. The failed call
    // with a result gives false, and the log stays empty.
    java::callHost("noSuchMethod", "(Ljava/lang/String;)V", "text");
    EXPECT_FALSE(java::callHost<jboolean>("init", "()Z"));
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(calls(), "");
}

TEST_F(JavaBridgeTest, OnlyACompletionThatWasHandedOutRuns) {
    Bridge::purchase("gems", 1, complete);
    inJava("finishActionsNeverStarted");
    inJava("finishAction");
    // One entry for the one purchase: the first Java method ran no completion, and the second ran
    // it with the result 4.
    EXPECT_EQ(completions, std::vector{4});
}

TEST_F(JavaBridgeTest, AVideoWatchedOnAnotherThreadPaysOutOnTheMainOne) {
    runtime().launch();
    game().showVideo(VideoRewardKind::Gem);
    EXPECT_EQ(calls(), "showUnityAdsVideo");
    // Neither the idle entry points nor the frames that follow may pay out; the gem count below is
    // still zero.
    inJava("callIdleEntryPoints");
    step(2 * StandIns::answerFrames);

    inJava("finishVideoOnAnotherThread");
    // The report from the other thread has only been noted so far. The gem is added by the next
    // step, on the thread that runs the game.
    EXPECT_EQ(game().getGem(), 0);
    step();
    EXPECT_EQ(game().getGem(), 1);
}

} // namespace
} // namespace quorvane
