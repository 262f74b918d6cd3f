/*
 * Serves canned HTTP answers over loopback so that download code can be tested against real
 * sockets. The constructor binds and listens, then starts an accept thread, which hands each
 * connection to its own client thread. That thread reads the request head, looks its path up in
 * the shared answer map, waits out the delay, sends one reply and closes. Answers are registered
 * before the code under test asks for them, because the client threads read the map without a
 * lock. Destruction raises a stop flag that ends both the accept loop and the waits, then joins
 * every thread.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace dusk::test {

// A tiny HTTP server on 127.0.0.1 for download tests: each path answers with
// its own status, content type, body and delay. No test reaches the network.
class LocalHttpServer {
public:
    struct Answer {
        int status = 200;
        std::string type = "image/png";
        std::string body;
        std::chrono::milliseconds delay{0};
    };

    // Binding to port 0 lets the system choose a free port, which getsockname reads back for
    // url(). Listening starts before the thread does, so a client may connect as soon as the
    // constructor returns.
    LocalHttpServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        ::listen(listener_, 8);
        thread_ = std::thread([this] { serve(); });
    }
    // The flag is set first so that delayed replies stop waiting, and the shutdown wakes the
    // blocked accept. The accept thread is joined before the clients because it alone adds to
    // clients_; after that the list can no longer grow.
    ~LocalHttpServer() {
        stopping_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
        for (std::thread& t : clients_) t.join();
    }

    void answer(const std::string& path, Answer a) { answers_[path] = std::move(a); }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // A port on which nothing listens.
    static int closedPort() {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(s);
        return ntohs(address.sin_port);
    }

private:
    void serve() {
        while (!stopping_) {
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) return;
            clients_.emplace_back([this, client] { reply(client); });
        }
    }

    // Each client on its own thread, so a slow answer holds up no other.
    void reply(int client) {
        {
            std::string request;
            char buffer[2048];
            // One recv may bring only part of the head, so reading goes on until the blank line
            // that ends it, or until the client closes.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                request.append(buffer, static_cast<std::size_t>(n));
            }
            // The path lies between the first two spaces: for "GET /a.png HTTP/1.1" start is 4 and
            // path is "/a.png". An empty request gives start 0 and an empty path.
            const std::size_t start = request.find(' ') + 1;
            const std::string path = request.substr(start, request.find(' ', start) - start);
            const auto found = answers_.find(path);
            const Answer a = found != answers_.end() ? found->second : Answer{404, "text/plain", "no", {}};
            const auto until = std::chrono::steady_clock::now() + a.delay;
            // Waits in 10 ms slices so that a long delay does not hold up the destructor.
            while (!stopping_ && std::chrono::steady_clock::now() < until) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            const std::string head = "HTTP/1.1 " + std::to_string(a.status) + " X\r\nContent-Type: " + a.type +
                                     "\r\nContent-Length: " + std::to_string(a.body.size()) +
                                     "\r\nConnection: close\r\n\r\n";
            const std::string reply = head + a.body;
            std::size_t sent = 0;
            // send may accept only part of the data, so the loop continues from the sent offset.
            // MSG_NOSIGNAL turns a client that has hung up into an error return instead of a
            // signal that would end the test process.
            while (sent < reply.size()) {
                const ssize_t n = ::send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<std::size_t>(n);
            }
            ::close(client);
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::map<std::string, Answer> answers_;
    std::thread thread_;
    std::vector<std::thread> clients_;
};

} // namespace dusk::test
