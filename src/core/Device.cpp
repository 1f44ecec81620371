#include "Device.h"

#include <QCoreApplication>

namespace {
std::shared_ptr<Device> &currentSlot() {
    static std::shared_ptr<Device> device;
    return device;
}
} // namespace

Device::Device()
    : m_owner(std::make_unique<QObject>()) {}

Device::~Device() {
    // The QObjects first (they may still look at the values), then the values, newest first.
    m_owner.reset();
    m_index.clear();
    while (!m_slots.empty())
        m_slots.pop_back();
}

Device *Device::current() {
    return currentSlot().get();
}

std::shared_ptr<Device> Device::currentShared() {
    return currentSlot();
}

QObject *Device::owner() {
    Device *device = current();
    return device ? device->m_owner.get() : QCoreApplication::instance();
}

void Device::clearCurrent() {
    currentSlot().reset();
}

Device::Scope::Scope(std::shared_ptr<Device> device)
    : m_previous(std::exchange(currentSlot(), std::move(device))) {}

Device::Scope::~Scope() {
    currentSlot() = std::move(m_previous);
}

Device::Resumption::Resumption()
    : m_device(currentSlot()) {}

void Device::Resumption::resume() const {
    currentSlot() = m_device;
}
