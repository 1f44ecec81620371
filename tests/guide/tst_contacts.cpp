// The contacts directory on the device: loading what is stored (or not), the rows, avatars, the
// actions on contacts that share a name, and saves that never leave a torn list.
#include "ContactsDirectory.h"
#include "ContactsScreenState.h"
#include "FakePlatform.h"
#include "Navigation.h"
#include "OverlayRecorder.h"
#include "Overlay.h"
#include "Platform.h"
#include "PreferencesStore.h"
#include "TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <QTest>

#include <gtest/gtest.h>

namespace {

using talvor::test::awaitTask;

std::optional<QString> stored() {
    return Platform::instance().preferences().getString("contacts");
}

QStringList namesOf(const QList<ContactsDirectory::Contact> &contacts) {
    QStringList out;
    for (const auto &c : contacts)
        out.append(c.name());
    return out;
}

// The rows as "kind:name" (the heading and divider by kind alone).
QStringList rowsOf(ContactsScreenState &screen) {
    QStringList out;
    for (const QVariantMap &row : screen.rows()->records()) {
        const QString kind = row.value("kind").toString();
        out.append(kind == "contact" ? row.value("name").toString() : kind);
    }
    return out;
}

class Contacts : public ::testing::Test {
protected:
    void SetUp() override {
        talvor::test::resetProcess();
        Platform::instance().setPreferences(std::make_unique<MemoryPreferencesStore>());
    }
    void store(const QString &text) { Platform::instance().preferences().setString("contacts", text); }
    MemoryPreferencesStore &memory() { return static_cast<MemoryPreferencesStore &>(Platform::instance().preferences()); }

    std::unique_ptr<ContactsScreenState> loaded() {
        auto screen = std::make_unique<ContactsScreenState>();
        EXPECT_TRUE(screen->loading());
        awaitTask(screen->loadContacts());
        EXPECT_EQ(screen->loadStatus(), ScreenState::LoadStatus::Ready);
        return screen;
    }

