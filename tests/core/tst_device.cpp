// Device and PerDevice: the process's own values in the app, each device's own in a fleet, and
// the right device after a wait whichever device the event loop served meanwhile.
#include "Device.h"
#include "TestSupport.h"

#include <QCoroTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using namespace std::chrono_literals;

PerDevice<std::optional<int>> number;
PerDevice<std::shared_ptr<QString>> name;
PerDevice<bool> flag;

TEST(Devices, WithoutADeviceTheValuesAreTheProcesss) {
    number.reset();
    EXPECT_EQ(Device::current(), nullptr);
    EXPECT_FALSE(number);
    number = 7;
    EXPECT_EQ(*number, 7);
    EXPECT_EQ(&number, &number.current());
    EXPECT_EQ(Device::owner(), QCoreApplication::instance());
    number.reset();
    EXPECT_FALSE(number);
}

TEST(Devices, EachDeviceHasItsOwnValues) {
    auto a = std::make_shared<Device>();
    auto b = std::make_shared<Device>();
    number = 1;
    {
        const Device::Scope in(a);
        EXPECT_EQ(Device::current(), a.get());
        EXPECT_FALSE(number); // fresh for a new device
        number = 2;
        name = std::make_shared<QString>("leila");
        flag = true;
        EXPECT_NE(Device::owner(), QCoreApplication::instance());
        {
            const Device::Scope nested(b);
            EXPECT_FALSE(number);
            EXPECT_FALSE(name);
            EXPECT_FALSE(flag);
            number = 3;
        }
        EXPECT_EQ(Device::current(), a.get());
        EXPECT_EQ(*number, 2);
        EXPECT_EQ(name->size(), 5); // -> reaches through the pointer
        EXPECT_TRUE(flag);
    }
    EXPECT_EQ(Device::current(), nullptr);
    EXPECT_EQ(*number, 1);
    EXPECT_FALSE(flag);
    number.reset();
}

TEST(Devices, TheOwnerGoesWithItsDevice) {
    QPointer<QObject> child;
    {
        auto device = std::make_shared<Device>();
        const Device::Scope in(device);
        child = new QObject(Device::owner());
        device.reset(); // the scope still holds it
        EXPECT_TRUE(child);
    }
    EXPECT_FALSE(child);
}

// Two devices wait at once; each resumes for itself, whichever device was current when its wait
// ended, and a device dropped by its owner lives until its last wait is over.
QCoro::Task<int> waitAndRead(std::chrono::milliseconds delay) {
    const Device::Resumption resumption;
    co_await QCoro::sleepFor(delay);
    resumption.resume();
    co_return number.current().value_or(-1);
}

TEST(Devices, AWaitResumesForTheDeviceThatStartedIt) {
    auto a = std::make_shared<Device>();
    auto b = std::make_shared<Device>();
    std::optional<QCoro::Task<int>> first, second;
    {
        const Device::Scope in(a);
        number = 10;
        first.emplace(waitAndRead(40ms));
    }
    {
        const Device::Scope in(b);
        number = 20;
        second.emplace(waitAndRead(10ms));
    }
    std::weak_ptr<Device> dropped = a;
    a.reset();
    EXPECT_FALSE(dropped.expired());
    // The second ends first and leaves its device current; the first still reads its own.
    EXPECT_EQ(talvor::test::awaitTask(std::move(*second)), 20);
    EXPECT_EQ(talvor::test::awaitTask(std::move(*first)), 10);
    first.reset();
    Device::clearCurrent();
    EXPECT_TRUE(dropped.expired());
}

} // namespace
