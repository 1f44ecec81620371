#include "Settings.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <optional>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
QString write(const QTemporaryDir &dir, const QString &name, const QByteArray &content) {
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(content);
    return path;
}
} // namespace

TEST(Settings, MissingFileNamesTheSettingAndTheFile) {
    QTemporaryDir dir;
    const Settings s = Settings::fromFile(dir.filePath("absent.json"));
    EXPECT_TRUE(s.loadProblem().contains("not found"));
    const auto url = s.directoryUrl();
    ASSERT_FALSE(url.ok());
    EXPECT_TRUE(url.error().contains("\"directoryUrl\""));
    EXPECT_TRUE(url.error().contains("absent.json"));
    // The Sheets address has a default even without a file.
    ASSERT_TRUE(s.sheetsApiUrl().ok());
    EXPECT_EQ(s.sheetsApiUrl()->toString(), "https://sheets.googleapis.com");
}

TEST(Settings, MalformedFileNeverStopsAndIsReported) {
    QTemporaryDir dir;
    for (const QByteArray &junk :
         {QByteArray("{not json"), QByteArray("[1,2]"), QByteArray("\x00\xff\xfe", 3)}) {
        const Settings s = Settings::fromFile(write(dir, "settings.json", junk));
        EXPECT_FALSE(s.loadProblem().isEmpty());
        EXPECT_FALSE(s.spreadsheetId().ok());
        EXPECT_TRUE(s.spreadsheetId().error().contains("\"spreadsheetId\""));
    }
}

TEST(Settings, WrongTypesAreRefusedWithTheirName) {
    const Settings s = Settings::fromJson(
        QJsonDocument::fromJson(R"({"spreadsheetId": 5, "serviceAccount": "x"})").object(), "/tmp");
    EXPECT_TRUE(s.spreadsheetId().error().contains("\"spreadsheetId\""));
    EXPECT_TRUE(s.serviceAccount().error().contains("\"serviceAccount\""));
}

TEST(Settings, ServiceAccountFileIsRelativeToTheSettingsFile) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("keys");
    write(dir, "keys/sa.json", R"({"type":"service_account","client_email":"a@b"})");
    const QString path = write(dir, "settings.json", R"({"serviceAccountFile":"keys/sa.json"})");
    const Settings s = Settings::fromFile(path);
    ASSERT_TRUE(s.serviceAccount().ok()) << s.serviceAccount().error().toStdString();
    EXPECT_EQ(s.serviceAccount()->value("client_email").toString(), "a@b");

    const Settings inlineWins = Settings::fromJson(
        QJsonDocument::fromJson(R"({"serviceAccount":{"type":"x"},"serviceAccountFile":"nope"})").object(),
        "/");
    EXPECT_EQ(inlineWins.serviceAccount()->value("type").toString(), "x");

    const Settings none = Settings::fromJson({}, "/");
    EXPECT_TRUE(none.serviceAccount().error().contains("\"serviceAccountFile\""));
}

TEST(Settings, PlainHttpOnlyToThisDevice) {
    struct Case {
        const char *url;
        bool accepted;
    } cases[] = {
        {"https://example.org/pub?gid=0", true},
        {"http://127.0.0.1:8080/pub", true},
        {"http://127.9.9.9/", true},
        {"http://localhost:1/", true},
        {"http://[::1]:5/", true},
        {"http://example.org/pub", false},
        {"http://10.0.0.1/", false},
        {"http://127.0.0.1.example.org/", false},
        {"ftp://127.0.0.1/", false},
        {"not a url", false},
        {"", false},
    };
    for (const Case &c : cases) {
        const auto r = Settings::checkServiceUrl(c.url, "directoryUrl");
        EXPECT_EQ(r.ok(), c.accepted) << c.url;
        if (!r.ok()) {
            EXPECT_TRUE(r.error().contains("\"directoryUrl\"")) << c.url;
        }
    }
}

namespace {
// A JSON object of exactly `size` bytes naming a spreadsheet.
QByteArray settingsOfSize(qsizetype size) {
    const QByteArray head = R"({"spreadsheetId":"abc","notes":")";
    const QByteArray tail = R"("})";
    return head + QByteArray(size - head.size() - tail.size(), 'x') + tail;
}
} // namespace

