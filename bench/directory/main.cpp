// Memory and event-loop stalls of one sign-in against user directories of growing size, served over
// HTTP on 127.0.0.1 (compressed, as Google serves a published CSV). Each sign-in runs in a fresh
// process of its own, so that its peak resident memory is its own.
//   bench_directory [--quick]      every directory (--quick: two, once each), then a table
//   bench_directory --sign-in URL  (the child) signs in once and prints its figures
//
// "above normal" is the peak beyond that of the same sign-in against a directory of five users; the
// longest stall is the longest time the UI thread's event loop did not run, which bounds the frame
// gap of a window driven by that thread.
#include "AuthService.h"
#include "Network.h"
#include "Overlay.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QTimer>

#include <cstdio>

namespace {

const char *const password = "the-password";
const char *const username = "last-user";

double peakMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

int signInOnce(const QUrl &url) {
    talvor::test::resetProcess();
    QString dialog;
    QObject::connect(Overlay::instance(), &Overlay::dialogRequested,
                     [&](int, Overlay::Dialog, const QVariantMap &args) {
                         dialog = args.value(QStringLiteral("message")).toString();
                     });
    qint64 longestStall = 0;
    QElapsedTimer sinceTick;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestStall = std::max(longestStall, sinceTick.nsecsElapsed());
        sinceTick.restart();
    });

    AuthService auth{Result<QUrl>(url)};
    auth.sheetsService().setTimeoutMs(60000);
    QObject screen;
    QElapsedTimer clock;
    ticker.start();
    sinceTick.start();
    clock.start();
    const AuthService::LoginOutcome outcome = talvor::test::awaitTask(
        auth.signIn(QString::fromLatin1(username), QString::fromLatin1(password), &screen));
    const double ms = clock.nsecsElapsed() / 1e6;
    // Work that ran up to the end of the sign-in has no tick after it: count it here.
    longestStall = std::max(longestStall, sinceTick.nsecsElapsed());
    ticker.stop();
    const char *said = outcome == AuthService::LoginOutcome::SignedIn  ? "signed in"
                       : outcome == AuthService::LoginOutcome::NoMatch ? "no match"
                                                                       : "refused";
    std::printf("%.1f %.1f %.1f|%s%s%s\n", peakMiB(), longestStall / 1e6, ms, said,
                dialog.isEmpty() ? "" : ": ", qPrintable(dialog));
    Network::shutdown();
    return 0;
}

// Rows like those of a congress directory, the signing-in user last.
QByteArray congressDirectory(qint64 bytes) {
    QByteArray csv("id,username,password,role,name,lastname,Country,Branch,sex\r\n");
    for (int i = 1; csv.size() < bytes - 120; ++i)
        csv += QByteArray::number(i) + ",user" + QByteArray::number(i) + ",pw-" +
               QByteArray::number(i * 7919) + "-x,participant,Firstname" + QByteArray::number(i) +
               ",Lastname" + QByteArray::number(i) + ",Tunisia,Branch " + QByteArray::number(i % 40) +
               ",F\r\n";
    return csv + "0," + username + "," + password + ",participant,Last,User,Tunisia,Tunis,M\r\n";
}

// The most cells a body of this size can hold in nine-cell rows.
QByteArray denseDirectory(qint64 bytes) {
    QByteArray csv("id,username,password,role,name,lastname,Country,Branch,sex\r\n");
    while (csv.size() < bytes - 120)
        csv += "1,a,b,c,d,e,f,g,h\r\n";
    return csv + "0," + username + "," + password + ",participant,Last,User,Tunisia,Tunis,M\r\n";
}

// Rows far wider than the nine columns sign-in reads.
QByteArray wideDirectory(qint64 bytes) {
    QByteArray csv("id,username,password,role,name,lastname,Country,Branch,sex\r\n");
    QByteArray row("1,a,b,c,d,e,f,g,h");
    while (row.size() < 4000)
        row += ",x";
    while (csv.size() < bytes - 5000)
        csv += row + "\r\n";
    return csv + "0," + username + "," + password + ",participant,Last,User,Tunisia,Tunis,M\r\n";
}

struct Figures {
    double peak = -1;
    double stall = -1;
    double ms = -1;
    QString outcome;
};

Figures runChild(const QUrl &url) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--sign-in"), url.toString()});
    // The server answers on this thread: its event loop runs while the child signs in.
    QEventLoop loop;
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    if (child.state() != QProcess::NotRunning)
        loop.exec();
    const QString out = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    const QStringList parts = out.section(u'|', 0, 0).split(u' ');
    Figures f;
    if (parts.size() == 3) {
        f.peak = parts[0].toDouble();
        f.stall = parts[1].toDouble();
        f.ms = parts[2].toDouble();
    }
    f.outcome = out.section(u'|', 1);
    return f;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("talvor.*=false"));
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--sign-in"))
        return signInOnce(QUrl(args[2]));
    const bool quick = args.contains(QStringLiteral("--quick"));
    const qint64 mib = 1024 * 1024;

    struct Case {
        const char *name;
        QByteArray body;
    };
    QList<Case> cases{{"5 users", congressDirectory(500)},
                      {"2 MiB, congress rows", congressDirectory(2 * mib - 1024)}};
    if (!quick) {
        cases.append({"2 MiB, one-letter cells", denseDirectory(2 * mib - 1024)});
        cases.append({"2 MiB, 2000-cell rows", wideDirectory(2 * mib - 1024)});
        cases.append({"15 MiB, congress rows", congressDirectory(15 * mib)});
    }

    talvor::test::RoutedServer server;
    std::printf("%-26s %9s %10s %10s %12s %9s  %s\n", "directory", "body MiB", "peak MiB", "above MiB",
                "stall ms", "total ms", "outcome");
    double normal = -1;
    for (const Case &c : cases) {
        // "deflate" is the zlib stream, which is what qCompress makes after its four bytes of length.
        server.answer(
            QStringLiteral("/pub"),
            {200, qCompress(c.body).mid(4), {{"Content-Type", "text/csv"}, {"Content-Encoding", "deflate"}}});
        Figures best;
        // The least of three runs: other work on the machine only ever adds.
        for (int run = 0; run < (quick ? 1 : 3); ++run) {
            const Figures f = runChild(server.url(QStringLiteral("/pub")));
            if (best.peak < 0 || f.peak < best.peak)
                best.peak = f.peak;
            if (best.stall < 0 || f.stall < best.stall)
                best.stall = f.stall, best.ms = f.ms;
            best.outcome = f.outcome;
        }
        if (normal < 0)
            normal = best.peak;
        std::printf("%-26s %9.2f %10.1f %10.1f %12.1f %9.1f  %s\n", c.name,
                    double(c.body.size()) / double(mib), best.peak, best.peak - normal, best.stall, best.ms,
                    qPrintable(best.outcome));
        std::fflush(stdout);
    }
    return 0;
}
