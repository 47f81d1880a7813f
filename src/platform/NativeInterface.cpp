/*
 * Turns plain C++ calls into calls of the host's static Java methods with the same names. callHost
 * finds the method by name and signature, converts texts to Java strings, makes the call and gives
 * an empty result when the method is missing or throws. The compiler cannot check a signature
 * string against the arguments beside it, so the two must be changed together. Completions cross
 * as numbers from handOut, and SKU texts come back through static buffers that outlive the call.
 */
#include "platform/NativeInterface.h"

#include "platform/JavaHost.h"
#include "platform/Platform.h"

namespace NativeInterface {
namespace {

using namespace quorvane::java;

const char* askAboutSku(std::string& buffer, const char* method, const char* sku) {
    // The string from callHost is a temporary, so it is stored in the caller's buffer before its
    // characters are handed out. A method that is missing or throws leaves an empty text, so the
    // result is never null.
    buffer = callHost<std::string>(method, "(Ljava/lang/String;)Ljava/lang/String;", sku);
    return buffer.c_str();
}

} // namespace

// The Java host comes first, and the platform's activity is asked only when no host is attached.
// With neither, nothing is shown and the result is still true, so it does not tell whether a video
// ran.
bool NativeInterface::showUnityAdsVideo() {
    if (isAttached()) {
        callHost("showUnityAdsVideo", "()V");
    } else if (quorvane::hasPlatform()) {
        quorvane::platform().activity.showRewardedVideo();
    }
    return true;
}

void NativeInterface::showAppLovinAdsVideo() {
    // The result type picks the JNI call: jbyte selects CallStaticByteMethod, which must agree
    // with the B that ends the signature. The byte itself is dropped.
    callHost<jbyte>("showAppLovinAdsVideo", "()B");
}

void NativeInterface::showAdpopcornOfferwall() {
    callHost("showAdpopcornOfferwall", "()V");
}

void NativeInterface::showTapjoyOfferwall() {
    callHost("showTapjoyOfferwall", "()V");
}

void NativeInterface::showCross() {
    callHost("showCross", "()V");
}

void NativeInterface::showAds() {
    callHost("showAds", "()V");
}

void NativeInterface::showTopAds() {
    callHost("showTopAds", "()V");
}

void NativeInterface::showChartboost() {
    callHost("showChartboost", "()V");
}

void NativeInterface::showChartboostMoreApps() {
    callHost("showChartboostMoreApps", "()V");
}

void NativeInterface::showAdColonyVideo() {
    callHost("showAdColonyVideo", "()V");
}

void NativeInterface::addAdColonyRewards() {
    callHost("addAdColonyRewards", "()V");
}

void NativeInterface::destroyAds() {
    callHost("destroyAds", "()V");
}

void NativeInterface::showRectAds() {
    callHost("showRectAds", "()V");
}

void NativeInterface::destroyRectAds() {
    callHost("destroyRectAds", "()V");
}

bool NativeInterface::init(Completion done) {
    // A function pointer cannot cross into Java, so handOut gives a number for it, passed as the J
    // of the signature. A missing or throwing method yields a zero jboolean, which reads as false
    // here.
    return callHost<jboolean>("init", "(J)Z", handOut(done)) == JNI_TRUE;
}

void NativeInterface::loadSKUItems(Completion done) {
    callHost("loadSKUItems", "(J)V", handOut(done));
}

const char* NativeInterface::getSkuDescription(const char* sku) {
    // Each of these SKU functions has its own buffer, so a description stays readable while the
    // price or title is fetched. Asking for a second description overwrites the first.
    static std::string buffer;
    return askAboutSku(buffer, "getSkuDescription", sku);
}

const char* NativeInterface::getSkuPrice(const char* sku) {
    static std::string buffer;
    return askAboutSku(buffer, "getSkuPrice", sku);
}

const char* NativeInterface::getSkuDetails(const char* sku) {
    static std::string buffer;
    return askAboutSku(buffer, "getSkuDetails", sku);
}

const char* NativeInterface::getSkuTitle(const char* sku) {
    static std::string buffer;
    return askAboutSku(buffer, "getSkuTitle", sku);
}

const char* NativeInterface::getSkuType(const char* sku) {
    static std::string buffer;
    return askAboutSku(buffer, "getSkuType", sku);
}

void NativeInterface::purchase(const char* productId, int requestCode, Completion done) {
    callHost("purchase", "(Ljava/lang/String;IJ)V", productId, requestCode, handOut(done));
}

void NativeInterface::requestPaymentTStore(const char* productId, Completion /*done*/) {
    callHost("requestPaymentTStore", "(Ljava/lang/String;)V", productId);
}

void NativeInterface::loginPlayService() {
    callHost("loginPlayService", "()V");
}

void NativeInterface::logoutPlayService() {
    callHost("logoutPlayService", "()V");
}

void NativeInterface::saveGame() {
    callHost("saveGame", "()V");
}

void NativeInterface::loadGame() {
    callHost("loadGame", "()V");
}

void NativeInterface::setIntForSavedGame(const char* key, int value) {
    callHost("setIntForSavedGame", "(Ljava/lang/String;I)V", key, value);
}

void NativeInterface::setStringForSavedGame(const char* key, const char* value) {
    callHost("setStringForSavedGame", "(Ljava/lang/String;Ljava/lang/String;)V", key, value);
}

void NativeInterface::sharePhoto(const char* file, const char* message) {
    callHost("sharePhoto", "(Ljava/lang/String;Ljava/lang/String;)V", file, message);
}

void NativeInterface::shareLink(const char* url, const char* message) {
    callHost("shareLink", "(Ljava/lang/String;Ljava/lang/String;)V", url, message);
}

void NativeInterface::openUrl(const char* url) {
    // Goes to the Java host alone; unlike showUnityAdsVideo, it does not fall back on the
    // platform's activity, which has an openUrl of its own.
    callHost("openUrl", "(Ljava/lang/String;)V", url);
}

void NativeInterface::startAudioInput() {
    callHost("startAudioInput", "()V");
}

void NativeInterface::stopAudioInput() {
    callHost("stopAudioInput", "()V");
}

} // namespace NativeInterface
