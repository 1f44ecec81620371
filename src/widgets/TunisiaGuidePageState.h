#pragma once

#include <QTimer>

#include "FormState.h"
#include "GuideRules.h"
#include "LastGoodCopy.h"
#include "OutboxCount.h"
#include "RecordListModel.h"
#include "ScreenState.h"

#include <QCoroTask>
#include <QPointer>
#include <QSet>
#include <QVariantMap>

class TunisiaGuidePageState;
class UserProvider;

// The add dialog of the guide (organisers only): a category of the ten, a title and a description.
// Opened over an item of the guide it edits that item in place ("Edit Guide Item", "Save"), keeping
// its id.
class AddGuideItemForm : public FormState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The guide page owns its add dialog")
    Q_PROPERTY(int categoryIndex READ categoryIndex WRITE setCategoryIndex NOTIFY changed)
    Q_PROPERTY(QString category READ category NOTIFY changed)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY changed)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY changed)
    // {name, icon, color} of the ten categories, for the drop-down.
    Q_PROPERTY(QVariantList categories READ categories CONSTANT)
    Q_PROPERTY(bool editing READ editing NOTIFY changed)
    Q_PROPERTY(QString dialogTitle READ dialogTitle NOTIFY changed)
    Q_PROPERTY(QString acceptText READ acceptText NOTIFY changed)

public:
    explicit AddGuideItemForm(TunisiaGuidePageState *page);

    bool editing() const { return !m_seen.isEmpty(); }
    QString dialogTitle() const;
    QString acceptText() const;
    // Opens the dialog over `item` (a guide item with its id) for editing.
    void openFor(const QVariantMap &item);

    int categoryIndex() const { return m_categoryIndex; }
    void setCategoryIndex(int index);
    QString category() const;
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString description() const { return m_description; }
    void setDescription(const QString &description);
    QVariantList categories() const;

    // "Add": both texts filled (as typed, not trimmed), then one append and a reload of the guide.
    QCoro::Task<> submit() override;

signals:
    void changed();

protected:
    void aboutToOpen() override;
    void dismissed() override;

private:
    QCoro::Task<> save();

    QPointer<TunisiaGuidePageState> m_page;
    QVariantMap m_seen;
    int m_categoryIndex = 0;
    QString m_title;
    QString m_description;
};

// The guide to Tunisia: the guide worksheet's items grouped by category, the emergency numbers and
// their quick access, and (for organisers) adding and deleting items.
//
// `rows` is the grouped list flattened for one scrolling list: a "header" row per group, then its
// "card" rows. The first load shows the spinner; later loads keep what is shown until they finish.
class TunisiaGuidePageState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RecordListModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool empty READ empty NOTIFY itemsChanged)
    Q_PROPERTY(bool isAdmin READ isAdmin NOTIFY adminChanged)
    Q_PROPERTY(QString emptyHeading READ emptyHeading NOTIFY adminChanged)
    Q_PROPERTY(QString emptyHelp READ emptyHelp NOTIFY adminChanged)
    // Turns true when the first load ends; the view then plays its entrance once.
    Q_PROPERTY(bool entranceStarted READ entranceStarted NOTIFY entranceStartedChanged)
    Q_PROPERTY(AddGuideItemForm *addForm READ addForm CONSTANT)
    Q_PROPERTY(bool quickAccessOpen READ quickAccessOpen NOTIFY quickAccessOpenChanged)
    // The emergency items of the quick-access dialog: {key, emergencyLine, emergencyNumber,
    // generalLine, generalNumber, noteLine}.
    Q_PROPERTY(RecordListModel *quickAccess READ quickAccess CONSTANT)
    // The items read last ("cached_guide") and the offline line while they are shown offline.
    Q_PROPERTY(LastGoodCopy *offlineCopy READ offlineCopy CONSTANT)
    // Guide items added here that wait to be sent.
    Q_PROPERTY(OutboxCount *outbox READ outbox CONSTANT)

