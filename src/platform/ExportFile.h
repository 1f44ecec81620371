#pragma once

#include "Result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Saves a file the user exports (a calendar, a list of the Inbox) as a phone app does, without
// asking where: into the user's Downloads folder (made when missing), else Documents, else the
// app's own data folder. The file replaces one of the same name whole or not at all; a folder that
// cannot be written is named in the result, never passed over in silence.
//
//     const Result<ExportFile::Saved> saved = ExportFile().save(bytes, "TALVOR-2025-my-programme.ics");
//     if (saved) show(ExportFile::savedMessage(*saved)), later ExportFile::open(saved->path);
//     else show(saved.error());
class ExportFile {
public:
    // A folder to try: how messages name it ("Downloads") and where it is.
    struct Folder {
        QString label;
        QString path;
    };
    struct Saved {
        // Where the file is, and how a message shows it: "Downloads/TALVOR-2025-my-programme.ics".
        QString path;
        QString shownPath;
        // The folders tried before, which could not be written: "Downloads (/home/leila/Downloads:
        // Permission denied)".
        QStringList refused;
    };

    // This device's folders, in the order tried: Downloads, Documents, the app's data folder.
    static QList<Folder> deviceFolders();

    ExportFile();
    explicit ExportFile(QList<Folder> folders);

    // `fileName` is a plain name (any folder part is dropped). Fails, naming every folder tried and
    // why, when none could take the file.
    Result<Saved> save(const QByteArray &content, const QString &fileName) const;

    // "Saved to Downloads/x.ics", and which folders were passed over.
    static QString savedMessage(const Saved &saved);
    // Hands the saved file to the system (a calendar app imports a .ics); false when nothing could
    // open it.
    static bool open(const QString &path);

    // Saves and says so, as every export of the app does: "Saved to Downloads/x.ics" with an "Open"
    // action, or what failed. The saved file, or the failure.
    Result<Saved> saveAndTell(const QByteArray &content, const QString &fileName) const;

private:
    QList<Folder> m_folders;
};
