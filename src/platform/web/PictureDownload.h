#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>

#include "platform/render/Image.h"

namespace dusk {

// What a picture download may take from outside.
struct DownloadLimits {
    std::size_t maxBytes = 4u * 1024u * 1024u;
    long timeoutMs = 5000;
    int maxDimension = 1024;
};

// How a download ended. `reason` is empty when it succeeded, otherwise one of
// "address" (not https, or plain http to a host other than 127.0.0.1),
// "refused" (no connection), "timeout", "status" (not 200), "too_large",
// "type" (not a PNG or JPEG image), "image" (not decodable or too big), "network".
struct DownloadResult {
    std::string reason;
    std::string detail;  // what curl or the decoder said, for the log
    Image image;
    bool ok() const { return reason.empty(); }
};

// One picture fetched over HTTPS on a thread of its own, so the frame never
// waits: poll done() once a frame, then read result(). The peer's
// certificate and host name are verified, redirects are not followed, and
// the size, time, content type and picture size are capped. Dropping the
// download cancels it.
class PictureDownload {
public:
    PictureDownload(std::string url, const DownloadLimits& limits = {});
    ~PictureDownload();
    PictureDownload(const PictureDownload&) = delete;
    PictureDownload& operator=(const PictureDownload&) = delete;

    bool done() const { return done_.load(std::memory_order_acquire); }
    // Only once done().
    const DownloadResult& result() const { return result_; }
    const std::string& url() const { return url_; }

    // Whether the address may be fetched at all: https, or http to 127.0.0.1.
    static bool allowedAddress(const std::string& url);

private:
    void run();

    std::string url_;
    DownloadLimits limits_;
    DownloadResult result_;
    std::atomic<bool> done_{false};
    std::atomic<bool> cancel_{false};
    std::thread worker_;
};

} // namespace dusk
