#pragma once

#include <memory>
#include <optional>

#include "core/RateCodeLink.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Routine.h"
#include "platform/window/ReviewService.h"

// Asks the platform's review service for its rating dialog, on every press
// of a rate button: a request, then the launch with the request's ticket.
// Errors are only logged; the game goes on either way.
class RateCode : public dusk::Component, public RateCodeLink {
    DUSK_COMPONENT(RateCode)
public:
    static void describe(dusk::TypeBuilder<RateCode>& t);

    // Provides itself as the game manager's RateCodeLink.
    void awake() override;
    void Rateanos() override;

    // The service a request goes to (the runtime's); a later press replaces it.
    dusk::ReviewService* reviewManager = nullptr;
    std::optional<dusk::ReviewTicket> playReviewInfo;

private:
    dusk::Routine requireRate(dusk::ReviewService* service);
    dusk::Routine MuestraRate(dusk::ReviewService* service);
};
