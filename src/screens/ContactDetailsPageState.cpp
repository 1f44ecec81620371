#include "ContactDetailsPageState.h"

#include "ContactsDirectory.h"
#include "Overlay.h"
#include "Platform.h"

ContactDetailsPageState::ContactDetailsPageState(QObject *parent)
    : ScreenState(parent) {
    setReady();
}

void ContactDetailsPageState::setContact(const QVariantMap &contact) {
    m_contact = contact;
    emit contactChanged();
}

QString ContactDetailsPageState::avatarText() const {
    return ContactsDirectory::avatarText(name());
}

QColor ContactDetailsPageState::avatarColor() const {
    return ContactsDirectory::avatarColor(name());
}

void ContactDetailsPageState::_callContactNumber() {
    if (!phone().isEmpty())
        ContactsDirectory::call(phone(), shown());
}

void ContactDetailsPageState::_copyNumber() {
    Platform::instance().clipboard().setText(phone());
    Overlay::instance()->showMessage(tr("Phone number copied for messaging"), Overlay::Tone::Plain);
}
