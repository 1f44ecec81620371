#include "TileSource.h"

#include "Logging.h"
#include "Timings.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QDateTime>
#include <QNetworkRequest>
#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>
#include <coroutine>

namespace {
qint64 nowMs() {
    return QDateTime::currentMSecsSinceEpoch();
}

// A tile just fetched or confirmed is not asked for again this soon, whatever its headers say
// (a server that says no-cache would otherwise be asked on every redraw).
constexpr qint64 recheckAfterMs = 60 * 1000;

struct DiskFind {
    std::optional<TileCache::Stored> stored;
    QImage image;
};

// Resumes the awaiting coroutine on the next turn of the event loop. A read on a worker thread that
// is done before it is awaited would otherwise resume its coroutine at once, inside pump(), and the
// order of disk and network would depend on how fast the threads ran.
struct NextTurn {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> resume) const {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [resume] { resume.resume(); }, Qt::QueuedConnection);
    }
    void await_resume() const noexcept {}
};
} // namespace

TileSource::TileSource(QObject *parent)
    : QObject(parent) {
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &TileSource::pump);
}

TileSource::~TileSource() {
    // The coroutines of these requests find the source gone and end there.
    const auto tokens = m_network.values();
    m_network.clear();
    for (const auto &token : tokens)
        token->cancel();
}

TileSource::Counters &TileSource::processCounters() {
    static Counters counters;
    return counters;
}

QByteArray TileSource::userAgentFor(const QString &applicationId) {
    return QStringLiteral("Talvor/%1 (%2)").arg(QStringLiteral(TALVOR_VERSION), applicationId).toUtf8();
}

void TileSource::count(qint64 Counters::*field, qint64 amount) {
    m_counters.*field += amount;
    processCounters().*field += amount;
}

void TileSource::setServer(const QUrl &server, const QByteArray &userAgent) {
    m_server = server;
    m_serverKey = server.toString(QUrl::StripTrailingSlash);
    m_userAgent = userAgent;
    pump();
}

void TileSource::setWanted(const QList<TileKey> &tiles) {
    m_wanted = tiles;
    m_wantedSet = QSet<TileKey>(tiles.cbegin(), tiles.cend());
    for (auto it = m_arrivedAt.begin(); it != m_arrivedAt.end();)
        it = m_wantedSet.contains(it.key()) ? std::next(it) : m_arrivedAt.erase(it);
    pump();
}

QImage TileSource::image(const TileKey &key) const {
    if (m_serverKey.isEmpty())
        return {};
    const std::optional<TileCache::Entry> entry = TileCache::instance().memory(m_serverKey, key);
    return entry ? entry->image : QImage();
}

bool TileSource::failed(const TileKey &key) const {
    return m_failures.contains(key) && image(key).isNull();
}

void TileSource::pump() {
    if (m_pumping) {
        m_pumpAgain = true;
        return;
    }
    m_pumping = true;
    do {
        m_pumpAgain = false;
        // Tiles that left the view: their requests end now and free their places at once.
        QList<std::shared_ptr<Network::CancelToken>> leaving;
        for (auto it = m_network.begin(); it != m_network.end();) {
            if (m_wantedSet.contains(it.key())) {
                ++it;
                continue;
            }
            leaving.append(it.value());
            it = m_network.erase(it);
        }
        count(&Counters::cancelled, leaving.size());
        for (const auto &token : std::as_const(leaving))
            token->cancel();
        if (m_serverKey.isEmpty())
            break;

        const qint64 now = nowMs();
        const bool disk = !TileCache::instance().directory().isEmpty();
        qint64 nextRetry = 0;
        for (const TileKey &key : std::as_const(m_wanted)) {
            if (m_network.contains(key) || m_disk.contains(key))
                continue;
            const std::optional<TileCache::Entry> entry = TileCache::instance().memory(m_serverKey, key);
            if (entry && (entry->freshness.fresh(now) || now - m_checkedAt.value(key, -recheckAfterMs) < recheckAfterMs))
                continue;
            if (const auto failure = m_failures.constFind(key); failure != m_failures.cend() && failure->retryAtMs > now) {
                nextRetry = nextRetry == 0 ? failure->retryAtMs : std::min(nextRetry, failure->retryAtMs);
                continue;
            }
            if (!entry && disk && !m_diskChecked.contains(key)) {
                lookOnDisk(key);
                continue;
            }
            if (m_network.size() < maxRequests)
                fetch(key);
        }
        if (nextRetry > 0)
            m_retry.start(int(std::clamp<qint64>(nextRetry - now, 0, 24 * 3600 * 1000)));
    } while (m_pumpAgain);
    m_pumping = false;
}

