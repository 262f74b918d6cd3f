/*
 * Runs picture downloads against a local HTTP server and checks which are accepted and what reason
 * is given for the others. A test sets the server's answers first, then starts a download, which
 * works in the background; fetch() waits for its end and hands back the result. One further test
 * drops a download before its answer has come.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/render/ImageFile.h"
#include "platform/web/PictureDownload.h"
#include "support/LocalHttpServer.h"
#include "support/TempDir.h"

namespace {

using dusk::test::LocalHttpServer;

// Returns the bytes of a real PNG file by writing one to a temporary folder and reading it back.
// The pixel bytes follow i * 7, cut to 8 bits, so the picture is not one flat colour. The file is
// read in binary mode so no byte is altered.
std::string png(int width, int height) {
    dusk::Image image(width, height, 4);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<std::uint8_t>(i * 7);
    const auto file = dusk::test::tempDir("web-png") / "picture.png";
    EXPECT_TRUE(dusk::writePng(file.string(), image));
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Asks every 5 ms and reads the result only once done() is true. The loop has no limit of its own;
// it relies on the download ending, at the latest by its timeout.
dusk::DownloadResult fetch(const std::string& url, const dusk::DownloadLimits& limits) {
    dusk::PictureDownload download(url, limits);
    while (!download.done()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return download.result();
}

TEST(PictureDownloadTest, OnlyAGoodPictureInTimeAndInSizeIsTaken) {
    LocalHttpServer server;
    const std::string good = png(64, 48);
    server.answer("/good.png", {.body = good});
    server.answer("/jpeg-label.png", {.type = "image/jpeg", .body = good});
    server.answer("/big.png", {.body = std::string(5u * 1024u * 1024u, 'x')});
    server.answer("/slow.png", {.body = good, .delay = std::chrono::milliseconds(1500)});
    server.answer("/page.png", {.type = "text/html", .body = "<html></html>"});
    server.answer("/wide.png", {.body = png(1500, 4)});
    server.answer("/broken.png", {.body = "not a png at all"});
    server.answer("/moved.png", {.status = 302, .type = "text/plain", .body = ""});
    // Each limit is crossed by one answer: the 5 MiB body exceeds 4 MiB, the 1500 ms delay exceeds
    // 400 ms, and the picture 1500 pixels wide exceeds 1024 though it is only 4 high.
    const dusk::DownloadLimits limits{.maxBytes = 4u * 1024u * 1024u, .timeoutMs = 400, .maxDimension = 1024};
    const std::string refused = "http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort()) + "/good.png";

    const struct {
        std::string url;
        const char* reason;
    } cases[] = {
        {server.url("/good.png"), ""},
        {server.url("/jpeg-label.png"), ""},
        {server.url("/big.png"), "too_large"},
        {server.url("/slow.png"), "timeout"},
        {server.url("/page.png"), "type"},
        {server.url("/wide.png"), "image"},
        {server.url("/broken.png"), "image"},
        {server.url("/moved.png"), "status"},
        {server.url("/missing.png"), "status"},
        {refused, "refused"},
        {"http://example.invalid/good.png", "address"},
        {"ftp://127.0.0.1/good.png", "address"},
    };
    for (const auto& c : cases) {
        const dusk::DownloadResult result = fetch(c.url, limits);
        EXPECT_EQ(result.reason, c.reason) << c.url << ": " << result.detail;
        if (result.ok()) {
            EXPECT_EQ(result.image.width, 64);
            EXPECT_EQ(result.image.height, 48);
        }
    }
}

TEST(PictureDownloadTest, ARequestRunsInTheBackgroundAndCanBeDroppedUnfinished) {
    LocalHttpServer server;
    server.answer("/slow.png", {.body = png(8, 8), .delay = std::chrono::milliseconds(3000)});
    // The server waits 3 seconds, so the download is still running when the test ends. Locals are
    // destroyed in reverse order, so it goes before the server does.
    dusk::PictureDownload download(server.url("/slow.png"));
    EXPECT_FALSE(download.done()) << "starting it returns at once";
}

} // namespace
