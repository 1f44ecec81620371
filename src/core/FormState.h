#pragma once

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The state of a form dialog that a screen owns (add an event, send a complaint, ...). The
// subclass holds the fields as properties and the submission as `submit()`; this base holds whether
// the dialog is open and whether a submission runs, so the view's dialog follows `open` and
// disables its actions while `submitting`.
class FormState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each screen makes its own forms")
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(bool submitting READ submitting NOTIFY submittingChanged)

public:
    explicit FormState(QObject *parent = nullptr)
        : QObject(parent) {}

    bool isOpen() const { return m_open; }
    bool submitting() const { return m_submitting; }

    // The screen opens the dialog; `aboutToOpen` decides what the fields start with.
    Q_INVOKABLE void _open();
    // The view closed it without submitting (Cancel, a tap outside, Escape, back).
    Q_INVOKABLE void _dismiss();
    // The view's submit action; ignored while a submission runs.
    Q_INVOKABLE void _submit();

    virtual QCoro::Task<> submit() { co_return; }
    // Closes the dialog from the state's side (after a submission).
    void close() { setOpen(false); }

signals:
    void openChanged();
    void submittingChanged();

protected:
    virtual void aboutToOpen() {}
    virtual void dismissed() {}
    void setSubmitting(bool submitting);

private:
    void setOpen(bool open);

    bool m_open = false;
    bool m_submitting = false;
};
