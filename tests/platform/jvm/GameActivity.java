package org.quorvane;

import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;

/** A host that only writes down what it is asked, and calls back when the test says so. */
public class GameActivity {
    private static final List<String> calls = new ArrayList<>();
    private static long completion;

    static native void unityAdsCallback();
    static native void velChanged(int velocity);
    static native void iapSuccess();
    static native void iapFailed();
    static native void setLoadedData(String key, String value);
    static native void rewardUserForOfferWall(int reward);
    static native void playServiceConnected(boolean connected);

    static void showUnityAdsVideo() { note(); }
    static void showAdpopcornOfferwall() { note(); }
    static void showTapjoyOfferwall() { note(); }
    static void showCross() { note(); }
    static void showAds() { note(); }
    static void showTopAds() { note(); }
    static void showChartboost() { note(); }
    static void showChartboostMoreApps() { note(); }
    static void showAdColonyVideo() { note(); }
    static void addAdColonyRewards() { note(); }
    static void destroyAds() { note(); }
    static void showRectAds() { note(); }
    static void destroyRectAds() { note(); }
    static void loginPlayService() { note(); }
    static void logoutPlayService() { note(); }
    static void saveGame() { note(); }
    static void loadGame() { note(); }
    static void startAudioInput() { note(); }
    static void stopAudioInput() { note(); }
    static byte showAppLovinAdsVideo() { note(); return 1; }
    static boolean init(long done) { note(); completion = done; return true; }
    static void loadSKUItems(long done) { note(); completion = done; }
    static void purchase(String product, int code, long done) { note(product, code); completion = done; }
    static void requestPaymentTStore(String product) { note(product); }
    static void setIntForSavedGame(String key, int value) { note(key, value); }
    static void setStringForSavedGame(String key, String value) { note(key, value); }
    static void sharePhoto(String file, String message) { note(file, message); }
    static void shareLink(String url, String message) { note(url, message); }
    static void openUrl(String url) { note(url); }
    static String getSkuDescription(String sku) { note(sku); return "보석 💎 " + sku; }
    static String getSkuTitle(String sku) { note(sku); return "title of " + sku; }
    static String getSkuPrice(String sku) { note(sku); return sku.equals("gems") ? "₩1,100" : null; }
    static String getSkuType(String sku) { note(sku); return "inapp"; }
    static String getSkuDetails(String sku) { note(sku); throw new IllegalStateException("no store"); }

    private static void note(Object... arguments) {
        StringBuilder call = new StringBuilder(new Throwable().getStackTrace()[1].getMethodName());
        for (Object argument : arguments) {
            call.append(' ').append(argument);
        }
        calls.add(call.toString());
    }

    // For the test

    static void load() { System.load(System.getProperty("quorvane.library")); }

    /** As bytes, so that the check does not lean on the conversion that it checks. */
    static byte[] takeCalls() {
        byte[] text = String.join("; ", calls).getBytes(StandardCharsets.UTF_8);
        calls.clear();
        return text;
    }

    static void finishAction() { NativeInterface.nativeactionFinished(completion, 4); }

    static void finishActionsNeverStarted() {
        NativeInterface.nativeactionFinished(0, 1);
        NativeInterface.nativeactionFinished(completion + 1, 2);
    }

    static void finishVideoOnAnotherThread() throws InterruptedException {
        Thread thread = new Thread(GameActivity::unityAdsCallback);
        thread.start();
        thread.join();
    }

    static void callIdleEntryPoints() {
        velChanged(3);
        iapSuccess();
        iapFailed();
        setLoadedData("GCnt", "-99");
        setLoadedData(null, "\uD83D");
        rewardUserForOfferWall(50);
        playServiceConnected(true);
    }
}
