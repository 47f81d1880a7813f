/*
 * Fulfils a payment the first time its receipt appears, then tells the listener.
 */
#include "platform/Purchases.h"

namespace quorvane {

void Purchases::reportPayment(const Product& product, const std::string& receipt) {
    // The receipt is recorded before anything else runs, so a repeat made during fulfilment is
    // ignored too.
    if (!receipts_.insert(receipt).second) {
        return;
    }
    if (fulfilment_) {
        fulfilment_(product);
    }
    tell(&PurchaseListener::onSuccess, product);
}

} // namespace quorvane
