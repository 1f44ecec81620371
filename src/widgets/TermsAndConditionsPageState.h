#pragma once

#include "RecordListModel.h"
#include "ScreenState.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

// The terms page's only variable content is today's date, taken when the page is built. The terms
// are English texts the view shows translated (context "TermsAndConditionsPageState").
class TermsAndConditionsPageState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString lastUpdated READ lastUpdated NOTIFY textsChanged)
    Q_PROPERTY(QString footer READ footer CONSTANT)
    // {number, title, content} per term.
    Q_PROPERTY(RecordListModel *terms READ terms CONSTANT)

public:
    explicit TermsAndConditionsPageState(QObject *parent = nullptr);

    // "Last Updated: " and the date as day/month/year without leading zeros.
    QString lastUpdated() const;
    QString footer() const { return m_footer; }
    RecordListModel *terms() { return &m_terms; }

    // The seven terms, in order.
    static QList<QVariantMap> termItems();
    // One numbered term as the view draws it.
    static QVariantMap _buildTermItem(const QString &number, const QString &title, const QString &content);

signals:
    void textsChanged();

private:
    QDate m_today;
    QString m_footer;
    RecordListModel m_terms;
};
