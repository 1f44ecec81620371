#pragma once

#include <QHash>
#include <QObject>

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

// The device the code runs for. The app is one device and never makes a Device: every PerDevice
// value is then simply the process's own. A simulation of many devices in one process (bench/fleet)
// gives each simulated device a Device, makes it current around that device's work, and every
// PerDevice value (connections, worksheet handles, the poller, the device services, the session)
// is then that device's own.
//
// Everything runs on the UI thread. A wait ends from the event loop, which may be serving another
// device at that moment; so the few places that wait on the outside world (the network, timers)
// take a Resumption before they suspend and resume it after, and the code after every co_await runs
// for the device that started it.
class Device {
public:
    Device();
    ~Device();
    Device(const Device &) = delete;
    Device &operator=(const Device &) = delete;

    // The device being served; nullptr in the app.
    static Device *current();
    static std::shared_ptr<Device> currentShared();
    // The parent of the QObjects a device keeps for its life (the poller, the session service):
    // the current device's, else the application.
    static QObject *owner();
    // No device is current any more. A resumed wait leaves its device current until another takes
    // over; code that serves no device in particular (a simulation's own bookkeeping, its end)
    // clears it first.
    static void clearCurrent();

    // Makes `device` current for a stretch of code that does not suspend (never across a co_await),
    // and the previous one again at its end.
    class Scope {
    public:
        explicit Scope(std::shared_ptr<Device> device);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        std::shared_ptr<Device> m_previous;
    };

    // Taken before a wait and resumed after it. It keeps the device alive while the wait lasts.
    class Resumption {
    public:
        Resumption();
        void resume() const;

    private:
        std::shared_ptr<Device> m_device;
    };

    // What the device sent over the network: requests made through Network::fetch, the HTTP exchanges
    // they took (one more for each redirect followed), and answers with status 429.
    struct Traffic {
        qint64 requests = 0;
        qint64 exchanges = 0;
        qint64 tooManyRequests = 0;
    };
    Traffic &traffic() { return m_traffic; }

    // The value that PerDevice `key` holds for this device, made on first use.
    template <typename T> T &slot(const void *key) {
        const auto it = m_index.constFind(key);
        if (it != m_index.constEnd())
            return *static_cast<T *>(it.value());
        auto value = std::make_shared<T>();
        m_slots.push_back(value);
        m_index.insert(key, value.get());
        return *value;
    }

private:
    std::unique_ptr<QObject> m_owner;
    // In the order they were made; released in the reverse order.
    std::vector<std::shared_ptr<void>> m_slots;
    QHash<const void *, void *> m_index;
    Traffic m_traffic;
};

// Static state that belongs to a device: the process's own value in the app, each simulated
// device's own in a fleet. It reads like the value it holds (`if (!_gsheets)`, `_gsheets = made`,
// `_gsheets->open()`, `*_sheet`, `&_sheet`), so state declared with it is used as plain statics are.
template <typename T> class PerDevice {
public:
    PerDevice() = default;
    PerDevice(const PerDevice &) = delete;
    PerDevice &operator=(const PerDevice &) = delete;

    // The current device's value.
    T &current() const {
        Device *device = Device::current();
        return device ? device->slot<T>(this) : m_process;
    }

    operator T &() const { return current(); }
    T *operator&() const { return &current(); }
    decltype(auto) operator*() const { return *current(); }
    decltype(auto) operator->() const {
        if constexpr (requires(T & value) { value.operator->(); })
            return current(); // smart pointers and optionals: their own -> applies
        else
            return &current();
    }
    template <typename U> PerDevice &operator=(U &&value) {
        current() = std::forward<U>(value);
        return *this;
    }
    explicit operator bool() const requires(!std::is_same_v<T, bool>) { return bool(current()); }
    // Back to a fresh value (an empty pointer, an empty optional).
    void reset() const { current() = T(); }

private:
    mutable T m_process{};
};
