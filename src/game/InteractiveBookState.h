#pragma once

#include "RecordListModel.h"
#include "ScreenId.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The open book of the games menu: four chapters, one per page, each leading to one game. It lives
// only while the book is open, so opening the book again starts at the first chapter.
class InteractiveBookState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int currentPage READ currentPage NOTIFY currentPageChanged)
    Q_PROPERTY(int pageCount READ pageCount CONSTANT)
    // {name, image, description} per chapter, in page order.
    Q_PROPERTY(RecordListModel *chapters READ chapters CONSTANT)

public:
    explicit InteractiveBookState(QObject *parent = nullptr);

    struct Chapter {
        QString name;
        QString image;
        QString description;
    };
    static const QList<Chapter> &chapterTable();
    // The game a page's "Begin Quest" opens; a page past the known ones opens the word scramble.
    static ScreenId::Id gameForPage(int page);

    int currentPage() const { return m_currentPage; }
    int pageCount() const { return int(chapterTable().size()); }
    RecordListModel *chapters() { return &m_chapters; }

    // A page turn has come to rest on `page` (a swipe, or the turn of the buttons below).
    Q_INVOKABLE void _onPageSettled(int page);
    // The accessible page turns beside the swipe; they stop at the first and last chapter.
    Q_INVOKABLE void nextChapter();
    Q_INVOKABLE void previousChapter();
    // "Begin Quest": the game of the page on screen, above the menu; once until the menu is back
    // on top, so a double tap opens one game.
    Q_INVOKABLE void _startChallenge();
    // The menu is on top again (its game was left).
    Q_INVOKABLE void _onMenuActivated() { m_challengeOpen = false; }

signals:
    void currentPageChanged();

private:
    int m_currentPage = 0;
    bool m_challengeOpen = false;
    RecordListModel m_chapters;
};
