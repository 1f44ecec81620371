#include "ProfileForms.h"

#include "Clock.h"
#include "GoogleSheetApi.h"
#include "Outbox.h"
#include "SheetValues.h"
#include "Overlay.h"
#include "ProfileScreenState.h"

namespace {
void say(const QString &text, Overlay::Tone tone) {
    Overlay::instance()->showMessage(text, tone);
}
} // namespace

// ---- feedback -------------------------------------------------------------------------------

FeedbackForm::FeedbackForm(ProfileScreenState *profile)
    : FormState(profile)
    , m_profile(profile) {}

void FeedbackForm::setText(const QString &text) {
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}

void FeedbackForm::aboutToOpen() {
    // The text stays as it was left; only the sender is read anew.
    ++m_opening;
    m_sender = m_profile ? m_profile->senderId() : QStringLiteral("anonymous");
}

QCoro::Task<> FeedbackForm::submit() {
    // Not trimmed: a text of blanks is sent.
    if (m_text.isEmpty()) {
        say(QStringLiteral("Please enter your feedback"), Overlay::Tone::Error);
        co_return;
    }
    const int opening = m_opening;
    QPointer<FeedbackForm> self(this);
    setSubmitting(true);
    // Kept on the device before it is sent: nothing typed is lost to a missing connection.
    const QJsonObject record{{QStringLiteral("id"), m_sender},
                             {QStringLiteral("message"), m_text},
                             {QStringLiteral("timestamp"), SheetValues::timestamp(Clock::now())}};
    const Outbox::Delivery delivery = co_await Outbox::instance().submit(
        Outbox::feedback, QStringLiteral("Feedback: ") + m_text.simplified().left(60), record);
    if (!self)
        co_return;
    setSubmitting(false);
    const bool sent = delivery.outcome == Outbox::Outcome::Sent;
    const bool kept = delivery.outcome == Outbox::Outcome::Kept;
    // A kept feedback is no longer the field's to hold: it waits in the outbox.
    if (kept)
        setText(QString());
    // Dismissed meanwhile: the row is written (or not) unseen, and the text stays.
    if (!isOpen() || m_opening != opening || !ScreenState::stillShown(m_profile))
        co_return;
    close();
    if (sent) {
        say(QStringLiteral("Thank you for your feedback!"), Overlay::Tone::Accent);
        setText(QString());
    } else if (kept) {
        say(Outbox::keptText(), Overlay::Tone::Plain);
    } else {
        // What the user typed stays for the next try.
        say(QStringLiteral("Failed to submit feedback"), Overlay::Tone::Error);
    }
}

// ---- complaint ------------------------------------------------------------------------------

ComplaintForm::ComplaintForm(ProfileScreenState *profile)
    : FormState(profile)
    , m_profile(profile) {}

QStringList ComplaintForm::types() {
    return {QStringLiteral("Technical Issue"),     QStringLiteral("App Bug"),
            QStringLiteral("Content Issue"),       QStringLiteral("User Experience"),
            QStringLiteral("Accommodation Issue"), QStringLiteral("Other")};
}

void ComplaintForm::setTitle(const QString &text) {
    if (text == m_title)
        return;
    m_title = text;
    emit fieldsChanged();
}

void ComplaintForm::setDescription(const QString &text) {
    if (text == m_description)
        return;
    m_description = text;
    emit fieldsChanged();
}

void ComplaintForm::setTypeIndex(int index) {
    if (index == m_typeIndex || index < 0 || index >= types().size())
        return;
    m_typeIndex = index;
    emit fieldsChanged();
}

void ComplaintForm::setFields(const Fields &fields) {
    m_title = fields.title;
    m_description = fields.description;
    m_typeIndex = fields.typeIndex;
    emit fieldsChanged();
}

void ComplaintForm::aboutToOpen() {
    ++m_opening;
    // Fresh, unless the last submission failed: then what failed, once.
    setFields(m_failed.value_or(Fields{}));
    m_failed.reset();
}

QCoro::Task<> ComplaintForm::submit() {
    const QString title = m_title.trimmed();
    const QString description = m_description.trimmed();
    if (title.isEmpty() || description.isEmpty()) {
        say(QStringLiteral("Please fill in all fields"), Overlay::Tone::Error);
        co_return;
    }
    const Fields typed{m_title, m_description, m_typeIndex};
    const int opening = m_opening;
    QPointer<ComplaintForm> self(this);
    setSubmitting(true);
    Outbox &outbox = Outbox::instance();
    const QJsonObject record{{QStringLiteral("id"), outbox.newId()},
                             {QStringLiteral("message"), description},
                             {QStringLiteral("title"), title},
                             {QStringLiteral("type"), types().at(typed.typeIndex)},
                             {QStringLiteral("timestamp"), SheetValues::timestamp(Clock::now())}};
    const Outbox::Delivery delivery =
        co_await outbox.submit(Outbox::complaint, QStringLiteral("Complaint: ") + title.left(60), record);
    if (!self)
        co_return;
    setSubmitting(false);
    const bool sent = delivery.outcome == Outbox::Outcome::Sent;
    const bool kept = delivery.outcome == Outbox::Outcome::Kept;
    if (!sent && !kept)
        m_failed = typed;
    if (!isOpen() || m_opening != opening || !ScreenState::stillShown(m_profile))
        co_return;
    close();
    if (sent)
        say(QStringLiteral("Complaint submitted successfully!"), Overlay::Tone::Accent);
    else if (kept)
        say(Outbox::keptText(), Overlay::Tone::Plain);
    else
        say(QStringLiteral("Failed to submit complaint"), Overlay::Tone::Error);
    setFields(Fields{});
}
