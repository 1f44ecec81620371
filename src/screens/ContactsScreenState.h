#pragma once

#include "ContactsDirectory.h"
#include "FormState.h"
#include "RecordListModel.h"
#include "ScreenState.h"

#include <QCoroTask>
#include <QPointer>

#include <optional>

class ContactsScreenState;

// The add dialog of the contacts tab: a name (required), a role and a phone number.
class AddContactForm : public FormState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The contacts tab owns its add dialog")
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString role READ role WRITE setRole NOTIFY changed)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY changed)

public:
    explicit AddContactForm(ContactsScreenState *screen);

    QString name() const { return m_name; }
    void setName(const QString &name);
    QString role() const { return m_role; }
    void setRole(const QString &role);
    QString phone() const { return m_phone; }
    void setPhone(const QString &phone);

    // "Add": the trimmed texts become a contact at the top of the list, saved before the dialog closes.
    QCoro::Task<> submit() override;

signals:
    void changed();

protected:
    void aboutToOpen() override;

private:
    QPointer<ContactsScreenState> m_screen;
    QString m_name;
    QString m_role;
    QString m_phone;
};

// The contacts tab: the committee's phone book on this device, favourites first, filtered by the
// search text; starring, calling, adding, deleting and the four national emergency numbers.
//
// Rows find their contact by its place in the list, worked out when the rows are built, so two
// contacts with the same name are each reached by their own row.
class ContactsScreenState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    // {key, kind ("heading", "divider", "contact"), contactIndex, name, role, phone, starred, avatarText,
    // avatarColor}.
    Q_PROPERTY(RecordListModel *rows READ rows CONSTANT)
    Q_PROPERTY(int contactCount READ contactCount NOTIFY contactsChanged)
    Q_PROPERTY(AddContactForm *addForm READ addForm CONSTANT)
    Q_PROPERTY(bool emergencyDialogOpen READ emergencyDialogOpen NOTIFY emergencyDialogOpenChanged)
    // {name, number} of the emergency dialog.
    Q_PROPERTY(QVariantList emergencyNumbers READ emergencyNumbers CONSTANT)

public:
    explicit ContactsScreenState(QObject *parent = nullptr);

    QString searchText() const { return m_search; }
    void setSearchText(const QString &text);
    RecordListModel *rows() { return &m_rows; }
    int contactCount() const { return int(m_contacts.size()); }
    AddContactForm *addForm() { return &m_addForm; }
    bool emergencyDialogOpen() const { return m_emergencyOpen; }
    QVariantList emergencyNumbers() const;

    const QList<ContactsDirectory::Contact> &contacts() const { return m_contacts; }
    // The contacts that pass the search text, in list order.
    QList<ContactsDirectory::Contact> filteredContacts() const;

    QCoro::Task<void> loadContacts();
    Q_INVOKABLE void _loadContacts() { loadContacts(); }
    void _reload() override { _loadContacts(); }
    // Writes the whole list as it is now; true when the store has it.
    QCoro::Task<bool> saveContacts();

    // Starring takes effect at once; the save follows without being waited for.
    Q_INVOKABLE void _toggleStar(int index);
    Q_INVOKABLE void _navigateToContactDetails(int index);
    Q_INVOKABLE void _callContactNumber(const QString &phone);
    Q_INVOKABLE void _callEmergencyNumber(const QString &number) { call(number); }
    QCoro::Task<void> deleteContact(int index);
    Q_INVOKABLE void _deleteContact(int index) { deleteContact(index); }
    // true for "Delete", false for "Cancel", nothing when closed otherwise.
    static QCoro::Task<std::optional<bool>> showDeleteDialog();
    Q_INVOKABLE void _addNewContact() { m_addForm._open(); }
    Q_INVOKABLE void _showEmergencyNumbersDialog();

    // Puts a contact at the top of the list (the add dialog's work).
    void insertAtTop(const ContactsDirectory::Contact &contact);

signals:
    void searchTextChanged();
    void contactsChanged();
    void emergencyDialogOpenChanged();

private:
    void setContacts(QList<ContactsDirectory::Contact> contacts);
    void rebuildRows();
    void call(const QString &number);
    int indexOfKey(quint64 key) const;

    QList<ContactsDirectory::Contact> m_contacts;
    // Each contact's identity while the screen lives (not stored): rows and dialogs hold on to it.
    QList<quint64> m_keys;
    quint64 m_nextKey = 1;
    QString m_search;
    RecordListModel m_rows;
    AddContactForm m_addForm;
    bool m_emergencyOpen = false;
    // The Overlay request of the open emergency dialog.
    int m_emergencyRequest = 0;
};
