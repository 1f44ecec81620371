// LogCapture: the console lines of each logging category, collected while a test runs.
//
//     LogCapture log;
//     ... run the code ...
//     EXPECT_TRUE(log.contains("talvor.platform", "cannot be read"));
#pragma once

#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class LogCapture {
public:
    LogCapture() {
        instance() = this;
        m_previous = qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture() {
        qInstallMessageHandler(m_previous);
        instance() = nullptr;
    }
    QStringList lines(const char *category) const {
        QMutexLocker lock(&m_mutex);
        return m_lines.value(QString::fromLatin1(category));
    }
    bool contains(const char *category, const QString &text) const {
        for (const QString &line : lines(category))
            if (line.contains(text))
                return true;
        return false;
    }

private:
    static LogCapture *&instance() {
        static LogCapture *capture = nullptr;
        return capture;
    }
    static void handler(QtMsgType, const QMessageLogContext &context, const QString &message) {
        if (LogCapture *capture = instance()) {
            QMutexLocker lock(&capture->m_mutex);
            capture->m_lines[QString::fromLatin1(context.category ? context.category : "default")].append(
                message);
        }
    }
    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QHash<QString, QStringList> m_lines;
};
