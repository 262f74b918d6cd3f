#pragma once

#include <memory>

namespace dusk {

// Base of everything a weak reference can point at. The token dies with the
// object, so a Ref held elsewhere reads as gone instead of dangling.
class Lifetime {
public:
    Lifetime() : token_(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    virtual ~Lifetime() = default;

    std::weak_ptr<char> lifeToken() const { return token_; }

protected:
    void endLife() { token_.reset(); }

private:
    std::shared_ptr<char> token_;
};

} // namespace dusk
