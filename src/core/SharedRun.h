#pragma once

#include "Device.h"

#include <QCoroSignal>
#include <QCoroTask>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

// Tells the callers that wait on a shared run that it finished.
class SharedRunSignal : public QObject {
    Q_OBJECT
signals:
    void finished();
};

// One run of an operation for all who ask while it runs: the first caller starts it, later callers
// wait for it and get the same result. Once it finished, the next caller starts a new run.
template <typename T> class SharedRun {
public:
    QCoro::Task<T> run(std::function<QCoro::Task<T>()> start) {
        if (std::shared_ptr<State> running = m_running) {
            const Device::Resumption resumption;
            while (!running->result)
                co_await qCoro(&running->signal, &SharedRunSignal::finished);
            resumption.resume();
            co_return T(*running->result);
        }
        auto state = std::make_shared<State>();
        m_running = state;
        T result = co_await start();
        state->result = result;
        if (m_running == state)
            m_running.reset();
        emit state->signal.finished();
        co_return result;
    }

    bool running() const { return m_running != nullptr; }
    // Forgets the run in progress; it still finishes for those already waiting on it.
    void forget() { m_running.reset(); }

private:
    struct State {
        std::optional<T> result;
        SharedRunSignal signal;
    };
    std::shared_ptr<State> m_running;
};
