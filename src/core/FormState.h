#pragma once

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The state of a form dialog that a screen owns (add an event, send a complaint, ...). The
// subclass holds the fields as properties and the submission as `submit()`; this base holds whether
// the dialog is open and whether a submission runs, so the view's dialog follows `open` and
// disables its actions while `submitting`.
//
// The view's action (`_submit`) takes effect once per opening: from the first activation until its
// submission has ended every other one is ignored, whatever the subclass does before its request
// starts, and a submission that closed the dialog leaves nothing to submit until it is opened
// again. So the second click of a double click, or Return on top of a tap, never writes twice nor
// finds the form already emptied.
class FormState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each screen makes its own forms")
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(bool submitting READ submitting NOTIFY submittingChanged)
    // Whether a field holds what the user typed or chose since the dialog opened: the dialog then
    // stays open on a tap outside.
    Q_PROPERTY(bool holdsInput READ holdsInput NOTIFY holdsInputChanged)

public:
    explicit FormState(QObject *parent = nullptr)
        : QObject(parent) {}

    bool isOpen() const { return m_open; }
    bool submitting() const { return m_submitting; }
    bool holdsInput() const { return m_holdsInput; }

    // The screen opens the dialog; `aboutToOpen` decides what the fields start with.
    Q_INVOKABLE void _open();
    // The view closed it without submitting (Cancel, a tap outside, Escape, back).
    Q_INVOKABLE void _dismiss();
    // The view's submit action; ignored while the dialog is closed or a submission runs.
    Q_INVOKABLE void _submit();

    virtual QCoro::Task<> submit() { co_return; }
    // Closes the dialog from the state's side (after a submission).
    void close() { setOpen(false); }

signals:
    void openChanged();
    void submittingChanged();
    void holdsInputChanged();

protected:
    virtual void aboutToOpen() {}
    virtual void dismissed() {}
    void setSubmitting(bool submitting);

private:
    void setOpen(bool open);
    QCoro::Task<> activate();
    // The subclass's fields (its own properties) as the dialog opened, and the comparison with them.
    void watchFields();
    Q_SLOT void compareFields();

    QVariantList m_openedWith;
    bool m_watching = false;
    bool m_holdsInput = false;

    bool m_open = false;
    bool m_submitting = false;
    // An activation of `_submit` whose submission has not ended yet.
    bool m_activated = false;
};