    OverlayRecorder overlay{Overlay::Answer::Accepted};
};

TEST_F(Contacts, WhatIsLoadedForEachStoredText) {
    struct Case {
        const char *name;
        std::optional<QString> text; // nothing: no key at all
        int count;                   // contacts shown
        bool builtIn;                // the committee's directory
        bool writesDefaults;         // ... and stores it
    };
    const QList<Case> cases{
        {"no key", std::nullopt, 22, true, true},
        {"empty text", QString(), 22, true, true},
        {"empty array", "[]", 0, false, false},
        {"not JSON", "{nope", 22, true, false},
        {"not an array", R"({"name":"A"})", 22, true, false},
        {"an element that is not an object", R"([{"name":"A"},"B"])", 22, true, false},
        {"objects without a name or a boolean star", R"([{"role":"x"},{"name":"B","starred":"true"}])", 2, false, false},
        {"emoji and right-to-left names", R"([{"name":"🌴 Palm","starred":true},{"name":"ليلى"}])", 2, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Platform::instance().setPreferences(std::make_unique<MemoryPreferencesStore>());
        if (c.text)
            store(*c.text);
        const int writesBefore = memory().writes;
        auto screen = loaded();
        EXPECT_EQ(screen->contactCount(), c.count);
        EXPECT_EQ(screen->contacts().value(0).name() == "Amira Ben Salah", c.builtIn);
        EXPECT_EQ(memory().writes - writesBefore, c.writesDefaults ? 1 : 0);
        // What could not be read is left as it was.
        if (!c.writesDefaults && c.text) {
            EXPECT_EQ(stored(), c.text);
        }
    }
}

TEST_F(Contacts, TheBuiltInDirectoryAsStored) {
    auto screen = loaded();
    const QJsonArray array = QJsonDocument::fromJson(stored()->toUtf8()).array();
    ASSERT_EQ(array.size(), 22);
    for (const QJsonValue &value : array) {
        const QJsonObject o = value.toObject();
        EXPECT_EQ(o.keys().size(), 5);
        EXPECT_TRUE(o.value("starred").isBool());
        EXPECT_EQ(o.value("image").toString(), "");
        EXPECT_EQ(o.value("phone").toString().size(), 8);
    }
    EXPECT_EQ(array.at(0).toObject().value("role").toString(), "Chair");
    EXPECT_EQ(array.at(21).toObject().value("role").toString(), "AV Manager");
    // Compact, with the members in the order the record was built.
    EXPECT_TRUE(stored()->startsWith(R"([{"name":"Amira Ben Salah","role":"Chair","image":"","starred":false,"phone":"20000001"},)"))
        << stored()->left(120).toStdString();
}

TEST_F(Contacts, SearchAndSections) {
    store(R"([{"name":"Blue Sky","role":"Technical Manager","starred":true},)"
          R"({"name":"al","role":"Webmaster","starred":false},)"
          R"({"name":"Zed","role":"Sales manager"},)"
          R"({"name":"Q","role":"Chair","starred":"yes"}])");
    auto screen = loaded();
    EXPECT_EQ(rowsOf(*screen), (QStringList{"heading", "Blue Sky", "divider", "al", "Zed", "Q"}));

    struct Case {
        QString search;
        QStringList rows;
    };
    const QList<Case> cases{
        {"MAN", {"heading", "Blue Sky", "divider", "Zed"}},
        {"man", {"heading", "Blue Sky", "divider", "Zed"}},
        {" ", {"heading", "Blue Sky", "divider", "Zed"}},
        {"web", {"al"}},
        {"sky", {"heading", "Blue Sky"}},
        {"nobody", {}},
        {"", {"heading", "Blue Sky", "divider", "al", "Zed", "Q"}},
    };
    for (const Case &c : cases) {
        screen->setSearchText(c.search);
        EXPECT_EQ(rowsOf(*screen), c.rows) << c.search.toStdString();
    }

    // Starring while a search is active moves the contact into the favourites at once.
    screen->setSearchText("a");
    const int al = screen->rows()->records().at(3).value("contactIndex").toInt();
    screen->_toggleStar(al);
    EXPECT_EQ(rowsOf(*screen), (QStringList{"heading", "Blue Sky", "al", "divider", "Zed", "Q"}));
    EXPECT_TRUE(QJsonDocument::fromJson(stored()->toUtf8()).array().at(1).toObject().value("starred").toBool());
}

TEST(ContactAvatars, LettersAndStableColours) {
    struct Case {
        QString name;
        QString letters;
    };
    const QList<Case> cases{
        {"", ""}, {"q", "Q"}, {"al", "AL"}, {"Blue Sky", "BL"}, {"émile", "ÉM"}, {"🌴 Palm", "🌴 "},
        {"ليلى", "لي"}, {"e\u0301lodie", "E\u0301L"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ContactsDirectory::avatarText(c.name), c.letters) << c.name.toStdString();

    // The same name, the same colour, whatever else was asked before; all five colours are used.
    QSet<int> used;
    for (const auto &contact : ContactsDirectory::defaultContacts())
        used.insert(ContactsDirectory::avatarColorIndex(contact.name()));
    EXPECT_EQ(used.size(), 5);
    EXPECT_EQ(ContactsDirectory::avatarColorIndex("Amira Ben Salah"), ContactsDirectory::avatarColorIndex("Amira Ben Salah"));
    EXPECT_EQ(ContactsDirectory::avatarColor("x").alphaF(), 0.8f);
    // The hash is FNV-1a ("a" hashes to 0xe40c292c), the same on every run and every device.
    EXPECT_EQ(ContactsDirectory::avatarColorIndex("a"), int(0xe40c292cu % 5));
}

TEST_F(Contacts, EveryActionReachesTheContactThatWasTapped) {
    store(R"([{"name":"Sam","role":"first","phone":"1"},{"name":"Sam","role":"second","phone":"2"}])");
    auto screen = loaded();
    QList<QVariantMap> pushed;
    auto connection = QObject::connect(Navigation::instance(), &Navigation::pushRequested,
                                       [&](ScreenId::Id, const QUrl &, const QVariantMap &args) { pushed.append(args); });
    const QVariantMap second = screen->rows()->records().at(1);
    ASSERT_EQ(second.value("role"), "second");
    const int index = second.value("contactIndex").toInt();

    screen->_navigateToContactDetails(index);
    ASSERT_EQ(pushed.size(), 1);
    EXPECT_EQ(pushed[0].value("contact").toMap().value("role"), "second");

    screen->_callContactNumber(second.value("phone").toString());
    auto &launcher = static_cast<FakeUrlLauncher &>(Platform::instance().urlLauncher());
    EXPECT_EQ(launcher.opened, (QList<QUrl>{QUrl("tel:2")}));

    screen->_toggleStar(index);
    EXPECT_EQ(rowsOf(*screen), (QStringList{"heading", "Sam", "divider", "Sam"}));
    EXPECT_EQ(screen->rows()->records().at(1).value("role"), "second");

    const int starredIndex = screen->rows()->records().at(1).value("contactIndex").toInt();
    awaitTask(screen->deleteContact(starredIndex));
    ASSERT_EQ(screen->contactCount(), 1);
    EXPECT_EQ(screen->contacts().at(0).role(), "first");
    EXPECT_EQ(QJsonDocument::fromJson(stored()->toUtf8()).array().size(), 1);
    QObject::disconnect(connection);
}

TEST_F(Contacts, DeleteOnlyWhenConfirmed) {
    auto screen = loaded();
    for (const Overlay::Answer answer : {Overlay::Answer::Rejected, Overlay::Answer::Dismissed}) {
        overlay.answer = answer;
        awaitTask(screen->deleteContact(0));
        EXPECT_EQ(screen->contactCount(), 22);
    }
    EXPECT_EQ(overlay.dialogTitles(), (QStringList{"Delete Contact", "Delete Contact"}));
    overlay.answer = Overlay::Answer::Accepted;
    awaitTask(screen->deleteContact(21));
    EXPECT_EQ(screen->contactCount(), 21);
    EXPECT_FALSE(namesOf(screen->contacts()).contains("Nizar Chebbi"));
    // A screen that left before the answer deletes nothing.
    auto left = loaded();
    overlay.answer = Overlay::Answer::Accepted;
    left->setShown(false);
    awaitTask(left->deleteContact(0));
    EXPECT_EQ(left->contactCount(), 21);
}

TEST_F(Contacts, AddingTrimsAndPutsTheContactFirst) {
    store(R"([{"name":"Fav","starred":true},{"name":"Other"}])");
    auto screen = loaded();
    AddContactForm *form = screen->addForm();
    form->_open();
    form->setName("   ");
    awaitTask(form->submit());
    EXPECT_EQ(overlay.texts(), QStringList{"Name cannot be empty"});
    EXPECT_EQ(overlay.tones(), QList<Overlay::Tone>{Overlay::Tone::Plain});
    EXPECT_TRUE(form->isOpen());

    form->setName("  Leila  ");
    form->setRole(" Guide ");
    form->setPhone(" 20 123 456 ");
    awaitTask(form->submit());
    EXPECT_FALSE(form->isOpen());
    EXPECT_EQ(rowsOf(*screen), (QStringList{"heading", "Fav", "divider", "Leila", "Other"}));
    EXPECT_TRUE(stored()->startsWith(R"([{"name":"Leila","role":"Guide","phone":"20 123 456","image":"","starred":false},)"))
        << stored()->toStdString();
    // A name that exists already is taken too.
    form->_open();
    EXPECT_TRUE(form->name().isEmpty());
    form->setName("Leila");
    awaitTask(form->submit());
    EXPECT_EQ(screen->contactCount(), 4);

    // A save that fails keeps the dialog open, and the list keeps the contact.
    memory().failWrites = true;
    form->_open();
    form->setName("Late");
    awaitTask(form->submit());
    EXPECT_TRUE(form->isOpen());
    EXPECT_EQ(screen->contactCount(), 5);
}

// "Add" takes effect once per opening, also for a second click that arrives after the dialog closed.
TEST_F(Contacts, AddingTakesEffectOncePerOpening) {
    store("[]");
    auto screen = loaded();
    AddContactForm *form = screen->addForm();
    form->_open();
    form->setName("Leila");
    form->_submit();
    form->_submit();
    QTRY_VERIFY(!form->isOpen() && !form->submitting());
    form->_submit();
    QTest::qWait(50);
    EXPECT_EQ(screen->contactCount(), 1);
    EXPECT_TRUE(overlay.messages.isEmpty());
    // The next opening adds again.
    form->_open();
    form->setName("Marco");
    form->_submit();
    QTRY_VERIFY(!form->isOpen());
    EXPECT_EQ(screen->contactCount(), 2);
}

TEST_F(Contacts, CallsUseTheNumberAsStored) {
    auto screen = loaded();
    auto &launcher = static_cast<FakeUrlLauncher &>(Platform::instance().urlLauncher());
    screen->_callContactNumber("");
    screen->_callEmergencyNumber("193");
    EXPECT_EQ(launcher.opened, (QList<QUrl>{QUrl("tel:193")}));
    EXPECT_EQ(screen->emergencyNumbers().at(1).toMap().value("name"), "National Guard ");
    launcher.result = false;
    screen->_callContactNumber("20000001");
    EXPECT_EQ(overlay.texts(), QStringList{"Cannot make call. Please check phone permissions."});
}

// Saves started one after another without waiting: the last change is what the device keeps.
TEST_F(Contacts, TheLastChangeWinsOnDisk) {
    QTemporaryDir dir;
    const QString path = FilePreferencesStore::pathIn(dir.path());
    Platform::instance().setPreferences(std::make_unique<FilePreferencesStore>(path));
    auto screen = loaded();
    for (int i = 0; i < 6; ++i)
        screen->_toggleStar(i % 3);
    screen->_toggleStar(5);
    const auto onDisk = ContactsDirectory::parse(*FilePreferencesStore(path).getString("contacts"));
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(ContactsDirectory::encode(*onDisk), ContactsDirectory::encode(screen->contacts()));
    EXPECT_TRUE(onDisk->at(5).starred());
    EXPECT_FALSE(onDisk->at(0).starred());
}

// A device killed at any moment while it saves: the file holds the list before or after a save.
TEST(ContactsOnDisk, AKillNeverLeavesATornList) {
    QTemporaryDir dir;
    const QString path = FilePreferencesStore::pathIn(dir.path());
    QList<ContactsDirectory::Contact> contacts = ContactsDirectory::defaultContacts();
    QStringList versions;
    for (int i = 0; i < 40; ++i) {
        contacts[i % 22].setStarred(!contacts[i % 22].starred());
        versions.append(ContactsDirectory::encode(contacts));
    }
    FilePreferencesStore(path).setString("contacts", versions.first());
    for (int round = 0; round < 8; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FilePreferencesStore device(path);
            for (int i = 0;; i = (i + 1) % versions.size())
                device.setString("contacts", versions.at(i));
        }
        usleep(useconds_t(3000 + round * 2500));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const std::optional<QString> text = FilePreferencesStore(path).getString("contacts");
        ASSERT_TRUE(text) << "round " << round;
        EXPECT_TRUE(versions.contains(*text)) << "round " << round;
    }
}

} // namespace
