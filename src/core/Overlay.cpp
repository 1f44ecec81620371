#include "Overlay.h"

#include "Device.h"
#include "ProcessState.h"

#include <QCoroSignal>
#include <QJSEngine>
#include <QPointer>

namespace {
QPointer<Overlay> &slot() {
    static PerDevice<QPointer<Overlay>> overlay;
    return overlay.current();
}
} // namespace

void resetOverlay() {
    if (slot())
        slot()->dismissAll();
}

namespace {
const bool registered = ProcessState::add("overlay", &resetOverlay);
}

Overlay *Overlay::instance() {
    if (!slot())
        slot() = new Overlay(Device::owner());
    return slot();
}

Overlay *Overlay::create(QQmlEngine *, QJSEngine *) {
    Overlay *overlay = instance();
    // Owned by the application, not by the engine that asks for it.
    QJSEngine::setObjectOwnership(overlay, QJSEngine::CppOwnership);
    return overlay;
}

int Overlay::showDialog(Dialog kind, const QVariantMap &data) {
    const int request = m_nextRequest++;
    open(request, kind, data);
    return request;
}

void Overlay::open(int request, Dialog kind, const QVariantMap &data) {
    m_pending.append(request);
    emit dialogRequested(request, kind, data);
}

void Overlay::pick(int request, const QString &value) {
    if (m_pending.contains(request))
        emit picked(request, value);
}

void Overlay::answer(int request, Answer answer) {
    if (!m_pending.removeOne(request))
        return;
    if (m_awaited.remove(request))
        m_answers.insert(request, answer);
    emit answered(request, answer);
}

void Overlay::dismissAll() {
    const QList<int> pending = m_pending;
    for (const int request : pending)
        answer(request, Answer::Dismissed);
}

QCoro::Task<Overlay::Answer> Overlay::ask(QString title, QString text, QVariantMap options) {
    QPointer<Overlay> overlay(instance());
    options.insert(QStringLiteral("title"), title);
    options.insert(QStringLiteral("text"), text);
    const int request = overlay->m_nextRequest++;
    overlay->m_awaited.insert(request);
    overlay->open(request, Dialog::Question, options);
    // The answer may come at once (a test answering from the request signal), or later.
    const Device::Resumption resumption;
    while (overlay && !overlay->m_answers.contains(request))
        co_await qCoro(overlay.data(), &Overlay::answered);
    resumption.resume();
    if (!overlay)
        co_return Answer::Dismissed;
    co_return overlay->m_answers.take(request);
}

QCoro::Task<bool> Overlay::confirm(QString title, QString text, QVariantMap options) {
    const Answer answer = co_await ask(std::move(title), std::move(text), std::move(options));
    co_return answer == Answer::Accepted;
}

void Overlay::showMessage(const QString &text, Tone tone) {
    m_action = nullptr;
    m_actionRequest = 0;
    emit messageRequested(text, tone, messageDurationMs);
}

void Overlay::showMessage(const QString &text, Tone tone, const QString &actionText,
                          std::function<void()> action) {
    const int request = m_nextRequest++;
    emit messageRequested(text, tone, actionMessageDurationMs);
    m_action = std::move(action);
    m_actionRequest = request;
    emit messageActionOffered(request, actionText);
}

void Overlay::_takeAction(int request) {
    if (request == 0 || request != m_actionRequest || !m_action)
        return;
    // Taken once: the message goes with it.
    const std::function<void()> action = std::move(m_action);
    m_action = nullptr;
    m_actionRequest = 0;
    action();
}
