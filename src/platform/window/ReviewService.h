#pragma once

#include <memory>
#include <string>

namespace dusk {

// One asynchronous step of the store's review flow: done once the service
// answers, with an error code (0: none).
struct ReviewStep {
    bool done = false;
    int error = 0;
};

// The ticket a successful request hands over for the launch.
struct ReviewTicket {
    std::string flow;
};

struct ReviewRequest : ReviewStep {
    ReviewTicket ticket;
};

// The platform's in-app review service: request a review flow, then launch
// it with the ticket. The service alone decides whether a dialog shows.
class ReviewService {
public:
    virtual ~ReviewService() = default;
    virtual std::shared_ptr<ReviewRequest> requestReviewFlow() = 0;
    virtual std::shared_ptr<ReviewStep> launchReviewFlow(const ReviewTicket& ticket) = 0;
};

} // namespace dusk
