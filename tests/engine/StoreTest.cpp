/*
 * Tests that settings survive restarts, damaged files and failed writes. Opening a second `Store`
 * on the same folder stands for a restart: it sees what `flush` put on disk, while the first still
 * holds its newer values in memory. Tests that provoke an error collect it from the log.
 */
#include "engine/services/Store.h"
#include "support/LogWatch.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

namespace engine {
namespace {

class Saves : public testing::Test, protected quorvane::LogWatch {
protected:
    Store open() const { return Store(folder.path()); }

    quorvane::ScratchFolder folder;
};

/// No file can be written while this lives.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit nothing{0, usual.rlim_max};
        // Only the soft limit drops to 0; with the hard limit unchanged, the destructor can raise
        // it again.
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        // The limit goes back before the signal handler, so no write can raise the signal while
        // its usual action is in force.
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usualHandler);
    }

private:
    // A write over the limit normally kills the process by this signal; ignored, it makes the
    // write fail instead. As an initialiser it runs before the limit is set.
    void (*usualHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
};

TEST_F(Saves, KeepWhatWasFlushedAcrossARestart) {
    // The quote and the SQL have to come back as plain text, both as a name and as a value.
    const std::string hostile = "'); DROP TABLE settings; --";
    Store before = open();
    before.setInt("int", -120);
    before.setBool("bool", true);
    // Too fine for a float, which at this size steps by 128.
    before.setDouble("double", 1433116770.5);
    before.setString(hostile, "피모" + hostile);
    EXPECT_TRUE(before.flush());
    before.setInt("int", 5);

    const Store after = open();
    EXPECT_EQ(after.getInt("int", 0), -120);
    EXPECT_EQ(after.getInt("bool", 0), 1);
    EXPECT_EQ(after.getDouble("double", 0), 1433116770.5);
    EXPECT_EQ(after.getString(hostile, ""), "피모" + hostile);
    // A text entry gives no number at all, not a zero.
    EXPECT_EQ(after.tryInt(hostile, 0), std::nullopt);
}

TEST_F(Saves, ThatAreDamagedAreSetAsideAndNeverOverwritten) {
    const std::string first(200, 'a');
    const std::string second(200, 'b');
    // The second turn damages the store that the first one made, so the name for the copy is
    // already taken.
    for (const std::string& rubbish : {first, second}) {
        folder.write("settings.db", rubbish);
        Store store = open();
        EXPECT_TRUE(takeError("starts afresh"));
        store.setInt("key", 1);
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(open().getInt("key", 0), 1);
    }
    EXPECT_EQ(quorvane::readFile(folder.pathOf("settings.db.damaged")), first);
    EXPECT_EQ(quorvane::readFile(folder.pathOf("settings.db.damaged2")), second);
}

TEST_F(Saves, WhoseHeaderForbidsWritingMoveToANewFile) {
    // In an SQLite file this byte is the write version; a number SQLite does not know leaves the
    // file readable but not writable.
    constexpr std::size_t writeVersionAt = 18;
    Store first = open();
    first.setInt("old", 1);
    first.flush();
    folder.write("settings.db", quorvane::readFile(folder.pathOf("settings.db")).replace(writeVersionAt, 1, "x"));

    Store second = open();
    EXPECT_TRUE(takeError("header"));
    second.setInt("new", 2);
    EXPECT_TRUE(second.flush());
    // A lost value would read as 0, so 3 means that both are in the new file.
    EXPECT_EQ(open().getInt("old", 0) + open().getInt("new", 0), 3);
}

TEST_F(Saves, ThatCannotBeWrittenLoseNothingAndAreTriedAgain) {
    Store store = open();
    store.setInt("old", 1);
    store.flush();
    store.setInt("new", 2);
    {
        const FullDisk full;
        EXPECT_FALSE(store.flush());
    }
    EXPECT_TRUE(takeError("cannot write"));
    EXPECT_EQ(open().getInt("old", 0), 1);
    EXPECT_EQ(store.getInt("new", 0), 2);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(open().getInt("new", 0), 2);
}

} // namespace
} // namespace engine
