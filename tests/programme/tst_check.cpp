// `talvor --check`: a healthy set of settings passes, and each fault is named on a line of its own.
#include "ProgrammeTest.h"

#include "SettingsCheck.h"
#include "../sheets/TestKey.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class Check : public ProgrammeTest {
protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(emu.putSheet("users", QJsonArray{QJsonArray{"id", "username", "password", "role", "name",
                                                                "lastname", "Country", "Branch", "sex"},
                                                     QJsonArray{"1", "admin", "pw", "admin", "A", "B", "TN", "X", "F"}}));
        keyPath = QDir(folder.path()).filePath("key.json");
        QFile key(keyPath);
        ASSERT_TRUE(key.open(QIODevice::WriteOnly));
        key.write(QJsonDocument(emu.serviceAccountJson()).toJson());
        key.close();
        key.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        good = QJsonObject{{"spreadsheetId", emu.spreadsheetId()},
                           {"serviceAccountFile", "key.json"},
                           {"directoryUrl", emu.directoryUrl()},
                           {"sheetsApiUrl", emu.baseUrl()},
                           {"tileServerUrl", emu.baseUrl()},
                           {"directionsServiceUrl", "https://maps.example.org"},
                           {"mapApplicationId", "org.talvor.test"}};
    }

    SettingsCheck::Report check(const QJsonObject &json, int devices = 0) {
        const QString path = QDir(folder.path()).filePath("settings.json");
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(QJsonDocument(json).toJson());
        file.close();
        return wait(SettingsCheck::run(Settings::fromFile(path), path, devices));
    }

    static QString failures(const SettingsCheck::Report &report) {
        QStringList out;
        for (const SettingsCheck::Line &line : report.lines)
            if (line.mark != SettingsCheck::Line::Mark::Pass)
                out.append(line.toString());
        return out.join(u'\n');
    }

    QTemporaryDir folder;
    QString keyPath;
    QJsonObject good;
};

TEST_F(Check, HealthySettingsPassLineByLine) {
    const SettingsCheck::Report report = check(good, 30);
    EXPECT_TRUE(report.passed()) << report.text().toStdString();
    EXPECT_TRUE(failures(report).isEmpty()) << failures(report).toStdString();
    const QString text = report.text();
    for (const char *expected : {"token obtained for", "spreadsheet \"", "worksheet \"ratings\" will be made at first use",
                                 "directory link answers CSV with 1 users", "tile server answers a tile to Talvor/",
                                 "30 devices need about 36 reads a minute"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

// With a participants' spreadsheet, a key that can change the programme is fit for organisers'
// devices only: said as a warning; a key that only views the programme is fit for participants'.
TEST_F(Check, ASplitDeploymentSaysWhetherTheKeyCanChangeTheProgramme) {
    QJsonObject split = good;
    split.insert("participantSpreadsheetId", "participants-spreadsheet");
    ASSERT_TRUE(emu.shareSpreadsheet("participants-spreadsheet", {emu.clientEmail()}, {}));
    const SettingsCheck::Report editor = check(split);
    EXPECT_TRUE(editor.passed()) << editor.text().toStdString();
    EXPECT_TRUE(failures(editor).contains("can change the programme")) << editor.text().toStdString();

    ASSERT_TRUE(emu.shareSpreadsheet(emu.spreadsheetId(), {}, {emu.clientEmail()}));
    const SettingsCheck::Report viewer = check(split);
    EXPECT_FALSE(viewer.text().contains("can change the programme")) << viewer.text().toStdString();
    EXPECT_TRUE(viewer.text().contains("only reads the programme")) << viewer.text().toStdString();
}

TEST_F(Check, EachFaultIsNamed) {
    talvor::test::DirectoryServer html;
    html.serve(200, "<!DOCTYPE html><html><head><title>Sign in</title></head></html>", "text/html");
    struct Case {
        const char *name;
        std::function<void(QJsonObject &)> spoil;
        const char *line;
        bool fails;
        int devices = 0;
    };
    const Case cases[] = {
        {"plain http elsewhere", [](QJsonObject &s) { s["directoryUrl"] = "http://example.org/pub?output=csv"; },
         "https", true},
        {"key file missing", [](QJsonObject &s) { s["serviceAccountFile"] = "gone.json"; },
         "credentials file", true},
        {"key readable by others",
         [this](QJsonObject &) { QFile(keyPath).setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadOther); },
         "chmod 600", false},
        {"no such spreadsheet", [](QJsonObject &s) { s["spreadsheetId"] = "1NoSuchSpreadsheet"; }, "spreadsheet", true},
        {"directory answers a sign-in page", [&html](QJsonObject &s) { s["directoryUrl"] = html.url().toString(); },
         "directory link", true},
        {"tile server answers HTML", [&html](QJsonObject &s) { s["tileServerUrl"] = html.url().adjusted(QUrl::RemoveQuery | QUrl::RemovePath).toString(); },
         "a web page instead of a PNG tile", true},
        {"a key of another project",
         [](QJsonObject &s) {
             s.remove("serviceAccountFile");
             s["serviceAccount"] = TestKey::credentials(s["sheetsApiUrl"].toString() + "/token");
         },
         "no token for app@talvor-test.iam.gserviceaccount.com", true},
        {"too many devices without copies", [](QJsonObject &) {}, "ask Google for", true, 500},
    };
    for (const Case &c : cases) {
        QFile(keyPath).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QJsonObject settings = good;
        c.spoil(settings);
        const SettingsCheck::Report report = check(settings, c.devices);
        EXPECT_EQ(report.passed(), !c.fails) << c.name << "\n" << report.text().toStdString();
        EXPECT_TRUE(failures(report).contains(QString::fromUtf8(c.line))) << c.name << "\n" << report.text().toStdString();
    }

    // Not shared with the service account.
    emu.failNext(1, 403, "spreadsheets.get");
    const SettingsCheck::Report refused = check(good);
    EXPECT_FALSE(refused.passed());
    EXPECT_TRUE(failures(refused).contains("share it with " + emu.clientEmail() + " as an editor"))
        << refused.text().toStdString();

    // No settings at all.
    const QString nowhere = QDir(folder.path()).filePath("none.json");
    const SettingsCheck::Report missing = wait(SettingsCheck::run(Settings::fromFile(nowhere), nowhere));
    EXPECT_FALSE(missing.passed());
    EXPECT_TRUE(missing.text().contains("not found")) << missing.text().toStdString();
}

} // namespace
