// Clients that send a request a byte at a time and never finish it must not starve the others: every request
// has a deadline, and one client address holds only so many connections.
#include "ApiClient.h"

#include <QElapsedTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

using talvor::test::EmulatorProcess;

namespace {

// A connection to the emulator from `source`, an address of 127.0.0.0/8; -1 on failure.
int connectFrom(const std::string &source, quint16 port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in from{}, to{};
    from.sin_family = to.sin_family = AF_INET;
    to.sin_port = htons(port);
    ::inet_pton(AF_INET, source.c_str(), &from.sin_addr);
    ::inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&from), sizeof from) != 0 ||
        ::connect(fd, reinterpret_cast<sockaddr *>(&to), sizeof to) != 0) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    return fd;
}

// Connections that each send one byte of a request line every 300 ms, for at most `seconds`.
class Tricklers {
public:
    Tricklers(quint16 port, int count, int addresses, int seconds) {
        for (int i = 0; i < count; ++i) {
            const int fd = connectFrom("127.0.0." + std::to_string(2 + i % addresses), port);
            if (fd >= 0)
                m_fds.push_back(fd);
        }
        m_thread = std::thread([this, seconds] {
            const std::string line = "GET /v4/spreadsheets/never-finished-" + std::string(200, 'x');
            for (int step = 0; step < seconds * 1000 / 300 && !m_stop; ++step) {
                for (int fd : m_fds)
                    ::send(fd, &line[size_t(step) % line.size()], 1, MSG_NOSIGNAL);
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
            }
        });
    }
    ~Tricklers() {
        m_stop = true;
        m_thread.join();
        for (int fd : m_fds)
            ::close(fd);
    }
    size_t size() const { return m_fds.size(); }

private:
    std::vector<int> m_fds;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

struct SlowCase {
    const char *name;
    int clients;
    int addresses; // the clients are spread over this many source addresses
};

class SlowClients : public ::testing::TestWithParam<SlowCase> {};

TEST_P(SlowClients, LeaveANormalRequestPrompt) {
    const SlowCase &c = GetParam();
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ApiClient api(emu); // its token is fetched before the slow clients arrive
    Tricklers slow(emu.port(), c.clients, c.addresses, 8);
    ASSERT_EQ(slow.size(), size_t(c.clients));
    std::this_thread::sleep_for(std::chrono::milliseconds(500)); // all of them accepted and sending
    QElapsedTimer timer;
    timer.start();
    const Reply r = api.read("Sheet1!A1");
    const qint64 ms = timer.elapsed();
    EXPECT_EQ(r.status, 200) << r.body;
    // Generous for a loaded machine; unstarved it takes a few milliseconds (bench/emulator measures it).
    EXPECT_LT(ms, 2000);
}

INSTANTIATE_TEST_SUITE_P(Cases, SlowClients,
                         ::testing::Values(SlowCase{"TwoHundredFromOneAddress", 200, 1},
                                           SlowCase{"TwoHundredFromAsManyAddresses", 200, 200}),
                         [](const ::testing::TestParamInfo<SlowCase> &info) {
                             return std::string(info.param.name);
                         });

// The first bytes the server sends on `fd` within `ms`, or "" when it closes without a word or stays silent.
std::string answer(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, ms) <= 0)
        return {};
    char buf[256];
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    return n > 0 ? std::string(buf, size_t(n)) : std::string();
}

TEST(SlowClientsLimits, ARequestPastItsDeadlineIsCutOff) {
    EmulatorProcess::Options o;
    o.extraArguments = QStringList{"--request-timeout", "1"};
    EmulatorProcess emu(o);
    START_EMULATOR(emu);
    const int fd = connectFrom("127.0.0.1", emu.port());
    ASSERT_GE(fd, 0);
    QElapsedTimer timer;
    timer.start();
    bool closed = false;
    const std::string line = "GET /__emulator/health HTTP/1.1\r\nX-Slow: " + std::string(100, 'x');
    for (size_t i = 0; i < line.size() && !closed && timer.elapsed() < 8000; ++i) {
        if (::send(fd, &line[i], 1, MSG_NOSIGNAL) != 1)
            closed = true;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 200) > 0) // an answer, or the end of the connection
            closed = true;
    }
    ::close(fd);
    EXPECT_TRUE(closed);
    EXPECT_LT(timer.elapsed(), 5000);
}

TEST(SlowClientsLimits, OneAddressHoldsAtMostSixtyFourConnections) {
    EmulatorProcess emu;
    START_EMULATOR(emu);
    std::vector<int> held;
    for (int i = 0; i < 64; ++i) {
        held.push_back(connectFrom("127.0.0.2", emu.port()));
        ASSERT_GE(held.back(), 0);
        ::send(held.back(), "G", 1, MSG_NOSIGNAL);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::string request = "GET /__emulator/health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    const int extra = connectFrom("127.0.0.2", emu.port());
    ASSERT_GE(extra, 0);
    ::send(extra, request.data(), request.size(), MSG_NOSIGNAL);
    EXPECT_EQ(answer(extra, 5000).rfind("HTTP/1.1 429", 0), 0u);
    ::close(extra);
    const int other = connectFrom("127.0.0.3", emu.port()); // another address is served
    ASSERT_GE(other, 0);
    ::send(other, request.data(), request.size(), MSG_NOSIGNAL);
    EXPECT_EQ(answer(other, 5000).rfind("HTTP/1.1 200", 0), 0u);
    ::close(other);
    for (int fd : held)
        ::close(fd);
}

TEST(SlowClientsLimits, RequestsSentBackToBackAreAllAnswered) {
    // The connection's reads are buffered; a second request already read with the first is not lost.
    EmulatorProcess emu;
    START_EMULATOR(emu);
    const int fd = connectFrom("127.0.0.1", emu.port());
    ASSERT_GE(fd, 0);
    const std::string request = "GET /__emulator/health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    const std::string twice = request + request;
    ASSERT_EQ(::send(fd, twice.data(), twice.size(), MSG_NOSIGNAL), ssize_t(twice.size()));
    std::string received;
    QElapsedTimer timer;
    timer.start();
    size_t answers = 0;
    while (answers < 2 && timer.elapsed() < 5000) {
        const std::string more = answer(fd, 5000);
        if (more.empty())
            break;
        received += more;
        answers = 0;
        for (size_t at = received.find("HTTP/1.1 200"); at != std::string::npos;
             at = received.find("HTTP/1.1 200", at + 1))
            ++answers;
    }
    ::close(fd);
    EXPECT_EQ(answers, 2u) << received;
}

} // namespace