TEST(Settings, AFileOverFourMebibytesIsNamedTooLarge) {
    QTemporaryDir dir;
    const qsizetype limit = 4 * 1024 * 1024;
    const Settings atLimit = Settings::fromFile(write(dir, "settings.json", settingsOfSize(limit)));
    EXPECT_TRUE(atLimit.loadProblem().isEmpty()) << atLimit.loadProblem().toStdString();
    ASSERT_TRUE(atLimit.spreadsheetId().ok());
    EXPECT_EQ(atLimit.spreadsheetId()->toStdString(), "abc");

    const QString big = write(dir, "big.json", settingsOfSize(limit + 1));
    const QString problem = Settings::fromFile(big).loadProblem();
    EXPECT_TRUE(problem.contains(big + " is too large") && problem.contains("4 MiB"))
        << problem.toStdString();

    const Settings withKey = Settings::fromJson(QJsonObject{{"serviceAccountFile", "big.json"}}, dir.path());
    const QString keyProblem = withKey.serviceAccount().error();
    EXPECT_TRUE(keyProblem.contains("the service-account file " + big + " is too large") &&
                keyProblem.contains("4 MiB"))
        << keyProblem.toStdString();
}

#ifdef Q_OS_UNIX
namespace {
// Settings::fromFile(path).loadProblem(), or a failure if it has not returned after 10 s; a FIFO that a
// reader waits on is then given a writer so that the test does not hang.
std::optional<QString> problemWithin10s(const QString &path, const QString &fifo) {
    auto reading = std::async(std::launch::async, [path] { return Settings::fromFile(path).loadProblem(); });
    if (reading.wait_for(std::chrono::seconds(10)) == std::future_status::ready)
        return reading.get();
    const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0)
        ::close(writer);
    reading.wait();
    return std::nullopt;
}
} // namespace

TEST(Settings, OnlyRegularFilesAreOpened) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("settings.json");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.json"));
    const struct {
        QString path;
        const char *what;
    } cases[] = {
        {fifo, "a FIFO"},
        {dir.filePath("folder.json"), "a folder"},
        {QStringLiteral("/dev/null"), "a device"},
    };
    for (const auto &c : cases) {
        const std::optional<QString> problem = problemWithin10s(c.path, fifo);
        ASSERT_TRUE(problem.has_value()) << c.what << ": reading it did not return";
        EXPECT_TRUE(problem->contains(c.path + " is not a regular file"))
            << c.what << ": " << problem->toStdString();
    }

    // The same for the service-account file the settings name.
    const Settings s = Settings::fromJson(QJsonObject{{"serviceAccountFile", "settings.json"}}, dir.path());
    auto reading = std::async(std::launch::async, [&s] { return s.serviceAccount().error(); });
    if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
        FAIL() << "reading the service-account FIFO did not return";
    }
    const QString error = reading.get();
    EXPECT_TRUE(error.contains("the service-account file " + fifo + " is not a regular file"))
        << error.toStdString();
}
#endif

TEST(Settings, PublishedWorksheetLinksByTitle) {
    struct Case {
        const char *json;
        const char *title;
        const char *url;   // expected, or nullptr for a failure ...
        const char *error; // ... whose text holds this
    };
    const Case cases[] = {
        {R"({})", "schedule", nullptr, "\"publishedWorksheets.schedule\" is missing"},
        {R"({"publishedWorksheets": {"notifications": "https://docs.google.com/x/pub?gid=3&output=csv"}})",
         "notifications", "https://docs.google.com/x/pub?gid=3&output=csv", nullptr},
        {R"({"publishedWorksheets": {"notifications": "https://docs.google.com/x"}})", "schedule", nullptr,
         "\"publishedWorksheets.schedule\" is missing"},
        {R"({"publishedWorksheets": ["https://docs.google.com/x"]})", "schedule", nullptr,
         "must be an object"},
        {R"({"publishedWorksheets": {"schedule": 7}})", "schedule", nullptr, "must be a text"},
        {R"({"publishedWorksheets": {"schedule": "http://docs.google.com/x"}})", "schedule", nullptr,
         "plain http://"},
        {R"({"publishedWorksheets": {"schedule": "http://127.0.0.1:8080/x"}})", "schedule",
         "http://127.0.0.1:8080/x", nullptr},
    };
    for (const Case &c : cases) {
        const Settings s = Settings::fromJson(QJsonDocument::fromJson(c.json).object(), "/tmp");
        const auto url = s.publishedWorksheetUrl(c.title);
        if (c.url) {
            ASSERT_TRUE(url.ok()) << c.json << " " << url.error().toStdString();
            EXPECT_EQ(url->toString(), c.url);
        } else {
            ASSERT_FALSE(url.ok()) << c.json;
            EXPECT_TRUE(url.error().contains(c.error)) << url.error().toStdString();
        }
    }
}
