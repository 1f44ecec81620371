#pragma once

class QNetworkAccessManager;

// The one network access manager of the process. It outlives every screen: a reply owned by a
// screen's manager would be deleted with the screen and leave its awaiting coroutine suspended forever.
namespace Network {
QNetworkAccessManager &manager();
// Deletes the manager while the event loop still runs, so abandoned replies are cleaned up.
void shutdown();
} // namespace Network
