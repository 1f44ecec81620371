#include "ContactsScreenState.h"

#include "Language.h"

#include "Logging.h"
#include "Navigation.h"
#include "Overlay.h"
#include "Platform.h"

#include <QCoreApplication>

using ContactsDirectory::Contact;

namespace {
const QStringList rowRoles{QStringLiteral("key"),     QStringLiteral("kind"),    QStringLiteral("contactIndex"),
                           QStringLiteral("name"),    QStringLiteral("role"),    QStringLiteral("phone"),
                           QStringLiteral("starred"), QStringLiteral("avatarText"), QStringLiteral("avatarColor")};
} // namespace

// ---- the add dialog ----------------------------------------------------------------------------

AddContactForm::AddContactForm(ContactsScreenState *screen)
    : FormState(screen)
    , m_screen(screen) {}

void AddContactForm::setName(const QString &name) {
    if (name == m_name)
        return;
    m_name = name;
    emit changed();
}

void AddContactForm::setRole(const QString &role) {
    if (role == m_role)
        return;
    m_role = role;
    emit changed();
}

void AddContactForm::setPhone(const QString &phone) {
    if (phone == m_phone)
        return;
    m_phone = phone;
    emit changed();
}

void AddContactForm::aboutToOpen() {
    m_name.clear();
    m_role.clear();
    m_phone.clear();
    emit changed();
}

QCoro::Task<> AddContactForm::submit() {
    const QString name = m_name.trimmed();
    if (name.isEmpty()) {
        Overlay::instance()->showMessage(QStringLiteral("Name cannot be empty"), Overlay::Tone::Plain);
        co_return;
    }
    QPointer<ContactsScreenState> screen = m_screen;
    if (!ScreenState::stillShown(screen))
        co_return;
    QPointer<AddContactForm> self(this);
    setSubmitting(true);
    screen->insertAtTop(ContactsDirectory::added(name, m_role.trimmed(), m_phone.trimmed()));
    const bool saved = co_await screen->saveContacts();
    if (!self)
        co_return;
    setSubmitting(false);
    // A save that failed leaves the dialog open; the list keeps the new contact.
    if (saved)
        close();
}

// ---- the tab -----------------------------------------------------------------------------------

ContactsScreenState::ContactsScreenState(QObject *parent)
    : ScreenState(parent)
    , m_rows(rowRoles, QStringLiteral("key"))
    , m_addForm(this) {
    // The committee's roles are shown in the app's language.
    connect(&Language::instance(), &Language::changed, this, &ContactsScreenState::rebuildRows);
    // Only the spinner shows until the directory has been read.
    setLoading();
    connect(Overlay::instance(), &Overlay::picked, this, [this](int request, const QString &number) {
        if (m_emergencyOpen && request == m_emergencyRequest)
            call(number);
    });
    connect(Overlay::instance(), &Overlay::answered, this, [this](int request) {
        if (!m_emergencyOpen || request != m_emergencyRequest)
            return;
        m_emergencyOpen = false;
        emit emergencyDialogOpenChanged();
    });
}

void ContactsScreenState::setSearchText(const QString &text) {
    if (text == m_search)
        return;
    m_search = text;
    emit searchTextChanged();
    rebuildRows();
}

QVariantList ContactsScreenState::emergencyNumbers() const {
    QVariantList out;
    for (const auto &[name, number] : ContactsDirectory::emergencyNumbers())
        out.append(QVariantMap{{QStringLiteral("name"), QCoreApplication::translate("ContactsDirectory", name.toUtf8().constData())},
                               {QStringLiteral("number"), number}});
    return out;
}

QList<Contact> ContactsScreenState::filteredContacts() const {
    QList<Contact> out;
    for (const Contact &contact : m_contacts)
        if (ContactsDirectory::matches(contact, m_search))
            out.append(contact);
    return out;
}

void ContactsScreenState::setContacts(QList<Contact> contacts) {
    m_contacts = std::move(contacts);
    m_keys.clear();
    for (qsizetype i = 0; i < m_contacts.size(); ++i)
        m_keys.append(m_nextKey++);
    rebuildRows();
    emit contactsChanged();
}

void ContactsScreenState::insertAtTop(const Contact &contact) {
    m_contacts.prepend(contact);
    m_keys.prepend(m_nextKey++);
    rebuildRows();
    emit contactsChanged();
}

int ContactsScreenState::indexOfKey(quint64 key) const {
    return int(m_keys.indexOf(key));
}

