#pragma once

#include <QObject>

// Whether the device can reach a server at the moment, as its own requests found out (an answer of
// any kind: reachable; a refused connection, an unknown host, no route or no answer in time: not),
// helped by the platform's reachability reports where it has them (QNetworkInformation). What waits
// for the network (a screen showing its last good copy, the outbox) tries again on `cameBack`
// instead of waiting out its whole back-off.
class Connectivity : public QObject {
    Q_OBJECT
public:
    // The current device's.
    static Connectivity &instance();

    // False from the first request that found no server until the next answer (or the platform says
    // the network is back).
    bool reachable() const { return m_reachable; }

    void noteAnswer();
    void noteNoConnection();
    // The platform reported the network (back) online.
    void notePlatformOnline();

    // Loads the platform's reachability backend once per process where there is one; without one
    // (no backend on this system) only the requests' own findings count.
    static void watchPlatform();

signals:
    // The network seems to be there again: a request got an answer after one had found none, or the
    // platform reported it online.
    void cameBack();
    void reachableChanged();

private:
    bool m_reachable = true;
};
