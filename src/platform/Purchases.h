#pragma once

#include "platform/Listener.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace quorvane {

struct Product {
    /// What the game calls it.
    std::string name;
    /// What the store calls it.
    std::string id;
    /// As the player should read it.
    std::string price;
    float priceValue = 0;
};

class PurchaseListener {
public:
    virtual ~PurchaseListener() = default;

    virtual void onInitialized(bool succeeded) = 0;
    virtual void onSuccess(const Product& product) = 0;
    virtual void onFailure(const Product& product, const std::string& message) = 0;
    virtual void onCanceled(const Product& product) = 0;
    virtual void onProductRequestSuccess(const std::vector<Product>& products) = 0;
    virtual void onProductRequestFailure(const std::string& message) = 0;
};

/// The app store. It answers later, on the main thread.
class Purchases : public ListenedTo<PurchaseListener> {
public:
    using Fulfilment = std::function<void(const Product&)>;

    virtual ~Purchases() = default;

    /// Also asks for the product list.
    virtual void init() = 0;
    virtual void purchase(const std::string& productName) = 0;

    /// Hands over the goods: runs exactly once for each payment, before the listener hears of it and also when there
    /// is no listener.
    void setFulfilment(Fulfilment fulfilment) { fulfilment_ = std::move(fulfilment); }

protected:
    /// A receipt that was reported before is ignored.
    void reportPayment(const Product& product, const std::string& receipt);

private:
    Fulfilment fulfilment_;
    std::set<std::string> receipts_;
};

} // namespace quorvane
