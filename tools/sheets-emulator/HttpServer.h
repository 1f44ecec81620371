// cpp-httplib's server, hardened against slow clients: a request must arrive in full within a deadline,
// one client address holds a bounded number of connections (more are answered 429 and closed), and worker
// threads are started as connections need them, so that connections held by slow clients never leave a
// normal request waiting for a free worker.
#pragma once

#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace emu {

class HttpServer : public httplib::Server {
public:
    struct Limits {
        std::chrono::milliseconds requestDeadline{10000}; // from a request's first byte to its last
        int connectionsPerAddress = 64;
        int maxWorkers = 512;
    };

    explicit HttpServer(Limits limits);

private:
    bool process_and_close_socket(socket_t sock) override;
    bool admit(const std::string &address);
    void release(const std::string &address);

    Limits m_limits;
    std::mutex m_mutex;
    std::map<std::string, int> m_connections; // open connections by client address
};

} // namespace emu
