#include "HttpServer.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <thread>
#include <vector>

namespace emu {

namespace {

using Clock = std::chrono::steady_clock;

// Workers started on demand, up to a maximum; they stay for the next connections once started.
class WorkerPool : public httplib::TaskQueue {
public:
    explicit WorkerPool(size_t maxWorkers)
        : m_max(maxWorkers) {}

    void enqueue(std::function<void()> job) override {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
        if (m_jobs.size() > m_idle && m_workers.size() < m_max)
            m_workers.emplace_back([this] { work(); });
        m_ready.notify_one();
    }

    void shutdown() override {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_ready.notify_all();
        for (std::thread &t : m_workers)
            t.join();
    }

private:
    void work() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(m_mutex);
                ++m_idle;
                m_ready.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
                --m_idle;
                if (m_jobs.empty())
                    return; // stopping, and nothing left to do
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            job();
        }
    }

    const size_t m_max;
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<std::function<void()>> m_jobs;
    std::vector<std::thread> m_workers;
    size_t m_idle = 0;
    bool m_stopping = false;
};

int remainingMs(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

bool waitFor(socket_t sock, short events, int ms) {
    pollfd p{sock, events, 0};
    int n;
    do
        n = ::poll(&p, 1, ms);
    while (n < 0 && errno == EINTR);
    return n > 0;
}

void socketAddress(socket_t sock, bool peer, std::string &ip, int &port) {
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    const int rc = peer ? ::getpeername(sock, reinterpret_cast<sockaddr *>(&addr), &len)
                        : ::getsockname(sock, reinterpret_cast<sockaddr *>(&addr), &len);
    char host[NI_MAXHOST] = "", service[NI_MAXSERV] = "";
    if (rc != 0 || ::getnameinfo(reinterpret_cast<sockaddr *>(&addr), len, host, sizeof host, service,
                                 sizeof service, NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
        ip.clear();
        port = 0;
        return;
    }
    ip = host;
    port = std::atoi(service);
}

// A connection's stream: reads are bounded by the deadline of the request being read, writes by a deadline
// of the same length from the reply's first byte. Reads are buffered, as the library reads a byte at a time.
class DeadlineStream : public httplib::Stream {
public:
    DeadlineStream(socket_t sock, std::chrono::milliseconds limit)
        : m_sock(sock)
        , m_limit(limit) {}

    void beginRequest() {
        m_deadline = Clock::now() + m_limit;
        m_writing = false;
    }

    bool buffered() const { return m_begin < m_end; }

    bool is_readable() const override {
        return buffered() || waitFor(m_sock, POLLIN, remainingMs(m_deadline));
    }
    bool is_writable() const override { return waitFor(m_sock, POLLOUT, remainingMs(writeDeadline())); }

    ssize_t read(char *ptr, size_t size) override {
        if (m_begin == m_end) {
            if (!is_readable())
                return -1;
            ssize_t n;
            do
                n = ::recv(m_sock, m_buffer, sizeof m_buffer, 0);
            while (n < 0 && errno == EINTR);
            if (n <= 0)
                return n;
            m_begin = 0;
            m_end = size_t(n);
        }
        const size_t n = std::min(size, m_end - m_begin);
        std::memcpy(ptr, m_buffer + m_begin, n);
        m_begin += n;
        return ssize_t(n);
    }

    ssize_t write(const char *ptr, size_t size) override {
        if (!m_writing) {
            m_writing = true;
            m_deadline = Clock::now() + m_limit;
        }
        if (!is_writable())
            return -1;
        ssize_t n;
        do
            n = ::send(m_sock, ptr, size, MSG_NOSIGNAL);
        while (n < 0 && errno == EINTR);
        return n;
    }

    void get_remote_ip_and_port(std::string &ip, int &port) const override {
        socketAddress(m_sock, true, ip, port);
    }
    void get_local_ip_and_port(std::string &ip, int &port) const override {
        socketAddress(m_sock, false, ip, port);
    }
    socket_t socket() const override { return m_sock; }

private:
    Clock::time_point writeDeadline() const { return m_writing ? m_deadline : Clock::now() + m_limit; }

    const socket_t m_sock;
    const std::chrono::milliseconds m_limit;
    Clock::time_point m_deadline = Clock::now();
    bool m_writing = false;
    char m_buffer[4096];
    size_t m_begin = 0, m_end = 0;
};

void refuse(socket_t sock, const std::string &address) {
    const std::string body = "Too many connections from " + address + ".\n";
    const std::string reply = "HTTP/1.1 429 Too Many Requests\r\nContent-Type: text/plain; charset=UTF-8\r\n"
                              "Content-Length: " +
                              std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    if (waitFor(sock, POLLOUT, 1000))
        ::send(sock, reply.data(), reply.size(), MSG_NOSIGNAL);
}

} // namespace

HttpServer::HttpServer(Limits limits)
    : m_limits(limits) {
    const size_t workers = size_t(m_limits.maxWorkers);
    new_task_queue = [workers] { return new WorkerPool(workers); };
}

bool HttpServer::admit(const std::string &address) {
    std::lock_guard lock(m_mutex);
    int &open = m_connections[address];
    if (open >= m_limits.connectionsPerAddress)
        return false;
    ++open;
    return true;
}

void HttpServer::release(const std::string &address) {
    std::lock_guard lock(m_mutex);
    if (--m_connections[address] <= 0)
        m_connections.erase(address);
}

bool HttpServer::process_and_close_socket(socket_t sock) {
    std::string address;
    int port = 0;
    socketAddress(sock, true, address, port);
    bool ok = false;
    if (!admit(address)) {
        refuse(sock, address);
    } else {
        // The library's keep-alive loop, with a deadline for each request; it stops when the server does.
        DeadlineStream stream(sock, m_limits.requestDeadline);
        const auto idleUntil = [this] {
            return Clock::now() + std::chrono::seconds(keep_alive_timeout_sec_);
        };
        for (size_t left = keep_alive_max_count_; left > 0; --left) {
            bool readable = stream.buffered(); // the next request may have come with the last one
            for (auto until = idleUntil(); !readable && svr_sock_ != INVALID_SOCKET && Clock::now() < until;)
                readable = waitFor(sock, POLLIN, std::min(100, remainingMs(until)));
            if (!readable)
                break;
            stream.beginRequest();
            bool closed = false;
            ok = process_request(stream, left == 1, closed, nullptr);
            if (!ok || closed)
                break;
        }
        release(address);
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return ok;
}

} // namespace emu
