#include "Settings.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
