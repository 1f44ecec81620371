#include "FormState.h"

#include <QPointer>

void FormState::_open() {
    aboutToOpen();
    setOpen(true);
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