public:
    explicit TunisiaGuidePageState(QObject *parent = nullptr);
    // Reads the role from `users` instead of the root's provider (tests).
    explicit TunisiaGuidePageState(UserProvider *users, QObject *parent = nullptr);

    RecordListModel *rows() { return &m_rows; }
    RecordListModel *quickAccess() { return &m_quickAccess; }
    AddGuideItemForm *addForm() { return &m_addForm; }
    bool empty() const { return m_items.isEmpty(); }
    bool isAdmin() const;
    QString emptyHeading() const;
    QString emptyHelp() const;
    bool entranceStarted() const { return m_entranceStarted; }
    bool quickAccessOpen() const { return m_quickAccessOpen; }

    const QList<QVariantMap> &guideItems() const { return m_items; }
    QList<std::pair<QString, QList<QVariantMap>>> _groupedItems() const;

    // Loads the guide items; after a successful load, seeds the emergency numbers when none exist.
    // `quiet`: a read in the background while the copy is shown offline (no dialog).
    QCoro::Task<void> loadGuideItems(bool quiet = false);
    LastGoodCopy *offlineCopy() { return &m_copy; }
    OutboxCount *outbox() { return &m_outbox; }
    static inline const QString cacheKey = QStringLiteral("cached_guide");
    Q_INVOKABLE void _loadGuideItems();
    void _reload() override { _loadGuideItems(); }

    // At most one seeding pass per visit of the page, whatever the reloads find.
    QCoro::Task<void> ensureEmergencyNumbersExist();
    QCoro::Task<void> addDefaultEmergencyNumbers();
    bool seedingPassMade() const { return m_seedingPassMade; }

    // Dials the number's digits (and "+"); does nothing when none are left.
    void callEmergencyNumber(const QString &number);
    Q_INVOKABLE void _callEmergencyNumber(const QString &number) { callEmergencyNumber(number); }

    Q_INVOKABLE void _showEmergencyNumbersQuickAccess();
    Q_INVOKABLE void _showAddGuideItemDialog();
    // Organisers: the dialog over the item of that id, to edit it in place.
    Q_INVOKABLE void _showEditGuideItemDialog(const QString &id);

    // A transient message, unless the page has gone: green, or the accent colour for an error.
    void _showSnackBar(const QString &message, bool isError = false);

    // A card swiped away (or its accessible "Delete"): asks, then deletes or puts the card back.
    QCoro::Task<void> confirmDelete(QString id);
    Q_INVOKABLE void _confirmDelete(const QString &id) { confirmDelete(id); }
    QCoro::Task<void> deleteItem(QString id);
    Q_INVOKABLE void _deleteItem(const QString &id) { deleteItem(id); }

signals:
    void itemsChanged();
    void adminChanged();
    void entranceStartedChanged();
    void quickAccessOpenChanged();
    // The deletion of that card was not confirmed: the view puts it back.
    void deleteCancelled(const QString &id);

private:
    void setItems(QList<QVariantMap> items);
    void rebuildRows();
    void showErrorDialog();
    void startEntrance();

    QPointer<UserProvider> m_users;
    QList<QVariantMap> m_items;
    // Cards confirmed for deletion, off the list while the worksheet is asked.
    QSet<QString> m_leaving;
    RecordListModel m_rows;
    RecordListModel m_quickAccess;
    AddGuideItemForm m_addForm;
    bool m_loadedOnce = false;
    bool m_entranceStarted = false;
    bool m_seedingPassMade = false;
    bool m_quickAccessOpen = false;
    // The Overlay request of the open quick access.
    int m_quickAccessRequest = 0;
    // Loads are not serialised: the result of a load started before the one last shown is stale.
    quint64 m_loadsStarted = 0;
    quint64 m_newestShown = 0;
    LastGoodCopy m_copy{cacheKey};
    OutboxCount m_outbox{{QStringLiteral("guide"), QStringLiteral("guide-edit"), QStringLiteral("guide-delete")}};
    // Reads the worksheet again after an item of those kinds has left the outbox.
    QTimer m_readAfterOutbox;
    // The outbox's kinds that mark a card.
    const QStringList m_waitingKinds{QStringLiteral("guide-edit"), QStringLiteral("guide-delete")};
};
