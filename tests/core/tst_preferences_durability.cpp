// The preferences file under a full disk, a failing disk and a process killed part-way through a write:
// a write either replaces the whole file or reports failure and leaves the previous file as it was.

#include "PreferencesStore.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

using talvor::test::LogCapture;

QByteArray contents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// "7|8", or "(absent)": readable in a failure message.
std::string text(const std::optional<QStringList> &list) {
    return list ? list->join(u'|').toStdString() : "(absent)";
}

// What a participant has on the device: the session, points, completed levels, notifications seen.
void storeParticipant(const QString &path) {
    FilePreferencesStore store(path);
    ASSERT_TRUE(store.setString("loggedInUser", "amira"));
    ASSERT_TRUE(
        store.setString("currentUserData", R"({"name":"Amira","role":"participant","Country":"Tunisia"})"));
    ASSERT_TRUE(store.setInt("user_score", 420));
    ASSERT_TRUE(store.setStringList("completed_levels", {"1", "2", "3"}));
    ASSERT_TRUE(store.setStringList("seen_notifications", {"7", "8"}));
}

void expectParticipant(const QString &path) {
    const FilePreferencesStore fresh(path);
    EXPECT_EQ(fresh.getString("loggedInUser").value_or("(absent)").toStdString(), "amira");
    EXPECT_EQ(fresh.getInt("user_score").value_or(-1), 420);
    EXPECT_EQ(text(fresh.getStringList("completed_levels")), "1|2|3");
    EXPECT_EQ(text(fresh.getStringList("seen_notifications")), "7|8");
    EXPECT_TRUE(QDir(QFileInfo(path).absolutePath()).entryList({"*.corrupt-*"}).isEmpty());
}

// Enough seen notifications to make the next file several KB.
QStringList manySeen() {
    QStringList seen;
    for (int i = 0; i < 400; ++i)
        seen << QStringLiteral("notification-%1").arg(i);
    return seen;
}

// A disk that takes `room` bytes of the new file (negative: all but that many), then refuses the rest
// with `error`, as write() does on a full disk: first a short count, then -1. `stuck`: the disk takes
// nothing and reports no error. `failSync`: every byte is taken but fsync fails.
class FullDiskIo : public PreferencesFileIo {
public:
    struct Fault {
        const char *name;
        qint64 room;
        int error;
        bool stuck;
        bool failSync;
    };
    explicit FullDiskIo(const Fault &fault)
        : m_fault(fault) {}

    qint64 write(QFileDevice &file, const char *data, qint64 size) override {
        if (m_fault.stuck)
            return 0;
        if (m_left < 0)
            m_left = m_fault.room >= 0 ? m_fault.room : std::max<qint64>(0, size + m_fault.room);
        if (m_left == 0) {
            errno = m_fault.error;
            return -1;
        }
        const qint64 n = PreferencesFileIo::write(file, data, std::min(size, m_left));
        m_left -= n;
        return n;
    }
    bool sync(QFileDevice &file) override {
        if (m_fault.failSync) {
            errno = EIO;
            return false;
        }
        return PreferencesFileIo::sync(file);
    }

private:
    Fault m_fault;
    qint64 m_left = -1;
};

TEST(PreferencesDurability, AWriteTheDiskDoesNotTakeFailsAndLeavesTheFileAsItWas) {
    const FullDiskIo::Fault faults[] = {
        {"full at the first byte", 0, ENOSPC, false, false},
        {"full after 100 bytes", 100, ENOSPC, false, false},
        {"full at the last byte", -1, ENOSPC, false, false},
        {"quota exceeded half-way", 2000, EDQUOT, false, false},
        {"takes nothing and says nothing", 0, 0, true, false},
        {"every byte taken, fsync fails", qint64(1) << 30, 0, false, true},
    };
    for (const FullDiskIo::Fault &fault : faults) {
        SCOPED_TRACE(fault.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("preferences.json");
        storeParticipant(path);
        const QByteArray before = contents(path);

        LogCapture log;
        FilePreferencesStore store(path, std::make_shared<FullDiskIo>(fault));
        EXPECT_FALSE(store.setStringList("seen_notifications", manySeen()));
        EXPECT_EQ(text(store.getStringList("seen_notifications")), "7|8");
        EXPECT_TRUE(contents(path) == before) << "the file changed";
        EXPECT_TRUE(log.contains("talvor.platform", "Preferences cannot be written to " + path))
            << log.lines("talvor.platform").join('\n').toStdString();
        if (fault.error == ENOSPC) {
            EXPECT_TRUE(log.contains("talvor.platform", qt_error_string(ENOSPC)));
        }
        expectParticipant(path);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).join(u'|').toStdString(), "preferences.json");
    }
}

// Opening the file fails, as it does on a disk error or without permission (which root would not see).
class UnreadableIo : public PreferencesFileIo {
public:
    bool openForReading(QFile &) override { return false; }
};

// The file is kept as it is, the store starts empty, changes are kept in memory and the log says why.
void expectKeptAndInMemory(const QString &path, const std::shared_ptr<PreferencesFileIo> &io) {
    const QByteArray before = contents(path);
    LogCapture log;
    FilePreferencesStore store(path, io);
    EXPECT_TRUE(store.isMemoryOnly());
    EXPECT_TRUE(log.contains("talvor.platform", "Preferences file " + path + " cannot be read"))
        << log.lines("talvor.platform").join('\n').toStdString();
    EXPECT_FALSE(store.contains("loggedInUser"));
    EXPECT_TRUE(store.setString("loggedInUser", "youssef"));
    EXPECT_TRUE(store.setStringList("seen_notifications", {"9"}));
    EXPECT_EQ(store.getString("loggedInUser").value_or("(absent)").toStdString(), "youssef");
    EXPECT_TRUE(contents(path) == before) << "the file was written over";
    EXPECT_TRUE(QDir(QFileInfo(path).absolutePath()).entryList({"*.corrupt-*"}).isEmpty());
}

