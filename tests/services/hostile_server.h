/*
 * Runs a scripted TCP server on loopback for tests of a client's behaviour against bad answers.
 * One thread accepts connections and starts a further thread for each, which reads the request
 * head and then hands the script two callbacks, one to send and one to wait. The loops poll with
 * short timeouts and look at a shared stop flag, which the destructor raises before it joins the
 * threads. The script object is shared by the connection threads, so one that keeps state must
 * cope with running on several at once.
 */
#pragma once
// A loopback TCP server that answers every connection with a scripted, possibly hostile,
// byte stream: it reads the request head, then runs `answer` with a writer until the writer
// reports the client gone or the server is stopped.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace services::test {

class HostileServer {
  public:
    /// Sends bytes; false once the client is gone or the server is stopping.
    using Send = std::function<bool(const std::string&)>;
    /// Waits, waking early (false) when the server is stopping.
    using Pause = std::function<bool(double seconds)>;
    using Answer = std::function<void(const Send&, const Pause&)>;

    // The port in `addr` stays 0, so the system picks a free one and `getsockname` reads it back.
    // If binding or listening fails, no thread starts and `port()` stays -1, which callers can
    // test for.
    explicit HostileServer(Answer answer) : answer_(std::move(answer)) {
        listen_ = socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            listen(listen_, 8) != 0)
            return;
        socklen_t len = sizeof addr;
        getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        acceptor_ = std::thread([this] { AcceptLoop(); });
    }
    // The acceptor is joined first because it appends to `connections_`; walking the vector
    // earlier would race with it. The listening socket is closed last, when nothing polls it any
    // more.
    ~HostileServer() {
        stopping_ = true;
        if (acceptor_.joinable()) acceptor_.join();
        for (auto& t : connections_) t.join();
        close(listen_);
    }
    HostileServer(const HostileServer&) = delete;
    HostileServer& operator=(const HostileServer&) = delete;

    int port() const { return port_; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/config"; }
    int connections() const { return accepted_.load(); }

  private:
    void AcceptLoop() {
        while (!stopping_) {
            pollfd p{listen_, POLLIN, 0};
            // A 20 ms timeout instead of a blocking `accept` lets the loop see `stopping_` even if
            // no client ever comes.
            if (poll(&p, 1, 20) <= 0) continue;
            const int fd = accept(listen_, nullptr, nullptr);
            if (fd < 0) continue;
            // Counted before the connection's thread starts, so a test that sees a non-zero count
            // knows the client has connected, not that its request was read.
            ++accepted_;
            connections_.emplace_back([this, fd] { Serve(fd); });
        }
    }
    void Serve(int fd) {
        std::string head;
        char buffer[1024];
        // The blank line ending the head may be split over several reads, so the search covers
        // everything gathered so far. If the client closes early the loop ends and the script
        // still runs.
        while (!stopping_ && head.find("\r\n\r\n") == std::string::npos) {
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0) continue;
            const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            head.append(buffer, static_cast<size_t>(n));
        }
        Send send = [this, fd](const std::string& bytes) {
            size_t done = 0;
            while (done < bytes.size()) {
                if (stopping_) return false;
                pollfd p{fd, POLLOUT, 0};
                if (poll(&p, 1, 20) <= 0) continue;
                // One call may take only part of the bytes, so `done` moves on by what was
                // accepted. `MSG_NOSIGNAL` turns a write to a closed connection into an error;
                // without it SIGPIPE could end the test process.
                const ssize_t n =
                    ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
                if (n <= 0) return false;
                done += static_cast<size_t>(n);
            }
            return true;
        };
        // Sleeps in 5 ms slices so a long pause ends soon after the server stops. It does not
        // notice the client leaving; only a send does.
        Pause pause = [this](double seconds) {
            const auto until = std::chrono::steady_clock::now() +
                               std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                   std::chrono::duration<double>(seconds));
            while (std::chrono::steady_clock::now() < until) {
                if (stopping_) return false;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            return true;
        };
        answer_(send, pause);
        close(fd);
    }

    Answer answer_;
    int listen_ = -1;
    int port_ = -1;
    std::atomic<bool> stopping_{false};
    std::atomic<int> accepted_{0};
    std::thread acceptor_;
    std::vector<std::thread> connections_;  // touched by the acceptor only until it is joined
};

}  // namespace services::test
