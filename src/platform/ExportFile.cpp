#include "ExportFile.h"

#include "Overlay.h"

#include "Platform.h"
#include "PlatformServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

namespace {

// Why a folder could not take the file, or nothing when it did.
std::optional<QString> writeInto(const QString &folder, const QString &fileName, const QByteArray &content) {
    QFileInfo info(folder);
    if (info.exists() && !info.isDir())
        return QStringLiteral("not a folder");
    if (!info.exists() && !QDir().mkpath(folder))
        return QStringLiteral("cannot be made");
    // Written beside the target and put in place only once every byte is there, so a failure leaves
    // neither half a file nor a changed old one.
    QSaveFile file(QDir(folder).filePath(fileName));
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(content) != content.size() || !file.commit())
        return file.errorString();
    return std::nullopt;
}

QString joined(const QStringList &parts) {
    if (parts.size() < 2)
        return parts.value(0);
    return parts.mid(0, parts.size() - 1).join(QStringLiteral(", ")) +
           QCoreApplication::translate("ExportFile", " and ", "between the last two of a list of folders") + parts.last();
}

} // namespace

QList<ExportFile::Folder> ExportFile::deviceFolders() {
    QList<Folder> folders;
    const auto add = [&folders](const QString &label, QStandardPaths::StandardLocation location) {
        const QString path = QStandardPaths::writableLocation(location);
        if (!path.isEmpty())
            folders.append({label, path});
    };
    add(QStringLiteral("Downloads"), QStandardPaths::DownloadLocation);
    add(QStringLiteral("Documents"), QStandardPaths::DocumentsLocation);
    // Where the system keeps the app's files: no message can make it shorter than its path.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!data.isEmpty())
        folders.append({QDir::toNativeSeparators(data), data});
    return folders;
}

ExportFile::ExportFile()
    : ExportFile(deviceFolders()) {}

ExportFile::ExportFile(QList<Folder> folders)
    : m_folders(std::move(folders)) {}

Result<ExportFile::Saved> ExportFile::save(const QByteArray &content, const QString &fileName) const {
    const QString name = QFileInfo(fileName).fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return Result<Saved>::failure(QCoreApplication::translate("ExportFile", "Couldn't save the file: it has no name"));
    Saved saved;
    for (const Folder &folder : m_folders) {
        const std::optional<QString> refused = writeInto(folder.path, name, content);
        if (!refused) {
            saved.path = QDir(folder.path).filePath(name);
            saved.shownPath = folder.label + QLatin1Char('/') + name;
            return saved;
        }
        const QString where = QDir::toNativeSeparators(folder.path);
        saved.refused.append(folder.label == where
                                 ? QStringLiteral("%1 (%2)").arg(where, *refused)
                                 : QStringLiteral("%1 (%2: %3)").arg(folder.label, where, *refused));
    }
    if (saved.refused.isEmpty())
        return Result<Saved>::failure(QCoreApplication::translate("ExportFile", "Couldn't save %1: this device offers no folder for it").arg(name));
    return Result<Saved>::failure(
        QCoreApplication::translate("ExportFile", "Couldn't save %1: %2 cannot be written").arg(name, joined(saved.refused)));
}

QString ExportFile::savedMessage(const Saved &saved) {
    QString text = QCoreApplication::translate("ExportFile", "Saved to %1").arg(saved.shownPath);
    if (!saved.refused.isEmpty())
        text += QCoreApplication::translate("ExportFile", " (%1 cannot be written)").arg(joined(saved.refused));
    return text;
}

bool ExportFile::open(const QString &path) {
    return Platform::instance().urlLauncher().openUrl(QUrl::fromLocalFile(path));
}

Result<ExportFile::Saved> ExportFile::saveAndTell(const QByteArray &content, const QString &fileName) const {
    const Result<Saved> saved = save(content, fileName);
    if (!saved) {
        Overlay::instance()->showMessage(saved.error(), Overlay::Tone::Error);
        return saved;
    }
    const QString path = saved->path;
    const QString name = QFileInfo(path).fileName();
    Overlay::instance()->showMessage(savedMessage(*saved), Overlay::Tone::Success,
                                     //: The action on the message that a file was saved: opens the file.
                                     QCoreApplication::translate("ExportFile", "Open"),
                                     [path, name] {
                                         if (!open(path))
                                             Overlay::instance()->showMessage(
                                                 QCoreApplication::translate("ExportFile", "No app on this device could open %1").arg(name),
                                                 Overlay::Tone::Error);
                                     });
    return saved;
}