QCoro::Task<> TileSource::lookOnDisk(TileKey key) {
    QPointer<TileSource> self(this);
    m_disk.insert(key);
    const QString directory = TileCache::instance().directory();
    const QString server = m_serverKey;
    // Made before it is awaited: g++ 12 destroys a lambda's captures twice inside co_await.
    QFuture<DiskFind> reading = QtConcurrent::run([directory, server, key] {
        DiskFind find;
        find.stored = TileCache::readDisk(directory, server, key);
        if (find.stored)
            find.image = TileCache::decode(find.stored->bytes);
        return find;
    });
    const DiskFind found = co_await reading;
    co_await NextTurn{};
    if (!self)
        co_return;
    m_disk.remove(key);
    m_diskChecked.insert(key);
    if (found.stored && !found.image.isNull() && server == m_serverKey) {
        TileCache::instance().putMemory(server, key, {found.image, found.stored->freshness});
        m_arrivedAt.insert(key, nowMs());
        count(&Counters::diskHits);
        emit changed();
    }
    pump();
}

QCoro::Task<> TileSource::fetch(TileKey key) {
    QPointer<TileSource> self(this);
    auto token = std::make_shared<Network::CancelToken>();
    m_network.insert(key, token);
    const QString server = m_serverKey;
    const std::optional<TileCache::Entry> known = TileCache::instance().memory(server, key);

    QUrl url = m_server;
    QString base = url.path();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    url.setPath(base + key.path());
    Network::Request request;
    request.request = QNetworkRequest(url);
    request.request.setHeader(QNetworkRequest::UserAgentHeader, m_userAgent);
    if (known && !known->image.isNull()) {
        if (!known->freshness.etag.isEmpty())
            request.request.setRawHeader("If-None-Match", known->freshness.etag);
        if (!known->freshness.lastModified.isEmpty())
            request.request.setRawHeader("If-Modified-Since", known->freshness.lastModified);
    }
    request.deadline = Timings::current().tileTimeout;
    request.maxBodyBytes = maxTileBytes;
    request.cancel = token;
    count(&Counters::requests);

    const Network::Reply reply = co_await Network::fetch(std::move(request));
    // Cancelled: the source has forgotten this request already (and may have asked again since).
    if (!self || reply.failure == Network::Reply::Failure::Cancelled)
        co_return;
    const qint64 now = nowMs();
    const QString directory = TileCache::instance().directory();
    bool drawn = false;
    if (reply.ok() && reply.status == 304) {
        count(&Counters::notModified);
        std::optional<TileCache::Entry> still = TileCache::instance().memory(server, key);
        if (still && !still->image.isNull()) {
            TileFreshness freshness = TileFreshness::fromHeaders(reply.headers, now);
            if (freshness.etag.isEmpty())
                freshness.etag = still->freshness.etag;
            if (freshness.lastModified.isEmpty())
                freshness.lastModified = still->freshness.lastModified;
            still->freshness = freshness;
            TileCache::instance().putMemory(server, key, *still);
            QThreadPool::globalInstance()->start(
                [directory, server, key, freshness] { TileCache::writeFreshness(directory, server, key, freshness); });
            drawn = true;
        } else {
            // The picture left the memory meanwhile: read it from the disk again.
            m_diskChecked.remove(key);
            release(key, token);
            pump();
            co_return;
        }
    } else if (reply.ok() && reply.status == 200) {
        count(&Counters::bytes, reply.body.size());
        const QByteArray body = reply.body;
        QFuture<QImage> decoding = QtConcurrent::run(&TileCache::decode, body);
        const QImage image = co_await decoding;
        if (!self)
            co_return;
        if (!image.isNull()) {
            const TileFreshness freshness = TileFreshness::fromHeaders(reply.headers, now);
            TileCache::instance().putMemory(server, key, {image, freshness});
            m_arrivedAt.insert(key, now);
            if (freshness.storable && !directory.isEmpty())
                QThreadPool::globalInstance()->start([directory, server, key, body, freshness] {
                    TileCache::writeDisk(directory, server, key, body, freshness);
                });
            drawn = true;
        } else {
            qCDebug(lcUi).noquote() << "Map tile" << key.path() << "is not a picture";
        }
    } else {
        qCDebug(lcUi).noquote() << "Map tile" << key.path() << "failed:"
                                << (reply.status ? QString::number(reply.status) : reply.errorText);
    }
    release(key, token);
    if (drawn) {
        m_failures.remove(key);
        m_checkedAt.insert(key, now);
    } else {
        fail(key);
    }
    emit changed();
    pump();
}

void TileSource::release(const TileKey &key, const std::shared_ptr<Network::CancelToken> &token) {
    // A request that left the view was forgotten already, and the tile may be asked for anew.
    if (m_network.value(key) == token)
        m_network.remove(key);
}

void TileSource::fail(const TileKey &key) {
    count(&Counters::failures);
    Failure &failure = m_failures[key];
    ++failure.count;
    const Timings &timings = Timings::current();
    const qint64 wait =
        std::min<qint64>(timings.tileRetryBase.count() << std::min(failure.count - 1, 20), timings.tileRetryMax.count());
    failure.retryAtMs = nowMs() + wait;
}
