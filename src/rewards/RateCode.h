#pragma once

#include <memory>
#include <optional>

#include "core/RatingPrompt.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Routine.h"
#include "platform/window/ReviewService.h"

// Asks the platform's review service for its rating dialog, on every press
// of a rate button: a request, then the launch with the request's ticket.
// Errors are only logged; the game goes on either way.
class RateCode : public RatingPrompt {
    DUSK_COMPONENT_OF(RateCode, RatingPrompt)
public:
    static void describe(dusk::TypeBuilder<RateCode>& t);

    void Rateanos() override;

    // The service a request goes to (the runtime's); a later press replaces it.
    dusk::ReviewService* reviewManager = nullptr;
    std::optional<dusk::ReviewTicket> playReviewInfo;

private:
    dusk::Routine requireRate(dusk::ReviewService* service);
    dusk::Routine MuestraRate(dusk::ReviewService* service);
};
