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
    if (phone().isEmpty())
        return;
    if (!Platform::instance().urlLauncher().openUrl(QUrl(QStringLiteral("tel:") + phone())) && shown())
        Overlay::instance()->showMessage(QStringLiteral("Cannot make call. Please check phone permissions."),
                                         Overlay::Tone::Plain);
}

void ContactDetailsPageState::_copyNumber() {
    Platform::instance().clipboard().setText(phone());
    Overlay::instance()->showMessage(QStringLiteral("Phone number copied for messaging"), Overlay::Tone::Plain);
}
