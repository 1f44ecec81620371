#pragma once

#include "Result.h"

#include <QJsonObject>
#include <QString>
#include <QUrl>

// The app's configuration: one JSON file (main.cpp picks it: TALVOR_CONFIG, else settings.json in
// the platform's app-config folder). A missing or malformed file never stops start-up; each
// operation that needs a setting asks for it here and gets a message naming the missing setting.
class Settings {
public:
    // The settings of this process; empty (every setting missing) until main.cpp or a test sets them.
    static const Settings &current();
    static void setCurrent(Settings settings);
    // Settings of the current Device alone (a simulation of many devices, where organisers' and
    // participants' devices hold different keys); devices without their own use the process's.
    static void setForCurrentDevice(Settings settings);

    static Settings fromFile(const QString &path);
    static Settings fromJson(const QJsonObject &json, const QString &baseDir);
    static QString defaultPath();

    QString path() const { return m_path; }
    // Why the file could not be used ("" when it was read).
    QString loadProblem() const { return m_problem; }

    Result<QString> spreadsheetId() const;
    // The spreadsheet that holds what participants write (feedback, complaints, scores, ratings),
    // when it is not the main one: empty when the setting is absent or names the main spreadsheet.
    QString participantSpreadsheetId() const;
    // The credentials document: "serviceAccount" inline, else the file named by "serviceAccountFile".
    Result<QJsonObject> serviceAccount() const;
    Result<QUrl> directoryUrl() const;
    Result<QUrl> sheetsApiUrl() const;
    Result<QUrl> tileServerUrl() const;
    Result<QUrl> directionsServiceUrl() const;
    Result<QString> mapApplicationId() const;
    // The published CSV link ("Publish to web") of a worksheet, from "publishedWorksheets":
    // {"schedule": "https://…/pub?gid=…&single=true&output=csv", …}; a failure when none is set.
    Result<QUrl> publishedWorksheetUrl(const QString &title) const;

    // Refuses anything but https://, except plain http:// to this device, so that credentials and
    // passwords never cross a network unencrypted.
    static Result<QUrl> checkServiceUrl(const QString &text, const QString &settingName);
    // Where an address stands under that rule; the first two pass.
    enum class UrlSafety { Https, ThisDevice, PlainHttpElsewhere, OtherScheme, Invalid };
    static UrlSafety urlSafety(const QUrl &url);

private:
    Result<QString> text(const QString &key) const;
    Result<QUrl> url(const QString &key, const QString &fallback = {}) const;
    QString missing(const QString &names) const;

    QJsonObject m_json;
    QString m_path;
    QString m_baseDir;
    QString m_problem;
};
