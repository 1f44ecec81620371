#include "FormState.h"

#include <QMetaProperty>
#include <QPointer>

void FormState::_open() {
    aboutToOpen();
    watchFields();
    m_openedWith.clear();
    const QMetaObject *mo = metaObject();
    for (int i = FormState::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i)
        m_openedWith.append(mo->property(i).read(this));
    compareFields();
    setOpen(true);
}

void FormState::watchFields() {
    if (m_watching)
        return;
    m_watching = true;
    const QMetaObject *mo = metaObject();
    const QMetaMethod compare = staticMetaObject.method(staticMetaObject.indexOfMethod("compareFields()"));
    for (int i = FormState::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i) {
        const QMetaProperty property = mo->property(i);
        if (property.isWritable() && property.hasNotifySignal())
            connect(this, property.notifySignal(), this, compare, Qt::UniqueConnection);
    }
}

void FormState::compareFields() {
    bool holds = false;
    const QMetaObject *mo = metaObject();
    const int first = FormState::staticMetaObject.propertyCount();
    for (int i = first; i < mo->propertyCount() && i - first < m_openedWith.size(); ++i) {
        const QMetaProperty property = mo->property(i);
        if (property.isWritable() && property.read(this) != m_openedWith.at(i - first)) {
            holds = true;
            break;
        }
    }
    if (holds == m_holdsInput)
        return;
    m_holdsInput = holds;
    emit holdsInputChanged();
}

void FormState::_dismiss() {
    if (!m_open)
        return;
    setOpen(false);
    dismissed();
}

void FormState::_submit() {
    if (!m_open || m_submitting || m_activated)
        return;
    activate();
}

QCoro::Task<> FormState::activate() {
    QPointer<FormState> self(this);
    m_activated = true;
    co_await submit();
    if (self)
        m_activated = false;
}

void FormState::setOpen(bool open) {
    if (open == m_open)
        return;
    m_open = open;
    emit openChanged();
}

void FormState::setSubmitting(bool submitting) {
    if (submitting == m_submitting)
        return;
    m_submitting = submitting;
    emit submittingChanged();
}
