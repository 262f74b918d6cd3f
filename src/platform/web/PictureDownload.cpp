/*
 * Fetches one picture on a worker thread and decodes it there, leaving the result for the owner to
 * poll. The constructor either refuses the address and finishes at once or starts the worker,
 * which runs the transfer with callbacks that can stop it early. The worker alone writes the
 * result while it runs and sets the done flag last; the release store pairs with the acquire load
 * in done(), so a reader that sees the flag also sees the whole result.
 */
#include "platform/web/PictureDownload.h"

#include <curl/curl.h>

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "platform/render/ImageFile.h"

namespace dusk {

namespace {

struct Transfer {
    const DownloadLimits& limits;
    const std::atomic<bool>& cancel;
    CURL* curl;
    std::vector<std::uint8_t> body;
    std::string refusal;  // set by the callbacks when they stop the transfer
};

bool imageType(const char* type) {
    if (type == nullptr) return false;
    const std::string t(type);
    // Only the start is compared, so a type followed by parameters, such as "image/png;
    // charset=binary", is accepted.
    return t.rfind("image/png", 0) == 0 || t.rfind("image/jpeg", 0) == 0;
}

std::size_t write(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // An empty body means this is the first data, so status and type are judged before anything is
    // stored. Returning less than was offered makes curl abort the transfer.
    if (transfer.body.empty()) {
        long status = 0;
        curl_easy_getinfo(transfer.curl, CURLINFO_RESPONSE_CODE, &status);
        char* type = nullptr;
        curl_easy_getinfo(transfer.curl, CURLINFO_CONTENT_TYPE, &type);
        if (status != 200) {
            transfer.refusal = "status";
            return 0;
        }
        if (!imageType(type)) {
            transfer.refusal = "type";
            return 0;
        }
    }
    // Counts the bytes that really arrive, which also covers a response that announces no length.
    // With a limit of 100 and 90 stored, a block of 10 fits and one of 11 is refused whole.
    if (transfer.body.size() + bytes > transfer.limits.maxBytes) {
        transfer.refusal = "too_large";
        return 0;
    }
    transfer.body.insert(transfer.body.end(), data, data + bytes);
    return bytes;
}

// A non-zero return makes curl abort. Relaxed order is enough because the flag carries no other
// data with it.
int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->cancel.load(std::memory_order_relaxed) ? 1 : 0;
}

std::string reasonOf(CURLcode code) {
    switch (code) {
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST: return "refused";
    case CURLE_OPERATION_TIMEDOUT: return "timeout";
    case CURLE_FILESIZE_EXCEEDED: return "too_large";
    default: return "network";
    }
}

// Global setup must happen once per process; the flag makes downloads built at the same time on
// different threads wait for it.
void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

bool PictureDownload::allowedAddress(const std::string& url) {
    return url.rfind("https://", 0) == 0 || url.rfind("http://127.0.0.1:", 0) == 0 ||
           url.rfind("http://127.0.0.1/", 0) == 0;
}

PictureDownload::PictureDownload(std::string url, const DownloadLimits& limits)
    : url_(std::move(url)), limits_(limits) {
    if (!allowedAddress(url_)) {
        result_.reason = "address";
        result_.detail = "only https addresses are fetched";
        // No thread is started on this path, so the destructor finds nothing to join.
        done_.store(true, std::memory_order_release);
        return;
    }
    initialiseCurlOnce();
    worker_ = std::thread([this] { run(); });
}

// The join keeps the members alive until the worker has stopped using them. It can block for a
// while: curl notices the cancel at its next progress call, and a decode already begun runs to its
// end.
PictureDownload::~PictureDownload() {
    cancel_.store(true, std::memory_order_relaxed);
    if (worker_.joinable()) worker_.join();
}

void PictureDownload::run() {
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        result_.reason = "network";
        result_.detail = "cannot start a transfer";
        done_.store(true, std::memory_order_release);
        return;
    }
    Transfer transfer{limits_, cancel_, curl, {}, {}};
    curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, url_.rfind("https://", 0) == 0 ? "https" : "http");
    // A redirect answer is therefore an ordinary response whose status is not 200, and ends with
    // the reason "status".
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits_.timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits_.timeoutMs);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBytes));
    // Keeps curl from using signals for timeouts, which is needed when transfers run on several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Curl calls the progress function only when this is switched off, and cancelling depends on
    // that function.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    char* type = nullptr;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type);
    // The type string belongs to the curl handle, so it is judged before the cleanup frees it.
    const bool typed = imageType(type);
    curl_easy_cleanup(curl);

    // The callback's own reason comes first, because curl reports such a stop only as a write
    // error, which would end up as "network". Status and type are tested again below for a
    // response without a body, where the write callback never ran.
    if (!transfer.refusal.empty()) {
        result_.reason = transfer.refusal;
    } else if (code != CURLE_OK) {
        result_.reason = reasonOf(code);
        result_.detail = error[0] != '\0' ? error : curl_easy_strerror(code);
    } else if (status != 200) {
        result_.reason = "status";
    } else if (!typed) {
        result_.reason = "type";
    } else {
        const std::string wrong = decodeUntrustedImage(transfer.body, limits_.maxDimension, result_.image);
        if (!wrong.empty()) {
            result_.reason = "image";
            result_.detail = wrong;
        }
    }
    // Fills in a detail where none was given, for example "HTTP status 404" with the reason
    // "status".
    if (result_.detail.empty() && !result_.reason.empty()) result_.detail = "HTTP status " + std::to_string(status);
    done_.store(true, std::memory_order_release);
}

} // namespace dusk
