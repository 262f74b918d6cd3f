/*
 * Completes both review steps before returning them: the request hands out a fixed ticket, and the
 * launch opens the page only when given that ticket back.
 */
#include "platform/window/StorePageReview.h"

#include "platform/window/Application.h"

namespace dusk {

namespace {
constexpr int kNoStorePage = 1;
constexpr const char* kFlow = "store-page";
} // namespace

StorePageReview::StorePageReview(Application& application, std::string storePage)
    : application_(application), storePage_(std::move(storePage)) {}

std::shared_ptr<ReviewRequest> StorePageReview::requestReviewFlow() {
    auto request = std::make_shared<ReviewRequest>();
    request->done = true;
    if (storePage_.empty()) request->error = kNoStorePage;
    else request->ticket.flow = kFlow;
    return request;
}

std::shared_ptr<ReviewStep> StorePageReview::launchReviewFlow(const ReviewTicket& ticket) {
    auto step = std::make_shared<ReviewStep>();
    step->done = true;
    // Error 0 means that the address was handed to the application, not that a page is known to
    // have opened.
    if (ticket.flow != kFlow || storePage_.empty()) step->error = kNoStorePage;
    else application_.openUrl(storePage_);
    return step;
}

} // namespace dusk