void ContactsScreenState::rebuildRows() {
    QList<QVariantMap> favourites;
    QList<QVariantMap> others;
    for (qsizetype i = 0; i < m_contacts.size(); ++i) {
        const Contact &contact = m_contacts.at(i);
        if (!ContactsDirectory::matches(contact, m_search))
            continue;
        const QString name = contact.name();
        const QVariantMap row{{QStringLiteral("key"), QStringLiteral("c%1").arg(m_keys.at(i))},
                              {QStringLiteral("kind"), QStringLiteral("contact")},
                              {QStringLiteral("contactIndex"), int(i)},
                              {QStringLiteral("name"), name},
                              {QStringLiteral("role"), ContactsDirectory::shownRole(contact.role())},
                              {QStringLiteral("phone"), contact.phone()},
                              {QStringLiteral("starred"), contact.starred()},
                              {QStringLiteral("avatarText"), ContactsDirectory::avatarText(name)},
                              {QStringLiteral("avatarColor"), ContactsDirectory::avatarColor(name)}};
        (contact.starred() ? favourites : others).append(row);
    }
    QList<QVariantMap> rows;
    if (!favourites.isEmpty()) {
        rows.append({{QStringLiteral("key"), QStringLiteral("heading")},
                     {QStringLiteral("kind"), QStringLiteral("heading")},
                     {QStringLiteral("name"), QStringLiteral("Favorites")}});
        rows.append(favourites);
        if (!others.isEmpty())
            rows.append({{QStringLiteral("key"), QStringLiteral("divider")}, {QStringLiteral("kind"), QStringLiteral("divider")}});
    }
    rows.append(others);
    m_rows.setRecords(rows);
}

QCoro::Task<void> ContactsScreenState::loadContacts() {
    setLoading();
    PreferencesStore &store = Platform::instance().preferences();
    const std::optional<QString> text = store.getString(ContactsDirectory::preferenceKey);
    if (!text || text->isEmpty()) {
        setContacts(ContactsDirectory::defaultContacts());
        co_await saveContacts();
    } else if (const std::optional<QList<Contact>> stored = ContactsDirectory::parse(*text)) {
        setContacts(*stored);
    } else {
        // Left as it is until a change is saved over it.
        qCWarning(lcUi) << "The stored contacts cannot be read; showing the committee's directory";
        setContacts(ContactsDirectory::defaultContacts());
    }
    setReady();
}

QCoro::Task<bool> ContactsScreenState::saveContacts() {
    // The list as it is when written: whichever save runs last writes the latest list.
    const bool saved =
        Platform::instance().preferences().setString(ContactsDirectory::preferenceKey, ContactsDirectory::encode(m_contacts));
    co_return saved;
}

void ContactsScreenState::_toggleStar(int index) {
    if (index < 0 || index >= m_contacts.size())
        return;
    Contact &contact = m_contacts[index];
    contact.setStarred(!contact.starred());
    rebuildRows();
    emit contactsChanged();
    saveContacts();
}

void ContactsScreenState::_navigateToContactDetails(int index) {
    if (index < 0 || index >= m_contacts.size())
        return;
    const Contact &contact = m_contacts.at(index);
    Navigation::instance()->push(ScreenId::ContactDetailsPage,
                                 {{QStringLiteral("contact"), QVariantMap{{QStringLiteral("name"), contact.name()},
                                                                          {QStringLiteral("role"), contact.role()},
                                                                          {QStringLiteral("phone"), contact.phone()}}}});
}

void ContactsScreenState::_callContactNumber(const QString &phone) {
    if (phone.isEmpty())
        return;
    call(phone);
}

void ContactsScreenState::call(const QString &number) {
    ContactsDirectory::call(number, shown());
}

QCoro::Task<std::optional<bool>> ContactsScreenState::showDeleteDialog() {
    const QVariantMap options{{QStringLiteral("acceptText"), QStringLiteral("Delete")},
                              {QStringLiteral("rejectText"), QStringLiteral("Cancel")},
                              {QStringLiteral("rejectTone"), int(Overlay::Tone::Accent)}};
    QCoro::Task<Overlay::Answer> asked = Overlay::ask(
        QStringLiteral("Delete Contact"), QStringLiteral("Are you sure you want to delete this contact?"), options);
    const Overlay::Answer answer = co_await std::move(asked);
    if (answer == Overlay::Answer::Dismissed)
        co_return std::nullopt;
    co_return answer == Overlay::Answer::Accepted;
}

QCoro::Task<void> ContactsScreenState::deleteContact(int index) {
    if (index < 0 || index >= m_contacts.size())
        co_return;
    // The contact asked about, wherever it sits once the answer comes.
    const quint64 key = m_keys.at(index);
    QPointer<ContactsScreenState> self(this);
    const std::optional<bool> answer = co_await showDeleteDialog();
    if (!stillShown(self) || answer != true)
        co_return;
    const int at = indexOfKey(key);
    if (at < 0)
        co_return;
    m_contacts.removeAt(at);
    m_keys.removeAt(at);
    rebuildRows();
    emit contactsChanged();
    co_await saveContacts();
}

void ContactsScreenState::_showEmergencyNumbersDialog() {
    if (m_emergencyOpen)
        return;
    m_emergencyOpen = true;
    m_emergencyRequest =
        Overlay::instance()->showDialog(Overlay::Dialog::EmergencyNumbers, {{QStringLiteral("numbers"), emergencyNumbers()}});
    emit emergencyDialogOpenChanged();
}
