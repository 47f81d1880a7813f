#pragma once

namespace NativeInterface {

/// Runs on whichever thread the host answers on.
using Completion = void (*)(int result);

/// The static methods of the Java host, org.quorvane.GameActivity, under their own names. A method that the host lacks
/// does nothing. What the host calls in return is in EntryPoints.cpp.
class NativeInterface {
public:
    NativeInterface() = delete;

    // Ads and offer walls

    /// The only one that the game calls. Without a Java host it asks the platform's activity. Always true.
    static bool showUnityAdsVideo();
    static void showAppLovinAdsVideo();
    static void showAdpopcornOfferwall();
    static void showTapjoyOfferwall();
    static void showCross();
    static void showAds();
    static void showTopAds();
    static void showChartboost();
    static void showChartboostMoreApps();
    static void showAdColonyVideo();
    static void addAdColonyRewards();
    static void destroyAds();
    static void showRectAds();
    static void destroyRectAds();

    // Billing. A text is valid until the next call of the same function, and empty when the host has none.

    static bool init(Completion done);
    static void loadSKUItems(Completion done);
    static const char* getSkuDescription(const char* sku);
    static const char* getSkuPrice(const char* sku);
    static const char* getSkuDetails(const char* sku);
    static const char* getSkuTitle(const char* sku);
    static const char* getSkuType(const char* sku);
    static void purchase(const char* productId, int requestCode, Completion done);
    static void requestPaymentTStore(const char* productId, Completion done);

    // Saved games

    static void loginPlayService();
    static void logoutPlayService();
    static void saveGame();
    static void loadGame();
    static void setIntForSavedGame(const char* key, int value);
    static void setStringForSavedGame(const char* key, const char* value);

    // The device

    static void sharePhoto(const char* file, const char* message);
    static void shareLink(const char* url, const char* message);
    static void openUrl(const char* url);
    static void startAudioInput();
    static void stopAudioInput();

    // The host has no notifications, so these two ask nothing of it.

    static void registerLocalNotification(int /*seconds*/, const char* /*title*/, const char* /*message*/) {}
    static void cancelAllLocalNotification() {}
};

} // namespace NativeInterface
