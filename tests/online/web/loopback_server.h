/*
 * The constructor binds, listens and starts the thread, which takes each connection through
 * serve(), answer() and run(): one request is read, its reply is played, and the connection is
 * closed. Tests share the routes, the gate count and the recorded requests with the thread under
 * mutex_, and read the counters and flags as atomics. Waits on sockets and gates are cut into
 * slices of kPollMs that recheck mustStop(), which is how the deadline and the destructor get
 * through. A route has to be set before its request arrives, as a path without one is answered
 * with 404.
 */
#pragma once
// A scripted web server for the tests of the web requests and the advertisement feed.
// One thread serves on 127.0.0.1, never on any other address, at a port the system
// picks. It answers each request by its path from a table of replies, one connection
// at a time, and stops by itself after kLifetime even when a test forgets it; its
// destructor stops it at once.
//
// A reply is a list of steps: bytes to send, a pause, a gate that waits until the test
// opens it, a stall that holds the connection open until the client gives up, an
// endless body, or a close. Header-only, because two test programs share it.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackServer {
public:
    static constexpr std::chrono::seconds kLifetime{60};

    // Send uses the bytes and Pause the milliseconds; the other kinds use neither.
    struct Step {
        enum Kind { Send, Pause, Gate, Stall, Endless, Close };
        Kind kind = Send;
        std::string bytes;
        int milliseconds = 0;
    };

    // Each builder call appends a step and returns the reply itself, so a chain reads in the order
    // it is played. A reply that runs out of steps also ends with the connection closed, because
    // serve() closes it after answer().
    struct Reply {
        std::vector<Step> steps;

        Reply& send(std::string bytes) { return add({Step::Send, std::move(bytes), 0}); }
        Reply& pause(int milliseconds) { return add({Step::Pause, "", milliseconds}); }
        Reply& gate() { return add({Step::Gate, "", 0}); }
        Reply& stall() { return add({Step::Stall, "", 0}); }
        Reply& endless() { return add({Step::Endless, "", 0}); }
        Reply& close() { return add({Step::Close, "", 0}); }

        Reply& add(Step step)
        {
            steps.push_back(std::move(step));
            return *this;
        }
    };

    // Extra headers must be whole lines, each with its own line end, because the last line end
    // added here is the blank line that finishes the head.
    static std::string head(int status, const std::string& headers = "")
    {
        return "HTTP/1.1 " + std::to_string(status) + " Scripted\r\nConnection: close\r\n" + headers + "\r\n";
    }
    static Reply ok(const std::string& body)
    {
        return Reply().send(head(200, "Content-Length: " + std::to_string(body.size()) + "\r\n") + body);
    }
    static Reply status(int code, const std::string& body = "")
    {
        return Reply().send(head(code, "Content-Length: " + std::to_string(body.size()) + "\r\n") + body);
    }
    // The location is sent exactly as given, so a test can pass a relative one.
    static Reply redirect(int code, const std::string& location)
    {
        return Reply().send(head(code, "Location: " + location + "\r\nContent-Length: 0\r\n"));
    }
    // The chunk size must be above zero, or the loop would not advance. Sizes are written in hex:
    // 1001 bytes by 100 give ten chunks marked 64 and one marked 1, then the chunk of size 0 that
    // ends the body.
    static Reply chunked(const std::string& body, size_t chunkSize)
    {
        std::string text = head(200, "Transfer-Encoding: chunked\r\n");
        for (size_t at = 0; at < body.size(); at += chunkSize) {
            const std::string piece = body.substr(at, chunkSize);
            char size[32];
            std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
            text += size + piece + "\r\n";
        }
        return Reply().send(text + "0\r\n\r\n");
    }

    LoopbackServer()
    {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof address;
        // The port asked for is 0, so getsockname() has to read back the one chosen. If any call
        // fails, port_ stays 0, which isRunning() reports, and no thread is started.
        if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(listener_, 8) != 0 || getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            return;
        }
        port_ = ntohs(address.sin_port);
        // Set before the thread starts, because the thread reads it without a lock.
        deadline_ = std::chrono::steady_clock::now() + kLifetime;
        thread_ = std::thread([this] { serve(); });
    }

    // The order matters: the flag is raised first, then a waiting gate is woken, and the listener
    // is closed only after the join, since the thread polls it until then. The thread is not
    // joinable when the constructor gave up early.
    ~LoopbackServer()
    {
        stopping_ = true;
        gateOpened_.notify_all();
        if (thread_.joinable())
            thread_.join();
        if (listener_ >= 0)
            ::close(listener_);
    }

    // The thread holds a pointer to this object, so a copy could not take it over.
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    bool isRunning() const { return port_ != 0; }
    int port() const { return port_; }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string url(const std::string& path) const { return base() + path; }

    // A second call for the same path replaces the reply. An answer already being played is not
    // touched, because answer() works on its own copy.
    void route(const std::string& path, Reply reply)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        routes_[path] = std::move(reply);
    }

    // Lets the next gate step pass (or one that is yet to come).
    void openGate()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A count and not a flag, so two calls made ahead of the server let two gate steps pass.
        ++openGates_;
        gateOpened_.notify_all();
    }

    // The request lines received, in order ("GET /a HTTP/1.1").
    std::vector<std::string> requests() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return requestLines_;
    }
    // The text of each request as it was read up to the blank line, with whatever arrived in the
    // same read behind it.
    std::vector<std::string> heads() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return heads_;
    }
    // Counts accepted connections, including those that never send a full request, so it can be
    // higher than the number of recorded requests.
    int connections() const { return connections_; }
    // A client opened a TLS handshake here instead of speaking plain http.
    bool sawTlsHandshake() const { return sawTls_; }
    // The client closed the connection being served (or the last one).
    bool clientHungUp() const { return clientHungUp_; }

