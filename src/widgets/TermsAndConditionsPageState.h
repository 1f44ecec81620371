#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The terms page's only variable content is today's date, taken when the page is built.
class TermsAndConditionsPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString lastUpdated READ lastUpdated CONSTANT)
    Q_PROPERTY(QString footer READ footer CONSTANT)
    Q_PROPERTY(QVariantList terms READ terms CONSTANT)

public:
    explicit TermsAndConditionsPageState(QObject *parent = nullptr);

    // "Last Updated: " and the date as day/month/year without leading zeros.
    QString lastUpdated() const { return m_lastUpdated; }
    QString footer() const { return m_footer; }
    QVariantList terms() const;

    // One numbered term as the view draws it.
    static QVariantMap _buildTermItem(const QString &number, const QString &title, const QString &content);

private:
    QString m_lastUpdated;
    QString m_footer;
};