TEST(PreferencesDurability, AFileThatCannotBeReadIsKeptAndChangesStayInMemory) {
    QTemporaryDir dir;
    const QString path = dir.filePath("preferences.json");
    storeParticipant(path);
    expectKeptAndInMemory(path, std::make_shared<UnreadableIo>());
    expectParticipant(path); // all there once it can be read again

    // A folder in the file's place: not a file to read, nor one to replace.
    const QString folder = dir.filePath("other/preferences.json");
    ASSERT_TRUE(QDir().mkpath(folder));
    expectKeptAndInMemory(folder, nullptr);
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

#ifdef Q_OS_UNIX
TEST(PreferencesDurability, AFileWithoutReadPermissionIsKept) {
    QTemporaryDir dir;
    const QString path = dir.filePath("preferences.json");
    storeParticipant(path);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0200), 0);
    if (QFile file(path); file.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "this user reads files whatever their permissions (root); the injected failure "
                        "above covers it";
    expectKeptAndInMemory(path, nullptr);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    expectParticipant(path);
}

TEST(PreferencesDurability, TheFileIsReadableByTheUserAlone) {
    QTemporaryDir dir;
    const QString path = dir.filePath("preferences.json");
    const auto mode = [&] {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    };
    const mode_t previousMask = ::umask(022);
    storeParticipant(path);
    ::umask(previousMask);
    EXPECT_EQ(mode(), 0600);
    // A file an older version left readable by everyone is tightened by the next write.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    ASSERT_TRUE(FilePreferencesStore(path).setInt("user_score", 421));
    EXPECT_EQ(mode(), 0600);
}
#endif

#ifdef Q_OS_UNIX
// The kernel itself refusing the rest of the file part-way (a file-size limit needs no root, unlike a
// small full filesystem).
TEST(PreferencesDurability, AWriteCutShortByTheSystemFailsAndLeavesTheFileAsItWas) {
    QTemporaryDir dir;
    const QString path = dir.filePath("preferences.json");
    storeParticipant(path);
    const QByteArray before = contents(path);
    FilePreferencesStore store(path);

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 1024;
    // Past the limit write() fails with EFBIG instead of the process getting SIGXFSZ.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (setrlimit(RLIMIT_FSIZE, &small) != 0) {
        std::signal(SIGXFSZ, previousHandler);
        GTEST_SKIP() << "cannot lower the file-size limit here";
    }
    const bool written = store.setStringList("seen_notifications", manySeen());
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_TRUE(contents(path) == before) << "the file changed";
    expectParticipant(path);
}

// Writes `offset` bytes of the new file, then the process dies there: SIGKILL, no clean-up of any kind.
// At offset == the file's size it dies in the fsync instead.
class DyingIo : public PreferencesFileIo {
public:
    explicit DyingIo(qint64 offset)
        : m_left(offset) {}
    qint64 write(QFileDevice &file, const char *data, qint64 size) override {
        const qint64 n = PreferencesFileIo::write(file, data, std::min(size, m_left));
        m_left -= n;
        if (n < size)
            ::raise(SIGKILL);
        return n;
    }
    bool sync(QFileDevice &file) override {
        if (m_left == 0)
            ::raise(SIGKILL);
        return PreferencesFileIo::sync(file);
    }
    qint64 m_left;
};

// Counts the bytes of a write without a fault.
class CountingIo : public PreferencesFileIo {
public:
    qint64 write(QFileDevice &file, const char *data, qint64 size) override {
        const qint64 n = PreferencesFileIo::write(file, data, size);
        bytes += n;
        return n;
    }
    qint64 bytes = 0;
};

TEST(PreferencesDurability, AKillAtAnyByteOfAWriteLeavesTheOldFileOrTheNewOne) {
    QTemporaryDir dir;
    const QString path = dir.filePath("preferences.json");
    storeParticipant(path);
    const QByteArray before = contents(path);
    const QStringList next{"7", "8", "9"};

    // The size of the new file, from the same write in a copy.
    const QString copy = dir.filePath("copy.json");
    ASSERT_TRUE(QFile::copy(path, copy));
    auto counting = std::make_shared<CountingIo>();
    ASSERT_TRUE(FilePreferencesStore(copy, counting).setStringList("seen_notifications", next));
    const QByteArray after = contents(copy);
    ASSERT_EQ(counting->bytes, after.size());
    QFile::remove(copy);

    int kills = 0;
    for (qint64 offset = 0; offset <= after.size() + 1; ++offset) {
        const bool dies = offset <= after.size();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child only writes and leaves: no test framework, no exit handlers.
            FilePreferencesStore store(path, std::make_shared<DyingIo>(dies ? offset : after.size() + 1));
            _exit(store.setStringList("seen_notifications", next) ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (dies) {
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "offset " << offset;
            ++kills;
            // What the next start reads.
            ASSERT_TRUE(contents(path) == before)
                << "killed after " << offset << " of " << after.size() << " bytes";
            ASSERT_EQ(text(FilePreferencesStore(path).getStringList("seen_notifications")), "7|8");
        } else {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            EXPECT_TRUE(contents(path) == after) << "the new file is not in place";
        }
    }
    RecordProperty("kills", kills);
    EXPECT_EQ(kills, after.size() + 1);
    EXPECT_EQ(text(FilePreferencesStore(path).getStringList("seen_notifications")), "7|8|9");
}
#endif

} // namespace
