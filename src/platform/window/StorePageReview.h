#pragma once

#include "platform/window/ReviewService.h"

#include <string>

namespace dusk {

struct Application;

// The review service of the desktop, where there is no in-app dialog: a
// launch opens the game's store page (WebPages, from the game's own
// configuration) through the application, which opens it in the browser in
// a window and only records it headless. Both steps answer at once; without
// a store page the request fails.
class StorePageReview : public ReviewService {
public:
    StorePageReview(Application& application, std::string storePage);

    std::shared_ptr<ReviewRequest> requestReviewFlow() override;
    std::shared_ptr<ReviewStep> launchReviewFlow(const ReviewTicket& ticket) override;

    const std::string& storePage() const { return storePage_; }

private:
    Application& application_;
    std::string storePage_;
};

} // namespace dusk
