#include "PreferencesStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(Preferences, ValuesSurviveARestartWithTheirTypes) {
    QTemporaryDir dir;
    const QString path = dir.filePath("sub/preferences.json");
    {
        FilePreferencesStore store(path);
        EXPECT_TRUE(store.setString("loggedInUser", "amira"));
        EXPECT_TRUE(store.setInt("user_score", 1735000000000LL));
        EXPECT_TRUE(store.setBool("needs_sync", true));
        EXPECT_TRUE(store.setStringList("seen_notifications", {"1", "22"}));
    }
    FilePreferencesStore store(path);
    EXPECT_EQ(store.getString("loggedInUser"), "amira");
    EXPECT_EQ(store.getInt("user_score"), 1735000000000LL);
    EXPECT_EQ(store.getBool("needs_sync"), true);
    EXPECT_EQ(store.getStringList("seen_notifications"), QStringList({"1", "22"}));
    // Asking for another type reads as absent rather than as a converted value.
    EXPECT_FALSE(store.getInt("loggedInUser").has_value());
    EXPECT_FALSE(store.getString("user_score").has_value());
    EXPECT_TRUE(store.remove("loggedInUser"));
    EXPECT_FALSE(store.contains("loggedInUser"));
    EXPECT_FALSE(FilePreferencesStore(path).contains("loggedInUser"));
}

TEST(Preferences, CorruptFileIsMovedAsideAndTheStoreStartsEmpty) {
    QTemporaryDir dir;
    const QString path = dir.filePath("preferences.json");
    for (const QByteArray &junk :
         {QByteArray("{\"loggedInUser\": \"x"), QByteArray("[]"), QByteArray(4096, '\0')}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(junk);
        f.close();
        FilePreferencesStore store(path);
        EXPECT_FALSE(store.contains("loggedInUser"));
        EXPECT_FALSE(QFile::exists(path));
        const QStringList aside = QDir(dir.path()).entryList({"preferences.json.corrupt-*"});
        ASSERT_FALSE(aside.isEmpty());
        EXPECT_TRUE(store.setString("k", "v"));
        EXPECT_EQ(FilePreferencesStore(path).getString("k"), "v");
        for (const QString &name : aside)
            QFile::remove(dir.filePath(name));
        QFile::remove(path);
    }
}

TEST(Preferences, AFailedWriteKeepsThePreviousValue) {
    QTemporaryDir dir;
    const QString path = dir.filePath("preferences.json");
    FilePreferencesStore store(path);
    ASSERT_TRUE(store.setString("k", "old"));
    // A folder where the file should go makes every replacement fail, even for root.
    ASSERT_TRUE(QFile::rename(path, path + ".kept"));
    ASSERT_TRUE(QDir().mkpath(path));
    EXPECT_FALSE(store.setString("k", "new"));
    EXPECT_EQ(store.getString("k"), "old");
    QDir(path).removeRecursively();
    ASSERT_TRUE(QFile::rename(path + ".kept", path));
    EXPECT_EQ(FilePreferencesStore(path).getString("k"), "old");
}

TEST(Preferences, MemoryStoreWritesCanFail) {
    MemoryPreferencesStore store;
    store.failWrites = true;
    EXPECT_FALSE(store.setString("k", "v"));
    EXPECT_FALSE(store.contains("k"));
}