private:
    static constexpr int kPollMs = 10;
    static constexpr size_t kMaxHead = 16 * 1024;
    static constexpr size_t kEndlessPiece = 16 * 1024;
    static constexpr unsigned char kTlsHandshakeRecord = 0x16;

    bool mustStop() const { return stopping_ || std::chrono::steady_clock::now() > deadline_; }

    void serve()
    {
        while (!mustStop()) {
            // Polled with a time limit, because a blocking accept() would not notice that the
            // server must stop.
            pollfd waiting{listener_, POLLIN, 0};
            if (poll(&waiting, 1, kPollMs) <= 0)
                continue;
            const int client = accept(listener_, nullptr, nullptr);
            if (client < 0)
                continue;
            // Cleared before the count rises, so a test that has seen connections() grow cannot
            // mistake the previous client's hang-up for this one's.
            clientHungUp_ = false;
            ++connections_;
            answer(client);
            ::close(client);
        }
    }

    // Waits for the socket to be ready; false when the server must stop first.
    bool waitFor(int socket, short events)
    {
        while (!mustStop()) {
            pollfd one{socket, events, 0};
            const int ready = poll(&one, 1, kPollMs);
            if (ready > 0)
                return true;
            if (ready < 0)
                return false;
        }
        return false;
    }

    // Reads until the blank line or kMaxHead. False means there is nothing to answer: the server
    // must stop, the client has gone, or it began a TLS handshake.
    bool readHead(int client, std::string& text)
    {
        char buffer[4096];
        while (text.find("\r\n\r\n") == std::string::npos && text.size() < kMaxHead) {
            if (!waitFor(client, POLLIN))
                return false;
            const ssize_t got = recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) {
                clientHungUp_ = true;
                return false;
            }
            // Only the first byte of the connection is tested: a TLS handshake record starts with
            // this value, while a plain request starts with a letter of its method.
            if (text.empty() && static_cast<unsigned char>(buffer[0]) == kTlsHandshakeRecord) {
                sawTls_ = true;
                return false;
            }
            text.append(buffer, static_cast<size_t>(got));
        }
        return true;
    }

    void answer(int client)
    {
        std::string text;
        if (!readHead(client, text))
            return;
        const std::string line = text.substr(0, text.find("\r\n"));
        // For "GET /dir/next?x=1 HTTP/1.1" the first space is at 3, so the path starts at 4 and
        // runs to the next space. The query stays part of the path and must be part of the route.
        const size_t pathStart = line.find(' ') + 1;
        const std::string path = line.substr(pathStart, line.find(' ', pathStart) - pathStart);
        Reply reply = status(404);
        {
            // Held just to record the request and copy the reply. The steps run without it,
            // because passGate() locks the same mutex and a thread must not lock a std::mutex
            // twice.
            std::lock_guard<std::mutex> lock(mutex_);
            requestLines_.push_back(line);
            heads_.push_back(text);
            const auto found = routes_.find(path);
            if (found != routes_.end())
                reply = found->second;
        }
        for (const Step& step : reply.steps) {
            if (!run(client, step))
                return;
        }
    }

    // Plays one step and tells whether the next may follow. Stall, Endless and Close always return
    // false, so steps placed after them are not played.
    bool run(int client, const Step& step)
    {
        switch (step.kind) {
        case Step::Send:
            return sendAll(client, step.bytes);
        case Step::Pause:
            std::this_thread::sleep_for(std::chrono::milliseconds(step.milliseconds));
            return !mustStop();
        case Step::Gate:
            return passGate();
        case Step::Stall:
            holdUntilHangUp(client);
            return false;
        case Step::Endless:
            // Ends when sending fails because the client closed, or when the server must stop.
            while (sendAll(client, std::string(kEndlessPiece, 'x'))) {}
            return false;
        case Step::Close:
            return false;
        }
        return false;
    }

    bool sendAll(int client, const std::string& bytes)
    {
        size_t sent = 0;
        while (sent < bytes.size()) {
            if (!waitFor(client, POLLOUT))
                return false;
            // One call may take just part of the bytes, hence the loop. Without MSG_NOSIGNAL,
            // writing to a connection the client has closed would raise SIGPIPE and end the whole
            // test program.
            const ssize_t put = ::send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (put <= 0)
                return false;
            sent += static_cast<size_t>(put);
        }
        return true;
    }

    bool passGate()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        while (openGates_ == 0) {
            if (mustStop())
                return false;
            // Waiting releases the mutex, so openGate() can get in. The time limit is needed
            // because nobody notifies when the deadline passes.
            gateOpened_.wait_for(lock, std::chrono::milliseconds(kPollMs));
        }
        --openGates_;
        return true;
    }

    // Anything the client still sends is read and dropped; a close or an error sets the flag that
    // tests wait for.
    void holdUntilHangUp(int client)
    {
        char buffer[256];
        while (waitFor(client, POLLIN)) {
            if (recv(client, buffer, sizeof buffer, 0) <= 0) {
                clientHungUp_ = true;
                return;
            }
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::chrono::steady_clock::time_point deadline_;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    std::atomic<int> connections_{0};
    std::atomic<bool> sawTls_{false};
    std::atomic<bool> clientHungUp_{false};

    // Guards the gate count, the routes and the two records of requests below. It is mutable so
    // that the const getters can lock it.
    mutable std::mutex mutex_;
    std::condition_variable gateOpened_;
    int openGates_ = 0;
    std::map<std::string, Reply> routes_;
    std::vector<std::string> requestLines_;
    std::vector<std::string> heads_;
};
