/*
 * Runs the rating dialog as two chained routines, so the game keeps running while the service
 * works. Rateanos looks up the service and starts requireRate, which polls the request until it is
 * done. The ticket then passes through playReviewInfo to MuestraRate, which launches the dialog
 * and polls again.
 */
#include "rewards/RateCode.h"

#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"

void RateCode::describe(dusk::TypeBuilder<RateCode>& t) { t.operation("Rateanos", &RateCode::Rateanos); }

void RateCode::awake() { runtime().links().provide<RateCodeLink>(*this); }

void RateCode::Rateanos() {
    dusk::Log::message("llamada");
    reviewManager = runtime().service<dusk::ReviewService>();
    if (reviewManager == nullptr) {
        dusk::Log::warning("RateCode:: there is no review service; nothing to rate with");
        return;
    }
    startRoutine("requireRate", requireRate(reviewManager));
}

dusk::Routine RateCode::requireRate(dusk::ReviewService* service) {
    co_await dusk::WaitFrame{};
    const std::shared_ptr<dusk::ReviewRequest> request = service->requestReviewFlow();
    // The frame keeps the request alive; the condition only looks at it.
    co_await dusk::WaitUntil{[asked = request.get()] { return asked->done; }};
    if (request->error != 0) {
        dusk::Log::message("error solcitando");
        co_return;
    }
    // Has to be set before MuestraRate starts, because that routine dereferences it without a
    // check.
    playReviewInfo = request->ticket;
    startRoutine("MuestraRate", MuestraRate(service));
}

dusk::Routine RateCode::MuestraRate(dusk::ReviewService* service) {
    dusk::Log::message("mostrando rate");
    const std::shared_ptr<dusk::ReviewStep> launch = service->launchReviewFlow(*playReviewInfo);
    co_await dusk::WaitUntil{[launched = launch.get()] { return launched->done; }};
    // Cleared ahead of the error check, so the ticket is dropped after a failed launch as well.
    playReviewInfo.reset();
    if (launch->error != 0) {
        dusk::Log::message("lanzado da error");
        co_return;
    }
    co_await dusk::WaitFrame{};
}
