#pragma once

#include "ExportFile.h"
#include "RecordListModel.h"

#include <QObject>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The participant's own programme as the schedule page shows it: the star on each card, "My
// programme" (the starred events of the day only), the search field and its results by day, the
// strip of what runs now and next, the "changed" and overlap marks, and "Add to calendar". The
// page's state owns one; everything it shows comes from the process-wide ProgrammeModel, and
// rowsChanged() tells the page when its cards must be drawn again.
class MyProgramme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The schedule page owns it")
    Q_PROPERTY(bool myProgrammeOnly READ myProgrammeOnly NOTIFY myProgrammeOnlyChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool searching READ searching NOTIFY searchTextChanged)
    // The matches of the search, by day in time order: {key, id, name, description, time, type,
    // dayIndex, section ("Day 1 · 27 Aug"), first (the first of its day), starred}.
    Q_PROPERTY(RecordListModel *searchResults READ searchResults CONSTANT)
    // During the congress, what runs now (two lines at most) and what starts next (one line), starred
    // events first: {key, kind ("Now" or "Next"), id, name, time, dayIndex, starred, more (how many
    // more of that kind)}; empty outside it.
    Q_PROPERTY(RecordListModel *nowNext READ nowNext CONSTANT)
    Q_PROPERTY(bool hasFavourites READ hasFavourites NOTIFY favouritesChanged)

public:
    explicit MyProgramme(QObject *parent = nullptr);

    // The roles decorate() adds to an event row of the page.
    static QStringList rowRoles();
    // An event row with its marks: starred, canStar (it has an id), overlaps (another starred event
    // of its day overlaps it), changed (it moved since the user last opened it).
    QVariantMap decorate(const QVariantMap &event) const;
    // Whether the day's list shows the event: all of them, or the starred ones in "My programme".
    bool shows(const QVariantMap &event) const;

    bool myProgrammeOnly() const { return m_myProgrammeOnly; }
    QString searchText() const { return m_searchText; }
    bool searching() const { return !m_searchText.trimmed().isEmpty(); }
    RecordListModel *searchResults() { return &m_searchResults; }
    RecordListModel *nowNext() { return &m_nowNext; }
    bool hasFavourites() const;

    Q_INVOKABLE void _setMyProgrammeOnly(bool on);
    // Stars or unstars; starring one that overlaps others says which.
    Q_INVOKABLE void _toggleFavourite(const QString &id);
    // The user opened the event: its "changed" mark goes.
    Q_INVOKABLE void _openEvent(const QString &id);
    Q_INVOKABLE void _search(const QString &text);
    Q_INVOKABLE void _clearSearch() { _search(QString()); }
    // A search result or an entry of the strip was chosen: its day is shown (and the search ends).
    Q_INVOKABLE void _openDay(int dayIndex);
    // "Add to calendar": saves the calendar as a phone app does (Downloads, else Documents, else the
    // app's folder) and says where, with "Open", which hands the file to the system's calendar.
    Q_INVOKABLE void _exportCalendar();
    // The same into the folders of `exportFile`; true when saved.
    bool exportCalendar(const ExportFile &exportFile);

    // "Day 1 · 27 Aug".
    static QString dayTitle(int dayIndex);

signals:
    void myProgrammeOnlyChanged();
    void searchTextChanged();
    void favouritesChanged();
    // Stars, marks or the filter changed: the page draws its cards again.
    void rowsChanged();
    void dayRequested(int dayIndex);

private:
    void updateSearch();
    void updateNowNext();

    bool m_myProgrammeOnly = false;
    QString m_searchText;
    RecordListModel m_searchResults;
    RecordListModel m_nowNext;
};
