/*
 * Checks how payments are reported and how the desktop settings file is read. Payments are held
 * back, so that the test picks the outcome of each order, oldest first, and can report one twice.
 * The settings are read from a scratch folder, and the log is searched for what was said about
 * them.
 */
#include "desktop/SettingsFile.h"
#include "support/CoreTest.h"
#include "support/ScratchFolder.h"

namespace quorvane {
namespace {

using Answer = StandIns::Answer;
using Lines = std::vector<std::string>;

// Writes down each report as one line, so that a single comparison covers both their content and
// their order. A product list is noted by its first price.
struct Customer final : Watchable, PurchaseListener {
    void onInitialized(bool /*succeeded*/) override {}
    void onSuccess(const Product& product) override { heard.push_back("bought " + product.name); }
    void onFailure(const Product& product, const std::string&) override { heard.push_back("failed " + product.name); }
    void onCanceled(const Product& product) override { heard.push_back("canceled " + product.name); }
    void onProductRequestSuccess(const std::vector<Product>& list) override { heard.push_back(list.at(0).price); }
    void onProductRequestFailure(const std::string& /*message*/) override { heard.emplace_back("no list"); }

    Lines heard;
};

using StandInsTest = CoreTest;

TEST_F(StandInsTest, EachPaymentIsFulfilledOnceWhoeverListens) {
    Purchases& purchases = platform().purchases;
    Lines granted;
    purchases.setFulfilment([&](const Product& product) { granted.push_back(product.name); });
    auto customer = std::make_unique<Customer>();
    purchases.setListener(customer.get());
    purchases.init();
    standIns().hold();
    for (const char* product : {"a", "b", "c", "a"}) {
        purchases.purchase(product);
    }
    // Twice the usual answering time passes, which would let a payment that was not really held
    // show up ahead of its answer.
    step(2 * StandIns::answerFrames);

    standIns().answer(Answer::Ok);
    // Repeats the report for the first "a", which may be neither heard nor granted a second time.
    standIns().answerAgain();
    standIns().answer(Answer::Fail);
    standIns().answer(Answer::Cancel);
    EXPECT_EQ(customer->heard, (Lines{"FREE", "bought a", "failed b", "canceled c"}));

    // The fourth order, the second "a", is still open when its listener goes. It is answered after
    // the release and has to be granted all the same.
    customer.reset();
    standIns().hold(false);
    step(StandIns::answerFrames);
    EXPECT_EQ(granted, (Lines{"a", "a"}));
    EXPECT_FALSE(standIns().answer(Answer::Ok));
}

TEST_F(StandInsTest, ASettingsFileThatMakesNoSenseCountsAsEmptyAndIsNotQuoted) {
    const ScratchFolder folder;
    const auto read = [&](const char* text) {
        folder.write("settings.json", text);
        return readSettingsFile(folder.path());
    };
    // No file has been written yet. A missing one reads as empty without a complaint, which is why
    // the log count below is five and not six.
    EXPECT_EQ(readSettingsFile(folder.path()).timeService, "");
    const HostSettings settings = read(R"({"timeService": "clock", "storePages": {"9": "page"}})");
    EXPECT_EQ(settings.timeService, "clock");
    EXPECT_EQ(settings.storePages.at(9), "page");

    // The last two texts have a valid timeService ahead of the faulty entry, so the empty result
    // shows that one bad entry discards the whole file.
    for (const char* text : {"", "[]", R"({"billingSecretKey": "c0ffee)", R"({"timeService": "a", "socialPage": 1})",
                             R"({"timeService": "a", "storePages": {"nine": "page"}})"}) {
        EXPECT_EQ(read(text).timeService, "") << text;
    }
    EXPECT_EQ(logged("is ignored"), 5);
    // The third text breaks off inside the key's value, and the complaint about it must not repeat
    // that value in the log.
    EXPECT_EQ(logged("c0ffee"), 0);
}

} // namespace
} // namespace quorvane
